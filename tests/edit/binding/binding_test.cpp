/*
 * Checks that an edit bound to a table neither loses what was typed nor stores it over a change it
 * has not seen. The container opens the file through one connection and the test through another,
 * which locks it, changes rows and reads what was really stored. Several tests run one scenario
 * again and again through a FailingSource, making the next call fail each time, until a run ends
 * without a failure. After each run the fixture's Start puts the rows and the form back.
 */
#include <set>

#include "tests/support/container_test.h"
#include "tests/support/failing_source.h"

namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;

/// The container's table is in a file, which the test has open as another client.
class BoundEdit : public ContainerTest {
protected:
    BoundEdit() {
        // SQLite gives a column declared STRING a numeric affinity, so 007 would be kept there as
        // 7.
        m_other.Execute("CREATE TABLE people(name TEXT, age INTEGER, code STRING)");
        Start();
    }

    // Can be called again once t has been removed. It leaves t without a DataSource, so that each
    // test binds it directly or through a FailingSource.
    void Start() {
        // Rowids start from 1 again in an emptied table, so Ann has rowid 1 after each start.
        m_other.Execute("DELETE FROM people; INSERT INTO people(name) VALUES ('Ann'), ('Bob')");
        Check(R"(
            database "people.db"
            source s "people"
            mode run
            new t MXTEXT.MXTextCtrl.1 10 10 160 24
            set t.DataField "name"
        )");
    }

    void TypeAtTheEnd() { Run("focus t\nkey End\ntype \"a\""); }
    std::string FirstName() { return std::get<std::string>(m_other.Prepare("SELECT * FROM people").Run()[0][0]); }
    std::string Text() { return GetProperty(*ControlNamed("t"), "Text").As<std::string>(); }

    // For use after a refused save of Anna: the cursor has not moved, the edit still counts as
    // changed, and the table holds the old name.
    void ExpectNothingSavedOrLost() {
        EXPECT_EQ(Run("cursor s row\nget t.Text\nget t.DataChanged"), "1\n\"Anna\"\ntrue\n");
        EXPECT_EQ(FirstName(), "Ann");
    }

    Database m_other{PathOf("people.db")};
};

TEST_F(BoundEdit, ALockedDatabaseHoldsUpTheSaveUntilItIsFree) {
    Run("set t.DataSource s");
    TypeAtTheEnd();
    // A writer keeps the save from starting, a reader from being committed.
    for (const char* lock : {"BEGIN IMMEDIATE", "BEGIN; SELECT * FROM people"}) {
        m_other.Execute(lock);
        EXPECT_EQ(Run("cursor s next"), "error 0x80040E0B \"database is locked\"\n");
        m_other.Execute("ROLLBACK");
        ExpectNothingSavedOrLost();
    }
    EXPECT_EQ(Run("cursor s next"), "");
    EXPECT_EQ(FirstName(), "Anna");
    EXPECT_EQ(Text(), "Bob");

    // Shuts out readers too. Nothing has been typed now, so it is the reading of the other row
    // that fails, and the edit keeps showing Bob.
    m_other.Execute("BEGIN EXCLUSIVE");
    EXPECT_THAT(Run("cursor s first"), HasSubstr("database is locked"));
    EXPECT_EQ(Text(), "Bob");
}

TEST_F(BoundEdit, AReadOnlyDatabaseAndAFileThatIsNoneSaySo) {
    Run("sql \"PRAGMA query_only = 1\"\nset t.DataSource s");
    TypeAtTheEnd();
    EXPECT_THAT(Run("cursor s next"), HasSubstr("attempt to write a readonly database"));
    ExpectNothingSavedOrLost();

    // Has to have content, since SQLite takes an empty file for a new database.
    WriteFile("letter.txt", std::string(200, 'x'));
    EXPECT_EQ(Run("database \"letter.txt\""), "error 0x80000008 \"file is not a database\"\n");
}

