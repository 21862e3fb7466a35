#include "resources/cmdbutton/page_dialog.h"

#include "shared/page_design.h"

namespace {

constexpr PageButtons kButtons;

constexpr std::array kItems{
    dlg::label("&Caption:", {4, 6, 52, 9}),
    dlg::edit(IDC_CAPTION, {58, 4, 195, 12}),
    dlg::label("T&oolTip:", {4, 21, 52, 9}),
    dlg::edit(IDC_TOOLTIP, {58, 19, 195, 12}),
    dlg::label("Caption&Position:", {4, 37, 54, 9}),
    dlg::dropList(IDC_CAPTIONPOSITION, {58, 35, 114, 70}),
    dlg::label("Multi&Line:", {4, 52, 52, 9}),
    dlg::dropList(IDC_MULTILINE, {58, 50, 114, 60}),
    dlg::label("ChiselTe&xt:", {4, 67, 52, 9}),
    dlg::dropList(IDC_CHISELTEXT, {58, 65, 114, 50}),
    dlg::label("&Style:", {4, 82, 52, 9}),
    dlg::dropList(IDC_STYLE, {58, 80, 114, 40}),
    dlg::label("&DataMethod:", {4, 97, 52, 9}),
    dlg::dropList(IDC_DATAMETHOD, {58, 95, 114, 100}),
    dlg::label("&MousePointer:", {4, 112, 52, 9}),
    dlg::dropList(IDC_MOUSEPOINTER, {58, 110, 114, 100}),
    dlg::label("&BorderStyle", {4, 127, 52, 9}),
    dlg::dropList(IDC_BORDERSTYLE, {58, 125, 114, 50}),
    dlg::label("Bevel&Width:", {180, 37, 44, 9}),
    dlg::edit(IDC_BEVELWIDTH, {225, 35, 28, 12}),
    dlg::label("&ZoomFactor:", {180, 52, 44, 9}),
    dlg::edit(IDC_ZOOMFACTOR, {225, 50, 28, 12}),
    dlg::checkBox(IDC_TOGGLE, "&Toggle", {180, 67, 74, 10}),
    dlg::checkBox(IDC_BUTTONSTATE, "ButtonState - &Up", {180, 82, 74, 10}),
    dlg::checkBox(IDC_MOUSEFOCUS, "Mouse&Focus", {180, 97, 74, 10}),
    dlg::checkBox(IDC_SIZEPICTURE, "SizePictu&re", {180, 112, 74, 10}),
    dlg::checkBox(IDC_ENABLED, "&Enabled", {180, 127, 74, 10}),
    dlg::pushButton(kButtons.save, "Save As Default", {4, 145, 70, 14}),
    dlg::pushButton(kButtons.reset, "Reset Default", {78, 145, 70, 14}),
    dlg::pushButton(kButtons.about, "About...", {203, 145, 50, 14}),
};

}  // namespace

constexpr DialogTemplate kButtonPageDialog{{257, 163}, kItems};
