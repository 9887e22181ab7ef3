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
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "catalogue/ExportCsv.h"
#include "catalogue/ObrazkyObalu.h"
#include "catalogue/UlozeniExportu.h"
#include "contacts/TNKontakty.h"
#include "core/Cp1250.h"
#include "core/Soubor.h"
#include "dialog/NazvyStranek.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/export/PripravaExportu.h"
#include "dialog/import/PripravaImportu.h"
#include "mainwindow/TNProstredi.h"
#include "mainwindow/TfrmMain.h"
#include "platform/KonzoleZpravy.h"
#include "sluzby/Vyhledani.h"

namespace {

// Waits by running a local event loop, so painting, timers and network events go on meanwhile; a
// plain sleep would freeze the window that is about to be photographed. The timer has to be set
// before exec(), which returns when quit() is called.
void Pockej(int ms) {
    QEventLoop smycka;
    QTimer::singleShot(ms, &smycka, &QEventLoop::quit);
    smycka.exec();
}

bool UlozSnimek(QWidget* okno, const QString& soubor) {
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
        p.Databaze.Obaly.NactiObrazek(zaznam.Obaly[c], soubor);
    }
}

// The pictures of one run: each is saved into the folder, and whatever fails is counted.
class Snimkovani {
public:
    Snimkovani(diskotar::TfrmMain& okno, diskotar::TNProstredi& prostredi, QString slozka)
        : m_okno(okno), m_p(prostredi), m_slozka(std::move(slozka)) {}

    int Chyby() const { return m_chyby; }

    void Okno();
    void Dialogy();
    void SouborovyDialog(const std::filesystem::path& slozkaDatabaze);
    void Uzivatele();
    void Editory(const std::filesystem::path& slozkaObalu);
    void NalezenyZaznam();
    void PujckyAKontakty();
    void RokVydani1620();
    void EmailZMenu();
    void Statistika();
    void ImportAExport(const std::filesystem::path& slozka);

private:
    void Uloz(QWidget* okno, const QString& soubor) { m_chyby += !UlozSnimek(okno, m_slozka + soubor); }
    // Opens a page over the window; once it shows, snimej takes its pictures and closes it.
    void NaStrance(const char* stranka, int32_t index, int32_t druh,
                   const std::function<void(QWidget&)>& snimej);
    // One picture of a page as it opens (after priprav, when given), then the page closed.
    void Stranka(const char* stranka, int32_t index, int32_t druh, const QString& soubor,
                 const std::function<void(QWidget*)>& priprav = nullptr);

    diskotar::TfrmMain& m_okno;
    diskotar::TNProstredi& m_p;
    QString m_slozka;
    int m_chyby = 0;
};

// The first record of the kind; -1 when the catalogue has none.
int32_t PrvniZaznam(const diskotar::TNMediaList& db, int32_t typ) {
    for (int32_t i = 0; i < db.Pocet(); ++i) {
        if (db.Zaznamy[static_cast<size_t>(i)].Typ == typ) {
            return i;
        }
    }
    return -1;
}

void Snimkovani::NaStrance(const char* stranka, int32_t index, int32_t druh,
                           const std::function<void(QWidget&)>& snimej) {
    QTimer::singleShot(0, [this, &snimej] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            ++m_chyby;
            return;
        }
        snimej(*dialog);
    });
    m_okno.UniDialog(stranka, index, druh);
}

void Snimkovani::Stranka(const char* stranka, int32_t index, int32_t druh, const QString& soubor,
                         const std::function<void(QWidget*)>& priprav) {
    NaStrance(stranka, index, druh, [&](QWidget& dialog) {
        if (priprav) {
            priprav(&dialog);
        }
        Uloz(&dialog, QStringLiteral("/dialog-%1.png").arg(soubor));
        dialog.close();
    });
}

