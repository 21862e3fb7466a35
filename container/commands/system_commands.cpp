// Commands that set up and look into the system around the form.

#include <chrono>

#include "container/container.h"
#include "container/files.h"
#include "container/script/literals.h"
#include "platform/kernel/ansi.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/crt.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/system.h"

namespace {

// The arguments are read while the command is parsed, and the returned action runs later, so the
// text is moved into the lambda instead of being referred to.
Action Clipboard(Arguments& arguments) {
    if (arguments.empty())
        return [](Container& container) { container.Print(Quote(GetClipboardText().value_or(""))); };
    return [text = arguments.Text("a text")](Container&) { SetClipboardText(text); };
}

Action Profile(Arguments& arguments) {
    const std::string file = arguments.Utf8("a file");
    const std::string section = arguments.Text("a section");
    const std::string key = arguments.Text("a key");
    const std::optional<std::string> value =
        arguments.empty() ? std::nullopt : std::optional{arguments.Text("a value")};
    return [=](Container& container) {
        // The check sits inside the action, so a name such as "C:\a.ini" is refused when the step
        // runs, not while the script is parsed.
        if (file.find_first_of("/\\:") != std::string::npos)
            throw OleError{E_INVALIDARG, "A profile is named without a folder"};
        if (!value) {
            // A missing entry prints the bare word, while a found value is quoted, so a stored
            // value of "nothing" can still be told from no entry.
            const std::optional<std::string> found = FindPrivateProfileString(section, key, file);
            container.Print(found ? Quote(*found) : "nothing");
        } else if (const std::error_code error = StorePrivateProfileString(section, key, *value, file)) {
            ThrowFileError("write", file, error.message());
        }
    };
}

CalendarDate ParseDate(Arguments& arguments) {
    const std::string word = arguments.Word("a date");
    const std::vector<std::string_view> parts = Split(word, '-');
    const auto isNumber = [](std::string_view part) {
        // Digits alone rule out signs and blanks, and four of them at most keep the number far
        // from overflowing.
        return !part.empty() && part.size() <= 4 && std::ranges::all_of(part, IsDigit);
    };
    if (parts.size() == 3 && std::ranges::all_of(parts, isNumber)) {
        const CalendarDate date{crt::atol(parts[0]), crt::atol(parts[1]), crt::atol(parts[2])};
        // The upper limits come first because chrono need not keep a month or day above 255, so
        // 257 could turn into 1. Then ok() refuses zeros and days that the month lacks, such as
        // 1995-02-29.
        if (date.month <= 12 && date.day <= 31 && (std::chrono::year{date.year} / date.month / date.day).ok())
            return date;
    }
    throw SyntaxError{"expected a date such as 1995-12-24"};
}

Action ParseSetting(Arguments& arguments) {
    switch (arguments.Choice({"version", "date", "units"})) {
        case 0:
            return [newer = arguments.Choice({"3.10", "3.95"}) == 1](Container&) {
                SetVersion(newer ? kWindows395 : kWindows310);
            };
        case 1: return [date = ParseDate(arguments)](Container&) { SetToday(date); };
        default:
            // The index of the chosen word becomes the enumerator, so the words must stay in the
            // order of Units.
            return [units = static_cast<Units>(arguments.Choice({"pixels", "twips"}))](Container& container) {
                container.form().SetUnits(units);
            };
    }
}

Action System(Arguments& arguments) {
    // The setting is parsed at once, but whether there are controls is asked when the step runs,
    // since earlier commands may have changed that.
    return [setting = ParseSetting(arguments)](Container& container) {
        if (!container.form().sites().empty())
            throw OleError{E_FAIL, "The system cannot be changed while there are controls"};
        setting(container);
    };
}

constexpr Command kCommands[]{{"clipboard", Clipboard}, {"profile", Profile}, {"system", System}};

}  // namespace

std::span<const Command> SystemCommands() {
    return kCommands;
}
