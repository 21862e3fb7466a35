/*
 * Shows the time edit's MinValue, MaxValue and Value as hours, minutes and seconds, with a choice
 * between morning, afternoon and the whole day. ValuesPage calls ShowParts on loading and
 * ReadParts when an item of a line changes; the two must stay each other's inverse.
 */
#include "edit/pages/common_tables.h"
#include "edit/pages/values_page.h"
#include "edit/time/time_control.h"

namespace {

using namespace values_page;

/// The entries of kHalvesOfDay.
enum Half { kMorning, kAfternoon, kWholeDay };

constexpr int kNoon = 12;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

/// As the time page has them.
std::span<const PageRow> ValueRows() {
    // Static because the returned span points into it.
    static const Rows rows = [] {
        Rows those;
        // Each of these properties must have a page row, as the result of pageRow() is
        // dereferenced unchecked.
        for (const DISPID id : {CMXTimeCtrl::kMinValue, CMXTimeCtrl::kMaxValue, CMXTimeCtrl::kValue})
            those.push_back(*CMXTimeCtrl::Properties().Find(id).pageRow());
        return those;
    }();
    return rows;
}

std::string TwoDigits(int number) {
    // A negative part stands for none: -1 gives "--", while 7 gives "07".
    if (number < 0) return "--";
    return (number < 10 ? "0" : "") + std::to_string(number);
}

class CMXTimeValPropPage : public ValuesPage {
public:
    CMXTimeValPropPage()
        : ValuesPage({"Values", kTimeDialog, ValueRows(), EditHelp("Customize MX Times's value properties", 4008)},
                     kTimes) {}

private:
    void ShowParts(const Line& line, int32_t seconds) const override {
        const auto [hourItem, minuteItem, secondItem] = line.parts;
        const TimeParts time = SecondsToTime(seconds);
        int hour = time.hours;
        // With the whole day chosen the hour is shown as it is, from 0 up.
        if (Selection(line.half) != kWholeDay) {
            Select(line.half, hour >= 0 && hour < kNoon ? kMorning : kAfternoon);
            // Hours 0 and 12 both show as 12, and 13 as 1. A negative hour such as -1 keeps its
            // sign and so still shows as "--".
            hour = hour % kNoon == 0 ? kNoon : hour % kNoon;
        }
        SetItemText(hourItem, TwoDigits(hour));
        SetItemText(minuteItem, TwoDigits(time.minutes));
        SetItemText(secondItem, TwoDigits(time.seconds));
    }

    /// The parts are not checked; the sum is, when the page is applied.
    int32_t ReadParts(const Line& line) const override {
        const auto [hourItem, minuteItem, secondItem] = line.parts;
        int hour = ItemInt(hourItem);
        // 12 in the afternoon is noon and stays 12, while 12 in the morning is midnight and
        // becomes 0.
        if (Selection(line.half) == kAfternoon && hour != kNoon) hour += kNoon;
        if (Selection(line.half) == kMorning && hour == kNoon) hour = 0;
        // 1:30:05 in the afternoon gives 13 * 3600 + 30 * 60 + 5 = 48605.
        return hour * kSecondsPerHour + ItemInt(minuteItem) * kSecondsPerMinute + ItemInt(secondItem);
    }
};

}  // namespace

ClassRegistration TimeValuesPageClass() {
    return {CLSID_TimeValuesPage, "CMXTimeValPropPage0.CMXTimeValPropPage", IDS_TIME_VALUES_PAGE,
            CreateObject<CMXTimeValPropPage>};
}
