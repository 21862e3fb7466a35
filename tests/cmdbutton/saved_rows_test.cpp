#include "tests/support/saved_rows_test.h"
#include "cmdbutton/command_button.h"

namespace {

class ButtonSavedRows : public SavedRowsTest {};

const DefaultsPage kPage{"MXCMD.MXCmdCtrl.1", "General", 220, 221, "MXCmd Settings"};
/// The size, which is saved from the extender's Height and Width.
const std::vector<std::string> kSize{"HdnHeight", "HdnWidth"};

TEST_F(ButtonSavedRows, SaveAsDefaultGivesANewButtonTheValueAndResetDefaultTheBuiltInOne) {
    CheckSavedRows(kPage, FactsOf(CMXCmdCtrl::Properties()), 0, kSize);
}

TEST_F(ButtonSavedRows, EveryRowWithAPageRowIsOnThePage) {
    CheckOnPage(kPage, FactsOf(CMXCmdCtrl::Properties()));
}

}  // namespace
