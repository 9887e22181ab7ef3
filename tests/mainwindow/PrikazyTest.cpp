// The command groups of the main window, each driven on its own: real list widgets and a
// real catalogue, scripted messages, file dialogs and pages, and no main window.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "catalogue/TNDatabaze.h"
#include "catalogue/Zalozky.h"
#include "core/Soubor.h"
#include "dialog/PrikazyUprav.h"
#include "dialog/Stranky.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/export/PripravaExportu.h"
#include "dialog/import/PripravaImportu.h"
#include "gui/PrechodovyPanel.h"
#include "mainwindow/Pracovnici.h"
#include "mainwindow/PrikazyKontaktu.h"
#include "mainwindow/PrikazyOnline.h"
#include "mainwindow/PrikazySouboru.h"
#include "mainwindow/PrikazyZalozek.h"
#include "mainwindow/PrikazyZaznamu.h"
#include "mainwindow/PrikazyZobrazeni.h"
#include "mainwindow/RelaceUzivatele.h"
#include "mainwindow/TabulkaPrikazu.h"
#include "mainwindow/ZavreniProgramu.h"
#include "mainwindow/seznam/ModelSeznamu.h"
#include "mainwindow/seznam/PlochaSeznamu.h"
#include "mainwindow/seznam/SeznamZaznamu.h"
#include "platform/qt/ZpravyQt.h"
#include "settings/KliceNastaveni.h"
#include "sluzby/TOnline.h"
#include "sluzby/Vyhledani.h"
#include "tests/mainwindow/Domov.h"
#include "tests/server/Proces.h"
#include "tests/support/DocasnaSlozka.h"

using namespace diskotar;
namespace fs = std::filesystem;

namespace {

// The controls the groups act on, the groups themselves, and a record of the pages they
// opened (a page answers with the result its test scripts).
struct Pracoviste {
    test::Domov domov;
    std::unique_ptr<TNProstredi> p;
    TNVysledekDialogu vysledek;
    std::vector<std::string> stranky;
    std::function<void(const std::string&)> naStranku;
    std::map<std::string, int> rozvrzeni;

    QWidget koren;
    TNOvladaceZalozek o{new QTabBar(&koren),       new StinovanyNadpis(Qt::black, Qt::white, &koren),
                        new PlochaSeznamu(&koren), &koren,
                        new QProgressBar(&koren),  new QLineEdit(&koren),
                        new QComboBox(&koren),     new QPushButton(&koren),
                        new QComboBox(&koren),     new QComboBox(&koren)};
    OtevreniStranky otevri = [this](const std::string& stranka, int32_t, int32_t) {
        stranky.push_back(stranka);
        if (naStranku) {
            naStranku(stranka);
        }
        return true;
    };
    // Before the groups, whose results come back through it.
    PracovniciOkna pracovnici{koren};
    PrikazyZalozek zalozky{*p, o, pracovnici, {}};
    PrikazyZaznamu zaznamy{*p, *o.Plocha->Seznam(), zalozky, otevri, vysledek};
    PrikazySouboru soubor{*p, zalozky, otevri, {}, {}};
    PrikazyKontaktu kontakty{*p, otevri};
    PrikazyZobrazeni zobrazeni{*p, zalozky, otevri, Rozvrzeni()};
    int zavreno = 0;
    ZavreniProgramu zavreni{*p, soubor, kontakty, otevri, [this] { ++zavreno; }};
    RelaceUzivatele relace{*p, soubor, kontakty, zalozky, otevri, {}};
    std::vector<int32_t> zobrazeneInformace;
    std::vector<bool> stavyOnline;
    std::vector<bool> bezServeru;
    std::vector<std::string> akce;
    PrikazyOnline online{*p, pracovnici, VystupOnline()};

    TNVystupOnline VystupOnline() {
        TNVystupOnline v;
        v.ZobrazInformaci = [this](int32_t i) { zobrazeneInformace.push_back(i); };
        v.Online = [this](bool pripojeno) { stavyOnline.push_back(pripojeno); };
        v.BezServeru = [this](bool bez) { bezServeru.push_back(bez); };
        v.Akce = [this](const std::string& a) { akce.push_back(a); };
        return v;
    }

    // With zpravy the messages go there (the program's message boxes) instead of the recorder.
    explicit Pracoviste(IZpravy* zpravy = nullptr) : p(domov.Prostredi(zpravy)) {
        for (const char* z : {"Databáze", "Seznam přání", "Smazané", "Hledání"}) {
            o.Zalozky->addTab(QString::fromUtf8(z));
        }
        for (QComboBox* c : {o.KdeHledat, o.Filtr, o.FiltrPujcene}) {
            c->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
        }
        p->Db.NovaDatabaze();
        for (auto [typ, nazev] :
             {std::pair{TypAudio, "Alfa"}, std::pair{TypVideo, "Beta"}, std::pair{TypKniha, "Gama"}}) {
            p->Db.Zaznamy[static_cast<size_t>(p->Db.Pridej(typ))].Nazev = TNString::ZUtf8(nazev);
        }
        p->Db.NastavZmeny(true, false);
        o.Plocha->NastavDatabazi(&p->Db, &p->Databaze);
        zalozky.PouzijSloupce();
    }

    // Each callback raises the counter under its own name. An entry appears in the map on the
    // first call, so the size of the map is the number of different parts laid out.
    TNRozvrzeniOkna Rozvrzeni() {
        TNRozvrzeniOkna r;
        r.Sidebar = [this] { ++rozvrzeni["Sidebar"]; };
        r.StavovyRadek = [this] { ++rozvrzeni["StavovyRadek"]; };
        r.Doporuceni = [this] { ++rozvrzeni["Doporuceni"]; };
        r.Nahled = [this] { ++rozvrzeni["Nahled"]; };
        r.Zvuk = [this] { ++rozvrzeni["Zvuk"]; };
        return r;
    }
    // Rows shown on the current tab, which can be fewer than Db.Pocet(): a record in the bin still
    // counts in the catalogue.
    int Radku() const { return o.Plocha->Seznam()->Pocet(); }
    void Vyber(int radek) {
        o.Plocha->Seznam()->setCurrentIndex(o.Plocha->Seznam()->model()->index(radek, 0));
    }
    // Needs at least one message to have been shown, as back() has no meaning on an empty record.
    const std::string& PosledniZprava() const { return domov.zpravy.Zpravy().back().Text; }
};

}  // namespace

