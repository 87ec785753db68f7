#include "encoding/code_page_936.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "text/text_builder.h"
#include "text/text_memory.h"

namespace encoding {

namespace {

using namespace code_page_936;

constexpr std::size_t trailsPerLead = lastTrailByte - firstTrailByte + 1;
constexpr std::size_t pairCount = (lastLeadByte - firstLeadByte + 1) * trailsPerLead;

// Windows' reading of every pair of the table's range; 0 for a pair that is no character.
constexpr std::array<char16_t, pairCount> characterOfPair = {
#include "encoding/code_page_936_pairs.inc"
};

constexpr char16_t euroSign = u'\u20AC';
constexpr std::uint16_t euroSignPair = 0xA2E3;
constexpr char16_t replacementCharacter = u'\uFFFD';

[[nodiscard]] constexpr std::uint16_t pairAt(std::size_t index) noexcept {
    return static_cast<std::uint16_t>((firstLeadByte + index / trailsPerLead) << 8 |
                                      (firstTrailByte + index % trailsPerLead));
}

// The pair of every character of the basic plane; 0 for ASCII and for a character that has no
// pair. Each character of code page 936 has exactly one pair, so the inverse is unambiguous.
// A2 E3 is the euro sign's here, so the private-use character that Windows keeps there has none.
constexpr PairTable pairOfCharacter = [] {
    PairTable pairs{};
    for (std::size_t index = 0; index < pairCount; ++index) {
        if (characterOfPair[index] >= 0x80) {
            pairs[characterOfPair[index]] = pairAt(index);
        }
    }
    pairs[characterOfPair[(0xA2 - firstLeadByte) * trailsPerLead + (0xE3 - firstTrailByte)]] = 0;
    pairs[euroSign] = euroSignPair;
    return pairs;
}();

static_assert(characterOfPair.back() != 0 && pairOfCharacter[u'\u4E2D'] == 0xD6D0,
              "the table must cover every pair, in lead-then-trail order");

[[nodiscard]] consteval bool everyPairOfTheRuleIsACharacter() {
    for (std::size_t index = 0; index < pairCount; ++index) {
        const auto pair = pairAt(index);
        if (isCharacterPair(static_cast<unsigned char>(pair >> 8),
                            static_cast<unsigned char>(pair & 0xFF)) !=
            (characterOfPair[index] != 0)) {
            return false;
        }
    }
    return true;
}
static_assert(everyPairOfTheRuleIsACharacter(),
              "isCharacterPair must say of every pair what the table says");

[[nodiscard]] constexpr bool isHighSurrogate(char16_t unit) noexcept {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
[[nodiscard]] constexpr bool isLowSurrogate(char16_t unit) noexcept {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Puts the bytes of `utf16` into `sink`, a text::ByteCounter or text::ByteWriter.
template <class Sink>
void putCodePage936(std::u16string_view utf16, Sink& sink) {
    const auto putPair = [&sink](std::uint16_t pair) {
        sink.put(static_cast<char>(pair >> 8));
        sink.put(static_cast<char>(pair & 0xFF));
    };
    for (std::size_t index = 0; index < utf16.size(); ++index) {
        const char16_t unit = utf16[index];
        if (unit < 0x80) {
            if (unit != 0) {
                sink.put(static_cast<char>(unit));
            }
        } else if (isHighSurrogate(unit) && index + 1 < utf16.size() &&
                   isLowSurrogate(utf16[index + 1])) {
            putPair(unrepresentablePlaceholderPair);
            ++index;
        } else {
            putPair(codePage936PairOrPlaceholder(pairOfCharacter, unit));
        }
    }
}

}  // namespace

char16_t characterOfCodePage936Pair(unsigned char lead, unsigned char trail) noexcept {
    if (lead == 0xA2 && trail == 0xE3) {
        return euroSign;
    }
    if (lead < firstLeadByte || lead > lastLeadByte || trail < firstTrailByte ||
        trail > lastTrailByte) {
        return replacementCharacter;
    }
    const char16_t character =
        characterOfPair[(lead - firstLeadByte) * trailsPerLead + (trail - firstTrailByte)];
    return character != 0 ? character : replacementCharacter;
}

const PairTable& codePage936PairTable() noexcept {
    return pairOfCharacter;
}

text::ByteText codePage936FromUtf16(std::u16string_view utf16) {
    return text::produceText([utf16](auto& sink) { putCodePage936(utf16, sink); });
}

std::u16string utf16FromCodePage936(std::string_view bytes) {
    std::u16string utf16;
    try {
        // Never more units than bytes; the one more is the terminator that native calls want.
        utf16.reserve(bytes.size() + 1);
    } catch (const std::exception&) {
        text::reportTextAllocationFailure((bytes.size() + 1) * sizeof(char16_t));
    }
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        const auto byte = static_cast<unsigned char>(bytes[index]);
        if (byte < 0x80) {
            utf16.push_back(byte);
        } else if (index + 1 == bytes.size()) {
            utf16.push_back(replacementCharacter);
        } else {
            utf16.push_back(
                characterOfCodePage936Pair(byte, static_cast<unsigned char>(bytes[++index])));
        }
    }
    return utf16;
}

}  // namespace encoding
