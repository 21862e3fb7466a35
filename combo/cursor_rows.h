#pragma once

#include <functional>

#include "platform/ole/cursor.h"

/// Reads some columns of every row of a source as texts. It moves a clone, never the cursor that others share.
class CursorRows {
public:
    /// Gets a row's texts, an empty one for a null field, and answers whether it wants more rows.
    using Receiver = std::function<bool(std::span<const std::string_view>)>;

    /// Nothing when the source cannot be cloned or refuses the columns.
    static std::optional<CursorRows> Open(const Ref<IUnknown>& source, std::span<const DBCOLUMNID> columns);

    /// False when a failure ended the reading early.
    bool ReadAll(const Receiver& receive);

private:
    CursorRows(Ref<ICursorMove> clone, size_t fieldCount) : m_clone(std::move(clone)), m_fields(fieldCount) {}

    bool TakeFields(const DBFETCHROWS& fetch);

    Ref<ICursorMove> m_clone;
    std::vector<std::string_view> m_fields;
};
