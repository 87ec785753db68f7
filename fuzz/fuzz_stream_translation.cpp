// The command line's stream against the whole text. Input: a field of flags (bit 0 decodes,
// bit 1 reads UTF-8 instead of GBK), a field for the separator, a field of cuts (each byte the
// length of one block, the rest in one block), then the text.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::string_view flags = input.field();
    const unsigned flagBits = flags.empty() ? 0U : static_cast<unsigned char>(flags[0]);
    const auto direction = (flagBits & 1U) != 0 ? cli::Direction::decode : cli::Direction::encode;
    const auto textEncoding =
        (flagBits & 2U) != 0 ? encoding::InputEncoding::utf8 : encoding::InputEncoding::codePage936;
    const std::string_view separator = input.field();
    const std::string_view cuts = input.field();
    std::string_view text = input.rest();
    const std::string whole = cli::translateWholeText(direction, textEncoding, text, separator);

    cli::StreamTranslation translation(direction, textEncoding, separator);
    StringSink sink;
    for (const char cut : cuts) {
        const std::size_t length =
            std::min<std::size_t>(static_cast<unsigned char>(cut), text.size());
        translation.translate(text.substr(0, length), sink);
        text.remove_prefix(length);
    }
    translation.translate(text, sink);
    translation.finish(sink);
    fuzz::check(sink.written == whole,
                "the stream, cut anywhere, gives the bytes of the whole-text translation");
    return 0;
}
