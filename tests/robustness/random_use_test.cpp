#include "container/form_file.h"
#include "tests/robustness/robustness_test.h"

namespace {

using RandomUse = RobustnessTest;

TEST_P(RandomUse, BreaksNothing) {
    constexpr int kStepsPerControl = 400;
    for (int step = 0; step < Steps() && !HasFailure(); ++step) {
        if (step % kStepsPerControl == 0) StartAfresh();
        Step();
    }
}

/// Without what loading starts afresh or works out again from the rest.
std::string StoredText(ControlRecord record) {
    constexpr std::string_view kEditingPositions[]{
        "StartText.x",     "StartText.y",  "FirstVisPos",  "HiAnchor", "HiNew",  "CaretHeight",
        "CurNumDataChars", "MaxDataChars", "FirstDataPos", "CurPos",   "MaxLen",
    };
    std::erase_if(record.properties->entries, [&](const PropertySet::Entry& entry) {
        return std::ranges::count(kEditingPositions, entry.name) != 0;
    });
    return FormatFormFile({record});
}

TEST_P(RandomUse, LeavesAControlThatIsStoredTheSameOnceLoaded) {
    constexpr int kStepsPerControl = 100;
    for (int step = 0; step < Steps() / 2 && !HasFailure(); step += kStepsPerControl) {
        StartAfresh();
        for (int i = 0; i < kStepsPerControl; ++i) Step();
        if (!Subject()) continue;
        const ControlRecord saved = Subject()->Save();
        const Ref<Site> loaded =
            Site::Create(container().form(), ParseFormFile(FormatFormFile({saved})).front(), false);
        EXPECT_EQ(StoredText(loaded->Save()), StoredText(saved));
        loaded->Close();
    }
}

FOR_EVERY_CONTROL(RandomUse);

}  // namespace
