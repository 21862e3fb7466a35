#include "tests/support/built_ins_test.h"

#include "platform/ole/font.h"

namespace {

constexpr std::string_view kName = "c";
/// What `new` gives a control without a size.
constexpr SIZE kNewSize{100, 50};

std::string WithoutNewline(std::string text) {
    if (text.ends_with('\n')) text.pop_back();
    return text;
}

}  // namespace

BuiltInsTest::Snapshot BuiltInsTest::Read(std::string_view name) {
    Snapshot snapshot;
    const auto get = [&](const std::string& property) {
        snapshot[property] = WithoutNewline(Run("get " + std::string{name} + "." + property));
    };
    for (const Member& member : ControlNamed(name)->GetTypeInfo().members()) {
        if (member.kind != Member::Kind::Property || !member.parameters.empty()) continue;
        const std::string property{member.name};
        if (member.type.name != IFont::kTypeName) {
            get(property);
            continue;
        }
        for (const char* attribute : {"Name", "Size", "Bold", "Italic", "Underline", "Strikethrough"})
            get(property + "." + attribute);
    }
    return snapshot;
}

BuiltInsTest::Snapshot BuiltInsTest::ReadNew(std::string_view progId) {
    Run("new " + std::string{kName} + " " + std::string{progId} + " 10 10");
    Snapshot snapshot = Read(kName);
    Run("remove " + std::string{kName});
    return snapshot;
}

BuiltInsTest::Snapshot BuiltInsTest::ReadLoadedFromNothing(std::string_view progId) {
    AddLoaded(kName, progId, {false, {}}, kNewSize);
    container().RunUntilIdle();
    Snapshot snapshot = Read(kName);
    Run("remove " + std::string{kName});
    return snapshot;
}

std::vector<std::string> BuiltInsTest::Differences(const Snapshot& before, const Snapshot& after) {
    std::vector<std::string> differences;
    for (const auto& [property, value] : before) {
        const auto found = after.find(property);
        const std::string later = found == after.end() ? "(none)" : found->second;
        if (later != value) differences.push_back(property + ": " + value + " -> " + later);
    }
    return differences;
}

std::map<std::string, std::string> BuiltInsTest::SettingsSection(std::string_view section) {
    std::map<std::string, std::string> keys;
    std::istringstream file{ReadFile("LS4WIN.INI")};
    bool inSection = false;
    for (std::string line; std::getline(file, line);) {
        if (line.ends_with('\r')) line.pop_back();
        if (line.starts_with('[')) {
            inSection = line == "[" + std::string{section} + "]";
        } else if (const size_t equals = line.find('='); inSection && equals != std::string::npos) {
            keys[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return keys;
}

std::string BuiltInsTest::PropertyOfKey(std::string_view key) {
    static const std::map<std::string_view, std::string_view> kReadInto{
        {"FontName", "Font.Name"},
        {"FontSize", "Font.Size"},
        {"FontBold", "Font.Bold"},
        {"FontItalic", "Font.Italic"},
        {"FontUnderline", "Font.Underline"},
        {"FontStrikethru", "Font.Strikethrough"},
        {"Height", "HdnHeight"},
        {"Width", "HdnWidth"},
        {"MaxCharacters", "MaxLength"},
        {"UseUnderline", "UseFillChar"},
    };
    const auto found = kReadInto.find(key);
    return std::string{found == kReadInto.end() ? key : found->second};
}
