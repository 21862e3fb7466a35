/*
 * Describes the property page of the masked text edit. Design joins the edit's rows with the
 * shared ones and pairs them with the saved keys and built-in values; CMXText2PropPage passes that
 * to CMXPropPage, and TextPageClass registers it.
 */
#include "edit/pages/common_tables.h"
#include "edit/text_control.h"
#include "edit/text_routines.h"

namespace {

using namespace text_page;

// Read by position in BehaviorRows, so the order counts.
constexpr CarrierIds kCarriers{242, 238, 239, 240, 241, 236, 237};

using Text = CMXTextCtrl;

PageDesign Design() {
    // Static, as the description refers to the rows for as long as a page exists.
    static const Rows rows = Join<PageRow>({
        OwnRows<Text>({Text::kFillChar, Text::kMask, Text::kMaxLength, Text::kPasswordChar, Text::kUseFillChar,
                       Text::kValidateMask}),
        ColorRows(),
        BehaviorRows(kCarriers, {Shown(Shared::kRawData, row::text(231))}),
        {Shown(Shared::kText, row::text(225))},
        OwnRows<Text>({Text::kCharacters}),
        {Shown(Shared::kHideSelection, row::check(kHideSelection))},
        OwnRows<Text>({Text::kCharacterTable}),
        FontAndSizeRows(),
        {Shown(Shared::kAutoScroll, row::check(IDC_AUTOSCROLL)), ToolTipRow()},
    });
    // The order in which "Save As Default" writes the keys and "Reset Default" gives the rows their built-in
    // values.
    constexpr DISPID kSavedOrder[]{
        Text::kMaxLength,    Text::kUseFillChar, Text::kValidateMask,   Text::kFillChar,
        Text::kPasswordChar, Text::kMask,        Text::kCharacterTable, Text::kCharacters,
    };
    // Keys and built-in values are both taken in kSavedOrder. It names all eight of the edit's own
    // rows; one left out would be neither saved nor reset.
    const PropertyTable<Text>& table = Text::Properties();
    return {{"MXText Specific", kDialog, rows, EditHelp("Customize MX Texts's properties", 4009)},
            {},
            EditDefaults(EngineType::Text, rows, table.SavedKeys(kSavedOrder), table.PageBuiltIns(kSavedOrder),
                         kButtons)};
}

struct CMXText2PropPage : CMXPropPage {
    CMXText2PropPage() : CMXPropPage(Design()) {}
};

}  // namespace

ClassRegistration TextPageClass() {
    return {CLSID_TextPage, "CMXText2PropPage0.CMXText2PropPage", IDS_TEXT_PAGE, CreateObject<CMXText2PropPage>};
}
