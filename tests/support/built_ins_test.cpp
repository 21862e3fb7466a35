/*
 * Drives controls through script commands and compares what `get` prints for their properties.
 * Read takes a snapshot of one control, and the other readers create a control in different ways,
 * read it and remove it again. Differences compares two snapshots. The check of saved settings
 * instead parses LS4WIN.INI, maps each key to a property and compares the two texts, allowing for
 * their different formats.
 */
#include "tests/support/built_ins_test.h"

#include "platform/ole/font.h"

namespace {

// OnPage and several commands below spell this name out, so they have to change together with it.
constexpr std::string_view kName = "c";
/// What `new` gives a control without a size.
constexpr SIZE kNewSize{100, 50};

// Takes off one newline at most, so a value that itself ends in one keeps it.
std::string WithoutNewline(std::string text) {
    if (text.ends_with('\n')) text.pop_back();
    return text;
}

/// Presses the button, then OK, since some pages leave the writing to the next Apply.
std::string OnPage(const std::string& caption, int button) {
    return "pages c\npage \"" + caption + "\"\npress " + std::to_string(button) + "\nok";
}

/// The text of a settings key as the property prints it: Booleans as 0 and 1, strings unquoted, currency as a
/// number.
std::string AsSaved(const std::string& printed) {
    // The mark of a currency value is cut off, so "12.5@" becomes "12.5". A quoted string cannot
    // be caught here, since its last character is the quote.
    if (printed.ends_with('@')) return printed.substr(0, printed.size() - 1);
    if (printed == "true") return "1";
    if (printed == "false") return "0";
    // The size check keeps a lone quote from being taken for both the opening and the closing one.
    if (printed.size() >= 2 && printed.front() == '"') return printed.substr(1, printed.size() - 2);
    return printed;
}

// The whole text has to be a number: "8.25" gives 8.25, but "8.25 pt" and the empty text give
// nothing.
std::optional<double> NumberIn(const std::string& text) {
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    return text.empty() || *end != '\0' ? std::nullopt : std::optional{number};
}

/// Numbers are compared as numbers, since a float is saved with seven digits and printed with as many as it needs.
bool SameSetting(const std::string& saved, const std::string& printed) {
    const std::string expected = AsSaved(printed);
    // The first NumberIn must hold a value, because two empty optionals compare equal and any two
    // words would then match. With it, "8.250000" matches "8.25", but "Left" does not match
    // "Right".
    return saved == expected || (NumberIn(saved) && NumberIn(saved) == NumberIn(expected));
}

}  // namespace

BuiltInsTest::Snapshot BuiltInsTest::Read(std::string_view name) {
    Snapshot snapshot;
    const auto get = [&](const std::string& property) {
        snapshot[property] = WithoutNewline(Run("get " + std::string{name} + "." + property));
    };
    for (const Member& member : ControlNamed(name)->GetTypeInfo().members()) {
        // A property with parameters has no single value to print, so it stays out of the
        // snapshot.
        if (member.kind != Member::Kind::Property || !member.parameters.empty()) continue;
        const std::string property{member.name};
        if (member.type.name != IFont::kTypeName) {
            get(property);
            continue;
        }
        // A font is an object, so its attributes are read one by one, under keys such as
        // "Font.Size".
        for (const char* attribute : {"Name", "Size", "Bold", "Italic", "Underline", "Strikethrough"})
            get(property + "." + attribute);
    }
    return snapshot;
}

// The control is removed after reading, so that the name is free for the next one.
BuiltInsTest::Snapshot BuiltInsTest::ReadNew(std::string_view progId) {
    Run("new " + std::string{kName} + " " + std::string{progId} + " 10 10");
    Snapshot snapshot = Read(kName);
    Run("remove " + std::string{kName});
    return snapshot;
}

BuiltInsTest::Snapshot BuiltInsTest::ReadLoadedFromNothing(std::string_view progId) {
    // The size is given here because the empty set holds none. It is the one that `new` uses, so
    // snapshots of the two do not differ merely by size.
    AddLoaded(kName, progId, {false, {}}, kNewSize);
    container().RunUntilIdle();
    Snapshot snapshot = Read(kName);
    Run("remove " + std::string{kName});
    return snapshot;
}

