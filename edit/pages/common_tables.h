#pragma once

#include "edit/common_names.h"
#include "edit/edit_shell.h"
#include "edit/page_ids.h"
#include "edit/pages/pages.h"
#include "resources/edit/page_dialogs.h"
#include "resources/edit/strings.h"

// The stretches that the pages' tables have in common.

using Rows = std::vector<PageRow>;
using SavedKeys = std::vector<SavedKey>;
using BuiltInValues = std::vector<BuiltInValue>;
using Shared = CMXEditShell::Shared;

/// The page's row of a property that every edit has.
inline PageRow Shown(Shared member, PageRow row) {
    row.property = CMXEditShell::Name(member);
    return row;
}

template <class T>
std::vector<T> Join(std::initializer_list<std::vector<T>> stretches) {
    std::vector<T> all;
    for (const std::vector<T>& stretch : stretches) all.insert(all.end(), stretch.begin(), stretch.end());
    return all;
}

/// The name of a stock member, such as BackColor, for a page's row, saved key or built-in value.
inline std::string_view StockName(DISPID id) {
    return stockMember(id).name;
}

constexpr PageHelp EditHelp(std::string_view description, uint32_t context) {
    return {description, "MXTEXT.HLP", context};
}

/// The hidden items whose numbers differ from page to page.
struct CarrierIds {
    int enabled, eolTab, errorBeep, focusSelect, insert, mousePointer, readOnly;
};

constexpr CarrierIds kDateAndTimeCarriers{248, 244, 245, 240, 241, 236, 242};
/// A control's own rows for a page, just those and in that order, for a page that puts the shared ones between
/// them.
template <class C>
Rows OwnRows(std::initializer_list<DISPID> order) {
    Rows rows;
    for (const DISPID id : order) rows.push_back(*C::Properties().Find(id).pageRow());
    return rows;
}

inline PageRow ToolTipRow() {
    return Shown(Shared::kToolTip, row::text(275));
}

Rows ColorRows();
/// BorderEffect to ReadOnly, with anything that a page has before the last of them.
Rows BehaviorRows(const CarrierIds& ids, const Rows& beforeReadOnly = {});
Rows FontAndSizeRows();

SavedKeys FontSavedKeys();
SavedKeys SizeSavedKeys();
BuiltInValues BuiltInColorsAndFont();

/// What every edit saves and resets, with its own keys and values added: the shared properties that the page
/// shows, as their rows say.
PageDefaults EditDefaults(EngineType type, const Rows& shown, const SavedKeys& ownKeys,
                          const BuiltInValues& ownValues, PageButtons buttons = {});
