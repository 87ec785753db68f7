// Writes the program's icon as a PNG of the given size, for the icon theme that Linux desktops
// look in (its folders are named after standard sizes, and 50 x 50 is none of them):
//   write_icon_png OUTPUT.png SIZE
#include <QCoreApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int size = arguments.size() == 3 ? arguments[2].toInt() : 0;
    if (size < 1) {
        std::fprintf(stderr, "usage: write_icon_png OUTPUT.png SIZE\n");
        return 2;
    }
    const QImage artwork(QStringLiteral(":/morse.ico"));
    if (artwork.isNull()) {
        std::fprintf(stderr, "the icon could not be read\n");
        return 1;
    }
    const QImage scaled = artwork.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return scaled.save(arguments[1], "PNG") ? 0 : 1;
}
