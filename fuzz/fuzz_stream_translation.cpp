// The command line's stream against the whole text. Input: a field of flags (bit 0 decodes,
// bit 1 reads UTF-8 instead of GBK, bit 2 reads lines instead of one whole text, bit 3 adds a
// word gap), a field for the separator, a field of cuts (each byte the length of one block, the
// rest in one block), the gap's field where bit 3 asks for one, then the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/stream_translation.h"
#include "fuzz/check.h"
#include "fuzz/fuzz_input.h"

namespace {

class StringSink final : public cli::ByteSink {
public:
    void write(std::string_view bytes) override { written += bytes; }
    std::string written;
};

[[nodiscard]] bool holdsLineBreak(std::string_view bytes) noexcept {
    return bytes.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::string_view flags = input.field();
    const unsigned flagBits = flags.empty() ? 0U : static_cast<unsigned char>(flags[0]);
    cli::TranslationSettings settings;
    settings.direction = (flagBits & 1U) != 0 ? cli::Direction::decode : cli::Direction::encode;
    settings.textEncoding =
        (flagBits & 2U) != 0 ? encoding::InputEncoding::utf8 : encoding::InputEncoding::codePage936;
    settings.wholeText = (flagBits & 4U) == 0;
    settings.separator = input.field();
    const std::string_view cuts = input.field();
    if ((flagBits & 8U) != 0) {
        settings.wordGap = input.field();
    }
    const std::string_view whole = input.rest();

    // What the options promise the stream; other settings are translated all the same, and only
    // have to end well.
    const bool promised = (settings.wholeText || !holdsLineBreak(settings.separator)) &&
                          (settings.wordGap.empty() || (settings.wordGap != settings.separator &&
                                                        !holdsLineBreak(settings.wordGap)));

    cli::StreamTranslation inBlocks(settings);
    StringSink blocksSink;
    std::string_view text = whole;
    for (const char cut : cuts) {
        const std::size_t length =
            std::min<std::size_t>(static_cast<unsigned char>(cut), text.size());
        inBlocks.translate(text.substr(0, length), blocksSink);
        text.remove_prefix(length);
    }
    inBlocks.translate(text, blocksSink);
    inBlocks.finish(blocksSink);
    if (!promised) {
        return 0;
    }

    fuzz::check(blocksSink.written == cli::translateWholeText(settings, whole),
                "the stream, cut anywhere, gives the bytes of each line's or part's translation");
    cli::StreamTranslation inOne(settings);
    StringSink oneSink;
    inOne.translate(whole, oneSink);
    inOne.finish(oneSink);
    fuzz::check(inBlocks.piecesLeftOut() == inOne.piecesLeftOut(),
                "the pieces left out do not depend on where the blocks end");
    return 0;
}
