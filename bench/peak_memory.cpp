// One translation of 16 MiB, for measuring its peak memory from outside:
//   /usr/bin/time -v build/linux/bench/peak_memory encode      (Maximum resident set size)
//   /usr/bin/time -v build/linux/bench/peak_memory encode_words (upper-case words, " ")
//   /usr/bin/time -v build/linux/bench/peak_memory decode      (Morse code, "/")
//   /usr/bin/time -v build/linux/bench/peak_memory decode_baseline  (the same, previous decoder)
// "input" only makes the input, the baseline to subtract. The input is written straight into
// its text, so the peak is the input, the result and whatever the translation holds besides.
// Each mode also prints what stays resident once the translation has returned, from Linux's
// /proc/self/statm: storage reserved beyond the result must not stay resident.

#include <cstdio>
#include <fstream>
#include <string_view>

#include <unistd.h>

#include "bench/baseline_decoder.h"
#include "bench/sample_text.h"
#include "morse/decoder.h"
#include "morse/encoder.h"
#include "text/byte_text.h"

namespace {

void printResident() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long residentPages = 0;
    if (statm >> pages >> residentPages) {
        std::printf("resident after the call: %ld KiB\n",
                    residentPages * (sysconf(_SC_PAGESIZE) / 1024));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc == 2 ? argv[1] : "";
    constexpr std::size_t inputLength = 16 << 20;
    const text::ByteText separator("/");
    if (mode == "encode" || mode == "encode_words") {
        const text::ByteText input =
            mode == "encode" ? bench::mixedText(inputLength) : bench::wordsText(inputLength);
        const text::ByteText output =
            morse::encodeToMorse(input, mode == "encode" ? separator : text::ByteText(" "));
        std::printf("input %zu bytes, output %zu bytes\n", input.size(), output.size());
        printResident();
    } else if (mode == "decode" || mode == "decode_baseline") {
        const text::ByteText input = bench::morseText(inputLength);
        const text::ByteText output = mode == "decode"
                                          ? morse::decodeFromMorse(input, separator)
                                          : baseline::decodeFromMorse(input, separator);
        std::printf("input %zu bytes, output %zu bytes\n", input.size(), output.size());
        printResident();
    } else if (mode == "input") {
        const text::ByteText input = bench::mixedText(inputLength);
        std::printf("input %zu bytes\n", input.size());
        printResident();
    } else {
        std::fputs("usage: peak_memory encode|encode_words|decode|decode_baseline|input\n", stderr);
        return 2;
    }
    return 0;
}