// Each display mode, then the window connected to the service with its news in the bar,
// and the bin's tab.
void Snimkovani::Okno() {
    const char* rezimy[] = {"mnuZobrZakladni", "mnuZobrBezNahledu", "mnuZobrPujcovna", "mnuZobrVlastni"};
    for (int rezim = 0; rezim < 4; ++rezim) {
        m_okno.Akce(rezimy[rezim])->trigger();
        Uloz(&m_okno, QStringLiteral("/okno-rezim-%1.png").arg(rezim));
    }
    m_okno.Akce("mnuZobrZakladni")->trigger();
    // Connected to the service the screenshot script started.
    for (int i = 0; i < 200 && !m_p.Global.Online; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(50);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 500);
    m_chyby += !m_p.Global.Online;
    Uloz(&m_okno, QStringLiteral("/okno-pripojeno.png"));
    m_okno.findChild<QTabBar*>("tabset2Zalozky")->setCurrentIndex(2);
    Uloz(&m_okno, QStringLiteral("/okno-smazane.png"));
    m_okno.findChild<QTabBar*>("tabset2Zalozky")->setCurrentIndex(0);
}

// The columns, the new record's kind and a code list; the option and information pages,
// with the automatic backup for the database and for the contacts; the pages of the
// online services.
void Snimkovani::Dialogy() {
    using namespace diskotar;
    const std::pair<const char*, int32_t> stranky[] = {
        {stranka::Sloupce, 0},
        {stranka::PridatZaznam, 0},
        {stranka::Kategorie, 0},
        {stranka::VlastnostiDatabaze, 0},
        {stranka::OProgramu, 0},
        {stranka::KontaktNaVyrobce, 0},
        {stranka::ViteZe, 0},
        {stranka::AutomatickeZalohovani, 0},
        {stranka::AutomatickeZalohovani, 1},
        {stranka::Proxy, 0},  // with the field of the service server
        {stranka::EmailovyUcet, 0},
        {stranka::SMTPAuth, 0},
        {stranka::DoporucitProgram, 0},
    };
    for (const auto& [stranka, index] : stranky) {
        Stranka(stranka, index, 0,
                QString::fromLatin1(stranka) + (index ? QStringLiteral("-kontakty") : QString()));
    }
}

// Qt's own save dialog, in Czech.
void Snimkovani::SouborovyDialog(const std::filesystem::path& slozkaDatabaze) {
    QFileDialog dialog(&m_okno, QStringLiteral("Zálohovat databázi Kavilon Diskotar..."));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("Kavilon Diskotar (*.dtb)"));
    dialog.setDirectory(QString::fromStdString(slozkaDatabaze.string()));
    dialog.resize(720, 460);
    dialog.show();
    Uloz(&dialog, QStringLiteral("/dialog-soubor.png"));
}

// The user and password pages, left without their close logic (closing the login page
// would end the program, the password prompt would ask).
void Snimkovani::Uzivatele() {
    using namespace diskotar;
    for (const char* stranka : {stranka::Login, stranka::NovyUzivatel, stranka::NastaveniUzivatele,
                                stranka::NastavitHesloDatabaze, stranka::ZadatHesloDatabaze}) {
        NaStrance(stranka, 0, 0, [&](QWidget& okno) {
            auto* dialog = qobject_cast<QDialog*>(&okno);
            if (!dialog) {
                ++m_chyby;
                return;
            }
            Uloz(dialog, QStringLiteral("/dialog-%1.png").arg(QString::fromLatin1(stranka)));
            dialog->done(QDialog::Rejected);
        });
    }
}

// The record editor of each kind on the tabs that kind has; the audio record gets two
// covers.
void Snimkovani::Editory(const std::filesystem::path& slozkaObalu) {
    using namespace diskotar;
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
        for (int32_t i = 0; i < m_p.Db.Pocet() && index < 0; ++i) {
            if (m_p.Db.Zaznamy[static_cast<size_t>(i)].Typ == e.Typ) {
                index = i;
            }
        }
        if (e.Typ == TypAudio && index >= 0) {
            // The covers go in as the editor stores them: on a working copy of the record.
            TNMediaItem zaznam(m_p.Db.Zaznamy[static_cast<size_t>(index)]);
            PridejObaly(m_p, zaznam, slozkaObalu);
            m_p.Db.UlozUpraveny(index, zaznam);
        }
        NaStrance(stranka::ZaznamAudioVideoKniha, index, e.Typ, [&](QWidget& dialog) {
            auto* zalozky = dialog.findChild<QTabWidget*>("pagec15Vlastnosti");
            if (!zalozky) {
                ++m_chyby;
                return;
            }
            for (const char* jmeno : e.Zalozky) {
                zalozky->setCurrentWidget(zalozky->findChild<QWidget*>(jmeno));
                Uloz(&dialog, QStringLiteral("/editor-%1-%2.png")
                                  .arg(QString::fromLatin1(e.Nazev), QString::fromLatin1(jmeno)));
            }
            dialog.close();
        });
    }
}

