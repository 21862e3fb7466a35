#include "platform/kernel/profile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <ctime>
#include <fstream>

#include "platform/kernel/registry.h"
#include "tests/support/system_test.h"

namespace {

using Profiles = SystemTest;

/// Another program's edit: the same file, rewritten where it is.
void Overwrite(const std::string& path, std::string_view contents) {
    std::ofstream{path, std::ios::binary | std::ios::trunc} << contents;
}

/// Waits until the clock that stamps files has passed this file's last change, as it has for any file that was not
/// written just now. Only such a file is kept in memory between reads.
void LetAge(const std::string& path) {
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    const auto stamp = std::pair{status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
    for (timespec now{};
         clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0 && std::pair{now.tv_sec, now.tv_nsec} <= stamp;) {
    }
}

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

TEST_F(Profiles, EveryChangeToTheFileShowsAtTheNextRead) {
    const std::string path = PathOf("A.INI");
    for (const bool aged : {false, true}) {
        SCOPED_TRACE(aged ? "a file written earlier" : "a file written just now");
        const auto age = [&] {
            if (aged) LetAge(path);
        };
        WriteFile("A.INI", "[s]\nk=1\n");
        age();
        EXPECT_EQ(FindPrivateProfileString("s", "k", "A.INI"), "1");
        Overwrite(path, "[s]\nk=2\n");
        EXPECT_EQ(FindPrivateProfileString("s", "k", "A.INI"), "2");
        age();
        EXPECT_EQ(FindPrivateProfileString("s", "k", "A.INI"), "2");
        ASSERT_TRUE(WritePrivateProfileString("s", "k", "3", "A.INI"));
        EXPECT_EQ(FindPrivateProfileString("s", "k", "A.INI"), "3");
        age();
        std::filesystem::remove(path);
        EXPECT_EQ(FindPrivateProfileString("s", "k", "A.INI"), std::nullopt);
        Overwrite(path, "[s]\nk=4\n");
        EXPECT_EQ(GetPrivateProfileInt("s", "k", 0, "A.INI"), 4);
    }
}

TEST_F(Profiles, EveryChangeToTheRegistrationDatabaseShowsAtTheNextRead) {
    const std::string path = PathOf("REG.DAT");
    for (const bool aged : {false, true}) {
        SCOPED_TRACE(aged ? "a file written earlier" : "a file written just now");
        WriteFile("REG.DAT", "a = 1\n");
        if (aged) LetAge(path);
        EXPECT_EQ(RegQueryValue("a"), "1");
        Overwrite(path, "a = 2\n");
        EXPECT_EQ(RegQueryValue("a"), "2");
        EXPECT_EQ(Registry{}.QueryValue("a"), "2");
        if (aged) LetAge(path);
        EXPECT_EQ(RegQueryValue("a"), "2");
        Registry registry;
        registry.SetValue("a", "3");
        ASSERT_TRUE(registry.Commit());
        EXPECT_EQ(RegQueryValue("a"), "3");
        std::filesystem::remove(path);
        EXPECT_EQ(RegQueryValue("a"), std::nullopt);
    }
}

/// Both stamps of the file, as a file system may hold them.
void SetStamps(const std::string& path, timespec when) {
    const std::array<timespec, 2> times{when, when};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times.data(), 0), 0);
}

TEST_F(Profiles, FilesStampedAtAnyTimeAreReadAndWritten) {
    // Past April 2262 a stamp no longer fits a 64-bit count of nanoseconds; before 1970 it is negative.
    for (const time_t seconds : {time_t{10'413'792'000}, time_t{INT64_MAX / 2}, time_t{-1'000'000'000}}) {
        SCOPED_TRACE(seconds);
        WriteFile("WIN.INI", "[intl]\nsTime=.\n");
        WriteFile("REG.DAT", "a = 1\n");
        for (const char* file : {"WIN.INI", "REG.DAT"}) SetStamps(PathOf(file), {seconds, 999'999'999});
        EXPECT_EQ(GetProfileString("intl", "sTime", ":", 2), ".");
        EXPECT_EQ(RegQueryValue("a"), "1");
        EXPECT_TRUE(WritePrivateProfileString("intl", "sTime", "-", "WIN.INI"));
        EXPECT_EQ(GetProfileString("intl", "sTime", ":", 2), "-");
        Registry registry;
        registry.SetValue("a", "2");
        ASSERT_TRUE(registry.Commit());
        EXPECT_EQ(RegQueryValue("a"), "2");
    }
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

TEST_F(Profiles, RegistryKeysAreFoundInLinesAsWrittenOrAsEditedByHand) {
    struct Case {
        const char* file;
        const char* key;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"Key = 1\nkey = 2\n", "KEY", "1"}, {"a=1\na = 2\n", "a", "1"},      {"a = b = c\n", "a", "b = c"},
        {"a = b = c\n", "a = b", "c"},      {"ab = 1\n", "a", std::nullopt}, {"a\\b = 1\n", "A\\B", "1"},
        {"a  = 1\n", "a", std::nullopt},    {"a  = 1\n", "a ", "1"},         {"x = 0\n\na = 1\n", "A", "1"},
    };
    for (const auto& [file, key, value] : cases) {
        WriteFile("REG.DAT", file);
        EXPECT_EQ(RegQueryValue(key), value) << file << key;
    }

    Registry registry;
    registry.SetValue("B", "x");
    registry.SetValue("b", "y");
    registry.SetValue("a\\b", "z");
    EXPECT_EQ(registry.QueryValue("B"), "y");
    ASSERT_TRUE(registry.Commit());
    EXPECT_EQ(ReadFile("REG.DAT"), "x = 0\n\na = 1\nb = y\na\\b = z\n");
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
