// Throughput of the two translations on large inputs, in bytes of input per second.
//   build/linux/bench/translate_benchmark [--fresh_pages]
//   build/linux/bench/translate_benchmark --versus_baseline [--fresh_pages] [--rounds=N]
// Two inputs: mixed text as people paste it, with "/" as separator, and upper-case words and
// digits with " ". The decoder is fed what the encoder makes of them. copy is a memcpy of as many
// bytes as the encoder's result (the decoder's input) into memory allocated the same way,
// reported per byte of the encoder's input, so that both translations' figures can be set against
// what this machine's memory allows and compared across machines: the decoder's time against
// copy's time.
//
// decode_Avx512, decode_Avx2, decode_Sse2 and decode_ByteByByte are the decoder with each of its
// readings that this processor has (decode takes the fastest).
//
// encode_baseline and decode_baseline are the previous translations (bench/baseline_encoder.cpp,
// bench/baseline_decoder.cpp), kept as the yardsticks. --versus_baseline runs each of them and
// its current translation in turn, one call each per round, and prints the median of the
// per-round ratios, so that a machine whose load changes during the run still compares them
// fairly.
//
// glibc keeps a freed block of a few MiB for the next allocation but hands one above 32 MiB
// back to the system at once, so by default only the 16 MiB cases would pay for the kernel
// clearing fresh pages for every result. To compare the sizes on equal terms, freed memory
// stays in the process; --fresh_pages measures with glibc's own behaviour instead.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "bench/baseline_decoder.h"
#include "bench/baseline_encoder.h"
#include "bench/sample_text.h"
#include "morse/decoder.h"
#include "morse/decoder_reading.h"
#include "morse/encoder.h"
#include "text/byte_text.h"

namespace {

constexpr std::int64_t sizes[] = {1 << 20, 16 << 20};

using Translation = text::ByteText (*)(const text::ByteText& input,
                                       const text::ByteText& separator);

struct Sample {
    const char* name;
    text::ByteText (*make)(std::size_t length);
    text::ByteText separator;

    // The input of each size, made once.
    [[nodiscard]] const text::ByteText& input(std::int64_t length) {
        text::ByteText& made = length == sizes[0] ? small : large;
        if (made.empty()) {
            made = make(static_cast<std::size_t>(length));
        }
        return made;
    }

