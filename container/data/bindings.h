#pragma once

#include <functional>

#include "platform/ole/cursor.h"

/// What a cursor has for one binding. For a text that is a VT_BSTR or VT_NULL.
using Field = std::variant<Variant, DBCOLUMNID>;

/// The layout that a caller has asked its rows to have, and the filling of its buffers.
class Bindings {
public:
    Bindings() = default;
    /// Throws when a binding has an unknown type or does not lie within the row.
    Bindings(std::span<const DBCOLUMNBINDING> bindings, size_t rowLength);

    const std::vector<DBCOLUMNBINDING>& all() const { return m_bindings; }

    /// Fetches as many of the `available` rows as are asked for and fit. `read` gives the nth of them, one field
    /// for each binding.
    void Fetch(DBFETCHROWS& fetch, size_t available, const std::function<std::vector<Field>(size_t)>& read) const;

private:
    size_t TextSize(std::span<const Field> row) const;
    void Allocate(DBFETCHROWS& fetch, std::span<const std::vector<Field>> rows) const;

    std::vector<DBCOLUMNBINDING> m_bindings;
    size_t m_rowLength = 0;
};
