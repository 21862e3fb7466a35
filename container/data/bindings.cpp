/*
 * Checks the layout that a caller binds, then copies rows of fields into buffers at the bound
 * offsets. Fixed-size values go into a block of rows, while texts go one after another into a
 * second block, with a pointer to each in its row. Fetch reads the rows first, allocates the two
 * blocks if asked to, and then writes row by row. Measuring and writing both go through CutText,
 * so the room reckoned for a text is the room it takes. Fields are matched to bindings by index,
 * so a row must have them in the same order.
 */
#include "container/data/bindings.h"

#include "platform/kernel/ansi.h"

namespace {

// A text takes just a pointer in the row; its characters are counted by TextSize instead.
size_t SizeInRow(VARTYPE type) {
    if (type == DBTYPE_COLUMNID) return sizeof(DBCOLUMNID);
    switch (type) {
        case VT_LPSTR: return sizeof(const char*);
        case VT_I4: return sizeof(int32_t);
        case VT_BOOL: return sizeof(BOOL);
        case VT_VARIANT: return sizeof(Variant);
        default: throw OleError{DB_E_BADBINDINFO};
    }
}

/// Nothing for a null field, or a binding that takes no text.
std::optional<std::string> CutText(const DBCOLUMNBINDING& binding, const Field& field) {
    // The type is tested first, because a field that holds a column identifier would make std::get
    // throw.
    if (binding.dwDataType != VT_LPSTR || std::get<Variant>(field).type() == VT_NULL) return std::nullopt;
    const auto text = std::get<Variant>(field).As<std::string>();
    // The limit counts the terminator: with cbMaxLen 4, "abcdef" is cut to "abc", and with 1 to an
    // empty text. Zero means no limit.
    return std::string{UpToNul(text).substr(0, binding.cbMaxLen == 0 ? text.size() : binding.cbMaxLen - 1)};
}

// Copies bytes, because a caller's offset need not be aligned for the value.
void Put(std::span<std::byte> row, size_t offset, const auto& value) {
    std::memcpy(&row[offset], &value, sizeof value);
}

/// Takes the text's room off the front of `texts`.
void PutText(const DBCOLUMNBINDING& binding, const Field& field, std::span<std::byte> row,
             std::span<std::byte>& texts) {
    const auto text = CutText(binding, field);
    // A null field gives a null pointer and length 0, whereas an empty text gives a valid pointer
    // and length 0. The length leaves out the terminator, although that is copied too.
    Put(row, binding.obData, text ? reinterpret_cast<const char*>(texts.data()) : nullptr);
    if (binding.obVarDataLen != DB_NOVALUE)
        Put(row, binding.obVarDataLen, static_cast<uint32_t>(text ? text->size() : 0));
    if (!text) return;
    std::memcpy(texts.data(), text->c_str(), text->size() + 1);
    texts = texts.subspan(text->size() + 1);
}

void PutField(const DBCOLUMNBINDING& binding, const Field& field, std::span<std::byte> row,
              std::span<std::byte>& texts) {
    if (binding.dwDataType == DBTYPE_COLUMNID) return Put(row, binding.obData, std::get<DBCOLUMNID>(field));
    const Variant& value = std::get<Variant>(field);
    switch (binding.dwDataType) {
        case VT_LPSTR: return PutText(binding, field, row, texts);
        case VT_I4: return Put(row, binding.obData, value.As<int32_t>());
        case VT_BOOL: return Put(row, binding.obData, value.As<BOOL>());
        // This assigns to a variant instead of copying bytes, so the caller's row must already
        // hold a constructed one here.
        default: *reinterpret_cast<Variant*>(&row[binding.obData]) = value;
    }
}

}  // namespace

Bindings::Bindings(std::span<const DBCOLUMNBINDING> bindings, size_t rowLength)
    : m_bindings(bindings.begin(), bindings.end()), m_rowLength(rowLength) {
    // Subtracting avoids the wrap that offset + size could have, and the first test keeps the
    // subtraction from going below zero. In a row of 8, offset 6 with size 4 fails, as 4 > 2.
    const auto fits = [&](size_t offset, size_t size) { return offset <= rowLength && size <= rowLength - offset; };
    for (const DBCOLUMNBINDING& binding : bindings) {
        if (!fits(binding.obData, SizeInRow(binding.dwDataType)) ||
            (binding.obVarDataLen != DB_NOVALUE && !fits(binding.obVarDataLen, sizeof(uint32_t))))
            throw OleError{DB_E_BADBINDINFO};
    }
}

size_t Bindings::TextSize(std::span<const Field> row) const {
    size_t size = 0;
    for (size_t i = 0; i < row.size(); ++i) {
        if (const auto text = CutText(m_bindings[i], row[i])) size += text->size() + 1;
    }
    return size;
}

void Bindings::Allocate(DBFETCHROWS& fetch, std::span<const std::vector<Field>> rows) const {
    // Raw memory holds no variants.
    if (std::ranges::count(m_bindings, VT_VARIANT, &DBCOLUMNBINDING::dwDataType) != 0)
        throw OleError{DB_E_BADBINDINFO};
    size_t textSize = 0;
    for (const auto& row : rows) textSize += TextSize(row);
    fetch.allocated.clear();
    // Fetch writes to the first block as rows and to the second as texts. Both are sized from the
    // very rows about to be written, so none is left out for want of room.
    fetch.allocated.emplace_back(rows.size() * m_rowLength);
    fetch.allocated.emplace_back(textSize);
    fetch.pData = fetch.allocated.front().bytes();
    fetch.pVarData = fetch.allocated.back().bytes();
}

void Bindings::Fetch(DBFETCHROWS& fetch, size_t available,
                     const std::function<std::vector<Field>(size_t)>& read) const {
    std::vector<std::vector<Field>> rows(std::min(fetch.cRowsRequested, available));
    for (size_t n = 0; n < rows.size(); ++n) rows[n] = read(n);
    if (fetch.dwFlags & DBROWFETCH_CALLEEALLOCATES) Allocate(fetch, rows);

    std::span<std::byte> data = fetch.pData;
    std::span<std::byte> texts = fetch.pVarData;
    fetch.cRowsReturned = 0;
    for (const auto& row : rows) {
        // A row is written whole or not at all. With rows of 12 bytes and a buffer of 30, two are
        // returned and the last 6 bytes stay untouched.
        if (data.size() < m_rowLength || texts.size() < TextSize(row)) break;
        for (size_t i = 0; i < row.size(); ++i) PutField(m_bindings[i], row[i], data, texts);
        data = data.subspan(m_rowLength);
        ++fetch.cRowsReturned;
    }
    // Having no rows to give is no error; having some of which not even the first fits is.
    if (fetch.cRowsReturned == 0 && !rows.empty()) throw OleError{DB_E_BUFFERTOOSMALL};
}