    text::ByteText small;
    text::ByteText large;
};

Sample samples[] = {
    {"mixed", bench::mixedText, text::ByteText("/"), {}, {}},
    {"words", bench::wordsText, text::ByteText(" "), {}, {}},
};

void encode(benchmark::State& state, Sample* sample, Translation translation) {
    const text::ByteText& input = sample->input(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(translation(input, sample->separator));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void copy(benchmark::State& state, Sample* sample) {
    const text::ByteText result =
        morse::encodeToMorse(sample->input(state.range(0)), sample->separator);
    for (auto _ : state) {
        benchmark::DoNotOptimize(text::ByteText(result));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.counters["result_bytes"] = static_cast<double>(result.size());
}

template <class Decode>
void decode(benchmark::State& state, Sample* sample, Decode translation) {
    const text::ByteText morse =
        morse::encodeToMorse(sample->input(state.range(0)), sample->separator);
    for (auto _ : state) {
        benchmark::DoNotOptimize(translation(morse, sample->separator));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(morse.size()));
    state.counters["input_bytes"] = static_cast<double>(morse.size());
}

void registerBenchmarks() {
    const auto atBothSizes = [](benchmark::internal::Benchmark* benchmark) {
        for (const std::int64_t size : sizes) {
            benchmark->Arg(size);
        }
        benchmark->Unit(benchmark::kMillisecond);
    };
    for (Sample& sample : samples) {
        const std::string name = sample.name;
        atBothSizes(benchmark::RegisterBenchmark(("encode/" + name).c_str(), encode, &sample,
                                                 morse::encodeToMorse));
        atBothSizes(benchmark::RegisterBenchmark(("encode_baseline/" + name).c_str(), encode,
                                                 &sample, baseline::encodeToMorse));
        atBothSizes(benchmark::RegisterBenchmark(("copy/" + name).c_str(), copy, &sample));
        atBothSizes(benchmark::RegisterBenchmark(("decode/" + name).c_str(), decode<Translation>,
                                                 &sample, morse::decodeFromMorse));
        atBothSizes(benchmark::RegisterBenchmark(("decode_baseline/" + name).c_str(),
                                                 decode<Translation>, &sample,
                                                 baseline::decodeFromMorse));
        // decode takes the fastest reading; the others as the processors without it would.
        for (const morse::detail::DecoderReading& reading : morse::detail::decoderReadings) {
            if (reading.available()) {
                const auto decodeWith = [decode = reading.decode](const text::ByteText& input,
                                                                  const text::ByteText& separator) {
                    return decode(input.bytes(), separator.bytes());
                };
                atBothSizes(benchmark::RegisterBenchmark(
                    ("decode_" + std::string(reading.name) + "/" + name).c_str(),
                    decode<decltype(decodeWith)>, &sample, decodeWith));
            }
        }
    }
}

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Processor seconds of this thread for one call, the result's release included as in the
// benchmarks above. Processor time rather than elapsed time, so that the rounds in which another
// process had the processor do not count; the kernel's time for fresh pages does.
double secondsOfOneCall(Translation translation, const text::ByteText& input,
                        const text::ByteText& separator) {
    const double start = threadSeconds();
    benchmark::DoNotOptimize(translation(input, separator));
    return threadSeconds() - start;
}

double medianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A translation and its yardstick; the decoder reads what the encoder makes of each sample.
struct Contender {
    const char* name;
    Translation baseline;
    Translation current;
    bool decodes;
};

constexpr Contender contenders[] = {
    {"encoder", baseline::encodeToMorse, morse::encodeToMorse, false},
    {"decoder", baseline::decodeFromMorse, morse::decodeFromMorse, true},
};

// Both translations of each contender on each input in turn, the one called first alternating
// from round to round. The ratio is the current one's speed over the baseline's, each round's
// on its own.
int compareWithBaseline(int rounds, bool freshPages) {
    std::printf("%s, %d rounds, processor time of the thread\n",
                freshPages ? "fresh pages (glibc's default)" : "freed memory kept", rounds);
    for (const Contender& contender : contenders) {
        std::printf("%-16s %12s %12s %8s %8s %8s\n", contender.name, "baseline ms", "current ms",
                    "ratio", "lowest", "highest");
        for (Sample& sample : samples) {
            for (const std::int64_t size : sizes) {
                const text::ByteText& plain = sample.input(size);
                const text::ByteText input =
                    contender.decodes ? morse::encodeToMorse(plain, sample.separator) : plain;
                if (contender.baseline(input, sample.separator) !=
                    contender.current(input, sample.separator)) {
                    std::fprintf(stderr, "%s, %s: the %s and its baseline disagree\n",
                                 contender.name, sample.name, contender.name);
                    return 1;
                }
                std::vector<double> old;
                std::vector<double> current;
                std::vector<double> ratios;
                for (int round = 0; round < rounds; ++round) {
                    const bool oldFirst = round % 2 == 0;
                    const double first = secondsOfOneCall(
                        oldFirst ? contender.baseline : contender.current, input, sample.separator);
                    const double second = secondsOfOneCall(
                        oldFirst ? contender.current : contender.baseline, input, sample.separator);
                    old.push_back(oldFirst ? first : second);
                    current.push_back(oldFirst ? second : first);
                    ratios.push_back(old.back() / current.back());
                }
                const std::string name =
                    std::string(sample.name) + " " + std::to_string(size >> 20) + " MiB";
                std::printf("%-16s %12.3f %12.3f %8.2f %8.2f %8.2f\n", name.c_str(),
                            medianOf(old) * 1e3, medianOf(current) * 1e3, medianOf(ratios),
                            *std::min_element(ratios.begin(), ratios.end()),
                            *std::max_element(ratios.begin(), ratios.end()));
            }
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    bool freshPages = false;
    bool versusBaseline = false;
    int rounds = 31;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        freshPages = freshPages || argument == "--fresh_pages";
        versusBaseline = versusBaseline || argument == "--versus_baseline";
        if (argument.starts_with("--rounds=")) {
            rounds = std::max(1, std::atoi(argv[i] + std::strlen("--rounds=")));
        }
    }
    if (!freshPages) {
        mallopt(M_MMAP_THRESHOLD, 1 << 30);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
    }
    if (versusBaseline) {
        return compareWithBaseline(rounds, freshPages);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
