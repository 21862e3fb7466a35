/*
 * Collects StretchDIBits calls as finished records and joins them into a placeable metafile.
 * RecordDib builds the bytes at the time of the call; ToPlaceableMetafile later sets them between
 * the window records and the closing one. The body is built before the headers, which state its
 * length and that of its longest record. Lengths count words of 16 bits, hence the halving of byte
 * counts.
 */
#include "platform/gdi/metafile.h"

#include "platform/gdi/internal.h"
#include "platform/gdi/metafile_records.h"

namespace {

Bytes MakeRecord(RecordType type, std::initializer_list<int> parameters, ByteView data = {}) {
    Bytes record;
    // Counts the header, one word for each parameter, and the data, which must have an even number
    // of bytes.
    Append<uint32_t>(record, kRecordHeaderWords + parameters.size() + data.size() / 2);
    Append<uint16_t>(record, type);
    for (const int parameter : parameters) Append<uint16_t>(record, parameter);
    AppendBytes(record, data);
    return record;
}

Bytes PlaceableHeader(SIZE size) {
    Bytes header;
    Append<uint32_t>(header, kPlaceableKey);
    // Left and top are 0, so the right and bottom edges equal the size.
    Append<uint16_t>(header, 0, 0, 0, size.cx, size.cy, kPixelsPerInch, 0, 0);
    uint16_t checksum = 0;
    // Combines the ten words written so far, key included.
    for (size_t at = 0; at < header.size(); at += 2) checksum ^= ReadAt<uint16_t>(header, at).value_or(0);
    Append<uint16_t>(header, checksum);
    return header;
}

}  // namespace

void RecordDib(DeviceContext& context, const RECT& to, SIZE size, const Bytes& packedDib) {
    constexpr int kRgbColors = 0;
    // The parameters run in reverse, heights before widths. There are eleven, which is where
    // BitmapPosition expects the bitmap.
    context.records.push_back(MakeRecord(META_STRETCHDIB,
                                         {LOWORD(+SRCCOPY), HIWORD(+SRCCOPY), kRgbColors, size.cy, size.cx, 0, 0,
                                          to.height(), to.width(), to.top, to.left},
                                         packedDib));
}

MetafileDC::MetafileDC(SIZE size) : Owned(CreateContext(DeviceContext::Kind::Metafile)), m_size(size) {}

Bytes MetafileDC::ToPlaceableMetafile() const {
    Bytes body;
    size_t longest = 0;
    const auto add = [&](const Bytes& record) {
        AppendBytes(body, record);
        longest = std::max(longest, record.size());
    };
    add(MakeRecord(META_SETWINDOWORG, {0, 0}));
    add(MakeRecord(META_SETWINDOWEXT, {m_size.cy, m_size.cx}));
    if (const DeviceContext* context = Find(handle())) std::ranges::for_each(context->records, add);
    add(MakeRecord(META_EOF, {}));

    constexpr int kInMemory = 1;
    constexpr int kVersion = 0x300;
    Bytes file = PlaceableHeader(m_size);
    Append<uint16_t>(file, kInMemory, kHeaderWords, kVersion);
    // The placeable header in front is not counted.
    Append<uint32_t>(file, kHeaderWords + body.size() / 2);
    Append<uint16_t>(file, 0);  // objects
    Append<uint32_t>(file, longest / 2);
    Append<uint16_t>(file, 0);
    AppendBytes(file, body);
    return file;
}
