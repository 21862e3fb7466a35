#include "resources/edit/about_boxes.h"

#include <array>

namespace {

constexpr auto kCaptions = std::to_array<std::string_view>({
    "About MXText Custom Control",
    "About MXDate Custom Control",
    "About MXTime Custom Control",
    "About MXLong Custom Control",
    "About MXDouble Custom Control",
    "About MXCurrency Control",
    "About MXLabel Custom Control",
});

// clang-format off
constexpr std::string_view kIcon[]{
    "################",
    "#..............#",
    "#.bb.bb.b.++.+.#",
    "#..............#",
    "################",
    "                ",
    "################",
    "#..............#",
    "#.......bbb.bb.#",
    "#..............#",
    "################",
    "                ",
    "################",
    "#.bbbb.#.......#",
    "#......#.......#",
    "################",
};
// clang-format on

}  // namespace

AboutInfo EditAboutBox(size_t section) {
    return {kCaptions.at(section), "MXTEXT16/32.OCX", kIcon};
}