TEST_F(BoundEdit, NoFailingCallLosesWhatWasTyped) {
    std::set<std::string> failed;
    for (int nth = 1;; ++nth) {
        const FailingSource source{container(), "s", nth};
        source.BindTo("t", "DataSource");
        TypeAtTheEnd();
        // A failure during binding can leave the edit without Ann, and then the text is not Anna,
        // so it is read back here.
        const std::string typed = Text();
        const bool refused = !Run("cursor s next").empty();
        SCOPED_TRACE(source.failedMethod());

        // Either the text was stored, or the table is untouched and the edit still holds the text
        // as changed.
        if (FirstName() != typed) {
            EXPECT_EQ(FirstName(), "Ann");
            EXPECT_EQ(Text(), typed);
            EXPECT_EQ(Run("get t.DataChanged"), "true\n");
        }
        if (refused) {
            // A refusal leaves the cursor on its row, and the second attempt succeeds and stores
            // the text, as just one call is made to fail.
            EXPECT_EQ(Run("cursor s row\ncursor s next"), "1\n");
            EXPECT_EQ(FirstName(), typed);
        }
        // Leaves before the clean-up, so that the check after the loop sees what the run without a
        // failure stored.
        if (!source.hasFailed()) break;
        failed.insert(source.failedMethod());
        Run("remove t");
        Start();
    }
    EXPECT_EQ(FirstName(), "Anna");
    // Shows that the loop really reached these calls; without it, a source that failed too few of
    // them would pass unnoticed.
    EXPECT_THAT(failed,
                IsSupersetOf({"Advise", "Clone", "GetNextRows", "Move", "BeginUpdate", "SetColumn", "Update"}));
}

TEST_F(BoundEdit, NoFailingCallLosesWhatWasTypedWithoutARow) {
    // The requery makes the container's cursor notice that its rows are gone.
    const auto empty = [&] {
        m_other.Execute("DELETE FROM people");
        Run("cursor s requery");
    };
    empty();
    std::set<std::string> failed;
    for (int nth = 1;; ++nth) {
        const FailingSource source{container(), "s", nth};
        source.BindTo("t", "DataSource");
        Run("focus t\ntype \"Di\"");
        const bool refused = !Run("cursor s add").empty();
        SCOPED_TRACE(source.failedMethod());

        // Adding a row must not wipe what was typed while there was none, whether the add is
        // refused or not.
        EXPECT_EQ(Run("get t.Text\nget t.DataChanged"), "\"Di\"\ntrue\n");
        // The add starts the row and this stores it. After a refused add there is nothing to
        // store, and the text has to be still in the edit.
        if (!refused) Run("cursor s update");
        const bool saved = m_other.Prepare("SELECT name FROM people").Run() == std::vector<SqlRow>{{"Di"}};
        if (!saved) {
            EXPECT_EQ(Run("get t.Text\nget t.DataChanged"), "\"Di\"\ntrue\n");
        }
        if (!source.hasFailed()) {
            EXPECT_TRUE(saved);
            break;
        }
        failed.insert(source.failedMethod());
        Run("remove t");
        Start();
        // Start has put Ann and Bob back, and this scenario needs a table without rows.
        empty();
    }
    EXPECT_THAT(failed, IsSupersetOf({"GetEditMode", "GetBookmark", "SetColumn"}));
}

TEST_F(BoundEdit, AValueThatItsColumnWouldChangeIsRefusedWhateverFails) {
    // One that the column cannot hold, and one that it would keep as another.
    for (const auto& [field, text] : {std::pair{"age", "7.5"}, std::pair{"code", "007"}}) {
        SCOPED_TRACE(field);
        for (int nth = 1;; ++nth) {
            const FailingSource source{container(), "s", nth};
            Run("set t.DataField \"" + std::string{field} + "\"");
            source.BindTo("t", "DataSource");
            Run("set t.Text \"" + std::string{text} + "\"");
            const bool refused = !Run("cursor s next").empty();
            SCOPED_TRACE(source.failedMethod());

            // Unless the control has not heard of the move.
            EXPECT_EQ(Run("cursor s row"), refused ? "1\n" : "2\n");
            // Holds even where the cursor went on to row 2: the edit keeps its own text and does
            // not take the new row's value.
            EXPECT_EQ(Run("get t.Text\nget t.DataChanged"), "\"" + std::string{text} + "\"\ntrue\n");
            // count of a column skips NULL, and Start leaves both columns NULL, so 0 means that
            // neither the value nor an altered form of it was stored.
            EXPECT_EQ(m_other.Prepare("SELECT count(" + std::string{field} + ") FROM people").Run()[0][0],
                      SqlValue{0});
            Run("remove t");
            Start();
            if (!source.hasFailed()) {
                // With no call failing, the refusal can come just from the value itself.
                EXPECT_TRUE(refused);
                break;
            }
        }
    }
}

