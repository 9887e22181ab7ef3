#include "platform/qt/PrekladQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace diskotar {

bool NactiCeskyPrekladQt(QCoreApplication& aplikace) {
    // The program speaks Czech whatever the desktop's language is, so Qt's texts follow
    // the program, not the system locale.
    auto* preklad = new QTranslator(&aplikace);
    if (!preklad->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete preklad;
        return false;
    }
    return QCoreApplication::installTranslator(preklad);
}

}  // namespace diskotar
