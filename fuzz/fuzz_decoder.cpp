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

// The masks of each block reading of morse/decoder_reading.h against the byte-by-byte one, block
// by block, where the processor has it; the last block filled up with 00 as the decoder fills it.
template <class Reading>
void checkReadingAgrees(const text::ByteText& morseText, const text::ByteText& separator,
                        Reading reading, const char* property) {
    const char cut = separator.empty() ? '/' : separator.bytes()[0];
    const std::string_view bytes = morseText.bytes();
    for (std::size_t start = 0; start < bytes.size(); start += morse::detail::blockSize) {
        std::array<char, morse::detail::blockSize> block{};
        const std::string_view part = bytes.substr(start, block.size());
        std::copy(part.begin(), part.end(), block.begin());
        const morse::detail::MarkMasks byByte = morse::detail::markMasksByByte(block.data(), cut);
        const morse::detail::MarkMasks other = reading(block.data(), cut);
        fuzz::checkShowing(byByte.cuts == other.cuts && byByte.nonMarks == other.nonMarks &&
                               byByte.dashesAndCuts == other.dashesAndCuts &&
                               byByte.variants == other.variants,
                           property, morseText, separator);
    }
}

void checkReadingsAgree(const text::ByteText& morseText, const text::ByteText& separator) {
#if MORSE_HAS_SSE2_READING
    if (morse::detail::sse2Available()) {
        checkReadingAgrees(morseText, separator, morse::detail::markMasksWithSse2,
                           "the decoder reads a block with SSE2 as it does byte by byte");
    }
#endif
#if MORSE_HAS_AVX2_READING
    if (morse::detail::avx2Available()) {
        checkReadingAgrees(morseText, separator, morse::detail::markMasksWithAvx2,
                           "the decoder reads a block with AVX2 as it does byte by byte");
    }
#endif
#if MORSE_HAS_AVX512_READING
    if (morse::detail::avx512Available()) {
        checkReadingAgrees(morseText, separator, morse::detail::markMasksWithAvx512,
                           "the decoder reads a block with AVX-512 as it does byte by byte");
    }
#endif
    (void)morseText;
    (void)separator;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const text::ByteText separator(input.field());
    const text::ByteText morseText(input.rest());

    checkReadingsAgree(morseText, separator);

    const text::ByteText decoded = morse::decodeFromMorse(morseText, separator);
    fuzz::checkValid(decoded, "decodeFromMorse");

    const text::ByteText literal = morse::literal::decodeFromMorse(morseText, separator);
    fuzz::checkShowing(decoded == literal,
                       "decodeFromMorse gives what the step-by-step decoder gives (input, "
                       "separator, step by step, fused)",
                       morseText, separator, literal, decoded);

    const std::string_view characters = decoded.bytes();
    fuzz::checkShowing(std::all_of(characters.begin(), characters.end(), fuzz::plain::inCodeTable),
                       "the decoder writes only characters of the code table", morseText, separator,
                       decoded);
    // Each character needs a piece of at least one byte, and rewriting marks only shortens.
    fuzz::checkShowing(decoded.size() <= morseText.size(),
                       "the decoder writes at most one character per input byte", morseText,
                       separator, decoded);

    const std::optional<std::string_view> character = morse::characterForCode(morseText);
    const auto row = std::find_if(
        morse::codeTable.begin(), morse::codeTable.end(),
        [&](const morse::CodeEntry& entry) { return entry.code == morseText.bytes(); });
    fuzz::checkShowing(row == morse::codeTable.end() ? !character : character == row->character,
                       "characterForCode finds exactly the row whose code is the text", morseText);
    return 0;
}
