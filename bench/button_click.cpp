/*
 * Times a whole click, press and release, on a command button at 10, 10 that is 100 wide and 30
 * high, so the point 60, 25 is its middle.
 */
#include "bench/bench_form.h"

namespace {

void PressAndRelease(benchmark::State& state) {
    BenchForm form{R"(
        new update MXCMD.MXCmdCtrl.1 10 10 100 30
        set update.Caption "Update"
        mode run)"};
    const POINT middle{60, 25};
    for ([[maybe_unused]] auto iteration : state) {
        for (const MouseAction action : {MouseAction::Down, MouseAction::Up}) {
            WorkMouse(action, middle);
            form.container().RunUntilIdle();
        }
    }
}

BENCHMARK(PressAndRelease)->Name("ButtonClick")->Unit(benchmark::kMicrosecond);

}  // namespace
