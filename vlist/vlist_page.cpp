/*
 * Sets up the General page from the list's own property table, so that a property is described in
 * one place. The constructor passes caption, layout, rows and help to the base class.
 */
#include "vlist/vlist_page.h"

#include "resources/vlist/general_page.h"
#include "resources/vlist/resources.h"
#include "shared/control_module.h"
#include "vlist/vlist_control.h"

namespace {

using List = CMXVListCtrl;

/// The order in which the page checks and writes its rows.
constexpr DISPID kPageOrder[]{List::kBorderEffect, List::kMultiSelect, List::kColDelim, List::kColWidths,
                              List::kValueCol};

constexpr PageHelp kHelp{"Customize MX Calendar's properties", "MXVLST.HLP", 4001};

// Built at the first call and then kept, because the span merely points into it.
std::span<const PageRow> Rows() {
    static const std::vector<PageRow> rows = List::Properties().PageRows(kPageOrder);
    return rows;
}

}  // namespace

CMxvlistPropPage::CMxvlistPropPage()
    : PropertyPage(ThisModule(), {ThisModule().LoadString(IDS_GENERAL_CAPTION), kGeneralPage, Rows(), kHelp}) {}
