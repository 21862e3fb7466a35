/*
 * Checks what the base class of bound controls does for a control: properties with saved defaults,
 * the mouse pointer, and the tool tip. Sample adds one property of each type and draws nothing, so
 * the pixels tested come from the form or the tip. Tests of defaults write or read LS4WIN.INI
 * around the making of a sample; tests of the window show one on a gray form, move the mouse and
 * advance a simulated clock. The string table at the top reaches the module through
 * DescribeLibrary at the end.
 */
#include "controlbase/bound_control.h"
#include "platform/kernel/clock.h"
#include "platform/user/devices.h"
#include "platform/user/input.h"
#include "platform/user/queue.h"
#include "shared/control_module.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/system_test.h"

namespace {

constexpr int kSectionString = 1;
constexpr int kUnwritableFileString = 2;
// The first string names the section of the settings file; the second is a path in a directory
// that does not exist, so that writes to it fail.
constexpr StringResource kStrings[]{{kSectionString, "Sample"},
                                    {kUnwritableFileString, "C:\\nowhere\\at\\all.ini"}};

class Sample : public CMXBoundControl {
public:
    Sample(ControlModule& module, const ControlClass& controlClass, int fileId)
        : CMXBoundControl(module, controlClass, kSectionString, fileId) {}

    using CMXBoundControl::DrawControlWindow;

    int16_t count = 0;
    OLE_COLOR color = 0;
    BOOL flag = FALSE;
    float ratio = 0;
    std::string text;

private:
    void DoPropExchange(PropExchange& exchange) override {
        exchange.ExchangeVersion(1);
        CMXBoundControl::DoPropExchange(exchange);
        // The base has exchanged MousePointer and ToolTip by now, so they lead the written section
        // and these follow in order. The last argument is the built-in value, used where neither
        // the storage nor the settings file gives one.
        ExchangeWithSavedDefault(exchange, "Count", count, -1);
        ExchangeWithSavedDefault(exchange, "Color", color, 0x80000005);
        ExchangeWithSavedDefault(exchange, "Flag", flag, TRUE);
        ExchangeWithSavedDefault(exchange, "Ratio", ratio, 0.5F);
        ExchangeWithSavedDefault(exchange, "Text", text, "built in");
    }

    bool PersistsMousePointer() const override { return true; }
    bool PersistsToolTip() const override { return true; }
    void OnColumnsChanged() override {}
    void OnDraw(HDC, const RECT&, const RECT&) override {}
    void OnDrawMetafile(HDC, const RECT&) override {}
};

class Site : public Object<IOleClientSite> {
public:
    explicit Site(HWND form) : m_form(form) {}

    Ref<IOleContainer> GetContainer() override { return {}; }
    HWND GetWindow() override { return m_form; }
    int GetControlId() override { return 1; }

private:
    HWND m_form;
};

class ControlBases : public SystemTest {
protected:
    ~ControlBases() override { DestroyWindow(m_form); }

    Ref<Sample> NewSample(int fileId = 0) {
        auto sample = Make<Sample>(ThisModule(), m_class, fileId);
        // Reads the saved defaults, so a test has to write the settings file before it calls this.
        Query<IPersistStorage>(sample)->InitNew();
        return sample;
    }

    Ref<Sample> ShowSample(POINT position = {100, 100}) {
        auto sample = NewSample();
        // The site supplies the parent window, so it is set before the sample is activated.
        Query<IOleObject>(sample)->SetClientSite(Make<Site>(m_form).get());
        Query<IOleInPlaceObject>(sample)->SetPosition(position);
        Query<IOleObject>(sample)->DoVerb(OLEIVERB_INPLACEACTIVATE);
        return sample;
    }

    static void Mouse(MouseAction action, POINT at) {
        WorkMouse(action, at, MouseButton::Left, {});
        RunUntilIdle();
    }

    static void Poll(int times) {
        for (int i = 0; i < times; ++i) {
            // Going in steps, with the queue emptied after each, lets what is due at one step
            // happen before the next.
            AdvanceClock(250);
            RunUntilIdle();
        }
    }

