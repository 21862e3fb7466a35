#pragma once

#include <sstream>

#include "container/container.h"
#include "tests/support/system_test.h"

/// A test with a container in its own process, for what a script cannot do or see.
class ContainerTest : public SystemTest {
protected:
    ContainerTest();
    ~ContainerTest() override;

    /// Runs commands and answers what they printed. File names start at the Windows directory.
    std::string Run(std::string_view commands);
    /// The same as a scenario: what is printed must be what the ">" lines say.
    void Check(std::string_view scenario);

    Container& container() { return *m_container; }

    template <class I = IDispatch>
    Ref<I> ControlNamed(std::string_view name) {
        return container().form().GetSite(name)->control<I>();
    }

    /// The stored properties of a control.
    PropertySet Saved(std::string_view name);
    /// Puts a control with these stored properties at the form's corner.
    void AddLoaded(std::string_view name, std::string_view progId, PropertySet properties, SIZE size = {160, 24});

    /// Runs `handler` on each event of the control, in place of the one before. It may do anything that a program
    /// could.
    using EventHandler = std::function<void(const Member& event, std::span<Variant> arguments)>;
    void Handle(std::string_view name, EventHandler handler);
    /// Until then the handler's connection keeps the control alive, even after it has been removed.
    void StopHandling(std::string_view name);

private:
    std::ostringstream m_output;
    std::optional<Container> m_container;
    std::map<std::string, Connection> m_handlers;
};
