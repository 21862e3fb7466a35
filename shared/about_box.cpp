/*
 * Builds the About dialog as one array of items at fixed positions and runs it modally. The
 * product's icon and texts are constant, while the caller's AboutInfo supplies the caption, the
 * second icon, the file name, the version and the date.
 */
#include "shared/about_box.h"

#include <array>

#include "platform/user/dialog.h"

namespace {

// clang-format off
constexpr std::string_view kProductIcon[]{
    "bbbbbbbbbbbbbbbb",
    "bbbbbbbbbbYbbbbb",
    "bb..bbbYbbYbbYbb",
    "bb..bbbbYbbbYbbb",
    "bb..bbbbbYYYbbbb",
    "bb..bbYYbYYYbYYb",
    "bb..bbbbbYYYbbbb",
    "bb..bbbbYbbbYbbb",
    "bb..bbbYbbYbbYbb",
    "bb..bbbbbbYbbbbb",
    "bb..bbbbbbbbbbbb",
    "bb..bbbbbbbbbbbb",
    "bb...........bbb",
    "bb...........bbb",
    "bbbbbbbbbbbbbbbb",
    "bbbbbbbbbbbbbbbb",
};
// clang-format on

constexpr SIZE kSize{219, 203};
// Both rules run from x 10 to 209, which leaves a margin of 10 on either side of the width of 219.
constexpr int kUpperRule = 301;
constexpr int kLowerRule = 302;

// The middle of these texts is 34 + 151 / 2 = 109.5, half of the dialog's width, so a change of
// kSize has to move them too.
constexpr DialogItem centered(std::string_view text, int y) {
    return dlg::label(text, {34, y, 151, 9}).with(SS_CENTER);
}

}  // namespace

void ShowAboutBox(const AboutInfo& about) {
    const std::array items{
        dlg::icon(kProductIcon, {10, 12, 22, 20}),
        centered("Lumiset", 12),
        centered("OLE Custom Controls", 23),
        dlg::icon(about.icon, {187, 12, 22, 20}),
        dlg::label("Control:", {60, 48, 34, 9}),
        dlg::label(about.fileName, {98, 48, 100, 9}),
        dlg::label("Version:", {60, 60, 34, 9}),
        dlg::label(about.version, {98, 60, 100, 9}),
        dlg::label("Date:", {60, 72, 34, 9}),
        dlg::label(about.date, {98, 72, 100, 9}),
        dlg::rectangle(kUpperRule, {10, 94, 199, 1}),
        centered("Mirevane", 109),
        centered("Edits, labels, buttons and lists", 126),
        centered("for forms and their data", 137),
        dlg::rectangle(kLowerRule, {10, 162, 199, 1}),
        dlg::pushButton(IDOK, "OK", {84, 176, 50, 14}).with(BS_DEFPUSHBUTTON),
    };
    Dialog{}.DoModal(about.caption, {kSize, items});
}
