// The program: one instance per OS user, the process-wide objects, the main window.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <filesystem>

#include "mainwindow/TNProstredi.h"
#include "mainwindow/TfrmMain.h"
#include "platform/OchranaDatSodium.h"
#include "platform/qt/DialogySouboruQt.h"
#include "platform/qt/JedinaInstance.h"
#include "platform/qt/PrekladQt.h"
#include "platform/qt/PresypaciHodinyQt.h"
#include "platform/qt/Prohlizec.h"
#include "platform/qt/RegistrQt.h"
#include "platform/qt/ZpravyQt.h"

int main(int argc, char** argv) {
    using namespace diskotar;
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavilon Diskotar"));
    QApplication::setOrganizationName(QString::fromLatin1(RegistrQt::Organizace));
    QFont pismo(QStringLiteral("Arial"));
    pismo.setPixelSize(11);
    QApplication::setFont(pismo);
    NactiCeskyPrekladQt(aplikace);

    // A second start only brings the first window forward.
    JedinaInstance instance;
    if (!instance.ZkusBytPrvni()) {
        return 0;
    }

    ZpravyQt zpravy;
    DialogySouboruQt dialogy;
    RegistrQt registr;
    PresypaciHodinyQt hodiny;
    OchranaDatSodium ochrana(SlozkaKonfiguraceQt());

    TNPlatforma platforma;
    platforma.Zpravy = &zpravy;
    platforma.Dialogy = &dialogy;
    platforma.Registr = &registr;
    platforma.Ochrana = &ochrana;
    platforma.Hodiny = &hodiny;
    platforma.SlozkaProgramu = QCoreApplication::applicationDirPath().toStdString();
    platforma.SlozkaAplikacnichDat = SlozkaAplikacnichDatQt();
    platforma.OtevriAdresu = [](const std::string& adresa) {
        return OtevriWebovouStranku(adresa, false, {});
    };

    TNProstredi prostredi(std::move(platforma));
    TfrmMain okno(prostredi);
    QObject::connect(&instance, &JedinaInstance::pozadavekNaZobrazeni, &okno, &TfrmMain::ZobrazNaPopredi);
    okno.show();
    return QApplication::exec();
}
