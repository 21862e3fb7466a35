/*
 * Checks that a move refused by a locked database costs one wait, not one for each bound field.
 * The fixture makes a table and a form whose twelve edits show its first row. The test types into
 * one edit, locks the file from a second connection and moves the cursor. Once the lock is
 * released, the same move goes through and stores the edit.
 */
#include <chrono>

#include "tests/support/container_test.h"

namespace {

constexpr int kFields = 12;

/// A form of twelve edits on a table that another program locks.
class LockedDatabase : public ContainerTest {
protected:
    LockedDatabase() {
        std::string columns = "id INTEGER PRIMARY KEY";
        std::string form = "database \"locked.db\"\nsource s \"t\"\nmode run\n";
        for (int i = 0; i < kFields; ++i) {
            const std::string name = "f" + std::to_string(i);
            columns += ", " + name + " TEXT DEFAULT '" + name + "'";
            form += "new " + name + " MXTEXT.MXTextCtrl.1 10 " + std::to_string(10 + 30 * i) + " 160 24\nset " +
                    name + ".DataField \"" + name + "\"\nset " + name + ".DataSource s\n";
        }
        m_other.Execute("CREATE TABLE t(" + columns +
                        "); INSERT INTO t DEFAULT VALUES; INSERT INTO t DEFAULT VALUES");
        Run(form);
    }

    // Set up before the constructor's body, which uses it to make the table ahead of the form
    // script.
    Database m_other{PathOf("locked.db")};
};

TEST_F(LockedDatabase, ARefusedMoveWaitsOnceAndTheFieldsKeepWhatTheyShowed) {
    Run("focus f0\nkey End\ntype \"!\"\nfocus form");
    m_other.Execute("BEGIN EXCLUSIVE");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT(Run("cursor s next"), testing::StartsWith("error 0x80040E0B "));
    const auto waited = std::chrono::steady_clock::now() - start;
    // A wait for each field would be twelve of them.
    EXPECT_LT(waited, std::chrono::milliseconds{1500});
    for (int i = 0; i < kFields; ++i) {
        const std::string name = "f" + std::to_string(i);
        // Just f0 was typed into, so it shows f0! while f1 to f11 still show their column
        // defaults.
        EXPECT_EQ(Run("get " + name + ".Text"), '"' + name + (i == 0 ? "!" : "") + "\"\n");
    }
    m_other.Execute("COMMIT");
    EXPECT_EQ(Run("cursor s next\ncursor s row"), "2\n");
    EXPECT_EQ(m_other.Prepare("SELECT f0 FROM t WHERE id = 1").Run(), (std::vector<SqlRow>{{"f0!"}}));
}

}  // namespace
