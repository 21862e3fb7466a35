#include "tests/support/built_ins_test.h"

namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

class EditBuiltIns : public BuiltInsTest {};

const DefaultsPage kPages[]{
    {"MXTEXT.MXTextCtrl.1",
     "MXText Specific",
     228,
     229,
     "MXText Settings",
     {{"MaxCharacters", "MaxLength"}, {"UseUnderline", "UseFillChar"}}},
    {"MXTEXT.MXDateCtrl.1", "MXDate specific", 220, 221, "MXDate Settings"},
    {"MXTEXT.MXTimeCtrl.1", "MXTime specific", 220, 221, "MXTime Settings"},
    {"MXTEXT.MXLongCtrl.1", "MXLong specific", 220, 221, "MXLong Settings"},
    {"MXTEXT.MXDoubleCtrl.1", "MXDouble specific", 220, 221, "MXDouble Settings"},
    {"MXTEXT.MXCurrencyCtrl.1", "MXCurrency specific", 220, 221, "MXCurrency Settings"},
    {"MXTEXT.MXLabelCtrl.1", "General", 220, 221, "MXLabel Settings"},
};

TEST_F(EditBuiltIns, ResetDefaultPutsBackWhatANewControlHas) {
    for (const DefaultsPage& page : kPages) EXPECT_THAT(ChangedByResetDefault(page), IsEmpty()) << page.progId;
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
         {"DataProperty: 2 -> 0", "Justification: 1 -> 0", "MaxValue: 31348 -> -32768",
          "MinValue: -29199 -> -32768", "Text: \"_/_/__\" -> \"12/30/99\"", "Value: -32767 -> -32768",
          "_Text: \"_/_/__\" -> \"12/30/99\""}},
        {"MXTEXT.MXTimeCtrl.1", {"DataProperty: 2 -> 0", "Justification: 1 -> 0"}},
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
    for (const DefaultsPage& page : kPages) EXPECT_THAT(SavedUnlikeTheirProperties(page), IsEmpty()) << page.progId;
}

}  // namespace
