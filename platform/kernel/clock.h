#pragma once

#include <cstdint>
#include <optional>

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

/// Milliseconds since the system started.
int64_t GetTickCount();

/// Whole seconds on the same clock, counted from a moment long past.
int64_t CalendarTime();

CalendarDate Today();

/// The clock stands still, and moves only by AdvanceClock, until it is told to follow real time.
void FollowRealTime();
void AdvanceClock(int64_t milliseconds);

/// Pins today's date; nothing goes back to the host's.
void SetToday(std::optional<CalendarDate> date);
