// The stream's count of pieces left out, held against the decoder's own description of its
// cutting: the look-alike marks rewritten, the result split at the separator at character
// boundaries, and every piece that is not empty and decodes to nothing counted.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "morse/decoder.h"
#include "morse/mark_variants.h"
#include "morse/translation_stream.h"

namespace {

std::uint64_t piecesNoCode(const text::ByteText& input, const text::ByteText& separator) {
    text::ByteText rewritten = input;
    for (const morse::MarkVariant& row : morse::markVariants) {
        rewritten = text::replaceAll(rewritten, text::ByteText(row.variant),
                                     text::ByteText(row.replacement));
    }
    const text::TextArray pieces = text::splitText(rewritten, separator);
    std::uint64_t count = 0;
    for (std::int32_t position = 1; position <= text::elementCount(pieces); ++position) {
        const text::ByteText& piece = text::elementAt(pieces, position);
        count += !piece.bytes().empty() && morse::decodeFromMorse(piece, separator).bytes().empty();
    }
    return count;
}

TEST(TranslationStream, CountsThePiecesThatAreNoCodeWhereverTheBlocksEnd) {
    // clang-format off
    const std::vector<std::string> pieces{
        ".", "-", ".-", "...", "---", "........", " ", "/", "*", "A",
        "\xA1\xAA", "\xA3\xAD", "\xA1\xA3", "\xA1\xF1", "\xD6\xD0", "\xA3\xAC", "\xD5\x66"};
    const std::vector<std::string> separators{
        " ", "/", "*", ".", "--", " / ", "\xA3\xAC", "\xA1\xAA", "\xD6\xD0" "-", ""};
    // clang-format on
    std::mt19937 random(24);
    for (int round = 0; round < 500; ++round) {
        const std::string& separator = separators[random() % separators.size()];
        // Blocks end between whole characters, as the reader gives them: here between pieces.
        std::vector<std::string> blocks(1);
        for (std::size_t count = random() % 200; count > 0; --count) {
            if (random() % 4 == 0) {
                blocks.emplace_back();
            }
            blocks.back() += random() % 3 == 0 ? separator : pieces[random() % pieces.size()];
        }
        morse::StreamSettings settings;
        settings.direction = morse::StreamDirection::decode;
        settings.separator = text::ByteText(separator);
        settings.wholeText = true;
        morse::TranslationStream stream(settings);
        std::string input;
        std::string output;
        for (const std::string& block : blocks) {
            input += block;
            output += stream.translate(block);
        }
        output += stream.finish();
        const text::ByteText whole(input);
        const text::ByteText separatorText(separator);
        ASSERT_EQ(output, morse::decodeFromMorse(whole, separatorText).bytes())
            << testing::PrintToString(input) << " by " << testing::PrintToString(separator);
        ASSERT_EQ(stream.piecesLeftOut(), piecesNoCode(whole, separatorText))
            << testing::PrintToString(input) << " by " << testing::PrintToString(separator);
    }
}

}  // namespace
