/*
 * Runs the shared checks on saved defaults over a table of edit controls: one test saves and
 * resets each row, the other looks for the rows on the property pages. Both take their rows from
 * EditRows and pass on the names that an edit's own page leaves out.
 */
#include "tests/support/saved_rows_test.h"
#include "tests/edit/pages/row_facts.h"

namespace {

struct Edit {
    DefaultsPage page;
    /// Saved and read by the edit's reset, but not on its page.
    std::vector<std::string> notShown = {};
};

// The fixed fields scroll never, and their pages have no AutoScroll.
const Edit kEdits[]{
    {{"MXTEXT.MXTextCtrl.1", "MXText Specific", 228, 229, "MXText Settings"}},
    {{"MXTEXT.MXDateCtrl.1", "MXDate specific", 220, 221, "MXDate Settings"}, {"AutoScroll"}},
    {{"MXTEXT.MXTimeCtrl.1", "MXTime specific", 220, 221, "MXTime Settings"}, {"AutoScroll"}},
    {{"MXTEXT.MXLongCtrl.1", "MXLong specific", 220, 221, "MXLong Settings"}},
    {{"MXTEXT.MXDoubleCtrl.1", "MXDouble specific", 220, 221, "MXDouble Settings"}},
    {{"MXTEXT.MXCurrencyCtrl.1", "MXCurrency specific", 220, 221, "MXCurrency Settings"}},
    {{"MXTEXT.MXLabelCtrl.1", "General", 220, 221, "MXLabel Settings"}},
};

class SavedRows : public SavedRowsTest {};

TEST_F(SavedRows, SaveAsDefaultGivesANewControlTheValueAndResetDefaultTheBuiltInOne) {
    for (const Edit& edit : kEdits) CheckSavedRows(edit.page, EditRows(edit.page.progId), 0, edit.notShown);
}

TEST_F(SavedRows, EveryRowWithAPageRowIsOnThePage) {
    for (const Edit& edit : kEdits) {
        CheckOnPage(edit.page, EditRows(edit.page.progId), 0, edit.notShown);
        const std::vector<RowFacts> general = GeneralRows(edit.page.progId);
        // GeneralRows may answer with no rows, and that edit's General page is then not checked.
        // No names are left out here, so each row answered has to be there.
        if (!general.empty()) CheckOnPage({edit.page.progId, "General"}, general);
    }
}

}  // namespace