// Goes through the properties of `before` only: one that `after` lacks is reported as "(none)",
// while one that only `after` has is not reported.
std::vector<std::string> BuiltInsTest::Differences(const Snapshot& before, const Snapshot& after) {
    std::vector<std::string> differences;
    for (const auto& [property, value] : before) {
        const auto found = after.find(property);
        const std::string later = found == after.end() ? "(none)" : found->second;
        if (later != value) differences.push_back(property + ": " + value + " -> " + later);
    }
    return differences;
}

// The control whose page was used is gone before the second is made, so a change seen in the
// second did not come from sharing the first one's state.
BuiltInsTest::Snapshot BuiltInsTest::ReadNewAfterPressing(const DefaultsPage& page, int button) {
    Run("new c " + page.progId + " 10 10\n" + OnPage(page.caption, button) + "\nremove c");
    return ReadNew(page.progId);
}

// Both snapshots are of the same control, with nothing but the page's button between them.
std::vector<std::string> BuiltInsTest::ChangedByResetDefault(const DefaultsPage& page) {
    Run("new " + std::string{kName} + " " + page.progId + " 10 10");
    const Snapshot fresh = Read(kName);
    Run(OnPage(page.caption, page.reset));
    const Snapshot reset = Read(kName);
    Run("remove c");
    return Differences(fresh, reset);
}

std::vector<std::string> BuiltInsTest::SavedUnlikeTheirProperties(const DefaultsPage& page) {
    Run("new c " + page.progId + " 10 10\n" + OnPage(page.caption, page.save));
    std::vector<std::string> unlike;
    const auto keys = SettingsSection(page.section);
    // Without this, a page that wrote nothing would pass, since the loop below would have no key
    // to compare.
    if (keys.empty()) unlike.push_back("no key in [" + page.section + "]");
    for (const auto& [key, value] : keys) {
        const std::string property = PropertyOfKey(page, key);
        const std::string printed = WithoutNewline(Run("get c." + property));
        // A line in the result reads like "Height=300, but HdnHeight is 255".
        if (!SameSetting(value, printed))
            unlike.push_back(key + "=" + value + ", but " + property + " is " + printed);
    }
    Run("remove c");
    return unlike;
}

// Section names are matched exactly, including case. Lines before the first header or without an
// equals sign are skipped, and of two equal keys the later one wins.
std::map<std::string, std::string> BuiltInsTest::SettingsSection(std::string_view section) {
    std::map<std::string, std::string> keys;
    std::istringstream file{ReadFile("LS4WIN.INI")};
    bool inSection = false;
    for (std::string line; std::getline(file, line);) {
        if (line.ends_with('\r')) line.pop_back();
        if (line.starts_with('[')) {
            // Each header decides anew, so the next section's header ends the collecting.
            inSection = line == "[" + std::string{section} + "]";
        } else if (const size_t equals = line.find('='); inSection && equals != std::string::npos) {
            // The line is split at its first equals sign, so "A=b=c" gives the key "A" with the
            // value "b=c".
            keys[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return keys;
}

// The page's own names come first and can therefore override the common table. A key found in
// neither is taken to be the property's name.
std::string BuiltInsTest::PropertyOfKey(const DefaultsPage& page, const std::string& key) {
    if (const auto own = page.keysOfOtherNames.find(key); own != page.keysOfOtherNames.end()) return own->second;
    static const std::map<std::string_view, std::string_view> kReadInto{
        {"FontName", "Font.Name"},
        {"FontSize", "Font.Size"},
        {"FontBold", "Font.Bold"},
        {"FontItalic", "Font.Italic"},
        {"FontUnderline", "Font.Underline"},
        {"FontStrikethru", "Font.Strikethrough"},
        {"Height", "HdnHeight"},
        {"Width", "HdnWidth"},
        {"Font Name", "Font.Name"},
        {"Font Size", "Font.Size"},
        {"Font Bold", "Font.Bold"},
        {"Font Italic", "Font.Italic"},
        {"Font Underline", "Font.Underline"},
        {"Font Strikethru", "Font.Strikethrough"},
    };
    const auto found = kReadInto.find(key);
    return std::string{found == kReadInto.end() ? key : found->second};
}
