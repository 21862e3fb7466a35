/*
 * Writes a profile or the registration database, reads it through the program's calls, changes it
 * behind their back and reads again, so that a value remembered from an earlier read shows as a
 * mismatch. Overwrite and RewriteWithinTheSecond change a file in place, LetAge waits until its
 * stamp lies in the past, and MappedFile changes it without moving a stamp. Other tests compare
 * the written file byte for byte, with changes committed one at a time or held in a batch until
 * its Commit.
 */
#include "platform/kernel/profile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <ctime>
#include <fstream>
#include <functional>

#include "platform/kernel/registry.h"
#include "tests/support/system_test.h"

namespace {

using Profiles = SystemTest;

/// Another program's edit: the same file, rewritten where it is.
void Overwrite(const std::string& path, std::string_view contents) {
    // The stream is a temporary, so the file is flushed and closed before the function returns.
    // Truncating keeps the same file, where a replacement would be a new one.
    std::ofstream{path, std::ios::binary | std::ios::trunc} << contents;
}

/// Waits until the clock that stamps files has passed this file's last change, as it has for any file that was not
/// written just now.
void LetAge(const std::string& path) {
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    const auto stamp = std::pair{status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
    // Waits while the clock still equals the stamp, since another change within the same tick
    // would get that stamp too. The coarse clock is the one to ask: a finer one would run ahead of
    // the stamps.
    for (timespec now{};
         clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0 && std::pair{now.tv_sec, now.tv_nsec} <= stamp;) {
    }
}

TEST_F(Profiles, ReadingTrimsAndIgnoresCase) {
    WriteFile("A.INI",
              "[Other]\nkey=no\n[ Main ]\r\n;key=comment\r\n KEY = \" a;b \" \r\nempty=\r\nbig=70000x\r\n");
    // The quotes go, but the blanks inside them stay, and so does the semicolon, which starts a
    // comment only at the beginning of a line.
    EXPECT_EQ(FindPrivateProfileString("main", "key", "A.INI"), " a;b ");
    // The size of 3 counts the terminating zero, which leaves two characters.
    EXPECT_EQ(GetPrivateProfileString("main", "key", "", 3, "A.INI"), " a");
    // A key that is present but empty counts as found: the text is empty and the number below is
    // 0, and neither falls back to the default.
    EXPECT_EQ(GetPrivateProfileString("main", "empty", "default", 20, "A.INI"), "");
    EXPECT_EQ(GetPrivateProfileString("main", "absent", "default", 20, "A.INI"), "default");
    // Digits are read up to the x, and the result wraps at 16 bits: 70000 becomes 4464.
    EXPECT_EQ(GetPrivateProfileInt("main", "big", 1, "A.INI"), 70000 - 65536);
    EXPECT_EQ(GetPrivateProfileInt("main", "empty", 1, "A.INI"), 0);
}

TEST_F(Profiles, EveryChangeToTheFileShowsAtTheNextRead) {
    const std::string path = PathOf("A.INI");
    // Both ages are needed: a fresh file may change again under the same stamp, while an old one
    // is where remembering the contents is tempting.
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
        // Nothing has changed since the last read, so this covers the repeated read of a file that
        // has meanwhile grown old.
        EXPECT_EQ(FindPrivateProfileString("s", "k", "A.INI"), "2");
        ASSERT_TRUE(WritePrivateProfileString("s", "k", "3", "A.INI"));
        EXPECT_EQ(FindPrivateProfileString("s", "k", "A.INI"), "3");
        age();
        std::filesystem::remove(path);
        // A missing file must not answer from what was read before, and the file created next must
        // be noticed in turn.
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
        // A new Registry object has to see the change just as the plain query does.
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
    // This sets the times of access and of modification. The time of the last status change cannot
    // be set, and moves to the present with this call.
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times.data(), 0), 0);
}

