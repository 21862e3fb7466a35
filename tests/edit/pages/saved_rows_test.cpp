#include "tests/edit/pages/row_facts.h"
#include "tests/support/built_ins_test.h"

// Every row of a table that has a saved key or a page row, whichever table and step give it the rest: a row that
// one of them left out shows here, in what a person would see.

namespace {

using testing::HasSubstr;
using testing::Not;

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

class SavedRows : public BuiltInsTest {
protected:
    std::string Get(std::string_view control, const std::string& property) {
        std::string printed = Run("get " + std::string{control} + "." + property);
        if (printed.ends_with('\n')) printed.pop_back();
        return printed;
    }

    /// Writes into the property a value other than the one it has, and answers what it prints then; empty when
    /// the control took none of those tried.
    std::string ChangeValue(const std::string& property) {
        const std::string before = Get("c", property);
        std::vector<std::string> tries;
        if (before == "true" || before == "false") {
            tries = {before == "true" ? "false" : "true"};
        } else if (before.starts_with('"')) {
            tries = {"\"#\"", "\"-\""};
        } else {
            // A currency prints with a mark after its number.
            const bool currency = before.ends_with('@');
            const std::string digits = currency ? before.substr(0, before.size() - 1) : before;
            char* end = nullptr;
            const double number = std::strtod(digits.c_str(), &end);
            for (const double other : {number + 1, number - 1, number / 2, number + 2}) {
                std::ostringstream text;
                text.precision(17);
                text << other << (currency ? "@" : "");
                if (!digits.empty() && *end == '\0') tries.push_back(text.str());
            }
        }
        for (const std::string& value : tries) {
            try {
                if (Run("set c." + property + " " + value).empty() && Get("c", property) != before)
                    return Get("c", property);
            } catch (const std::exception&) {
                // a number that the script cannot write
            }
        }
        return {};
    }

    std::string OnPage(const DefaultsPage& page, std::string_view control, int button) {
        return Run("pages " + std::string{control} + "\npage \"" + page.caption + "\"\npress " +
                   std::to_string(button) + "\nok");
    }
};

TEST_F(SavedRows, SaveAsDefaultGivesANewControlTheValueAndResetDefaultTheBuiltInOne) {
    for (const Edit& edit : kEdits) {
        for (const RowFacts& row : EditRows(edit.page.progId)) {
            if (!row.saved || std::ranges::find(edit.notShown, row.name) != edit.notShown.end()) continue;
            SCOPED_TRACE(edit.page.progId + " " + row.name);
            Run("new c " + edit.page.progId + " 10 10");
            const std::string builtIn = Get("c", row.name);
            const std::string changed = ChangeValue(row.name);
            ASSERT_FALSE(changed.empty()) << "no other value was taken";
            OnPage(edit.page, "c", edit.page.save);
            Run("remove c\nnew c " + edit.page.progId + " 10 10");
            EXPECT_EQ(Get("c", row.name), row.writtenByPage ? changed : builtIn) << "in a new control";
            OnPage(edit.page, "c", edit.page.reset);
            EXPECT_EQ(Get("c", row.name), builtIn) << "after Reset Default";
            Run("remove c\nnew c " + edit.page.progId + " 10 10");
            EXPECT_EQ(Get("c", row.name), builtIn) << "in a new control after Reset Default";
            Run("remove c");
        }
    }
}

TEST_F(SavedRows, EveryRowWithAPageRowIsOnThePage) {
    for (const Edit& edit : kEdits) {
        std::string script = "new c " + edit.page.progId + " 10 10\npages c\npage \"" + edit.page.caption + "\"\n";
        std::vector<std::string> shown;
        for (const RowFacts& row : EditRows(edit.page.progId)) {
            if (row.onPage) script += "item \"" + row.name + "\"\n";
        }
        EXPECT_THAT(Run(script + "cancel\nremove c"), Not(HasSubstr("error"))) << edit.page.progId;
    }
}

}  // namespace
