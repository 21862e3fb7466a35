/*
 * Carries out the random steps of the robustness tests: calling members, typing, clicking, moving
 * through data, changing the form. StartAfresh builds a form whose first control is the subject,
 * and Step then picks one action and lets the messages run out. Listen hooks the subject's events
 * and change notifications to React, which may act on the control while it is still inside a call.
 * That can remove or replace the subject at almost any point, so code here asks Subject() again or
 * holds a reference instead of relying on an earlier answer.
 */
#include "tests/robustness/robustness_test.h"

#include <fstream>

#include "container/libraries.h"
#include "platform/gdi/metafile.h"
#include "platform/kernel/ansi.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/registry.h"
#include "platform/kernel/system.h"
#include "platform/ole/activation.h"
#include "platform/ole/browsing.h"
#include "platform/ole/font.h"
#include "platform/ole/picture.h"
#include "platform/user/devices.h"
#include "platform/user/input.h"
#include "tests/robustness/pictures.h"

namespace {

// Three rows of ordinary, missing and extreme values are joined with themselves twice, which adds
// 27 more for a total of 30. The added values of a are sums of two row numbers from 1 to 3, at
// most 6, so they pass the CHECK. The CHECK is there to make some later updates fail.
constexpr std::string_view kData = R"sql(
    database ":memory:"
    sql "CREATE TABLE t (name VARCHAR(12), amount CURRENCY, day DATE, a INTEGER CHECK (a <> 9), e REAL)"
    sql "INSERT INTO t VALUES ('Ada', 12.5, '1995-12-24', 1, 0.25), (NULL, NULL, NULL, NULL, NULL), ('B;b', -9e14, 'never', 70000, 1e300)"
    sql "INSERT INTO t SELECT x.name || y.a, x.a * 3, y.day, x.rowid + y.rowid, y.amount FROM t x, t y, t z"
    source rows "t"
)sql";

int Setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    // A variable that is set must begin with a number that fits an int, or std::stoi throws.
    return value ? std::stoi(value) : otherwise;
}

class ReportSink : public Object<IPropertyNotifySink> {
public:
    explicit ReportSink(std::function<void()> react) : m_react(std::move(react)) {}

    void OnChanged(DISPID) override { m_react(); }
    HRESULT OnRequestEdit(DISPID) override {
        // The reaction runs before the edit is allowed, so the control may find itself changed or
        // removed when the call returns.
        m_react();
        return S_OK;
    }

private:
    std::function<void()> m_react;
};

/// Writing a virtual list's Value reads every row until one matches, as it must.
bool WouldSearchForAges(IDispatch& control, const Member& member) {
    constexpr int kManyRows = 2000;
    // Looking for CacheSize comes first, so that only controls which have it are asked for their
    // ListCount.
    return member.name.ends_with("Value") && control.GetTypeInfo().Find("CacheSize") &&
           GetProperty(control, "ListCount").As<int>() > kManyRows;
}

std::vector<std::string> RegisteredControls() {
    // Must outlive the loop below, which reads the registry file in this directory.
    const WindowsDirectory home;
    RegisterLibraries(std::cerr);
    CoFreeUnusedLibraries();

    std::vector<std::string> progIds;
    std::ifstream database{home.path() / "REG.DAT"};
    for (std::string line; std::getline(database, line);) {
        // A line that holds X\Control = marks X as a control, whose name is then read from
        // X\ProgID. A control without a ProgID makes value() throw.
        if (const size_t end = line.find("\\Control ="); end != std::string::npos)
            progIds.push_back(RegQueryValue(line.substr(0, end) + "\\ProgID").value());
    }
    return progIds;
}

}  // namespace

const std::vector<std::string>& EveryControl() {
    // Registration is done once, at the first call; later callers share the list.
    static const std::vector<std::string> progIds = RegisteredControls();
    return progIds;
}

std::string ClassNameOf(std::string_view progId) {
    // "Library.Class.1" gives "Class". A name without a dot makes at() throw.
    return std::string{Split(progId, '.').at(1)};
}

// Every test starts its own dice from the same seed, so its draws do not depend on which tests ran
// before it.
RobustnessTest::RobustnessTest() : m_dice(Setting("LUMISET_SEED", 1)) {}

int RobustnessTest::Steps() {
    return Setting("LUMISET_STEPS", 2000);
}

