#include "tests/support/container_test.h"

namespace {

constexpr const char* kText = "MXTEXT.MXTextCtrl.1";
constexpr const char* kLong = "MXTEXT.MXLongCtrl.1";
constexpr const char* kDouble = "MXTEXT.MXDoubleCtrl.1";
constexpr const char* kCurrency = "MXTEXT.MXCurrencyCtrl.1";

Bytes Digits(std::string_view digits) {
    return {digits.begin(), digits.end()};
}

struct Entry {
    const char* control;
    int dataProperty;
    const char* field;
    const char* set;
    /// What the other client reads; or, where the save is refused, what it says after the column and the value.
    SqlValue stored;
    const char* refusal = nullptr;
};

/// A control bound to one field of a table in a file, which the test reads as another client.
class StoredValues : public ContainerTest {
protected:
    StoredValues() {
        m_other.Execute(
            "CREATE TABLE t(code STRING, num NUMBER, big NUMERIC, dec DECIMAL(18,0), words TEXT, real REAL, "
            "whole INTEGER, amount CURRENCY)");
        Run("database \"stored.db\"\nsource s \"t\"\nmode run");
    }

    /// A new control on the table's one empty row, holding what `set` gives it.
    std::string Save(const char* progId, int dataProperty, const char* field, std::string_view set) {
        m_other.Execute("DELETE FROM t; INSERT INTO t DEFAULT VALUES");
        Run("remove c\ncursor s requery\nnew c " + std::string{progId} + " 10 10 200 24\nset c.DataField \"" +
            field + "\"\nset c.DataProperty " + std::to_string(dataProperty) + "\nset c.DataSource s");
        Run(set);
        return Run("cursor s update");
    }

    SqlValue Stored(const char* field) {
        return m_other.Prepare(std::string{"SELECT "} + field + " FROM t").Run().at(0).at(0);
    }

    void ExpectEntries(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) {
            SCOPED_TRACE(std::string{entry.field} + ": " + entry.set);
            const std::string answer = Save(entry.control, entry.dataProperty, entry.field, entry.set);
            if (!entry.refusal) {
                EXPECT_EQ(answer, "");
                EXPECT_EQ(Stored(entry.field), entry.stored);
                continue;
            }
            EXPECT_THAT(answer, testing::StartsWith("error 0x80040E13 \"The value "));
            EXPECT_THAT(answer, testing::HasSubstr(std::string{" does not fit the column "} + entry.field + ": " +
                                                   entry.refusal + "\"\n"));
            EXPECT_EQ(Stored(entry.field), SqlValue{});
            EXPECT_EQ(Run("get c.DataChanged"), "true\n");
        }
    }

    Database m_other{PathOf("stored.db")};
};

