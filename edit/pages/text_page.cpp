#include "edit/pages/common_tables.h"
#include "edit/text_control.h"
#include "edit/text_routines.h"

namespace {

using namespace text_page;

constexpr int kLongestMask = 255;
constexpr CarrierIds kCarriers{242, 238, 239, 240, 241, 236, 237};

PageDesign Design() {
    static const Rows rows = Join<PageRow>({
        {
            row::text("FillChar", kFillChar).atMost(1),
            row::text("Mask", kMask).atMost(kLongestMask),
            row::integer("MaxLength", kMaxLength).within(0, kLongestMask),
            row::text("PasswordChar", kPasswordChar),
            row::check("UseFillChar", kUseFillChar),
            row::check("ValidateMask", kValidateMask),
        },
        ColorRows(),
        BehaviorRows(kCarriers, {Shown(Shared::kRawData, row::text(231))}),
        {
            Shown(Shared::kText, row::text(225)),
            row::integer("Characters", 217),
            Shown(Shared::kHideSelection, row::check(kHideSelection)),
            row::text("CharacterTable", kCharacterTable),
        },
        FontAndSizeRows(),
        {Shown(Shared::kAutoScroll, row::check(IDC_AUTOSCROLL)), ToolTipRow()},
    });
    const SavedKeys keys{
        {IDS_KEY_MAXCHARACTERS, "MaxLength"},       {IDS_KEY_USEUNDERLINE, "UseFillChar"},
        {IDS_KEY_VALIDATEMASK, "ValidateMask"},     {IDS_KEY_FILLCHAR, "FillChar"},
        {IDS_KEY_PASSWORDCHAR, "PasswordChar"},     {IDS_KEY_MASK, "Mask"},
        {IDS_KEY_CHARACTERTABLE, "CharacterTable"}, {IDS_KEY_CHARACTERS, "Characters"},
    };
    const TextBuiltIns& builtIn = kTextBuiltIns;
    const BuiltInValues values{
        // As the property reads no limit.
        {"MaxLength", 0},
        {"UseFillChar", builtIn.useFillChar},
        {"ValidateMask", builtIn.validateMask},
        {"FillChar", TextOf(kEditBuiltIns.fillChar)},
        {"PasswordChar", TextOf(builtIn.passwordChar)},
        {"Mask", builtIn.mask},
        {"CharacterTable", builtIn.characterTable},
        BuiltInOf(Shared::kHideSelection),
        {"Characters", builtIn.characters},
    };
    return {{"MXText Specific", kDialog, rows, EditHelp("Customize MX Texts's properties", 4009)},
            {},
            EditDefaults(EngineType::Text, keys, values, kButtons)};
}

struct CMXText2PropPage : CMXPropPage {
    CMXText2PropPage() : CMXPropPage(Design()) {}
};

}  // namespace

ClassRegistration TextPageClass() {
    return {CLSID_TextPage, "CMXText2PropPage0.CMXText2PropPage", IDS_TEXT_PAGE, CreateObject<CMXText2PropPage>};
}
