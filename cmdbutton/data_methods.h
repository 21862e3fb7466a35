#pragma once

#include <functional>

#include "cmdbutton/button_types.h"
#include "platform/ole/cursor.h"

// What each DataMethod does to a data source, and when it can.

/// Calls `failed` with the result of each step that fails.
void RunDataMethod(DataMethod method, ICursor& source, const Variant& bookmark,
                   const std::function<void(HRESULT)>& failed);

/// Nothing when it cannot be told now: whether there is a row to move to is not asked while one is being edited.
/// The source's current row stays as it is.
std::optional<bool> CanRunDataMethod(DataMethod method, const Ref<ICursor>& source, const Variant& bookmark);

inline bool IsBookmark(const Variant& value) {
    return value.type() == VT_BYTES;
}

/// The string that tells a person about a failure.
int DataErrorString(HRESULT failure);
