#include "morse/encoder.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "morse/code_index.h"
#include "morse/encoder_reading.h"
#include "morse/encoder_writing.h"
#include "morse/stream_parts.h"
#include "text/text_builder.h"

namespace morse {
namespace {

using detail::laneOf;
using detail::lanesPerWord;
using detail::LaneWord;
using detail::LineBreaks;

inline constexpr unsigned laneCount = 0x80;  // lanes are bytes below 80

// The code of each lane: that of its upper case; empty where the table has none.
[[nodiscard]] std::string_view codeOfLane(unsigned lane) noexcept {
    return detail::codeOfByte[detail::tableCharacterOfLane[lane]];
}

// ---- Sizing ------------------------------------------------------------------------------------

// For two neighbouring lanes, read as one 16-bit number (the first lane low), how many bytes
// their codes have and, in steps of 64, how many codes they are; so a word of up to eight lanes
// takes up to four lookups, and their sum still tells the two apart (at most 4 * 14 bytes).
// 32 KiB, of which the pairs of lanes below 80 fill half.
inline constexpr unsigned codesStep = 64;
inline constexpr auto codesOfLanePair = [] {
    std::array<unsigned, laneCount> codesOfLane{};
    for (unsigned lane = 0; lane < laneCount; ++lane) {
        const std::size_t length = detail::codeOfByte[detail::tableCharacterOfLane[lane]].size();
        codesOfLane[lane] = static_cast<unsigned>(length) + (length != 0 ? codesStep : 0);
    }
    std::array<unsigned char, laneCount * 256> entries{};
    for (unsigned first = 0; first < laneCount; ++first) {
        for (unsigned second = 0; second < laneCount; ++second) {
            entries[first + 256 * second] =
                static_cast<unsigned char>(codesOfLane[first] + codesOfLane[second]);
        }
    }
    return entries;
}();
static_assert(lanesPerWord % 2 == 0 && lanesPerWord * detail::longestCode < codesStep &&
              2 * codesStep + 2 * detail::longestCode < 256);

// The length of the result: every code and after each one the separator.
template <class Reading>
[[nodiscard]] std::uint64_t resultLength(std::string_view input, std::size_t separatorLength) {
    std::uint64_t codeBytes = 0;
    std::uint64_t codes = 0;
    Reading::forEach(input, [&](LaneWord word) {
        const auto codesOf = [&](unsigned pair) -> unsigned {
            return codesOfLanePair[static_cast<std::uint16_t>(word >> (16 * pair))];
        };
        unsigned sum = codesOf(0) + codesOf(1);
        if constexpr (lanesPerWord == 8) {
            sum += codesOf(2) + codesOf(3);
        }
        codeBytes += sum % codesStep;
        codes += sum / codesStep;
    });
    return codeBytes + codes * separatorLength;  // below 2^31 * 7 + 2^31 * 2^31
}

// ---- Writing -----------------------------------------------------------------------------------

// What each lane becomes in the output for one separator, its unit: the code followed by the
// separator, or nothing. Where line breaks are kept, LF and CR are units of their own byte.
class Units {
public:
    explicit Units(std::string_view separator, LineBreaks lineBreaks = LineBreaks::leftOut) noexcept
        : separator_(separator) {
        for (unsigned lane = 0; lane < laneCount; ++lane) {
            const std::size_t code = codeOfLane(lane).size();
            lengths_[lane] = code == 0 ? 0 : code + separator.size();
        }
        if (lineBreaks == LineBreaks::kept) {
            lengths_['\n'] = 1;
            lengths_['\r'] = 1;
        }
    }

    [[nodiscard]] std::size_t lengthOf(unsigned char lane) const noexcept { return lengths_[lane]; }

    // Writes the unit at `out`, byte for byte; returns the end of what it wrote.
    [[nodiscard]] char* writeExactly(unsigned char lane, char* out) const noexcept {
        if (lengths_[lane] != 0) {
            text::ByteWriter exact(out);
            if (codeOfLane(lane).empty()) [[unlikely]] {
                exact.put(static_cast<char>(lane));
            } else {
                exact.put(codeOfLane(lane));
                exact.put(separator_);
            }
        }
        return out + lengths_[lane];
    }

private:
    std::string_view separator_;
    std::array<std::size_t, laneCount> lengths_{};  // below 2^31 + 7 even for the longest separator
};

// The units standing in slots of `SlotSize` bytes, each followed by spare bytes, so that one copy
// of a fixed size writes a unit; the spare bytes land where the next unit goes.
template <std::size_t SlotSize>
class UnitSlots {
public:
    [[nodiscard]] static constexpr bool fit(std::size_t separatorLength) noexcept {
        return detail::longestCode + separatorLength <= SlotSize;
    }

