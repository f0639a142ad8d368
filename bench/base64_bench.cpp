// Throughput of the Base64 codec, at 64 B, 64 KiB, 16 MiB and 64 MiB of data:
// - Base64Encode/PATH/N and Base64Decode/PATH/N: each path the processor has, into a buffer kept
//   from call to call, as a program converting many inputs uses the codec;
// - Memcpy/N: copying the same bytes into a kept buffer, the floor for the large sizes;
// - Base64Decode/spaces+crlf/N: text in lines of 76 characters with a space inside and CR LF, which
//   goes through the cleaning, on the path chosen at start.
// Every benchmark counts the bytes it reads (raw bytes for the encoder, Base64 text for the
// decoder) as bytes processed, and the bytes it writes as the "output" rate. The decoders run with
// a no-op events hook installed, as a program with a window has one.
#include "base64_bench.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "convert/base64.h"
#include "convert/codec_path.h"
#include "convert/runtime.h"
#include "noop_hook.h"

namespace korimbo::bench {
namespace {

std::string RandomBytes(std::size_t size)
{
    std::mt19937_64 generator(size);
    std::string bytes(size, '\0');
    for (char &byte : bytes)
        byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}

// The encoding of the data as it arrives from a mail or a web page: a CR LF after every 76
// characters and a space in the middle of every line.
std::string WithSpacesAndLineBreaks(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 76) {
        const std::string_view line = text.substr(i, 76);
        out.append(line.substr(0, 38)).append(" ").append(line.substr(std::min<std::size_t>(38, line.size())));
        out.append("\r\n");
    }
    return out;
}

void SetRates(benchmark::State &state, std::size_t in, std::size_t out)
{
    const auto iterations = static_cast<std::int64_t>(state.iterations());
    state.SetBytesProcessed(iterations * static_cast<std::int64_t>(in));
    state.counters["output"] = benchmark::Counter(static_cast<double>(iterations) * static_cast<double>(out),
                                                  benchmark::Counter::kIsRate, benchmark::Counter::kIs1024);
}

// Installs the no-op events hook and a codec path for the lifetime of the object.
class Setting
{
  public:
    explicit Setting(CodecPath path)
        : previousHook_(SetPendingEventsHook(&NoOpEventsHook)), previousPath_(UseCodecPath(path))
    {
    }
    ~Setting()
    {
        SetPendingEventsHook(previousHook_);
        UseCodecPath(previousPath_);
    }
    Setting(const Setting &) = delete;
    Setting &operator=(const Setting &) = delete;

  private:
    PendingEventsHook previousHook_;
    CodecPath previousPath_;
};

void EncodeOnPath(benchmark::State &state, CodecPath path)
{
    const Setting setting(path);
    const std::string data = RandomBytes(static_cast<std::size_t>(state.range(0)));
    std::string text;
    Base64Encode(data, text); // the buffer's memory is had before timing
    for (auto _ : state) {
        Base64Encode(data, text);
        benchmark::DoNotOptimize(text.data());
        benchmark::ClobberMemory();
    }
    SetRates(state, data.size(), text.size());
}

// Decodes `text`, which holds `data`, into a kept buffer.
void DecodeText(benchmark::State &state, const std::string &text, const std::string &data)
{
    std::string bytes;
    Base64Decode(text, bytes);
    if (bytes != data) {
        state.SkipWithError("the decoder does not give the data back");
        return;
    }
    for (auto _ : state) {
        Base64Decode(text, bytes);
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
    }
    SetRates(state, text.size(), data.size());
}

std::string Encoded(const std::string &data)
{
    std::string text;
    Base64Encode(data, text);
    return text;
}

void DecodeOnPath(benchmark::State &state, CodecPath path)
{
    const Setting setting(path);
    const std::string data = RandomBytes(static_cast<std::size_t>(state.range(0)));
    DecodeText(state, Encoded(data), data);
}

void BM_Memcpy(benchmark::State &state)
{
    const std::string data = RandomBytes(static_cast<std::size_t>(state.range(0)));
    std::string copy(data.size(), '\0');
    for (auto _ : state) {
        std::memcpy(copy.data(), data.data(), data.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    SetRates(state, data.size(), data.size());
}

void BM_Base64DecodeSpacesAndLineBreaks(benchmark::State &state)
{
    const Setting setting(ActiveCodecPath());
    const std::string data = RandomBytes(static_cast<std::size_t>(state.range(0)));
    DecodeText(state, WithSpacesAndLineBreaks(Encoded(data)), data);
}

void CodecSizes(benchmark::internal::Benchmark *benchmark)
{
    for (const std::int64_t size : kCodecSizes)
        benchmark->Arg(size);
}

} // namespace

void RegisterCodecBenchmarks()
{
    for (const CodecPath path : AvailableCodecPaths()) {
        const std::string name(CodecPathName(path));
        benchmark::RegisterBenchmark(("Base64Encode/" + name).c_str(), EncodeOnPath, path)->Apply(CodecSizes);
        benchmark::RegisterBenchmark(("Base64Decode/" + name).c_str(), DecodeOnPath, path)->Apply(CodecSizes);
    }
    benchmark::RegisterBenchmark("Memcpy", BM_Memcpy)->Apply(CodecSizes);
    benchmark::RegisterBenchmark("Base64Decode/spaces+crlf", BM_Base64DecodeSpacesAndLineBreaks)->Apply(CodecSizes);
}

} // namespace korimbo::bench
