/*
 * Builds the warnings the command line prints: counts of bytes that were no character and of
 * pieces left out, and warnings about the separator and word gap as given. Each argument is first
 * converted to code page 936 as the translation would read it. It is then walked character by
 * character, counting placeholders and keeping the first look-alike mark. Placeholders and marks
 * are converted into the message encoding before they appear in a message.
 */
#include "cli/messages.h"

#include <algorithm>
#include <string_view>

#include "encoding/code_page_936.h"
#include "morse/mark_variants.h"
#include "text/character_rule.h"

namespace cli {

namespace {

[[nodiscard]] std::string_view nameOf(encoding::InputEncoding encoding) noexcept {
    // Any encoding other than UTF-8 is named GBK.
    return encoding == encoding::InputEncoding::utf8 ? "UTF-8" : "GBK";
}

// Code page 936 text, whole characters only, in `messageEncoding`.
[[nodiscard]] std::string shown(std::string_view codePage936,
                                encoding::InputEncoding messageEncoding) {
    return convertedText(codePage936, encoding::InputEncoding::codePage936, messageEncoding);
}

// Calls `visit` with each character of code page 936 text.
template <class Visit>
void forEachCharacter(std::string_view codePage936, Visit&& visit) {
    for (std::size_t at = 0; at < codePage936.size();) {
        // A lead byte takes the byte after it. A lead byte that ends the text yields a one-byte
        // piece, since substr stops at the end, and the step of 2 then ends the loop.
        const std::size_t length =
            text::isLeadByte(static_cast<unsigned char>(codePage936[at])) ? 2 : 1;
        visit(codePage936.substr(at, length));
        at += length;
    }
}

void addWarningsAbout(std::string_view name, std::string_view argument, Direction direction,
                      encoding::InputEncoding argumentEncoding,
                      encoding::InputEncoding messageEncoding, std::vector<std::string>& warnings) {
    // Holds the converted text and the count of bytes that were no character in
    // `argumentEncoding`.
    const encoding::ReadText read = encoding::readAsCodePage936(argumentEncoding, argument);
    const std::string_view converted = read.text.bytes();
    const std::string placeholder = shown(encoding::unrepresentablePlaceholder, messageEncoding);
    if (read.invalidBytes > 0) {
        warnings.push_back("warning: the " + std::string(name) + " holds bytes that are no " +
                           std::string(nameOf(argumentEncoding)) + " character; each is read as " +
                           placeholder);
    }
    std::uint64_t placeholders = 0;
    std::string_view mark;
    forEachCharacter(converted, [&](std::string_view character) {
        placeholders += character == encoding::unrepresentablePlaceholder ? 1U : 0U;
        const bool isMark = std::ranges::any_of(
            morse::markVariants, [&](const auto& row) { return row.variant == character; });
        // Only the first mark is kept; later ones add no second warning.
        if (isMark && mark.empty()) {
            mark = character;
        }
    });
    // Placeholders that were neither typed as such nor made of bytes that were no character
    // stand for characters that code page 936 cannot hold; only UTF-8 has those.
    if (argumentEncoding == encoding::InputEncoding::utf8) {
        const std::string typedPlaceholder =
            shown(encoding::unrepresentablePlaceholder, encoding::InputEncoding::utf8);
        std::uint64_t typed = 0;
        // Counts placeholders typed as such, stepping past each match so that none is counted
        // twice.
        for (std::size_t at = argument.find(typedPlaceholder); at != std::string_view::npos;
             at = argument.find(typedPlaceholder, at + typedPlaceholder.size())) {
            ++typed;
        }
        // Placeholders beyond the typed ones and the invalid bytes must come from characters
        // outside GBK. For example, one typed placeholder plus one such character with no invalid
        // bytes gives 2 > 1 + 0, so the warning is added.
        if (placeholders > typed + read.invalidBytes) {
            warnings.push_back("warning: the " + std::string(name) +
                               " holds a character that GBK cannot hold; it is read as " +
                               placeholder);
        }
    }
    // Only decoding is warned. There a mark in the separator or word gap cannot match, because
    // marks are read in the text.
    if (direction == Direction::decode && !mark.empty()) {
        warnings.push_back("warning: the " + std::string(name) + " holds the look-alike mark " +
                           shown(mark, messageEncoding) +
                           ", which never matches: decoding reads marks in the text, not in the " +
                           std::string(name));
    }
}

}  // namespace

std::string invalidBytesWarning(std::uint64_t count, encoding::InputEncoding textEncoding,
                                encoding::InputEncoding messageEncoding) {
    // The count picks singular or plural, so 1 gives "1 byte was" and 3 gives "3 bytes were".
    return "warning: " + std::to_string(count) + (count == 1 ? " byte was" : " bytes were") +
           " not part of a " + std::string(nameOf(textEncoding)) + " character; each was read as " +
           shown(encoding::unrepresentablePlaceholder, messageEncoding);
}

std::string piecesLeftOutWarning(std::uint64_t count) {
    return "warning: " + std::to_string(count) +
           (count == 1 ? " piece was not a code and was" : " pieces were not codes and were") +
           " left out";
}

std::vector<std::string> argumentWarnings(const Options& options,
                                          encoding::InputEncoding argumentEncoding,
                                          encoding::InputEncoding messageEncoding) {
    std::vector<std::string> warnings;
    // The separator is always checked; the word gap is checked only when one was given.
    addWarningsAbout("separator", options.separator, options.direction, argumentEncoding,
                     messageEncoding, warnings);
    if (options.wordGap) {
        addWarningsAbout("word gap", *options.wordGap, options.direction, argumentEncoding,
                         messageEncoding, warnings);
    }
    return warnings;
}

}  // namespace cli
