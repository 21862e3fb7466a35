/*
 * Uses each control at random and checks that nothing breaks, and that a control which is saved,
 * written as text, parsed and loaded saves the same again. Both tests run once per registered
 * control, whose name the constructor hands to the fixture before StartAfresh needs it. The
 * comparison is between texts, from which StoredText first removes the entries that loading does
 * not preserve.
 */
#include "container/form_file.h"
#include "tests/robustness/robustness_test.h"

namespace {

class RandomUse : public RobustnessTest, public testing::WithParamInterface<std::string> {
protected:
    RandomUse() { m_progId = GetParam(); }
};

TEST_P(RandomUse, BreaksNothing) {
    constexpr int kStepsPerControl = 400;
    for (int step = 0; step < Steps() && !HasFailure(); ++step) {
        // Step 0 counts, so the run begins with a new form; 2000 steps use five of them.
        if (step % kStepsPerControl == 0) StartAfresh();
        Step();
    }
}

/// Whether loading starts the entry afresh, or works it out again from the others.
bool IsTransient(std::string_view className, std::string_view entry) {
    constexpr std::string_view kEditingPositions[]{
        "StartText.x",     "StartText.y",  "FirstVisPos",  "HiAnchor", "HiNew",  "CaretHeight",
        "CurNumDataChars", "MaxDataChars", "FirstDataPos", "CurPos",   "MaxLen",
    };
    // These three classes answer at once and never reach the shared list of editing positions, so
    // a position stored by one of them is still compared.
    if (className == "MXCmdCtrl") return entry.starts_with("rPic.") || entry.starts_with("rText.");
    if (className == "MXOptCtrl") return entry == "ListCount";  // added items are counted, but not stored
    if (className == "MXVList") return entry == "ColHeadingsEffect";
    // An edit of a value shows it as its format gives it, whatever text was stored during an entry.
    constexpr std::string_view kValueEdits[]{"MXDateCtrl", "MXTimeCtrl", "MXLongCtrl", "MXDoubleCtrl",
                                             "MXCurrencyCtrl"};
    if (entry == "Text" && std::ranges::count(kValueEdits, className) != 0) return true;
    return std::ranges::count(kEditingPositions, entry) != 0;
}

std::string StoredText(ControlRecord record) {
    const std::string className = ClassNameOf(record.progId);
    // The record was passed by value, so the caller's copy keeps its entries.
    std::erase_if(record.properties->entries,
                  [&](const PropertySet::Entry& entry) { return IsTransient(className, entry.name); });
    return FormatFormFile({record});
}

TEST_P(RandomUse, LeavesAControlThatIsStoredTheSameOnceLoaded) {
    constexpr int kStepsPerControl = 100;
    for (int step = 0; step < Steps() / 2 && !HasFailure(); step += kStepsPerControl) {
        StartAfresh();
        for (int i = 0; i < kStepsPerControl; ++i) Step();
        // A step may have removed the subject, which leaves nothing to save.
        if (!Subject()) continue;
        const ControlRecord saved = Subject()->Save();
        // Going through text tests the writer and the parser along with the control.
        const Ref<Site> loaded =
            Site::Create(container().form(), ParseFormFile(FormatFormFile({saved})).front(), false);
        EXPECT_EQ(StoredText(loaded->Save()), StoredText(saved));
        loaded->Close();
    }
}

// GoogleTest asks for the values before any test runs, so EveryControl cannot rely on a fixture.
// Test names may not contain the dots of a ProgID, hence the class name.
INSTANTIATE_TEST_SUITE_P(Of, RandomUse, testing::ValuesIn(EveryControl()),
                         [](const auto& test) { return ClassNameOf(test.param); });

}  // namespace
