#pragma once

// A suite run once for every reading of morse/decoder_reading.h that this build has, by the
// reading's name, and skipped where the processor lacks it. Each test file derives a fixture of
// its own, so that instantiating it runs that file's tests alone:
//
//   class Windows : public morse::testing::EachDecoderReading {};
//   TEST_P(Windows, ...) { ... decode(input, separator) ... }
//   INSTANTIATE_TEST_SUITE_P(DecodeFromMorse, Windows, morse::testing::allDecoderReadings(),
//                            morse::testing::nameOfReading);

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "morse/decoder_reading.h"
#include "text/byte_text.h"

namespace morse::detail {

// A reading shows as its name in gtest's messages.
inline void PrintTo(const DecoderReading& reading, std::ostream* out) {
    *out << reading.name;
}

}  // namespace morse::detail

namespace morse::testing {

class EachDecoderReading : public ::testing::TestWithParam<detail::DecoderReading> {
protected:
    void SetUp() override {
        if (!GetParam().available()) {
            GTEST_SKIP() << GetParam().name << " is not on this processor";
        }
    }

    // decodeFromMorse as it reads with this reading.
    [[nodiscard]] text::ByteText decode(const text::ByteText& input,
                                        const text::ByteText& separator) const {
        return GetParam().decode(input.bytes(), separator.bytes());
    }
};

inline auto allDecoderReadings() {
    return ::testing::ValuesIn(detail::decoderReadings);
}

inline std::string nameOfReading(const ::testing::TestParamInfo<detail::DecoderReading>& info) {
    return info.param.name;
}

}  // namespace morse::testing
