// Screenshots of the real main window: diskotar-snimky DATABASE FOLDER
// Opens the database in the program's window, shows each display mode, the dialogs and
// Qt's own save dialog, and writes what the screen shows as PNG files into FOLDER. Run it
// on a display (tools/screenshot.sh starts one under Xvfb); it never writes the user's
// files, because the script gives it a home of its own.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "catalogue/ObrazkyObalu.h"
#include "contacts/TNKontakty.h"
#include "core/Soubor.h"
#include "dialog/TNProstrediDialogu.h"
#include "mainwindow/TNProstredi.h"
#include "mainwindow/TfrmMain.h"
#include "platform/KonzoleZpravy.h"
#include "platform/OchranaDatSodium.h"
#include "platform/qt/PrekladQt.h"
#include "platform/qt/RegistrQt.h"
#include "sluzby/Vyhledani.h"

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
    // Connected to the service the screenshot script started, with its news in the bar.
    for (int i = 0; i < 200 && !prostredi.Global.Online; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(50);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 500);
    chyby += !prostredi.Global.Online;
    chyby += !Uloz(&okno, slozka + QStringLiteral("/okno-pripojeno.png"));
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
    // The pages of the online services.
    for (const char* stranka : {"Proxy", "EmailovyUcet", "SMTPAuth", "DoporucitProgram"}) {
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

    // The summary of a film the online lookup found.
    {
        TNWebData odpoved;
        odpoved.Precti(
            TNString::ZUtf8(
                "[PocetNalezenych:1:][Schvaleno:0:][HledanoPodle:Název:][Nazev:Černý Petr:]"
                "[PuvodniNazev:Black Peter:][Interpret:Miloš Forman:][DatumVydaniDen:17:]"
                "[DatumVydaniMesic:4:][DatumVydaniRok:1964:][Jazyk:česky:][ZemePuvodu:Československo:]"
                "[Popis:Všední den mladíka, který nastupuje do první práce v samoobsluze.:]"
                "[Hodnoceni:82:][Distributor:Filmexport:][Kamera:Jan Němec:][Hudba:Jiří Šlitr:]"
                "[Delka:85:][Barevny:0:][Kategorie:Komedie;Drama;Český;:][Keywords:60. léta;:]")
                .Pohled());
        PrevezmiNalezenyZaznam(odpoved, TypVideo, okno.ProstrediDialogu().NalezenyZaznam);
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) {
                ++chyby;
                return;
            }
            chyby += !Uloz(dialog, slozka + QStringLiteral("/dialog-AutomatickyZaznam.png"));
            dialog->close();
        });
        okno.UniDialog("AutomatickyZaznam", -1, TypVideo);
    }

    // The loan pages and the address book, on a dozen loans (some overdue) and a few
    // contacts in groups, one of them with a birthday today.
    const TNDatumCas dnes = TNHodiny::Dnes();
    const auto den = [&dnes](int posun) {
        QDate d = QDate(dnes.Rok, dnes.Mesic, dnes.Den).addDays(posun);
        return TNDatumCas::Datum(static_cast<uint16_t>(d.day()), static_cast<uint16_t>(d.month()),
                                 static_cast<uint16_t>(d.year()));
    };
    const char* lide[] = {"Jana Nováková", "Petr Svoboda", "Marie Dvořáková", "Tomáš Černý"};
    for (int i = 0; i < 12 && i < prostredi.Db.Pocet(); ++i) {
        const TNMediaItem& z = prostredi.Db.Zaznamy[static_cast<size_t>(i)];
        TNMediaPujcka& p = prostredi.Db.Pujcky.Polozky[static_cast<size_t>(prostredi.Db.Pujcky.Pridej())];
        p.Typ = z.Typ;
        p.Nazev = z.Nazev;
        p.Interpret = z.Interpret;
        p.CeleJmeno = TNString::ZUtf8(lide[i % 4]);
        p.CisloPrukazu = TNString::ZUtf8("OP " + std::to_string(100200 + i * 37));
        p.PujcenoDne = den(-30 + i);
        p.MaVratitDne = den(-16 + i * 3);
        p.Vraceno = i % 3 == 2;
        p.VracenoDne = den(-10 + i);
        p.Pujcovne = 2500 + i * 500;
    }
    TNKontakty& kontakty = prostredi.Kontakty;
    const std::pair<const char*, int32_t> osoby[] = {{"Jana Nováková", 0},
                                                     {"Petr Svoboda", 1},
                                                     {"Marie Dvořáková", 1},
                                                     {"Tomáš Černý", -1},
                                                     {"Firma Obal s.r.o.", 3}};
    for (const auto& [jmeno, skupina] : osoby) {
        kontakty.AktivniKontakt = TNKontakt();
        kontakty.AktivniKontakt.CeleJmeno = TNString::ZUtf8(jmeno);
        kontakty.AktivniKontakt.MobilniTelefon = TNString::ZUtf8("603 123 456");
        kontakty.AktivniKontakt.Obec = TNString::ZUtf8("Praha");
        kontakty.AktivniKontakt.DatumNarozeni = TNDatumCas::Datum(dnes.Den, dnes.Mesic, 1985);
        kontakty.AktivniKontakt.Upozornovat = skupina == 0;
        if (skupina >= 0) {
            kontakty.AktivniKontakt.Skupiny.push_back(skupina);
        }
        kontakty.UlozAktivniJakoNovy();
    }
    kontakty.Setrid(kontakty.Trideni, kontakty.Sestupne);
    struct SnimekStranky {
        const char* Stranka;
        int32_t Index;
        int32_t Druh;
        const char* Soubor;
        std::function<void(QWidget*)> Priprav;
    };
    const auto zalozka = [](const char* jmeno) {
        return [jmeno](QWidget* d) {
            auto* z = d->findChild<QTabWidget*>("pagec7Kontakt");
            z->setCurrentWidget(z->findChild<QWidget*>(jmeno));
        };
    };
    const SnimekStranky stranky[] = {
        {"Pujcka", -1, 0, "pujcka-nova", nullptr},
        {"Pujcka", 3, -1, "pujcka-vracena-pozde",
         [](QWidget* d) {
             d->findChild<QDateEdit*>("date21VracenoDne")->setDate(QDate::currentDate().addDays(7));
         }},
        {"Pujcky", 0, 0, "pujcky", nullptr},
        {"Pujcky", 0, 0, "pujcky-po-terminu",
         [](QWidget* d) {
             auto* c = d->findChild<QComboBox*>("combo17Filtr");
             c->setCurrentIndex(3);
             emit c->activated(3);
         }},
        {"Adresar", -1, -1, "adresar", nullptr},
        {"NovyKontakt", 0, 0, "kontakt-obecne", nullptr},
        {"NovyKontakt", 0, 0, "kontakt-adresy", zalozka("tab7Adresy")},
        {"NovyKontakt", 0, 0, "kontakt-poznamky", zalozka("tab7Poznamky")},
        {"SkupinyKontaktu", 0, 0, "skupiny-kontaktu", nullptr},
        {"Narozeniny", 0, 0, "narozeniny", nullptr},
    };
    for (const SnimekStranky& s : stranky) {
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) {
                ++chyby;
                return;
            }
            if (s.Priprav) {
                s.Priprav(dialog);
            }
            chyby +=
                !Uloz(dialog, slozka + QStringLiteral("/dialog-%1.png").arg(QString::fromLatin1(s.Soubor)));
            dialog->close();
        });
        okno.UniDialog(s.Stranka, s.Index, s.Druh);
    }

    // Leave without the closing questions: nothing of this run is to be kept.
    prostredi.Db.Zmenena = false;
    prostredi.Kontakty.Zmeneno = false;
    return chyby == 0 ? 0 : 1;
}
