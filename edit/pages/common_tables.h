#pragma once

#include "edit/adb_helper.h"
#include "edit/engine/edit_engine.h"
#include "edit/page_ids.h"
#include "edit/pages/pages.h"
#include "resources/edit/page_dialogs.h"
#include "resources/edit/strings.h"

// The stretches that the pages' tables have in common.

using Rows = std::vector<PageRow>;
using SavedKeys = std::vector<SavedKey>;
using BuiltInValues = std::vector<BuiltInValue>;

template <class T>
std::vector<T> Join(std::initializer_list<std::vector<T>> stretches) {
    std::vector<T> all;
    for (const std::vector<T>& stretch : stretches) all.insert(all.end(), stretch.begin(), stretch.end());
    return all;
}

constexpr PageHelp EditHelp(std::string_view description, uint32_t context) {
    return {description, "MXTEXT.HLP", context};
}

/// The hidden items whose numbers differ from page to page.
struct CarrierIds {
    int enabled, eolTab, errorBeep, focusSelect, insert, mousePointer, readOnly;
};

constexpr CarrierIds kDateAndTimeCarriers{248, 244, 245, 240, 241, 236, 242};
constexpr PageRow kToolTipRow = row::text("ToolTip", 275);

Rows ColorRows();
/// BorderEffect to ReadOnly, with anything that a page has before the last of them.
Rows BehaviorRows(const CarrierIds& ids, const Rows& beforeReadOnly = {});
Rows FontAndSizeRows();

SavedKeys FontSavedKeys();
SavedKeys SizeSavedKeys();
BuiltInValues BuiltInColorsAndFont();

/// What every edit saves and resets, with its own keys and values added.
PageDefaults EditDefaults(EngineType type, const SavedKeys& ownKeys, const BuiltInValues& ownValues,
                          PageButtons buttons = {});
