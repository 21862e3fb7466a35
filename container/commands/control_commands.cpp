// Commands that make controls and work their members.

#include "container/container.h"
#include "container/script/literals.h"
#include "platform/kernel/ansi.h"

namespace {

/// NAME.Member, NAME.Member(INDEX) or NAME.Object.Member.
class MemberPath {
public:
    // Reads the path while the line is parsed, without looking at the form, so the control need
    // not exist yet.
    explicit MemberPath(Arguments& arguments) {
        const std::string word = arguments.Word("NAME.Member");
        // Without a parenthesis this is npos, and the substring below takes the whole word.
        const size_t open = word.find('(');
        for (const std::string_view name : Split(std::string_view{word}.substr(0, open), '.'))
            m_names.emplace_back(name);
        if (m_names.size() < 2 || !std::ranges::all_of(m_names, IsName)) throw SyntaxError{"expected NAME.Member"};
        if (open == std::string::npos) return;

        // The slice leaves out both parentheses: "C.List(3)" has 9 characters with the opening one
        // at 6, so 9 - 6 - 2 = 1 character is read from position 7. A missing closing one gives no
        // index and ends in the error.
        const auto index =
            word.ends_with(')') ? ParseLiteral({word.substr(open + 1, word.size() - open - 2)}) : std::nullopt;
        if (!index) throw SyntaxError{"expected an index in parentheses"};
        m_indexes.push_back(*index);
    }

    const std::string& control() const { return m_names.front(); }
    const std::string& member() const { return m_names.back(); }
    const std::vector<Variant>& indexes() const { return m_indexes; }

    /// The object that has the last member.
    Ref<IDispatch> Resolve(Container& container) const {
        const Ref<Site> site = container.form().GetSite(control());
        Ref<IDispatch> object = site->GetExtendedControl();
        // The extended control is asked first, and the control itself is used only when the
        // extended one lacks the first member name.
        if (!object->GetTypeInfo().Find(m_names[1])) object = site->control();
        // Walks only the names between the control and the last member. Combo1.Font.Name fetches
        // Font and leaves Name to the caller; Combo1.Text skips the loop.
        for (size_t i = 1; i + 1 < m_names.size(); ++i) {
            object = GetProperty(*object, m_names[i]).As<Ref<IDispatch>>();
            if (!object) throw OleError{E_INVALIDARG, m_names[i] + " is nothing"};
        }
        return object;
    }

private:
    std::vector<std::string> m_names;
    std::vector<Variant> m_indexes;
};

Action New(Arguments& arguments) {
    // Braces evaluate their parts from left to right, so the arguments are taken in the order in
    // which they are written. The size is optional, but a width needs a height.
    ControlRecord record{
        arguments.Name("a name"), arguments.Word("a ProgID"), {arguments.Integer("X"), arguments.Integer("Y")}};
    if (!arguments.empty()) record.size = SIZE{arguments.Integer("a width", 0), arguments.Integer("a height", 0)};
    return [record](Container& container) { container.form().Add(record); };
}

Action Remove(Arguments& arguments) {
    return [name = arguments.Name("a name")](Container& container) {
        const Ref<Site> site = container.form().GetSite(name);
        // The tracer lets go of the site before the form removes it, and the Ref keeps the site
        // alive through both calls.
        container.tracer().Forget(*site);
        container.form().Remove(*site);
    };
}

Action Mode(Arguments& arguments) {
    return [run = arguments.Choice({"design", "run"}) == 1](Container& container) {
        // Changes mode by saving the form and loading it again, so only what the controls save
        // survives.
        container.form().Load(container.form().Save(), run);
    };
}

Action Get(Arguments& arguments) {
    return [path = MemberPath{arguments}](Container& container) {
        container.Print(container.Format(GetProperty(*path.Resolve(container), path.member(), path.indexes())));
    };
}

Action Set(Arguments& arguments) {
    const MemberPath path{arguments};
    return [path, value = arguments.Value()](Container& container) {
        const Ref<Site> site = container.form().GetSite(path.control());
        const Ref<IDispatch> object = path.Resolve(container);
        // A plain property of the control itself goes through its site. Indexed properties,
        // members of inner objects and those of the extended control are put directly.
        if (object == site->control() && path.indexes().empty())
            return site->SetProperty(path.member(), container.Evaluate(value));
        PutProperty(*object, path.member(), container.Evaluate(value), path.indexes());
    };
}

Action Call(Arguments& arguments) {
    const MemberPath path{arguments};
    std::vector<Token> tokens;
    while (!arguments.empty()) tokens.push_back(arguments.Value());
    return [path, tokens](Container& container) {
        // The indexes in parentheses come before the other arguments: Combo1.Find(2) 5 passes 2
        // and then 5.
        std::vector<Variant> values = path.indexes();
        for (const Token& token : tokens) values.push_back(container.Evaluate(token));
        const Variant result = CallMethod(*path.Resolve(container), path.member(), std::move(values));
        // A method without a result prints nothing.
        if (result.type() != VT_EMPTY) container.Print(container.Format(result));
    };
}

Action Trace(Arguments& arguments) {
    const std::string name = arguments.Name("a name");
    std::vector<std::string> what;
    while (!arguments.empty()) what.push_back(arguments.Word("an event"));
    return [name, what](Container& container) { container.tracer().Trace(name, what); };
}

Action On(Arguments& arguments) {
    const MemberPath path{arguments};
    const std::string parameter = arguments.Name("a parameter");
    // The value is evaluated once, when this command runs, and not again each time the event
    // fires.
    return [path, parameter, value = arguments.Value()](Container& container) {
        container.tracer().Answer(*container.form().GetSite(path.control()), path.member(), parameter,
                                  container.Evaluate(value));
    };
}

constexpr Command kCommands[]{
    {"new", New}, {"remove", Remove}, {"mode", Mode},   {"get", Get},
    {"set", Set}, {"call", Call},     {"trace", Trace}, {"on", On},
};

}  // namespace

std::span<const Command> ControlCommands() {
    return kCommands;
}
