/*
 * Collects the property rows that page tests expect for an edit, chosen by its program id. Rows
 * come from the control's own table and from the shell table that the edits share, the latter
 * filtered by what the control's dispatch type really exposes. EditRows gives the own rows plus
 * the shared ones that are saved; GeneralRows gives the shared ones alone, saved or not.
 */
#include "tests/edit/pages/row_facts.h"

#include "edit/date/date_control.h"
#include "edit/label/label_control.h"
#include "edit/number/currency_control.h"
#include "edit/number/double_control.h"
#include "edit/number/long_control.h"
#include "edit/text_control.h"
#include "edit/time/time_control.h"

namespace {

/// The shared rows of the members that the edit has.
template <class C>
std::vector<RowFacts> SharedOf() {
    std::vector<RowFacts> facts;
    for (RowFacts& row : FactsOf(CMXEditShell::Properties())) {
        if (C::Class().type.dispatch.Find(row.name)) facts.push_back(std::move(row));
    }
    return facts;
}

/// With the shared rows that have a key, which the edit's own page carries.
template <class C>
std::vector<RowFacts> WithShared() {
    std::vector<RowFacts> facts = FactsOf(C::Properties());
    for (RowFacts& row : SharedOf<C>()) {
        // Page 0 replaces the page of the shared table, so these rows count as belonging to the
        // edit's own page.
        row.page = 0;
        if (row.saved) facts.push_back(std::move(row));
    }
    return facts;
}

}  // namespace

std::vector<RowFacts> EditRows(std::string_view progId) {
    if (progId == "MXTEXT.MXTextCtrl.1") return WithShared<CMXTextCtrl>();
    if (progId == "MXTEXT.MXDateCtrl.1") return WithShared<CMXDateCtrl>();
    if (progId == "MXTEXT.MXTimeCtrl.1") return WithShared<CMXTimeCtrl>();
    if (progId == "MXTEXT.MXLongCtrl.1") return WithShared<CMXLongCtrl>();
    if (progId == "MXTEXT.MXDoubleCtrl.1") return WithShared<CMXDoubleCtrl>();
    if (progId == "MXTEXT.MXCurrencyCtrl.1") return WithShared<CMXCurrencyCtrl>();
    // Any id not listed above ends up here as a label, so a new edit must be added both here and
    // in GeneralRows, which would otherwise return no rows for it.
    return FactsOf(CMXLabelCtrl::Properties());
}

std::vector<RowFacts> GeneralRows(std::string_view progId) {
    if (progId == "MXTEXT.MXTextCtrl.1") return SharedOf<CMXTextCtrl>();
    if (progId == "MXTEXT.MXDateCtrl.1") return SharedOf<CMXDateCtrl>();
    if (progId == "MXTEXT.MXTimeCtrl.1") return SharedOf<CMXTimeCtrl>();
    if (progId == "MXTEXT.MXLongCtrl.1") return SharedOf<CMXLongCtrl>();
    if (progId == "MXTEXT.MXDoubleCtrl.1") return SharedOf<CMXDoubleCtrl>();
    if (progId == "MXTEXT.MXCurrencyCtrl.1") return SharedOf<CMXCurrencyCtrl>();
    return {};
}
