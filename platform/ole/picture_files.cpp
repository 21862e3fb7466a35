/*
 * Converts between the bytes of bitmap and icon files and the program's images. Both readers find
 * a device-independent bitmap inside the file, unpack it and decode its rows; the icon reader
 * first picks a directory entry and afterwards applies the mask. File offsets are read through
 * ReadAt and Slice rather than by casting to structures.
 */
#include "platform/ole/picture_files.h"

#include "platform/gdi/dib.h"

namespace {

constexpr std::string_view kBitmapSignature = "BM";
constexpr size_t kBitmapFileHeaderSize = 14;
constexpr size_t kBitmapRowsOffset = 10;

constexpr uint32_t kIconSignature = 0x00010000;
constexpr size_t kIconCountOffset = 4;
constexpr size_t kIconDirectoryOffset = 6;
constexpr size_t kIconEntrySize = 16;
constexpr size_t kIconImageOffset = 12;
constexpr uint8_t kUsualIconWidth = 32;

ByteView ChooseIconEntry(ByteView file) {
    const auto entry = [&](size_t index) {
        return Slice(file, kIconDirectoryOffset + index * kIconEntrySize, kIconEntrySize);
    };
    const size_t count = ReadAt<uint16_t>(file, kIconCountOffset).value_or(0);
    for (size_t i = 0; i < count; ++i) {
        if (ReadAt<uint8_t>(entry(i), 0) == kUsualIconWidth) return entry(i);
    }
    // Without an entry 32 wide the first one serves; an empty directory gives an empty view.
    return count > 0 ? entry(0) : ByteView{};
}

}  // namespace

Bytes WriteBitmapFile(HBITMAP bitmap, SIZE size) {
    BITMAPINFO info{size, Bitmap::kDisplayBitsPerPixel};
    const Bytes rows = GetDIBits(bitmap, info);
    const Bytes dib = PackDib(info, rows);
    const size_t fileSize = kBitmapFileHeaderSize + dib.size();

    Bytes file;
    AppendBytes(file, AsBytes(kBitmapSignature));
    // File size, a reserved zero and the offset of the rows; with the signature they make up the
    // 14 bytes of the header. The offset counts back from the end, so it relies on PackDib putting
    // the rows last.
    Append<uint32_t>(file, fileSize, 0, fileSize - rows.size());
    AppendBytes(file, dib);
    return file;
}

std::optional<Image> ReadBitmapFile(ByteView file) {
    const auto dib =
        AsText(file).starts_with(kBitmapSignature) ? UnpackDib(Slice(file, kBitmapFileHeaderSize)) : std::nullopt;
    if (!dib) return std::nullopt;
    const size_t rowsAt = ReadAt<uint32_t>(file, kBitmapRowsOffset).value_or(0);
    // An offset of 0 means that the file does not say where its rows are, so those that UnpackDib
    // found are used.
    return DecodeDib(dib->info, rowsAt != 0 ? Slice(file, rowsAt) : dib->rows);
}

std::optional<Image> ReadIconFile(ByteView file) {
    if (ReadAt<uint32_t>(file, 0) != kIconSignature) return std::nullopt;
    const auto imageAt = ReadAt<uint32_t>(ChooseIconEntry(file), kIconImageOffset);
    auto dib = imageAt ? UnpackDib(Slice(file, *imageAt)) : std::nullopt;
    if (!dib) return std::nullopt;

    // The stored height covers the colours and, after them, the mask.
    const SIZE size{dib->info.size.cx, dib->info.size.cy /= 2};
    // The height in dib->info was halved above, so this decodes the colours alone.
    auto image = DecodeDib(dib->info, dib->rows);
    // The mask has one bit per pixel and starts where the colour rows end: for 32 by 32 at 4 bits
    // per pixel, 16 bytes times 32 rows, or 512 bytes in. A set bit decodes to white.
    const auto mask = DecodeDib({size, 1, {kBlack, kWhite}}, Slice(dib->rows, dib->info.rowSize() * size.cy));
    if (!image || !mask) return std::nullopt;
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            if (mask->at({x, y}) == kWhite) image->at({x, y}) = kTransparent;
        }
    }
    return image;
}
