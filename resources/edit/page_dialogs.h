#pragma once

#include "resources/edit/page_layout.h"

// What can be seen of the property pages. Items that only carry a value are numbered in the pages' rows.

// Items that have the same number on every page that shows them.
constexpr int IDC_RAWDATA = 202;
constexpr int IDC_TEXT = 203;
constexpr int IDC_AUTOSCROLL = 208;
constexpr int IDC_VALUE = 237;
constexpr int IDC_MINVALUE = 238;
constexpr int IDC_MAXVALUE = 239;

/// The edits' General page and the label's page.
namespace general_page {

constexpr int kBorderStyle = 204;
constexpr int kBorderEffect = 205;
constexpr int kDataProperty = 206;
constexpr int kJustification = 207;
constexpr int kToolTip = 208;
constexpr int kReadOnly = 209;
constexpr int kEOLTab = 210;
constexpr int kErrorBeep = 211;
constexpr int kFocusSelect = 212;
constexpr int kInsert = 213;
constexpr int kMousePointer = 214;
constexpr int kEnabled = 217;
constexpr int kAlignment = 254;
constexpr int kBackgroundStyle = 255;
constexpr int kCaption = 256;
constexpr int kChiselText = 258;
constexpr int kLabelStyle = 259;
constexpr int kWordWrap = 260;

constexpr PageLayout kEditDialog = PageLayout{}
                                       .wideEdit("Te&xt:", IDC_TEXT)
                                       .wideEdit("&RawData:", IDC_RAWDATA)
                                       .wideEdit("Too&lTip:", kToolTip)
                                       .list("Border&Style:", kBorderStyle)
                                       .list("Border&Effect:", kBorderEffect)
                                       .list("&DataProperty:", kDataProperty)
                                       .list("&Justification:", kJustification)
                                       .list("&MousePointer:", kMousePointer)
                                       .newLine()
                                       .check("Read&Only", kReadOnly)
                                       .check("EOL&Tab", kEOLTab)
                                       .check("Error&Beep", kErrorBeep)
                                       .check("&FocusSelect", kFocusSelect)
                                       .check("&Insert", kInsert)
                                       .check("E&nabled", kEnabled);

constexpr PageLayout kLabelDialog = PageLayout{}
                                        .wideEdit("&Caption:", kCaption)
                                        .list("&Alignment:", kAlignment)
                                        .list("&BackgroundStyle:", kBackgroundStyle)
                                        .list("&BorderEffect:", kBorderEffect)
                                        .list("&BorderStyle:", kBorderStyle)
                                        .list("&ChiselText:", kChiselText)
                                        .list("&LabelStyle:", kLabelStyle)
                                        .list("&MousePointer:", kMousePointer)
                                        .newLine()
                                        .check("&WordWrap", kWordWrap)
                                        .check("&Enabled", kEnabled)
                                        .buttons();

}  // namespace general_page

namespace text_page {

constexpr int kHideSelection = 218;
constexpr int kMask = 219;
constexpr int kFillChar = 220;
constexpr int kPasswordChar = 221;
constexpr int kMaxLength = 222;
constexpr int kUseFillChar = 223;
constexpr int kValidateMask = 224;
constexpr int kCharacterTable = 227;
constexpr PageButtons kButtons{228, 229, 230};

constexpr PageLayout kDialog = PageLayout{}
                                   .wideEdit("&Mask:", kMask)
                                   .wideEdit("&CharacterTable:", kCharacterTable)
                                   .edit("&FillChar:", kFillChar)
                                   .edit("&PasswordChar:", kPasswordChar)
                                   .edit("Max&Length:", kMaxLength)
                                   .newLine()
                                   .check("&UseFillChar", kUseFillChar)
                                   .check("&ValidateMask", kValidateMask)
                                   .newLine()
                                   .check("&HideSelection", kHideSelection)
                                   .check("&AutoScroll", IDC_AUTOSCROLL)
                                   .buttons(kButtons);

}  // namespace text_page

namespace characters_page {

enum Item { kAnyBox = 227, kSpacesBox, kNumericBox, kUpperBox, kLowerBox, kCapitalizeBox, kTableBox, kNumber };

constexpr PageLayout kDialog = PageLayout{}
                                   .wideCheck("-1 - &Any Character", kAnyBox)
                                   .wideCheck("1 - Allow &Spaces", kSpacesBox)
                                   .wideCheck("2 - &Numeric 0-9", kNumericBox)
                                   .wideCheck("4 - &Upper Case A-Z", kUpperBox)
                                   .wideCheck("8 - &Lower Case a-z", kLowerBox)
                                   .wideCheck("16 - &Capitalize First Character of Words", kCapitalizeBox)
                                   .wideCheck("32 - Allow 'Character &Table' Characters", kTableBox)
                                   .edit("C&haracters:", kNumber);

}  // namespace characters_page

