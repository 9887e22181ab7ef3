// Screenshots of the real main window: diskotar-snimky DATABASE FOLDER
// Opens the database in the program's window, shows each display mode, the dialogs and
// Qt's own save dialog, and writes what the screen shows as PNG files into FOLDER. Run it
// on a display (tools/screenshot.sh starts one under Xvfb); it never writes the user's
// files, because the script gives it a home of its own.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <utility>
#include <vector>

#include "catalogue/ObrazkyObalu.h"
#include "core/Soubor.h"
#include "mainwindow/TNProstredi.h"
#include "mainwindow/TfrmMain.h"
#include "platform/KonzoleZpravy.h"
#include "platform/OchranaDatSodium.h"
#include "platform/qt/PrekladQt.h"
#include "platform/qt/RegistrQt.h"

namespace {

void Pockej(int ms) {
    QEventLoop smycka;
    QTimer::singleShot(ms, &smycka, &QEventLoop::quit);
    smycka.exec();
}

bool Uloz(QWidget* okno, const QString& soubor) {
    Pockej(300);
    const QPixmap snimek = okno->screen()->grabWindow(okno->winId());
    const bool ok = snimek.save(soubor, "PNG");
    std::printf("%s %s\n", ok ? "zapsáno" : "CHYBA", qPrintable(soubor));
    return ok;
}

// Two covers with drawn pictures, so that the covers tab has something to show.
void PridejObaly(diskotar::TNProstredi& p, diskotar::TNMediaItem& zaznam,
                 const std::filesystem::path& slozka) {
    using namespace diskotar;
    const char* nazvy[] = {"Přední strana", "Zadní strana"};
    for (int i = 0; i < 2; ++i) {
        TNObrazekRGB obrazek;
        obrazek.Sirka = 300;
        obrazek.Vyska = 300;
        obrazek.Pixely.resize(300 * 300 * 3);
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 300; ++x) {
                uint8_t* b = &obrazek.Pixely[static_cast<size_t>((y * 300 + x) * 3)];
                b[0] = static_cast<uint8_t>(i == 0 ? 40 + y / 3 : 200 - y / 2);
                b[1] = static_cast<uint8_t>(i == 0 ? 80 + x / 4 : 120);
                b[2] = static_cast<uint8_t>(i == 0 ? 160 : 60 + x / 3);
            }
        }
        const auto jpeg = ZakodujJpeg(obrazek, 85);
        const std::filesystem::path soubor = slozka / ("obal" + std::to_string(i) + ".jpg");
        if (!jpeg || !UlozSouborBezpecne(soubor, *jpeg).Ok()) {
            continue;
        }
        const int32_t c = zaznam.Obaly.Pridej();
        zaznam.Obaly[c].Nazev = TNString::ZUtf8(nazvy[i]);
        p.Databaze.NactiObrazek(zaznam.Obaly[c], soubor);
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace diskotar;
    QApplication aplikace(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "použití: diskotar-snimky DATABÁZE SLOŽKA\n");
        return 2;
    }
    QFont pismo(QStringLiteral("Arial"));
    pismo.setPixelSize(11);
    QApplication::setFont(pismo);
    NactiCeskyPrekladQt(aplikace);
    const std::filesystem::path databaze = argv[1];
    const QString slozka = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(slozka);

    KonzoleZpravy zpravy;
    RegistrQt registr;
    OchranaDatSodium ochrana(SlozkaKonfiguraceQt());
    TNPlatforma platforma;
    platforma.Zpravy = &zpravy;
    platforma.Registr = &registr;
    platforma.Ochrana = &ochrana;
    platforma.SlozkaProgramu = QCoreApplication::applicationDirPath().toStdString();
    platforma.SlozkaAplikacnichDat = SlozkaAplikacnichDatQt();
    TNProstredi prostredi(std::move(platforma));
    TfrmMain okno(prostredi);
    okno.resize(1180, 760);
    okno.move(10, 10);
    okno.show();
    {
        std::unique_lock zamek(prostredi.Db.Zamek);
        prostredi.Databaze.OtevriDatabazi(databaze, true);
    }
    okno.PouzijSloupce();

    int chyby = 0;
    const char* rezimy[] = {"mnuZobrZakladni", "mnuZobrBezNahledu", "mnuZobrPujcovna", "mnuZobrVlastni"};
    for (int rezim = 0; rezim < 4; ++rezim) {
        okno.Akce(rezimy[rezim])->trigger();
        chyby += !Uloz(&okno, slozka + QStringLiteral("/okno-rezim-%1.png").arg(rezim));
    }
    okno.Akce("mnuZobrZakladni")->trigger();
    okno.findChild<QTabBar*>("tabset2Zalozky")->setCurrentIndex(2);
    chyby += !Uloz(&okno, slozka + QStringLiteral("/okno-smazane.png"));
    okno.findChild<QTabBar*>("tabset2Zalozky")->setCurrentIndex(0);

    for (const char* stranka : {"Sloupce", "PridatZaznam", "Kategorie"}) {
        QTimer::singleShot(0, [&, stranka] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) {
                ++chyby;
                return;
            }
            chyby +=
                !Uloz(dialog, slozka + QStringLiteral("/dialog-%1.png").arg(QString::fromLatin1(stranka)));
            dialog->close();
        });
        okno.UniDialog(stranka, 0, 0);
    }
    // The option and information pages; the automatic backup for the database and for the
    // contacts.
    const std::pair<const char*, int32_t> volby[] = {
        {"VlastnostiDatabaze", 0},    {"OProgramu", 0},
        {"KontaktNaVyrobce", 0},      {"ViteZe", 0},
        {"AutomatickeZalohovani", 0}, {"AutomatickeZalohovani", 1},
    };
    for (const auto& [stranka, index] : volby) {
        QTimer::singleShot(0, [&, stranka = stranka, index = index] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) {
                ++chyby;
                return;
            }
            chyby += !Uloz(dialog, slozka + QStringLiteral("/dialog-%1%2.png")
                                                .arg(QString::fromLatin1(stranka))
                                                .arg(index ? QStringLiteral("-kontakty") : QString()));
            dialog->close();
        });
        okno.UniDialog(stranka, index, 0);
    }
    // Qt's own save dialog, in Czech.
    {
        QFileDialog dialog(&okno, QStringLiteral("Zálohovat databázi Kavilon Diskotar..."));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(QStringLiteral("Kavilon Diskotar (*.dtb)"));
        dialog.setDirectory(QString::fromStdString(databaze.parent_path().string()));
        dialog.resize(720, 460);
        dialog.show();
        chyby += !Uloz(&dialog, slozka + QStringLiteral("/dialog-soubor.png"));
    }
    // The user and password pages, left without their close logic (closing the login page
    // would end the program, the password prompt would ask).
    for (const char* stranka :
         {"Login", "NovyUzivatel", "NastaveniUzivatele", "NastavitHesloDatabaze", "ZadatHesloDatabaze"}) {
        QTimer::singleShot(0, [&, stranka] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                ++chyby;
                return;
            }
            chyby +=
                !Uloz(dialog, slozka + QStringLiteral("/dialog-%1.png").arg(QString::fromLatin1(stranka)));
            dialog->done(QDialog::Rejected);
        });
        okno.UniDialog(stranka, 0, 0);
    }
    // The record editor of each kind on the tabs that kind has.
    struct SnimkyEditoru {
        int32_t Typ;
        const char* Nazev;
        std::vector<const char*> Zalozky;
    };
    const SnimkyEditoru editory[] = {
        {TypAudio, "audio", {"tab15Zakladni", "tab15AudioMedia", "tab15AudioStopy", "tab15Obaly"}},
        {TypVideo,
         "video",
         {"tab15VideoInfo", "tab15VideoZvuk", "tab15VideoPostavy", "tab15VideoStopy", "tab15Ostatni"}},
        {TypKniha, "kniha", {"tab15KnihaInfo", "tab15KnihaKapitoly", "tab15KlicovaSlova"}},
    };
    for (const SnimkyEditoru& e : editory) {
        int32_t index = -1;
        for (int32_t i = 0; i < prostredi.Db.Pocet() && index < 0; ++i) {
            if (prostredi.Db.Zaznamy[static_cast<size_t>(i)].Typ == e.Typ) {
                index = i;
            }
        }
        if (e.Typ == TypAudio && index >= 0) {
            PridejObaly(prostredi, prostredi.Db.Zaznamy[static_cast<size_t>(index)], databaze.parent_path());
        }
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            auto* zalozky = dialog ? dialog->findChild<QTabWidget*>("pagec15Vlastnosti") : nullptr;
            if (!zalozky) {
                ++chyby;
                return;
            }
            for (const char* jmeno : e.Zalozky) {
                zalozky->setCurrentWidget(zalozky->findChild<QWidget*>(jmeno));
                chyby += !Uloz(dialog,
                               slozka + QStringLiteral("/editor-%1-%2.png")
                                            .arg(QString::fromLatin1(e.Nazev), QString::fromLatin1(jmeno)));
            }
            dialog->close();
        });
        okno.UniDialog("ZaznamAudioVideoKniha", index, e.Typ);
    }

    // Leave without the closing questions: nothing of this run is to be kept.
    prostredi.Db.Zmenena = false;
    prostredi.Kontakty.Zmeneno = false;
    return chyby == 0 ? 0 : 1;
}
