/*
 * Checks how a table of property rows drives storing, loading and the property pages, with one
 * sample object whose four rows each take a different set of options. The first test sends the
 * sample through a saving and then a loading exchange. The second asks the table which rows, saved
 * keys and built-in values belong to a page.
 */
#include <gmock/gmock.h>

#include "shared/property_table.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Pair;

struct Sample : DispatchTarget {
    int16_t first = 0;
    int16_t second = 0;
    int16_t third = 0;
    bool handWritten = false;

    static void Nothing(Sample&) {}

    /// Three numbers with the built-in values 1, 2 and 3: the second is stored under an older name, and the third
    /// is kept by a stored form that lacks it.
    static const PropertyTable<Sample>& Table() {
        // The table is built once, on the first call. The fourth row is made without a built-in
        // value or a saved key, so it can show up among the rows of a page but not among the keys.
        static const PropertyTable<Sample> table{RowsOf<Sample>(
            plainMember(1, "First", &Sample::first, 1, Nothing).savedAs(101).onPage(row::integer(201)),
            plainMember(2, "Second", &Sample::second, 2, Nothing)
                .storedAs("Older")
                .savedAs(102)
                .pageSavesByHand()
                .onPage(row::integer(202)),
            plainMember(3, "Third", &Sample::third, 3, Nothing)
                .storedWithoutBuiltIn()
                .savedAs(103)
                .onPage(row::integer(203), 1),
            PropertyRow<Sample>{property(4, "Fourth", &Sample::handWritten)}.onPage(row::check(204)))};
        return table;
    }
};

// Every value is read as int16_t, so that a Boolean can stand in the same list as the numbers:
// false comes out as 0.
std::vector<std::pair<std::string, int16_t>> Entries(const PropertySet& set) {
    std::vector<std::pair<std::string, int16_t>> entries;
    for (const PropertySet::Entry& entry : set.entries) entries.emplace_back(entry.name, entry.value.As<int16_t>());
    return entries;
}

// An order holds what forms already written fix; a row that it leaves out, as a new one would be, comes after it.
TEST(PropertyTable, StoresInItsOrderAndThenTheRowsThatTheOrderLeavesOut) {
    using Stored = PropertyTable<Sample>::Stored;
    // An element is either the id of a row or a function that does the exchange itself. The plus
    // turns the lambda into a plain function pointer.
    static constexpr std::array<Stored, 2> kOrder{
        3,
        +[](Sample& sample, PropExchange& exchange) { exchange.Exchange("ByHand", sample.handWritten); },
    };
    Sample sample;
    sample.first = 10;
    sample.second = 20;
    sample.third = 30;
    PropertySet stored;
    SavingExchange saving{stored};
    Sample::Table().Exchange(sample, saving, kOrder);
    EXPECT_THAT(Entries(stored),
                ElementsAre(Pair("Third", 30), Pair("ByHand", 0), Pair("First", 10), Pair("Older", 20)));

    const PropertySet nothing;
    LoadingExchange fromNothing{nothing};
    // First and Second fall back to their built-in 1 and 2, while Third, stored without its
    // built-in value, keeps the 30 from above.
    Sample::Table().Exchange(sample, fromNothing, kOrder);
    EXPECT_EQ(sample.first, 1);
    EXPECT_EQ(sample.second, 2);
    EXPECT_EQ(sample.third, 30);
}

TEST(PropertyTable, GivesEachPageItsRowsAndSavesOnlyWhatThePageDoesNotDoByHand) {
    const PropertyTable<Sample>& table = Sample::Table();
    // Naming Fourth moves it to the front, and the rows not named follow in the order of the
    // table. Third is absent because it is on page 1.
    constexpr DISPID kPageOrder[]{4};
    EXPECT_THAT(table.PageRows(kPageOrder),
                ElementsAre(Field(&PageRow::property, "Fourth"), Field(&PageRow::property, "First"),
                            Field(&PageRow::property, "Second")));
    EXPECT_THAT(table.PageRows({}, 1), ElementsAre(Field(&PageRow::property, "Third")));

    // Second is left out because its page saves by hand, and Fourth because it has no saved key.
    EXPECT_THAT(table.SavedKeys({}), ElementsAre(Field(&SavedKey::property, "First")));
    EXPECT_THAT(table.SavedKeys({}, 1), ElementsAre(Field(&SavedKey::property, "Third")));
    const std::vector<BuiltInValue> builtIns = table.PageBuiltIns();
    ASSERT_EQ(builtIns.size(), 1);
    EXPECT_EQ(builtIns[0].property, "First");
    EXPECT_EQ(builtIns[0].value.As<int16_t>(), 1);
}

}  // namespace
