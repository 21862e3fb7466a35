/*
 * Fetches rows by binding each field to a slot for a text pointer and a length, moving a cloned
 * cursor once, and copying the texts out before the buffers go. Counting rows uses a clone of its
 * own, which is sent to the end first.
 */
#include "vlist/row_reader.h"

namespace {

/// With the terminator.
constexpr size_t kFieldSize = 255;
/// Of one fetch, which bounds its buffers.
constexpr size_t kMostFields = 1 << 17;

struct FetchedField {
    const char* text = nullptr;
    uint32_t length = 0;
};

bool Bind(ICursor& cursor, std::span<const DBCOLUMNID> fields) {
    std::vector<DBCOLUMNBINDING> bindings;
    for (const DBCOLUMNID& field : fields) {
        // With slots of 16 bytes the second field gets its pointer at 16 and its length at 24.
        const size_t offset = bindings.size() * sizeof(FetchedField);
        bindings.push_back({.columnID = field,
                            .obData = offset + offsetof(FetchedField, text),
                            .cbMaxLen = kFieldSize,
                            .obVarDataLen = offset + offsetof(FetchedField, length)});
    }
    return cursor.SetBindings(bindings, fields.size() * sizeof(FetchedField)) == S_OK;
}

ColumnTexts TextsOf(std::span<const FetchedField> row) {
    ColumnTexts texts;
    texts.reserve(row.size());
    for (const FetchedField& field : row) texts.emplace_back(field.text ? field.text : "");
    return texts;
}

}  // namespace

std::vector<ColumnTexts> RowReader::Read(IUnknown& source, std::span<const DBCOLUMNID> fields, Row first,
                                         size_t count) {
    const Ref<ICursorMove> cursor = CloneOf(source);
    if (!cursor || !Bind(*cursor, fields)) return {};

    // Three fields allow 131072 / 3 = 43690 rows, and even a row with more fields than the limit
    // is read alone. The fields must not be empty, as their number divides.
    count = std::min(count, std::max<size_t>(kMostFields / fields.size(), 1));
    std::vector<FetchedField> fetched(count * fields.size());
    std::vector<std::byte> texts(fetched.size() * kFieldSize);
    DBFETCHROWS fetch{
        .cRowsRequested = count, .pData = std::as_writable_bytes(std::span{fetched}), .pVarData = texts};
    // The beginning lies before the first row, so row 0 is one step away from it.
    cursor->Move(DBBMK_BEGINNING, first + 1, &fetch);
    // A count above what was asked for would lead the loop past the buffers.
    if (fetch.cRowsReturned > count) return {};

    std::vector<ColumnTexts> rows;
    rows.reserve(fetch.cRowsReturned);
    for (size_t i = 0; i < fetch.cRowsReturned; ++i)
        rows.push_back(TextsOf(std::span{fetched}.subspan(i * fields.size(), fields.size())));
    return rows;
}

Ref<ICursorMove> RowReader::CloneOf(IUnknown& source) {
    if (!m_pScrollCursor) m_pScrollCursor = Query<ICursorScroll>(&source);
    // A failed clone is dropped, so the next read tries again.
    if (m_pScrollCursor && !m_pRowCursor && FAILED(m_pScrollCursor->Clone(m_pRowCursor))) m_pRowCursor = {};
    return m_pRowCursor;
}

std::optional<int32_t> CountCursorRows(IUnknown& source, int32_t known) {
    // A source knows its count only once some cursor has been to the end.
    const auto cursor = Query<ICursorScroll>(&source);
    Ref<ICursorMove> clone;
    if (!cursor || FAILED(cursor->Clone(clone)) || !clone || FAILED(clone->Move(DBBMK_END, 0))) return std::nullopt;

    // Some sources report success and write nothing; others write only the low half of the count.
    constexpr uint64_t kUnwrittenHalf = 0xEDEDEDED;
    constexpr uint32_t kUnwrittenFlag = 0xABCDDCBA;
    constexpr int kHalfBits = 32;
    // Both values start with marks that show whether the source wrote them. If it writes only a
    // low half of 1200, the upper half keeps its mark and the count is 1200; if it writes just the
    // flag, the low half still holds the known count.
    uint64_t count = kUnwrittenHalf << kHalfBits | static_cast<uint32_t>(known);
    uint32_t fullyPopulated = kUnwrittenFlag;
    if (FAILED(cursor->GetApproximateCount(count, fullyPopulated))) return std::nullopt;
    if (count >> kHalfBits == kUnwrittenHalf) {
        if (fullyPopulated == kUnwrittenFlag) return std::nullopt;
        count = static_cast<uint32_t>(count);
    }
    return static_cast<int32_t>(std::min<uint64_t>(count, INT32_MAX));
}
