// Writes the program's icon as a PNG of the given size, drawn afresh at that size rather than
// scaled from the Windows icon, for the icon theme that Linux desktops look in (its folders are
// named after standard sizes, and 50 x 50 is none of them):
//   write_icon_png OUTPUT.png SIZE
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstring>
#include <vector>

#include "app/resources/icon_artwork.h"

int main(int argc, char* argv[]) {
    const int size = argc == 3 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    if (size < 1) {
        std::fprintf(stderr, "usage: write_icon_png OUTPUT.png SIZE\n");
        return 2;
    }
    const std::vector<app::IconPixel> pixels = app::drawIcon(size);
    QImage image(size, size, QImage::Format_RGBA8888);
    for (int row = 0; row < size; ++row) {
        static_assert(sizeof(app::IconPixel) == 4);
        std::memcpy(image.scanLine(row), &pixels[static_cast<std::size_t>(row * size)],
                    static_cast<std::size_t>(size) * sizeof(app::IconPixel));
    }
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