TEST_F(BoundEdit, AHandlerMayRemoveTheControlWhileItIsRefreshed) {
    const FailingSource source{container(), "s"};
    source.BindTo("t", "DataSource");
    // Set after the binding, so that the handler answers the Change caused by the move and not one
    // from binding.
    Handle("t", [&](const Member& event, std::span<Variant>) {
        if (event.name == "Change") container().form().Remove(*container().form().GetSite("t"));
    });
    EXPECT_EQ(Run("cursor s next\ncursor s row"), "2\n");
    // The removal happens inside the source's own notification; the subscription still has to end,
    // and just once.
    EXPECT_EQ(source.CountOf("Unadvise"), 1);
}

}  // namespace

namespace {

TEST_F(BoundEdit, ASaveOverAChangeThatItHasNotSeenIsRefusedOnce) {
    Run("source other \"people\"\nnew u MXTEXT.MXTextCtrl.1 10 40 160 24\nset u.DataField \"name\"\n"
        "set u.DataSource other\nset t.DataSource s");
    TypeAtTheEnd();
    // Another source, and then another program, change the row that the control has shown.
    EXPECT_EQ(Run("set u.Text \"Annie\"\ncursor other update"), "");
    // The cursor read Ann and the table now holds Annie, so storing Anna would silently undo that
    // change.
    EXPECT_EQ(Run("cursor s next"),
              "error 0x80040E0D \"The row has been changed by someone else since it was read; saving it again "
              "stores these values over that change\"\n");
    EXPECT_EQ(Run("cursor s row\nget t.Text\nget t.DataChanged"), "1\n\"Anna\"\ntrue\n");
    EXPECT_EQ(FirstName(), "Annie");
    m_other.Execute("UPDATE people SET age = 30 WHERE name = 'Annie'");
    // The first refusal told of Annie alone. The age has changed since, so the next save is
    // refused again, although t does not show that column.
    EXPECT_THAT(Run("cursor s update"), HasSubstr("0x80040E0D"));
    EXPECT_EQ(FirstName(), "Annie");

    // Told, the person may store the values over the change; moving off and back shows the rest of it.
    EXPECT_EQ(Run("cursor s next\ncursor s previous\nget t.Text"), "\"Anna\"\n");
    // Just the name is written, so the other program's age stays at 30.
    EXPECT_EQ(m_other.Prepare("SELECT name, age FROM people").Run()[0], (SqlRow{"Anna", 30}));
    // The second source shows its old value until it reads the row again.
    EXPECT_EQ(Run("get u.Text\ncursor other next\ncursor other previous\nget u.Text"), "\"Annie\"\n\"Anna\"\n");
}

TEST_F(BoundEdit, ARefusedSaveOverAnotherChangeShowsItWhereNothingWasTyped) {
    m_other.Execute("UPDATE people SET code = 'Oslo' WHERE name = 'Ann'");
    Run("new c MXTEXT.MXTextCtrl.1 10 40 160 24\nset c.DataField \"code\"\nset c.DataSource s\nset t.DataSource s");
    const auto firstRow = [&] { return m_other.Prepare("SELECT name, code FROM people").Run()[0]; };
    // A save that comes from a move and one that is asked for have to behave alike.
    for (const char* save : {"cursor s next", "cursor s update"}) {
        SCOPED_TRACE(save);
        TypeAtTheEnd();
        m_other.Execute("UPDATE people SET code = 'Bergen' WHERE rowid = 1");
        EXPECT_THAT(Run(save), HasSubstr("0x80040E0D"));
        // The refusal refreshes c, where nothing was typed, without marking it as changed, while t
        // keeps its text.
        EXPECT_EQ(Run("get c.Text\nget c.DataChanged\nget t.Text\nget t.DataChanged"),
                  "\"Bergen\"\nfalse\n\"Anna\"\ntrue\n");
        // What is typed now is typed over what the other program stored, and saved over it.
        Run("focus c\nkey End\ntype \"s\"");
        // After a move the cursor is on row 2, so going to the first row reads back what was
        // stored; after an update it is there already.
        EXPECT_EQ(Run(save + std::string{"\ncursor s first\nget c.Text\nget t.Text"}), "\"Bergens\"\n\"Anna\"\n");
        EXPECT_EQ(firstRow(), (SqlRow{"Anna", "Bergens"}));
        // Puts the row back for the next pass. The requery reads it anew, so that this change is
        // not taken for one by someone else.
        m_other.Execute("UPDATE people SET name = 'Ann', code = 'Oslo' WHERE rowid = 1");
        Run("cursor s requery");
    }

    // A change that is given up after the refusal leaves the other one to be seen from the row.
    TypeAtTheEnd();
    m_other.Execute("UPDATE people SET name = 'Annie' WHERE rowid = 1");
    EXPECT_THAT(Run("cursor s next"), HasSubstr("0x80040E0D"));
    // Clearing DataChanged drops the typed text, so the move has nothing to save, and coming back
    // shows the other program's name.
    EXPECT_EQ(Run("set t.DataChanged false\ncursor s next\ncursor s previous\nget t.Text"), "\"Annie\"\n");
    EXPECT_EQ(firstRow(), (SqlRow{"Annie", "Oslo"}));
}

TEST_F(BoundEdit, NoFailingCallSavesOverAChangeUnseen) {
    for (int nth = 1;; ++nth) {
        const FailingSource source{container(), "s", nth};
        source.BindTo("t", "DataSource");
        TypeAtTheEnd();
        // Made after the row was read and before the save, so every run has a change that the edit
        // has not seen.
        m_other.Execute("UPDATE people SET age = 30 WHERE name = 'Ann'");
        const std::string answer = Run("cursor s next");
        SCOPED_TRACE(source.failedMethod());

        // Whatever fails, the other change stands, and what was typed is kept.
        EXPECT_EQ(m_other.Prepare("SELECT name, age FROM people").Run()[0], (SqlRow{"Ann", 30}));
        EXPECT_EQ(Run("get t.DataChanged"), "true\n");
        // Read before t is removed, since the removal also calls the source and could set off the
        // failure after the answer was taken.
        const bool hasFailed = source.hasFailed();
        Run("remove t");
        m_other.Execute("UPDATE people SET age = NULL");
        Start();
        if (!hasFailed) {
            // With no call failing, the refusal has to be the one that tells of the other change.
            EXPECT_THAT(answer, HasSubstr("0x80040E0D"));
            break;
        }
    }
}

TEST_F(BoundEdit, AMoveOntoARowThatAnotherProgramHasDeletedSaysSoAndLeavesNoFormStuck) {
    Run("new next MXCMD.MXCmdCtrl.1 10 40 80 24\nset next.DataMethod 7\nset next.DataSource s\n"
        "set t.DataSource s\ntrace next Error");
    // The button's event has its own words; its box, the source's.
    constexpr std::string_view kButtonsText = "The row was deleted since the Bookmark was taken.";
    constexpr std::string_view kSourcesText = "The row has been deleted";
    // The same move is made by the cursor and by a click on the button. The first answers with an
    // error; the second raises the button's Error event and then shows a message.
    for (const auto& [move, report] : std::initializer_list<std::pair<std::string, std::string>>{
             {"cursor s next", "error 0x80040E11 \"" + std::string{kSourcesText} + "\"\n"},
             {"mouse click next 5 5", "next.Error(3601, \"" + std::string{kButtonsText} +
                                          "\", 3601, \"next\", \"\", 0, false)\nmessage \"" +
                                          std::string{kSourcesText} + "\"\n"}}) {
        SCOPED_TRACE(move);
        m_other.Execute("DELETE FROM people WHERE name = 'Bob'");
        EXPECT_EQ(Run(move), report);
        // The cursor does land on the deleted row, where the edit has nothing to show.
        EXPECT_EQ(Run("get t.Text"), "\"\"\n");
        // What is typed there goes with the row, and every move goes on.
        Run("focus t\ntype \"x\"");
        EXPECT_EQ(Run("cursor s previous\ncursor s row\nget t.Text"), "1\n\"Ann\"\n");
        // The x typed on the deleted row neither brings Bob back nor ends up in Ann's row.
        EXPECT_EQ(m_other.Prepare("SELECT name FROM people").Run(), std::vector<SqlRow>{{"Ann"}});
        // Gives the second way of moving the same two rows to start from.
        m_other.Execute("INSERT INTO people(name) VALUES ('Bob')");
        Run("cursor s requery");
    }
}

}  // namespace
