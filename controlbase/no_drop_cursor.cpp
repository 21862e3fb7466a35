/*
 * Gives the system's IDC_NO cursor where that loads, and otherwise one drawn from the artwork
 * below.
 */
#include "controlbase/no_drop_cursor.h"

namespace {

constexpr SIZE kCursorSize{32, 32};
constexpr POINT kHotSpot{15, 15};
// Centres the sign of 20 by 20 in the cursor: 6 + 20 + 6 = 32.
constexpr POINT kSignOrigin{6, 6};

// clang-format off
constexpr std::string_view kSign[]{
    "       ######       ",
    "     ##......##     ",
    "   ##..........##   ",
    "  #....######....#  ",
    "  #..##      #...#  ",
    " #..#       #.....# ",
    " #..#      #...#..# ",
    "#..#      #...# #..#",
    "#..#     #...#  #..#",
    "#..#    #...#   #..#",
    "#..#   #...#    #..#",
    "#..#  #...#     #..#",
    "#..# #...#      #..#",
    " #..#...#      #..# ",
    " #.....#       #..# ",
    "  #...#      ##..#  ",
    "  #....######....#  ",
    "   ##..........##   ",
    "     ##......##     ",
    "       ######       ",
};
// clang-format on

Image CursorImage() {
    const Image sign = ImageFromArtwork(kSign);
    Image image{kCursorSize, kTransparent};
    // Row y of the sign goes to row 6 + y, so its last, 19, lands on 25. The margin around it
    // stays transparent.
    for (int y = 0; y < sign.size().cy; ++y)
        std::copy_n(sign.row(y), sign.size().cx, &image.at(kSignOrigin + POINT{0, y}));
    return image;
}

}  // namespace

HCURSOR NoDropCursor() {
    if (const HCURSOR system = LoadCursor(IDC_NO)) return system;
    // Stays empty for as long as IDC_NO loads. Once made, it serves the later calls too.
    static Icon fallback;
    if (!fallback) fallback = Icon{CursorImage(), kHotSpot};
    return {.icon = fallback};
}
