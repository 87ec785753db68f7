#pragma once

// Windows' wide text is UTF-16 in wchar_t units, so crossing to and from the program's code page
// 936 text is encoding/code_page_936.h, unit for unit.

#include <string>
#include <string_view>

#include "text/byte_text.h"

namespace toolkit::win32 {

[[nodiscard]] text::ByteText codePage936FromWide(std::wstring_view wide);

// With room for the terminator that the wide API calls want.
[[nodiscard]] std::wstring wideFromCodePage936(std::string_view bytes);

}  // namespace toolkit::win32
