#pragma once

#include "tests/support/built_ins_test.h"
#include "tests/support/row_facts.h"

/// For tests over every row of a table that has a saved key or a page row, whichever table and step give it the
/// rest: a row that one of them left out shows, in what a person would see.
class SavedRowsTest : public BuiltInsTest {
protected:
    /// "Save As Default" from the page gives a new control another value of each saved row that the page shows,
    /// and "Reset Default" the built-in one, both to a new control and, unless the row says otherwise, on the page.
    void CheckSavedRows(const DefaultsPage& page, const std::vector<RowFacts>& rows, int pageIndex = 0,
                        const std::vector<std::string>& notShown = {});
    /// Each row with a page row of that page is on it.
    void CheckOnPage(const DefaultsPage& page, const std::vector<RowFacts>& rows, int pageIndex = 0,
                     const std::vector<std::string>& notShown = {});

private:
    std::string Get(const std::string& property);
    /// Writes into the property a value other than the one it has, and answers what it prints then; empty when
    /// the control took none of those tried.
    std::string ChangeValue(const std::string& property);
    void Press(const DefaultsPage& page, int button);
};
