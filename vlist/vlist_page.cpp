#include "vlist/vlist_page.h"

#include "resources/vlist/general_page.h"
#include "resources/vlist/resources.h"
#include "shared/control_module.h"

namespace {

constexpr std::array kRows{
    row::index("BorderEffect", IDC_BORDER_EFFECT),  row::index("MultiSelect", IDC_MULTI_SELECT),
    row::text("ColDelim", IDC_COL_DELIM).atMost(1), row::text("ColWidths", IDC_COL_WIDTHS),
    row::integer("ValueCol", IDC_VALUE_COL),
};

constexpr PageHelp kHelp{"Customize MX Calendar's properties", "MXVLST.HLP", 4001};

}  // namespace

CMxvlistPropPage::CMxvlistPropPage()
    : PropertyPage(ThisModule(), {ThisModule().LoadString(IDS_GENERAL_CAPTION), kGeneralPage, kRows, kHelp}) {}
