// The program: one instance per OS user, the process-wide objects, the main window.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <filesystem>

#include "mainwindow/TNProstredi.h"
#include "mainwindow/TfrmMain.h"
#include "platform/DialogySouboruQt.h"
#include "platform/JedinaInstance.h"
#include "platform/OchranaDatSodium.h"
#include "platform/PresypaciHodinyQt.h"
#include "platform/Prohlizec.h"
#include "platform/RegistrQt.h"
#include "platform/ZpravyQt.h"

int main(int argc, char** argv) {
    using namespace diskotar;
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavilon Diskotar"));
    QApplication::setOrganizationName(QString::fromLatin1(RegistrQt::Organizace));
    QFont pismo(QStringLiteral("Arial"));
    pismo.setPixelSize(11);
    QApplication::setFont(pismo);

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