void RobustnessTest::StartAfresh() {
    // Handlers of the old controls may still be called while the form is emptied; with no
    // reactions left they do not act.
    m_reactionsLeft = 0;
    Form& form = container().form();
    form.Load({}, !m_dice.OneIn(6));
    SetVersion(m_dice.OneIn(2) ? kWindows310 : kWindows395);
    form.SetUnits(m_dice.OneIn(4) ? Units::Twips : Units::Pixels);
    // The source must exist before FillSubject, which may bind the subject to it.
    Run(kData);
    // Added first, because Subject() looks only at the front of the form.
    form.Add({std::string{kSubject}, m_progId, {20, 20}, SIZE{m_dice.Between(20, 160), m_dice.Between(10, 100)}});
    form.Add({"neighbour", m_dice.Pick(EveryControl()), {150, 60}, SIZE{40, 20}});
    FillSubject();

    // Drawn once per form, so some forms see mostly member calls and others mostly input.
    m_memberPercentage = m_dice.Pick(std::array{10, 45, 70});
    // The number of members is not known here, so the range is wide and PickMember takes the
    // remainder.
    for (int& favorite : m_favorites) favorite = m_dice.Between(0, INT16_MAX);
}

/// Chance alone would seldom give a control sound contents to work on.
void RobustnessTest::FillSubject() {
    const std::pair<std::string_view, Variant> contents[]{
        {"Contents", std::string{"1;&Apple\r\n2;&Pear\r\nPlum\r\n8;Quince\r\n"}},
        {"ListCount", 60},
        {"Mask", std::string{"(%%%) UL?-#*"}},
        {"Caption", std::string{"&Apple"}},
        {"MultiSelect", m_dice.Between(0, 2)},
        {"ToolTip", std::string{"Tip"}},
    };
    for (const auto& entry : contents) {
        // Each entry is tried two times out of three. Errors are caught because few controls have
        // all of these properties.
        if (!m_dice.OneIn(3)) CatchErrors([&] { Subject()->SetProperty(entry.first, entry.second); });
    }
    if (m_dice.OneIn(2)) Bind();
}

/// Through the site, which tells the control of its source. Each control refuses the properties that it lacks.
void RobustnessTest::Bind() {
    constexpr std::string_view kFields[]{"name", "amount", "day", "a", "e", "name;a;day", ""};
    // One time in six the name is that of no source.
    const Variant source = container().Evaluate({m_dice.OneIn(6) ? "nothing" : "rows"});
    const std::pair<std::string_view, Variant> binding[]{
        {"DataField", std::string{m_dice.Pick(kFields)}},
        {"ListDataFields", std::string{m_dice.Pick(kFields)}},
        {"DataProperty", m_dice.Between(0, 2)},
        {"DataMethod", m_dice.Between(0, 8)},
        {"DataSource", source},
        {"ListDataSource", source},
    };
    for (const auto& entry : binding) {
        // Asked for anew at each entry: setting a property may call a handler that removes the
        // subject.
        if (const Ref<Site> subject = Subject())
            CatchErrors([&] { subject->SetProperty(entry.first, entry.second); });
    }
}

Ref<Site> RobustnessTest::Subject() {
    const auto& sites = container().form().sites();
    // Empty when the subject has been removed, even if the neighbour is still there and has moved
    // to the front.
    return !sites.empty() && sites.front()->name() == kSubject ? sites.front() : Ref<Site>{};
}

void RobustnessTest::Step() {
    if (!Subject()) StartAfresh();
    // In one step out of three, handlers may act, up to three times in all. The limit covers the
    // messages handled below as well, and is cleared afterwards so that nothing acts between
    // steps.
    m_reactionsLeft = m_dice.OneIn(3) ? 3 : 0;
    Listen();
    const int choice = m_dice.Between(0, 49);
    // The other choices share what the member calls leave. At 45 percent, the keyboard gets 22 of
    // 50 parts of the remaining 55, or about 24 percent.
    if (m_dice.Between(0, 99) < m_memberPercentage) {
        CallMember();
    } else if (choice < 22) {
        WorkKeyboard();
    } else if (choice < 37) {
        WorkMouse();
    } else if (choice < 38) {
        WorkMenu();
    } else if (choice < 41) {
        AdvanceClock(m_dice.Pick(std::array{1, 250, 1000, 4000}));
    } else if (choice < 44) {
        WorkSource();
    } else if (choice < 49) {
        WorkForm();
    } else {
        Browse();
    }
    container().RunUntilIdle();
    m_reactionsLeft = 0;
}

Variant RobustnessTest::ArgumentFor(const TypeDescription& type) {
    // One object argument in five comes from the dice, which mostly means a null reference.
    if (type.type != VT_DISPATCH || m_dice.OneIn(5)) return m_dice.Value(type.type);
    if (type.name == IPicture::kTypeName) return OleLoadPicture(m_dice.Pick(PictureFiles()));
    if (type.name == IFont::kTypeName)
        return OleCreateFontIndirect({m_dice.Text(), {m_dice.Between(1, 40) * CY::kScale}});
    return container().Evaluate({"rows"});
}

