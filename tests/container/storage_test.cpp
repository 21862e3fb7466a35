/*
 * Checks how forms are saved and loaded, and how files that cannot be used are reported. The
 * fixture saves a form with one edit; tests then change the live form or the file, load or save
 * again, and compare the answer and the form with what was there before. A load or save that fails
 * has to leave the form, or the old file, as it was. The later tests put pipes, directories and a
 * size limit in the way of forms, pictures, databases and settings.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include "container/form_file.h"
#include "container/libraries.h"
#include "tests/support/container_test.h"
#include "tests/support/file_size_limit.h"

namespace {

class Storage : public ContainerTest {
protected:
    // The script decodes the escapes itself, so the text holds a line break, a quote and the byte
    // E9, each of which has to survive the file.
    Storage() { Run("new edit MXTEXT.MXTextCtrl.1 5 6 70 20\nset edit.Text \"a\\r\\n\\\"\\xE9\"\nsave \"form\""); }
};

TEST_F(Storage, ALoadedFormIsTheSavedOne) {
    const Variant text = GetProperty(*ControlNamed("edit"), "Text");
    // The control named other is not in the file, so a single site afterwards shows that a load
    // replaces the form and does not add to it.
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
    // Starts with an empty file and stops one byte short of the whole, so even the loss of the
    // last byte has to be noticed.
    for (size_t length = 0; length < whole.size(); ++length) {
        WriteFile("cut", whole.substr(0, length));
        ASSERT_THAT(Run("load \"cut\""), testing::StartsWith("error 0x80000008 \"Cannot load cut: ")) << length;
    }
    EXPECT_EQ(ControlNamed("edit"), before);
}

TEST_F(Storage, AControlThatCannotBeMadeLeavesTheFormAlone) {
    WriteFile("other",
              "Lumiset form 1\ncontrol a \"MXTEXT.MXTextCtrl.1\" 0 0 9 9 0\ncontrol b \"Gone.1\" 0 0 9 9 1\nend\n");
    // Control a could be made, but b stops the load; Left is still 5, so the old edit was not
    // given up for a half-loaded form.
    EXPECT_EQ(Run("load \"other\"\nget edit.Left"), "error 0x800401F3 \"Unknown ProgID Gone.1\"\n5\n");
}

TEST_F(Storage, AFailedSaveLeavesTheOldFile) {
    const std::string before = ReadFile("form");
    std::filesystem::permissions(PathOf("form"), std::filesystem::perms::owner_read);
    EXPECT_EQ(Run("remove edit\nsave \"form\""), "error 0x80000008 \"Cannot write form: Permission denied\"\n");
    EXPECT_EQ(ReadFile("form"), before);
}

/// A pipe, with a writer that never writes, would keep a reader waiting for ever.
class Pipe {
public:
    explicit Pipe(const std::string& path) {
        EXPECT_EQ(mkfifo(path.c_str(), 0666), 0);
        // Opening for both reading and writing does not wait for another end, and the descriptor
        // held here counts as a writer, so a reader would block instead of seeing the end of the
        // file.
        m_writer = open(path.c_str(), O_RDWR | O_NONBLOCK);
    }
    // A copy would close the same descriptor a second time.
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe() { close(m_writer); }

private:
    int m_writer;
};

TEST_F(Storage, RefusesAnythingButAFile) {
    const Pipe pipe{PathOf("pipe")};
    Check(R"(
        load "pipe"
        > error 0x80000008 "Cannot read pipe: it is not a file"
        save "pipe"
        > error 0x80000008 "Cannot write pipe: it is not a file"
        set edit.MouseIcon picture:"pipe"
        > error 0x80000008 "Cannot read pipe: it is not a file"
        database "pipe"
        > error 0x80000008 "Cannot open pipe: it is not a file")");
    EXPECT_EQ(Run("pages edit\npage \"Pictures\"\nitem \"File\" \"" + PathOf("pipe") + "\"\nok\ncancel"),
              "\"MXText Specific\"\n\"Characters\"\n\"General\"\n\"Colors\"\n\"Fonts\"\n\"Pictures\"\n"
              "message \"Cannot read " +
                  PathOf("pipe") + ": it is not a file\"\n");

    for (const char* file : {"WIN.INI", "LS4WIN.INI"}) {
        SCOPED_TRACE(file);
        // The destructor closes the descriptor but does not delete the path, so WIN.INI is still a
        // pipe during the second pass. Making a date control passes without a message in both;
        // writing a setting is what reports the pipe.
        const Pipe settings{PathOf(file)};
        EXPECT_EQ(Run("new d MXTEXT.MXDateCtrl.1 0 30\nremove d"), "");
        EXPECT_EQ(Run("profile \"" + std::string{file} + "\" \"intl\" \"sTime\" \".\""),
                  "error 0x80000008 \"Cannot write " + std::string{file} + ": it is not a file\"\n");
    }
    // mkfifo fails on a path that exists, so the real file has to go first.
    std::filesystem::remove(PathOf("REG.DAT"));
    const Pipe database{PathOf("REG.DAT")};
    EXPECT_EQ(Run("new other MXTEXT.MXTextCtrl.1 0 0"),
              "error 0x80040150 \"REG.DAT cannot be read: it is not a file\"\n");
}

double ProcessorSeconds() {
    timespec now{};
    // Counts the processor time of this thread alone, so a busy machine or a wait does not use up
    // the limit.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// A damaged or hostile form cannot hold a load up: its entries are read and loaded in one pass.
TEST_F(Storage, LoadsAFormOfManyEntriesInOnePass) {
    std::string form = "Lumiset form 1\ncontrol big \"MXTEXT.MXTextCtrl.1\" 0 0 100 20 0\n";
    // The names all differ. Comparing each with those before it would take about 20,000,000,000
    // comparisons, which the limit below is there to catch.
    for (int i = 0; i < 200'000; ++i) form += "    \"Junk" + std::to_string(i) + "\" short 1\n";
    WriteFile("big", form + "end\n");
    const double start = ProcessorSeconds();
    EXPECT_EQ(Run("load \"big\"\nget big.Width"), "100\n");
    EXPECT_LT(ProcessorSeconds() - start, 20);
}

TEST_F(Storage, AnEntryNamedAgainTakesThePlaceOfTheFirst) {
    const auto records = ParseFormFile(
        "Lumiset form 1\ncontrol a \"A.1\" 0 0 9 9 0\n \"Size\" short 1\n \"b\" short 2\n \"SIZE\" short 3\nend\n");
    // Names match whatever their case: SIZE gives its value 3 to the first entry, which keeps its
    // place and its spelling Size.
    const std::vector<PropertySet::Entry> entries{{"Size", int16_t{3}}, {"b", int16_t{2}}};
    EXPECT_EQ(records.at(0).properties->entries, entries);
}

TEST_F(Storage, SaysWhyASettingsFileCannotBeUsed) {
    std::filesystem::create_directory(PathOf("WIN.INI"));
    EXPECT_EQ(Run(R"(profile "WIN.INI" "a" "b" "c")"),
              "error 0x80000008 \"Cannot write WIN.INI: Is a directory\"\n");
    {
        // The value alone has 20 characters, so the write cannot fit in 10 bytes. The block keeps
        // the limit away from the steps below.
        const FileSizeLimit fullDisk{10};
        EXPECT_EQ(Run(R"(profile "A.INI" "a" "b" "longer than the disk")"),
                  "error 0x80000008 \"Cannot write A.INI: File too large\"\n");
    }

    std::filesystem::remove(PathOf("REG.DAT"));
    std::filesystem::create_directory(PathOf("REG.DAT"));
    std::ostringstream problems;
    // The failure is written to the stream, not thrown; making a control afterwards reports the
    // same reason as an error.
    RegisterLibraries(problems);
    EXPECT_EQ(problems.str(), "Cannot register the libraries. REG.DAT cannot be read: Is a directory\n");
    EXPECT_EQ(Run("new other MXTEXT.MXTextCtrl.1 0 0"),
              "error 0x80040150 \"REG.DAT cannot be read: Is a directory\"\n");

    // Comes last, since the steps above need the directory for their own files.
    std::filesystem::remove_all(PathOf(""));
    EXPECT_EQ(Run("new other MXTEXT.MXTextCtrl.1 0 0"),
              "error 0x80040150 \"REG.DAT cannot be read: the Windows directory is gone\"\n");
    EXPECT_EQ(Run(R"(profile "WIN.INI" "a" "b" "c")"),
              "error 0x80000008 \"Cannot write WIN.INI: the Windows directory is gone\"\n");
}

}  // namespace
