/*
 * Runs a script against a container, with a window or without, and turns the outcome into an exit
 * status. ParseOptions reads the command line, and Run prepares the input, the home directory and
 * the libraries before RunScript or RunInWindow does the work. Bad input is reported by exceptions
 * that main translates.
 */
#include <unistd.h>

#include <iostream>
#include <sstream>

#include "container/container.h"
#include "container/files.h"
#include "container/libraries.h"
#include "container/script/piped_input.h"
#include "container/windows_directory.h"
#include "platform/kernel/clock.h"
#include "platform/ole/activation.h"

namespace {

// kLeftovers takes the place of the script's own result, even of kFailed.
enum ExitStatus { kSuccess = 0, kFailed = 1, kBadInput = 2, kLeftovers = 3 };

constexpr std::string_view kUsage = "usage: mxcontainer [--headless | --check] [--home DIR] SCRIPT\n";
constexpr std::string_view kStandardInput = "-";

struct Options {
    bool headless = false;
    bool check = false;
    std::filesystem::path home;
    std::filesystem::path script;
};

// Gives nothing for words that do not fit: a second script, an unknown switch, "--home" as the
// last word, or "--headless" and "--check" together, since the first of them sets headless and the
// second is then refused.
std::optional<Options> ParseOptions(const std::vector<std::string_view>& words) {
    Options options;
    for (size_t i = 0; i < words.size(); ++i) {
        if ((words[i] == "--headless" || words[i] == "--check") && !options.headless) {
            options.headless = true;
            options.check = words[i] == "--check";
        } else if (words[i] == "--home" && i + 1 < words.size()) {
            // The next word is taken as the folder, even if it begins with a dash.
            options.home = words[++i];
        } else if (options.script.empty() && (words[i] == kStandardInput || !words[i].starts_with('-'))) {
            options.script = words[i];
        } else {
            return std::nullopt;
        }
    }
    // Only a run with a window falls back to the user's directory. A headless one keeps the path
    // empty.
    if (options.home.empty() && !options.headless) options.home = WindowsDirectory::ForUser();
    return options.script.empty() ? std::nullopt : std::optional{options};
}

/// A file is read through first, so that a mistake near its end does not leave its work half done.
std::istringstream ReadScriptFile(const std::filesystem::path& file) {
    std::string text;
    EXCEPINFO error;
    // A file that cannot be read becomes a SyntaxError, so that main answers kBadInput.
    if (FAILED(CatchErrors([&] { text = ReadFileOrThrow(file); }, &error))) throw SyntaxError{error.description};
    std::istringstream trial{text};
    Script{trial, file, {}}.Validate();
    // Validation has used up the trial stream, so the caller gets a fresh one over the same text.
    return std::istringstream{text};
}

ExitStatus RunScript(Script& script, Display* display, const std::string& title) {
    Container container{std::cout, display, title};
    container.Run(script);
    // When checking, only the checks decide, so a printed error alone does not fail the run.
    // Otherwise any printed error does.
    return (script.checking() ? script.allChecksPassed() : !container.printedError()) ? kSuccess : kFailed;
}

/// While it lasts, what comes down the pipe ends the display's wait for the person.
class WakeOnArrival {
public:
    WakeOnArrival(PipedInput* pipe, Display& display) : m_pipe(pipe) {
        if (m_pipe) m_pipe->OnArrival([&display] { display.Wake(); });
    }
    WakeOnArrival(const WakeOnArrival&) = delete;
    WakeOnArrival& operator=(const WakeOnArrival&) = delete;
    ~WakeOnArrival() {
        // The handler refers to the display, so it has to be taken away while the display still
        // exists.
        if (m_pipe) m_pipe->OnArrival({});
    }

private:
    PipedInput* m_pipe;
};

// The order of the locals matters, as they are destroyed in reverse: first the wake handler, then
// the display it refers to, and last the library that made the display.
ExitStatus RunInWindow(Script& script, const std::string& title, PipedInput* pipe) {
    const Library module{(ProgramFolder() / "mxdisplay.so").native()};
    std::unique_ptr<Display> display;
    module.GetProcAddress<OpenDisplayFunction>("OpenDisplay")(display, title.c_str());
    FollowRealTime();
    const WakeOnArrival wake{pipe, *display};
    return RunScript(script, display.get(), title);
}

ExitStatus Run(const Options& options) {
    const bool piped = options.script == kStandardInput;
    // With a window the pipe is read aside, so that the window is painted, and can be closed, while a line is
    // awaited.
    std::optional<PipedInput> pipe;
    if (piped && !options.headless) pipe.emplace(STDIN_FILENO);
    std::istringstream file = piped ? std::istringstream{} : ReadScriptFile(options.script);
    // Refers to one of three streams, each of which lives until Run returns. A headless run reads
    // standard input directly.
    std::istream& input = pipe ? *pipe : piped ? std::cin : file;
    // For "-" the folder comes out as the current directory, because the absolute path of "-" is a
    // name within it.
    Script script{input, options.script, std::filesystem::absolute(options.script).parent_path()};
    if (options.check) script.CheckInto(std::cerr);

    const WindowsDirectory home{options.home};
    GetStockObject(SYSTEM_FONT);  // says now, rather than in the middle of painting, if the fonts are missing
    // Failures here are only reported, and the script runs all the same.
    RegisterLibraries(std::cerr);
    const std::string title = piped ? "Lumiset" : options.script.stem().native() + " - Lumiset";
    const ExitStatus status =
        options.headless ? RunScript(script, nullptr, title) : RunInWindow(script, title, pipe ? &*pipe : nullptr);

    // The container is gone by now, so libraries no longer in use can be unloaded before what is
    // left is counted.
    CoFreeUnusedLibraries();
    const std::vector<std::string> leftovers = DescribeLeftovers();
    for (const std::string& line : leftovers) std::cerr << "mxcontainer: " << line << '\n';
    return leftovers.empty() ? status : kLeftovers;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << kUsage;
        return kBadInput;
    }
    try {
        return Run(*options);
    } catch (const SyntaxError& error) {
        std::cerr << error.what() << '\n';
        return kBadInput;
    } catch (const std::filesystem::filesystem_error& error) {
        // This handler must stand before the one for std::exception, from which filesystem_error
        // derives, since the first match is taken.
        std::cerr << "mxcontainer: cannot use " << error.path1().native() << ": " << error.code().message() << '\n';
        return kBadInput;
    } catch (const std::exception& error) {
        std::cerr << "mxcontainer: " << error.what() << '\n';
        return kFailed;
    }
}
