#pragma once

// The previous encoder (the one of commit e73ee7b, a character at a time), kept unchanged as
// the yardstick that translate_benchmark measures morse::encodeToMorse against. It is not used
// by the program; its results are the same as morse::encodeToMorse's.

#include "text/byte_text.h"

namespace baseline {

// Same contract as morse::encodeToMorse.
[[nodiscard]] text::ByteText encodeToMorse(const text::ByteText& input,
                                           const text::ByteText& separator);

}  // namespace baseline
