#pragma once

// The conversion between a box's UTF-16 text and the code page 936 bytes that the commands see,
// the same on every toolkit and independent of the system's code page. It is Windows' code page
// 936, read from a table of the project's own, with two departures that keep the program's
// character rule (every byte of 0x80 or above starts a two-byte character) true:
//  - the euro sign, which Windows writes as the single byte 80, is read as A2 E3 (its GB18030
//    form) and A2 E3 is written back as the euro sign;
//  - a character without a two-byte form of its own is read as unrepresentablePlaceholder: an
//    emoji or any other surrogate pair, an unpaired surrogate, the private-use character that
//    Windows writes as the single byte FF (U+F8F5), and the one that Windows keeps at A2 E3
//    (U+E76C).
// Line breaks pass through as they are: a backend whose text has other line breaks than CR LF
// turns them into CR LF before reading and back after writing.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/byte_text.h"

namespace encoding {

// 〓 (A1 FE), the geta mark that typesetting puts where a character is missing. No code, mark
// variant or full-width narrowing knows it, so it never matches anything in a translation; a
// question mark would, as it has a code of its own.
inline constexpr std::string_view unrepresentablePlaceholder = "\xA1\xFE";
inline constexpr std::uint16_t unrepresentablePlaceholderPair = 0xA1FE;

// ASCII stays as it is (but for U+0000, which a text cannot hold and which is left out), every
// other character becomes its two-byte form or the placeholder, one placeholder for a surrogate
// pair. The empty text for the empty string.
[[nodiscard]] text::ByteText codePage936FromUtf16(std::u16string_view utf16);

// Every byte below 80 as it is, every pair that is a code page 936 character as that character,
// A2 E3 as the euro sign. A pair that is no character, and a lone lead byte at the end, become
// U+FFFD: neither comes out of codePage936FromUtf16.
[[nodiscard]] std::u16string utf16FromCodePage936(std::string_view bytes);

// Appends the UTF-8 form of code page 936 text, read as utf16FromCodePage936 reads it (a pair that
// is no character, or a lone lead byte at the end, as U+FFFD).
void appendUtf8FromCodePage936(std::string_view bytes, std::string& out);

// The character that the pair `lead`, `trail` stands for, as utf16FromCodePage936 reads it
// (A2 E3 as the euro sign); U+FFFD where the pair is no character, lead bytes 80 and FF included.
[[nodiscard]] char16_t characterOfCodePage936Pair(unsigned char lead, unsigned char trail) noexcept;

// The pair, lead byte high, of every character of the basic plane from U+0080 on that is not a
// surrogate; 0 where code page 936 has none.
using PairTable = std::array<std::uint16_t, 0x10000>;
[[nodiscard]] const PairTable& codePage936PairTable() noexcept;

// What codePage936FromUtf16 writes for a character from U+0080 on, looked up in `pairs`: its pair,
// or the placeholder's where code page 936 has none, for a character beyond the basic plane too.
[[nodiscard]] inline std::uint16_t codePage936PairOrPlaceholder(const PairTable& pairs,
                                                                char32_t character) noexcept {
    const std::uint16_t pair = character < pairs.size() ? pairs[character] : 0;
    return pair != 0 ? pair : unrepresentablePlaceholderPair;
}

namespace code_page_936 {

// The two-byte sequences that the table covers: every lead byte, every trail byte from 40 on.
// Trail bytes below 40 and the lead bytes 80 and FF make no character.
inline constexpr unsigned firstLeadByte = 0x81;
inline constexpr unsigned lastLeadByte = 0xFE;
inline constexpr unsigned firstTrailByte = 0x40;
inline constexpr unsigned lastTrailByte = 0xFE;

// Whether a lead byte and the byte after it are a character: every trail byte of the table's
// range but 7F makes one with every lead byte (the table is checked against this when it is
// compiled), A2 E3 being the euro sign.
[[nodiscard]] constexpr bool isCharacterPair(unsigned char lead, unsigned char trail) noexcept {
    return lead >= firstLeadByte && lead <= lastLeadByte && trail >= firstTrailByte &&
           trail <= lastTrailByte && trail != 0x7F;
}

}  // namespace code_page_936

}  // namespace encoding
