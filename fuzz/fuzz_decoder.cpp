// The fused decoder, and the lookup by code, on arbitrary bytes. Input: a field for the
// separator, then the Morse text.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "fuzz/check.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/plain_rules.h"
#include "morse/code_table.h"
#include "morse/decoder.h"
#include "morse/decoder_reading.h"
#include "tests/morse/literal_translations.h"
#include "text/byte_text.h"

namespace {

// The masks of a block reading of morse/decoder_reading.h against the byte-by-byte one, block by
// block; the last block filled up with 00 as the decoder fills it.
[[nodiscard]] bool readsAsByteByByte(const morse::detail::DecoderReading& reading,
                                     const text::ByteText& morseText, char cut) {
    const std::string_view bytes = morseText.bytes();
    // Cuts the text into blocks of blockSize, the last one shorter when the length is not a
    // multiple.
    for (std::size_t start = 0; start < bytes.size(); start += morse::detail::blockSize) {
        // Value-initialised, so whatever the last part does not cover stays 00.
        std::array<char, morse::detail::blockSize> block{};
        const std::string_view part = bytes.substr(start, block.size());
        std::copy(part.begin(), part.end(), block.begin());
        const morse::detail::MarkMasks byByte = morse::detail::markMasksByByte(block.data(), cut);
        const morse::detail::MarkMasks other = reading.masks(block.data(), cut);
        // All four masks must agree; any difference fails the block and the whole text.
        if (byByte.cuts != other.cuts || byByte.nonMarks != other.nonMarks ||
            byByte.dashesAndCuts != other.dashesAndCuts || byByte.variants != other.variants) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const text::ByteText separator(input.field());
    const text::ByteText morseText(input.rest());

    // The step-by-step decoder is the reference that every other path is compared with.
    const text::ByteText literal = morse::literal::decodeFromMorse(morseText, separator);
    // The cut mark given to the mask readers is the separator's first byte, or '/' when the
    // separator is empty.
    const char cut = separator.empty() ? '/' : separator.bytes()[0];
    for (const morse::detail::DecoderReading& reading : morse::detail::decoderReadings) {
        // A reading that this machine cannot run is skipped, so only the available ones are
        // checked.
        if (!reading.available()) {
            continue;
        }
        fuzz::checkShowing(readsAsByteByByte(reading, morseText, cut),
                           "each reading of a block gives the masks of the byte-by-byte one",
                           reading.name, morseText, separator);
        // Beyond the masks, the whole decoding of each reading must equal the reference byte for
        // byte.
        const text::ByteText decodedBy = reading.decode(morseText.bytes(), separator.bytes());
        fuzz::checkShowing(decodedBy == literal,
                           "each reading decodes as the step-by-step decoder (input, separator, "
                           "step by step, fused)",
                           reading.name, morseText, separator, literal, decodedBy);
    }

    // The public entry point must give a valid text that also equals the reference.
    const text::ByteText decoded = morse::decodeFromMorse(morseText, separator);
    fuzz::checkValid(decoded, "decodeFromMorse");
    fuzz::checkShowing(decoded == literal,
                       "decodeFromMorse gives what the step-by-step decoder gives (input, "
                       "separator, step by step, fused)",
                       morseText, separator, literal, decoded);

    const std::string_view characters = decoded.bytes();
    // Every output byte must be a character that the code table holds.
    fuzz::checkShowing(std::all_of(characters.begin(), characters.end(), fuzz::plain::inCodeTable),
                       "the decoder writes only characters of the code table", morseText, separator,
                       decoded);
    // Each character needs a piece of at least one byte, and rewriting marks only shortens.
    fuzz::checkShowing(decoded.size() <= morseText.size(),
                       "the decoder writes at most one character per input byte", morseText,
                       separator, decoded);

    // characterForCode is checked against a plain search of the table for a row whose code is
    // exactly the whole text.
    const std::optional<std::string_view> character = morse::characterForCode(morseText);
    const auto row = std::find_if(
        morse::codeTable.begin(), morse::codeTable.end(),
        [&](const morse::CodeEntry& entry) { return entry.code == morseText.bytes(); });
    // With no such row the lookup must find nothing; otherwise it must give that row's character,
    // the first such row as find_if picks it.
    fuzz::checkShowing(row == morse::codeTable.end() ? !character : character == row->character,
                       "characterForCode finds exactly the row whose code is the text", morseText);
    // Returning 0 accepts the input; failures are reported through the checks instead.
    return 0;
}
