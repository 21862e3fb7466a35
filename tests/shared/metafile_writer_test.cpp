/*
 * Draws a small picture into bitmaps of three depths, writes each one as a DIB into a metafile,
 * and decodes the file's bytes again to check the depth, the color table and the pixels.
 */
#include "shared/metafile_writer.h"

#include "platform/gdi/dib.h"
#include "platform/gdi/metafile.h"
#include "tests/support/system_test.h"

namespace {

using MetafileWriter = SystemTest;

TEST_F(MetafileWriter, WritesABitmapInItsOwnDepth) {
    constexpr size_t kDibOffset =
        22 + 18 + 10 + 10 + 28;  // two headers, two records, and the parameters of the third
    const std::string_view rows[]{"R.#", "bbY"};
    const Image picture = ImageFromArtwork(rows);
    const std::tuple<int, int, size_t> depths[]{{4, 1, 16}, {1, 8, 256}, {1, 24, 0}};
    for (const auto& [planes, bits, colors] : depths) {
        const Bitmap bitmap{{picture.size(), planes, bits}};
        const MemoryDC memory;
        const Selected keep{memory, bitmap};
        DrawIcon(memory, picture.bounds(), Icon{picture});
        const MetafileDC metafile{{6, 4}};
        DrawBitmapAsDib(metafile, memory, {0, 0, 6, 4}, true);

        const Bytes file = metafile.ToPlaceableMetafile();
        const UnpackedDib dib = UnpackDib(Slice(file, kDibOffset)).value();
        EXPECT_EQ(dib.info.biBitCount, planes * bits);
        ASSERT_EQ(dib.info.bmiColors.size(), colors);
        // After the 40 bytes of the info header come four bytes for each color, the last of them
        // reserved and written as 0. For entry 1 that byte is at 88 + 40 + 4 + 3 = 135.
        for (size_t entry = 0; entry < colors; ++entry) EXPECT_EQ(file[kDibOffset + 40 + 4 * entry + 3], 0);
        EXPECT_EQ(DecodeDib(dib.info, dib.rows), picture);
    }
}

}  // namespace
