// The program: one instance per OS user, the process-wide objects, the main window.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "mainwindow/TNProstredi.h"
#include "mainwindow/TfrmMain.h"
#include "platform/qt/CestyQt.h"
#include "platform/qt/DialogySouboruQt.h"
#include "platform/qt/JedinaInstance.h"
#include "platform/qt/PresypaciHodinyQt.h"
#include "platform/qt/PrikazovaRadka.h"
#include "platform/qt/Prohlizec.h"
#include "platform/qt/RegistrQt.h"
#include "platform/qt/ZpravyQt.h"

namespace {

// For the start-up benchmark only (bench/start.cpp): with DISKOTAR_MERENI_STARTU naming a
// file, the program writes there the steady clock at the main window's first paint (in
// nanoseconds; the clock is the system's, so the starting process can subtract) and its
// peak resident memory (VmHWM, kB) at that moment, then ends at once without saving
// anything.
class MereniStartu final : public QObject {
public:
    explicit MereniStartu(std::string soubor) : m_soubor(std::move(soubor)) {}

    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (udalost->type() == QEvent::Paint && !m_hotovo) {
            m_hotovo = true;
            // After this paint has finished.
            QTimer::singleShot(0, this, [this] { Zapis(); });
        }
        return QObject::eventFilter(objekt, udalost);
    }

private:
    void Zapis() const {
        const auto ted = std::chrono::steady_clock::now().time_since_epoch();
        std::string vmhwm = "0";
        std::ifstream status("/proc/self/status");
        for (std::string radek; std::getline(status, radek);) {
            if (radek.rfind("VmHWM:", 0) == 0) {
                vmhwm = std::to_string(std::strtoll(radek.c_str() + 6, nullptr, 10));
            }
        }
        std::ofstream(m_soubor) << std::chrono::duration_cast<std::chrono::nanoseconds>(ted).count() << ' '
                                << vmhwm << '\n';
        std::_Exit(0);
    }

    std::string m_soubor;
    bool m_hotovo = false;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace diskotar;
    QApplication aplikace(argc, argv);
    // The one argument there is: a database to open in place of the last one (how the file
    // manager opens a catalogue). Qt has taken its own options away already.
    const TNPrikazovaRadka radka =
        RozeberPrikazovouRadku(QCoreApplication::arguments().mid(1), QDir::currentPath());
    if (radka.Co != TNPrikazovaRadka::Ukol::Spustit) {
        const bool napoveda = radka.Co == TNPrikazovaRadka::Ukol::Napoveda;
        const QString text = (napoveda ? QString() : QStringLiteral("diskotar: ") + radka.Duvod + u'\n') +
                             PouzitiProgramu() + u'\n';
        std::fputs(text.toLocal8Bit().constData(), napoveda ? stdout : stderr);
        return napoveda ? 0 : 2;
    }
    QApplication::setApplicationName(QStringLiteral("Kavilon Diskotar"));
    QApplication::setOrganizationName(QString::fromLatin1(RegistrQt::Organizace));
    NastavVzhledQt(aplikace);
    // Every window shows the icon of the menu entry; the desktop matches the windows to it.
    QIcon ikona;
    for (const int velikost : {16, 22, 24, 32, 48, 64, 128, 256}) {
        ikona.addFile(QStringLiteral(":/ikona/%1/cz.pelmora.Diskotar.png").arg(velikost));
    }
    QApplication::setWindowIcon(ikona);
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.pelmora.Diskotar"));

    // A second start only brings the first window forward, and hands it the database.
    JedinaInstance instance;
    if (!instance.ZkusBytPrvni(radka.Soubor)) {
        return 0;
    }

    ZpravyQt zpravy;
    DialogySouboruQt dialogy;
    PresypaciHodinyQt hodiny;
    const PlatformaQt qt(zpravy, QCoreApplication::applicationDirPath().toStdString());
    TNPlatforma platforma = qt.Platforma();
    platforma.Dialogy = &dialogy;
    platforma.Hodiny = &hodiny;
    platforma.OtevriAdresu = [](const std::string& adresa) {
        return OtevriWebovouStranku(adresa, false, {});
    };

    TNProstredi prostredi(std::move(platforma));
    if (!radka.Soubor.isEmpty()) {
        prostredi.PredanySoubor = CestaZQString(radka.Soubor);
    }
    TfrmMain okno(prostredi);
    okno.PrijimejPozadavky(instance);
    std::unique_ptr<MereniStartu> mereni;
    if (const char* soubor = std::getenv("DISKOTAR_MERENI_STARTU"); soubor && *soubor) {
        mereni = std::make_unique<MereniStartu>(soubor);
        // Any widget of the window: the first frame paints them all before the timer runs.
        QApplication::instance()->installEventFilter(mereni.get());
    }
    okno.show();
    return QApplication::exec();
}
