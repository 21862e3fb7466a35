/*
 * Takes the check list's own property table as the source of expectations and puts its rows
 * through the shared checks, page by page. A row added to the table is thus covered without a
 * change here.
 */
#include "tests/support/saved_rows_test.h"
#include "checklist/check/check_list.h"

namespace {

class ListSavedRows : public SavedRowsTest {};

constexpr int kSave = 224;
constexpr int kReset = 225;

/// The check list's: the option list's code is a library of its own, with the same names.
struct List {
    std::string progId;
    std::string section;
    std::vector<RowFacts> rows;
};

std::vector<List> Lists() {
    return {{"MXCHK.MXChkCtrl.1", "MXChk", FactsOf(CMXChkCtrl::Properties())}};
}

TEST_F(ListSavedRows, SaveAsDefaultGivesANewListTheValueAndResetDefaultTheBuiltInOne) {
    for (const List& list : Lists()) {
        // The index and the caption stand for the same page, so the two must be kept in step, here
        // and in the test below.
        for (const auto& [index, caption] : {std::pair{0, "General"}, std::pair{1, "Contents"}})
            CheckSavedRows({list.progId, caption, kSave, kReset, list.section}, list.rows, index);
    }
}

TEST_F(ListSavedRows, EveryRowWithAPageRowIsOnItsPage) {
    for (const List& list : Lists()) {
        for (const auto& [index, caption] : {std::pair{0, "General"}, std::pair{1, "Contents"}})
            CheckOnPage({list.progId, caption, kSave, kReset, list.section}, list.rows, index);
    }
}

}  // namespace
