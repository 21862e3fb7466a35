/*
 * Builds the control's two property pages from its own property table. Each page picks its rows
 * from that table by a list of dispatch IDs, and hands them to the framework's page class together
 * with a caption, a dialog template and a help topic. The base class does the rest, apart from one
 * limit set once the Contents dialog has loaded.
 */
#include "combo/combo_pages.h"

#include "combo/combo_ctrl.h"
#include "resources/combo/dialogs.h"
#include "resources/combo/resources.h"
#include "shared/control_module.h"

namespace {

constexpr uint32_t kGeneralHelp = 4001;
constexpr uint32_t kContentsHelp = 4002;
using Combo = CMXComboBoxCtrl;

/// The orders in which the pages check and write their rows.
constexpr DISPID kGeneralOrder[]{
    Combo::kAutoSearch,      Combo::kBorderEffect,   Combo::kMousePointer, Combo::kTextDisplay,
    Combo::kStyle,           Combo::kListBoxHeight,  Combo::kListBoxWidth, Combo::kMaxLength,
    Combo::kDisableNoScroll, Combo::kIntegralHeight, DISPID_ENABLED,       Combo::kExtended,
    Combo::kSorted,          Combo::kToolTip,
};
constexpr DISPID kContentsOrder[]{Combo::kContents, Combo::kColWidths, DISPID_TEXT, Combo::kValueCol,
                                  Combo::kColDelim};

PageDescription Describe(int captionId, const DialogTemplate& dialog, std::span<const PageRow> rows,
                         uint32_t help) {
    return {
        ThisModule().LoadString(captionId), dialog, rows, {"Customize MX Combo's properties", "MXCOMB.HLP", help}};
}

}  // namespace

std::span<const PageRow> CMXComboBoxPropPage::Rows() {
    // Built on the first call and kept, because the span returned here, which the page's base
    // class is given as well, points into this vector.
    static const std::vector<PageRow> rows = Combo::Properties().PageRows(kGeneralOrder);
    return rows;
}

CMXComboBoxPropPage::CMXComboBoxPropPage()
    : PropertyPage(ThisModule(), Describe(IDS_GENERAL_CAPTION, kGeneralDialog, Rows(), kGeneralHelp)) {}

std::span<const PageRow> CMXComboBoxContents::Rows() {
    static const std::vector<PageRow> rows = Combo::Properties().PageRows(kContentsOrder, 1);
    return rows;
}

CMXComboBoxContents::CMXComboBoxContents()
    : PropertyPage(ThisModule(), Describe(IDS_CONTENTS_CAPTION, kContentsDialog, Rows(), kContentsHelp)) {}

void CMXComboBoxContents::OnLoaded() {
    // The limit holds for typing only; the system doesn't apply it to text that a program sets.
    SendMessage(Item(IDC_COLDELIM), EM_LIMITTEXT, Combo::kDelimiterLength);
}
