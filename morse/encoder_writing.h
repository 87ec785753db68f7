#pragma once

// A way into the encoder's writing that its length alone would not take, for tests and fuzzers.

#include "text/byte_text.h"

namespace morse::detail {

// What encodeToMorse gives, written two characters to a copy whatever the input's length, as
// only inputs of 64 KiB and more are otherwise, where the separator has at most one byte (any
// other separator is written as encodeToMorse writes it). So a short input reaches that path.
[[nodiscard]] text::ByteText encodeTwoToACopy(const text::ByteText& input,
                                              const text::ByteText& separator);

}  // namespace morse::detail
