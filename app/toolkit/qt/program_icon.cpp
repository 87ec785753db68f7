#include "app/toolkit/qt/program_icon.h"

namespace toolkit::qt {

QIcon programIcon() {
    // Built into the program from app/resources/morse.ico (resources.qrc).
    return QIcon(QStringLiteral(":/morse.ico"));
}

}  // namespace toolkit::qt
