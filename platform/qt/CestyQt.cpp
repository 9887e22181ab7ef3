#include "platform/qt/CestyQt.h"

#include <QFile>

namespace diskotar {

QString CestaNaQString(const std::filesystem::path& cesta) {
#ifdef Q_OS_WIN
    return QString::fromStdWString(cesta.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(cesta.native()));
#endif
}

std::filesystem::path CestaZQString(const QString& cesta) {
#ifdef Q_OS_WIN
    return std::filesystem::path(cesta.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(cesta).toStdString());
#endif
}

}  // namespace diskotar
