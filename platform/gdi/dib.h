#pragma once

#include <array>
#include <optional>

#include "platform/gdi/drawing.h"
#include "platform/kernel/byte_stream.h"

// Device-independent bitmaps, packed: a header, a colour table, then the rows from the bottom up.

enum DibCompression { BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3 };

struct BITMAPINFO {
    SIZE size;
    int biBitCount = 0;
    /// 2, 16 or 256 entries for 1, 4 or 8 bits per pixel; none for more.
    std::vector<COLORREF> bmiColors;

    // Read from files, never written.
    DibCompression biCompression = BI_RGB;
    bool topDown = false;
    /// With BI_BITFIELDS, the bits of a pixel that hold its red, green and blue.
    std::array<uint32_t, 3> masks{};

    /// Rows are padded to 32 bits.
    size_t rowSize() const { return (static_cast<size_t>(size.cx) * biBitCount + 31) / 32 * 4; }
    /// Black beyond the table.
    COLORREF colorAt(size_t index) const { return index < bmiColors.size() ? bmiColors[index] : kBlack; }
};

/// The rows of a bitmap, which may be selected, in the format that `info` gives. An empty colour table is filled.
Bytes GetDIBits(HBITMAP bitmap, BITMAPINFO& info);

/// Stretches the whole bitmap to the rectangle. This is the one drawing call that a metafile context records.
void StretchDIBits(HDC dc, const RECT& to, const BITMAPINFO& info, ByteView rows);

/// The 40-byte header, the colour table and the rows in one block.
Bytes PackDib(const BITMAPINFO& info, ByteView rows);

struct UnpackedDib {
    BITMAPINFO info;
    /// Whatever follows the colour table.
    ByteView rows;
};

/// Nothing for a block that is cut short, of an unknown format or impossibly large.
std::optional<UnpackedDib> UnpackDib(ByteView block);

/// Nothing when the rows end too soon.
std::optional<Image> DecodeDib(const BITMAPINFO& info, ByteView rows);
