/*
 * Times two ways of moving through a virtual list. In the first, the list asks an event sink for
 * its rows, so no row is stored anywhere; in the second, the list is bound to a table in an
 * in-memory database and jumps to scattered rows. Both start from the same running, focused form.
 */
#include <random>

#include "bench/bench_form.h"
#include "platform/ole/connection.h"

namespace {

constexpr std::string_view kRunningList = R"(
    new list MXVListLib.MXVList 10 10 400 300
    set list.ColWidths "14;14;14"
    mode run
    focus list)";

/// Answers QueryItem as a program would, with three columns.
class RowSupplier : public Object<IDispatch> {
public:
    // QueryItem must be among the events, as the result of the search is used unchecked. Only a
    // reference to the events is kept, so the form must outlive the supplier.
    explicit RowSupplier(const InterfaceInfo& events)
        : m_events(events), m_queryItem(events.Find("QueryItem")->id) {}

    const InterfaceInfo& GetTypeInfo() override { return m_events; }

    HRESULT Invoke(DISPID id, InvokeKind, std::span<Variant> arguments, Variant*, EXCEPINFO*) override {
        if (id != m_queryItem) return S_OK;
        const std::string row = std::to_string(arguments[0].As<int32_t>());
        arguments[1] = row + "\tName " + row + "\tCity " + row;
        return S_OK;
    }

private:
    const InterfaceInfo& m_events;
    DISPID m_queryItem;
};

void PageThroughList(benchmark::State& state) {
    BenchForm form{kRunningList};
    const InterfaceInfo& events = form.container().form().GetSite("list")->events();
    Connection supplier;
    supplier.Connect(form.ControlNamed("list").get(), events.iid(), *Make<RowSupplier>(events));
    form.Run("set list.ListCount " + std::to_string(state.range()));
    // Twenty pages down, then twenty up: i / 20 is 0 for rounds 0 to 19 and 1 for rounds 20 to 39.
    for (int i = 0; [[maybe_unused]] auto iteration : state) form.Strike({i++ / 20 % 2 == 0 ? VK_NEXT : VK_PRIOR});
}

void SeekInBoundList(benchmark::State& state) {
    BenchForm form{kRunningList};
    form.Run(R"script(
        database ":memory:"
        sql "create table people (id integer, name text, city text)"
        sql "with recursive n(i) as (select 1 union all select i + 1 from n where i < )script" +
             std::to_string(state.range()) +
             R"script() insert into people select i, 'Name ' || i, 'City ' || i from n"
        source people "people"
        set list.ListDataSource people)script");
    const Ref<IDispatch> list = form.ControlNamed("list");
    // The default seed gives the same sequence of rows in each run, which keeps results
    // comparable.
    std::mt19937 random;
    for ([[maybe_unused]] auto iteration : state) {
        PutProperty(*list, "TopIndex", static_cast<int32_t>(random() % state.range()));
        form.container().RunUntilIdle();
    }
}

BENCHMARK(PageThroughList)
    ->Name("ListPage")
    ->Arg(1'000)
    ->Arg(1'000'000)
    ->Arg(20'000'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(SeekInBoundList)->Name("ListSeekBound")->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
