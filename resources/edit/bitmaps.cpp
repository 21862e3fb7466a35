#include "resources/edit/bitmaps.h"

namespace {

// clang-format off
constexpr std::string_view kText[]{
    "----------------",
    "----------------",
    "----------------",
    "################",
    "#..............#",
    "#.bb..b...#....#",
    "#...b.bb..#....#",
    "#.bbb.b.b.#....#",
    "#.b.b.b.b.#....#",
    "#.bbb.bb..#.++.#",
    "#..............#",
    "################",
    "----------------",
    "----------------",
    "----------------",
};
// clang-format on

constexpr BitmapResource kBitmaps[]{
    {IDB_TEXT, kText},
};

}  // namespace

std::span<const BitmapResource> EditBitmaps() {
    return kBitmaps;
}
