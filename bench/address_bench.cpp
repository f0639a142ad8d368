// ConvertAddress on a typical 60-byte address, given in each of the four forms and asked for each
// of the four kinds.
#include <array>
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "convert/address.h"
#include "convert/runtime.h"
#include "noop_hook.h"

namespace {

using namespace korimbo;

const AnsiText kAddress = "http://downloads.example.com/pub/tools/korimbo-1.2.3-x64.zip"; // 60 bytes

const std::array<const char *, 4> kFormNames = {"plain", "thunder", "flashget", "qqdl"};

// Form 0 is the address itself. Forms 1 to 3 are the link that BuildLink makes for the OutputKind
// of the same number.
AnsiText InputInForm(std::int64_t form)
{
    if (form == 0)
        return kAddress;
    std::string link;
    BuildLink(static_cast<OutputKind>(form), kAddress.bytes(), link);
    return AnsiText(link);
}

void BM_ConvertAddress(benchmark::State &state)
{
    const AnsiText input = InputInForm(state.range(0));
    const auto kind = static_cast<OutputKind>(state.range(1));
    // The no-op hook is in place only for this run; the previous hook is put back after the loop.
    const PendingEventsHook previous = SetPendingEventsHook(&bench::NoOpEventsHook);
    // The run is marked as an error unless the address is 60 bytes and the input converts back to
    // it exactly.
    if (kAddress.bytes().size() != 60 || ConvertAddress(input, OutputKind::RealAddress) != kAddress)
        state.SkipWithError("the input does not convert back to the address");
    for (auto _ : state) {
        AnsiText output = ConvertAddress(input, kind);
        benchmark::DoNotOptimize(output);
    }
    SetPendingEventsHook(previous);
    state.SetLabel(std::string(kFormNames[static_cast<std::size_t>(state.range(0))]) + " -> kind " +
                   std::to_string(state.range(1)));
    // One item is one conversion.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

} // namespace

// Runs 16 cases: each of the four forms paired with each of kinds 0 to 3.
BENCHMARK(BM_ConvertAddress)
    ->Name("ConvertAddress")
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2, 3}})
    ->ArgNames({"form", "kind"});
