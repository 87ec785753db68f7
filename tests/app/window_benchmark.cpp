// How long a translation takes in the real window, end to end, next to the translation alone in
// the same process: fill the input box, press the button, until the result box holds and shows
// the whole translation. Prints the median of several runs in milliseconds.
//   window_benchmark [runs] [bytes] [separator|crlf]    (3, 1048576 and / unless told)
// The encoder gets the native benchmark's mixed text, the decoder the first `bytes` of what the
// encoder makes of it, cut after a whole code. With "/" both results are one paragraph, the
// hardest case for a text box's layout; "crlf" puts a line break after every code.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <vector>

#include "app/start_up.h"
#include "app/toolkit/toolkit.h"
#include "app/window_definition.h"
#include "bench/sample_text.h"
#include "morse/decoder.h"
#include "morse/encoder.h"
#include "tests/app/contract/driver.h"

namespace {

using app::ControlId;

[[nodiscard]] double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

[[nodiscard]] double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

using Translation = text::ByteText (*)(const text::ByteText&, const text::ByteText&);

struct Case {
    const char* label;
    ControlId button;
    Translation translate;
    text::ByteText input;
    text::ByteText separator;
};

struct Figures {
    double fill = 0;
    double press = 0;
    double endToEnd = 0;
    double alone = 0;
};

// False if the result box did not hold exactly the translation: the figures would be meaningless.
[[nodiscard]] bool measure(toolkit::Window& window, const Case& run, int runs, Figures& figures) {
    const text::ByteText expected = run.translate(run.input, run.separator);
    std::vector<double> fills, presses, totals, alone;
    for (int round = 0; round < runs; ++round) {
        toolkit::setBoxText(window, ControlId::inputBox, text::ByteText{});
        toolkit::setBoxText(window, ControlId::resultBox, text::ByteText{});
        toolkit::setBoxText(window, ControlId::separatorBox, run.separator);
        driver::settle(&window);
        fills.push_back(millisecondsOf([&] {
            toolkit::setBoxText(window, ControlId::inputBox, run.input);
            driver::settle(&window);
        }));
        // The click handles every event that follows it, painting included.
        presses.push_back(millisecondsOf([&] { driver::click(window, run.button); }));
        totals.push_back(fills.back() + presses.back());
        if (toolkit::readBoxText(window, ControlId::resultBox).bytes() != expected.bytes()) {
            std::fprintf(stderr, "%s: the result box does not hold the translation\n", run.label);
            return false;
        }
        std::fprintf(stderr, "%s: run %d of %d, %.0f ms\n", run.label, round + 1, runs,
                     totals.back());
    }
    // The translation alone is quick: more rounds give a steadier median at no real cost.
    for (int round = 0; round < std::max(runs, 21); ++round) {
        alone.push_back(millisecondsOf([&] {
            const text::ByteText result = run.translate(run.input, run.separator);
            static_cast<void>(result);
        }));
    }
    figures = {median(fills), median(presses), median(totals), median(alone)};
    return true;
}

// The first `size` bytes of the text or fewer: cut after its last separator that fits, so that
// every code in it is whole.
[[nodiscard]] text::ByteText wholeCodes(const text::ByteText& morseCode,
                                        const text::ByteText& separator, std::size_t size) {
    const std::string_view head = morseCode.bytes().substr(0, size);
    const std::size_t lastSeparator = head.rfind(separator.bytes());
    return text::ByteText{head.substr(
        0, lastSeparator == std::string_view::npos ? 0 : lastSeparator + separator.size())};
}

[[nodiscard]] int runBenchmark(int runs, std::size_t bytes, std::string_view separatorArgument) {
    const app::WindowDefinition& definition = app::mainWindowDefinition;
    const toolkit::WindowPtr window =
        toolkit::createMainWindow(definition, app::startingPlace(definition));
    if (!window || !driver::canShowWindows()) {
        std::fprintf(stderr, "the main window could not be shown (is there a display?)\n");
        return 1;
    }
    toolkit::showMainWindow(*window);
    driver::settle(window.get());

    const text::ByteText separator{separatorArgument == "crlf" ? "\r\n" : separatorArgument};
    const text::ByteText plainText = bench::mixedText(bytes);
    const Case cases[] = {
        {"encode", ControlId::encodeButton, morse::encodeToMorse, plainText, separator},
        {"decode", ControlId::decodeButton, morse::decodeFromMorse,
         wholeCodes(morse::encodeToMorse(plainText, separator), separator, bytes), separator},
    };
    std::printf("the real window, separator %.*s, median of %d runs, milliseconds\n",
                static_cast<int>(separatorArgument.size()), separatorArgument.data(), runs);
    std::printf("%-8s %10s %12s %12s %12s %12s\n", "", "bytes", "fill input", "press", "end to end",
                "alone");
    for (const Case& run : cases) {
        Figures figures;
        if (!measure(*window, run, runs, figures)) {
            return 1;
        }
        std::printf("%-8s %10zu %12.1f %12.1f %12.1f %12.2f\n", run.label, run.input.size(),
                    figures.fill, figures.press, figures.endToEnd, figures.alone);
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
    const long size = argc > 2 ? std::atol(argv[2]) : 1L << 20;
    const std::string_view separator = argc > 3 ? argv[3] : "/";
    if (runs < 1 || size < 1 || separator.empty()) {
        std::fprintf(stderr, "usage: window_benchmark [runs] [bytes] [separator|crlf]\n");
        return 2;
    }
    return driver::runWithToolkit(
        argc, argv, [&] { return runBenchmark(runs, static_cast<std::size_t>(size), separator); });
}
