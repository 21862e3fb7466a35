#include "platform/gdi/dib.h"
#include "platform/gdi/metafile.h"

namespace {

constexpr size_t kMostRecords = 1 << 18;
/// Of all the bitmaps in a file together. Compressed ones can be far larger than the file.
constexpr int64_t kMostPixels = 16 << 20;

struct PlaceableHeader {
    uint16_t key[2];
    uint16_t handle;
    int16_t left, top, right, bottom;
    uint16_t unitsPerInch;
    uint16_t reserved[2];
    uint16_t checksum;
};

bool StartsWithHeader(ByteView file) {
    constexpr int kInMemory = 1;
    constexpr int kOnDisk = 2;
    const int kind = ReadAt<uint16_t>(file, 0).value_or(0);
    return (kind == kInMemory || kind == kOnDisk) && ReadAt<uint16_t>(file, 2) == kHeaderWords;
}

/// How many words of parameters come before the record's bitmap; nothing when it has none.
std::optional<size_t> BitmapPosition(RecordType type, ByteView parameters) {
    constexpr std::array<std::pair<RecordType, size_t>, 3> kPositions{
        {{META_DIBBITBLT, 8}, {META_DIBSTRETCHBLT, 10}, {META_STRETCHDIB, 11}}};
    const auto* found = std::ranges::find(kPositions, type, &std::pair<RecordType, size_t>::first);
    // A transfer without a source has a single word in the bitmap's place.
    if (found == kPositions.end() || parameters.size() / 2 <= found->second + 1) return std::nullopt;
    return found->second;
}

std::optional<MetafileRecord> ReadRecord(RecordType type, ByteView parameters, int64_t& pixelsLeft) {
    MetafileRecord record{type};
    if (const auto position = BitmapPosition(type, parameters)) {
        const auto dib = UnpackDib(Slice(parameters, 2 * *position));
        if (!dib) return std::nullopt;
        pixelsLeft -= int64_t{dib->info.size.cx} * dib->info.size.cy;
        if (pixelsLeft >= 0) record.bitmap = DecodeDib(dib->info, dib->rows);
        if (!record.bitmap) return std::nullopt;
        parameters = Slice(parameters, 0, 2 * *position);
    }
    AppendBytes(record.parameters, parameters);
    return record;
}

/// Nothing unless whole records lead up to the closing one.
std::optional<std::vector<MetafileRecord>> ReadRecords(ByteView body) {
    std::vector<MetafileRecord> records;
    int64_t pixelsLeft = kMostPixels;
    while (records.size() < kMostRecords) {
        const size_t words = ReadAt<uint32_t>(body, 0).value_or(0);
        if (words < kRecordHeaderWords || 2 * words > body.size()) break;
        const auto type = ReadAt<RecordType>(body, sizeof(uint32_t)).value_or(META_EOF);
        if (type == META_EOF) return records;
        auto record = ReadRecord(type, Slice(body.first(2 * words), 2 * kRecordHeaderWords), pixelsLeft);
        if (!record) break;
        records.push_back(std::move(*record));
        body = body.subspan(2 * words);
    }
    return std::nullopt;
}

/// A plain metafile has no size but that of the first window which it sets.
RECT FirstWindow(std::span<const MetafileRecord> records) {
    const auto extent = std::ranges::find(records, META_SETWINDOWEXT, &MetafileRecord::type);
    return extent != records.end() ? RECT::Of(extent->size(0)) : RECT{};
}

}  // namespace

std::optional<Metafile> Metafile::Read(ByteView file) {
    const auto header = ReadAt<PlaceableHeader>(file, 0).value_or(PlaceableHeader{});
    const bool placeable = MAKELONG(header.key[0], header.key[1]) == kPlaceableKey;
    if (placeable) file = file.subspan(sizeof header);
    if (!StartsWithHeader(file) || (placeable && header.unitsPerInch == 0)) return std::nullopt;
    auto records = ReadRecords(Slice(file, 2 * kHeaderWords));
    if (!records) return std::nullopt;

    Metafile metafile;
    metafile.m_frame =
        placeable ? RECT{header.left, header.top, header.right, header.bottom} : FirstWindow(*records);
    if (placeable) metafile.m_unitsPerInch = header.unitsPerInch;
    metafile.m_records = std::move(*records);
    return metafile;
}
