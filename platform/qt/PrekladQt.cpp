#include "platform/qt/PrekladQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace diskotar {

bool NactiCeskyPrekladQt(QCoreApplication& aplikace) {
    // The program speaks Czech whatever the desktop's language is, so Qt's texts and
    // Qt's own dates and numbers (the calendar, the file dialog) follow the program, not
    // the system locale; a machine with no Czech locale installed still shows Czech.
    const QLocale cesky(QLocale::Czech, QLocale::Czechia);
    QLocale::setDefault(cesky);
    auto* preklad = new QTranslator(&aplikace);
    if (!preklad->load(cesky, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete preklad;
        return false;
    }
    return QCoreApplication::installTranslator(preklad);
}

}  // namespace diskotar
