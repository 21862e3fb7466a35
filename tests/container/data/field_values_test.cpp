/*
 * Checks the conversions between the values a control gives or shows and those a SQLite column
 * holds. ToStored turns a control's value into the stored one or throws, ReadValue and ReadText go
 * the other way, and RequireKept compares what was sent with what the column kept. Most tests are
 * tables of cases that pass through one of these. Some write WIN.INI first, since numbers and
 * dates are spelled by the user's settings.
 */
#include "container/data/field_values.h"

#include "container/data/moment.h"
#include "platform/ole/cursor.h"
#include "tests/support/system_test.h"

namespace {

using FieldValues = SystemTest;

// The point parts both thousands and times, and the comma is the decimal sign, so a text must be
// read by its column's type.
constexpr std::string_view kGerman =
    "[intl]\nsDecimal=,\nsThousand=.\nsCurrency=DM\nsShortDate=dd.MM.yy\nsTime=.\n";
/// 24 December 1995.
constexpr int32_t kChristmasEve = 35'057;

// All columns have the name "c", which the refusals below quote.
Column Of(std::string_view type) {
    return Column::Declared("c", type);
}

// One case for ToStored. The value that the field held before can decide the form of the new one,
// and is Null where a case gives none.
struct Write {
    const char* type;
    Variant value;
    SqlValue stored;
    SqlValue previous{};
};

void ExpectStored(std::initializer_list<Write> writes) {
    // Rows are counted from 0 in the message.
    for (int row = 0; const Write& write : writes) {
        EXPECT_EQ(ToStored(Of(write.type), write.value, {write.previous, write.previous}), write.stored)
            << "row " << row++;
    }
}

TEST_F(FieldValues, DeclaredTypesGiveTheTypeAndTheLength) {
    // The length is read despite a space before it. A decimal with two places fits a currency's
    // four and becomes one, while six places do not fit and make it a double. Without a length, a
    // text gets 255.
    for (const auto& [declared, type, length] :
         std::initializer_list<std::tuple<const char*, VARTYPE, int>>{{"varchar( 20)", VT_BSTR, 20},
                                                                      {"TEXT", VT_BSTR, 255},
                                                                      {"SMALLINT", VT_I2, 2},
                                                                      {"INT(11)", VT_I8, 8},
                                                                      {"DECIMAL(10, 2)", VT_CY, 8},
                                                                      {"DECIMAL(10,6)", VT_R8, 8},
                                                                      {"DATETIME", VT_DATE, 8},
                                                                      {"BOOLEAN", VT_BOOL, 2},
                                                                      {"", VT_VARIANT, 255}}) {
        EXPECT_EQ(Of(declared).type, type) << declared;
        EXPECT_EQ(Of(declared).maxLength, length) << declared;
    }
}

TEST_F(FieldValues, AStoredValueIsReadAsItsColumnsTypeWhereItCanBe) {
    struct Read {
        const char* type;
        SqlValue stored;
        Variant value;
        Variant text;
    };
    // A value that does not fit its type is passed on as it is: 70,000 in a SMALLINT stays a
    // larger number, and 30 February stays text. Currency counts ten-thousandths, so 0.1 is
    // CY{1000}. The day -1.25 is 29 December 1899 at six in the morning, because the fraction
    // counts forward even in a negative date. A number in a TIME column counts seconds, so 43,200
    // is noon.
    for (const Read& read : std::initializer_list<Read>{
             {"SMALLINT", 7, int16_t{7}, "7"},
             {"SMALLINT", 70'000, 70'000, "70000"},
             {"INTEGER", "many", "many", "many"},
             {"MONEY", 0.1, CY{1000}, "0.1"},
             {"BOOL", 1, true, "True"},
             {"DATE", "1995-12-24", Variant::Date(kChristmasEve), "12/24/1995"},
             // A number of a date is a Julian day, as SQLite's date functions read it.
             {"DATE", 2'450'075.5, Variant::Date(kChristmasEve), "12/24/1995"},
             {"DATETIME", 2'450'076, Variant::Date(kChristmasEve + 0.5), "12/24/1995 12:00:00"},
             {"DATE", "1995-02-30", "1995-02-30", "1995-02-30"},
             {"DATETIME", "1899-12-29T06:00:00Z", Variant::Date(-1.25), "12/29/1899 06:00:00"},
             {"TIME", "18:00", Variant::Date(0.75), "18:00:00"},
             {"TIME", 43'200, Variant::Date(0.5), "12:00:00"},
             {"MONEY", {}, Variant::OfType(VT_NULL), Variant::OfType(VT_NULL)}}) {
        EXPECT_EQ(ReadValue(Of(read.type), read.stored), read.value) << testing::PrintToString(read.stored);
        EXPECT_EQ(ReadText(Of(read.type), read.stored), read.text) << testing::PrintToString(read.stored);
    }
}

TEST_F(FieldValues, TheEditsValuesAndTextsAreStoredInTheColumnsForm) {
    // The fourth value is the one being replaced, and the new one takes its form. A date over a
    // number becomes a Julian day, and over a text it is written as text. In a DATETIME a whole
    // day keeps the old time, with its T, its fraction and its Z, while a bare time keeps the old
    // day: 0.75 over 2,450,075.75, which is 24 December at 06:00, gives 2,450,076.25, the same day
    // at 18:00. The dates -693,959 and the time of minus one second are stored as Null, like an
    // empty mask.
    ExpectStored({
        {"INTEGER", " 1,234", 1234},
        {"INTEGER", "1704067200000", int64_t{1'704'067'200'000}},
        // A column of no type keeps a number a number, where it is spelled as it would be written back.
        {"", "43", 43, 42},
        {"", "-1.5", -1.5, 42},
        {"", "043", "043", 42},
        {"", "43", "43", "42"},
        {"", "43", "43"},
        {"INTEGER", "", {}},
        {"TEXT", "", ""},
        {"MONEY", "($1,234.50)", -1234.5},
        {"BOOL", -1, 1},
        {"DATE", kChristmasEve, "1995-12-24"},
        {"DATE", kChristmasEve, 2'450'075.5, 100},
        {"DATE", -693'959, {}, "1995-12-24"},
        {"DATE", "__/__/____", {}},
        {"DATE", "1/2/1903", "1903-01-02", "1910-01-01"},
        {"DATETIME", kChristmasEve, "1995-12-24T08:30:00.5Z", "2001-01-01T08:30:00.5Z"},
        {"DATETIME", 0.75, "2001-01-01 18:00:00", "2001-01-01 08:30:00"},
        {"DATETIME", 0.75, 2'450'076.25, 2'450'075.75},
        {"TIME", 0.0, "00:00:00", "08:30"},
        {"TIME", 0.5, 43'200, 60},
        {"TIME", -1.0 / 86'400, {}, "08:30"},
        {"TIME", "12:05 AM", "00:05:00"},
    });
}

TEST_F(FieldValues, TextsFollowTheUsersSettings) {
    // Must be written before the first conversion of the test, which is to follow it.
    WriteFile("WIN.INI", kGerman);
    // With the points dropped and the comma read as the decimal sign, "-1.234,5" is -1234.5. The
    // minus may also stand after the currency sign, and "13.05" after a date is a time.
    ExpectStored({{"REAL", "-1.234,5", -1234.5},
                  {"MONEY", "1.234,50 DM-", -1234.5},
                  {"DATETIME", "2.1.1995 13.05", "1995-01-02 13:05:00"}});
    EXPECT_EQ(ReadText(Of("REAL"), 1.5), Variant{"1,5"});
    EXPECT_EQ(ReadText(Of("DATETIME"), "1995-01-02 13:05"), Variant{"02.01.1995 13.05.00"});
}

TEST_F(FieldValues, AnEmptySettingHasItsUsualValueUnlessEmptySaysNone) {
    // The keys are there but have no value. Decimals are then written with a point, dates as
    // month/day/year and times with colons.
    WriteFile("WIN.INI", "[intl]\nsDecimal=\nsThousand=\nsShortDate=\nsTime=\n");
    ExpectStored({{"TEXT", 1.5, "1.5"}, {"REAL", "1234.5", 1234.5}});
    EXPECT_EQ(ReadText(Of("REAL"), 1.5), Variant{"1.5"});
    EXPECT_EQ(ReadText(Of("DATETIME"), "1995-01-02 13:05"), Variant{"01/02/1995 13:05:00"});
}

TEST_F(FieldValues, AValueThatWouldBeStoredAsAnotherIsRefused) {
    // Neither has a place in a column of numbers, and a comparison with NaN is false, so a plain
    // range check could let it through.
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Nothing is rounded, wrapped or guessed to make a value fit. 32,768 is one above the largest
    // 16-bit number, CY{25,000} is 2.5, and month 257 would be January if it were cut to a byte. A
    // truth value has to be 0, 1 or True's -1, so 5 is refused. A year of two digits is refused
    // because its century would be a guess. 24:00 and 86,400 seconds are both one past the last
    // second of a day.
    for (const auto& [type, value] :
         std::initializer_list<std::pair<const char*, Variant>>{{"SMALLINT", 32'768},
                                                                {"SMALLINT", 40'000.0},
                                                                {"INTEGER", 7.5},
                                                                {"INTEGER", CY{25'000}},
                                                                {"BIGINT", "7.5"},
                                                                {"INTEGER", kNaN},
                                                                {"BOOLEAN", 5},
                                                                {"BOOLEAN", "2"},
                                                                {"BOOLEAN", 0.5},
                                                                {"REAL", kNaN},
                                                                {"REAL", -kInfinity},
                                                                {"MONEY", kInfinity},
                                                                {"MONEY", 1.00001},
                                                                {"MONEY", -0.00005},
                                                                {"MONEY", "1.00001"},
                                                                {"", kNaN},
                                                                {"REAL", "1,5"},
                                                                {"INTEGER", "12a"},
                                                                {"DATE", "2/30/1995"},
                                                                {"DATE", "257/1/1995"},
                                                                {"DATE", "1/2/03"},
                                                                {"DATE", "12/25/95 AM"},
                                                                {"DATETIME", "5/17/70 10:30"},
                                                                {"DATE", -693'960},
                                                                {"TIME", "24:00"},
                                                                {"TIME", 86'400}}) {
        EXPECT_THROW(ToStored(Of(type), value), OleError) << type << ' ' << value.As<std::string>();
    }
}

TEST_F(FieldValues, WholeNumbersAndTruthValuesAreStoredWhateverTheirType) {
    // What counts is the value and not the type it comes in: 7.0 and CY{30,000}, which is 3, are
    // whole and go into an INTEGER. "-32,768" is the lowest 16-bit number once its separator is
    // dropped.
    ExpectStored({
        {"INTEGER", 7.0, 7},
        {"INTEGER", CY{30'000}, 3},
        {"SMALLINT", "-32,768", -32'768},
        {"BIGINT", int64_t{INT64_MAX}, int64_t{INT64_MAX}},
        {"BOOLEAN", true, 1},
        {"BOOLEAN", 0, 0},
        {"BOOLEAN", 1.0, 1},
        {"BOOLEAN", "false", 0},
        {"REAL", 1e308, 1e308},
    });
}

TEST_F(FieldValues, AnAmountIsTakenDespiteTheRealsOwnRounding) {
    // The sum is 0.30000000000000004 as a double, and that tiny excess must not count as a fifth
    // decimal. 1.00001 in the refusals above is off by far more than such rounding. The third
    // amount already uses sixteen digits.
    ExpectStored({
        {"MONEY", 0.1 + 0.2, 0.3},
        {"MONEY", "0.30000000000000004", 0.3},
        {"MONEY", 123'456'789'012.3456, 123'456'789'012.3456},
        {"MONEY", -1.0001, -1.0001},
    });
}

TEST_F(FieldValues, ARefusalNamesTheColumnAndTheValue) {
    // Returns the message of the refusal, or "stored" when there was none, so a missing refusal
    // shows up as a difference in the text.
    const auto refusal = [](const char* type, const Variant& value) {
        try {
            ToStored(Of(type), value);
        } catch (const OleError& error) {
            // Every refusal carries this code, and only its text tells the reasons apart.
            EXPECT_EQ(error.code(), DB_E_SCHEMAVIOLATION);
            return std::string{error.what()};
        }
        return std::string{"stored"};
    };
    // A number is quoted bare and a text in quotation marks.
    EXPECT_EQ(refusal("INTEGER", 7.5), "The value 7.5 does not fit the column c: Not a whole number");
    EXPECT_EQ(refusal("REAL", std::numeric_limits<double>::quiet_NaN()),
              "The value nan does not fit the column c: Not a finite number");
    EXPECT_EQ(refusal("MONEY", 1.00001), "The value 1.00001 does not fit the column c: More than four decimals");
    EXPECT_EQ(
        refusal("DATE", "5/17/70"),
        "The value \"5/17/70\" does not fit the column c: The year has no century, and would be stored in one "
        "that was guessed");
    // Only the first 40 characters of a long value are shown, with three dots after them.
    EXPECT_EQ(refusal("INTEGER", std::string(50, 'x')),
              "The value \"" + std::string(40, 'x') + "...\" does not fit the column c: Type mismatch");
    // A date edit's value by its date, never as a serial; a hidden value not at all, nor what would be kept.
    const auto kept = [](const char* type, GivenValue value, const SqlValue& sent, const SqlValue& stored) {
        try {
            RequireKept(Of(type), value, sent, stored);
        } catch (const OleError& error) {
            return std::string{error.what()};
        }
        return std::string{"kept"};
    };
    EXPECT_EQ(kept("DATE", Variant::Date(kChristmasEve), "1995-12-24", "1995-12-25"),
              "The value \"1995-12-24\" does not fit the column c: It would be stored as \"1995-12-25\"");
    // The flag beside the value marks it as hidden, and the message then shows neither the value
    // nor what became of it.
    EXPECT_EQ(kept("STRING", {"0042", true}, "0042", 42),
              "The value \"***\" does not fit the column c: It would be stored as \"***\"");
}

TEST_F(FieldValues, WhatAColumnKeepsIsComparedInTheControlsOwnTerms) {
    struct Kept {
        const char* type;
        Variant value;
        SqlValue kept;
        bool comesBack;
    };
    // "007" kept as 7 would come back as "7", which is another text, while " 1,234" in an INTEGER
    // is compared as a number and may lose its comma. Above 2^53 a double no longer holds every
    // whole number, so 98,765,432,109,876,543 survives in a NUMERIC column as an integer but not
    // in a REAL one. A date may come back as a Julian day as long as it is the same day.
    for (const Kept& row : std::initializer_list<Kept>{
             // A text must come back as the same text where the column takes texts.
             {"STRING", "007", 7, false},
             {"STRING", "7", 7, true},
             {"NUMBER", "1.50", 1.5, false},
             {"TEXT", "007", "007", true},
             {"TEXT", 0.1, "0.1", true},
             {"TEXT", 1234567890.123456, "1234567890.12346", false},
             // Anything else as the same number, amount, truth or moment.
             {"INTEGER", " 1,234", 1234, true},
             {"INTEGER", "1e3", 1000, true},
             {"NUMERIC", "98765432109876543", int64_t{98'765'432'109'876'543}, true},
             {"REAL", "98765432109876543", 98'765'432'109'876'543.0, false},
             {"REAL", CY{12'345'678'901'234'567}, 1'234'567'890'123.4568, false},
             {"MONEY", 0.1 + 0.2, 0.3, true},
             {"MONEY", 0.3, 0.29, false},
             {"BOOLEAN", true, 0, false},
             {"DATE", kChristmasEve, 2'450'075.5, true},
             {"DATE", kChristmasEve, "1995-12-25", false},
             {"DATE", "", {}, true},
             {"INTEGER", 5, {}, false},
         }) {
        const Column column = Of(row.type);
        // RequireKept needs the sent value as well as the control's, so each case must first be
        // one that ToStored accepts.
        const SqlValue sent = ToStored(column, row.value);
        const auto check = [&] { RequireKept(column, row.value, sent, row.kept); };
        if (row.comesBack) {
            EXPECT_NO_THROW(check()) << row.type << ' ' << row.value.As<std::string>();
        } else {
            EXPECT_THROW(check(), OleError) << row.type << ' ' << row.value.As<std::string>();
        }
    }
}

TEST_F(FieldValues, TextsAndNumbersKeepEveryDigit) {
    WriteFile("WIN.INI", "[intl]\nsThousand=\" \"\n");
    // The separator is a quoted space. The float 0.1f is written with a float's digits; widened to
    // a double first, it would show as 0.10000000149. The numbers of 17 digits must not pass
    // through a double, which would change their last digit.
    ExpectStored({
        {"TEXT", 1234567890.123456, "1234567890.123456"},
        {"TEXT", 0.1f, "0.1"},
        {"NUMERIC", "98765432109876543", int64_t{98'765'432'109'876'543}},
        {"DECIMAL(18,0)", "-98 765 432 109 876 543", int64_t{-98'765'432'109'876'543}},
        {"INTEGER", " 1 234", 1234},
    });
}

TEST_F(FieldValues, CurrencyComesBackExactly) {
    Database database{":memory:"};
    database.Execute("CREATE TABLE t(c CURRENCY)");
    // The extremes have 19 digits, more than a double can hold, so an amount that became a real on
    // its way would come back changed.
    for (const int64_t amount :
         {INT64_MAX, INT64_MAX - 1, INT64_MIN, -INT64_MAX, 1234567890123456789, int64_t{1}}) {
        // Always writes row 1, so the table never has more than one row and the query below reads
        // the amount just written.
        database.Prepare("REPLACE INTO t(rowid, c) VALUES (1, ?)")
            .Run(SqlRow{ToStored(Of("CURRENCY"), CY{amount})});
        EXPECT_EQ(ReadValue(Of("CURRENCY"), database.Prepare("SELECT c FROM t").Run()[0][0]), Variant{CY{amount}});
    }
}

TEST_F(FieldValues, EverySecondSurvivesATimeEditsTruncation) {
    // The larger day leaves fewer bits of the double for the time than day 0 does, so both are
    // tried.
    for (const int32_t day : {0, kChristmasEve}) {
        // A time edit multiplies the fraction by 86,400 and cuts off the rest. A fraction even
        // slightly too small would then show the second before, so ToDays may never err downwards
        // by that much. This goes through every second of the day, and the assertion stops at the
        // first that fails.
        for (int32_t second = 0; second < Moment::kSecondsPerDay; ++second)
            ASSERT_EQ(static_cast<int32_t>((Moment{day, second}.ToDays() - day) * Moment::kSecondsPerDay), second);
    }
}

}  // namespace
