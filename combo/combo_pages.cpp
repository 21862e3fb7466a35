#include "combo/combo_pages.h"

#include "resources/combo/dialogs.h"
#include "resources/combo/resources.h"
#include "shared/control_module.h"

namespace {

constexpr uint32_t kGeneralHelp = 4001;
constexpr uint32_t kContentsHelp = 4002;
constexpr int kDelimiterLength = 1;

constexpr std::array kGeneralRows{
    row::index("AutoSearch", IDC_AUTOSEARCH),
    row::index("BorderEffect", IDC_BORDEREFFECT),
    // The last entry, "99 - Custom", writes its index, which the control takes for 99.
    row::index("MousePointer", IDC_MOUSEPOINTER),
    row::index("TextDisplay", IDC_TEXTDISPLAY),
    row::index("Style", IDC_STYLE),
    row::longInteger("ListBoxHeight", IDC_LISTBOXHEIGHT),
    row::longInteger("ListBoxWidth", IDC_LISTBOXWIDTH),
    row::integer("MaxLength", IDC_MAXLENGTH),
    row::check("DisableNoScroll", IDC_DISABLENOSCROLL),
    row::check("IntegralHeight", IDC_INTEGRALHEIGHT),
    row::check("Enabled", IDC_ENABLED),
    row::check("Extended", IDC_EXTENDED),
    row::check("Sorted", IDC_SORTED),
    row::text("ToolTip", IDC_TOOLTIP),
};

constexpr std::array kContentsRows{
    row::text("Contents", IDC_CONTENTS),
    row::text("ColWidths", IDC_COLWIDTHS),
    row::text("Text", IDC_TEXT),
    row::integer("ValueCol", IDC_VALUECOL),
    row::text("ColDelim", IDC_COLDELIM).atMost(kDelimiterLength),
};

PageDescription Describe(int captionId, const DialogTemplate& dialog, std::span<const PageRow> rows,
                         uint32_t help) {
    return {
        ThisModule().LoadString(captionId), dialog, rows, {"Customize MX Combo's properties", "MXCOMB.HLP", help}};
}

}  // namespace

std::span<const PageRow> CMXComboBoxPropPage::Rows() {
    return kGeneralRows;
}

CMXComboBoxPropPage::CMXComboBoxPropPage()
    : PropertyPage(ThisModule(), Describe(IDS_GENERAL_CAPTION, kGeneralDialog, Rows(), kGeneralHelp)) {}

std::span<const PageRow> CMXComboBoxContents::Rows() {
    return kContentsRows;
}

CMXComboBoxContents::CMXComboBoxContents()
    : PropertyPage(ThisModule(), Describe(IDS_CONTENTS_CAPTION, kContentsDialog, Rows(), kContentsHelp)) {}

void CMXComboBoxContents::OnLoaded() {
    SendMessage(Item(IDC_COLDELIM), EM_LIMITTEXT, kDelimiterLength);
}