Member RobustnessTest::PickMember(IDispatch& control) {
    const auto& members = control.GetTypeInfo().members();
    // Half of the calls go to the few favorites, so that the same members meet repeatedly on one
    // form. A favorite of 1000 among 37 members means number 1, the remainder.
    return m_dice.OneIn(2) ? m_dice.Pick(members) : members[m_dice.Pick(m_favorites) % members.size()];
}

void RobustnessTest::CallMember() {
    // The reference keeps the control alive through Invoke, even if a handler removes it from the
    // form meanwhile.
    const Ref<IDispatch> control = Subject() ? Subject()->control() : Ref<IDispatch>{};
    if (!control) return;
    const Member member = PickMember(*control);
    std::vector<Variant> arguments;
    for (const Parameter& parameter : member.parameters) arguments.push_back(ArgumentFor(parameter.type));

    InvokeKind kind = member.kind == Member::Kind::Method ? InvokeKind::Method : InvokeKind::Get;
    // Three out of four property accesses write, unless that would start the long search.
    if (kind == InvokeKind::Get && !m_dice.OneIn(4) && !WouldSearchForAges(*control, member)) {
        kind = InvokeKind::Put;
        // A disabled or read-only control has little to show, so it is mostly left in working order.
        const bool inWorkingOrder =
            (member.name == "Enabled" || member.name == "ReadOnly" || member.name == "DisplayOnly") &&
            !m_dice.OneIn(4);
        // The new value follows any index arguments. In working order means true for Enabled and
        // false for the other two.
        arguments.push_back(inWorkingOrder ? Variant{member.name == "Enabled"} : ArgumentFor(member.type));
    }
    Variant result;
    // The outcome is ignored, since random arguments are often rightly refused.
    control->Invoke(member.id, kind, arguments, &result, nullptr);
}

void RobustnessTest::WorkFont() {
    // Controls without a Font end up here too, and so do values that the font refuses.
    CatchErrors([&] {
        const Ref<IDispatch> font = GetProperty(*Subject()->control(), "Font").As<Ref<IDispatch>>();
        const Member attribute = m_dice.Pick(font->GetTypeInfo().members());
        PutProperty(*font, attribute.name, m_dice.Value(attribute.type.type));
    });
}

void RobustnessTest::Listen() {
    // The exchange stores the current subject and returns the previous one, so hooks are set only
    // when the subject has changed.
    if (std::exchange(m_listeningTo, Subject()) == Subject()) return;
    Handle(kSubject, [this](const Member&, std::span<Variant> arguments) { React(arguments); });
    m_reports.Connect(Subject()->control().get(), IPropertyNotifySink::kIid,
                      *Make<ReportSink>([this] { React({}); }));
}

void RobustnessTest::React(std::span<Variant> arguments) {
    // Arguments are replaced even when no reactions are left. Strings always are, other types one
    // time in twelve.
    for (Variant& argument : arguments) {
        if (argument.type() == VT_BSTR || m_dice.OneIn(12)) argument = m_dice.Value(argument.type());
    }
    if (m_reactionsLeft == 0 || m_dice.OneIn(2)) return;
    // Counted before acting, because the action can raise events that come back here. Counting
    // afterwards would let the calls nest without limit.
    --m_reactionsLeft;
    if (Subject()) ActInHandler();
    LetGoOfRemovedSubject();
}

/// It must keep itself alive until the call that it is in returns.
void RobustnessTest::LetGoOfRemovedSubject() {
    // m_listeningTo keeps its old value, so the next Listen sees a difference and hooks the new
    // subject.
    if (m_listeningTo == Subject()) return;
    StopHandling(kSubject);
    m_reports.Disconnect();
}

void RobustnessTest::ActInHandler() {
    switch (m_dice.Between(0, 19)) {
        case 0: container().form().Remove(*Subject()); break;
        case 1:
        case 2: WorkForm(); break;
        case 3: WorkSource(); break;
        // A handler that shows a message, or yields, lets painting, timers and input in.
        case 4:
            // A second is enough to make short timers due before the messages are handled.
            AdvanceClock(1000);
            container().RunUntilIdle();
            break;
        case 5: m_dice.OneIn(2) ? WorkKeyboard() : WorkMouse(); break;
        // Cases 6 to 19, or 14 out of 20, call a member.
        default: CallMember();
    }
}

