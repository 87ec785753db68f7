/*
 * Makes the three benchmark inputs by writing pieces straight into the storage that
 * ByteText::build hands its callback, through fill, which copies pieces one after another and cuts
 * the last one to fit. Each maker seeds its own Mersenne Twister with the same constant, so the
 * pieces it picks, and the input, are the same on every run and for every call. mixedText
 * alternates words and gaps, wordsText takes only words that carry their own space, and morseText
 * alternates codes of the table with "/".
 */
#include "bench/sample_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <string_view>

#include "morse/code_table.h"

namespace bench {
namespace {

// Writes pieces one after another into `out` until `length` bytes are written.
template <class NextPiece>
void fill(char* out, std::size_t length, NextPiece nextPiece) {
    std::size_t written = 0;
    while (written < length) {
        const std::string_view piece = nextPiece();
        // The last piece is cut to the room left, so exactly `length` bytes are written. For
        // example, with `length` 10 and 8 written, "brown" gives a count of 2 and the loop ends.
        const std::size_t count = std::min(piece.size(), length - written);
        std::memcpy(out + written, piece.data(), count);
        written += count;
    }
}

}  // namespace

text::ByteText mixedText(std::size_t length) {
    static constexpr std::array<std::string_view, 16> words{
        "the",
        "Quick",
        "brown",
        "fox",
        "jumps",
        "over",
        "2024",
        "lazy",
        "dog.",
        "SOS",
        "\xD6\xD0\xCE\xC4" /* 中文 */,
        "\xA3\xC1\xA3\xC2" /* ＡＢ */,
        "(ok)",
        "e-mail@host",
        "\"quote\"",
        "\xC4\xFA\xBA\xC3\xA3\xAC" /* 您好， */};
    static constexpr std::array<std::string_view, 4> gaps{" ", " ", ", ", "\r\n"};
    std::mt19937 random(20261211);
    // Flipped before each piece, so pieces alternate word, gap, word and so on, starting with a
    // word.
    bool word = false;
    return text::ByteText::build(length, [&](char* out) {
        fill(out, length, [&] {
            word = !word;
            // Both 16 and 4 divide 2^32, so each word and each gap is equally likely to be drawn.
            return word ? words[random() % words.size()] : gaps[random() % gaps.size()];
        });
    });
}

text::ByteText wordsText(std::size_t length) {
    static constexpr std::array<std::string_view, 12> words{"THE ",   "QUICK ", "BROWN ", "FOX ",
                                                            "JUMPS ", "OVER ",  "LAZY ",  "DOGS ",
                                                            "2024 ",  "SOS ",   "1936 ",  "MORSE "};
    std::mt19937 random(20261211);
    return text::ByteText::build(length, [&](char* out) {
        fill(out, length, [&] { return words[random() % words.size()]; });
    });
}

text::ByteText morseText(std::size_t length) {
    std::mt19937 random(20261211);
    bool code = false;
    return text::ByteText::build(length, [&](char* out) {
        fill(out, length, [&] {
            // Each code is followed by "/", starting with a code, so the text reads code/code/...;
            // cutting may leave the last code or its "/" short.
            code = !code;
            return code ? morse::codeTable[random() % morse::codeTable.size()].code
                        : std::string_view("/");
        });
    });
}

}  // namespace bench