// The summary of a film the online lookup found.
void Snimkovani::NalezenyZaznam() {
    using namespace diskotar;
    TNWebData odpoved;
    odpoved.Precti(TNString::ZUtf8(
                       "[PocetNalezenych:1:][Schvaleno:0:][HledanoPodle:Název:][Nazev:Černý Petr:]"
                       "[PuvodniNazev:Black Peter:][Interpret:Miloš Forman:][DatumVydaniDen:17:]"
                       "[DatumVydaniMesic:4:][DatumVydaniRok:1964:][Jazyk:česky:][ZemePuvodu:Československo:]"
                       "[Popis:Všední den mladíka, který nastupuje do první práce v samoobsluze.:]"
                       "[Hodnoceni:82:][Distributor:Filmexport:][Kamera:Jan Němec:][Hudba:Jiří Šlitr:]"
                       "[Delka:85:][Barevny:0:][Kategorie:Komedie;Drama;Český;:][Keywords:60. léta;:]")
                       .Pohled());
    PrevezmiNalezenyZaznam(odpoved, TypVideo, m_okno.ProstrediDialogu().NalezenyZaznam);
    Stranka(stranka::AutomatickyZaznam, -1, TypVideo, QStringLiteral("AutomatickyZaznam"));
}

// A dozen loans (some overdue) and a few contacts in groups, one of them with a birthday
// today.
void PridejPujckyAKontakty(diskotar::TNProstredi& p) {
    using namespace diskotar;
    const TNDatumCas dnes = TNHodiny::Dnes();
    const auto den = [&dnes](int posun) {
        QDate d = QDate(dnes.Rok, dnes.Mesic, dnes.Den).addDays(posun);
        return TNDatumCas::Datum(static_cast<uint16_t>(d.day()), static_cast<uint16_t>(d.month()),
                                 static_cast<uint16_t>(d.year()));
    };
    const char* lide[] = {"Jana Nováková", "Petr Svoboda", "Marie Dvořáková", "Tomáš Černý"};
    for (int i = 0; i < 12 && i < p.Db.Pocet(); ++i) {
        const TNMediaItem& z = p.Db.Zaznamy[static_cast<size_t>(i)];
        TNMediaPujcka& pujcka = p.Db.Pujcky.Polozky[static_cast<size_t>(p.Db.Pujcky.Pridej())];
        pujcka.Typ = z.Typ;
        pujcka.Nazev = z.Nazev;
        pujcka.Interpret = z.Interpret;
        pujcka.CeleJmeno = TNString::ZUtf8(lide[i % 4]);
        pujcka.CisloPrukazu = TNString::ZUtf8("OP " + std::to_string(100200 + i * 37));
        pujcka.PujcenoDne = den(-30 + i);
        pujcka.MaVratitDne = den(-16 + i * 3);
        pujcka.Vraceno = i % 3 == 2;
        pujcka.VracenoDne = den(-10 + i);
        pujcka.Pujcovne = 2500 + i * 500;
        p.Db.PouzijPujcku(i, pujcka);
    }
    TNKontakty& kontakty = p.Kontakty;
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
}

