#pragma once

// The previous decoder (the one of commit 097c5b7, a piece at a time, sized in a pass of its own),
// kept unchanged as the yardstick that translate_benchmark measures morse::decodeFromMorse
// against. It is not used by the program; its results are the same as morse::decodeFromMorse's.

#include "text/byte_text.h"

namespace baseline {

// Same contract as morse::decodeFromMorse.
[[nodiscard]] text::ByteText decodeFromMorse(const text::ByteText& input,
                                             const text::ByteText& separator);

}  // namespace baseline
