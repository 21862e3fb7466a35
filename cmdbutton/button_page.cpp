#include "cmdbutton/button_page.h"

#include "cmdbutton/command_button.h"
#include "resources/cmdbutton/page_dialog.h"
#include "resources/cmdbutton/resources.h"
#include "resources/cmdbutton/strings.h"
#include "shared/control_module.h"

namespace {

using namespace dispid;

constexpr uint32_t kHelpContext = 4001;

/// The orders in which the page checks and writes its rows and saves its keys. The colours, the font and the size
/// have no visible items: they are here to be saved and reset.
constexpr DISPID kPageOrder[]{
    kBevelWidth,        kButtonState,     kCaptionPosition, DISPID_CAPTION,  kChiselText,    kDataMethod,
    DISPID_ENABLED,     kMouseFocus,      kMultiLine,       kSizePicture,    kStyle,         kToggle,
    kZoomFactor,        DISPID_BACKCOLOR, kBorderColor,     kChiselColor,    kDisabledColor, DISPID_FORECOLOR,
    kLightColor,        kShadeColor,      kToolTip,         kMousePointer,   kFontBold,      kFontItalic,
    kFontName,          kFontSize,        kFontUnderline,   kFontStrikethru, kHdnHeight,     kHdnWidth,
    DISPID_BORDERSTYLE,
};
constexpr DISPID kSavedOrder[]{
    kBevelWidth,     DISPID_BORDERSTYLE, kButtonState, kCaptionPosition, kChiselText,      kMouseFocus,
    kMultiLine,      kSizePicture,       kToggle,      kZoomFactor,      kStyle,           kChiselColor,
    kBorderColor,    kDisabledColor,     kLightColor,  kShadeColor,      DISPID_BACKCOLOR, DISPID_FORECOLOR,
    kMousePointer,   kFontName,          kFontSize,    kFontBold,        kFontItalic,      kFontUnderline,
    kFontStrikethru, kHdnHeight,         kHdnWidth,
};

PageDesign Design() {
    static const std::vector<PageRow> rows = CMXCmdCtrl::Properties().PageRows(kPageOrder);
    return {
        .page = {ThisModule().LoadString(IDS_PAGE_CAPTION),
                 kButtonPageDialog,
                 rows,
                 {"Customize the MX Command Button's properties", "MXCmd.HLP", kHelpContext}},
        .lists = CMXCmdCtrl::Properties().EnumLists(),
        .defaults = PageDefaults{.saved = CMXCmdCtrl::Properties().SavedKeys(kSavedOrder),
                                 .builtIn = CMXCmdCtrl::Properties().PageBuiltIns(),
                                 .about = kButtonAbout},
    };
}

}  // namespace

CMXCmdPropPage::CMXCmdPropPage() : CMXPropPage(Design()) {}