namespace date_page {

constexpr int kFillChar = 204;
constexpr int kSeparator = 205;
enum List { kDay = 250, kMonth, kYear, kControl, kDateType };

constexpr PageLayout kDialog = PageLayout{}
                                   .edit("&Text:", IDC_TEXT)
                                   .edit("&RawData:", IDC_RAWDATA)
                                   .edit("Fmt&Separator:", kSeparator)
                                   .edit("Fill&Char:", kFillChar)
                                   .wideList("Fmt&Month:", kMonth)
                                   .wideList("Fmt&Day:", kDay)
                                   .wideList("Fmt&Year:", kYear)
                                   .list("&FmtControl:", kControl)
                                   .list("D&ateType:", kDateType)
                                   .buttons();

}  // namespace date_page

namespace time_page {

enum Edit { kFillChar = 204, kSeparator, kAM, kPM };
constexpr int kLeadingZero = 246;
constexpr int kSeconds = 247;
constexpr int kHours = 249;

constexpr PageLayout kDialog = PageLayout{}
                                   .edit("&Text:", IDC_TEXT)
                                   .edit("&RawData:", IDC_RAWDATA)
                                   .edit("Fmt&AM:", kAM)
                                   .edit("Fmt&PM:", kPM)
                                   .edit("Fill&Char:", kFillChar)
                                   .edit("&FmtSeparator:", kSeparator)
                                   .list("Fmt&Hours:", kHours)
                                   .list("FmtLeading&Zero:", kLeadingZero)
                                   .list("Fmt&Seconds:", kSeconds)
                                   .buttons();

}  // namespace time_page

namespace values_page {

/// A property shown in three parts, and beside them the number that they come to.
struct Line {
    std::string_view property;
    std::string_view label;
    /// Month, day and year; or hours, minutes and seconds.
    std::array<int, 3> parts;
    int serial;
    /// A time's list of kHalvesOfDay.
    int half = 0;

    constexpr bool isEditedBy(int id) const { return id == half || std::ranges::count(parts, id) != 0; }
};

using Lines = std::array<Line, 3>;

constexpr Lines kDates{{
    {"Value", "&Value:", {275, 230, 231}, IDC_VALUE},
    {"MinValue", "Mi&nValue:", {207, 208, 209}, IDC_MINVALUE},
    {"MaxValue", "Ma&xValue:", {210, 211, 212}, IDC_MAXVALUE},
}};

constexpr Lines kTimes{{
    {"Value", "&Value:", {208, 209, 214}, IDC_VALUE, 250},
    {"MinValue", "Mi&nValue:", {210, 211, 217}, IDC_MINVALUE, 251},
    {"MaxValue", "Ma&xValue:", {212, 213, 218}, IDC_MAXVALUE, 252},
}};

constexpr std::string_view kHalvesOfDay[]{"AM", "PM", "(24 Hr)"};

constexpr PageLayout LayOut(const Lines& lines, std::string_view separator) {
    constexpr int kPartWidth = 26;
    constexpr int kGap = 10;
    constexpr int kWideWidth = 50;
    PageLayout page;
    for (const Line& line : lines) {
        page.newLine().label(line.label);
        for (const int part : line.parts) {
            if (part != line.parts.front()) page.label(separator, kGap, SS_CENTER);
            page.then(dlg::edit(part, {}), kPartWidth);
        }
        if (line.half != 0)
            page.skip(kGap).then(dlg::dropList(line.half, {.height = kWideWidth}, kHalvesOfDay), kWideWidth);
        page.skip(kGap).then(dlg::edit(line.serial, {}).with(WS_DISABLED), kWideWidth);
    }
    return page;
}

constexpr PageLayout kDateDialog = LayOut(kDates, "/");
constexpr PageLayout kTimeDialog = LayOut(kTimes, ":");

}  // namespace values_page

namespace number_page {

constexpr int kDecimal = 204;
constexpr int kCurrency = 205;
constexpr int kDecDigits = 207;
constexpr int kIntDigits = 218;
constexpr int kShowZero = 236;
constexpr int kThousands = 240;
constexpr int kLongControl = 241;
constexpr int kControl = 244;

constexpr PageLayout Opening(int formatControl) {
    return PageLayout{}
        .edit("&Text:", IDC_TEXT)
        .edit("&RawData:", IDC_RAWDATA)
        .edit("&Value:", IDC_VALUE)
        .newLine()
        .edit("Mi&nValue:", IDC_MINVALUE)
        .edit("Ma&xValue:", IDC_MAXVALUE)
        .list("Fmt&Control:", formatControl)
        .edit("Fmt&IntDigits:", kIntDigits);
}

constexpr PageLayout WithDecimals() {
    return Opening(kControl)
        .edit("F&mtThousands:", kThousands)
        .edit("&FmtDecimal:", kDecimal)
        .edit("Fmt&DecDigits:", kDecDigits);
}

constexpr PageLayout Finished(PageLayout page) {
    return page.newLine().check("&ShowZero", kShowZero).check("&AutoScroll", IDC_AUTOSCROLL).buttons();
}

constexpr PageLayout kLongDialog = Finished(Opening(kLongControl).edit("&FmtThousands:", kThousands));
constexpr PageLayout kDoubleDialog = Finished(WithDecimals());
constexpr PageLayout kCurrencyDialog = Finished(WithDecimals().edit("FmtCurrenc&y:", kCurrency));

}  // namespace number_page
