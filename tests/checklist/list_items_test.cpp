/*
 * Feeds literal contents to the item parser, the reader of the older block and the mnemonic table,
 * with no control or window. The cases pin where lines end, since the parser and the mnemonics
 * must number the items alike for a key to reach the right one.
 */
#include "checklist/list_items.h"

#include <gmock/gmock.h>

#include "checklist/mnemonics.h"

namespace {

using Texts = std::vector<std::string>;

TEST(ListItems, ContentsAreSplitAtCarriageReturns) {
    // A carriage return ends an item and takes a line feed after it along, while a lone line feed
    // stays in the text. A final return opens no further item, but two in a row enclose an empty
    // one.
    const std::pair<std::string_view, Texts> cases[]{
        {"", {}},       {"a\r\nb\r\n", {"a", "b"}}, {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\r", {"a"}}, {"a\rb", {"a", "b"}},       {"a\nb", {"a\nb"}},
    };
    for (const auto& [contents, expected] : cases) {
        Texts texts;
        for (const CMXListItem& item : ParseContents(contents)) texts.push_back(item.text);
        EXPECT_EQ(texts, expected) << contents;
    }
}

TEST(ListItems, BitsAreTheValueOrElseTheIndexsBit) {
    // A semicolon makes the part before it the value, read as a leading number: " -5x" gives -5,
    // and no digits give 0. Without one, index 3 gives 1 << 3 = 8, even for "12", and index 32 has
    // no bit left.
    const std::tuple<std::string, int, int32_t> cases[]{
        {" -5x;a;b", 0, -5}, {";a", 3, 0}, {"x;a", 3, 0}, {"12", 3, 8}, {"a", 31, INT32_MIN}, {"a", 32, 0},
    };
    for (const auto& [text, index, bits] : cases) EXPECT_EQ(CMXListItem{text}.Bits(index), bits) << text;
}

TEST(ListItems, AnOlderBlockGivesTheStringsThatFit) {
    // The 16-bit count at offset 4 is followed by strings, each after its own 16-bit length, low
    // byte first. Reading stops at the count or at the first string that the block cuts short, so
    // a count of 0xFFFF yields just "a".
    const std::pair<Bytes, std::string_view> cases[]{
        {{8, 0, 0, 0, 2, 0, 2, 0, 'a', 'b', 0, 0}, "ab\r\n\r\n"},
        {{8, 0, 0, 0, 1, 0, 1, 0, 'a', 1, 0, 'b'}, "a\r\n"},
        {{8, 0, 0, 0, 0xFF, 0xFF, 1, 0, 'a', 2, 0, 'b'}, "a\r\n"},
        {{8, 0, 0, 0, 1, 0, 1}, ""},
        {{8, 0, 0}, ""},
    };
    for (const auto& [block, contents] : cases) EXPECT_EQ(ContentsOfOlderBlock(block), contents);
}

TEST(Mnemonics, EachKeyHasItsLineAndTheLastEndsTheTable) {
    using testing::FieldsAre;
    // The caption has number 1 and line n, counted from 0, has n + 2, so the third line gets 4.
    // The doubled ampersand and the trailing one name no key, and 0x80 is added to the last
    // entry's flags alone.
    const Mnemonics mnemonics{"&Fruits", "1;&apple\r\nR&&D\r\n2;Pe&ar &"};
    EXPECT_THAT(mnemonics.accelerators(),
                testing::ElementsAre(FieldsAre(0x11, 'F', 1), FieldsAre(0x11, 'A', 2), FieldsAre(0x91, 'A', 4)));
    EXPECT_EQ(mnemonics.ItemFor('F'), -1);
    // Two lines share this key, and the first one wins.
    EXPECT_EQ(mnemonics.ItemFor('A'), 0);
    EXPECT_EQ(mnemonics.ItemFor('D'), std::nullopt);
    EXPECT_TRUE(Mnemonics("R&&D", "").accelerators().empty());
}

TEST(Mnemonics, CountLinesWhereTheItemsEnd) {
    const std::pair<std::string_view, int16_t> cases[]{
        {"1;A\r2;&B", 1}, {"1;A\r\n2;&B", 1}, {"A\r\r&B", 2}, {"A\r\n\r\n&B", 2}, {"A\n&B", 0},
    };
    for (const auto& [contents, item] : cases) EXPECT_EQ(Mnemonics("", contents).ItemFor('B'), item) << contents;
}

TEST(Mnemonics, ReachAnyLineButNumberAtMost64) {
    std::string contents;
    for (int line = 0; line < 400; ++line) contents += line < 300 ? "x\r\n" : "&x\r\n";
    const Mnemonics mnemonics{"", contents};
    EXPECT_EQ(mnemonics.accelerators().size(), 64);
    EXPECT_EQ(mnemonics.ItemFor('X'), 300);
}

}  // namespace
