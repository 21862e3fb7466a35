/*
 * Draws small figures on the screen and compares the top left corner, pixel by pixel, with artwork
 * written as rows of characters. Each test starts from a white screen, which the artwork shows as
 * dots.
 */
#include "platform/gdi/drawing.h"

#include "platform/gdi/text.h"
#include "tests/support/system_test.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class Drawing : public SystemTest {
protected:
    Drawing() { FillRect(m_dc, RECT::Of(kScreenSize), kWhite); }

    // Only the area the rows cover is compared, so a figure needs a blank row or column beside it
    // to prove where it ends.
    static void ExpectCorner(std::initializer_list<std::string_view> rows) {
        const Image expected = ImageFromArtwork(rows);
        for (int y = 0; y < expected.size().cy; ++y) {
            for (int x = 0; x < expected.size().cx; ++x)
                EXPECT_EQ(Framebuffer().at({x, y}), expected.at({x, y})) << x << ", " << y;
        }
    }

    ScreenDC m_dc;
};

TEST_F(Drawing, LinesOmitTheirLastPointAndRectanglesTheirFarEdges) {
    // The last point {4, 2} stays white, while the corners on the way are drawn.
    Polyline(m_dc, kBlack, {{0, 2}, {0, 0}, {2, 0}, {4, 2}});
    FillRect(m_dc, {1, 2, 3, 3}, kRed);
    ExpectCorner({"###..", "#..#.", "#RR..", "....."});
}

TEST_F(Drawing, TheFocusRectangleTakesItselfAway) {
    const Image before = Framebuffer();
    DrawFocusRect(m_dc, {0, 0, 4, 3});
    // The border's pixels with an even x + y are inverted, so drawing the same rectangle twice
    // restores them.
    ExpectCorner({"#.#..", "...#.", "#.#.."});
    DrawFocusRect(m_dc, {0, 0, 4, 3});
    EXPECT_EQ(Framebuffer(), before);
}

TEST_F(Drawing, MonochromeTakesTheColoursOfTheTarget) {
    const std::string_view rows[]{"#."};
    const Bitmap bitmap{ImageFromArtwork(rows), 1};
    const MemoryDC memory;
    EXPECT_EQ(GetObject(Bitmap{memory, {2, 2}})->bitCount(), 1);
    // Declared last so that the bitmap leaves the memory DC before either is destroyed.
    const Selected keep{memory, bitmap};
    SetTextColor(m_dc, kRed);
    SetBkColor(m_dc, kBlue);
    StretchBlt(m_dc, {0, 0, 4, 1}, memory, {0, 0, 2, 1});
    // The pattern starts at the screen's origin and not at the rectangle: x = 1 falls on its
    // second, blue pixel.
    FillRect(m_dc, {1, 1, 4, 2}, Brush{bitmap.handle()});
    ExpectCorner({"RRBB.", ".BRB."});
}

TEST_F(Drawing, ClippingAndMappingEndWithTheSavedState) {
    {
        const SavedDC saved{m_dc};
        // Two units across become four pixels starting at x = 1, so the clip of one unit covers x
        // 1 and 2, y 0 and 1.
        SetMapping(m_dc, {0, 0, 2, 1}, {1, 0, 5, 2});
        IntersectClipRect(m_dc, {0, 0, 1, 1});
        SetBkColor(m_dc, kRed);
        ExtTextOut(m_dc, {}, ETO_OPAQUE, {-5, -5, 9, 9}, "");
    }
    SetPixel(m_dc, {4, 2}, kBlack);
    ExpectCorner({".RR..", ".RR..", "....#"});
}

TEST_F(Drawing, TextBreaksAtBlanksAndDropsPrefixes) {
    const SIZE word = GetTextExtent(m_dc, "R&D two");
    const unsigned format = DT_CALCRECT | DT_WORDBREAK;
    // The three lines are "R&D two", "one" and "x".
    EXPECT_EQ(DrawText(m_dc, "R&&D &two one\r\nx", {0, 0, word.cx, 0}, format).size(),
              (SIZE{word.cx, 3 * word.cy}));
}

}  // namespace