// The loan pages and the address book.
void Snimkovani::PujckyAKontakty() {
    using namespace diskotar;
    PridejPujckyAKontakty(m_p);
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
        {stranka::Pujcka, -1, 0, "pujcka-nova", nullptr},
        {stranka::Pujcka, 3, -1, "pujcka-vracena-pozde",
         [](QWidget* d) {
             d->findChild<QDateEdit*>("date21VracenoDne")->setDate(QDate::currentDate().addDays(7));
         }},
        {stranka::Pujcky, 0, 0, "pujcky", nullptr},
        {stranka::Pujcky, 0, 0, "pujcky-po-terminu",
         [](QWidget* d) {
             auto* c = d->findChild<QComboBox*>("combo17Filtr");
             c->setCurrentIndex(3);
             emit c->activated(3);
         }},
        {stranka::Adresar, -1, -1, "adresar", nullptr},
        {stranka::NovyKontakt, 0, 0, "kontakt-obecne", nullptr},
        {stranka::NovyKontakt, 0, 0, "kontakt-adresy", zalozka("tab7Adresy")},
        {stranka::NovyKontakt, 0, 0, "kontakt-poznamky", zalozka("tab7Poznamky")},
        {stranka::SkupinyKontaktu, 0, 0, "skupiny-kontaktu", nullptr},
        {stranka::Narozeniny, 0, 0, "narozeniny", nullptr},
    };
    for (const SnimekStranky& s : stranky) {
        Stranka(s.Stranka, s.Index, s.Druh, QString::fromLatin1(s.Soubor), s.Priprav);
    }
    // The lent records in the lending display mode, with the loan's dates in their cells.
    auto* pujcene = m_okno.findChild<QComboBox*>("comboFiltrPujcene");
    const auto filtr = [pujcene](int volba) {
        pujcene->setCurrentIndex(volba);
        emit pujcene->activated(volba);
    };
    m_okno.Akce("mnuZobrPujcovna")->trigger();
    filtr(2);
    Uloz(&m_okno, QStringLiteral("/okno-pujcene.png"));
    filtr(0);
    m_okno.Akce("mnuZobrZakladni")->trigger();
}

// A film released in 1620, older than any calendar widget's default range: the list, the
// preview and the editor keep the year.
void Snimkovani::RokVydani1620() {
    using namespace diskotar;
    const int32_t index = PrvniZaznam(m_p.Db, TypVideo);
    if (index < 0) {
        ++m_chyby;
        return;
    }
    TNMediaItem zaznam(m_p.Db.Zaznamy[static_cast<size_t>(index)]);
    zaznam.DatumVydani = TNDatumCas::Datum(12, 3, 1620);
    m_p.Db.UlozUpraveny(index, zaznam);
    m_okno.AktualizujPrikazy();
    NaStrance(stranka::ZaznamAudioVideoKniha, index, TypVideo, [&](QWidget& dialog) {
        Uloz(&dialog, QStringLiteral("/editor-video-rok-1620.png"));
        if (auto* zalozky = dialog.findChild<QTabWidget*>("pagec15Vlastnosti")) {
            zalozky->setCurrentWidget(zalozky->findChild<QWidget*>("tab15Ostatni"));
            Uloz(&dialog, QStringLiteral("/editor-video-rok-1620-ostatni.png"));
        }
        dialog.close();
    });
}

// The statistics page on each of its tabs.
void Snimkovani::Statistika() {
    using namespace diskotar;
    NaStrance(stranka::Statistika, 0, 0, [&](QWidget& dialog) {
        auto* zalozky = dialog.findChild<QTabWidget*>("tab36Statistika");
        if (!zalozky) {
            ++m_chyby;
            return;
        }
        for (int i = 0; i < zalozky->count(); ++i) {
            zalozky->setCurrentIndex(i);
            Uloz(&dialog, QStringLiteral("/dialog-Statistika-%1.png").arg(i));
        }
        dialog.close();
    });
}

