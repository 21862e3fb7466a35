#include "resources/cmdbutton/resources.h"

namespace {

// clang-format off
constexpr std::string_view kToolboxPicture[]{
    "----------------",
    "-##############-",
    "#.............+#",
    "#.-----------++#",
    "#.---b-------++#",
    "#.---bbb-----++#",
    "#.---bBBbb---++#",
    "#.---bBBBBb--++#",
    "#.---bBBbb---++#",
    "#.---bbb-----++#",
    "#.---b-------++#",
    "#.+++++++++++++#",
    "#++++++++++++++#",
    "-##############-",
    "----------------",
};
// clang-format on

constexpr BitmapResource kBitmaps[]{{IDB_MXCMD, kToolboxPicture}};

}  // namespace

std::span<const BitmapResource> ButtonBitmaps() {
    return kBitmaps;
}

constexpr AboutInfo kButtonAbout{"About MXCmd Custom Control", "MXCMD16/32.OCX", kToolboxPicture};