TEST_F(StoredValues, WhatAColumnWouldKeepOtherwiseIsRefusedByName) {
    ExpectEntries({
        // STRING and NUMBER have numeric affinity: a text that looks like a number becomes one.
        {kText, 0, "code", "set c.Text \"007\"", {}, "It would be stored as 7"},
        {kText, 0, "num", "set c.Text \"01234\"", {}, "It would be stored as 1234"},
        {kText, 0, "num", "set c.Text \"1.50\"", {}, "It would be stored as 1.5"},
        {kText, 0, "code", "set c.Text \"1e3\"", {}, "It would be stored as 1000"},
        {kText, 0, "code", "set c.Text \"7\"", int64_t{7}},
        {kText, 0, "code", "set c.Text \"A-007\"", "A-007"},
        // A whole number goes to a fixed-point column without passing through a real.
        {kText, 0, "big", "set c.Text \"98765432109876543\"", int64_t{98'765'432'109'876'543}},
        {kText, 0, "dec", "set c.Text \"-98765432109876543\"", int64_t{-98'765'432'109'876'543}},
        {kText, 0, "real", "set c.Text \"98765432109876543\"", {}, "It would be stored as 98765432109876544"},
        {kText, 0, "real", "set c.Text \"0.10000000000000001\"", {}, "It would be stored as 0.1"},
        {kText, 0, "real", "set c.Text \"0.25\"", 0.25},
        // A real in a text keeps every digit.
        {kDouble, 2, "words", "set c.Value 1234567890.123456", "1234567890.123456"},
        {kDouble, 2, "words", "set c.Value 0.1", "0.1"},
        {kDouble, 2, "code", "set c.Value 0.1", 0.1},
        // A real column cannot hold every amount.
        {kCurrency, 2, "real", "set c.Value 1234567890123.4567@", {}, "It would be stored as 1234567890123.4568"},
        {kCurrency, 2, "real", "set c.Value 1234.5678@", 1234.5678},
        {kCurrency, 2, "amount", "set c.Value 922337203685477.5807@", Digits("922337203685477.5807")},
        {kLong, 2, "num", "set c.Value -2147483647", int64_t{-2'147'483'647}},
        // More whole digits than an amount holds are refused as an impossible date is.
        {kCurrency, 2, "amount", "focus c\ntype \"999999999999999.99\"\nfocus form", {}, "Overflow"},
        {kCurrency, 0, "amount", "focus c\ntype \"999999999999999.99\"\nfocus form", {}, "Overflow"},
    });
}

TEST_F(StoredValues, NumbersAreReadWithTheGroupingInUseEvenABlank) {
    for (const char* grouping : {" ", "\\xA0", "."}) {
        SCOPED_TRACE(grouping);
        Run("profile \"WIN.INI\" \"intl\" \"sThousand\" \"" + std::string{grouping} + "\"");
        if (*grouping == '.') Run("profile \"WIN.INI\" \"intl\" \"sDecimal\" \",\"");
        ExpectEntries({
            {kLong, 0, "whole", "set c.Value 1234", int64_t{1234}},
            {kLong, 0, "whole", "set c.Value -1234567", int64_t{-1'234'567}},
            {kDouble, 0, "real", "set c.Value 1234567.5", 1'234'568.0},
            {kCurrency, 0, "amount", "set c.Value 1234567@", int64_t{1'234'567}},
            // A control's own format need not write numbers as WIN.INI does.
            {kDouble, 0, "real", "set c.FmtControl 1\nset c.FmtDecDigits 2\nset c.Value 3.25", 3.25},
            {kLong, 0, "whole", "set c.FmtControl 1\nset c.Value 1234567", int64_t{1'234'567}},
        });
        m_other.Execute("UPDATE t SET real = 1.5, whole = 1234567");
        Run("remove c\nnew c " + std::string{kDouble} +
            " 10 10 200 24\nset c.FmtControl 1\nset c.FmtDecDigits 2\nset c.DataField \"real\"\nset "
            "c.DataProperty 0\nset c.DataSource s");
        EXPECT_EQ(Run("get c.Text"), "\" 1.50\"\n");
        Run("set c.DataField \"whole\"\nset c.DataSource nothing\nset c.DataSource s");
        EXPECT_EQ(Run("get c.Value"), "1234567\n");
    }
}

}  // namespace

TEST_F(StoredValues, AfterASaveEveryControlShowsWhatWasStoredAndTwoChangesToOneFieldAreRefused) {
    m_other.Execute("INSERT INTO t(words) VALUES ('Ann')");
    Run("cursor s requery\nnew a " + std::string{kText} + " 10 10 200 24\nnew b " + kText +
        " 10 40 200 24\nset a.DataField \"words\"\nset b.DataField \"words\"\nset a.DataSource s\n"
        "set b.DataSource s\nset a.Text \"Anna\"");
    EXPECT_EQ(Run("cursor s update\nget b.Text\nget b.DataChanged"), "\"Anna\"\nfalse\n");
    EXPECT_EQ(Stored("words"), SqlValue{"Anna"});

    Run("focus b\nkey End\ntype \"h\"\nset a.Text \"Annie\"");
    EXPECT_EQ(
        Run("cursor s next"),
        "error 0x80000008 \"Two controls hold changes for the field words: \\\"Annie\\\" and \\\"Annah\\\"\"\n");
    EXPECT_EQ(Run("cursor s row\nget a.Text\nget b.Text"), "1\n\"Annie\"\n\"Annah\"\n");
    EXPECT_EQ(Stored("words"), SqlValue{"Anna"});
    // Giving one of them up lets the other be saved, and shown by both.
    EXPECT_EQ(Run("set b.DataChanged false\ncursor s update\nget b.Text"), "\"Annie\"\n");
    EXPECT_EQ(Stored("words"), SqlValue{"Annie"});
}

TEST_F(StoredValues, ADateAndATimeThatShareAColumnEachChangeOnlyTheirOwnPart) {
    for (const int dataProperty : {0, 2}) {
        SCOPED_TRACE(dataProperty);
        m_other.Execute(
            "DROP TABLE IF EXISTS moments; CREATE TABLE moments(at DATETIME); "
            "INSERT INTO moments VALUES ('1995-12-24 10:00:00')");
        const auto at = [&] { return m_other.Prepare("SELECT at FROM moments").Run().at(0).at(0); };
        Run("remove d\nremove h\nsource m \"moments\"\nnew d MXTEXT.MXDateCtrl.1 10 10 200 24\n"
            "new h MXTEXT.MXTimeCtrl.1 10 40 200 24\nset d.DataField \"at\"\nset h.DataField \"at\"\n"
            "set d.DataProperty " +
            std::to_string(dataProperty) + "\nset h.DataProperty " + std::to_string(dataProperty) +
            "\nset d.DataSource m\nset h.DataSource m");
        EXPECT_EQ(Run("get h.Text"), "\"10:00:00 AM\"\n");
        // An emptied date leaves the time that the other shows, and the other way round.
        Run("focus d\nkey Home\nkey Shift+End\nkey Delete\nfocus h");
        EXPECT_EQ(Run("cursor m update\nget h.Text\nget d.DataChanged"), "\"10:00:00 AM\"\nfalse\n");
        EXPECT_EQ(at(), SqlValue{"10:00:00"});
        EXPECT_EQ(Run("set d.Text \"12/25/1995\"\ncursor m update\nfocus h\nkey Home\ntype \"0130\"\n"
                      "focus form\ncursor m update"),
                  "");
        EXPECT_EQ(at(), SqlValue{"1995-12-25 01:30:00"});
        EXPECT_EQ(Run("set h.Value -1\ncursor m update\nget d.Text"), "\"12/25/95\"\n");
        EXPECT_EQ(at(), SqlValue{"1995-12-25"});
        // Both emptied, the field is.
        EXPECT_EQ(
            Run("set h.Text \"2:00:00 PM\"\ncursor m update\nset d.Text \"\"\nset h.Value -1\ncursor m update"),
            "");
        EXPECT_EQ(at(), SqlValue{});
    }
}

TEST_F(StoredValues, ADateEditStoresTheDateThatItHoldsWhateverItsNumberingAndItsYearsDigits) {
    m_other.Execute(
        "CREATE TABLE days(at DATE, stamp DATETIME, serial INTEGER);"
        "INSERT INTO days VALUES ('1990-01-01', '1990-01-01 10:00:00', 5838), (NULL, NULL, NULL)");
    // With its built-in numbering, which counts from 1980, and its built-in binding by Value.
    Run("source d \"days\"\nnew v MXTEXT.MXDateCtrl.1 10 10 200 24\nnew t MXTEXT.MXDateCtrl.1 10 40 200 24\n"
        "new n MXTEXT.MXDateCtrl.1 10 70 200 24\nset v.DataField \"at\"\nset t.DataField \"stamp\"\n"
        "set t.DataProperty 0\nset n.DataField \"serial\"\nset v.DataSource d\nset t.DataSource d\n"
        "set n.DataSource d");
    EXPECT_EQ(Run("get v.Text\nget t.Text\nget n.Text"), "\"1/1/90\"\n\"1/1/90\"\n\"12/25/95\"\n");
    const auto rows = [&] { return m_other.Prepare("SELECT * FROM days").Run(); };

    // A text that shows two digits of the year stores the century that the control holds.
    EXPECT_EQ(Run("set v.Text \"12/25/1995\"\nset t.Text \"03/04/1930\"\nset n.Value 0\ncursor d next"), "");
    EXPECT_EQ(rows()[0], (SqlRow{"1995-12-25", "1930-03-04 10:00:00", 0}));
    EXPECT_EQ(Run("set t.Text \"05/17/1970\"\ncursor d first\nget v.Text\nget t.Text"),
              "\"12/25/95\"\n\"3/4/30\"\n");
    EXPECT_EQ(rows()[1], (SqlRow{{}, "1970-05-17 00:00:00", {}}));

    // A column of texts is given the whole year too, and reads back as the same date.
    m_other.Execute("INSERT INTO t DEFAULT VALUES");
    Run("cursor s requery\nset t.DataField \"words\"\nset t.DataSource s\nset t.Text \"03/04/1930\"\ncursor s update\n"
        "cursor s requery\nset t.DataSource s");
    EXPECT_EQ(Stored("words"), SqlValue{"3/4/1930"});
    EXPECT_EQ(Run("get t.Text\nget t.Value"), "\"3/4/30\"\n-18199\n");
    Run("set t.DataField \"stamp\"\nset t.DataSource d");

    // An emptied date is null, and so is the whole of a date and time.
    EXPECT_EQ(Run("set v.Text \"\"\nset t.Text \"\"\ncursor d update\nget v.Text"), "\"_/_/__\"\n");
    EXPECT_EQ(rows()[0], (SqlRow{{}, {}, 0}));
}

TEST_F(StoredValues, AnImpossibleTimeStaysRefusedAndAVisitChangesNoTime) {
    m_other.Execute("CREATE TABLE times(at TIME); INSERT INTO times VALUES ('13:30:00'), ('10:30:45')");
    Run("source h \"times\"\nnew c MXTEXT.MXTimeCtrl.1 10 10 200 24\nnew o " + std::string{kText} +
        " 10 40 200 24\nnew next MXCMD.MXCmdCtrl.1 10 70 80 24\nset next.DataMethod 7\nset next.DataSource h\n"
        "set c.DataField \"at\"\nset c.DataSource h\ntrace next Error");
    const auto at = [&](int row) { return m_other.Prepare("SELECT at FROM times").Run().at(row).at(0); };
    const std::string refused =
        "error 0x80040E13 \"The value \\\"90:30:00 PM\\\" does not fit the column at: No such date or time\"\n";

    // An hour of 93 is refused, and stays refused after a visit, an Undo or a press of the Next button.
    Run("focus c\nkey Home\ntype \"9\"\nfocus o");
    EXPECT_EQ(Run("cursor h next"), refused);
    EXPECT_EQ(Run("focus c\nfocus o\ncursor h next"), refused);
    EXPECT_EQ(Run("focus c\nkey Ctrl+Z\nkey End\ntype \"1\"\nkey Ctrl+Z\nfocus o\ncursor h next"), refused);
    EXPECT_THAT(Run("mouse click next 5 5"), testing::StartsWith("next.Error("));
    EXPECT_EQ(Run("cursor h row\nget c.RawData"), "1\n\"903000p\"\n");
    EXPECT_EQ(at(0), SqlValue{"13:30:00"});

    // A valid time is saved; an entry deleted is an empty time.
    EXPECT_EQ(Run("focus c\nkey Home\nkey Shift+End\ntype \"013000p\"\nfocus o\ncursor h update"), "");
    EXPECT_EQ(at(0), SqlValue{"13:30:00"});
    Run("focus c\nkey Home\ntype \"9\"\nfocus o\nfocus c\nkey Home\nkey Shift+End\nkey Delete\nfocus o");
    EXPECT_EQ(Run("cursor h next"), "");
    EXPECT_EQ(at(0), SqlValue{});

    // Seconds that the field does not show survive a visit.
    Run("remove c\nnew c MXTEXT.MXTimeCtrl.1 10 10 200 24\nset c.FmtSeconds 1\nset c.DataField \"at\"\n"
        "set c.DataSource h\nfocus c\nfocus o");
    EXPECT_EQ(Run("get c.Text\nget c.DataChanged\ncursor h previous"), "\"10:30 AM\"\nfalse\n");
    EXPECT_EQ(at(1), SqlValue{"10:30:45"});
}

TEST_F(StoredValues, ATextLongerThanTheFieldIsNeverCutByAnEditButMayBeReplacedWhole) {
    for (const char* mask : {"", "LLLLL"}) {
        SCOPED_TRACE(mask);
        m_other.Execute("DELETE FROM t; INSERT INTO t(words) VALUES ('Annabelle'), ('Bob')");
        Run("remove c\ncursor s requery\nnew c " + std::string{kText} + " 10 10 200 24\nset c.Mask \"" + mask +
            "\"\nset c.MaxLength 5\nset c.DataField \"words\"\nset c.DataProperty 1\nset c.DataSource s\n" +
            "clipboard \"Zo\"");
        // Typing, deleting, cutting and pasting part of it are refused as at a full field.
        Run("focus c\nkey Home\ntype \"B\"\nkey End\nkey Backspace\nkey Home\nkey Delete\nkey Shift+Right\n"
            "key Ctrl+X\nkey Ctrl+V\nfocus form");
        EXPECT_EQ(Run("get c.RawData\nget c.DataChanged\ncursor s next"), "\"Annabelle\"\nfalse\n");
        EXPECT_EQ(Stored("words"), SqlValue{"Annabelle"});
        // A text that fits is edited as ever.
        EXPECT_EQ(Run("focus c\nkey End\ntype \"by\"\nfocus form\ncursor s previous"), "");
        EXPECT_EQ(m_other.Prepare("SELECT words FROM t").Run().at(1).at(0), SqlValue{"Bobby"});
        // Selected whole, the long one is replaced by what is pasted, with nothing of what did not show.
        EXPECT_EQ(Run("clipboard \"Zo\"\nfocus c\nkey Home\nkey Shift+End\nkey Ctrl+V\nfocus form\ncursor s next"),
                  "");
        EXPECT_EQ(Stored("words"), SqlValue{*mask ? "zo" : "Zo"});
    }
}

TEST_F(StoredValues, DatesAndTimesBoundByTheirRawDataShowAndStoreTheirMoments) {
    m_other.Execute(
        "CREATE TABLE visits(day DATE, at TIME);"
        "INSERT INTO visits VALUES ('1995-12-25', '13:30:00'), ('1996-01-02', '08:15:00'), (NULL, NULL)");
    Run("source v \"visits\"\nnew d MXTEXT.MXDateCtrl.1 10 10 200 24\nnew h MXTEXT.MXTimeCtrl.1 10 40 200 24\n"
        "set d.DataField \"day\"\nset d.DataProperty 1\nset h.DataField \"at\"\nset h.DataProperty 1\n"
        "set d.DataSource v\nset h.DataSource v");
    const auto rows = [&] { return m_other.Prepare("SELECT * FROM visits").Run(); };
    EXPECT_EQ(Run("get d.RawData\nget h.RawData"), "\"122595__\"\n\"013000p\"\n");

    // A keystroke taken back changes nothing; a date and a time typed are stored.
    EXPECT_EQ(Run("focus d\nkey End\ntype \"7\"\nkey Ctrl+Z\nfocus h\ncursor v next"), "");
    EXPECT_EQ(rows()[0], (SqlRow{"1995-12-25", "13:30:00"}));
    EXPECT_EQ(Run("get d.RawData\nget h.RawData"), "\"010296__\"\n\"081500a\"\n");
    EXPECT_EQ(Run("focus d\nkey Home\ntype \"0203\"\nfocus h\nkey Home\ntype \"09\"\nfocus form\ncursor v next"),
              "");
    EXPECT_EQ(rows()[1], (SqlRow{"1996-02-03", "09:15:00"}));
    // A null field is empty.
    EXPECT_EQ(Run("get d.Text\nget h.Text"), "\"_/_/__\"\n\"\"\n");
}

TEST_F(StoredValues, ATextThatTheControlCannotShowWholeIsReplacedWholeOrNotAtAll) {
    m_other.Execute(
        "DELETE FROM t; INSERT INTO t(words) VALUES ('Zoë 日本 €'), ('ab' || char(0) || 'cd'), ('Zoë €')");
    Run("cursor s requery\nnew c " + std::string{kText} +
        " 10 10 200 24\nset c.DataField \"words\"\nset c.DataSource s");
    const auto words = [&](int row) { return m_other.Prepare("SELECT words FROM t").Run().at(row).at(0); };

    EXPECT_EQ(Run("get c.Text\nfocus c\nkey End\ntype \"!\"\nkey Backspace\nfocus form\nget c.Text\ncursor s next"),
              "\"Zoë ?? €\"\n\"Zoë ?? €\"\n");
    EXPECT_EQ(words(0), SqlValue{"Zoë 日本 €"});
    EXPECT_EQ(Run("get c.Text\nset c.Text \"abc\"\ncursor s next"), "\"ab\"\n");
    EXPECT_EQ(words(1), SqlValue{"abc"});
    EXPECT_EQ(Run("focus c\nkey End\ntype \" !\"\ncursor s first"), "");
    EXPECT_EQ(words(2), SqlValue{"Zoë € !"});
}

TEST_F(StoredValues, ATimeBoundByItsTextStoresItsTimeWhateverItsDesignators) {
    m_other.Execute("CREATE TABLE times(at TIME); INSERT INTO times VALUES ('10:30:00')");
    Run("source h \"times\"\nnew c MXTEXT.MXTimeCtrl.1 10 10 200 24\nset c.FmtAM \"vm\"\nset c.FmtPM \"nm\"\n"
        "set c.DataField \"at\"\nset c.DataProperty 0\nset c.DataSource h");
    EXPECT_EQ(Run("get c.Text\nfocus c\nkey Home\ntype \"02\"\nfocus form\ncursor h update\nget c.Text"),
              "\"10:30:00 vm\"\n\" 2:30:00 vm\"\n");
    EXPECT_EQ(m_other.Prepare("SELECT at FROM times").Run().at(0).at(0), SqlValue{"02:30:00"});
}

namespace {

/// A field, and a control that takes it as it is stored or otherwise.
struct Shown {
    const char* control;
    int dataProperty;
    /// Set on the control before it is bound.
    const char* settings;
    const char* type;
    const char* stored;
    /// At the start of the field.
    const char* typed;
    /// Typed over the whole entry, where the control cannot show the field exactly: empty where the save would
    /// refuse it as it would any such entry. Null where the control shows the field as it is stored.
    const char* replacement = nullptr;
};

}  // namespace

TEST_F(StoredValues, AFieldThatTheControlShowsOtherwiseThanItIsStoredIsReplacedWholeOrNotAtAll) {
    constexpr const char* kDate = "MXTEXT.MXDateCtrl.1";
    int number = 0;
    for (const Shown& field : std::initializer_list<Shown>{
             {kDate, 0, "", "TEXT", "'1961-04-12'", "0515", "05151970"},
             // It shows nothing of a text that it cannot read, so whatever is typed replaces it.
             {kDate, 2, "", "TEXT", "'4/12/1961'", "", "05151970"},
             {kDate, 1, "", "TEXT", "'4/12/1961'", "", "05151970"},
             // Whatever it would write is refused: a year without its century.
             {kText, 0, "set c.Mask \"##/##/##\"", "DATE", "'1961-04-12'", "1", ""},
             {kText, 0, "set c.Mask \"##/##/##\"", "TEXT", "'1961-04-12'", "1", "05151970"},
             {kText, 0, "set c.Mask \"###\"", "TEXT", "'12345'", "1", "987"},
             {kLong, 0, "", "REAL", "1234.5", "1", "77"},
             {kLong, 2, "", "REAL", "1234.5", "1", "77"},
             {kLong, 0, "", "TEXT", "'1234.5'", "1", "77"},
             {kLong, 1, "", "TEXT", "'1234.5'", "1", "77"},
             {kLong, 2, "", "TEXT", "'1234.5'", "1", "77"},
             {kLong, 2, "", "INTEGER", "'12 apples'", "1", "77"},
             {kCurrency, 2, "", "REAL", "0.12345", "1", "5"},
             {kCurrency, 2, "", "TEXT", "'0.12345'", "1", "5"},
             // Shown as it is stored, or with nothing stored, a field takes changes as ever.
             {kLong, 2, "", "REAL", "1234", "1"},
             {kLong, 0, "", "TEXT", "'1234'", "1"},
             {kCurrency, 0, "", "TEXT", "'42'", "1"},
             {kDouble, 2, "", "REAL", "1234.5", "1"},
             {kDouble, 2, "", "TEXT", "'1234.5'", "1"},
             {kDate, 2, "", "DATE", "'1961-04-12'", "05"},
             {kDate, 0, "", "TEXT", "'4/12/1961'", "05"},
             {kText, 0, "", "TEXT", "'Ann'", "1"},
             {kLong, 2, "", "REAL", "NULL", "1"},
         }) {
        const bool exactly = !field.replacement;
        const std::string table = "shown" + std::to_string(++number);
        SCOPED_TRACE(table + ": " + field.control + " by " + std::to_string(field.dataProperty) + " on " +
                     field.type + " " + field.stored);
        m_other.Execute("CREATE TABLE " + table + "(f " + field.type + "); INSERT INTO " + table + " VALUES (" +
                        field.stored + ")");
        const auto stored = [&] { return m_other.Prepare("SELECT f FROM " + table).Run().at(0).at(0); };
        const SqlValue before = stored();
        Run("remove c\nsource " + table + " \"" + table + "\"\nnew c " + field.control + " 10 10 200 24\n" +
            field.settings + "\nset c.DataField \"f\"\nset c.DataProperty " + std::to_string(field.dataProperty) +
            "\nset c.DataSource " + table);
        const std::string shown = Run("get c.Text");
        const std::string answer = Run("focus c\nkey Home\ntype \"" + std::string{field.typed} +
                                       "\"\nfocus form\ncursor " + table + " update");
        EXPECT_EQ(answer, "");
        if (exactly) {
            EXPECT_NE(stored(), before) << shown;
            continue;
        }
        // What would keep part of the field is refused at once.
        EXPECT_EQ(Run("get c.Text\nget c.DataChanged"), shown + "false\n");
        EXPECT_EQ(stored(), before);
        if (*field.replacement == '\0') continue;
        EXPECT_EQ(Run("focus c\nkey Home\nkey Shift+End\ntype \"" + std::string{field.replacement} +
                      "\"\nfocus form\ncursor " + table + " update"),
                  "");
        EXPECT_NE(stored(), before) << shown;
    }
}
