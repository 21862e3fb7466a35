#include "tests/support/built_ins_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ButtonBuiltIns : public BuiltInsTest {};

constexpr std::string_view kProgId = "MXCMD.MXCmdCtrl.1";
const DefaultsPage kPage{std::string{kProgId}, "General", 220, 221, "MXCmd Settings"};

TEST_F(ButtonBuiltIns, ResetDefaultPutsBackWhatANewButtonHas) {
    EXPECT_THAT(ChangedByResetDefault(kPage), IsEmpty());
}

TEST_F(ButtonBuiltIns, AButtonLoadedFromNothingDiffersOnlyByItsCaptionAndStockColours) {
    // A stored set holds the stock colours as every control does, with the window's colours for a default; a reset
    // gives the button's face and text.
    EXPECT_THAT(Differences(ReadNew(kProgId), ReadLoadedFromNothing(kProgId)),
                ElementsAre("BackColor: -2147483633 -> -2147483643", "Caption: \"c\" -> \"\"",
                            "ForeColor: -2147483630 -> -2147483640"));
}

TEST_F(ButtonBuiltIns, SaveAsDefaultWritesEachKeyFromThePropertyOfItsName) {
    EXPECT_THAT(SavedUnlikeTheirProperties(kPage), IsEmpty());
}

}  // namespace
