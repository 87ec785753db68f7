// Every entry point of the translations, called on a stack 4, 8 and 12 bytes off a 16-byte
// boundary, gives what it gives on an aligned one.
//
// 32-bit Windows promises a window procedure, a thread's start or any other callback only a
// 4-byte-aligned stack, while GCC's i686 code assumes 16 unless told otherwise and keeps SSE2
// values on the stack with instructions that fault when their slot is misaligned; the build tells
// it to assume 4 (cmake/toolchain-mingw-i686.cmake). The 64-bit builds need no such test: their
// ABI (System V and Windows x64 alike) keeps the stack 16-byte aligned at every call, and the
// compiler never assumes more than that.
//
// The texts reach every road of each entry point: plain ASCII, Chinese with spaces and full-width
// forms, Morse code plain and with look-alike marks, lone lead bytes; under and over 64 KiB (the
// encoder writes two characters to a copy from there on); separators of one and two bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cli/stream_translation.h"
#include "encoding/code_page_936.h"
#include "encoding/code_page_936_reader.h"
#include "morse/decoder.h"
#include "morse/decoder_reading.h"
#include "morse/encoder.h"
#include "morse/mark_variants.h"
#include "tests/stack_alignment/misaligned_call.h"

namespace {

[[nodiscard]] std::string bytesOf(const text::ByteText& text) {
    return std::string(text.bytes());
}

[[nodiscard]] std::string repeatedTo(std::string_view pattern, std::size_t size) {
    std::string text;
    while (text.size() < size) {
        text += pattern;
    }
    return text;
}

// Rows of a mostly blank table as people paste it, each with Chinese and full-width letters:
// "| 0012 | 摩斯码 ＳＯＳ ａ１", then spaces.
[[nodiscard]] std::string chineseTable(std::size_t size) {
    return repeatedTo(
        "| 0012 | \xC4\xA6\xCB\xB9\xC2\xEB \xA3\xD3\xA3\xCF\xA3\xD3 \xA3\xE1\xA3\xB1"
        "                                          |\r\n",
        size);
}

// Each mark of `morse` written by turns as itself and as each of its look-alikes.
[[nodiscard]] std::string withLookAlikes(std::string_view morse) {
    std::vector<std::string_view> dots{"."};
    std::vector<std::string_view> dashes{"-"};
    for (const morse::MarkVariant& row : morse::markVariants) {
        (row.replacement == "." ? dots : dashes).push_back(row.variant);
    }
    std::string text;
    std::size_t turn = 0;
    for (const char byte : morse) {
        if (byte == '.' || byte == '-') {
            const std::vector<std::string_view>& forms = byte == '.' ? dots : dashes;
            text += forms[turn++ % forms.size()];
        } else {
            text += byte;
        }
    }
    return text;
}

// A lead byte without its partner every 61 bytes, one at the very end too.
[[nodiscard]] std::string withLoneLeadBytes(std::string_view text) {
    std::string spoiled;
    for (std::size_t from = 0; from < text.size(); from += 61) {
        spoiled += text.substr(from, 61);
        spoiled += '\x81';
    }
    return spoiled;
}

struct Input {
    std::string label;
    std::string bytes;
    std::string separator;
};

// The texts of both sizes with every separator, the Morse code among them written for that
// separator so that the decoder finds codes in it.
[[nodiscard]] std::vector<Input> inputs() {
    std::vector<Input> all;
    for (const std::size_t size : {std::size_t{2} * 1024, std::size_t{80} * 1024}) {
        for (const std::string_view separator : {"/", " ", "\r\n"}) {
            const text::ByteText sep(separator);
            const std::string ascii = repeatedTo("SOS, Hello World 0123456789 (fox)? ", size);
            const std::string table = chineseTable(size);
            const std::string plainMorse =
                bytesOf(morse::encodeToMorse(text::ByteText(ascii), sep));
            const std::string tableMorse =
                bytesOf(morse::encodeToMorse(text::ByteText(table), sep));
            const std::string label =
                std::to_string(size) + " bytes, separator \"" + std::string(separator) + "\": ";
            const std::string sepBytes(separator);
            all.push_back({label + "ASCII", ascii, sepBytes});
            all.push_back({label + "Chinese table", table, sepBytes});
            all.push_back({label + "Morse code", plainMorse, sepBytes});
            all.push_back({label + "look-alike marks", withLookAlikes(tableMorse), sepBytes});
            all.push_back({label + "lone lead bytes", withLoneLeadBytes(plainMorse), sepBytes});
        }
    }
    return all;
}

[[nodiscard]] std::string utf8Of(std::string_view codePage936) {
    std::string utf8;
    encoding::appendUtf8FromCodePage936(codePage936, utf8);
    return utf8;
}

// The code page 936 reader handed its input in pieces that cut characters.
[[nodiscard]] std::string readInPieces(encoding::InputEncoding from, std::string_view bytes) {
    encoding::CodePage936Reader reader(from);
    constexpr std::size_t pieceSize = 1001;
    std::string read(encoding::CodePage936Reader::roomFor(bytes.size()), '\0');
    std::size_t written = 0;
    for (std::size_t at = 0; at < bytes.size(); at += pieceSize) {
        written += reader.read(bytes.substr(at, pieceSize), read.data() + written);
    }
    written += reader.finish(read.data() + written);
    read.resize(written);
    return read + '#' + std::to_string(reader.invalidBytes());
}

// The decoder with the reading of that name; none where the build or the processor lacks it.
[[nodiscard]] std::optional<std::string> decodedWith(std::string_view name, const Input& input) {
    for (const morse::detail::DecoderReading& reading : morse::detail::decoderReadings) {
        if (reading.name == name && reading.available()) {
            return bytesOf(reading.decode(input.bytes, input.separator));
        }
    }
    return std::nullopt;
}

// The command line's translation in blocks, with the text in code page 936. The only call into
// cli/, so that a change of its interface is mended here alone.
[[nodiscard]] std::string translateAsCommandLine(cli::Direction direction, std::string_view input,
                                                 std::string_view separator) {
    class StringSink final : public cli::ByteSink {
    public:
        void write(std::string_view bytes) override { written += bytes; }
        std::string written;
    };
    cli::TranslationSettings settings;
    settings.direction = direction;
    settings.textEncoding = encoding::InputEncoding::codePage936;
    settings.separator = separator;
    settings.wholeText = true;
    cli::StreamTranslation translation(settings);
    StringSink sink;
    // Blocks far smaller than the program's cut codes and characters more often.
    constexpr std::size_t block = 4093;
    for (std::size_t at = 0; at < input.size(); at += block) {
        translation.translate(input.substr(at, block), sink);
    }
    translation.finish(sink);
    return sink.written;
}

using Translation = std::optional<std::string>;

struct EntryPoint {
    const char* name;
    Translation (*translate)(const Input& input);
};

using encoding::InputEncoding;

// clang-format off
const EntryPoint entryPoints[] = {
    {"encodeToMorse",          [](const Input& in) -> Translation { return bytesOf(morse::encodeToMorse(text::ByteText(in.bytes), text::ByteText(in.separator))); }},
    {"decodeFromMorse",        [](const Input& in) -> Translation { return bytesOf(morse::decodeFromMorse(text::ByteText(in.bytes), text::ByteText(in.separator))); }},
    {"decodeByteByByte",       [](const Input& in) -> Translation { return decodedWith("ByteByByte", in); }},
    {"decodeSse2",             [](const Input& in) -> Translation { return decodedWith("Sse2", in); }},
    {"decodeAvx2",             [](const Input& in) -> Translation { return decodedWith("Avx2", in); }},
    {"decodeAvx512",           [](const Input& in) -> Translation { return decodedWith("Avx512", in); }},
    {"utf16FromCodePage936",   [](const Input& in) -> Translation { const std::u16string wide = encoding::utf16FromCodePage936(in.bytes); return std::string(reinterpret_cast<const char*>(wide.data()), 2 * wide.size()); }},
    {"codePage936FromUtf16",   [](const Input& in) -> Translation { return bytesOf(encoding::codePage936FromUtf16(encoding::utf16FromCodePage936(in.bytes + in.separator))); }},
    {"appendUtf8",             [](const Input& in) -> Translation { return utf8Of(in.bytes); }},
    {"readCodePage936Whole",   [](const Input& in) -> Translation { return bytesOf(encoding::readAsCodePage936(InputEncoding::codePage936, in.bytes).text); }},
    {"readUtf8Whole",          [](const Input& in) -> Translation { return bytesOf(encoding::readAsCodePage936(InputEncoding::utf8, utf8Of(in.bytes)).text); }},
    {"readCodePage936InPieces",[](const Input& in) -> Translation { return readInPieces(InputEncoding::codePage936, in.bytes); }},
    {"readUtf8InPieces",       [](const Input& in) -> Translation { return readInPieces(InputEncoding::utf8, utf8Of(in.bytes) + "\xE6\x91"); }},
    {"commandLineEncode",      [](const Input& in) -> Translation { return translateAsCommandLine(cli::Direction::encode, in.bytes, in.separator); }},
    {"commandLineDecode",      [](const Input& in) -> Translation { return translateAsCommandLine(cli::Direction::decode, in.bytes, in.separator); }},
};
// clang-format on

class MisalignedStack : public ::testing::TestWithParam<std::tuple<EntryPoint, std::uint32_t>> {};

[[nodiscard]] std::string nameOf(const ::testing::TestParamInfo<MisalignedStack::ParamType>& call) {
    return std::string(std::get<0>(call.param).name) + "_offBy" +
           std::to_string(std::get<1>(call.param));
}

TEST_P(MisalignedStack, GivesWhatTheAlignedStackGives) {
    const auto& [entryPoint, offset] = GetParam();
    for (const Input& input : inputs()) {
        SCOPED_TRACE(input.label);
        Translation aligned;
        Translation misaligned;
        auto translateAligned = [&] { aligned = entryPoint.translate(input); };
        auto translateMisaligned = [&] { misaligned = entryPoint.translate(input); };
        ASSERT_EQ(stack_alignment::callWithStackOffBy(0, translateAligned) % 16, 0U);
        ASSERT_EQ(stack_alignment::callWithStackOffBy(offset, translateMisaligned) % 16, offset);
        if (!aligned) {
            GTEST_SKIP() << entryPoint.name << " is not in this build";
        }
        ASSERT_TRUE(misaligned);
        // Not EXPECT_EQ: a difference in results of hundreds of kilobytes is unreadable.
        EXPECT_TRUE(*misaligned == *aligned)
            << "results of " << misaligned->size() << " and " << aligned->size() << " bytes differ";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEntryPoint, MisalignedStack,
                         ::testing::Combine(::testing::ValuesIn(entryPoints),
                                            ::testing::Values(4U, 8U, 12U)),
                         nameOf);

}  // namespace
