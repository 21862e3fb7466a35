#include "platform/kernel/profile.h"

#include "platform/kernel/registry.h"
#include "tests/support/system_test.h"

namespace {

using Profiles = SystemTest;

TEST_F(Profiles, ReadingTrimsAndIgnoresCase) {
    WriteFile("A.INI",
              "[Other]\nkey=no\n[ Main ]\r\n;key=comment\r\n KEY = \" a;b \" \r\nempty=\r\nbig=70000x\r\n");
    EXPECT_EQ(FindPrivateProfileString("main", "key", "A.INI"), " a;b ");
    EXPECT_EQ(GetPrivateProfileString("main", "key", "", 3, "A.INI"), " a");
    EXPECT_EQ(GetPrivateProfileString("main", "empty", "default", 20, "A.INI"), "");
    EXPECT_EQ(GetPrivateProfileString("main", "absent", "default", 20, "A.INI"), "default");
    EXPECT_EQ(GetPrivateProfileInt("main", "big", 1, "A.INI"), 70000 - 65536);
    EXPECT_EQ(GetPrivateProfileInt("main", "empty", 1, "A.INI"), 0);
}

TEST_F(Profiles, WritingLeavesTheRestAloneAndCannotAddLines) {
    WriteFile("A.INI", "; note\r\n[one]\r\na = 1\r\n\r\n[two]\r\nb=2\r\n");
    EXPECT_TRUE(WritePrivateProfileString("ONE", "c", "x\r\n[evil]\r\nd=4", "A.INI"));
    EXPECT_TRUE(WritePrivateProfileString("two", "b", " ", "A.INI"));
    EXPECT_EQ(ReadFile("A.INI"), "; note\r\n[one]\r\na = 1\r\nc=x\r\n\r\n[two]\r\nb=\" \"\r\n");
    EXPECT_TRUE(DeletePrivateProfileSection("one", "A.INI"));
    EXPECT_TRUE(DeletePrivateProfileSection("absent", "A.INI"));
    EXPECT_EQ(ReadFile("A.INI"), "; note\r\n[two]\r\nb=\" \"\r\n");
}

TEST_F(Profiles, AReadOnlyFileStaysAsItWas) {
    WriteFile("A.INI", "[one]\na=1\n");
    std::filesystem::permissions(PathOf("A.INI"), std::filesystem::perms::owner_read);
    EXPECT_FALSE(WritePrivateProfileString("one", "a", "2", "A.INI"));
    EXPECT_FALSE(DeletePrivateProfileSection("one", "A.INI"));
    EXPECT_EQ(ReadFile("A.INI"), "[one]\na=1\n");
}

TEST_F(Profiles, DeletingARegistryKeyTakesItsSubkeysOnly) {
    Registry registry;
    for (const char* key : {"a", "a\\b", "ab"}) registry.SetValue(key, "x = y");
    registry.DeleteKey("A");
    ASSERT_TRUE(registry.Commit());
    EXPECT_EQ(ReadFile("REG.DAT"), "ab = x = y\n");
    EXPECT_EQ(RegQueryValue("AB"), "x = y");
}

TEST_F(Profiles, ABatchOfRegistryChangesIsSeenAtOnceAndWrittenAtItsEnd) {
    WriteFile("REG.DAT", "old = 0\n");
    RegistryBatch batch;
    for (const char* key : {"a", "b"}) {
        Registry registry;
        registry.SetValue(key, "1");
        ASSERT_TRUE(registry.Commit());
    }
    EXPECT_EQ(RegQueryValue("a"), "1");
    EXPECT_EQ(ReadFile("REG.DAT"), "old = 0\n");
    ASSERT_TRUE(batch.Commit());
    EXPECT_EQ(ReadFile("REG.DAT"), "old = 0\na = 1\nb = 1\n");
}

}  // namespace
