/*
 * Calls the registration entry points of the control libraries and checks what they leave in
 * REG.DAT, then how long a library stays loaded. A test either calls an entry point of one library
 * directly or lets RegisterLibraries go over a folder, and reads the result through RegQueryValue
 * or as the text of the file. Looking up a ProgID needs a registration first, so the order of the
 * calls within a test matters.
 */
#include <sstream>

#include "container/libraries.h"
#include "platform/kernel/files.h"
#include "platform/kernel/registry.h"
#include "platform/ole/activation.h"
#include "tests/support/system_test.h"

namespace {

class Module : public SystemTest {
protected:
    // This body runs before the destructor of SystemTest, so libraries that the test no longer
    // uses are let go first.
    ~Module() override { CoFreeUnusedLibraries(); }

    HRESULT Call(const char* entryPoint) const {
        return CoLoadLibrary(m_file).GetProcAddress<DllFunction>(entryPoint)();
    }

    std::string m_file = ProgramFolder() / "MXTEXT16.OCX";
};

TEST_F(Module, UnregisteringRemovesAllThatRegisteringWrote) {
    // This entry is there before registering and must survive unregistering byte for byte. The
    // HELPDIR expected below is the same folder.
    const std::string foreign = "Software\\Mirevane\\Lumiset\\HelpDirectory = C:\\APPS\\HELP\n";
    WriteFile("REG.DAT", foreign);
    ASSERT_EQ(Call("DllRegisterServer"), S_OK);
    const std::string key = "CLSID\\" + CLSIDFromProgID("MXTEXT.MXTextCtrl.1").ToString();
    EXPECT_EQ(key, "CLSID\\{A5CC20A3-B5F5-11CD-98EC-0020AF234C9D}");
    EXPECT_EQ(RegQueryValue(key), "Mirevane Text Control");
    EXPECT_EQ(RegQueryValue(key + "\\InprocServer"), ToDosPath(m_file));
    // The registry holds the number as decimal text: 0x20191 is stored as 131473.
    EXPECT_EQ(RegQueryValue(key + "\\MiscStatus"), std::to_string(0x20191));
    EXPECT_EQ(RegQueryValue("TypeLib\\{A5CC20C4-B5F5-11CD-98EC-0020AF234C9D}\\4.1\\HELPDIR"), "C:\\APPS\\HELP");
    ASSERT_EQ(Call("DllUnregisterServer"), S_OK);
    EXPECT_EQ(ReadFile("REG.DAT"), foreign);
}

TEST_F(Module, RegisteringStopsAtTheTypeLibraryWhenNothingCanBeWritten) {
    // A folder of this name stands where the registry file would be, so the file cannot be
    // written.
    std::filesystem::create_directory(PathOf("REG.DAT"));
    EXPECT_EQ(Call("DllRegisterServer"), 0x80040200);
}

TEST_F(Module, TypeLibraryIsRegisteredUnderItsOwnLocale) {
    struct Case {
        const char* library;
        const char* path;
        const char* otherPath;
    };
    // Each library comes with the locale key that it must have and one that it must not have,
    // whose absence reads as nullopt.
    for (const auto& [library, path, otherPath] : {
             Case{"MXCMD16.OCX", "TypeLib\\{E2690E23-9719-101B-9306-0020AF234C9D}\\4.1\\409\\win16",
                  "TypeLib\\{E2690E23-9719-101B-9306-0020AF234C9D}\\4.1\\0\\win16"},
             Case{"MXTEXT16.OCX", "TypeLib\\{A5CC20C4-B5F5-11CD-98EC-0020AF234C9D}\\4.1\\0\\win16",
                  "TypeLib\\{A5CC20C4-B5F5-11CD-98EC-0020AF234C9D}\\4.1\\409\\win16"},
         }) {
        const std::string file = ProgramFolder() / library;
        ASSERT_EQ(CoLoadLibrary(file).GetProcAddress<DllFunction>("DllRegisterServer")(), S_OK) << library;
        EXPECT_EQ(RegQueryValue(path), ToDosPath(file)) << library;
        EXPECT_EQ(RegQueryValue(otherPath), std::nullopt) << library;
    }
}

TEST_F(Module, ALibraryWithAClassMissingIsRegisteredAgain) {
    std::ostringstream problems;
    RegisterLibraries(problems);
    const std::string textClass = "CLSID\\{A5CC20A3-B5F5-11CD-98EC-0020AF234C9D}";
    ASSERT_EQ(RegQueryValue(textClass + "\\InprocServer"), ToDosPath(m_file));
    Registry halfDone;
    // Only the two keys of one class are deleted, and whatever else was registered stays. The
    // second RegisterLibraries must notice the gap and put both keys back.
    halfDone.DeleteKey("MXTEXT.MXTextCtrl.1");
    halfDone.DeleteKey(textClass);
    ASSERT_TRUE(halfDone.Commit());

    RegisterLibraries(problems);
    EXPECT_EQ(RegQueryValue("MXTEXT.MXTextCtrl.1\\CLSID"), "{A5CC20A3-B5F5-11CD-98EC-0020AF234C9D}");
    EXPECT_EQ(RegQueryValue(textClass + "\\InprocServer"), ToDosPath(m_file));
    EXPECT_EQ(problems.str(), "");
}

TEST_F(Module, ACompleteRegistrationIsNotWrittenAgain) {
    std::ostringstream problems;
    RegisterLibraries(problems);
    const std::string registered = ReadFile("REG.DAT");
    // With the file read-only, the second call must neither report a problem nor change the text.
    std::filesystem::permissions(PathOf("REG.DAT"), std::filesystem::perms::owner_read);
    RegisterLibraries(problems);
    EXPECT_EQ(problems.str(), "");
    EXPECT_EQ(ReadFile("REG.DAT"), registered);
}

TEST_F(Module, RegisteringAnswersTheLibrariesOfTheFolderAndSaysWhenItHoldsNone) {
    std::ostringstream problems;
    EXPECT_THAT(RegisterLibraries(ProgramFolder(), problems),
                testing::ElementsAre("MXCHK16.OCX", "MXCMD16.OCX", "MXCOMB16.OCX", "MXOPT16.OCX", "MXTEXT16.OCX",
                                     "MXVLST16.OCX"));
    EXPECT_EQ(problems.str(), "");

    const std::string empty = PathOf("empty");
    std::filesystem::create_directory(empty);
    EXPECT_THAT(RegisterLibraries(empty, problems), testing::IsEmpty());
    EXPECT_THAT(RegisterLibraries(PathOf("absent"), problems), testing::IsEmpty());
    // Both calls have added to the same stream, so the messages stand in the order of the calls.
    EXPECT_THAT(problems.str(), testing::StartsWith("There are no control libraries in " + empty +
                                                    "\nCannot read " + PathOf("absent") + ". "));
}

TEST_F(Module, StaysLoadedWhileAnObjectLives) {
    Call("DllRegisterServer");
    Ref<IUnknown> control = CoCreateInstance(CLSIDFromProgID("MXTEXT.MXTextCtrl.1"));
    CoFreeUnusedLibraries();
    EXPECT_THAT(DescribeLeftovers(), testing::Contains("libraries still alive: 1"));
    // The last reference has to go before the libraries are freed, or the file would still be
    // mapped into the process.
    control = {};
    CoFreeUnusedLibraries();
    std::error_code error;
    EXPECT_THAT(ReadWholeFile("/proc/self/maps", error).value(), testing::Not(testing::HasSubstr("MXTEXT16.OCX")));
}

}  // namespace
