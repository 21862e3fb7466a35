/*
 * Runs scripted commands on a form whose control is bound to a database field, then compares what
 * a second connection reads from the same file. A test calls `Bind` to make a table and tie the
 * controls to its first row, takes a `Stored` snapshot, plays keystrokes, and moves the cursor or
 * updates so that the row is saved. It then reads the row again, to see either that nothing was
 * written or that the typed value arrived with the expected SQLite type. `Bind` has to come before
 * `Stored`, which reads from the table named last.
 */
#include "tests/support/container_test.h"

namespace {

constexpr const char* kText = "MXTEXT.MXTextCtrl.1";
constexpr const char* kDate = "MXTEXT.MXDateCtrl.1";
constexpr const char* kTime = "MXTEXT.MXTimeCtrl.1";
constexpr const char* kLong = "MXTEXT.MXLongCtrl.1";
constexpr const char* kDouble = "MXTEXT.MXDoubleCtrl.1";
constexpr const char* kCurrency = "MXTEXT.MXCurrencyCtrl.1";

// What a person does that leaves the entry as the control took it.
constexpr const char* kTypedAndErased = "focus c\nkey End\ntype \"5\"\nkey Backspace\nfocus form";
// Unlike erasing with Backspace, this goes back through the control's undo.
constexpr const char* kUndone = "focus c\nkey End\ntype \"5\"\nkey Ctrl+Z\nfocus form";
// No key is pressed here: the flag alone claims a change, so a save that trusted it would write
// the field.
constexpr const char* kVisited = "focus c\nfocus form\nset c.DataChanged true";

struct Field {
    const char* control;
    int dataProperty;
    // Pasted as it stands after the column name in CREATE TABLE, so it may carry a constraint, or
    // be empty for a column without a type.
    const char* type;
    /// An SQL expression.
    const char* stored;
    // Commands to play once the control is bound. Some tests expect a whole script that moves the
    // focus itself, others just the keys to press while `c` has the focus. Entries that omit it
    // leave it null, and it must not be made into a string then.
    const char* done;
};

/// The field of a control `c` on the first row of a table of its own, beside a text `other` that a text edit `o`
/// shows; the test reads the table as another client of the database.
class UnchangedFields : public ContainerTest {
protected:
    // `m_other` is a member, so it has already opened the file when this body runs.
    UnchangedFields() { Run("database \"fields.db\"\nmode run"); }

    // Makes a fresh table for every call, so entries of one test cannot disturb each other. The
    // second row gives `cursor s next` somewhere to go, which is how most tests make the form save
    // the first. `settings` are applied before the field and source are set, so that the control
    // already has them when it takes the value.
    void Bind(const Field& field, std::string_view settings = "") {
        // The count starts at 0 for each test, so the first table is t1; an entry further down a
        // list can therefore refer to it in a constraint.
        m_table = "t" + std::to_string(++m_tables);
        m_other.Execute("CREATE TABLE " + m_table + "(id INTEGER PRIMARY KEY, f " + field.type +
                        ", other TEXT); INSERT INTO " + m_table + "(f, other) VALUES (" + field.stored +
                        ", 'Ann'), (NULL, 'Bob')");
        Run("remove c\nremove o\nsource s \"" + m_table + "\"\nnew c " + field.control + " 10 10 200 24\nnew o " +
            kText + " 10 40 200 24\n" + std::string{settings} + "\nset c.DataField \"f\"\nset c.DataProperty " +
            std::to_string(field.dataProperty) + "\nset o.DataField \"other\"\nset c.DataSource s\n" +
            "set o.DataSource s");
    }

    /// The first row's field and its type, as SQLite has them.
    SqlRow Stored(std::string_view column = "f") {
        // The type is read along with the value because a rewrite may alter just that: 43 as an
        // integer and '43' as a text are different results here.
        return m_other
            .Prepare("SELECT " + std::string{column} + ", typeof(" + std::string{column} + ") FROM " + m_table +
                     " WHERE id = 1")
            .Run()
            .at(0);
    }

