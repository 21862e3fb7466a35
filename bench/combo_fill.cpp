/*
 * Times emptying a combo box and filling it again with three-column rows through its automation
 * interface, then letting the form go idle.
 */
#include "bench/bench_form.h"

namespace {

void FillCombo(benchmark::State& state) {
    BenchForm form{"new combo MXCOMB16.MXComboBoxCtrl.1 10 10 200 24\n mode run"};
    const Ref<IDispatch> combo = form.ControlNamed("combo");
    // Found once, before the timed loop, so that looking the name up is not part of each call.
    const DISPID addItem = FindMember(*combo, "AddItem").id;
    for ([[maybe_unused]] auto iteration : state) {
        CallMethod(*combo, "Clear");
        for (int64_t i = 0; i < state.range(); ++i) {
            // One allocation for the text, which the argument then takes over.
            const std::string number = std::to_string(i);
            std::string text;
            // Three copies of the number and two labels of six characters each: 29999 needs 3 * 5
            // + 12 = 27.
            text.reserve(3 * number.size() + 12);
            text.append(number).append("\tName ").append(number).append("\tCity ").append(number);
            Variant item{std::move(text)};
            Variant index;
            ThrowIfFailed(combo->Invoke(addItem, InvokeKind::Method, {&item, 1}, &index, nullptr));
        }
        form.container().RunUntilIdle();
    }
    if (GetProperty(*combo, "ListCount").As<int32_t>() != state.range()) state.SkipWithError("items are missing");
}

BENCHMARK(FillCombo)->Name("ComboFill")->Arg(30'000)->Unit(benchmark::kMillisecond);

}  // namespace
