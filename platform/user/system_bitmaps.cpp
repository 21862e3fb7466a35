/*
 * Draws the system bitmaps from character art instead of loading them. The check box bitmap is a
 * sheet of three rows by four columns, put together by CheckBoxes from cells that either FlatCell
 * or SunkenCell draws, depending on the look in force at the call. Each cell starts as a plain
 * ground on which outline and mark are overlaid. The combo arrow is one picture for both looks.
 */
#include "platform/user/system_bitmaps.h"

#include <array>

#include "platform/kernel/system.h"

namespace {

// clang-format off
constexpr auto kFlatBox = std::to_array<std::string_view>({
    "#############",
    "#           #",
    "#           #",
    "#           #",
    "#           #",
    "#           #",
    "#           #",
    "#           #",
    "#           #",
    "#           #",
    "#           #",
    "#           #",
    "#############",
});

constexpr auto kFlatRing = std::to_array<std::string_view>({
    "    #####    ",
    "  ##     ##  ",
    " #         # ",
    " #         # ",
    "#           #",
    "#           #",
    "#           #",
    "#           #",
    "#           #",
    " #         # ",
    " #         # ",
    "  ##     ##  ",
    "    #####    ",
});

// Fits pixel for pixel inside kFlatRing and has the same size, so both are laid at the cell's
// corner and together make a ring of double thickness.
constexpr auto kFlatRingLining = std::to_array<std::string_view>({
    "             ",
    "    #####    ",
    "  ##     ##  ",
    "  #       #  ",
    " #         # ",
    " #         # ",
    " #         # ",
    " #         # ",
    " #         # ",
    "  #       #  ",
    "  ##     ##  ",
    "    #####    ",
});

constexpr auto kFlatDot = std::to_array<std::string_view>({
    "  ###  ",
    " ##### ",
    "#######",
    "#######",
    "#######",
    " ##### ",
    "  ###  ",
});

constexpr auto kSunkenBox = std::to_array<std::string_view>({
    "++++++++++++.",
    "+##########-.",
    "+#         -.",
    "+#         -.",
    "+#         -.",
    "+#         -.",
    "+#         -.",
    "+#         -.",
    "+#         -.",
    "+#         -.",
    "+#         -.",
    "+-----------.",
    ".............",
});

constexpr auto kTick = std::to_array<std::string_view>({
    "      #",
    "     ##",
    "#   ###",
    "## ### ",
    "#####  ",
    " ###   ",
    "  #    ",
});

// The circle fills columns and rows 0 to 11; the last column and row are only ground.
constexpr auto kSunkenRing = std::to_array<std::string_view>({
    "----++++-----",
    "--++####++---",
    "-+##    ##.--",
    "-+#      -.--",
    "+#        -.-",
    "+#        -.-",
    "+#        -.-",
    "+#        -.-",
    "-+#      -.--",
    "-+--    --.--",
    "--..----..---",
    "----....-----",
    "-------------",
});

constexpr auto kSmallDot = std::to_array<std::string_view>({
    " ## ",
    "####",
    "####",
    " ## ",
});

constexpr auto kComboArrow = std::to_array<std::string_view>({
    "--###--",
    "--###--",
    "--###--",
    "#######",
    "-#####-",
    "--###--",
    "---#---",
    "-------",
    "#######",
});
// clang-format on

constexpr int kCellHeight = 13;
// The columns are plain, checked, pressed, and pressed and checked.
constexpr int kColumns = 4;
constexpr int kRows = 3;

// The values are the row numbers in the sheet, so their order is part of its layout.
enum Row { kCheckBoxRow, kOptionRow, kGrayedRow };

struct Cell {
    Row row;
    bool checked;
    bool pressed;
};

// Transparent pixels leave the target as it was. The picture must fit into the target at `at`, as
// nothing here clips it.
void Overlay(Image& target, POINT at, const Image& picture) {
    for (int y = 0; y < picture.size().cy; ++y) {
        for (int x = 0; x < picture.size().cx; ++x) {
            if (picture.at({x, y}) != kTransparent) target.at(at + POINT{x, y}) = picture.at({x, y});
        }
    }
}

/// Blackens the pixels inside a flat box for which `inked` holds.
void InkBox(Image& cell, auto inked) {
    // Runs from 1 to 11, which spares the outline at 0 and 12.
    for (int y = 1; y < kCellHeight - 1; ++y) {
        for (int x = 1; x < kCellHeight - 1; ++x) {
            if (inked(x, y)) cell.at({x, y}) = kBlack;
        }
    }
}

Image FlatCell(Cell cell) {
    // One pixel wider than the 13 columns of the artwork; the last column stays white.
    Image image{{kCellHeight + 1, kCellHeight}, kWhite};
    if (cell.row == kOptionRow) {
        Overlay(image, {}, ImageFromArtwork(kFlatRing));
        if (cell.pressed) Overlay(image, {}, ImageFromArtwork(kFlatRingLining));
        // The dot is 7 wide, which leaves 3 on either side of it in 13.
        if (cell.checked) Overlay(image, {3, 3}, ImageFromArtwork(kFlatDot));
        return image;
    }
    Overlay(image, {}, ImageFromArtwork(kFlatBox));
    // Covers pixels 2 to 10, so a pressed box gets a second line at 1 and 11, just inside its
    // outline.
    const RECT insideLining = RECT::Of({kCellHeight, kCellHeight}).shrunk(2);
    InkBox(image, [&](int x, int y) {
        // A grayed box is filled with a checkerboard, another one crossed along both diagonals,
        // for example (1, 11), (6, 6) and (11, 1). An unchecked grayed box looks like an ordinary
        // one.
        const bool mark = cell.row == kGrayedRow ? (x + y) % 2 == 0 : x == y || x + y == kCellHeight - 1;
        return (cell.checked && mark) || (cell.pressed && !insideLining.contains({x, y}));
    });
    return image;
}

Image SunkenCell(Cell cell) {
    const bool option = cell.row == kOptionRow;
    // A gray ground stands for both pressed and grayed, so those cells look alike in the grayed
    // row.
    Image image{{kCellHeight, kCellHeight}, cell.pressed || cell.row == kGrayedRow ? kLightGray : kWhite};
    Overlay(image, {}, ImageFromArtwork(option ? kSunkenRing : kSunkenBox));
    // Centred in the circle rather than in the cell: 4 + 4 + 4 = 12.
    if (cell.checked && option) Overlay(image, {4, 4}, ImageFromArtwork(kSmallDot));
    if (cell.checked && !option) Overlay(image, {3, 3}, ImageFromArtwork(kTick));
    return image;
}

Image CheckBoxes(Image (*drawCell)(Cell)) {
    // An empty Cell is an unchecked box, drawn here just for its size. That lets one function lay
    // out both looks: flat cells give a sheet of 56 by 39, sunken ones 52 by 39.
    const SIZE cell = drawCell({}).size();
    Image sheet{{cell.cx * kColumns, cell.cy * kRows}};
    for (const Row row : {kCheckBoxRow, kOptionRow, kGrayedRow}) {
        // Odd columns are checked and the last two pressed. In the flat sheet the checked and
        // pressed option button is thus at (42, 13).
        for (int column = 0; column < kColumns; ++column)
            Overlay(sheet, {column * cell.cx, row * cell.cy}, drawCell({row, column % 2 == 1, column >= 2}));
    }
    return sheet;
}

}  // namespace

Bitmap LoadBitmap(SystemBitmap bitmap) {
    // Every value other than OBM_COMBO gets the check box sheet.
    if (bitmap == OBM_COMBO) return Bitmap{ImageFromArtwork(kComboArrow)};
    return HasNewLook() ? Bitmap{CheckBoxes(SunkenCell)} : Bitmap{CheckBoxes(FlatCell), 1};
}