TEST_F(Profiles, FilesStampedAtAnyTimeAreReadAndWritten) {
    // Past April 2262 a stamp no longer fits a 64-bit count of nanoseconds; before 1970 it is negative.
    for (const time_t seconds : {time_t{10'413'792'000}, time_t{INT64_MAX / 2}, time_t{-1'000'000'000}}) {
        SCOPED_TRACE(seconds);
        WriteFile("WIN.INI", "[intl]\nsTime=.\n");
        WriteFile("REG.DAT", "a = 1\n");
        // The largest count of nanoseconds is added, so that a sum of both parts is tried at its
        // extreme as well.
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

/// Rewritten where it is, at the same size, and stamped to the whole second as some file systems do: the size and
/// the time it last changed are those of the text it replaced.
void RewriteWithinTheSecond(const std::string& path, std::string_view contents) {
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    // A text of another size would give the change away, and the test would prove nothing.
    ASSERT_EQ(before.st_size, std::ssize(contents));
    Overwrite(path, contents);
    // After a first call the stamp is already on the whole second, so a second call leaves the
    // modification time exactly as it was.
    SetStamps(path, {before.st_mtim.tv_sec, 0});
}

/// A shared mapping of a file. Once a page of it has been written, writing it again moves none of the file's
/// stamps.
class MappedFile {
public:
    explicit MappedFile(const std::string& path) {
        struct stat status {};
        const int file = open(path.c_str(), O_RDWR);
        if (file >= 0 && fstat(file, &status) == 0) {
            m_size = status.st_size;
            m_bytes = mmap(nullptr, m_size, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        }
        // The mapping outlives the descriptor, which is therefore closed at once.
        if (file >= 0) close(file);
    }
    // A copy would unmap the same pages a second time.
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() {
        if (m_bytes != MAP_FAILED) munmap(m_bytes, m_size);
    }

    void Write(std::string_view contents) {
        ASSERT_NE(m_bytes, MAP_FAILED);
        // The mapping cannot grow the file, so the new text has to fill it exactly.
        ASSERT_EQ(contents.size(), m_size);
        std::ranges::copy(contents, static_cast<char*>(m_bytes));
    }

private:
    void* m_bytes = MAP_FAILED;
    size_t m_size = 0;
};

/// One profile or the registration database, read and written through the calls of a program.
struct Database {
    const char* file;
    std::function<std::optional<std::string>(const char* key)> read;
    std::function<bool(const char* key, const char* value)> write;
};

const Database kDatabases[]{
    {"WIN.INI", [](const char* key) { return FindPrivateProfileString("intl", key, "WIN.INI"); },
     [](const char* key, const char* value) { return WritePrivateProfileString("intl", key, value, "WIN.INI"); }},
    {"LS4WIN.INI", [](const char* key) { return FindPrivateProfileString("MXText Settings", key, "LS4WIN.INI"); },
     [](const char* key, const char* value) {
         return WritePrivateProfileString("MXText Settings", key, value, "LS4WIN.INI");
     }},
    {"REG.DAT", [](const char* key) { return RegQueryValue(key); },
     [](const char* key, const char* value) {
         Registry registry;
         registry.SetValue(key, value);
         return registry.Commit();
     }},
};

/// The two texts that a database is given, of the same size.
std::pair<std::string, std::string> TextsOf(const Database& database) {
    // Compared as text, since two equal literals need not share an address.
    if (std::string_view{database.file} == "REG.DAT") return {"a = 1111\n", "a = 2222\n"};
    const std::string section = std::string_view{database.file} == "WIN.INI" ? "[intl]\n" : "[MXText Settings]\n";
    return {section + "a=1111\n", section + "a=2222\n"};
}

TEST_F(Profiles, AChangeThatKeepsTheSizeAndStampsShowsAtTheNextReadAndAWriteKeepsIt) {
    for (const Database& database : kDatabases) {
        for (const bool mapped : {false, true}) {
            SCOPED_TRACE(std::string{database.file} +
                         (mapped ? ", written through a mapping" : ", within the second"));
            const auto [before, after] = TextsOf(database);
            const std::string path = PathOf(database.file);
            WriteFile(database.file, before);
            MappedFile mapping{path};
            // The page is written once before the file ages, so that the stamps move now and not
            // at the write under test.
            if (mapped) mapping.Write(before);
            LetAge(path);
            ASSERT_EQ(database.read("a"), "1111");
            if (mapped) {
                mapping.Write(after);
            } else {
                RewriteWithinTheSecond(path, after);
            }
            EXPECT_EQ(database.read("a"), "2222");
            // Writing another key rewrites the file. Had it started from remembered text, the
            // value of a would fall back to 1111.
            ASSERT_TRUE(database.write("b", "3"));
            EXPECT_EQ(database.read("a"), "2222");
            EXPECT_EQ(database.read("b"), "3");
        }
    }
}

TEST_F(Profiles, AWriteStillUnderWayWhenTheFileIsReadShowsWholeAtTheNextRead) {
    for (const Database& database : kDatabases) {
        SCOPED_TRACE(database.file);
        const auto [before, after] = TextsOf(database);
        WriteFile(database.file, before);
        LetAge(PathOf(database.file));
        ASSERT_EQ(database.read("a"), "1111");

        // The other program has copied the first half of its text when this one reads, in a later tick of the
        // clock; it copies the rest within the same whole second.
        const std::string half = after.substr(0, after.size() - 3) + before.substr(before.size() - 3);
        RewriteWithinTheSecond(PathOf(database.file), half);
        // By the time of the read the half-written file looks old and settled, so neither its age
        // nor, after the next rewrite, its size and modification time tell that it changed again.
        LetAge(PathOf(database.file));
        EXPECT_EQ(database.read("a"), "2211");
        RewriteWithinTheSecond(PathOf(database.file), after);
        EXPECT_EQ(database.read("a"), "2222");
        ASSERT_TRUE(database.write("b", "3"));
        EXPECT_EQ(database.read("a"), "2222");
    }
}

TEST_F(Profiles, RegistryChangesAreMadeToTheDatabaseAsItIsWhenTheyAreWritten) {
    WriteFile("REG.DAT", "a = 1\n");
    Registry registry;
    registry.SetValue("b", "2");
    // The pending b is not tied to the contents at the time of SetValue: the commit adds it to
    // whatever the file holds by then.
    Overwrite(PathOf("REG.DAT"), "a = 3\nc = 4\n");
    EXPECT_EQ(registry.QueryValue("a"), "3");
    ASSERT_TRUE(registry.Commit());
    EXPECT_EQ(ReadFile("REG.DAT"), "a = 3\nc = 4\nb = 2\n");

    RegistryBatch batch;
    Registry first;
    first.DeleteKey("c");
    // Inside the batch this commit succeeds without writing. Reads lay the held changes over the
    // current file, so a shows the other program's 5 while c stays deleted.
    ASSERT_TRUE(first.Commit());
    Overwrite(PathOf("REG.DAT"), "a = 5\nc = 4\nb = 2\n");
    EXPECT_EQ(RegQueryValue("a"), "5");
    EXPECT_EQ(RegQueryValue("c"), std::nullopt);
    Registry second;
    second.SetValue("d", "6");
    ASSERT_TRUE(second.Commit());
    Overwrite(PathOf("REG.DAT"), "a = 7\nc = 4\nb = 2\n");
    // The batch's Commit tests false when it has succeeded, the reverse of the registry's own. The
    // held changes meet the newest file: a = 7 is kept, c goes, d is added.
    ASSERT_FALSE(batch.Commit());
    EXPECT_EQ(ReadFile("REG.DAT"), "a = 7\nb = 2\nd = 6\n");
}

TEST_F(Profiles, WritingLeavesTheRestAloneAndCannotAddLines) {
    WriteFile("A.INI", "; note\r\n[one]\r\na = 1\r\n\r\n[two]\r\nb=2\r\n");
    // The value ends at its first line break. The section is found whatever its case, and the new
    // key goes behind its last entry, before the blank line.
    EXPECT_TRUE(WritePrivateProfileString("ONE", "c", "x\r\n[evil]\r\nd=4", "A.INI"));
    // A lone blank is written in quotes, as it would otherwise be trimmed away when read.
    EXPECT_TRUE(WritePrivateProfileString("two", "b", " ", "A.INI"));
    EXPECT_EQ(ReadFile("A.INI"), "; note\r\n[one]\r\na = 1\r\nc=x\r\n\r\n[two]\r\nb=\" \"\r\n");
    EXPECT_TRUE(DeletePrivateProfileSection("one", "A.INI"));
    // Deleting a section that is not there counts as success.
    EXPECT_TRUE(DeletePrivateProfileSection("absent", "A.INI"));
    EXPECT_EQ(ReadFile("A.INI"), "; note\r\n[two]\r\nb=\" \"\r\n");
}

TEST_F(Profiles, ABatchOfProfileChangesIsSeenAtOnceAndWrittenWholeAtItsEnd) {
    WriteFile("A.INI", "[s]\nold=0\n[t]\nx=1\n");
    {
        ProfileBatch batch;
        ASSERT_TRUE(WritePrivateProfileString("s", "a", "1", "A.INI"));
        ASSERT_TRUE(DeletePrivateProfileSection("t", "A.INI"));
        EXPECT_EQ(FindPrivateProfileString("s", "a", "A.INI"), "1");
        EXPECT_EQ(FindPrivateProfileString("t", "x", "A.INI"), std::nullopt);
        // The calls already answer with the changes, but the file is untouched until the commit.
        EXPECT_EQ(ReadFile("A.INI"), "[s]\nold=0\n[t]\nx=1\n");
        ASSERT_FALSE(batch.Commit());
        EXPECT_EQ(ReadFile("A.INI"), "[s]\nold=0\na=1\n");
    }
    {
        ProfileBatch abandoned;
        // A batch that ends without Commit drops its changes, although the write itself reported
        // success.
        ASSERT_TRUE(WritePrivateProfileString("s", "b", "2", "A.INI"));
    }
    EXPECT_EQ(ReadFile("A.INI"), "[s]\nold=0\na=1\n");
}

TEST_F(Profiles, AReadOnlyFileStaysAsItWas) {
    WriteFile("A.INI", "[one]\na=1\n");
    std::filesystem::permissions(PathOf("A.INI"), std::filesystem::perms::owner_read);
    // Both calls have to report the refusal, so that a caller does not take the change for saved.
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
        {"Key = 1\nkey = 2\n", "KEY", "1"}, {"a=1\na = 2\n", "a", "1"},       {"a = b = c\n", "a", "b = c"},
        {"a = b = c\n", "a = b", "c"},      {"ab = 1\n", "a", std::nullopt},  {"a\\b = 1\n", "A\\B", "1"},
        {"a  = 1\n", "a", std::nullopt},    {"a  = 1\n", "a ", "1"},          {"x = 0\r\na = 1\r\n", "A", "1"},
        {"a = 1\r = 2\n", "a", "1"},        {"a\r = 1\n", "a", std::nullopt}, {"x = 0\n\na = 1\n", "A", "1"},
    };
    // The first line that fits wins. A key is followed by " = " or, as edited by hand, a bare =,
    // and may itself contain the separator: "a = b = c" answers to a with "b = c" and to "a = b"
    // with c. A further blank belongs to the key.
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
    // The file is the one left by the last case. B and b are one key, written with the later
    // spelling and value.
    EXPECT_EQ(ReadFile("REG.DAT"), "x = 0\n\na = 1\nb = y\na\\b = z\n");
}

/// As files written or edited elsewhere end them; what the database does not understand stays where it was.
TEST_F(Profiles, LinesEndWithABreakOfAnyKind) {
    WriteFile("REG.DAT", "a = 1\rb = 2\rnot a key\r\n\rc = 3\n");
    EXPECT_EQ(RegQueryValue("b"), "2");
    EXPECT_EQ(RegQueryValue("c"), "3");
    Registry registry;
    registry.SetValue("d", "4");
    ASSERT_TRUE(registry.Commit());
    // Writing the database turns each kind of break into \n, and the empty line between \r\n and
    // \r is kept.
    EXPECT_EQ(ReadFile("REG.DAT"), "a = 1\nb = 2\nnot a key\n\nc = 3\nd = 4\n");

    WriteFile("A.INI", "[s]\rk=1\r[t]\rj=2");
    EXPECT_EQ(FindPrivateProfileString("t", "j", "A.INI"), "2");
    ASSERT_TRUE(WritePrivateProfileString("s", "k", "3", "A.INI"));
    ASSERT_TRUE(WritePrivateProfileString("t", "i", "4", "A.INI"));
    // A profile keeps its own kind of break instead. The last line had none, so it gets one before
    // the new key follows.
    EXPECT_EQ(ReadFile("A.INI"), "[s]\rk=3\r[t]\rj=2\ri=4\r");
}

/// Written, it would make lines of its own, which a batch would not have laid.
TEST_F(Profiles, ARegistryKeyWithALineBreakIsRefusedWithTheChangesBesideIt) {
    WriteFile("REG.DAT", "a = 1\n");
    for (const bool batched : {false, true}) {
        std::optional<RegistryBatch> batch;
        if (batched) batch.emplace();
        Registry registry;
        registry.SetValue("b", "2");
        registry.SetValue("c\nd", "3");
        EXPECT_FALSE(registry.Commit());
        // The valid b is dropped along with the refused key, and within a batch the refused commit
        // leaves nothing behind to be written.
        EXPECT_EQ(RegQueryValue("b"), std::nullopt);
        if (batch) {
            EXPECT_FALSE(batch->Commit());
        }
        EXPECT_EQ(ReadFile("REG.DAT"), "a = 1\n");
    }
}

TEST_F(Profiles, DeletingARegistryKeyTakesItsSubkeysOnly) {
    Registry registry;
    for (const char* key : {"a", "a\\b", "ab"}) registry.SetValue(key, "x = y");
    // Subkeys are told by the backslash, so ab stays although it begins with the same letter; the
    // case of the key does not matter.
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
    ASSERT_FALSE(batch.Commit());
    // The two commits came from separate objects and land in the order they were made.
    EXPECT_EQ(ReadFile("REG.DAT"), "old = 0\na = 1\nb = 1\n");
}

// Makes one change with a Registry of its own; a change without a value deletes the key. Within a
// batch the commit only adds the change to it.
void CommitAlone(const RegistryChange& change) {
    Registry registry;
    change.value ? registry.SetValue(change.key, *change.value) : registry.DeleteKey(change.key);
    ASSERT_TRUE(registry.Commit());
}

TEST_F(Profiles, ABatchLaysChangesAsWritingEachOnItsOwnWould) {
    const std::pair<const char*, std::vector<RegistryChange>> cases[] = {
        {"Key = 1\nx = 0\n", {{"KEY", "2"}, {"key", "3"}, {"x\\y", "4"}}},
        {"a  = 1\n", {{"a ", "2"}, {"a", "3"}}},
        {"", {{"a", "b = c"}, {"a = b", "d"}, {"A = B", "e"}, {"a =", "f"}}},
        {"a = 1\r\nb = 2\r\n",
         {{"b", std::nullopt}, {"B", "3"}, {"a\\c", "4"}, {"A", std::nullopt}, {"a\\C", "5"}}},
    };
    for (const auto& [file, changes] : cases) {
        WriteFile("REG.DAT", file);
        for (const RegistryChange& change : changes) CommitAlone(change);
        // The file that results from separate writes is the measure for the batch, so no expected
        // text is spelled out.
        const std::string alone = ReadFile("REG.DAT");

        WriteFile("REG.DAT", file);
        RegistryBatch batch;
        // Changes can affect one another's lines. Setting a to "b = c" makes the line "a = b = c",
        // which the next key, "a = b", finds as its own; and deleting A also takes the a\c that
        // was set just before.
        for (const RegistryChange& change : changes) CommitAlone(change);
        ASSERT_FALSE(batch.Commit());
        EXPECT_EQ(ReadFile("REG.DAT"), alone) << file;
    }
}

}  // namespace
