// Writes encoding/code_page_936_pairs.inc to standard output: Windows' own reading of every
// two-byte sequence of code page 936, which the portable conversion at the box boundary takes as
// its table. Run it under Wine (or Windows) when that table has to be made again:
//   cmake/wine-run.sh PREFIX build/windows/app/toolkit/win32/write_code_page_936_pairs.exe
// The Windows tests compare the table with the system's conversion, so a stale table fails there.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "encoding/code_page_936.h"

int main() {
    using namespace encoding::code_page_936;
    // LF line ends, as in every source file of the project.
    _setmode(_fileno(stdout), _O_BINARY);
    std::printf("// Made by app/toolkit/win32/tools/write_code_page_936_pairs.cpp; do not edit.\n");
    std::printf(
        "// One block per lead byte, its trail bytes from 40 to FE in order; 0 where the\n");
    std::printf("// pair is no character.\n");
    for (unsigned lead = firstLeadByte; lead <= lastLeadByte; ++lead) {
        std::printf("// %02X\n", lead);
        for (unsigned trail = firstTrailByte; trail <= lastTrailByte; ++trail) {
            const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            wchar_t character = 0;
            const int written =
                MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, pair, 2, &character, 1);
            const bool last = trail == lastTrailByte || (trail - firstTrailByte) % 16 == 15;
            std::printf("0x%04X,%s", written == 1 ? static_cast<unsigned>(character) : 0U,
                        last ? "\n" : " ");
        }
    }
    return 0;
}