    explicit UnitSlots(const Units& units) noexcept : units_(units) {
        for (unsigned lane = 0; lane < laneCount; ++lane) {
            (void)units.writeExactly(static_cast<unsigned char>(lane), slots_[lane].data());
        }
    }

    // Writes the unit at `out`, which has room for the whole slot; returns the unit's end.
    [[nodiscard]] char* copy(unsigned char lane, char* out) const noexcept {
        std::memcpy(out, slots_[lane].data(), SlotSize);
        return out + units_.lengthOf(lane);
    }

    // Writes the unit at `out`, which has room for the unit up to `end`.
    [[nodiscard]] char* write(unsigned char lane, char* out, const char* end) const noexcept {
        return static_cast<std::size_t>(end - out) >= SlotSize ? copy(lane, out)
                                                               : units_.writeExactly(lane, out);
    }

private:
    const Units& units_;
    std::array<std::array<char, SlotSize>, laneCount> slots_{};
};

// Two neighbouring lanes written as one unit: every character of the table, LF, CR, and no
// character, is a class of its own, and the pair of classes picks a slot of 16 bytes that holds
// both units, for separators of at most one byte. One copy then writes two characters, and a 16-bit
// piece of a word of lanes finds its slot with one lookup.
inline constexpr auto classOfLane = [] {
    std::array<unsigned char, laneCount> classes{};
    for (unsigned lane = 0; lane < laneCount; ++lane) {
        const unsigned char character = detail::tableCharacterOfLane[lane];
        for (std::size_t row = 0; row < codeTable.size(); ++row) {
            if (character == static_cast<unsigned char>(codeTable[row].character[0])) {
                classes[lane] = static_cast<unsigned char>(row + 1);
            }
        }
    }
    classes['\n'] = static_cast<unsigned char>(codeTable.size() + 1);
    classes['\r'] = static_cast<unsigned char>(codeTable.size() + 2);
    return classes;
}();
inline constexpr unsigned classCount = codeTable.size() + 3;

// The pair of classes of two lanes read as one 16-bit number (the first lane low). 64 KiB, of
// which a text of letters, digits and spaces reads a few lines.
inline constexpr auto pairOfLanes = [] {
    std::array<std::uint16_t, (laneCount - 1) * 257 + 1> pairs{};
    for (unsigned first = 0; first < laneCount; ++first) {
        for (unsigned second = 0; second < laneCount; ++second) {
            pairs[first + 256 * second] =
                static_cast<std::uint16_t>(classOfLane[first] + classCount * classOfLane[second]);
        }
    }
    return pairs;
}();

class PairSlots {
public:
    static constexpr std::size_t slotSize = 16;

    [[nodiscard]] static constexpr bool fit(std::size_t separatorLength) noexcept {
        return 2 * (detail::longestCode + separatorLength) <= slotSize;
    }

    // `units` are the slots of 8 bytes for the same separator.
    explicit PairSlots(const UnitSlots<8>& units) noexcept {
        std::array<unsigned char, classCount> laneOfClass{};
        for (unsigned lane = laneCount; lane-- > 0;) {
            laneOfClass[classOfLane[lane]] = static_cast<unsigned char>(lane);
        }
        std::array<std::array<char, 8>, classCount> unitOfClass{};
        std::array<unsigned char, classCount> lengthOfClass{};
        for (unsigned unitClass = 0; unitClass < classCount; ++unitClass) {
            char* const unit = unitOfClass[unitClass].data();
            lengthOfClass[unitClass] =
                static_cast<unsigned char>(units.copy(laneOfClass[unitClass], unit) - unit);
        }
        // Each slot written in place, the second unit's 8 bytes after the first unit, rather than
        // put together elsewhere and copied: reading back what was just written in two parts
        // waits for both, and this runs for every call with an input long enough for pairs.
        for (unsigned second = 0; second < classCount; ++second) {
            for (unsigned first = 0; first < classCount; ++first) {
                const unsigned pair = first + classCount * second;
                char* const slot = slots_[pair].data();
                std::memcpy(slot, unitOfClass[first].data(), 8);
                std::memcpy(slot + lengthOfClass[first], unitOfClass[second].data(), 8);
                lengths_[pair] =
                    static_cast<unsigned char>(lengthOfClass[first] + lengthOfClass[second]);
            }
        }
    }

