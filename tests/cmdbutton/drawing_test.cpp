/*
 * Draws small buttons in the corner of the form and compares screen pixels, either against rows of
 * artwork or by the bounds of one colour. The system version, set before a button is made, selects
 * the older or the newer look. Most tests change one property after another on the same button, so
 * a step relies on the state left by those above it.
 */
#include "platform/gdi/text.h"
#include "platform/ole/font.h"
#include "tests/cmdbutton/button_test.h"

namespace {

using ButtonDrawing = ButtonTest;

TEST_F(ButtonDrawing, TheOlderLookHasABorderAndABevel) {
    // With the plain border, 8 by 7 leaves 6 by 5 inside; a bevel of 2 on each side leaves the 2
    // by 1 of red face in the first case. A bevel of 10 is cut to the room there is, and its two
    // tones meet along the diagonal.
    const std::pair<std::string_view, Rows> cases[]{
        {"", {"-######-", "#.....+#", "#....++#", "#..RR++#", "#.+++++#", "#++++++#", "-######-"}},
        {"set b.ButtonState 0",
         {"-######-", "#++++++#", "#+RRRRR#", "#+RRRRR#", "#+RRRRR#", "#+RRRRR#", "-######-"}},
        {"set b.Default true\nset b.BorderStyle 2\nset b.BevelWidth 1",
         {"########", "########", "##...+##", "##.RR+##", "##++++##", "########", "########"}},
        {"set b.Default true\nset b.Enabled false\nset b.BevelWidth 0", {"-######-", "#RRRRRR#", "#RRRRRR#"}},
        {"set b.BorderStyle 0\nset b.BevelWidth 10",
         {".......+", "......++", ".....+++", "...+++++", "..++++++", ".+++++++", "++++++++"}},
        {"set b.Style 1\nfocus b",
         {"-######-", "#.....+#", "#.RRR++#", "#.RRR++#", "#.+++++#", "#++++++#", "-######-"}},
        {"set b.Style 7\nset b.BorderStyle 0\nset b.ButtonState 0",
         {"++++++++", "++++++++", "++RRRRRR", "++RRRRRR"}},
    };
    for (const auto& [commands, rows] : cases) {
        // The red BackColor precedes the gray one that AddButton appends, and it is the red that
        // takes effect.
        AddButton({8, 7}, {{"BackColor", kRed}});
        Check(commands);
        ExpectPixels({}, rows);
    }
}

TEST_F(ButtonDrawing, TheNewerLookIgnoresBorderStyleAndBevelWidth) {
    Run("system version 3.95");
    AddButton({8, 7}, {{"BackColor", kRed}, {"BorderStyle", 0}, {"BevelWidth", 5}});
    ExpectPixels({}, {"       #", " .....+#", " .RRRR+#", " .RRRR+#", " .RRRR+#", " ++++++#", "########"});
    // ExpectPixels skips blanks, so the tone of the upper left edge is checked here by its value.
    EXPECT_EQ(Framebuffer().at({0, 0}), RGB(223, 223, 223));
    Run("set b.Default true");
    ExpectPixels({}, {"########", "#     ##", "# ...+##", "# .RR+##", "# ++++##", "########", "########"});
    Run("set b.ButtonState 0");
    ExpectPixels({}, {"########", "#++++++#", "#+RRRR+#", "#+RRRR+#", "#+RRRR+#", "#++++++#", "########"});
    Run("set b.MouseFocus false");
    // Default is still set, yet the black frame is gone. Just the top two rows are compared.
    ExpectPixels({}, {"++++++++", "+RRRRRR+"});
}

TEST_F(ButtonDrawing, TheCaptionMovesWithItsChiselAndWithThePress) {
    AddButton({80, 30}, {{"Caption", "HI"}, {"ForeColor", kRed}, {"ChiselColor", kBlue}});
    // The bounds in the older look, unpressed, are what all the later positions are measured from.
    const RECT plain = BoundsOf(kRed);
    // The sum of both edges equals the width of 80 when the text is centred; 2 allows for one
    // pixel off the middle.
    EXPECT_NEAR(plain.left + plain.right, 80, 2);
    EXPECT_TRUE(BoundsOf(kBlue).empty());

    Set("ChiselText", 1);
    EXPECT_EQ(BoundsOf(kRed), plain);
    EXPECT_EQ(BoundsOf(kBlue), plain.moved({1, 1}));
    // The same two copies trade places: now the chisel colour has the plain position and the text
    // is shifted.
    Set("ChiselText", 2);
    EXPECT_EQ(BoundsOf(kRed), plain.moved({1, 1}));
    EXPECT_EQ(BoundsOf(kBlue), plain);

    // 0xC0C0C0 is the colour of the face itself, so text in it could not be seen.
    Check("set b.DisabledColor 0xC0C0C0\nset b.ShadeColor 0\nset b.Enabled false");
    EXPECT_EQ(BoundsOf(kGray), plain);  // darker than the face that it would vanish on
    EXPECT_TRUE(BoundsOf(kBlue).empty());

    Check("set b.Enabled true\nset b.ChiselText 0\nset b.ButtonState 0");
    EXPECT_EQ(BoundsOf(kRed), plain.moved({1, 1}));
    Run("remove b\nsystem version 3.95");
    AddButton({80, 30}, {{"Caption", "HI"}, {"ForeColor", kRed}});
    // The newer look places the unpressed caption one pixel to the right and one up from the
    // older.
    EXPECT_EQ(BoundsOf(kRed), plain.moved({1, -1}));
}

TEST_F(ButtonDrawing, ACaptionOfSeveralLinesBreaksAtTildesAndBlanks) {
    // The default font's line height is the distance between lines, so each added line makes the
    // red bounds taller by exactly this much.
    const int line = GetTextMetrics(OleCreateFontIndirect({})->GetHandle()).tmHeight;
    AddButton({100, 90}, {{"Caption", "HHHH~H"}, {"ForeColor", kRed}});
    // MultiLine is still off here, so the tilde breaks nothing yet.
    const int oneLine = BoundsOf(kRed).height();
    Set("MultiLine", 2);
    EXPECT_EQ(BoundsOf(kRed).height(), oneLine + line);
    // The five words take three lines in a width of 100.
    Set("Caption", "HHHH HHHH HHHH HHHH HHHH");
    EXPECT_EQ(BoundsOf(kRed).height(), oneLine + 2 * line);

    // MultiLine also picks the alignment. The text has 4 pixels to spare: 2 starts it at the left,
    // 1 centres it, 2 pixels on, and 3 puts it at the right, 4 pixels on.
    const int left = BoundsOf(kRed).left;
    Set("MultiLine", 1);
    EXPECT_EQ(BoundsOf(kRed).left, left + 2);
    Set("MultiLine", 3);
    EXPECT_EQ(BoundsOf(kRed).left, left + 4);
}

TEST_F(ButtonDrawing, TheFocusRectangleNeedsTheFocusAndACommandButton) {
    // The rectangle inverts what lies under it: the face's 192 becomes 255 - 192 = 63.
    constexpr COLORREF kInvertedFace = RGB(63, 63, 63);
    AddButton({80, 30}, {{"Picture", PictureOf({"RRRR", "RRRR"})->SaveAsFile()}});
    Run("set b.Default true");
    EXPECT_TRUE(BoundsOf(kInvertedFace).empty());
    Run("focus b");
    // The 4 by 2 picture is centred at 38, 14 to 42, 16, and the rectangle lies 2 pixels outside
    // it on each side.
    EXPECT_EQ(BoundsOf(kInvertedFace), (RECT{36, 12, 44, 18}));

    Check("set b.Picture nothing\nset b.Caption \"HI\"");
    // The text's rectangle is among the stored properties, so the expected edges come from there
    // and don't depend on the font's measures.
    const PropertySet saved = Saved("b");
    const auto edge = [&](const char* name) { return saved.Find(name)->As<int>(); };
    EXPECT_EQ(BoundsOf(kInvertedFace),
              (RECT{edge("rText.left"), edge("rText.top") + 1, edge("rText.right"), edge("rText.bottom")}));
    // The second change first restores Style, so that MouseFocus alone accounts for the missing
    // rectangle.
    for (const char* change : {"set b.Style 1", "set b.Style 0\nset b.MouseFocus false"}) {
        Check(change);
        EXPECT_TRUE(BoundsOf(kInvertedFace).empty()) << change;
    }

    Run("remove b\nsystem version 3.95");
    AddButton({80, 30}, {{"Caption", "HI"}});
    Run("focus b");
    // In the newer look it follows the button, 4 pixels in from each edge of 80 by 30, whatever
    // the caption's size.
    EXPECT_EQ(BoundsOf(kInvertedFace), (RECT{4, 4, 76, 26}));
}

TEST_F(ButtonDrawing, EachStateShowsItsPicture) {
    AddButton({40, 30});
    Set("Picture", PictureOf({"RRRR", "RRRR"}));
    // The picture starts at 18, 14; the origin is one pixel before that, to check the face around
    // it too.
    ExpectPixels({17, 13}, {"------", "-RRRR-", "-RRRR-", "------"});
    Set("Enabled", false);
    // With no disabled picture given, one is made from Picture by keeping every other pixel, in a
    // checkerboard.
    ExpectPixels({18, 14}, {"-R-R", "R-R-"});
    Set("Picture", PictureOf({"BB", "BB"}));
    ExpectPixels({18, 14}, {"--B-", "-B--"});

    // A picture that was set by hand is not replaced when Picture changes; clearing it brings back
    // the generated one, made from the current Picture.
    Set("PictureDisabled", PictureOf({"GG", "GG"}));
    Set("Picture", PictureOf({"RR", "RR"}));
    ExpectPixels({18, 14}, {"-GG-", "-GG-"});
    Set("PictureDisabled", Ref<IPicture>{});
    ExpectPixels({18, 14}, {"--R-", "-R--"});

    Set("PictureDown", PictureOf({"YY", "YY"}));
    Set("ButtonState", 0);
    // The button is still disabled, but the pressed picture takes precedence, shifted by one pixel
    // each way.
    ExpectPixels({18, 15}, {"--YY", "--YY"});
    Set("Picture", Ref<IPicture>{});
    // The generated picture goes together with the one it was made from.
    EXPECT_EQ(Get("PictureDisabled").As<Ref<IPicture>>()->GetType(), PICTYPE_NONE);
}

TEST_F(ButtonDrawing, AGeneratedPictureOutlivesItsButtonAndFollowsThePictureAfterALoad) {
    AddButton({40, 30}, {{"Enabled", false}});
    Set("Picture", PictureOf({"RR", "RR"}));
    // Holds on to the picture while the button is loaded anew below.
    const Variant generated = Get("PictureDisabled");
    Run("mode run");
    ExpectPixels({19, 14}, {"-R", "R-"});
    // The loaded button still knows that its disabled picture was generated, so it makes a new one
    // from the blue.
    Set("Picture", PictureOf({"BB", "BB"}));
    ExpectPixels({19, 14}, {"-B", "B-"});
    // Set explicitly, the same picture counts as the user's own and stays red beside a blue
    // Picture.
    Set("PictureDisabled", generated);
    ExpectPixels({19, 14}, {"-R", "R-"});
}

TEST_F(ButtonDrawing, PicturesAreZoomedOrFitted) {
    AddButton({40, 30}, {{"Picture", PictureOf({"RRRR", "RRRR"})->SaveAsFile()}});
    Set("ZoomFactor", 2.9);
    // 4 by 2 times 2.9 is 11.6 by 5.8, cut to 11 by 5; the origin is (40 - 11) / 2 = 14 and (30 -
    // 5) / 2 = 12.
    EXPECT_EQ(BoundsOf(kRed), RECT::At({14, 12}, {11, 5}));
    // The product is far beyond an int, so the size has to be limited before it is converted; the
    // drawing is clipped 3 pixels inside the button.
    Set("ZoomFactor", std::numeric_limits<float>::max());
    EXPECT_EQ(BoundsOf(kRed), (RECT{3, 3, 37, 27}));
    Set("ZoomFactor", 0);
    EXPECT_TRUE(BoundsOf(kRed).empty());
    Set("SizePicture", true);
    // Fitting disregards the zoom, which is still 0: 40 less 6 on each side is 28 wide, and the
    // picture's 2:1 shape makes it 14 high.
    EXPECT_EQ(BoundsOf(kRed), RECT::At({6, 8}, {28, 14}));
    // Less than the two margins of 6 is left, so there is no room for a picture.
    Run("set b.Width 9");
    EXPECT_TRUE(BoundsOf(kRed).empty());

    EXCEPINFO error;
    // NaN compares false with everything, so a plain test for less than zero would let it through.
    CatchErrors([&] { Set("ZoomFactor", std::numeric_limits<float>::quiet_NaN()); }, &error);
    EXPECT_EQ(error.description, "ZoomFactor must be non-negative");
}

TEST_F(ButtonDrawing, StoredValuesOutOfRangeAreKeptAndDrawnAsTheirNearestKind) {
    const auto look = [&](int position, int multiLine, int chisel, int state) {
        AddButton({100, 60}, {{"Caption", "One~Second"},
                              {"Picture", PictureOf({"RR", "RR"})->SaveAsFile()},
                              {"CaptionPosition", position},
                              {"MultiLine", multiLine},
                              {"ChiselText", chisel},
                              {"ButtonState", state}});
        return Framebuffer();
    };
    // Position -1 must draw as 4, MultiLine 9 as 2, ChiselText 3 as 0 and ButtonState 5 as 1,
    // while the property still reads back as stored.
    const Image expected = look(4, 2, 0, 1);
    EXPECT_TRUE(look(-1, 9, 3, 5) == expected);
    EXPECT_EQ(Get("CaptionPosition").As<int>(), -1);

    // Nothing is compared here: the extremes of a 16-bit bevel just have to get through layout and
    // painting.
    for (const int bevel : {INT16_MIN, INT16_MAX})
        AddButton({100, 60}, {{"Caption", "A B"},
                              {"Picture", PictureOf({"R"})->SaveAsFile()},
                              {"BevelWidth", bevel},
                              {"MultiLine", 1},
                              {"SizePicture", true}});
}

}  // namespace
