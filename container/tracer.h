#pragma once

#include <map>
#include <set>

#include "container/form/form.h"

class Container;

/// Prints what a script has asked to see, and answers events as it has asked. Both go by the control's name, so
/// they outlast a change of mode.
class Tracer : public FormObserver {
public:
    // What can be traced besides events.
    static constexpr std::string_view kAllEvents = "*";
    static constexpr std::string_view kChanged = "changed";
    static constexpr std::string_view kNotified = "notified";
    static constexpr std::string_view kBeep = "beep";
    static constexpr std::string_view kHelp = "help";

    explicit Tracer(Container& container) : m_container(container) {}
    virtual ~Tracer() = default;

    /// Replaces what is traced of a control or the form. Throws an OleError for something that it does not have.
    void Trace(std::string_view name, const std::vector<std::string>& what);
    bool IsTraced(std::string_view name, std::string_view what) const;

    /// In a text, "{Other}" stands for another parameter of the event.
    void Answer(const Site& site, std::string_view event, std::string_view parameter, Variant value);

    void Forget(const Site& site);

    void OnEvent(const Site& site, const Member& event, std::span<Variant> arguments) override;
    void OnPropertyChanged(const Site& site, DISPID id) override;
    void OnNotification(const Site& site, int code) override;

private:
    struct Watch {
        std::set<std::string, std::less<>> traced;
        /// By event and parameter index.
        std::map<std::pair<DISPID, size_t>, Variant> answers;
    };

    Container& m_container;
    std::map<std::string, Watch, std::less<>> m_watches;
};