// Page "Import" over two files: the tool's own export of some of the catalogue's records, a
// few of them retitled (so some are new and the rest likely duplicates), and a spreadsheet's
// semicolon file in Windows-1250 that needs its columns mapped. Then page "Export" of the tab,
// and the HTML catalogue of the first records, written beside the pictures to look at.
void Snimkovani::ImportAExport(const std::filesystem::path& slozka) {
    using namespace diskotar;
    TNProstrediDialogu& pd = m_okno.ProstrediDialogu();
    std::vector<int32_t> prvni;
    for (int32_t i = 0; i < std::min<int32_t>(m_p.Db.Pocet(), 40); ++i) {
        prvni.push_back(i);
    }
    {
        std::ofstream csv(slozka / "vlastni.csv", std::ios::binary);
        ExportujCsv(m_p.Db, std::span<const int32_t>(prvni).first(std::min<size_t>(prvni.size(), 12)), csv);
    }
    TNPripravaImportu vlastni;
    vlastni.Soubor = slozka / "vlastni.csv";
    vlastni.Vstup = NactiImport(m_p.Setup, vlastni.Soubor);
    for (size_t i = 0; i < vlastni.Vstup.Davka.Zaznamy.size(); i += 2) {
        TNMediaItem& z = vlastni.Vstup.Davka.Zaznamy[i].Zaznam;
        z.Nazev = TNString::ZUtf8(z.Nazev.Utf8() + " (2. vydání)");
    }
    pd.Import = &vlastni;
    Stranka(stranka::Import, 0, 0, QStringLiteral("Import-nahled"));
    {
        std::ofstream csv(slozka / "tabulka.csv", std::ios::binary);
        csv << *cp1250::ZUtf8(
            "Název;Autor;Rok;Cena;Žánr;Police;Poznámka\r\n"
            "Babička;Božena Němcová;1855;199,00;Klasika;A1;Dárek od babičky\r\n"
            "R.U.R.;Karel Čapek;1920;149,50;Drama;A2;\r\n"
            "Krakatit;Karel Čapek;1924;drahé;Sci-fi;B1;Půjčit Petrovi\r\n"
            "Saturnin;Zdeněk Jirotka;1942;99;Humor;B2;\r\n");
    }
    TNPripravaImportu tabulka;
    tabulka.Soubor = slozka / "tabulka.csv";
    tabulka.Vstup = NactiImport(m_p.Setup, tabulka.Soubor);
    pd.Import = &tabulka;
    Stranka(stranka::Import, 0, 0, QStringLiteral("Import-mapovani"));
    pd.Import = nullptr;

    TNPripravaExportu ex;
    ex.Zaznamy = prvni;
    ex.Popis = "záložka „Databáze“";
    ex.NazevSouboru = "Databáze";
    pd.Export = &ex;
    Stranka(stranka::Export, 0, 0, QStringLiteral("Export"), [](QWidget* dialog) {
        if (auto* html = dialog->findChild<QRadioButton*>(QStringLiteral("radio38Html"))) {
            html->setChecked(true);
        }
    });
    pd.Export = nullptr;
    const auto html = UlozExport(m_p.Db, prvni, TNFormatExportu::Html,
                                 std::filesystem::path(m_slozka.toStdString()) / "export.html");
    std::printf("%s %s/export.html\n", html.Ok ? "zapsáno" : "CHYBA", qPrintable(m_slozka));
    m_chyby += html.Ok ? 0 : 1;
}

// The e-mail account page as the user reaches it: from the menu "Nastavení".
void Snimkovani::EmailZMenu() {
    QTimer::singleShot(0, [this] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            ++m_chyby;
            return;
        }
        Uloz(dialog, QStringLiteral("/dialog-EmailovyUcet-z-menu.png"));
        dialog->close();
    });
    m_okno.Akce("mnuEmailovyUcet")->trigger();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace diskotar;
    QApplication aplikace(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "použití: diskotar-snimky DATABÁZE SLOŽKA\n");
        return 2;
    }
    NastavVzhledQt(aplikace);
    const std::filesystem::path databaze = argv[1];
    const QString slozka = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(slozka);

    KonzoleZpravy zpravy;
    const PlatformaQt qt(zpravy, QCoreApplication::applicationDirPath().toStdString());
    TNProstredi prostredi(qt.Platforma());
    TfrmMain okno(prostredi);
    okno.resize(1180, 760);
    okno.move(10, 10);
    okno.show();
    prostredi.Databaze.OtevriDatabazi(databaze, true).ZobrazZpravu(zpravy);
    okno.PouzijSloupce();

    Snimkovani snimky(okno, prostredi, slozka);
    snimky.Okno();
    snimky.Dialogy();
    snimky.SouborovyDialog(databaze.parent_path());
    snimky.Uzivatele();
    snimky.Editory(databaze.parent_path());
    snimky.NalezenyZaznam();
    snimky.PujckyAKontakty();
    snimky.RokVydani1620();
    snimky.EmailZMenu();
    snimky.Statistika();
    snimky.ImportAExport(databaze.parent_path());

    // Leave without the closing questions: nothing of this run is to be kept.
    prostredi.Db.Zmenena = false;
    prostredi.Kontakty.Zmeneno = false;
    return snimky.Chyby() == 0 ? 0 : 1;
}