    Database m_other{PathOf("fields.db")};
    std::string m_table;
    int m_tables = 0;
};

// Many of these values would not survive a round trip through their control. '01234' in a long
// edit is the number 1234, and would come back without its zero; 0.1 + 0.2 is a real slightly
// above 0.3; 1.123456 has more decimals than the four of a currency. Equal snapshots thus show
// that the field was left alone, not that it was rewritten alike.
TEST_F(UnchangedFields, AValueThatNobodyChangedIsNeverWrittenWhateverDataChangedSays) {
    for (const Field& field : std::initializer_list<Field>{
             {kText, 0, "TEXT", "NULL", kTypedAndErased},
             {kText, 1, "VARCHAR(10)", "NULL", kUndone},
             {kText, 0, "TEXT", "'Łódź'", kVisited},
             {kLong, 2, "INTEGER REFERENCES t1(id)", "NULL", kTypedAndErased},
             {kLong, 0, "INTEGER", "NULL", kUndone},
             {kLong, 0, "VARCHAR(10)", "'01234'", kTypedAndErased},
             {kLong, 2, "VARCHAR(10)", "'01234'", kUndone},
             {kLong, 2, "REAL", "1234.5", kVisited},
             {kCurrency, 2, "MONEY", "NULL", kVisited},
             {kCurrency, 0, "MONEY", "NULL", kTypedAndErased},
             {kCurrency, 0, "VARCHAR(10)", "'19.950'", kTypedAndErased},
             {kCurrency, 0, "VARCHAR(10)", "'19.950'", kVisited},
             {kCurrency, 2, "DECIMAL(10,4)", "1.123456", kVisited},
             {kCurrency, 2, "MONEY", "0.004999", kUndone},
             {kDouble, 2, "REAL", "0.1 + 0.2", kVisited},
             {kDouble, 0, "REAL", "NULL", kUndone},
             {kDate, 2, "DATE", "NULL", kUndone},
             {kDate, 0, "DATE", "'1996-7-4'", kVisited},
             {kDate, 2, "DATETIME", "'1996-07-04 10:30:15.250'", kUndone},
             {kTime, 2, "TIME", "'10:30:15.250'", kVisited},
             {kTime, 0, "TIME", "NULL", kUndone},
         }) {
        SCOPED_TRACE(std::string{field.control} + " by " + std::to_string(field.dataProperty) + " on " +
                     field.type + " " + field.stored + " after " + field.done);
        Bind(field);
        const SqlRow before = Stored();
        // The flag is read after the move, so it is that of the second row.
        EXPECT_EQ(Run(std::string{field.done} + "\ncursor s next\nget c.DataChanged"), "false\n");
        EXPECT_EQ(Stored(), before);
        EXPECT_EQ(Run("cursor s row"), "2\n");
    }
}

// Here the row does need saving, because `o` turns 'Ann' into 'Anne'. The save must write that
// column and pass over `f`, whose stored value the control could not give back or the column might
// refuse.
TEST_F(UnchangedFields, AFieldThatTakesNoChangeNeverHoldsUpTheRestOfTheRow) {
    for (const Field& field : std::initializer_list<Field>{
             {kText, 0, "TEXT", "'Łódź'", "key End\ntype \"x\"\nkey Backspace"},
             {kText, 1, "TEXT", "'a' || char(0) || 'b'", "type \"x\"\nkey Ctrl+Z"},
             {kDate, 0, "DATE", "'1996-7-4'", "type \"1\"\nkey Escape"},
             {kDate, 2, "DATE", "'1996/07/04'", "type \"1\"\nkey Ctrl+Z"},
             {kLong, 2, "REAL", "1234.5", "key End\ntype \"1\"\nkey Backspace"},
             {kLong, 0, "BOOLEAN", "'true'", "type \"1\"\nkey Ctrl+Z"},
             {kCurrency, 2, "REAL", "0.12345", "type \"1\"\nkey Backspace"},
             {kDouble, 2, "DECIMAL(10,2)", "'N/A'", "type \"1\"\nkey Backspace"},
             {kTime, 0, "TIME", "'25:00'", "type \"1\"\nkey Ctrl+Z"},
         }) {
        SCOPED_TRACE(std::string{field.control} + " by " + std::to_string(field.dataProperty) + " on " +
                     field.type + " " + field.stored + " after " + field.done);
        Bind(field);
        const SqlRow before = Stored();
        // `c` is visited again after `o` has changed, so that merely leaving it once more does not
        // count as an edit either.
        EXPECT_EQ(Run("focus c\nkey Home\n" + std::string{field.done} + "\nfocus o\nkey End\ntype \"e\"\n" +
                      "focus c\nfocus form\ncursor s next\ncursor s row"),
                  "2\n");
        EXPECT_EQ(Stored(), before);
        EXPECT_EQ(Stored("other"), (SqlRow{"Anne", "text"}));
    }
}

TEST_F(UnchangedFields, AFieldThatItsControlCannotShowExactlyIsReplacedWholeAndNeverEditedInPart) {
    struct Replaced {
        // Its `done` stays null; `keys` takes its place.
        Field field;
        const char* settings;
        /// Over the whole entry.
        const char* keys;
        // Value and typeof, after the column's affinity has acted: "12" typed for a DECIMAL column
        // is kept as the integer 12, and "false" in a BOOLEAN one as the integer 0.
        SqlRow stored;
    };
    // 45 characters fit the VARCHAR(60) but exceed the MaxLength of 40. The string needs a name of
    // its own because the entries keep just its `c_str()` pointer, which must stay valid
    // throughout the loop.
    const std::string longName = "'" + std::string(45, 'n') + "'";
    for (const auto& [field, settings, keys, stored] : std::initializer_list<Replaced>{
             {{kDouble, 2, "DECIMAL(10,2)", "'N/A'"}, "", "type \"12\"", {12, "integer"}},
             {{kDate, 2, "DATE", "'0000-00-00'"}, "", "type \"07041996\"", {"1996-07-04", "text"}},
             {{kDate, 0, "DATE", "'1996/07/04'"}, "", "type \"12251997\"", {"1997-12-25", "text"}},
             {{kText, 0, "BOOLEAN", "'Y'"}, "", "key Delete", {SqlNull{}, "null"}},
             {{kText, 0, "BOOLEAN", "'true'"}, "", "type \"false\"", {0, "integer"}},
             {{kLong, 2, "BOOLEAN", "'t'"}, "", "type \"1\"", {1, "integer"}},
             {{kText, 0, "VARCHAR(60)", longName.c_str()}, "set c.MaxLength 40", "type \"Ann\"", {"Ann", "text"}},
             {{kText, 1, "VARCHAR(60)", longName.c_str()}, "set c.MaxLength 40", "key Ctrl+V", {"Bo", "text"}},
         }) {
        SCOPED_TRACE(std::string{field.control} + " on " + field.type + " " + field.stored + ": " + keys);
        Bind(field, settings);
        const SqlRow before = Stored();
        const std::string shown = Run("get c.Text");
        // Nothing that would keep part of it is taken, not even at the end of the entry.
        EXPECT_EQ(Run("clipboard \"Bo\"\nfocus c\nkey End\ntype \"9\"\nkey Backspace\nkey Ctrl+V\nget c.Text\n"
                      "focus form\ncursor s update"),
                  shown);
        EXPECT_EQ(Stored(), before);
        // With the whole entry selected, the same kinds of key are accepted. The entry that
        // presses Ctrl+V gets "Bo" from the clipboard filled by the refused edit above, so the two
        // scripts must run in this order.
        EXPECT_EQ(Run("focus c\nkey Home\nkey Shift+End\n" + std::string{keys} + "\nfocus form\ncursor s next"),
                  "");
        EXPECT_EQ(Stored(), stored);
    }
}

// `upper` is a generated column: SQLite computes it from `name` and rejects any write to it.
// Replacing the whole entry is no way out here, so the control has to refuse the keys themselves.
TEST_F(UnchangedFields, AFieldThatCannotBeWrittenTakesNoTypingAtAll) {
    m_other.Execute("CREATE TABLE worked(id INTEGER PRIMARY KEY, name TEXT, upper TEXT AS (upper(name)))");
    m_other.Execute("INSERT INTO worked(name) VALUES ('ann'), ('bob')");
    Run("source w \"worked\"\nnew c " + std::string{kText} + " 10 10 200 24\nnew o " + kText +
        " 10 40 200 24\nset c.DataField \"upper\"\nset o.DataField \"name\"\nset c.DataSource w\n"
        "set o.DataSource w\nset c.FocusSelect true\nset c.ErrorBeep true\ntrace form beep");
    // One beep for the typed letter and one for Delete.
    EXPECT_EQ(Run("focus c\ntype \"X\"\nkey Delete\nget c.Text\nget c.DataChanged"),
              "beep\nbeep\n\"ANN\"\nfalse\n");
    // Going to the next row saves 'anne'; coming back shows the value SQLite has computed anew
    // from it.
    EXPECT_EQ(
        Run("trace form\nfocus o\nkey End\ntype \"e\"\nfocus form\ncursor w next\ncursor w first\nget c.Text"),
        "\"ANNE\"\n");
    EXPECT_EQ(m_other.Prepare("SELECT name, upper FROM worked WHERE id = 1").Run().at(0), (SqlRow{"anne", "ANNE"}));
}

TEST_F(UnchangedFields, EveryOtherClientOfTheTableSeesWhatTheFormShowed) {
    struct Typed {
        Field field;
        // The answer to `get c.Text` before any key is pressed, with its quotes and newline.
        const char* shown;
        SqlRow stored;
    };
    // The new value keeps the kind of the old one: in a column without a type, 42 becomes the
    // integer 43 but '42' the text '43'. Julian days begin at noon, so midnight of 1997-12-25 is
    // 2450807.5. In the last entry the stored 18:00 adds 0.75 of a day and must outlive the new
    // date, giving 2450808.25.
    for (const auto& [field, shown, stored] : std::initializer_list<Typed>{
             // 64 bits in a column of integers, such as milliseconds since 1970.
             {{kText, 0, "INTEGER", "1704067200000", "key End\ntype \"1\""},
              "\"1704067200000\"\n",
              {int64_t{17'040'672'000'001}, "integer"}},
             // A column of no type keeps a number a number.
             {{kText, 0, "", "42", "key End\nkey Backspace\ntype \"3\""}, "\"42\"\n", {43, "integer"}},
             {{kText, 0, "", "'42'", "key End\nkey Backspace\ntype \"3\""}, "\"42\"\n", {"43", "text"}},
             // Numbers of dates are Julian days, as SQLite's own date functions read them.
             {{kDate, 0, "DATE", "julianday('1996-07-04')", "key Home\nkey Shift+End\ntype \"12251997\""},
              "\"7/4/96\"\n",
              {2'450'807.5, "real"}},
             {{kDate, 2, "DATETIME", "julianday('1996-07-04 18:00')", "key Home\ntype \"12251997\""},
              "\"7/4/96\"\n",
              {2'450'808.25, "real"}},
         }) {
        SCOPED_TRACE(std::string{field.control} + " on " + field.type + " " + field.stored);
        Bind(field);
        EXPECT_EQ(Run("get c.Text"), shown);
        EXPECT_EQ(Run("focus c\n" + std::string{field.done} + "\nfocus form\ncursor s next"), "");
        EXPECT_EQ(Stored(), stored);
    }
    // `m_table` still names the table of the last entry, so the one with 18:00 must remain at the
    // end of the list. SQLite's own `datetime` confirms that the number means the intended moment.
    EXPECT_EQ(m_other.Prepare("SELECT datetime(f) FROM " + m_table + " WHERE id = 1").Run().at(0),
              SqlRow{"1997-12-25 18:00:00"});
}

}  // namespace
