/*
 * Keeps a clock that is the sum of the milliseconds added by hand and, once real time is followed,
 * those elapsed on the host's steady clock. The calendar date is separate: advancing the clock
 * does not change it.
 */
#include "platform/kernel/clock.h"

#include <chrono>
#include <ctime>

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int64_t kSecondsBeforeStart = 1'000'000;

int64_t g_advanced = 0;
std::optional<SteadyClock::time_point> g_realSince;
std::optional<CalendarDate> g_today;

}  // namespace

int64_t GetTickCount() {
    if (!g_realSince) return g_advanced;
    return g_advanced +
           std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - *g_realSince).count();
}

int64_t CalendarTime() {
    return kSecondsBeforeStart + GetTickCount() / 1000;
}

CalendarDate Today() {
    if (g_today) return *g_today;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void FollowRealTime() {
    // A second call keeps the first starting point; moving it would make the tick count jump back.
    if (!g_realSince) g_realSince = SteadyClock::now();
}

void AdvanceClock(int64_t milliseconds) {
    g_advanced += milliseconds;
}

void SetToday(std::optional<CalendarDate> date) {
    g_today = date;
}
