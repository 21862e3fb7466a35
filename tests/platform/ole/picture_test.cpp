/*
 * Builds bitmap, icon and metafile files byte by byte and checks what the picture loader makes of
 * them. Dib makes the header, palette and pixels that bitmap files, icons and bitmap records wrap,
 * while Record and PlainMetafile put metafiles together. The fixture loads such a file, draws it
 * on a white patch of the screen and compares the pixels with rows of letters, or turns a thrown
 * error into an HRESULT. Renderings share the screen, so each one clears its patch first.
 */
#include "platform/ole/picture.h"

#include "platform/gdi/dib.h"
#include "platform/gdi/metafile.h"
#include "tests/support/system_test.h"

namespace {

using Rows = std::vector<std::string_view>;
using Words = std::vector<int>;

// The left side is a copy, so constants such as kRedBrush stay unchanged when a chain of + starts
// with them.
Bytes operator+(Bytes bytes, const Bytes& more) {
    AppendBytes(bytes, more);
    return bytes;
}

/// With the colours black, red, green and blue, unless the pixels are their own colours.
Bytes Dib(SIZE size, int bitCount, DibCompression compression, const Bytes& rest) {
    const int colors = bitCount <= 8 ? 4 : 0;
    Bytes dib;
    // Ten fields of four bytes make up the 40 that the first one states. A negative height passes
    // through unchanged and means that the top row comes first.
    Append<int32_t>(dib, 40, size.cx, size.cy, MAKELONG(1, bitCount), compression, 0, 0, 0, colors, 0);
    if (colors > 0) Append<uint32_t>(dib, 0x000000, 0xFF0000, 0x00FF00, 0x0000FF);
    return dib + rest;
}

Bytes BitmapFile(SIZE size, int bitCount, DibCompression compression, const Bytes& rest) {
    // Only the signature of the 14-byte file header is filled in. The offset of the pixels stays
    // 0, so they have to be found through the bitmap header.
    return Bytes{'B', 'M'} + Bytes(12) + Dib(size, bitCount, compression, rest);
}

Bytes IconFile() {
    // The image starts at 22, after 6 bytes of header and one entry of 16, and is 72 long: 40 of
    // header, 16 of palette and 16 of rows.
    const Bytes directory{0, 0, 1, 0, 1, 0, 2, 2, 16, 0, 1, 0, 4, 0, 72, 0, 0, 0, 22, 0, 0, 0};
    // The height is 4 for an icon of 2 rows, because the mask rows follow the colour rows. Both
    // parts run from the bottom up, so 0x10 is the upper colour row and 0x40 masks out its right
    // pixel.
    return directory + Dib({2, 4}, 4, BI_RGB, {0x03, 0, 0, 0, 0x10, 0, 0, 0, 0x00, 0, 0, 0, 0x40, 0, 0, 0});
}

Bytes Record(RecordType type, const Words& parameters = {}, const Bytes& data = {}) {
    Bytes record;
    // The size counts 16-bit words: two for itself, one for the type and one for each parameter.
    // Data must have an even length for the count to be right.
    Append<uint32_t>(record, 3 + parameters.size() + data.size() / 2);
    Append<uint16_t>(record, type);
    // A negative parameter keeps its low 16 bits, so -1 is written as 0xFFFF.
    for (const int parameter : parameters) Append<uint16_t>(record, parameter);
    return record + data;
}

/// Its window is 60 by 40, ten units to a pixel of the tests.
Bytes PlainMetafile(const Bytes& records) {
    // Parameters are stored last argument first, so the height of 40 comes before the width of 60,
    // as y comes before x in the records of the tests.
    return Bytes{1, 0, 9, 0, 0, 3} + Bytes(12) + Record(META_SETWINDOWEXT, {40, 60}) + records + Record(META_EOF);
}

const Bytes kRedBrush = Record(META_CREATEBRUSHINDIRECT, {0, 0x00FF, 0, 0}) + Record(META_SELECTOBJECT, {0});
// Objects are selected by their slot in the metafile's table. This one expects slot 1, so it must
// come after kRedBrush, which takes slot 0.
const Bytes kNoPen = Record(META_CREATEPENINDIRECT, {5, 0, 0, 0, 0}) + Record(META_SELECTOBJECT, {1});
// Bottom row first: a run of three 1s, then 2, 3, 2 written out with a padding byte, then a skip
// of one pixel and a run of nine 3s. Only two pixels are left for that run, so the rest must be
// cut off at the edge.
const Bytes kRuns{3, 1, 0, 0, 0, 3, 2, 3, 2, 0, 0, 0, 0, 2, 1, 0, 9, 3, 0, 1};

// Mixes objects, saved state, shapes, text and a compressed bitmap, so that cutting or damaging
// its bytes reaches many kinds of record. Brush, pen and font take slots 0, 1 and 2 in the order
// of their creation.
Bytes BusyMetafile() {
    return PlainMetafile(
        kRedBrush + Record(META_CREATEPENINDIRECT, {0, 30, 0, 0, 0}) + Record(META_SELECTOBJECT, {1}) +
        Record(META_CREATEFONTINDIRECT, {-90, 0, 0, 0, 700, 1, 0, 0, 0, 0}) + Record(META_SELECTOBJECT, {2}) +
        Record(META_SAVEDC) + Record(META_ROUNDRECT, {9, 9, 40, 60, 0, 0}) + Record(META_RESTOREDC, {-1}) +
        Record(META_POLYPOLYGON, {1, 3, 0, 0, 50, 0, 0, 40}) +
        Record(META_EXTTEXTOUT, {0, 0, 2, 6, 0, 0, 9, 9}, {'h', 'i'}) +
        Record(META_DIBBITBLT, {0x20, 0xCC, 0, 0, 3, 3, 0, 0}, Dib({3, 3}, 8, BI_RLE8, kRuns)));
}

class Pictures : public SystemTest {
protected:
    static Image Rendered(const Ref<IPicture>& picture, SIZE size) {
        const ScreenDC screen;
        // White shows wherever the picture leaves the background alone, which the artwork writes
        // as a dot.
        FillRect(screen, RECT::Of(size), kWhite);
        picture->Render(screen, RECT::Of(size));
        Image image{size};
        for (int y = 0; y < size.cy; ++y) std::copy_n(Framebuffer().row(y), size.cx, image.row(y));
        return image;
    }

