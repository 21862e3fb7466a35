/*
 * Keeps, under each control's name, a set of things to print and a map of replies to its events'
 * by-reference parameters. Trace and Answer check a script's request against the events that the
 * site declares and store it in m_watches. OnEvent, OnPropertyChanged and OnNotification look the
 * sender up there by name. OnEvent prints before it writes any reply, so the printed line shows
 * the arguments as they came in.
 */
#include "container/tracer.h"

#include "container/container.h"
#include "container/script/literals.h"
#include "platform/kernel/ansi.h"

namespace {

const Member& FindEvent(const Site& site, std::string_view name) {
    const Member* event = site.events().Find(name);
    if (!event) throw OleError{DISP_E_UNKNOWNNAME, "Unknown event " + std::string{name}};
    return *event;
}

std::optional<size_t> ParameterIndex(const Member& event, std::string_view name) {
    const auto found = std::ranges::find_if(
        event.parameters, [&](const Parameter& parameter) { return EqualsIgnoreCase(parameter.name, name); });
    return found == event.parameters.end() ? std::nullopt : std::optional<size_t>{found - event.parameters.begin()};
}

// Walks the pattern from the front, putting in an argument for each braced parameter name and
// copying other characters singly. With a parameter Row holding 3, "{row}: {x}" gives "3: {x}": no
// parameter is called x, so its brace is copied as plain text.
std::string Substitute(std::string_view pattern, const Member& event, std::span<const Variant> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        const auto index =
            close != std::string_view::npos ? ParameterIndex(event, pattern.substr(1, close - 1)) : std::nullopt;
        if (index) {
            text += arguments[*index].As<std::string>();
        } else {
            text += pattern.front();
        }
        // Drops the name with both braces, or one character. What was put in is not scanned again,
        // so braces inside an argument stay as they are.
        pattern.remove_prefix(index ? close + 1 : 1);
    }
    return text;
}

}  // namespace

void Tracer::Trace(std::string_view name, const std::vector<std::string>& what) {
    // The form has no site here; a null one stands for it and selects the beep and help keywords
    // below.
    const Ref<Site> site = name == Form::kName ? Ref<Site>{} : m_container.form().GetSite(name);
    std::set<std::string, std::less<>> traced;
    for (const std::string& item : what) {
        const bool isKeyword =
            site ? item == kAllEvents || item == kChanged || item == kNotified : item == kBeep || item == kHelp;
        if (!isKeyword && !site) throw OleError{DISP_E_UNKNOWNNAME, "The form has only beep and help to trace"};
        // The declared name is stored rather than the script's spelling, because OnEvent looks for
        // event.name.
        traced.emplace(isKeyword ? item : FindEvent(*site, item).name);
    }
    // Assigned after the whole list has passed, so a throw leaves the earlier set in place.
    // Answers are untouched, and an empty list ends the tracing.
    m_watches[site ? site->name() : std::string{name}].traced = std::move(traced);
}

bool Tracer::IsTraced(std::string_view name, std::string_view what) const {
    const auto watch = m_watches.find(name);
    return watch != m_watches.end() && watch->second.traced.contains(what);
}

void Tracer::Answer(const Site& site, std::string_view event, std::string_view parameter, Variant value) {
    const Member& declared = FindEvent(site, event);
    const std::optional<size_t> index = ParameterIndex(declared, parameter);
    if (!index || !declared.parameters[*index].byReference) {
        throw OleError{DISP_E_UNKNOWNNAME,
                       std::string{event} + " has no by-reference parameter " + std::string{parameter}};
    }
    // A text may only become what the parameter needs when the other parameters have been put into it.
    if (value.type() != VT_BSTR) value = value.ChangeType(declared.parameters[*index].type.type);
    // A second answer for the same parameter replaces the first.
    m_watches[site.name()].answers[{declared.id, *index}] = std::move(value);
}

void Tracer::Forget(const Site& site) {
    m_watches.erase(site.name());
}

void Tracer::OnEvent(const Site& site, const Member& event, std::span<Variant> arguments) {
    if (IsTraced(site.name(), event.name) || IsTraced(site.name(), kAllEvents)) {
        std::string list;
        for (const Variant& argument : arguments) list += (list.empty() ? "" : ", ") + m_container.Format(argument);
        m_container.Print(site.name() + '.' + std::string{event.name} + '(' + list + ')');
    }
    const auto watch = m_watches.find(site.name());
    if (watch == m_watches.end()) return;
    // The map runs by parameter index within an event, so a text for parameter 2 already sees the
    // answer given to parameter 1.
    for (const auto& [where, value] : watch->second.answers) {
        if (where.first != event.id || where.second >= arguments.size()) continue;
        arguments[where.second] =
            value.type() == VT_BSTR ? Substitute(value.As<std::string>(), event, arguments) : value;
    }
}

void Tracer::OnPropertyChanged(const Site& site, DISPID id) {
    if (IsTraced(site.name(), kChanged)) m_container.Print(site.name() + " changed " + std::to_string(id));
}

void Tracer::OnNotification(const Site& site, int code) {
    if (IsTraced(site.name(), kNotified)) m_container.Print(site.name() + " notified " + Hexadecimal(code));
}
