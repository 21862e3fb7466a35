/*
 * Compares a list as new with the same list after a page's reset, after a load from nothing and
 * after a save of its defaults. The table of pages drives the reset and save tests through the
 * fixture's helpers, and each test names the exact differences it accepts, so a built-in value
 * that changes in one place but not in another turns up as an extra or a missing entry.
 */
#include "tests/support/built_ins_test.h"

namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

class ListBuiltIns : public BuiltInsTest {};

using Strings = std::vector<std::string>;

constexpr int kSave = 224;
constexpr int kReset = 225;

// Pairs the names that differ between a settings key and its property; the check list's rows leave
// this field out.
const std::map<std::string, std::string> kOptionKeys{{"Align", "Alignment"}, {"ItemAlign", "ItemAlignment"}};

const DefaultsPage kPages[]{
    {"MXCHK.MXChkCtrl.1", "General", kSave, kReset, "MXChk"},
    {"MXCHK.MXChkCtrl.1", "Contents", kSave, kReset, "MXChk"},
    {"MXOPT.MXOptCtrl.1", "General", kSave, kReset, "MXOpt", kOptionKeys},
    {"MXOPT.MXOptCtrl.1", "Contents", kSave, kReset, "MXOpt", kOptionKeys},
};

TEST_F(ListBuiltIns, ResetDefaultPutsBackWhatANewListHasButForTheFontSizeAndForeColor) {
    // The General page resets the font to 10 points and ForeColor to black, which a new list has neither of.
    const std::vector<std::string> general{"Font.Size: 8@ -> 10@", "FontSize: 8 -> 10",
                                           "ForeColor: -2147483640 -> 0"};
    // Contents expects no change at all, so a reset there that touches a property of the other
    // page fails.
    for (const DefaultsPage& page : kPages) {
        EXPECT_THAT(ChangedByResetDefault(page), ElementsAreArray(page.caption == "General" ? general : Strings{}))
            << page.progId << " " << page.caption;
    }
}

TEST_F(ListBuiltIns, AListLoadedFromNothingDiffersOnlyByItsCaption) {
    // A stored set without a caption gives the list's own, a reset the control's name.
    const std::pair<std::string, Strings> cases[]{
        {"MXCHK.MXChkCtrl.1", {"Caption: \"c\" -> \"MXChk1\""}},
        {"MXOPT.MXOptCtrl.1", {"Caption: \"c\" -> \"MXOptList 1\""}},
    };
    for (const auto& [progId, differences] : cases)
        EXPECT_THAT(Differences(ReadNew(progId), ReadLoadedFromNothing(progId)), ElementsAreArray(differences))
            << progId;
}

TEST_F(ListBuiltIns, SaveAsDefaultWritesEachKeyFromThePropertyOfItsName) {
    for (const DefaultsPage& page : kPages)
        EXPECT_THAT(SavedUnlikeTheirProperties(page), IsEmpty()) << page.progId << " " << page.caption;
}

}  // namespace
