/*
 * Checks the list of edits that are lost when a row cannot be saved, and the shortened form of
 * that list. The first test binds four controls to one row, types into each and makes one value
 * impossible, so that the whole row is refused. The second passes plain lists of strings and needs
 * no form.
 */
#include "container/unsaved_changes.h"

#include "tests/support/container_test.h"

namespace {

using UnsavedChangesTest = ContainerTest;

TEST_F(UnsavedChangesTest, EveryChangeThatARefusedRowGivesUpIsNamed) {
    Run("database \":memory:\"\nsql \"CREATE TABLE t(name TEXT, born DATE, n INTEGER)\"\n"
        "sql \"INSERT INTO t VALUES ('Ann', '1961-04-12', 5)\"\nsource s \"t\"\n"
        "new name MXTEXT.MXTextCtrl.1 10 10 160 24\nnew born MXTEXT.MXDateCtrl.1 10 40 160 24\n"
        "new n MXTEXT.MXTextCtrl.1 10 70 160 24\nnew pin MXTEXT.MXTextCtrl.1 10 100 160 24\n"
        "set name.DataField \"name\"\nset born.DataField \"born\"\nset born.DataProperty 0\n"
        "set n.DataField \"n\"\nset pin.DataField \"name\"\nmode run\nset pin.PasswordChar \"*\"\n"
        "set name.DataSource s\nset born.DataSource s\nset n.DataSource s\nset pin.DataSource s\n"
        "focus name\nkey End\ntype \"e\"\nfocus born\nkey Home\ntype \"13\"\nfocus n\nkey End\ntype \"x\"\n"
        "focus pin\ntype \"zz\"\nfocus form");
    // Typing 13 over the month of 04/12/61 gives 13/12/61, which is no date. That control comes
    // first with its reason; the others follow in the order they were made. The text of pin is
    // left out because it has a PasswordChar.
    EXPECT_EQ(UnsavedChanges(container().form(), container().sources()).Save(),
              (std::vector<std::string>{
                  "born (field born) could not be written: The value \"13/12/61\" does not fit the column born: No "
                  "such date or time",
                  "name (field name): \"Anne\" cannot be saved without the rest of its row",
                  "n (field n): \"5x\" cannot be saved without the rest of its row",
                  "pin (field name): what was typed cannot be saved without the rest of its row"}));
}

TEST_F(UnsavedChangesTest, AMessageBoxNamesTheFirstChangesAndCountsTheRest) {
    const std::vector<std::string> five{"a", "b", "c", "d", "e"};
    EXPECT_EQ(UnsavedChanges::Summarised(five), five);
    const std::vector<std::string> six{"a", "b", "c", "d", "e", "f"};
    // Six changes are listed whole, since a line counting the rest would take the place of the
    // sixth. Of twenty, five are named and 20 - 5 = 15 are counted.
    EXPECT_EQ(UnsavedChanges::Summarised(six), six);
    EXPECT_EQ(UnsavedChanges::Summarised(std::vector<std::string>(20, "x")),
              (std::vector<std::string>{"x", "x", "x", "x", "x", "and 15 more changes"}));
}

}  // namespace
