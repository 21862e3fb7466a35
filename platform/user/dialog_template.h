#pragma once

#include <span>

#include "platform/gdi/image.h"
#include "platform/user/controls/button.h"
#include "platform/user/controls/combo_box.h"
#include "platform/user/controls/edit.h"
#include "platform/user/controls/static.h"
#include "platform/user/dialog_keys.h"

// Dialogs as data. Lengths are in dialog units: a quarter of the dialog font's average character width across, an
// eighth of its height down.

constexpr SIZE kDialogBaseUnits{6, 13};

constexpr SIZE DialogUnitsToPixels(SIZE size) {
    return {(size.cx * kDialogBaseUnits.cx + 2) / 4, (size.cy * kDialogBaseUnits.cy + 4) / 8};
}

struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr RECT inPixels() const {
        const SIZE corner = DialogUnitsToPixels({x, y});
        return RECT::At({corner.cx, corner.cy}, DialogUnitsToPixels({width, height}));
    }
};

/// The identifier of items that nobody asks for.
constexpr int IDC_STATIC = -1;

struct DialogItem {
    std::string_view className;
    int id = IDC_STATIC;
    std::string_view text;
    DialogRect place;
    uint32_t style = 0;
    uint32_t exStyle = 0;
    bool shown = true;
    /// What a combo box lists at first.
    std::span<const std::string_view> choices;
    Artwork icon;

    constexpr DialogItem with(uint32_t styles) const {
        DialogItem item = *this;
        item.style |= styles;
        return item;
    }
    constexpr DialogItem without(uint32_t styles) const {
        DialogItem item = *this;
        item.style &= ~styles;
        return item;
    }
    /// Out of sight and out of reach: it only holds a value.
    constexpr DialogItem hidden() const {
        DialogItem item = with(WS_DISABLED);
        item.shown = false;
        return item;
    }
};

struct DialogTemplate {
    /// Of the client area.
    SIZE size;
    /// Later items lie over earlier ones, and Tab visits them in this order.
    std::span<const DialogItem> items;
};

/// The kinds of item, for writing templates as tables.
namespace dlg {

constexpr DialogItem label(std::string_view text, DialogRect place, int id = IDC_STATIC) {
    return {"Static", id, text, place, SS_LEFT | WS_GROUP};
}
constexpr DialogItem icon(Artwork artwork, DialogRect place, int id = IDC_STATIC) {
    return {.className = "Static", .id = id, .place = place, .style = SS_ICON | WS_GROUP, .icon = artwork};
}
constexpr DialogItem rectangle(int id, DialogRect place) {
    return {"Static", id, {}, place, SS_GRAYRECT | WS_GROUP};
}
constexpr DialogItem groupBox(std::string_view text, DialogRect place) {
    return {"Button", IDC_STATIC, text, place, BS_GROUPBOX | WS_GROUP};
}
constexpr DialogItem pushButton(int id, std::string_view text, DialogRect place) {
    return {"Button", id, text, place, BS_PUSHBUTTON | WS_TABSTOP};
}
constexpr DialogItem checkBox(int id, std::string_view text, DialogRect place) {
    return {"Button", id, text, place, BS_AUTOCHECKBOX | WS_TABSTOP};
}
constexpr DialogItem optionButton(int id, std::string_view text, DialogRect place) {
    return {"Button", id, text, place, BS_AUTORADIOBUTTON};
}
/// One line that scrolls as it is typed into.
constexpr DialogItem edit(int id, DialogRect place) {
    return {"Edit", id, {}, place, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, WS_EX_CLIENTEDGE};
}
/// The height is that of the box with its list open.
constexpr DialogItem dropList(int id, DialogRect place, std::span<const std::string_view> choices = {}) {
    return {"ComboBox", id, {}, place, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, true, choices};
}
/// The same with a field to type into.
constexpr DialogItem comboBox(int id, DialogRect place, std::span<const std::string_view> choices) {
    return dropList(id, place, choices).without(CBS_DROPDOWNLIST).with(CBS_DROPDOWN | CBS_AUTOHSCROLL);
}

}  // namespace dlg