    // The artwork also sets the size of the drawing, so rows larger than the picture in the file
    // test stretching too.
    static void ExpectPicture(const Bytes& file, const Rows& rows) {
        const Image expected = ImageFromArtwork(rows);
        const Image actual = Rendered(OleLoadPicture(file), expected.size());
        for (int y = 0; y < expected.size().cy; ++y) {
            for (int x = 0; x < expected.size().cx; ++x)
                EXPECT_EQ(actual.at({x, y}), expected.at({x, y}))
                    << x << ", " << y << " of " << testing::PrintToString(rows);
        }
    }

    // Draws the picture as well as loading it, so that an error which appears only while drawing
    // is caught too.
    static HRESULT Load(ByteView file) {
        return CatchErrors([&] { Rendered(OleLoadPicture(file), {20, 20}); });
    }
};

TEST_F(Pictures, BitmapsLoadInEveryFormat) {
    ExpectPicture(BitmapFile({2, 2}, 1, BI_RGB, {0x80, 0, 0, 0, 0x40, 0, 0, 0}), {"#R", "R#"});
    // The pixel with index 15 lies beyond the four colours of the palette and comes out black.
    ExpectPicture(BitmapFile({2, 2}, 4, BI_RGB, {0x12, 0, 0, 0, 0x3F, 0, 0, 0}), {"B#", "RG"});
    ExpectPicture(BitmapFile({2, -2}, 8, BI_RGB, {1, 2, 0, 0, 3, 0, 0, 0}), {"RG", "B#"});
    // Without masks, 16 bits hold five for each colour: 0x7C00 is red, and 0x03FF is green with
    // blue.
    ExpectPicture(BitmapFile({2, 1}, 16, BI_RGB, {0x00, 0x7C, 0xFF, 0x03}), {"RC"});
    // One yellow pixel is drawn two rows high.
    ExpectPicture(BitmapFile({1, 1}, 24, BI_RGB, {0, 0xFF, 0xFF, 0}), {"Y", "Y"});
    ExpectPicture(
        BitmapFile({2, 1}, 16, BI_BITFIELDS, {0, 0xF8, 0, 0, 0xE0, 7, 0, 0, 0x1F, 0, 0, 0, 0xE0, 7, 0x1F, 0xF8}),
        {"GM"});
    ExpectPicture(BitmapFile({3, 3}, 8, BI_RLE8, kRuns), {"#BB", "GBG", "RRR"});
    // A run in this format alternates between two colours: three pixels of 0x12 give red, green,
    // red. The next three are written out as 3, 2, 1, and the last half byte is unused.
    ExpectPicture(BitmapFile({6, 1}, 4, BI_RLE4, {3, 0x12, 0, 3, 0x32, 0x10, 0, 1}), {"RGRBGR"});
}

TEST_F(Pictures, AnIconLetsTheBackgroundThroughItsMask) {
    EXPECT_EQ(OleLoadPicture(IconFile())->GetType(), PICTYPE_ICON);
    ExpectPicture(IconFile(), {"RR..", "##BB"});
}

// In the third case the window starts at y 40 and is -40 high, so y 10 falls on row (10 - 40) /
// -40 * 4 = 3. The line runs from x 10 to 900, far past the right edge, and must be clipped there.
TEST_F(Pictures, MetafilesDrawWithTheirPensAndBrushes) {
    // The rectangle runs from x 10 to 50, and at a tenth of the size its outline takes columns 1
    // to 4, as the right edge is exclusive.
    ExpectPicture(PlainMetafile(kRedBrush + Record(META_RECTANGLE, {40, 50, 0, 10})),
                  {".####.", ".#RR#.", ".#RR#.", ".####."});
    // Without a pen only the filled pixels count. The slanted side crosses the middles of the rows
    // at 5, 3 and 1.
    ExpectPicture(PlainMetafile(kRedBrush + kNoPen + Record(META_POLYGON, {3, 0, 0, 60, 0, 0, 30})),
                  {"RRRRR.", "RRR...", "R.....", "......"});
    // The blue pen takes the place that the brush has left, and the vertical axis runs upwards.
    ExpectPicture(
        PlainMetafile(kRedBrush + Record(META_DELETEOBJECT, {0}) +
                      Record(META_CREATEPENINDIRECT, {0, 0, 0, 0, 0xFF}) + Record(META_SELECTOBJECT, {0}) +
                      Record(META_SETWINDOWORG, {40, 0}) + Record(META_SETWINDOWEXT, {-40, 60}) +
                      Record(META_MOVETO, {10, 10}) + Record(META_LINETO, {10, 900})),
        {"......", "......", "......", ".BBBBB"});

    // Drawn at one pixel to a unit, so that the centre, the outline at the top and a corner
    // outside the curve can be told apart.
    const Image ellipse =
        Rendered(OleLoadPicture(PlainMetafile(kRedBrush + Record(META_ELLIPSE, {40, 60, 0, 0}))), {60, 40});
    EXPECT_EQ(ellipse.at({30, 20}), RGB(255, 0, 0));
    EXPECT_EQ(ellipse.at({30, 0}), kBlack);
    EXPECT_EQ(ellipse.at({5, 5}), kWhite);
}

TEST_F(Pictures, MetafileTextGrowsWithThePicture) {
    // The text is three blanks on a red background, so its cells show as a plain rectangle
    // whatever the font looks like. At twice the size, the corner (5, 10) moves to (10, 20) and
    // the height of 20 becomes 40, which ends the red at y 60.
    const auto picture = OleLoadPicture(PlainMetafile(
        Record(META_CREATEFONTINDIRECT, {20, 0, 0, 0, 400, 0, 0, 0, 0, 0}) + Record(META_SELECTOBJECT, {0}) +
        Record(META_SETBKCOLOR, {0xFF, 0}) + Record(META_TEXTOUT, {3, 0x2020, 0x20, 10, 5})));
    const Image image = Rendered(picture, {120, 80});
    EXPECT_EQ(image.at({10, 20}), RGB(255, 0, 0));
    EXPECT_EQ(image.at({10, 55}), RGB(255, 0, 0));
    EXPECT_EQ(image.at({9, 20}), kWhite);
    EXPECT_EQ(image.at({10, 65}), kWhite);
}

TEST_F(Pictures, WhatWasRecordedOrMadeFromABitmapLoadsAgain) {
    const Rows rows{"RG#", "B.Y"};
    const auto picture = OleCreatePicture(Bitmap{ImageFromArtwork(rows)});
    ExpectPicture(picture->SaveAsFile(), rows);

    BITMAPINFO info{{3, 2}, 24};
    const MetafileDC recorder{{96, 48}};
    // Each pixel is recorded as a block of 32 by 24, and drawing the metafile at 3 by 2 must bring
    // back the same six colours.
    StretchDIBits(recorder, {0, 0, 96, 48}, info, GetDIBits(picture->GetBitmap(), info));
    ExpectPicture(recorder.ToPlaceableMetafile(), rows);
    // Sizes are in hundredths of a millimetre: 96 pixels at 96 to the inch are 25.40 mm.
    EXPECT_EQ(OleLoadPicture(recorder.ToPlaceableMetafile())->GetSize(), (SIZE{2540, 1270}));
}

// A few bytes of compressed data can claim 900 million pixels, so the stated size itself has to be
// refused. The other cases are a height that has no positive counterpart, a compression that does
// not suit the bit count, an odd bit count, a file over the limit once its headers are added, and
// a record of zero words, which would never lead on to the next.
TEST_F(Pictures, OversizedAndImpossibleFilesAreRefused) {
    const Bytes hugeBitmap = Record(META_DIBBITBLT, Words(8), Dib({4096, 4096}, 8, BI_RLE8, {0, 1}));
    const Bytes smallBitmap = Record(META_DIBBITBLT, Words(8), Dib({1, 1}, 8, BI_RLE8, {0, 1}));
    for (const Bytes& file :
         {BitmapFile({30000, 30000}, 8, BI_RLE8, {0, 1}), BitmapFile({1, INT32_MIN}, 24, BI_RGB, Bytes(4)),
          BitmapFile({1, 1}, 24, BI_RLE8, Bytes(4)), BitmapFile({1, 1}, 7, BI_RGB, Bytes(4)),
          BitmapFile({1, 1}, 24, BI_RGB, Bytes(kLargestPictureFile)), PlainMetafile(smallBitmap + hugeBitmap),
          PlainMetafile(Bytes(6))})
        EXPECT_EQ(Load(file), CTL_E_INVALIDPICTURE);
}

TEST_F(Pictures, AFileThatIsCutShortIsRefusedAndADamagedOneDoesNoHarm) {
    for (const Bytes& file : {BitmapFile({2, 1}, 24, BI_RGB, Bytes(8)), BitmapFile({3, 3}, 8, BI_RLE8, kRuns),
                              IconFile(), BusyMetafile()}) {
        // The whole file must load first, or the refusals below would prove nothing about the cut.
        ASSERT_EQ(Load(file), S_OK);
        for (size_t length = 1; length < file.size(); ++length)
            EXPECT_EQ(Load(Slice(file, 0, length)), CTL_E_INVALIDPICTURE) << length;
        for (size_t at = 0; at < file.size(); ++at) {
            // In the top byte of a size or count these values give small, huge and negative
            // numbers.
            for (const uint8_t value : {0x00, 0x7F, 0x80, 0xFF}) {
                Bytes damaged = file;
                damaged[at] = value;
                // Damage may go unnoticed, as in a colour, so both results pass; any other error
                // fails.
                EXPECT_THAT(Load(damaged), testing::AnyOf(S_OK, CTL_E_INVALIDPICTURE)) << at;
            }
        }
    }
}

}  // namespace