    /// Whether the tip's corner is there: inside its border, the margin before the text.
    static bool IsTipAt(POINT corner) {
        return Framebuffer().at(corner + POINT{1, 1}) == RGB(255, 255, 225) && Framebuffer().at(corner) == kBlack;
    }

private:
    class Form : public Window {
        bool OnEraseBkgnd(HDC dc) override {
            // Gray is neither the border's black nor the tip's background, so the form cannot be
            // mistaken for a tip.
            FillRect(dc, RECT::Of(kScreenSize), kGray);
            return true;
        }
    };

    HWND ShowForm() {
        m_formWindow.Create({.style = WS_POPUP | WS_VISIBLE, .rect = RECT::Of(kScreenSize)});
        return m_formWindow.GetHwnd();
    }

    ControlClass m_class{.type = {.dispatch = {"", {}, {}}, .events = {"", {}, {}}}};
    Form m_formWindow;
    // Has to follow m_formWindow, which ShowForm uses while the members are being initialised.
    HWND m_form = ShowForm();
};

TEST_F(ControlBases, SavedDefaultsReplaceOnlyTheBuiltInOnes) {
    WriteFile("LS4WIN.INI", "[Sample]\nCount=010\nColor=0xFF\nFlag=no\nRatio=1e300\nText=\nToolTip=x\n");
    const auto sample = NewSample();
    // 010 is read as octal 8 and 0xFF as 255, and no turns off a flag that is built in as TRUE. An
    // empty Text counts as not saved, so the built-in text stays.
    EXPECT_EQ(std::tie(sample->count, sample->color, sample->flag, sample->text),
              std::tuple(8, 255, FALSE, "built in"));
    // 1e300 is too large for a float and becomes the largest one, not infinity.
    EXPECT_EQ(sample->ratio, std::numeric_limits<float>::max());
    EXPECT_EQ(sample->GetToolTip(), "");

    Query<IPersistStorage>(sample)->Load({.entries = {{"Count", int16_t{3}}, {"MousePointer", int16_t{-4}}}});
    // The stored Count 3 wins over the saved 8. Color is not in the storage and still comes from
    // the file, and the pointer -4 is out of range and becomes 0.
    EXPECT_EQ(std::tuple(sample->count, sample->color, sample->GetMousePointer()), std::tuple(3, 255, 0));
}

TEST_F(ControlBases, WritesCurrentOrBuiltInValuesWhole) {
    const auto sample = NewSample();
    sample->count = 7;
    // Long enough to show that a value is not cut when it is written or read back.
    sample->text = std::string(100, 'x');
    ASSERT_EQ(Query<IMXDefaults>(sample)->SaveAsDefault(), S_OK);
    EXPECT_EQ(NewSample()->text, sample->text);
    EXPECT_EQ(NewSample()->color, 0x80000005);

    ASSERT_EQ(Query<IMXDefaults>(sample)->ResetDefaults(), S_OK);
    // Color is written as a signed number: 0x80000005 is 2147483653, and less 4294967296 that is
    // -2147483643.
    EXPECT_EQ(ReadFile("LS4WIN.INI"),
              "[Sample]\nMousePointer=0\nToolTip=\nCount=-1\nColor=-2147483643\nFlag=1\n"
              "Ratio=0.500000\nText=built in\n");
    // A reset changes the file and not the live control.
    EXPECT_EQ(sample->count, 7);
}

TEST_F(ControlBases, SavesABooleanReadAsAnotherNumberAsOneOrZero) {
    // Any number but zero is read as true, and saving writes it back as 1, not as the number that
    // was read.
    for (const auto& [saved, written] : {std::pair{"-1", "1"}, {"0x10", "1"}, {"0", "0"}}) {
        WriteFile("LS4WIN.INI", std::string{"[Sample]\nFlag="} + saved + "\n");
        const auto sample = NewSample();
        ASSERT_EQ(Query<IMXDefaults>(sample)->SaveAsDefault(), S_OK);
        EXPECT_THAT(ReadFile("LS4WIN.INI"), testing::HasSubstr(std::string{"\nFlag="} + written + "\n")) << saved;
    }
}

TEST_F(ControlBases, AFailedWriteOfDefaultsIsAFailure) {
    const auto defaults = Query<IMXDefaults>(NewSample(kUnwritableFileString));
    EXPECT_EQ(defaults->SaveAsDefault(), E_FAIL);
    EXPECT_EQ(defaults->ResetDefaults(), E_FAIL);
}

TEST_F(ControlBases, DefaultsThatCannotBeWrittenWholeAreNotWrittenAtAll) {
    const auto sample = NewSample();
    sample->text = std::string(100, 'x');
    // The text alone is over 60 bytes, so the write has to fail partway; no file with half a
    // section may remain.
    const FileSizeLimit fullDisk{60};
    EXPECT_EQ(Query<IMXDefaults>(sample)->SaveAsDefault(), E_FAIL);
    EXPECT_FALSE(std::filesystem::exists(PathOf("LS4WIN.INI")));
}

TEST_F(ControlBases, MousePointerShowsAtOnce) {
    const auto sample = ShowSample();
    // Puts the mouse over the sample once. Each case below then has to change the cursor without
    // another move.
    Mouse(MouseAction::Move, {110, 110});
    // Written value, value kept, cursor shown. 16 is kept as 99 and -1 as 0, and both show the
    // arrow.
    const std::tuple<int16_t, int16_t, SystemCursor> cases[]{
        {11, 11, IDC_WAIT},  {14, 14, IDC_ARROW}, {15, 15, IDC_SIZE},
        {16, 99, IDC_ARROW}, {2, 2, IDC_CROSS},   {-1, 0, IDC_ARROW},
    };
    for (const auto& [written, stored, shape] : cases) {
        sample->SetMousePointer(1, written);
        EXPECT_EQ(sample->GetMousePointer(), stored);
        EXPECT_EQ(GetCursor().system, shape) << written;
    }
}

TEST_F(ControlBases, DrawingTheWindowLeavesTheMappingAlone) {
    const BitmapDC dc{{20, 20}};
    ShowSample()->DrawControlWindow(dc, {5, 5, 10, 10});
    // The clip box is the whole bitmap from 0,0 again, so neither the offset nor the clipping to
    // the 10 by 10 part was left behind.
    EXPECT_EQ(GetClipBox(dc), RECT(0, 0, 20, 20));
}

TEST_F(ControlBases, TipShowsOnceForEachStayOfTheMouse) {
    const auto sample = ShowSample();
    sample->SetToolTip(1, "Hint");
    constexpr POINT kCursor{110, 140};
    // The tip opens 16 below the cursor.
    constexpr POINT kTip{110, 156};

    Mouse(MouseAction::Move, kCursor);
    // Two steps make 500 and are too few; the third, at 750, opens the tip.
    Poll(2);
    EXPECT_FALSE(IsTipAt(kTip));
    Poll(1);
    EXPECT_TRUE(IsTipAt(kTip));
    Poll(11);
    EXPECT_TRUE(IsTipAt(kTip));
    // The tip outlasts eleven steps and ends with the twelfth. A move to the same point and four
    // more steps, enough to open a tip, do not bring it back, because the mouse has not left.
    Poll(1);
    Mouse(MouseAction::Move, kCursor);
    Poll(4);
    EXPECT_FALSE(IsTipAt(kTip));

    // Leaving, with a step for it to be noticed, starts a new stay.
    Mouse(MouseAction::Move, {0, 0});
    Poll(1);
    Mouse(MouseAction::Move, kCursor);
    Poll(3);
    EXPECT_TRUE(IsTipAt(kTip));
    Mouse(MouseAction::Up, kCursor);
    EXPECT_FALSE(IsTipAt(kTip));

    // The click ended this stay's tip; clearing the text and setting another lets one open though
    // the mouse has not left.
    sample->SetToolTip(1, "");
    sample->SetToolTip(1, "Another");
    Mouse(MouseAction::Move, kCursor);
    Poll(3);
    EXPECT_TRUE(IsTipAt(kTip));
}

TEST_F(ControlBases, TipStaysOnTheScreen) {
    const auto sample = ShowSample({700, 550});
    sample->SetToolTip(1, "Hint");
    Mouse(MouseAction::Move, {795, 595});
    Poll(3);
    // Below the cursor the tip would start at row 611. It ends in row 594 instead, just above the
    // cursor, with its right border in column 799.
    EXPECT_EQ(Framebuffer().at({799, 594}), kBlack);
    EXPECT_EQ(Framebuffer().at({798, 593}), RGB(255, 255, 225));
}

}  // namespace

// Stands outside the unnamed namespace, because code in other files has to link to it.
LibraryDescription DescribeLibrary() {
    return {.contents = {.strings = kStrings}};
}
