/*
 * Runs short scripts on a control named `c` and compares the texts that `get` prints.
 * CheckSavedRows has ChangeValue find a value that the control takes, presses the page's save or
 * reset button, and then replaces the control, so that only a stored default can carry the value
 * over. The next row creates `c` again under the same name, which is why a row ends by removing
 * it.
 */
#include "tests/support/saved_rows_test.h"

std::string SavedRowsTest::Get(const std::string& property) {
    std::string printed = Run("get c." + property);
    if (printed.ends_with('\n')) printed.pop_back();
    return printed;
}

std::string SavedRowsTest::ChangeValue(const std::string& property) {
    const std::string before = Get(property);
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
        // The tries are made in this order until one sticks, since a property may have a limit on
        // either side: 100 gives 101, 99, 50 and 102, and the currency `5@` gives `6@` first.
        for (const double other : {number + 1, number - 1, number / 2, number + 2}) {
            std::ostringstream text;
            text.precision(17);
            text << other << (currency ? "@" : "");
            // Text that is not wholly a number adds no try, and ChangeValue then answers empty.
            if (!digits.empty() && *end == '\0') tries.push_back(text.str());
        }
    }
    for (const std::string& value : tries) {
        try {
            // A `set` that prints something was refused. One that was taken may still have stored
            // another value than the one written, so the answer is read back.
            if (Run("set c." + property + " " + value).empty() && Get(property) != before) return Get(property);
        } catch (const std::exception&) {
            // a number that the script cannot write
        }
    }
    return {};
}

void SavedRowsTest::Press(const DefaultsPage& page, int button) {
    Run("pages c\npage \"" + page.caption + "\"\npress " + std::to_string(button) + "\nok");
}

void SavedRowsTest::CheckSavedRows(const DefaultsPage& page, const std::vector<RowFacts>& rows, int pageIndex,
                                   const std::vector<std::string>& notShown) {
    for (const RowFacts& row : rows) {
        // A row on no page is skipped here too, because an empty optional equals no page index.
        if (!row.saved || row.page != pageIndex || std::ranges::find(notShown, row.name) != notShown.end())
            continue;
        SCOPED_TRACE(page.progId + " " + row.name);
        Run("new c " + page.progId + " 10 10");
        const std::string builtIn = Get(row.name);
        const std::string changed = ChangeValue(row.name);
        ASSERT_FALSE(changed.empty()) << "no other value was taken";
        Press(page, page.save);
        Run("remove c\nnew c " + page.progId + " 10 10");
        EXPECT_EQ(Get(row.name), row.writtenByPage && row.read ? changed : builtIn) << "in a new control";
        Press(page, page.reset);
        if (row.resetToBuiltIn) {
            EXPECT_EQ(Get(row.name), builtIn) << "after Reset Default";
        }
        Run("remove c\nnew c " + page.progId + " 10 10");
        EXPECT_EQ(Get(row.name), builtIn) << "in a new control after Reset Default";
        Run("remove c");
    }
}

void SavedRowsTest::CheckOnPage(const DefaultsPage& page, const std::vector<RowFacts>& rows, int pageIndex,
                                const std::vector<std::string>& notShown) {
    std::string script = "new c " + page.progId + " 10 10\npages c\npage \"" + page.caption + "\"\n";
    for (const RowFacts& row : rows) {
        if (row.page == pageIndex && std::ranges::find(notShown, row.name) == notShown.end())
            script += "item \"" + row.name + "\"\n";
    }
    EXPECT_THAT(Run(script + "cancel\nremove c"), testing::Not(testing::HasSubstr("error"))) << page.progId;
}