    // Writes the units of the two lanes at `out`, which has room for the whole slot; returns the
    // end of the second one.
    [[nodiscard]] char* copy(std::uint16_t lanes, char* out) const noexcept {
        const unsigned pair = pairOfLanes[lanes];
        std::memcpy(out, slots_[pair].data(), slotSize);
        return out + lengths_[pair];
    }

private:
    std::array<std::array<char, slotSize>, classCount * classCount> slots_{};
    std::array<unsigned char, classCount * classCount> lengths_{};
};

// The two readings of encoder_reading.h as types, so that sizing and writing are compiled once
// for each.
struct ByteByByte {
    template <class Visit>
    static void forEach(std::string_view input, Visit&& visit) {
        detail::forEachWordByByte(input, visit);
    }
};

#if SIMD_HAS_SSE2
struct WithSse2 {
    template <class Visit>
    SIMD_SSE2_TARGET static void forEach(std::string_view input, Visit&& visit) {
        detail::forEachWordSse2(input, visit);
    }
};
#endif

// How far ahead of the result's end the processor is asked to fetch memory to write to: without
// being told, it fetches too late for a result of tens of MiB (translate_benchmark's 16 MiB
// inputs, written into memory used before, took markedly longer per byte without it than with
// 4 KiB).
inline constexpr std::size_t prefetchDistance = 4096;

// Writes the units of the input's characters from `out` on, with room up to `end`; returns the
// end of what it wrote. While a word's copies, up to `wordRoom` bytes, cannot reach `end`,
// `copyWord(word, out)` writes its units by copies of whole slots; near the end, each unit is
// written on its own and a copy that would run past `end` byte for byte instead.
template <class Reading, std::size_t SlotSize, class CopyWord>
char* writeWords(std::string_view input, const UnitSlots<SlotSize>& slots, std::size_t wordRoom,
                 CopyWord&& copyWord, char* out, const char* end) {
    Reading::forEach(input, [&](LaneWord word) {
        const auto room = static_cast<std::size_t>(end - out);
        if (room >= wordRoom) {
            if (room >= prefetchDistance + wordRoom) {
                __builtin_prefetch(out + prefetchDistance, 1);
            }
            out = copyWord(word, out);
        } else {
            for (unsigned lane = 0; lane < lanesPerWord; ++lane) {
                out = slots.write(laneOf(word, lane), out, end);
            }
        }
    });
    return out;
}

// Each unit one copy of its slot. The loops that write are flattened here and below: the stream's
// encoder calls them too, and with two callers GCC stopped taking all they call into them, which
// cost the window's encoder a fifth of its speed.
template <class Reading, std::size_t SlotSize>
[[gnu::flatten]] char* writeWithSlots(std::string_view input, const UnitSlots<SlotSize>& slots,
                                      char* out, const char* end) {
    const auto copyWord = [&](LaneWord word, char* at) {
        for (unsigned lane = 0; lane < lanesPerWord; ++lane) {
            at = slots.copy(laneOf(word, lane), at);
        }
        return at;
    };
    return writeWords<Reading>(input, slots, lanesPerWord * SlotSize, copyWord, out, end);
}

template <class Reading, std::size_t SlotSize>
char* writeBySlots(std::string_view input, const Units& units, char* out, const char* end) {
    const UnitSlots<SlotSize> slots(units);
    return writeWithSlots<Reading>(input, slots, out, end);
}

// Two units, those of a pair of lanes, to a copy.
template <class Reading>
[[gnu::flatten]] char* writeWithPairs(std::string_view input, const UnitSlots<8>& slots,
                                      const PairSlots& pairs, char* out, const char* end) {
    const auto copyWord = [&](LaneWord word, char* at) {
        for (unsigned pair = 0; pair < lanesPerWord / 2; ++pair) {
            at = pairs.copy(static_cast<std::uint16_t>(word >> (16 * pair)), at);
        }
        return at;
    };
    return writeWords<Reading>(input, slots, lanesPerWord / 2 * PairSlots::slotSize, copyWord, out,
                               end);
}

template <class Reading>
char* writeByPairs(std::string_view input, const Units& units, char* out, const char* end) {
    const UnitSlots<8> slots(units);
    const PairSlots pairs(slots);
    return writeWithPairs<Reading>(input, slots, pairs, out, end);
}

// For a separator too long for any slot.
template <class Reading>
char* writeExactly(std::string_view input, const Units& units, char* out) {
    Reading::forEach(input, [&](LaneWord word) {
        for (unsigned lane = 0; lane < lanesPerWord; ++lane) {
            out = units.writeExactly(laneOf(word, lane), out);
        }
    });
    return out;
}

// Below this, building the slots of all pairs of characters takes longer than it saves.
inline constexpr std::size_t pairsFrom = 64 << 10;

// `pairsFromLength` is pairsFrom but where a test asks for pairs on a shorter input.
template <class Reading>
char* writeUnits(std::string_view input, std::string_view separator, std::size_t pairsFromLength,
                 char* out, const char* end) {
    const Units units(separator);
    if (PairSlots::fit(separator.size()) && input.size() >= pairsFromLength) {
        return writeByPairs<Reading>(input, units, out, end);
    }
    if (UnitSlots<8>::fit(separator.size())) {
        return writeBySlots<Reading, 8>(input, units, out, end);
    }
    if (UnitSlots<16>::fit(separator.size())) {
        return writeBySlots<Reading, 16>(input, units, out, end);
    }
    return writeExactly<Reading>(input, units, out);
}

// Every input byte yields at most one unit: a one-byte character its own, a pair one at its
// second byte.
[[nodiscard]] std::uint64_t resultBound(std::string_view input,
                                        std::string_view separator) noexcept {
    return std::uint64_t{input.size()} * (detail::longestCode + separator.size());
}

// A short result is sized exactly instead: the reservation stays with the text, and below a few
// pages it would hold the heap's memory for little time saved.
inline constexpr std::uint64_t reserveFrom = 64 << 10;

// Where storage that is never written costs nothing, one reading writes into room for the
// longest result and the rest is given back. Otherwise, or should that room be refused, one
// reading sizes the result and a second one writes it into memory of exactly that size.
template <class Reading>
text::ByteText encodeBy(std::string_view input, std::string_view separator,
                        std::size_t pairsFromLength = pairsFrom) {
    if constexpr (text::unwrittenReservationIsFree) {
        const std::uint64_t bound = resultBound(input, separator);
        if (bound >= reserveFrom && bound <= text::maxTextLength) {
            std::optional<text::ByteText> result =
                text::ByteText::buildWithin(static_cast<std::size_t>(bound), [&](char* out) {
                    return static_cast<std::size_t>(
                        writeUnits<Reading>(input, separator, pairsFromLength, out, out + bound) -
                        out);
                });
            if (result) {
                return *std::move(result);
            }
        }
    }
    const std::uint64_t length = resultLength<Reading>(input, separator.size());
    if (length > text::maxTextLength) {
        text::reportTextAllocationFailure(
            static_cast<std::size_t>(length < SIZE_MAX ? length : SIZE_MAX));
    }
    return text::ByteText::build(static_cast<std::size_t>(length), [&](char* out) {
        (void)writeUnits<Reading>(input, separator, pairsFromLength, out, out + length);
    });
}

// Calls `encode` with the fastest reading that the processor has.
template <class Encode>
decltype(auto) withFastestReading(Encode&& encode) {
#if SIMD_HAS_SSE2
    if (simd::sse2Available()) {
        return encode(WithSse2{});
    }
#endif
    return encode(ByteByByte{});
}

}  // namespace

text::ByteText encodeToMorse(const text::ByteText& input, const text::ByteText& separator) {
    return withFastestReading([&]<class Reading>(Reading) {
        return encodeBy<Reading>(input.bytes(), separator.bytes());
    });
}

// The units and their slots for one separator, kept from text to text: built once, the slots of
// pairs pay on short texts too.
struct detail::PieceEncoder::Slots {
    Slots(std::string_view separatorBytes, LineBreaks lineBreaks)
        : separator(separatorBytes), units(separator, lineBreaks) {
        if (UnitSlots<8>::fit(separator.size())) {
            small.emplace(units);
            if (PairSlots::fit(separator.size())) {
                pairs = std::make_unique<const PairSlots>(*small);
            }
        } else if (UnitSlots<16>::fit(separator.size())) {
            large.emplace(units);
        }
    }

