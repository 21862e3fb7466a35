#include "bench/bench_form.h"

namespace {

void TypeThroughMask(benchmark::State& state) {
    BenchForm form{R"(
        new phone MXTEXT.MXTextCtrl.1 10 10 160 24
        set phone.RawData ""
        set phone.Mask "(%%%) %%%-%%%%"
        set phone.Insert false
        mode run
        focus phone)"};
    // Each round types other digits than the last, so that every one of them changes the text.
    for (int i = 0; [[maybe_unused]] auto iteration : state) {
        form.Strike(i % 11 == 10 ? Keystroke{VK_HOME} : KeystrokeFor(static_cast<char>('0' + (i / 11 + i) % 10)));
        ++i;
    }
}

BENCHMARK(TypeThroughMask)->Name("Keystroke")->Unit(benchmark::kMicrosecond);

}  // namespace