// DISKOTAR_SERVICE_BASE for one test ("" clears it), restored after it.
class PrepisZakladu {
public:
    explicit PrepisZakladu(const std::string& zaklad) : m_puvodni(qgetenv("DISKOTAR_SERVICE_BASE")) {
        qputenv("DISKOTAR_SERVICE_BASE", QByteArray::fromStdString(zaklad));
    }
    ~PrepisZakladu() { qputenv("DISKOTAR_SERVICE_BASE", m_puvodni); }
    PrepisZakladu(const PrepisZakladu&) = delete;
    PrepisZakladu& operator=(const PrepisZakladu&) = delete;

private:
    QByteArray m_puvodni;
};

// A lookup as the editor sends it, through the window's worker; waits (bounded) for its answer.
TNOdpovedVyhledani Vyhledej(Pracoviste& w) {
    TNDotazVyhledani dotaz{TNSpojeniSluzby{NastaveniSluzby(w.p->Setup), 1, 110},
                           TypVideo,
                           -1,
                           TNString::ZUtf8("Neznámý film"),
                           {},
                           {}};
    std::optional<TNOdpovedVyhledani> odpoved;
    (void)w.pracovnici.Vyhledavani().Vyhledej(std::move(dotaz),
                                              [&odpoved](TNOdpovedVyhledani o) { odpoved = std::move(o); });
    for (int i = 0; i < 500 && !odpoved; ++i) {
        QTest::qWait(10);
    }
    return odpoved.value_or(TNOdpovedVyhledani{});
}

class PrikazyTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests and switches QStandardPaths to its test locations, keeping the
    // user's own files and settings folders out of reach of those lookups.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // To the bin and back, then removed for good after its question.
    void zaznamyKosAObnoveni() {
        Pracoviste w;
        QCOMPARE(w.Radku(), 3);
        w.zaznamy.Obnovit();
        QCOMPARE(w.PosledniZprava(), std::string("Položky lze obnovovat pouze ze záložky Smazané!"));
        w.Vyber(0);
        QVERIFY(w.zaznamy.JeVybranZaznam());
        // Outside the bin, deleting only moves the record: the rows drop from 3 to 2, while the
        // catalogue still holds 3, as the count after the refused removal shows.
        w.zaznamy.Vymazat();
        QCOMPARE(w.Radku(), 2);
        QVERIFY(w.p->Db.Zmenena);
        w.zalozky.ZobrazZalozku(ZalozkaSmazane);
        QVERIFY(w.zaznamy.JeKosZobrazen());
        QCOMPARE(w.Radku(), 1);
        // No keeps the record in the bin; Yes removes it from the catalogue.
        w.Vyber(0);
        // Answers are scripted before the command that asks, since the command runs to its end
        // within the call. After No the row stays selected, so the second Vymazat below needs no
        // new Vyber.
        w.domov.zpravy.Odpovez(TNOdpoved::Ne);
        w.zaznamy.Vymazat();
        QCOMPARE(w.p->Db.Pocet(), 3);
        w.domov.zpravy.Odpovez(TNOdpoved::Ano);
        w.zaznamy.Vymazat();
        QCOMPARE(w.p->Db.Pocet(), 2);
        QCOMPARE(w.Radku(), 0);
        // The bin is now shown but empty, so the refusal is about the missing selection and not
        // about the wrong tab as at the start.
        w.zaznamy.Obnovit();
        QCOMPARE(w.PosledniZprava(), std::string("Není vybrána žádná položka k obnovení!"));
    }

    void zaznamyDuplikaceANovyZaznam() {
        Pracoviste w;
        w.Vyber(1);
        w.zaznamy.Duplikovat();
        QCOMPARE(w.p->Db.Pocet(), 4);
        // The copy is appended: with records 0 to 2 present it gets index 3 and carries the name
        // of record 1.
        QCOMPARE(w.p->Db.Zaznamy[3].Nazev.Utf8(), w.p->Db.Zaznamy[1].Nazev.Utf8());
        QCOMPARE(w.Radku(), 4);
        // The kind page chooses a kind; the editor follows only when the program has it.
        w.naStranku = [&w](const std::string& stranka) {
            if (stranka == "PridatZaznam") {
                // Written to the same vysledek that the record group holds by reference, just as a
                // page would hand back its result.
                w.vysledek.DruhZaznamu = TypKniha;
            }
        };
        w.zaznamy.NovyZaznam();
        std::vector<std::string> ocekavane{"PridatZaznam"};
        // The expected pages depend on which ones are linked into this program, so the test holds
        // with or without the editor.
        if (JeStrankaRegistrovana("ZaznamAudioVideoKniha")) {
            ocekavane.push_back("ZaznamAudioVideoKniha");
        }
        QCOMPARE(w.stranky, ocekavane);
    }

    // Each view command turns its setting and lays out only its own part again.
    void zobrazeniPrepinaNastaveni_data() {
        // The text serves twice: as the key into the command table of the test and as the counter
        // name in rozvrzeni. It must match both exactly; an unknown key makes at() throw.
        QTest::addColumn<QString>("cast");
        QTest::newRow("nahled") << "Nahled";
        QTest::newRow("stavovy radek") << "StavovyRadek";
        QTest::newRow("doporuceni") << "Doporuceni";
        QTest::newRow("zvuk") << "Zvuk";
    }
    void zobrazeniPrepinaNastaveni() {
        QFETCH(QString, cast);
        Pracoviste w;
        const std::map<QString, std::pair<const KlicPrepinace*, void (PrikazyZobrazeni::*)()>> prikazy{
            {"Nahled", {&nastaveni::ZobrazitNahled, &PrikazyZobrazeni::PrepniNahled}},
            {"StavovyRadek", {&nastaveni::ZobrazovatStavovyRadek, &PrikazyZobrazeni::PrepniStavovyRadek}},
            {"Doporuceni",
             {&nastaveni::ZobrazovatOdkazDoporucitProgramZnamemu, &PrikazyZobrazeni::PrepniDoporuceni}},
            {"Zvuk", {&nastaveni::PovolitZvuk, &PrikazyZobrazeni::PrepniZvuk}},
        };
        const auto [klic, prikaz] = prikazy.at(cast);
        // The starting value is read and not assumed, so the test does not depend on the default
        // of the setting. Two calls must bring it back, for example true, false, true.
        const bool predtim = w.p->Setup.Vrat(*klic);
        (w.zobrazeni.*prikaz)();
        QCOMPARE(w.p->Setup.Vrat(*klic), !predtim);
        (w.zobrazeni.*prikaz)();
        QCOMPARE(w.p->Setup.Vrat(*klic), predtim);
        // Checked before the lookup below, because operator[] would itself add a missing entry.
        // Size 1 with a count of 2 means both calls reached this part and no other.
        QCOMPARE(w.rozvrzeni.size(), size_t{1});
        QCOMPARE(w.rozvrzeni[cast.toStdString()], 2);
    }

    void zobrazeniRezimASidebar() {
        Pracoviste w;
        // Starts from an unchanged catalogue, so the checks below separate a mode switch, which
        // leaves Zmenena off, from a column reset, which sets it.
        w.p->Db.NastavZmeny(false, false);
        w.zobrazeni.NastavRezim(TNRezimZobrazeni::Pujcovna);
        QCOMPARE(w.p->Setup.Vrat(nastaveni::TypZobrazeniSloupcu), 2);
        QCOMPARE(w.o.Plocha->Seznam()->Rezim(), 2);
        QVERIFY(!w.p->Db.Zmenena);  // another mode only sorts the tabs again
        w.zobrazeni.NastavSidebar(TNPoziceSidebaru::Vpravo);
        QCOMPARE(w.p->Setup.Vrat(nastaveni::PoziceSidebaru2), 2);
        QCOMPARE(w.rozvrzeni["Sidebar"], 1);
        w.zobrazeni.ObnovitSloupce();
        QVERIFY(w.p->Db.Zmenena);
    }

    // Never saved: the close asks for a file; the chosen one is saved and remembered.
    void souborUlozeniPriZavreni() {
        Pracoviste w;
        QVERIFY(w.soubor.UlozPriZavreni(false));  // nothing changed, nothing asked
        QVERIFY(w.domov.zpravy.Zpravy().empty());
        w.p->Db.NastavZmeny(true, true);
        const fs::path cil = w.domov.slozka / "sbirka.dtb";
        // Two scripts for one close: Yes to the question about saving, then the file that the
        // dialog returns.
        w.domov.zpravy.Odpovez(TNOdpoved::Ano);
        w.domov.dialogy.odpovedi.push_back(TNVybranySoubor{cil, 1});
        QVERIFY(w.soubor.UlozPriZavreni(false));
        QVERIFY(fs::exists(cil));
        QCOMPARE(w.p->Setup.Vrat(nastaveni::SouborMediaList).Utf8(), cil.string());
        QVERIFY(!w.p->Db.Zmenena);
        // A declined save in the exit command asks nothing more.
        w.p->Db.NastavZmeny(true, true);
        w.domov.zpravy.Vymaz();
        // The argument true stands for a No already given in the exit command. The changes are
        // still pending, yet the call agrees to close without a message.
        QVERIFY(w.soubor.UlozPriZavreni(true));
        QVERIFY(w.domov.zpravy.Zpravy().empty());
    }

    // A save that fails at closing asks whether to end anyway; No keeps the program open.
    void souborChybaPriZavreni() {
        Pracoviste w;
        // The parent "slozka" is created below as a plain file, so nothing can be written beneath
        // it. This makes the save fail without relying on access rights.
        const fs::path nelze = w.domov.slozka / "neni" / "slozka" / "x.dtb";
        w.p->Db.SouborDatabaze = TNString::ZUtf8(nelze.string());
        w.p->Setup.Nastav(nastaveni::SouborMediaList, TNString::ZUtf8(nelze.string()));
        // The folder has to exist first, as ofstream does not create folders. The braces on the
        // next line close the stream at once, so the blocking file is on disk before the save is
        // tried.
        fs::create_directories(w.domov.slozka / "neni");
        { std::ofstream(w.domov.slozka / "neni" / "slozka") << "soubor, ne složka"; }
        w.p->Db.NastavZmeny(true, true);
        w.domov.zpravy.Odpovez(TNOdpoved::OK);
        // The last answer meets the question "Ukončit program?", and this No is what makes
        // UlozPriZavreni return false.
        w.domov.zpravy.Odpovez(TNOdpoved::Ne);
        QVERIFY(!w.soubor.UlozPriZavreni(false));
        QCOMPARE(w.domov.zpravy.Zpravy().back().Titulek, std::string("Ukončit program?"));
    }

    void souborNovySeZrusenim() {
        Pracoviste w;
        w.p->Db.NastavZmeny(true, true);
        // Cancel must stop the whole command and leave all three records. No, scripted further
        // down, goes on without saving and empties both catalogue and list.
        w.domov.zpravy.Odpovez(TNOdpoved::Zrusit);
        w.soubor.Novy();
        QCOMPARE(w.p->Db.Pocet(), 3);
        QCOMPARE(w.domov.zpravy.Zpravy().back().Titulek, std::string("Uložení databáze"));
        w.domov.zpravy.Odpovez(TNOdpoved::Ne);
        w.soubor.Novy();
        QCOMPARE(w.p->Db.Pocet(), 0);
        QCOMPARE(w.Radku(), 0);
    }

    // A message box of a failed open runs its own event loop; an upload answer queued to
    // the window's thread meanwhile changes the catalogue then. The open must not hold
    // the catalogue's lock while the box is shown (the lock is not re-entrant: a second
    // lock on the same thread ends the program or hangs it).
    void souborZpravaOtevreniNeblokujeOdpovedOdeslani_data() {
        QTest::addColumn<QString>("pripad");
        QTest::newRow("damaged file") << "poskozeny";
        QTest::newRow("not a database") << "cizi";
        QTest::newRow("missing file") << "chybi";
        QTest::newRow("damaged backup restored") << "zaloha";
    }
    void souborZpravaOtevreniNeblokujeOdpovedOdeslani() {
        QFETCH(QString, pripad);
        ZpravyQt zpravy;
        Pracoviste w(&zpravy);
        w.koren.show();
        const fs::path dobra = w.domov.slozka / "dobra.dtb";
        QVERIFY(w.p->Databaze.UlozDatabazi(dobra, false, true));
        w.soubor.OtevriDatabazi(dobra);  // opened once, so a missing file is told
        QCOMPARE(w.p->Db.Pocet(), 3);
        const int32_t id = w.p->Db.Zaznamy[0].ID;

        fs::path cesta = w.domov.slozka / "chybi.dtb";
        TNVysledekNacteni chyba = TNVysledekNacteni::Poskozen;
        if (pripad == "poskozeny" || pripad == "zaloha") {
            cesta = w.domov.slozka / "poskozeny.dtb";
            std::ifstream in(dobra, std::ios::binary);
            const std::string obsah{std::istreambuf_iterator<char>(in), {}};
            std::ofstream(cesta, std::ios::binary) << obsah.substr(0, obsah.size() / 2);
        } else if (pripad == "cizi") {
            cesta = w.domov.slozka / "cizi.dtb";
            std::ofstream(cesta) << "Toto není databáze, jen text o délce větší než hlavička souboru.";
            chyba = TNVysledekNacteni::ChybnaVerze;
        }
        const std::string ocekavana = pripad == "chybi"
                                          ? "Soubor " + cesta.string() + " se nepodařilo otevřít!"
                                          : ZpravaNacteni(chyba, cesta.string()).Text;

        // The box, once open, gets the answer of the server as the upload worker sends it:
        // a queued call on the window's thread, then the box is closed.
        bool odpovedPouzita = false;
        QString text;
        auto* casovac = new QTimer;
        auto zbyva = std::make_shared<int>(500);
        QObject::connect(casovac, &QTimer::timeout, casovac, [&, casovac, zbyva] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box && --*zbyva > 0) {
                return;
            }
            casovac->stop();
            casovac->deleteLater();
            if (!box) {
                return;
            }
            text = box->text();
            QMetaObject::invokeMethod(
                box,
                [&, box] {
                    w.p->Db.PouzijOdpovedOdeslani(id, 4242, 1700000000);
                    odpovedPouzita = true;
                    box->button(QMessageBox::Ok)->click();
                },
                Qt::QueuedConnection);
        });
        casovac->start(10);

        if (pripad == "zaloha") {
            w.domov.dialogy.odpovedi.push_back(TNVybranySoubor{cesta, 1});
            w.soubor.ObnovitZeZalohy();
        } else {
            w.soubor.OtevriDatabazi(cesta);
        }
        QVERIFY(odpovedPouzita);
        QVERIFY2(text.toStdString().starts_with(ocekavana), qPrintable(text));
        // The failed open of a first run left the samples, shown after the box; the answer
        // reached the sample of that ID while the box was open.
        QCOMPARE(w.p->Db.Pocet(), 3);
        QCOMPARE(w.Radku(), 3);
        const auto z = std::find_if(w.p->Db.Zaznamy.begin(), w.p->Db.Zaznamy.end(),
                                    [id](const TNMediaItem& x) { return x.ID == id; });
        QVERIFY(z != w.p->Db.Zaznamy.end());
        QCOMPARE(z->IDZaznamu, 4242);
        QCOMPARE(z->Odeslano, 1700000000);
        // The catalogue is unlocked and still changes through its door.
        TNMediaItem novy;
        novy.NastavTyp(TypKniha);
        QVERIFY(w.p->Db.PridejKopii(TypKniha, novy).Zmeneno);
    }

    void kontaktyUlozitBezSouboruPtaSeNaNazev() {
        Pracoviste w;
        // An empty file name makes Ulozit ask for one, as "save as" does; the dialog title checked
        // below confirms that path.
        w.p->Setup.Nastav(nastaveni::SouborKontakty, TNString());
        const fs::path cil = w.domov.slozka / "lide.dat";
        w.domov.dialogy.odpovedi.push_back(TNVybranySoubor{cil, 1});
        QVERIFY(w.kontakty.Ulozit());
        QVERIFY(fs::exists(cil));
        QCOMPARE(w.domov.dialogy.dotazy.back().Titulek, std::string("Uložit kontakty jako..."));
        // A backup says where it went.
        const fs::path zaloha = w.domov.slozka / "zaloha.dat";
        w.domov.dialogy.odpovedi.push_back(TNVybranySoubor{zaloha, 1});
        w.kontakty.Zalohovat();
        QVERIFY(fs::exists(zaloha));
        QCOMPARE(w.PosledniZprava(),
                 std::string("Databáze kontaktů byla úspěšně zálohována do souboru zaloha.dat"));
    }

    // "Konec" remembers a No for the close (a refused close keeps it, see the window test).
    void zavreniPamatujeOdmitnuti() {
        Pracoviste w;
        w.p->Db.NastavZmeny(true, true);
        // Cancel stops the exit before the closing callback, so zavreno stays 0; the No after it
        // lets the callback run once.
        w.domov.zpravy.Odpovez(TNOdpoved::Zrusit);
        w.zavreni.Konec();
        QCOMPARE(w.zavreno, 0);
        w.domov.zpravy.Odpovez(TNOdpoved::Ne);
        w.zavreni.Konec();
        QCOMPARE(w.zavreno, 1);
        // Forgets the earlier questions, so the empty record below speaks for DotazPriZavreni
        // alone. Zmenena stays set: declining the save does not mark the changes as saved.
        w.domov.zpravy.Vymaz();
        QVERIFY(w.zavreni.DotazPriZavreni());
        QVERIFY(w.domov.zpravy.Zpravy().empty());
        QVERIFY(w.p->Db.Zmenena);
    }

    // A logout with a changed database, for each answer: Yes saves the file, No drops the
    // changes, Cancel or a save that did not happen keeps the user with his catalogue.
    // After the logout the login page reloads the user's files; the start's run is
    // counted once, not again at that login.
    void relaceOdhlaseniSeZmenenouDatabazi_data() {
        QTest::addColumn<TNOdpoved>("odpoved");
        QTest::addColumn<bool>("maSoubor");
        QTest::addColumn<bool>("odhlasen");
        QTest::addColumn<int>("vSouboru");
        QTest::addColumn<int>("vKatalogu");
        QTest::newRow("yes") << TNOdpoved::Ano << true << true << 4 << 4;
        QTest::newRow("no") << TNOdpoved::Ne << true << true << 3 << 3;
        QTest::newRow("cancel") << TNOdpoved::Zrusit << true << false << 3 << 4;
        QTest::newRow("yes, save dialog cancelled") << TNOdpoved::Ano << false << false << -1 << 4;
    }
    void relaceOdhlaseniSeZmenenouDatabazi() {
        QFETCH(TNOdpoved, odpoved);
        QFETCH(bool, maSoubor);
        QFETCH(bool, odhlasen);
        QFETCH(int, vSouboru);
        QFETCH(int, vKatalogu);
        Pracoviste w;
        w.p->Uzivatele.ZajistiUcty(w.p->Slozky.ZajistiSlozku(w.p->Slozky.SlozkaUctu()));
        QVERIFY(w.relace.Zacni());
        QVERIFY(w.relace.JePrihlasen());
        QCOMPARE(w.p->Setup.Vrat(nastaveni::PocetSpusteni), 1);
        const fs::path katalog = w.domov.slozka / "katalog.dtb";
        w.p->Db.NovaDatabaze();
        for (int i = 0; i < 3; ++i) {
            w.p->Db.Pridej(TypKniha);
        }
        if (maSoubor) {
            QVERIFY(w.p->Databaze.UlozDatabazi(katalog, true, true));
        }
        w.p->Db.Pridej(TypAudio);
        w.p->Db.NastavZmeny(true, true);
        w.stranky.clear();
        w.domov.zpravy.Vymaz();

        w.domov.zpravy.Odpovez(odpoved);
        w.relace.Odhlasit();
        QCOMPARE(w.domov.zpravy.Zpravy().front().Titulek, std::string("Uložení databáze"));
        QCOMPARE(w.stranky == std::vector<std::string>{"Login"}, odhlasen);
        QVERIFY(w.relace.JePrihlasen());
        QCOMPARE(w.p->Db.Pocet(), vKatalogu);
        QCOMPARE(w.p->Db.Zmenena, !odhlasen);
        QCOMPARE(w.p->Setup.Vrat(nastaveni::PocetSpusteni), 1);
        if (vSouboru < 0) {
            QVERIFY(!fs::exists(katalog));
            return;
        }
        TNMediaList ulozena(w.p->Common);
        std::vector<uint8_t> data;
        QVERIFY(NactiCelySoubor(katalog, data));
        QCOMPARE(ulozena.Nacti(data, TNString()), TNVysledekNacteni::Uspech);
        QCOMPARE(ulozena.Pocet(), vSouboru);
    }

    // The session's answers on the window's side: news kept in the settings and shown only
    // when complete, the new-version entry once per run, the update switch with its warning.
    void onlineNovinkyVerzeAPrepinac() {
        Pracoviste w;
        TNNovinky castecne;
        castecne.ID = 7;
        // E1 is a single byte here and not valid UTF-8 before a space, so the text has to be
        // treated as single-byte encoded. The space also ends the hex escape.
        castecne.Nadpis = "Nov\xE1 verze";
        w.online.PouzijNovinky(castecne);
        // Even incomplete news has its ID stored, while no information entry is made from it.
        QCOMPARE(w.p->Setup.Vrat(nastaveni::Novinky_ID), 7);
        QCOMPARE(w.p->Global.Informace.Pocet(), 0);
        TNNovinky uplne{8, 1700000000, "Nadpis", "Text", "https://a.example/"};
        w.online.PouzijNovinky(uplne);
        QCOMPARE(w.p->Setup.Vrat(nastaveni::Novinky_Cas), 1700000000);
        QCOMPARE(std::string(w.p->Setup.Vrat(nastaveni::Novinky_Odkaz).Pohled()),
                 std::string("https://a.example/"));
        // Still one entry after two calls: the incomplete news added none, the complete one added
        // this.
        QCOMPARE(w.zobrazeneInformace.size(), size_t{1});
        QCOMPARE(w.p->Global.Informace.Informace(w.zobrazeneInformace[0])->Typ, 4);

        // With the automatic update off the new version is only announced.
        w.p->Setup.Nastav(nastaveni::PovolitAutomatickouAktualizaci, false);
        // Two announcements raise the count from 1 to 2, not 3. The second is dropped although its
        // number is higher, because the entry is made once per run.
        w.online.PouzijNovouVerzi(120);
        w.online.PouzijNovouVerzi(130);
        QCOMPARE(w.zobrazeneInformace.size(), size_t{2});
        const TNInformace& verze = *w.p->Global.Informace.Informace(w.zobrazeneInformace[1]);
        QCOMPARE(verze.Typ, 0);
        QCOMPARE(
            verze.Titulek.Utf8(),
            std::string("Na internetu je pro Vás zdarma k dispozici aktualizace aplikace. Stahujte ZDE."));

        // The setting was turned off above, so this switch turns it on, and that is the direction
        // in which the warning is expected.
        w.online.PrepniAutomatickouAktualizaci();
        QVERIFY(w.p->Setup.Vrat(nastaveni::PovolitAutomatickouAktualizaci));
        QCOMPARE(w.domov.zpravy.Zpravy().back().Titulek, std::string("Automatická aktualizace"));
        QCOMPARE(w.domov.zpravy.Zpravy().back().Ikona, TNIkona::Varovani);
    }

    // News longer than their settings hold are the server's doing, not the user's: they
    // are cut to what fits, with no message.
    void onlineDlouheNovinkySeZkrati() {
        Pracoviste w;
        const std::string nadpis = std::string(254, 'a') + "\xE1\xE8" + "konec";
        const std::string text = std::string(70000, '\x9A');
        TNNovinky dlouhe{9, 1700000001, nadpis, text, "https://a.example/"};
        w.domov.zpravy.Vymaz();
        w.online.PouzijNovinky(dlouhe);
        QVERIFY(w.domov.zpravy.Zpravy().empty());
        QCOMPARE(std::string(w.p->Setup.Vrat(nastaveni::Novinky_Nadpis).Pohled()), nadpis.substr(0, 255));
        QCOMPARE(std::string(w.p->Setup.Vrat(nastaveni::Novinky_Text).Pohled()), text.substr(0, 65535));
        // What fits is kept whole.
        TNNovinky presne{10, 1700000002, std::string(255, 'b'), "Text", "https://a.example/"};
        w.online.PouzijNovinky(presne);
        QCOMPARE(std::string(w.p->Setup.Vrat(nastaveni::Novinky_Nadpis).Pohled()), std::string(255, 'b'));
        QVERIFY(w.domov.zpravy.Zpravy().empty());
        std::vector<uint8_t> soubor;
        QVERIFY(w.p->Setup.Zapis(soubor));
    }

    // No service server: the status bar hears it at the start and again when one is set, and
    // the session sends nothing meanwhile.
    void onlineBezServeru() {
        PrepisZakladu prepis("");
        Pracoviste w;
        w.online.Spust();
        QCOMPARE(w.bezServeru, std::vector<bool>{true});
        w.online.Tik();
        QCOMPARE(w.bezServeru, std::vector<bool>{true});
        QTRY_VERIFY_WITH_TIMEOUT(!w.stavyOnline.empty(), 5000);
        QVERIFY(!w.stavyOnline.back());
        w.p->Setup.Nastav(nastaveni::SluzbaServer, TNString("https://klub.example"));
        w.online.Tik();
        QCOMPARE(w.bezServeru, (std::vector<bool>{true, false}));
        w.online.Ukonci();
    }

    // A server that goes away is noticed: the login shows "Připojeno"; with the server stopped
    // a lookup fails, the field turns to "Nepřipojeno" and the session logs in anew; the next
    // request that is answered shows "Připojeno" again.
    void onlineServerZmizi() {
        test::DocasnaSlozka slozka;
        auto server = std::make_unique<test::BeziciServer>(
            std::vector<std::string>{"--db", (slozka / "prvni.db").string()});
        QVERIFY(server->Bezi());
        PrepisZakladu prepis(server->Zaklad());
        Pracoviste w;
        w.pracovnici.Spust();
        w.online.Spust();
        QTRY_VERIFY_WITH_TIMEOUT(!w.stavyOnline.empty(), 10000);
        QVERIFY(w.stavyOnline.back());
        QVERIFY(w.p->Global.Online);
        const auto prihlaseni = [&w] {
            return std::count(w.akce.begin(), w.akce.end(), std::string("Přihlašuji se k serveru..."));
        };
        QCOMPARE(prihlaseni(), 1);

        QCOMPARE(server->Zastav(), 0);
        QCOMPARE(Vyhledej(w).Stav, TNStavVyhledani::Nespojeno);
        QTRY_VERIFY_WITH_TIMEOUT(!w.p->Global.Online, 5000);
        QVERIFY(!w.stavyOnline.back());
        // The session's new login fails too; its outcome is in before the next request.
        QTRY_VERIFY_WITH_TIMEOUT(prihlaseni() == 2 && w.akce.back().empty(), 5000);
        QVERIFY(!w.stavyOnline.back());

        auto druhy = std::make_unique<test::BeziciServer>(
            std::vector<std::string>{"--db", (slozka / "druhy.db").string()});
        QVERIFY(druhy->Bezi());
        PrepisZakladu novy(druhy->Zaklad());
        QCOMPARE(Vyhledej(w).Stav, TNStavVyhledani::NicNenalezeno);
        QTRY_VERIFY_WITH_TIMEOUT(w.p->Global.Online, 5000);
        QVERIFY(w.stavyOnline.back());
        w.online.Ukonci();
    }

    // The print preview lays the current tab out offscreen; closing it prints nothing.
    void souborNahledTisku() {
        Pracoviste w;
        int stran = -1;
        QTimer hledac;
        QObject::connect(&hledac, &QTimer::timeout, [&stran] {
            for (QWidget* okno : QApplication::topLevelWidgets()) {
                auto* nahled = qobject_cast<QPrintPreviewDialog*>(okno);
                if (nahled != nullptr && nahled->isVisible()) {
                    auto* strany = nahled->findChild<QPrintPreviewWidget*>();
                    stran = strany != nullptr ? strany->pageCount() : 0;
                    nahled->reject();
                }
            }
        });
        hledac.start(20);
        QTimer::singleShot(20000, &hledac, [] {
            if (QWidget* okno = QApplication::activeModalWidget()) {
                okno->close();  // a preview that never showed must not hang the test
            }
        });
        w.soubor.NahledTisku();
        QCOMPARE(stran, 1);
    }

    // The record card opens in the print preview for the current record only.
    void zaznamyKartaVNahleduTisku() {
        Pracoviste w;
        QString titulek;
        int stran = -1;
        QTimer hledac;
        QObject::connect(&hledac, &QTimer::timeout, [&] {
            for (QWidget* okno : QApplication::topLevelWidgets()) {
                auto* nahled = qobject_cast<QPrintPreviewDialog*>(okno);
                if (nahled != nullptr && nahled->isVisible()) {
                    auto* strany = nahled->findChild<QPrintPreviewWidget*>();
                    stran = strany != nullptr ? strany->pageCount() : 0;
                    titulek = nahled->windowTitle();
                    nahled->reject();
                }
            }
        });
        hledac.start(20);
        QTimer::singleShot(20000, &hledac, [] {
            if (QWidget* okno = QApplication::activeModalWidget()) {
                okno->close();  // a preview that never showed must not hang the test
            }
        });
        w.o.Plocha->Seznam()->setCurrentIndex(QModelIndex());
        QVERIFY(!w.zaznamy.JeVybranZaznam());
        w.zaznamy.VytisknoutKartu();
        QCOMPARE(stran, -1);
        w.Vyber(0);
        QVERIFY(w.zaznamy.JeVybranZaznam());
        w.zaznamy.VytisknoutKartu();
        QCOMPARE(stran, 1);
        QCOMPARE(titulek, QString::fromUtf8("Karta záznamu"));
    }

    // The export writes the tab as the list shows it, Czech letters included; a cancelled
    // save dialog writes nothing.
    void souborExportDoPdf() {
        Pracoviste w;
        w.p->Db.Zaznamy[0].Nazev = TNString::ZUtf8("Žluťoučký kůň");
        const fs::path cil = w.domov.slozka / "seznam.pdf";
        QVERIFY(!w.soubor.ExportovatDoPdf());
        QVERIFY(!fs::exists(cil));
        w.domov.dialogy.odpovedi.push_back(TNVybranySoubor{cil, 1});
        QVERIFY(w.soubor.ExportovatDoPdf());
        QCOMPARE(w.domov.dialogy.dotazy.back().Titulek, std::string("Exportovat do PDF..."));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QString::fromStdString(cil.string()), QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(30000));
        QCOMPARE(pdftotext.exitCode(), 0);
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        for (const char* nazev : {"Žluťoučký kůň", "Beta", "Gama", "Strana 1 z 1"}) {
            QVERIFY2(text.contains(QString::fromUtf8(nazev)), nazev);
        }
    }

    // "Importovat...": a refused file says why and opens nothing; a readable one opens page
    // "Import" with its batch, and what the page added is counted in the information bar
    // and becomes the current row of the database tab.
    void souborImport() {
        Pracoviste w;
        TNProstrediDialogu dialogy(w.p->Db, w.p->Setup, w.p->Zpravy());
        std::vector<int32_t> informace;
        w.soubor.NastavImport(&dialogy, [&informace](int32_t i) { informace.push_back(i); });
        const fs::path xml = w.domov.slozka / "sbirka.xml";
        { std::ofstream(xml) << "<?xml version=\"1.0\"?><tellico/>"; }
        const fs::path csv = w.domov.slozka / "knihy.csv";
        { std::ofstream(csv) << "Title;Author\r\nDelta;X\r\nEpsilon;Y\r\n"; }

        w.domov.dialogy.odpovedi.push_back(TNVybranySoubor{xml, 1});
        w.soubor.Importovat();
        QCOMPARE(w.domov.dialogy.dotazy.back().Titulek, std::string("Importovat..."));
        QVERIFY(w.stranky.empty());
        QVERIFY2(w.PosledniZprava().starts_with("Soubor nelze importovat.\n"), w.PosledniZprava().c_str());
        QCOMPARE(w.p->Db.Zaznamy.size(), size_t{3});

        w.naStranku = [&](const std::string& stranka) {
            QCOMPARE(stranka, std::string("Import"));
            QVERIFY(dialogy.Import != nullptr);
            QCOMPARE(dialogy.Import->Vstup.Davka.Zaznamy.size(), size_t{2});
            // The page's "Importovat", as it adds the batch.
            const TNVysledekImportu v = PridejDavku(dialogy.Import->Vstup.Davka, w.p->Db, false);
            dialogy.Import->Pridano = v.Pridano;
            dialogy.Import->PrvniNovy = 3;
        };
        w.domov.dialogy.odpovedi.push_back(TNVybranySoubor{csv, 1});
        w.soubor.Importovat();
        QCOMPARE(w.stranky, std::vector<std::string>{"Import"});
        QVERIFY(dialogy.Import == nullptr);
        QCOMPARE(w.p->Db.Zaznamy.size(), size_t{5});
        QCOMPARE(informace.size(), size_t{1});
        QCOMPARE(w.p->Global.Informace.Informace(informace[0])->Titulek.Utf8(),
                 std::string("Importováno záznamů: 2"));
        QCOMPARE(w.zalozky.AktualniZaznam(), 3);
        QCOMPARE(w.p->Db.Zaznamy[3].Nazev.Utf8(), std::string("Delta"));
        QCOMPARE(w.p->Db.Zalozka, int32_t{ZalozkaDatabaze});

        // A wish-list book is shown on the wish list.
        const fs::path prani = w.domov.slozka / "prani.csv";
        { std::ofstream(prani) << "Title;Author;Wish list\r\nZeta;Z;ano\r\n"; }
        w.stranky.clear();
        w.domov.dialogy.odpovedi.push_back(TNVybranySoubor{prani, 1});
        w.naStranku = [&](const std::string&) {
            PridejDavku(dialogy.Import->Vstup.Davka, w.p->Db, false);
            dialogy.Import->Pridano = 1;
            dialogy.Import->PrvniNovy = 5;
        };
        w.soubor.Importovat();
        QCOMPARE(w.stranky, std::vector<std::string>{"Import"});
        QVERIFY(w.p->Db.Zaznamy[5].NaSeznamuPrani);
        QCOMPARE(w.p->Db.Zalozka, int32_t{ZalozkaSeznamPrani});
        QCOMPARE(w.zalozky.AktualniZaznam(), 5);
    }

    // "Exportovat...": the tab's records in the list's order, or the selected ones when
    // several are selected; a saved page is counted in the information bar.
    void souborExport() {
        Pracoviste w;
        TNProstrediDialogu dialogy(w.p->Db, w.p->Setup, w.p->Zpravy());
        std::vector<int32_t> informace;
        w.soubor.NastavImport(&dialogy, [&informace](int32_t i) { informace.push_back(i); });
        std::vector<std::vector<int32_t>> zaznamy;
        std::vector<std::string> popisy;
        w.naStranku = [&](const std::string& stranka) {
            QCOMPARE(stranka, std::string("Export"));
            QVERIFY(dialogy.Export != nullptr);
            zaznamy.push_back(dialogy.Export->Zaznamy);
            popisy.push_back(dialogy.Export->Popis);
            dialogy.Export->Ulozeno = w.domov.slozka / "seznam.csv";
        };
        std::vector<int32_t> vsechny;
        for (int r = 0; r < w.Radku(); ++r) {
            vsechny.push_back(w.o.Plocha->Seznam()->Model().IndexZaznamu(r));
        }
        QCOMPARE(vsechny.size(), size_t{3});
        w.Vyber(1);
        w.soubor.Exportovat();
        auto* seznam = w.o.Plocha->Seznam();
        seznam->selectionModel()->select(seznam->model()->index(0, 0),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        seznam->selectionModel()->select(seznam->model()->index(2, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        w.soubor.Exportovat();
        QCOMPARE(zaznamy, (std::vector<std::vector<int32_t>>{vsechny, {vsechny[0], vsechny[2]}}));
        QCOMPARE(popisy,
                 (std::vector<std::string>{"záložka „Databáze“", "vybrané záznamy záložky „Databáze“"}));
        QCOMPARE(informace.size(), size_t{2});
        QCOMPARE(w.p->Global.Informace.Informace(informace[1])->Titulek.Utf8(),
                 std::string("Exportováno záznamů: 2"));
        QVERIFY(dialogy.Export == nullptr);
    }

    // The table is what menus, tool bar and sidebar are built from: every command has
    // one name, a caption and a place; buttons name their commands once; the page
    // commands are enabled exactly when the program has their page.
    void tabulkaPrikazu() {
        Pracoviste w;
        // The table's handlers work on the groups of w, which is declared first and therefore
        // outlives the table.
        const auto tabulka =
            TabulkaPrikazu({*w.p, w.soubor, w.kontakty, w.zalozky, w.zaznamy, w.zobrazeni, w.zavreni,
                            w.online, w.otevri, [] {},
                            // The window saves everything first; the login page is what the command opens.
                            [&w] { w.otevri("Login", 0, 0); }});
        std::set<std::string> jmena;
        std::set<int32_t> poradi;
        for (const TNRadekPrikazu& r : tabulka) {
            // insert().second is false for a name already present, so a duplicate fails here and
            // the message gives its name.
            QVERIFY2(jmena.insert(r.Prikaz.Jmeno).second, r.Prikaz.Jmeno);
            QVERIFY(std::string_view(r.Prikaz.Titulek).size() > 0);
            // A row without a handler is accepted only if it is hidden or has its own enabling
            // condition.
            QVERIFY(r.Prikaz.Obsluha || r.Prikaz.Skryty || r.Prikaz.Povoleno);
            if (r.Navigace) {
                QVERIFY2(poradi.insert(r.PoradiNavigace).second, r.Navigace);
            }
            // On bools, <= reads as "implies": a row with a nonzero Volba must have Zaskrtnuto.
            // For example 1 <= 0 fails, while a row with Volba 0 passes either way.
            QVERIFY((r.Volba != 0) <= static_cast<bool>(r.Prikaz.Zaskrtnuto));
        }
        QCOMPARE(poradi.size(), size_t{7});
        // Only the names are read, so the callback can return null. Each command of the edit menu
        // must also be found in the table.
        for (const TNPrikaz& u : PrikazyUprav::MenuUpravy([] { return nullptr; })) {
            QVERIFY2(jmena.count(u.Jmeno), u.Jmeno);
        }
        w.stranky.clear();
        for (const TNRadekPrikazu& r : tabulka) {
            const std::string_view jmeno = r.Prikaz.Jmeno;
            // The commands skipped here are not run at all: those with no enabling condition, and
            // those whose names contain one of the three texts. The one-page rule below applies to
            // the rest.
            if (!r.Prikaz.Povoleno || jmeno.find("Zaznam") != std::string_view::npos ||
                jmeno.find("PujcitVratit") != std::string_view::npos ||
                jmeno.find("DBNovy") != std::string_view::npos) {
                continue;
            }
            // The size is taken before the handler runs, so each command is measured by itself:
            // exactly one page more, and that page must be registered. A disabled command is not
            // run.
            const size_t pred = w.stranky.size();
            const bool povoleno = r.Prikaz.Povoleno();
            if (povoleno && r.Prikaz.Obsluha) {
                r.Prikaz.Obsluha();
                QCOMPARE(w.stranky.size(), pred + 1);
                QVERIFY2(JeStrankaRegistrovana(w.stranky.back()), r.Prikaz.Jmeno);
            }
        }
    }
};

// Supplies main() with the application object that the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(PrikazyTest)
#include "PrikazyTest.moc"