void RobustnessTest::WorkKeyboard() {
    constexpr int kKeys[]{VK_BACK,   VK_TAB,  VK_RETURN, VK_ESCAPE, VK_SPACE, VK_PRIOR, VK_NEXT,
                          VK_END,    VK_HOME, VK_LEFT,   VK_UP,     VK_RIGHT, VK_DOWN,  VK_INSERT,
                          VK_DELETE, VK_F4,   'A',       'C',       'V',      'X',      'Z'};
    if (!m_dice.OneIn(8) && !IsSelfOrChild(Subject()->window(), GetFocus())) SetFocus(Subject()->window());
    // The added '5' gives front() a character when the text is empty.
    const Keystroke key = m_dice.OneIn(2)
                              ? KeystrokeFor((m_dice.Text() + '5').front())
                              : Keystroke{m_dice.Pick(kKeys), {m_dice.OneIn(3), m_dice.OneIn(3), m_dice.OneIn(10)}};
    PressKey(key);
    container().RunUntilIdle();
    // One key in ten stays down, so later input arrives while it is held.
    if (!m_dice.OneIn(10)) ReleaseKey(key);
}

void RobustnessTest::WorkMouse() {
    using enum MouseAction;
    const RECT near = Subject()->GetRect().intersection({-50, -50, 900, 700}).grown(m_dice.OneIn(4) ? 90 : 3);
    // The area reaches a little beyond the subject, so some points miss it. An empty area needs
    // its own answer, as Between must not get a lower end above the upper.
    const POINT point = near.empty()
                            ? POINT{}
                            : POINT{m_dice.Between(near.left, near.right), m_dice.Between(near.top, near.bottom)};
    const MouseButton button =
        m_dice.OneIn(6) ? m_dice.Pick(std::array{MouseButton::Right, MouseButton::Middle}) : MouseButton::Left;
    ::WorkMouse(m_dice.Pick(std::array{Move, Move, Move, Down, Down, Up, Up, DoubleClick}), point, button,
                {m_dice.OneIn(5), m_dice.OneIn(5)});
}

/// A menu has a message loop of its own, which only a script can feed.
void RobustnessTest::WorkMenu() {
    // The keys belong in the same script as the click, so that they are at hand while the loop of
    // the menu runs.
    std::string commands = "mouse click subject 3 3 right\n";
    for (int count = m_dice.Between(1, 6); count > 0; --count) commands += "key Down\n";
    Run(commands + "key Enter");
}

void RobustnessTest::WorkSource() {
    constexpr std::string_view kOperations[]{"first", "last",   "next",   "previous",
                                             "add",   "update", "delete", "requery"};
    Run("cursor rows " + std::string{m_dice.Pick(kOperations)});
}

void RobustnessTest::WorkForm() {
    Form& form = container().form();
    const Ref<Site> subject = Subject();
    // The reference taken above keeps the subject alive through the cases that remove it or reload
    // the form.
    if (!subject) return;
    switch (m_dice.Between(0, 19)) {
        case 0: form.Remove(*subject); break;
        case 1: form.Load(form.Save(), !m_dice.OneIn(4)); break;
        case 2: subject->Resize({m_dice.Between(0, 200), m_dice.Between(0, 120)}); break;
        case 3:
            subject->Resize(
                m_dice.Pick(std::array{SIZE{}, SIZE{1, 1}, SIZE{INT16_MAX, 30}, SIZE{60, 2000}, SIZE{100, 50}}));
            break;
        case 4: subject->Move({m_dice.Between(-30, 100), m_dice.Between(-30, 470)}); break;
        case 5: SetClipboardText(m_dice.Text()); break;
        // Breaks off a drag or press that holds the mouse.
        case 6: SendMessage(GetCapture(), WM_CANCELMODE); break;
        case 7: subject->control<IViewObject>()->Draw(MetafileDC{{50, 50}}, {5, 5, 50, 50}); break;
        case 8: SetFocus(form.GetHwnd()); break;
        case 9: Bind(); break;
        case 10: WorkFont(); break;
        case 11: CatchErrors([&] { form.SetDefaultButton(*subject, m_dice.OneIn(2)); }); break;
        // Alt+A is the mnemonic of the "&Apple" caption that FillSubject may have set.
        case 12: Run("key Alt+A"); break;
        // The form has at least the subject here, and Pick needs a list that is not empty.
        default: SetFocus(m_dice.Pick(form.sites())->window());
    }
}

void RobustnessTest::Browse() {
    const auto browsing = Subject()->control<IPerPropertyBrowsing>();
    const DISPID id = m_dice.Pick(Subject()->control()->GetTypeInfo().members()).id;
    browsing->GetDisplayString(id);
    browsing->MapPropertyToPage(id);
    browsing->GetPredefinedStrings(id);
    // The number is random, not one handed out with the predefined strings, so the control meets
    // cookies it does not know.
    browsing->GetPredefinedValue(id, m_dice.Integer());
    if (m_dice.OneIn(4)) Run("pages subject\nkey Ctrl+Tab\nkey Ctrl+Tab\ntype \"1\"\napply\ncancel");
}
