// Texts written into storage reserved for more than they turn out to hold: the text is what the
// writer says it wrote, whatever it left beyond that, and on Linux the pages after it are given
// back.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "text/byte_text.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>

#include <vector>
#endif

namespace {

using text::ByteText;

// Fills the whole reservation, as a writer of fixed-size copies may, and reports `length`.
std::optional<ByteText> writtenWithin(std::size_t upperBound, std::size_t length) {
    return ByteText::buildWithin(upperBound, [&](char* out) {
        for (std::size_t i = 0; i < upperBound; ++i) {
            out[i] = static_cast<char>('A' + i % 26);
        }
        return length;
    });
}

std::string letters(std::size_t length) {
    std::string bytes;
    for (std::size_t i = 0; i < length; ++i) {
        bytes += static_cast<char>('A' + i % 26);
    }
    return bytes;
}

TEST(ReservedText, HoldsExactlyWhatTheWriterReports) {
    const struct {
        std::size_t upperBound;
        std::size_t length;
    } cases[] = {{1, 0},        {1, 1},        {12288, 0},     {12288, 1},
                 {12288, 4096}, {12288, 4097}, {12288, 12288}, {1 << 20, 5000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + " of " + std::to_string(c.upperBound));
        const std::optional<ByteText> built = writtenWithin(c.upperBound, c.length);
        ASSERT_TRUE(built.has_value());
        EXPECT_EQ(*built, ByteText(letters(c.length)));
        const ByteText copy = *built;  // a copy holds the text alone, not the reservation
        EXPECT_EQ(copy, *built);
    }
}

#if defined(__linux__)

TEST(ReservedText, GivesBackThePagesAfterTheText) {
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t upperBound = 256 * pageSize;
    const std::size_t length = 5000;
    const std::optional<ByteText> built = writtenWithin(upperBound, length);
    ASSERT_TRUE(built.has_value());
    EXPECT_EQ(*built, ByteText(letters(length)));

    // The reservation starts where the text does; from the first page after the text's last byte
    // to the last page that lies wholly inside the reservation, no page may stay resident.
    const auto start = reinterpret_cast<std::uintptr_t>(built->bytes().data());
    const std::uintptr_t first = (start + length + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t last = (start + upperBound) / pageSize * pageSize;
    ASSERT_GT(last, first + 100 * pageSize);
    std::vector<unsigned char> resident((last - first) / pageSize);
    ASSERT_EQ(mincore(reinterpret_cast<void*>(first), last - first, resident.data()), 0);
    for (std::size_t page = 0; page < resident.size(); ++page) {
        EXPECT_EQ(resident[page] & 1U, 0U) << "page " << page << " after the text";
    }
}

// A reservation on usual pages backs only the pages written into, also where the system would
// back a large one with huge pages: one byte written at a huge page's start keeps one page.
TEST(ReservedText, UsualPagesAreBackedOneByOne) {
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    constexpr std::size_t hugePageSize = std::size_t{2} << 20;
    const std::size_t upperBound = 8 * hugePageSize;
    std::size_t residentAround = 0;
    const std::optional<ByteText> built = ByteText::buildWithin(
        upperBound,
        [&](char* out) {
            const auto start = reinterpret_cast<std::uintptr_t>(out);
            const std::uintptr_t aligned = (start + hugePageSize - 1) / hugePageSize * hugePageSize;
            char* const touched = out + (aligned - start);
            *touched = 'A';
            std::vector<unsigned char> resident(hugePageSize / pageSize);
            if (mincore(touched, hugePageSize, resident.data()) == 0) {
                for (const unsigned char page : resident) {
                    residentAround += page & 1U;
                }
            }
            out[0] = 'A';
            return std::size_t{1};
        },
        text::ReservedPages::usual);
    ASSERT_TRUE(built.has_value());
    EXPECT_EQ(*built, ByteText("A"));
    EXPECT_EQ(residentAround, 1U);
}

#endif

}  // namespace
