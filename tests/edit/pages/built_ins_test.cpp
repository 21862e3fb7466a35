#include "tests/support/built_ins_test.h"

namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

class EditBuiltIns : public BuiltInsTest {};

struct EditPage {
    std::string progId;
    std::string caption;
    int save;
    int reset;
    std::string section;
};

const EditPage kPages[]{
    {"MXTEXT.MXTextCtrl.1", "MXText Specific", 228, 229, "MXText Settings"},
    {"MXTEXT.MXDateCtrl.1", "MXDate specific", 220, 221, "MXDate Settings"},
    {"MXTEXT.MXTimeCtrl.1", "MXTime specific", 220, 221, "MXTime Settings"},
    {"MXTEXT.MXLongCtrl.1", "MXLong specific", 220, 221, "MXLong Settings"},
    {"MXTEXT.MXDoubleCtrl.1", "MXDouble specific", 220, 221, "MXDouble Settings"},
    {"MXTEXT.MXCurrencyCtrl.1", "MXCurrency specific", 220, 221, "MXCurrency Settings"},
    {"MXTEXT.MXLabelCtrl.1", "General", 220, 221, "MXLabel Settings"},
};

std::string OnPage(const EditPage& page, int button) {
    return "pages c\npage \"" + page.caption + "\"\npress " + std::to_string(button) + "\ncancel";
}

/// The text of a settings key as the property prints it: Booleans as 0 and 1, strings unquoted, currency as a
/// number.
std::string AsSaved(const std::string& printed) {
    if (printed.ends_with('@')) return printed.substr(0, printed.size() - 1);
    if (printed == "true") return "1";
    if (printed == "false") return "0";
    if (printed.size() >= 2 && printed.front() == '"') return printed.substr(1, printed.size() - 2);
    return printed;
}

std::optional<double> NumberIn(const std::string& text) {
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    return text.empty() || *end != '\0' ? std::nullopt : std::optional{number};
}

/// Numbers are compared as numbers, since a float is saved with seven digits and printed with as many as it needs.
bool SameSetting(const std::string& saved, const std::string& printed) {
    const std::string expected = AsSaved(printed);
    return saved == expected || (NumberIn(saved) && NumberIn(saved) == NumberIn(expected));
}

TEST_F(EditBuiltIns, ResetDefaultPutsBackWhatANewControlHas) {
    for (const EditPage& page : kPages) {
        Run("new c " + page.progId + " 10 10");
        const Snapshot fresh = Read("c");
        Run(OnPage(page, page.reset));
        EXPECT_THAT(Differences(fresh, Read("c")), IsEmpty()) << page.progId;
        Run("remove c");
    }
}

TEST_F(EditBuiltIns, AControlLoadedFromNothingDiffersOnlyWhereItsStoredDefaultsDo) {
    // Stored, Justification and DataProperty default to their first choices whatever the edit, a date to serial 0
    // and the date's limits to the widest range of an automation date, which DateType 1 cannot hold; the label's
    // BorderStyle to a single line. A reset also gives the text edit and the label the control's name.
    const std::vector<std::string> number{"DataProperty: 2 -> 0", "Justification: 2 -> 0"};
    const std::pair<std::string, std::vector<std::string>> cases[]{
        {"MXTEXT.MXTextCtrl.1",
         {"DataChanged: true -> false", "RawData: \"c\" -> \"\"", "Text: \"c\" -> \"\"", "_Text: \"c\" -> \"\""}},
        {"MXTEXT.MXDateCtrl.1",
         {"DataChanged: false -> true", "DataProperty: 2 -> 0", "Justification: 1 -> 0",
          "MaxValue: 31348 -> -32768", "MinValue: -29199 -> -32768", "Text: \"_/_/__\" -> \"12/30/99\"",
          "Value: -32767 -> -32768", "_Text: \"_/_/__\" -> \"12/30/99\""}},
        {"MXTEXT.MXTimeCtrl.1", {"DataChanged: false -> true", "DataProperty: 2 -> 0", "Justification: 1 -> 0"}},
        {"MXTEXT.MXLongCtrl.1", number},
        {"MXTEXT.MXDoubleCtrl.1", number},
        {"MXTEXT.MXCurrencyCtrl.1", number},
        {"MXTEXT.MXLabelCtrl.1", {"BorderStyle: 0 -> 1", "Caption: \"c\" -> \"\"", "_Caption: \"c\" -> \"\""}},
    };
    for (const auto& [progId, differences] : cases)
        EXPECT_THAT(Differences(ReadNew(progId), ReadLoadedFromNothing(progId)), ElementsAreArray(differences))
            << progId;
}

TEST_F(EditBuiltIns, SaveAsDefaultWritesEachKeyFromThePropertyOfItsName) {
    for (const EditPage& page : kPages) {
        Run("new c " + page.progId + " 10 10\n" + OnPage(page, page.save));
        const auto keys = SettingsSection(page.section);
        EXPECT_THAT(keys, testing::Not(IsEmpty())) << page.section;
        for (const auto& [key, saved] : keys) {
            const std::string printed = Run("get c." + PropertyOfKey(key));
            EXPECT_TRUE(SameSetting(saved, printed.substr(0, printed.size() - 1)))
                << page.section << ": " << key << "=" << saved << ", but the control has " << printed;
        }
        Run("remove c");
    }
}

}  // namespace
