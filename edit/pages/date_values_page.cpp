/*
 * Lets the user enter a date control's value and limits as month, day and year, while the
 * properties themselves hold serial numbers. ShowParts splits a serial into the three items of its
 * line and ReadParts puts them together again, both by the DateType that the page holds at that
 * moment.
 */
#include "edit/date/date_control.h"
#include "edit/date/date_value.h"
#include "edit/pages/common_tables.h"
#include "edit/pages/values_page.h"

namespace {

using namespace values_page;

// The part rows carry no property name, as they belong to a piece of a date. Zero is accepted for
// the month and the day.
constexpr PageRow MonthRow(const Line& line) {
    return row::integer({}, line.parts[0]).within(0, 12);
}
constexpr PageRow DayRow(const Line& line) {
    return row::integer({}, line.parts[1]).within(0, 31);
}
// Unlike the month and the day, the year gets no range here.
constexpr PageRow YearRow(const Line& line) {
    return row::integer({}, line.parts[2]);
}

constexpr const Line& kValue = kDates[0];
constexpr const Line& kMinimum = kDates[1];
constexpr const Line& kMaximum = kDates[2];

/// The parts, then the date page's rows of DateType, the limits and the value, with DateType on this page's
/// item.
std::span<const PageRow> ValueRows() {
    using Edit = CMXDateCtrl;
    // Static because the function returns a span, which would dangle if the rows were local.
    static const Rows rows = [] {
        Rows those{
            DayRow(kMaximum),  MonthRow(kMaximum), YearRow(kMaximum), DayRow(kMinimum), MonthRow(kMinimum),
            YearRow(kMinimum), DayRow(kValue),     YearRow(kValue),   MonthRow(kValue),
        };
        // Built afresh instead of copied from the table, whose row points to the date page's item.
        those.push_back(row::integer(Edit::Properties().Find(Edit::kDateType).name(), 277));
        for (const DISPID id : {Edit::kMaxValue, Edit::kMinValue, Edit::kValue})
            those.push_back(*Edit::Properties().Find(id).pageRow());
        return those;
    }();
    return rows;
}

class CMXDateValPropPage : public ValuesPage {
public:
    CMXDateValPropPage()
        : ValuesPage({"Values", kDateDialog, ValueRows(), EditHelp("Customize MX Date's value properties", 4005)},
                     kDates) {}

private:
    // Read anew for each conversion, so a serial is never split by one type and put together by an
    // earlier one because of a stored copy.
    const DateType& dateType() const {
        return DateTypeOf(GetValue(CMXDateCtrl::Properties().Find(CMXDateCtrl::kDateType).name()).As<int16_t>());
    }

    // The parts of a line run month, day, year, which MonthRow, DayRow and YearRow rely on by
    // index.
    void ShowParts(const Line& line, int32_t serial) const override {
        const auto [monthItem, dayItem, yearItem] = line.parts;
        const Date date = SerialToDate(dateType(), serial);
        SetItemInt(monthItem, date.month);
        SetItemInt(dayItem, date.day);
        SetItemInt(yearItem, date.year);
    }

    int32_t ReadParts(const Line& line) const override {
        const auto [monthItem, dayItem, yearItem] = line.parts;
        return DateToSerial(dateType(), {ItemInt(monthItem), ItemInt(dayItem), ItemInt(yearItem)});
    }
};

}  // namespace

ClassRegistration DateValuesPageClass() {
    return {CLSID_DateValuesPage, "CMXDateValPropPage0.CMXDateValPropPage", IDS_DATE_VALUES_PAGE,
            CreateObject<CMXDateValPropPage>};
}
