/*
 * Gives a test a container whose printed output is gathered in a string stream, and runs script
 * text in it. Run hands back the output, while Check lets the script compare it and reports what
 * failed. Handle connects a sink to a control's events, and the connections are kept by name until
 * they are replaced, stopped or the test ends.
 */
#include "tests/support/container_test.h"

#include "container/libraries.h"
#include "platform/ole/activation.h"

namespace {

// Passes each event on to a function. The event description is held by reference, so it must
// outlive the sink.
class HandlerSink : public Object<IDispatch> {
public:
    HandlerSink(const InterfaceInfo& events, std::function<void(const Member&, std::span<Variant>)> handler)
        : m_events(events), m_handler(std::move(handler)) {}

    const InterfaceInfo& GetTypeInfo() override { return m_events; }

    HRESULT Invoke(DISPID id, InvokeKind, std::span<Variant> arguments, Variant*, EXCEPINFO* error) override {
        // The id must be one of the events described, since the result of Find is dereferenced
        // unchecked.
        return CatchErrors([&] { m_handler(*m_events.Find(id), arguments); }, error);
    }

private:
    const InterfaceInfo& m_events;
    std::function<void(const Member&, std::span<Variant>)> m_handler;
};

}  // namespace

ContainerTest::ContainerTest() {
    RegisterLibraries(std::cerr);
    m_container.emplace(m_output);
}

// The order matters: the connections keep controls alive, and the controls keep their libraries
// loaded. So the handlers go first, then the container, and the libraries last.
ContainerTest::~ContainerTest() {
    m_handlers.clear();
    m_container.reset();
    CoFreeUnusedLibraries();
}

std::string ContainerTest::Run(std::string_view commands) {
    std::istringstream input{std::string{commands}};
    Script script{input, "commands", PathOf("")};
    container().Run(script);
    // The container keeps writing to the same stream object, so its contents are moved out and it
    // starts empty for the next call.
    return std::exchange(m_output, {}).str();
}

void ContainerTest::Check(std::string_view scenario) {
    std::istringstream input{std::string{scenario}};
    std::ostringstream report;
    Script script{input, "scenario", PathOf("")};
    script.CheckInto(report);
    container().Run(script);
    m_output = {};
    EXPECT_TRUE(script.allChecksPassed()) << report.str();
}

PropertySet ContainerTest::Saved(std::string_view name) {
    return container().form().GetSite(name)->Save().properties.value_or(PropertySet{});
}

void ContainerTest::AddLoaded(std::string_view name, std::string_view progId, PropertySet properties, SIZE size) {
    container().form().Add({.name = std::string{name},
                            .progId = std::string{progId},
                            .size = size,
                            .properties = std::move(properties)});
}

void ContainerTest::Handle(std::string_view name, EventHandler handler) {
    const Ref<Site> site = container().form().GetSite(name);
    // The key is the site's own name, and StopHandling has to be given exactly that spelling.
    // Connecting again under it reuses the same entry.
    m_handlers[site->name()].Connect(site->control().get(), site->events().iid(),
                                     *Make<HandlerSink>(site->events(), std::move(handler)));
}

void ContainerTest::StopHandling(std::string_view name) {
    m_handlers.erase(std::string{name});
}