    template <class Reading>
    [[nodiscard]] char* write(std::string_view input, char* out, const char* end) const {
        if (pairs) {
            return writeWithPairs<Reading>(input, *small, *pairs, out, end);
        }
        if (small) {
            return writeWithSlots<Reading>(input, *small, out, end);
        }
        if (large) {
            return writeWithSlots<Reading>(input, *large, out, end);
        }
        return writeExactly<Reading>(input, units, out);
    }

    std::string separator;
    Units units;  // of `separator`, which it views
    std::optional<UnitSlots<8>> small;
    std::optional<UnitSlots<16>> large;
    std::unique_ptr<const PairSlots> pairs;  // where one fits two units of `separator`
};

detail::PieceEncoder::PieceEncoder(std::string_view separator, LineBreaks lineBreaks)
    : slots_(std::make_unique<const Slots>(separator, lineBreaks)) {}

detail::PieceEncoder::~PieceEncoder() = default;

std::size_t detail::PieceEncoder::bound(std::size_t length) const noexcept {
    return length * (detail::longestCode + slots_->separator.size());
}

char* detail::PieceEncoder::encode(std::string_view input, char* out) const {
    const char* const end = out + bound(input.size());
    return withFastestReading(
        [&]<class Reading>(Reading) { return slots_->template write<Reading>(input, out, end); });
}

text::ByteText detail::encodeTwoToACopy(const text::ByteText& input,
                                        const text::ByteText& separator) {
    return withFastestReading([&]<class Reading>(Reading) {
        return encodeBy<Reading>(input.bytes(), separator.bytes(), 0);
    });
}

}  // namespace morse
