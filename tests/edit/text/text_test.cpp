/*
 * Checks the masked text edit on two levels. The Mask tests call the mask functions directly with
 * single characters and short masks; the MaskedText tests load or create a control in a container,
 * drive it with script commands and then compare its properties, its saved set or the screen.
 */
#include "edit/text/mask.h"
#include "platform/kernel/byte_stream.h"
#include "tests/support/container_test.h"
#include "tests/support/older_block.h"

namespace {

constexpr std::string_view kProgId = "MXTEXT.MXTextCtrl.1";

TEST(Mask, EachKindTakesItsOwnCharacters) {
    const std::tuple<char, char, std::optional<char>> cases[]{
        {'#', '.', '.'}, {'#', 'a', {}},  {'%', '7', '7'}, {'%', '-', {}}, {'U', '\xE9', '\xC9'},
        {'U', '1', {}},  {'L', 'Q', 'q'}, {'?', 'x', 'x'}, {'?', 'X', {}}, {'*', '~', '~'},
    };
    // The table "xy" matters to the kind ? alone, and case counts there: x is taken, X is refused.
    // The kinds U and L convert instead, so a typed Q is stored as q.
    for (const auto& [kind, typed, stored] : cases)
        EXPECT_EQ(FitToMask(typed, kind, "xy"), stored) << kind << typed;
}

TEST(Mask, FlagsCombine) {
    // Flags add up: 34 is 32 + 2 and takes the X that 2 alone refuses, so bit 32 admits the
    // table's characters. -1 is no sum of all bits, since it refuses the a that 6 and 12 take.
    const std::tuple<int16_t, char, std::optional<char>> cases[]{
        {-1, 'X', 'X'}, {-1, 'a', {}}, {6, 'a', 'A'},  {6, '-', {}}, {8, 'A', 'a'},
        {12, 'a', 'a'}, {1, ' ', ' '}, {34, 'X', 'X'}, {2, 'X', {}},
    };
    for (const auto& [flags, typed, stored] : cases)
        EXPECT_EQ(FitToFlags(typed, flags, "XYZ"), stored) << flags << typed;
}

TEST(Mask, AnEscapedCharacterIsOneLiteral) {
    EXPECT_EQ(TemplateOfMask(R"(\##\\U)").Merge("5", '_'), R"(#5\_)");
    // The fill character marks an empty place and ends the raw data, so the 7 behind it is
    // dropped.
    EXPECT_EQ(ExtractRawData(R"(\##-%%)", "#5-_7", '_'), "5");
    std::string raw = "a1b";
    // A refusal does not leave the text untouched: a has already become A when b fails.
    EXPECT_FALSE(CheckMaskData(R"(U%\)", raw, ""));
    EXPECT_EQ(raw, "A1b");
}

using MaskedText = ContainerTest;

TEST_F(MaskedText, ConvertsAnOlderSet) {
    const Bytes flags = OlderBlock({70, 0x6032, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x8000, 6, '*', 4});
    AddLoaded("old", kProgId,
              {true,
               {{"Mask", OlderBlock({5}, "%%-%%")},
                {"Justification", flags},
                {"Text", OlderBlock({5}, "12-3+")},
                {"FillChar", OlderBlock({1}, "+")},
                {"FontBold", OlderBlock({0xFFFF})}}});
    // The raw data leaves out the mask's literal - and the fill character +, so "12-3+" gives 123.
    EXPECT_EQ(
        Run("get old.RawData\nget old.Justification\nget old.BorderEffect\nget old.BorderStyle\nget old.ReadOnly\nget old.Characters\nget old.PasswordChar\nget old.FontBold"),
        "\"123\"\n2\n1\n0\ntrue\n6\n\"*\"\ntrue\n");
}

TEST_F(MaskedText, TakesWhatLiesInsideAShortOlderBlock) {
    // The mask's block announces 500 characters and holds two. What is there is used, and
    // Characters, whose table is cut short, reads -1.
    AddLoaded("old", kProgId,
              {true,
               {{"Mask", OlderBlock({500}, "%%")},
                {"Justification", OlderBlock({70, 1})},
                {"CharacterTable", Bytes{1}}}});
    EXPECT_EQ(Run("get old.Mask\nget old.Justification\nget old.Characters"), "\"%%\"\n1\n-1\n");
}

TEST_F(MaskedText, KeepsRawDataBeyondWhatItCanShow) {
    const std::string tail(300, 'x');
    AddLoaded("edit", kProgId,
              {false, {{"RawData", "ab" + tail}, {"MaxLength", int16_t{9000}}, {"Insert", false}}});
    // With Insert off, A replaces a, and Delete then takes b; the 300 characters behind them must
    // survive although Text ends at 256.
    Run("mode run\nfocus edit\ntype \"A\"\nkey Delete");
    EXPECT_EQ(GetProperty(*ControlNamed("edit"), "RawData"), Variant{"A" + tail});
    EXPECT_EQ(GetProperty(*ControlNamed("edit"), "Text").As<std::string>().size(), 256);
    Run("key Insert\ntype \"B\"");
    EXPECT_EQ(GetProperty(*ControlNamed("edit"), "RawData"), Variant{"AB" + tail});
}

TEST_F(MaskedText, ShowsAValueWrittenAfterItWasScrolledFromItsStart) {
    Run("mode run\nnew edit MXTEXT.MXTextCtrl.1 0 0 60 24\nset edit.Text \"abc\"\nfocus edit");
    const Image unscrolled = Framebuffer();
    Run("type \"a text much wider than the field\"");
    EXPECT_GT(Saved("edit").Find("FirstVisPos")->As<int>(), 0);
    // The other control has no size, so it takes the focus without changing a pixel of the
    // compared image.
    Run("new other MXTEXT.MXTextCtrl.1 0 0 0 0\nfocus other\nset edit.Text \"abc\"\nfocus edit");
    EXPECT_EQ(Framebuffer(), unscrolled);
}

TEST_F(MaskedText, SurvivesAHandlerThatRemovesIt) {
    Run("mode run\nnew edit MXTEXT.MXTextCtrl.1 0 0\nfocus edit");
    Handle("edit", [&](const Member& event, auto) {
        if (event.name == "KeyPress") container().form().Remove(*container().form().GetSite("edit"));
    });
    // The first key press removes the control in the middle of its own event; the b then finds no
    // focus to go to.
    EXPECT_EQ(Run("type \"ab\"\nfocus"), "nothing\n");
}

}  // namespace
