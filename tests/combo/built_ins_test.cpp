/*
 * Compares the values of a new combo box with those it has after Reset on its defaults page and
 * after loading from nothing, and checks that each saved key matches its property. Each comparison
 * yields a list of differences, which must be empty.
 */
#include "tests/support/built_ins_test.h"

namespace {

using testing::IsEmpty;

class ComboBuiltIns : public BuiltInsTest {};

constexpr std::string_view kProgId = "MXCOMB16.MXComboBoxCtrl.1";
// The Defaults page writes the section, and leaves the controls as they are.
const DefaultsPage kPage{std::string{kProgId}, "Defaults", 201, 202, "MXComboBox Control"};

TEST_F(ComboBuiltIns, ResetDefaultsSavesWhatANewComboBoxHas) {
    const Snapshot fresh = ReadNew(kProgId);
    EXPECT_THAT(Differences(fresh, ReadNewAfterPressing(kPage, kPage.reset)), IsEmpty());
    // Without this the test would also pass if the button had written nothing.
    EXPECT_THAT(SettingsSection(kPage.section), testing::Not(IsEmpty()));
}

TEST_F(ComboBuiltIns, AComboBoxLoadedFromNothingIsANewOne) {
    EXPECT_THAT(Differences(ReadNew(kProgId), ReadLoadedFromNothing(kProgId)), IsEmpty());
}

TEST_F(ComboBuiltIns, SaveAsDefaultWritesEachKeyFromThePropertyOfItsName) {
    EXPECT_THAT(SavedUnlikeTheirProperties(kPage), IsEmpty());
}

}  // namespace
