/*
 * Puts a failing source between the button and a real cursor and looks at which error texts the
 * button reports. Prepare gives each case a new button, the same three rows and an empty list of
 * errors; the test then wraps the cursor, binds the button to the wrapper and clicks. The handler
 * from Prepare collects the texts that the expectations compare.
 */
#include "cmdbutton/button_types.h"
#include "tests/cmdbutton/button_test.h"
#include "tests/support/failing_source.h"

namespace {

using testing::ElementsAre;

class ButtonData : public ButtonTest {
protected:
    /// A fresh button, and a fresh source on the second of three rows.
    void Prepare(DataMethod method) {
        AddButton({40, 30}, {{"DataMethod", static_cast<int16_t>(method)}});
        // Starting on the middle row leaves room to move either way. The requery must follow the
        // inserts, so that the cursor sees the new rows before it steps to the second.
        Check(R"script(
            sql "delete from t"
            sql "insert into t values (1), (2), (3)"
            cursor rows requery
            cursor rows next)script");
        // Drops what the previous case collected, as several cases share one fixture.
        m_errors.clear();
        // Keeps the second argument, the text, and sets the last one to true; other events pass
        // untouched.
        Handle("b", [this](const Member& event, std::span<Variant> arguments) {
            if (event.name != "Error") return;
            m_errors.push_back(arguments[1].As<std::string>());
            arguments.back() = true;
        });
    }

    // The table and its source are made once for each test; Prepare just replaces the rows.
    void SetUp() override { Check("database \":memory:\"\nsql \"create table t (n)\"\nsource rows \"t\""); }

    std::vector<std::string> m_errors;
};

TEST_F(ButtonData, EachFailureHasItsText) {
    // The last code is one without a text of its own and shows the fallback.
    const std::pair<HRESULT, const char*> cases[]{
        {0x80000002, "The provider was unable to allocate sufficient memory."},
        {0x80000008, "A provider-specific error occurred."},
        {0x80040E01, "The Bookmark was invalid."},
        {0x80040E0B, "The row could not be locked."},
        {0x80040E0D, "The data in the underlying row has changed since the current row was fetched."},
        {0x80040E0F, "Operation not supported."},
        {0x80040E15, "An Update is already in progress."},
        {0x80040E14, "Unknown error."},
    };
    for (const auto& [code, text] : cases) {
        Prepare(DataMethod::Last);
        const FailingSource source{container(), "rows"};
        source.BindTo("b", "DataSource");
        source.FailAlways("Move", code);
        Check("call b.DoClick");
        // One click calls Move twice, and each failure is reported by itself.
        EXPECT_THAT(m_errors, ElementsAre(text, text));  // to the end, and back from there
    }
}

TEST_F(ButtonData, ASourceThatLacksAnInterfaceFailsTheClickAndThenDisablesTheButton) {
    const std::tuple<DataMethod, IID, const char*> cases[]{
        {DataMethod::Next, ICursorMove::kIid, "Operation not supported."},
        {DataMethod::AddNew, ICursorUpdateARow::kIid, "Unknown error."},
    };
    for (const auto& [method, lacking, text] : cases) {
        Prepare(method);
        const FailingSource source{container(), "rows"};
        source.BindTo("b", "DataSource");
        source.Hide(lacking);
        // Enabled is read after the cursor has moved to another row, and that move must add no
        // second error to the click's.
        Check("call b.DoClick\ncursor rows first\nget b.Enabled\n> false");
        EXPECT_THAT(m_errors, ElementsAre(text));
    }
}

TEST_F(ButtonData, NoFailureOfAChangeGoesUnreported) {
    for (const DataMethod method :
         {DataMethod::AddNew, DataMethod::Delete, DataMethod::Update, DataMethod::First}) {
        // Fails the first call, then the second, and so on, until a click ends before its nth
        // call. This reaches each call that the click makes without naming them here.
        for (int nth = 1;; ++nth) {
            Prepare(method);
            const FailingSource source{container(), "rows", nth};
            source.BindTo("b", "DataSource");
            Check("call b.DoClick");
            if (!source.hasFailed()) break;
            const std::string& failed = source.failedMethod();
            // A failure in one of these calls must be reported exactly once; one in any other call
            // need only be survived.
            if (failed == "BeginUpdate" || failed == "Delete" || failed == "Update") {
                EXPECT_EQ(m_errors.size(), 1U) << failed;
            }
        }
        // Looks at the final pass, in which nothing failed, so nothing may be reported.
        EXPECT_THAT(m_errors, ElementsAre());
    }
}

TEST_F(ButtonData, AHandlerMayTakeTheSourceAwayOrRemoveTheButton) {
    Prepare(DataMethod::Last);
    const FailingSource source{container(), "rows"};
    source.BindTo("b", "DataSource");
    source.FailAlways("Move");
    Handle("b", [this](const Member& event, std::span<Variant>) {
        // Once the button is removed there is no control left to look up, so a further Error event
        // has to return here.
        if (event.name != "Error" || container().form().sites().empty()) return;
        PutProperty(*ControlNamed("b"), "DataSource", Ref<ICursor>{});
        container().form().Remove(*container().form().GetSite("b"));
    });
    // The cursor stays on row 2, since the moves failed, and it still works after the button has
    // gone.
    Check("mouse click b 5 5\ncursor rows row\n> 2\ncursor rows next");
}

}  // namespace
