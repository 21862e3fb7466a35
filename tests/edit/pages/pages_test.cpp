/*
 * Exercises the property pages of the edits: the help topic each page requests, when a page counts
 * as changed, and what happens to the settings file when defaults cannot be saved. Most tests
 * script the container's page dialog; the dirty test creates and activates a page directly,
 * because it asks the page for its state between steps.
 */
#include <filesystem>

#include "platform/framework/stock_pages/page_factory.h"
#include "platform/ole/browsing.h"
#include "platform/user/dialog.h"
#include "tests/support/container_test.h"
#include "tests/support/file_size_limit.h"

namespace {

using testing::EndsWith;

class EditPages : public ContainerTest {};

TEST_F(EditPages, EachPageAsksForItsOwnHelpTopic) {
    const struct {
        std::string kind;
        std::string page;
        int context;
    } cases[]{
        {"Text", "MXText Specific", 4009},
        {"Text", "Characters", 4010},
        {"Text", "General", 4002},
        {"Date", "MXDate specific", 4004},
        {"Date", "Values", 4005},
        {"Time", "MXTime specific", 4007},
        {"Time", "Values", 4008},
        {"Long", "MXLong specific", 4006},
        {"Double", "MXDouble specific", 4003},
        {"Currency", "MXCurrency specific", 4001},
        {"Label", "General", 4002},
    };
    for (const auto& [kind, page, context] : cases) {
        // Removing the control at the end frees the name "c" for the next case. Only the end of
        // the output is compared, since the folder before Help depends on where the test runs.
        EXPECT_THAT(Run("trace form help\nnew c MXTEXT.MX" + kind + "Ctrl.1 0 0\npages c\npage \"" + page +
                        "\"\npress 9\nremove c"),
                    EndsWith("\\\\Help\\\\MXTEXT.HLP\" " + std::to_string(context) + "\n"));
    }
}

TEST_F(EditPages, OnlyEditsMakeAPageDirty) {
    Run("new c MXTEXT.MXTextCtrl.1 0 0");
    const Ref<IPropertyPage> page =
        CreatePropertyPage(ControlNamed<ISpecifyPropertyPages>("c")->GetPages().front());
    page->SetObjects({ControlNamed("c")});
    const HWND window = page->Activate(container().form().GetHwnd(), {});
    ShowWindow(window, true);
    EXPECT_FALSE(page->IsPageDirty());
    for (const int saveOrReset : {228, 229}) {
        // The second round writes the same "%" again, so writing to the field marks the page even
        // if its text stays equal.
        SetWindowText(GetDlgItem(window, 219), "%");
        EXPECT_TRUE(page->IsPageDirty());
        SendMessage(GetDlgItem(window, saveOrReset), BM_CLICK);
        EXPECT_FALSE(page->IsPageDirty());
    }
}

TEST_F(EditPages, ASettingsFileThatCannotBeWrittenStaysAsItWas) {
    constexpr std::string_view kSettings = "[MXText Settings]\r\nMask=UU\r\n";
    WriteFile("LS4WIN.INI", kSettings);
    std::filesystem::permissions(PathOf("LS4WIN.INI"), std::filesystem::perms::owner_read);
    // Both buttons are pressed while the file is read-only; the control must still report the
    // typed mask afterwards, not the "UU" of the file.
    EXPECT_THAT(
        Run("new c MXTEXT.MXTextCtrl.1 0 0\npages c\nitem 219 \"%\"\npress 228\npress 229\ncancel\nget c.Mask"),
        EndsWith("\"%\"\n"));
    EXPECT_EQ(ReadFile("LS4WIN.INI"), kSettings);
}

TEST_F(EditPages, DefaultsThatCannotBeSavedWholeAreNotSavedAtAll) {
    constexpr std::string_view kSettings = "[MXText Settings]\r\nMask=UU\r\n";
    WriteFile("LS4WIN.INI", kSettings);
    // The 100 spare bytes let a save begin but not finish, so a half-written section would show up
    // in the comparison below.
    const FileSizeLimit fullDisk{kSettings.size() + 100};
    Run("new c MXTEXT.MXTextCtrl.1 0 0\npages c\nitem 219 \"%\"\npress 228\ncancel");
    EXPECT_EQ(ReadFile("LS4WIN.INI"), kSettings);
}

}  // namespace
