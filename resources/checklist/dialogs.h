#pragma once

#include <array>

#include "platform/user/dialog_template.h"

constexpr SIZE kListPageSize{250, 110};

enum ListPageItem {
    IDC_TOOLTIP = 202,
    IDC_CAPTION = 213,
    IDC_THREED = 214,
    IDC_LEFTMARGIN = 215,
    IDC_BORDERSTYLE = 217,
    IDC_ITEMALIGNMENT = 218,
    IDC_BORDEREFFECT = 219,
    IDC_TOPMARGIN = 220,
    IDC_ALIGNMENT = 221,
    IDC_ITEMGAP = 222,
    IDC_SPACING = 223,
    IDC_SAVE_AS_DEFAULT = 224,
    IDC_RESET_DEFAULT = 225,
    IDC_ABOUT = 226,
    IDC_CONTENTS = 235,
    IDC_MOUSEPOINTER = 245,
};

constexpr DialogItem kSaveButton = dlg::pushButton(IDC_SAVE_AS_DEFAULT, "Save As Default", {189, 62, 60, 15});
constexpr DialogItem kResetButton = dlg::pushButton(IDC_RESET_DEFAULT, "Reset Default", {189, 78, 60, 15});
constexpr DialogItem kAboutButton = dlg::pushButton(IDC_ABOUT, "About", {189, 94, 60, 15});

constexpr auto GeneralPageItems(DialogRect pointerLabel, DialogRect captionLabel) {
    return std::array{
        dlg::label("ItemAlignment", {1, 1, 46, 12}, 208),
        dlg::dropList(IDC_ITEMALIGNMENT, {54, 1, 76, 68}),
        dlg::label("BorderStyle", {7, 16, 41, 12}, 205),
        dlg::dropList(IDC_BORDERSTYLE, {54, 15, 76, 60}),
        dlg::label("BorderEffect", {7, 31, 43, 12}, 209),
        dlg::dropList(IDC_BORDEREFFECT, {54, 29, 76, 40}),
        dlg::label("MousePointer", pointerLabel, 234),
        dlg::dropList(IDC_MOUSEPOINTER, {54, 43, 76, 40}),
        dlg::label("Alignment", {7, 59, 34, 12}, 207),
        dlg::dropList(IDC_ALIGNMENT, {54, 57, 76, 40}),
        dlg::label("ItemGap", {7, 74, 34, 12}, 212),
        dlg::edit(IDC_ITEMGAP, {54, 71, 76, 13}),
        dlg::label("Tool Tip:", {7, 89, 34, 12}, 201),
        dlg::edit(IDC_TOOLTIP, {54, 86, 76, 13}),
        dlg::label("Caption", captionLabel, 203),
        dlg::edit(IDC_CAPTION, {174, 1, 70, 13}),
        dlg::label("LeftMargin", {134, 16, 34, 12}, 206),
        dlg::edit(IDC_LEFTMARGIN, {174, 15, 70, 13}),
        dlg::label("TopMargin", {134, 30, 34, 12}, 210),
        dlg::edit(IDC_TOPMARGIN, {174, 29, 70, 13}),
        dlg::label("Spacing", {134, 44, 34, 12}, 211),
        dlg::edit(IDC_SPACING, {174, 43, 70, 13}),
        dlg::checkBox(IDC_THREED, "Three-D", {133, 60, 49, 9}),
        kSaveButton,
        kResetButton,
        kAboutButton,
    };
}

constexpr auto kCheckGeneralItems = GeneralPageItems({1, 46, 49, 10}, {134, 2, 34, 12});
constexpr auto kOptionGeneralItems = GeneralPageItems({2, 45, 46, 10}, {134, 3, 34, 12});

constexpr auto kContentsItems = std::to_array({
    dlg::label("Enter contents:", {7, 4, 54, 11}),
    dlg::edit(IDC_CONTENTS, {68, 8, 112, 91})
        .without(ES_AUTOHSCROLL)
        .with(ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL),
    kSaveButton,
    kResetButton,
    kAboutButton,
});
