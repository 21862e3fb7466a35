/*
 * Reads rows one at a time through a cloned cursor, with each column bound as a pointer into the
 * fetched texts. Open binds the columns, ReadAll moves from row to row, and TakeFields turns the
 * pointers into views for the receiver. The views point into that row's fetch, so a receiver must
 * copy what it wants to keep.
 */
#include "combo/cursor_rows.h"

#include "platform/kernel/ansi.h"

namespace {

using TextPointer = const char*;

/// Nothing for a pointer that does not lead into the texts that were fetched.
std::optional<std::string_view> TextAt(TextPointer text, std::span<const std::byte> texts) {
    if (!text) return "";
    // A pointer below the start wraps round to a huge offset, so the one comparison below rejects
    // pointers on either side.
    const size_t offset = reinterpret_cast<uintptr_t>(text) - reinterpret_cast<uintptr_t>(texts.data());
    if (offset >= texts.size()) return std::nullopt;
    return UpToNul({text, texts.size() - offset});
}

}  // namespace

std::optional<CursorRows> CursorRows::Open(const Ref<IUnknown>& source, std::span<const DBCOLUMNID> columns) {
    const auto cursor = Query<ICursorMove>(source);
    Ref<ICursorMove> clone;
    if (!cursor || FAILED(cursor->Clone(clone)) || !clone) return std::nullopt;
    std::vector<DBCOLUMNBINDING> bindings;
    for (const DBCOLUMNID& column : columns) bindings.push_back({column, bindings.size() * sizeof(TextPointer)});
    if (FAILED(clone->SetBindings(bindings, bindings.size() * sizeof(TextPointer)))) return std::nullopt;
    return CursorRows{std::move(clone), columns.size()};
}

bool CursorRows::ReadAll(const Receiver& receive) {
    for (int64_t row = 1;; ++row) {
        DBFETCHROWS fetch{.dwFlags = DBROWFETCH_CALLEEALLOCATES};
        const HRESULT result = m_clone->Move(DBBMK_BEGINNING, row, &fetch);
        if (result != S_OK && result != DB_S_ENDOFCURSOR) return false;
        if (fetch.cRowsReturned == 0) return true;
        if (!TakeFields(fetch)) return false;
        // The end of the cursor can be reported together with a last row, so that row is delivered
        // before the reading stops.
        if (!receive(m_fields) || result == DB_S_ENDOFCURSOR) return true;
    }
}

bool CursorRows::TakeFields(const DBFETCHROWS& fetch) {
    for (size_t field = 0; field < m_fields.size(); ++field) {
        const auto text = TextAt(fetch.Read<TextPointer>(field * sizeof(TextPointer)), fetch.pVarData);
        if (!text) return false;
        m_fields[field] = *text;
    }
    return true;
}
