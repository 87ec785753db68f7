// Writes the program's icon (icon_artwork.h) as a Windows .ico file: one 50 x 50 image, 32 bits
// per pixel with alpha.
//
//   make_icon OUTPUT.ico
//
// The file is the same byte for byte on every machine; the build keeps the generated morse.ico
// next to this program and a test checks that it is current.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "app/resources/icon_artwork.h"

namespace {

constexpr int side = app::iconDesignSide;

void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
    }
}

[[nodiscard]] std::vector<std::uint8_t> iconFile() {
    constexpr std::uint32_t headerSize = 40;
    constexpr std::uint32_t colourBytes = side * side * 4;
    constexpr std::uint32_t maskRowBytes = (side + 31) / 32 * 4;
    constexpr std::uint32_t maskBytes = maskRowBytes * side;
    constexpr std::uint32_t imageBytes = headerSize + colourBytes + maskBytes;
    constexpr std::uint32_t imageOffset = 6 + 16;

    std::vector<std::uint8_t> out;
    // ICONDIR: reserved, type 1 (icon), one image.
    putLittleEndian(out, 0, 2);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, 1, 2);
    // ICONDIRENTRY: width, height, no palette, reserved, 1 plane, 32 bits, size, offset.
    out.push_back(side);
    out.push_back(side);
    out.push_back(0);
    out.push_back(0);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, 32, 2);
    putLittleEndian(out, imageBytes, 4);
    putLittleEndian(out, imageOffset, 4);
    // BITMAPINFOHEADER: the height counts the colour image and the mask together.
    putLittleEndian(out, headerSize, 4);
    putLittleEndian(out, side, 4);
    putLittleEndian(out, side * 2, 4);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, 32, 2);
    putLittleEndian(out, 0, 4);  // BI_RGB
    putLittleEndian(out, colourBytes + maskBytes, 4);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, 0, 4);

    const std::vector<app::IconPixel> topDown = app::drawIcon(side);
    std::vector<app::IconPixel> pixels;
    for (int row = side - 1; row >= 0; --row) {  // bottom-up
        const auto rowStart = topDown.begin() + row * side;
        pixels.insert(pixels.end(), rowStart, rowStart + side);
    }
    for (const app::IconPixel& pixel : pixels) {
        out.insert(out.end(), {pixel.blue, pixel.green, pixel.red, pixel.alpha});
    }
    // The AND mask marks fully transparent pixels for programs that ignore the alpha channel.
    for (int row = 0; row < side; ++row) {
        std::vector<std::uint8_t> maskRow(maskRowBytes, 0);
        for (int column = 0; column < side; ++column) {
            if (pixels[static_cast<std::size_t>(row * side + column)].alpha == 0) {
                maskRow[static_cast<std::size_t>(column / 8)] |=
                    static_cast<std::uint8_t>(0x80 >> (column % 8));
            }
        }
        out.insert(out.end(), maskRow.begin(), maskRow.end());
    }
    return out;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 2) {
        std::fputs("usage: make_icon OUTPUT.ico\n", stderr);
        return 2;
    }
    const std::vector<std::uint8_t> icon = iconFile();
    std::ofstream file(arguments[1], std::ios::binary);
    file.write(reinterpret_cast<const char*>(icon.data()),
               static_cast<std::streamsize>(icon.size()));
    return file ? 0 : 1;
}
