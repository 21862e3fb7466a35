// Several programs with one Windows directory: each writer's changes stay, and readers see whole files.

#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/kernel/ansi.h"
#include "platform/kernel/files.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/registry.h"
#include "tests/support/system_test.h"

namespace {

using SharedFiles = SystemTest;

constexpr int kProcesses = 2;
/// The writers of a process share its process id, as programs in two containers of the system or on two machines
/// sharing a folder may.
constexpr int kWritersPerProcess = 2;
constexpr int kWritesEach = 40;

/// Every writer has a section of WIN.INI and a key of REG.DAT of its own, and adds to them.
std::string Name(int writer, int index) {
    return "w" + std::to_string(writer) + "k" + std::to_string(index);
}

/// How many of its writes to each file reported success.
std::pair<int, int> WriteBoth(int writer) {
    std::pair<int, int> done;
    for (int index = 0; index < kWritesEach; ++index) {
        done.first += WritePrivateProfileString(Name(writer, 0), Name(writer, index), "v", "WIN.INI");
        Registry registry;
        registry.SetValue(Name(writer, index), "v");
        done.second += registry.Commit();
    }
    return done;
}

/// Runs in a child process: its writers, side by side. The exit status packs the writes done.
[[noreturn]] void RunWriters(int process) {
    std::array<std::pair<int, int>, kWritersPerProcess> done{};
    std::vector<std::thread> writers;
    for (int writer = 0; writer < kWritersPerProcess; ++writer)
        writers.emplace_back([&, writer] { done[writer] = WriteBoth(process * kWritersPerProcess + writer); });
    for (std::thread& writer : writers) writer.join();
    int all = 0;
    for (const auto& [profile, registry] : done) all += profile + registry;
    _exit(all == 2 * kWritersPerProcess * kWritesEach ? 0 : 1);
}

/// Every line is one that some writer wrote whole; answers how many entries there are.
std::optional<int> CountWholeEntries(std::string_view text, bool registry) {
    if (!text.empty() && !text.ends_with('\n')) return std::nullopt;
    int entries = 0;
    for (const std::string_view line : SplitLines(text)) {
        const std::string_view bare = WithoutBreak(line);
        const bool entry = registry ? bare.starts_with('w') && bare.ends_with(" = v") : bare.ends_with("=v");
        const bool other = registry ? false : bare.empty() || (bare.starts_with("[w") && bare.ends_with(']'));
        if (!entry && !other) return std::nullopt;
        entries += entry;
    }
    return entries;
}

TEST_F(SharedFiles, WritersLoseNothingAndReadersSeeWholeFiles) {
    std::vector<pid_t> children;
    for (int process = 0; process < kProcesses; ++process) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) RunWriters(process);
        children.push_back(child);
    }

    // Entries are only added, so a reader never finds fewer than before.
    std::array<int, 2> seen{};
    for (bool running = true; running;) {
        running = std::ranges::any_of(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) == 0; });
        for (const bool registry : {false, true}) {
            std::error_code error;
            const std::string text = ReadWholeFile(PathOf(registry ? "REG.DAT" : "WIN.INI"), error).value_or("");
            const std::optional<int> entries = CountWholeEntries(text, registry);
            ASSERT_TRUE(entries) << text;
            ASSERT_GE(*entries, seen[registry]);
            seen[registry] = *entries;
        }
    }
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write reported a failure";
    }

    for (int writer = 0; writer < kProcesses * kWritersPerProcess; ++writer) {
        for (int index = 0; index < kWritesEach; ++index) {
            EXPECT_EQ(FindPrivateProfileString(Name(writer, 0), Name(writer, index), "WIN.INI"), "v");
            EXPECT_EQ(RegQueryValue(Name(writer, index)), "v");
        }
    }
    const auto files = std::distance(std::filesystem::directory_iterator{PathOf("")}, {});
    EXPECT_EQ(files, 2) << "no lock or temporary file is left behind";
}

}  // namespace
