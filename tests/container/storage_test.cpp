#include "tests/support/container_test.h"

namespace {

class Storage : public ContainerTest {
protected:
    Storage() { Run("new edit MXTEXT.MXTextCtrl.1 5 6 70 20\nset edit.Text \"a\\r\\n\\\"\\xE9\"\nsave \"form\""); }
};

TEST_F(Storage, ALoadedFormIsTheSavedOne) {
    const Variant text = GetProperty(*ControlNamed("edit"), "Text");
    EXPECT_EQ(Run("remove edit\nnew other MXTEXT.MXTextCtrl.1 0 0\nload \"form\"\nget edit.Top\nget edit.Width"),
              "6\n70\n");
    EXPECT_EQ(GetProperty(*ControlNamed("edit"), "Text"), text);
    EXPECT_EQ(container().form().sites().size(), 1);
}

TEST_F(Storage, AControlLeftOutOfTheTabOrderStaysOut) {
    EXPECT_EQ(Run("set edit.TabStop false\nsave \"form\"\nset edit.TabStop true\nload \"form\"\nget edit.TabStop"),
              "false\n");
    EXPECT_THAT(ReadFile("form"), testing::HasSubstr(" notabstop\n"));
}

TEST_F(Storage, AFileThatIsCutShortAnywhereLeavesTheFormAlone) {
    const std::string whole = ReadFile("form");
    const Ref<IDispatch> before = ControlNamed("edit");
    for (size_t length = 0; length < whole.size(); ++length) {
        WriteFile("cut", whole.substr(0, length));
        ASSERT_THAT(Run("load \"cut\""), testing::StartsWith("error 0x80000008 \"Cannot load cut: ")) << length;
    }
    EXPECT_EQ(ControlNamed("edit"), before);
}

TEST_F(Storage, AControlThatCannotBeMadeLeavesTheFormAlone) {
    WriteFile("other",
              "Lumiset form 1\ncontrol a \"MXTEXT.MXTextCtrl.1\" 0 0 9 9 0\ncontrol b \"Gone.1\" 0 0 9 9 1\nend\n");
    EXPECT_EQ(Run("load \"other\"\nget edit.Left"), "error 0x800401F3 \"Unknown ProgID Gone.1\"\n5\n");
}

TEST_F(Storage, AFailedSaveLeavesTheOldFile) {
    const std::string before = ReadFile("form");
    std::filesystem::permissions(PathOf("form"), std::filesystem::perms::owner_read);
    EXPECT_EQ(Run("remove edit\nsave \"form\""), "error 0x80000008 \"Cannot write form: Permission denied\"\n");
    EXPECT_EQ(ReadFile("form"), before);
}

}  // namespace
