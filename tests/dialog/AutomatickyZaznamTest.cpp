#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "catalogue/TNMediaList.h"
#include "dialog/zaznam/StrankaAutomatickyZaznam.h"
#include "gui/TextQt.h"
#include "sluzby/Pracovnik.h"
#include "sluzby/Vyhledani.h"
#include "tests/dialog/Pomocne.h"
#include "tests/online/LoopbackServer.h"

namespace diskotar::test {

namespace {

// A found film as the server writes it (Windows-1250): no name, so the typed one must stay.
constexpr const char* NalezenyFilm =
    "<html>[PocetNalezenych:1:][Schvaleno:1:][HledanoPodle:N\xE1zev:][Nazev::][PuvodniNazev:Black Pete:]"
    "[Interpret:Milo\x9A Forman:][DatumVydaniRok:1963:][Jazyk:\xE8"
    "esky:][Hodnoceni:85:]"
    "[Kamera:Jan N\xECmec:][Delka:85:][Kategorie:Komedie;Nov\xE1;:]</html>";

// The dialog of the page with that name, or null.
TfrmUnidlg* DialogStranky(const TNOtevreneDialogy& dialogy, std::string_view stranka) {
    for (int i = 0; i < TNOtevreneDialogy::MaxDialogu; ++i) {
        TfrmUnidlg* d = dialogy.Dialog(i);
        // Slots may be empty and a dialog may have no page yet, so both are tested before the name
        // is read. A dialog that is not shown does not count as open.
        if (d != nullptr && d->Stranka() != nullptr && d->Stranka()->Nazev() == stranka && d->isVisible()) {
            return d;
        }
    }
    return nullptr;
}

// Runs krok on the nested page once it is shown and, unless dotazujici, has its answer; the
// guard ends the test if it never does.
void NaStrance(QObject* kontext, const TNOtevreneDialogy& dialogy, std::function<void(TfrmUnidlg&)> krok,
               bool dotazujici = false) {
    auto* casovac = new QTimer(kontext);
    QObject::connect(casovac, &QTimer::timeout, casovac, [casovac, &dialogy, krok, dotazujici] {
        TfrmUnidlg* d = DialogStranky(dialogy, "AutomatickyZaznam");
        const auto* stranka = d != nullptr ? dynamic_cast<StrankaAutomatickyZaznam*>(d->Stranka()) : nullptr;
        if (stranka != nullptr && stranka->Dotazuje() == dotazujici) {
            casovac->stop();
            casovac->deleteLater();
            krok(*d);
        }
    });
    casovac->start(10);
}

QString TextPole(const OknoStranky& e, const char* jmeno) {
    return e.Pole(jmeno)->text();
}

}  // namespace

class AutomatickyZaznamTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_p = std::make_unique<ProstrediTestu>();
        m_p->Db.NovaDatabaze();
    }
    void cleanup() {
        m_p.reset();
        m_vyhledavani.reset();
        m_pracovnik.reset();
        m_server.reset();
    }

    void bezSluzebTlacitkoNeni() {
        // No connection function has been set, and the button must then stay hidden.
        OknoStranky e(*m_p, "ZaznamAudioVideoKniha", -1, TypAudio);
        QVERIFY(e.Otevri());
        QVERIFY(!e.Pole<QPushButton>("btn15AutomatickyVyplnit")->isVisible());
    }

    void pouzitiNalezenehoZaznamu_data() {
        QTest::addColumn<bool>("pouzit");
        QTest::newRow("Použít") << true;
        QTest::newRow("Zavřít") << false;
    }

    // The editor sends what is typed, the page shows the summary, and "Použít" fills the
    // fields the server knows while every other field keeps what was typed. Nothing is in the
    // catalogue until the editor's own Save.
    void pouzitiNalezenehoZaznamu() {
        QFETCH(bool, pouzit);
        Sluzby(LoopbackServer::Chovani::Odpovez, NalezenyFilm);
        Hlidac hlidac(m_p->Dialogy);
        OknoStranky e(*m_p, "ZaznamAudioVideoKniha", -1, TypVideo);
        QVERIFY(e.Otevri());
        e.Napis("edit15Nazev", Qs("Černý Petr"));
        e.Napis("edit15ZemePuvodu", Qs("ČSSR"));
        auto* tlacitko = e.Pole<QPushButton>("btn15AutomatickyVyplnit");
        QVERIFY(tlacitko->isVisible());
        const int32_t kategorii = m_p->Db.Kategorie.Pocet();

        QString nahled;
        QString titulekUlozit;
        NaStrance(&e.Dialog, m_p->Dialogy, [&](TfrmUnidlg& d) {
            nahled = d.findChild<QPlainTextEdit*>(QStringLiteral("memo22Text"))->toPlainText();
            auto* ulozit = d.findChild<QPushButton*>(QStringLiteral("btnUlozit"));
            titulekUlozit = ulozit->text();
            if (pouzit) {
                ulozit->click();
            } else {
                d.btnZavritClick();
            }
        });
        tlacitko->click();
        QVERIFY(!hlidac.Zasahl());
        QVERIFY(m_p->Zpravy.Zpravy().empty());
        QVERIFY(m_server->Pozadavek().find("GET /automaticky-vyplnit.php?idinst=42&OdPozice=-1&Typ=2"
                                           "&Nazev=%C8ern%FD+Petr&PuvodniNazev=&Interpret=&appid=4") !=
                std::string::npos);
        QVERIFY2(
            nahled.startsWith(Qs("TENTO ZÁZNAM JE SCHVÁLEN ADMINISTRÁTORY SERVERU.\nNalezeno podle položky: "
                                 "Název\nNázev: \nPůvodní název: Black Pete\nRežie: Miloš Forman\n\n"
                                 "Rok vydání: 1963\nJazyk: česky\n")),
            qPrintable(nahled));
        QVERIFY(nahled.contains(Qs("\nKamera: Jan Němec\nDélka: 85 minut\n\nKategorie: Komedie, Nová, \n")));
        QCOMPARE(titulekUlozit, Qs("Použít"));

        QCOMPARE(TextPole(e, "edit15Nazev"), Qs("Černý Petr"));
        QCOMPARE(TextPole(e, "edit15ZemePuvodu"), Qs("ČSSR"));
        QCOMPARE(TextPole(e, "edit15PuvodniNazev"), pouzit ? Qs("Black Pete") : QString());
        QCOMPARE(TextPole(e, "edit15Autor"), pouzit ? Qs("Miloš Forman") : QString());
        QCOMPARE(TextPole(e, "edit15Jazyk"), pouzit ? Qs("česky") : QString());
        QCOMPARE(TextPole(e, "edit15Hodnoceni"), pouzit ? Qs("85") : Qs("0"));
        QCOMPARE(TextPole(e, "edit15RokVydani"), pouzit ? Qs("1963") : QString());
        QCOMPARE(TextPole(e, "edit15VideoKamera"), pouzit ? Qs("Jan Němec") : QString());
        // A refused record leaves the code lists as they were; a used one adds its new names.
        const int nova = m_p->Db.Kategorie.NajdiNazev(TNString::ZUtf8("Nová"), false);
        auto* kategorie = e.Pole<QListWidget>("chlist15Kategorie");
        QCOMPARE(m_p->Db.Kategorie.Pocet(), kategorii + (pouzit ? 1 : 0));
        QCOMPARE(kategorie->count(), m_p->Db.Kategorie.Pocet());
        QCOMPARE(m_p->Db.Pocet(), 0);
        if (!pouzit) {
            QCOMPARE(nova, -1);
            return;
        }
        QVERIFY(nova >= 0);
        QCOMPARE(kategorie->item(nova)->checkState(), Qt::Checked);
        QCOMPARE(e.Pole<QTabWidget>("pagec15Vlastnosti")->currentWidget(), e.Pole<QWidget>("tab15Zakladni"));
        QCOMPARE(e.Dialog.focusWidget(), e.Pole("edit15Nazev"));

        e.Pole<QPushButton>("btnUlozit")->click();
        QCOMPARE(m_p->Db.Pocet(), 1);
        const TNMediaItem& z = m_p->Db.Zaznamy[0];
        QCOMPARE(z.Nazev, TNString::ZUtf8("Černý Petr"));
        QCOMPARE(z.ZemePuvodu, TNString::ZUtf8("ČSSR"));
        QCOMPARE(z.PuvodniNazev, TNString::ZUtf8("Black Pete"));
        QCOMPARE(z.Video()->Kamera, TNString::ZUtf8("Jan Němec"));
        QCOMPARE(z.Video()->Delka, 85);
        QCOMPARE(z.DatumVydani.Rok, uint16_t{1963});
    }

    void mlciciServer_data() {
        QTest::addColumn<bool>("zrusit");
        QTest::newRow("Zrušit") << true;
        QTest::newRow("zavření stránky") << false;
    }

    // A server that takes the request and never answers: the page says it is asking, the
    // window's events keep coming, and "Zrušit" or closing the page ends the wait at once. The
    // worker is free again straight away: the next lookup is answered while the silent server
    // still holds the first connection (it would for 10 s, the guard allows 5 s).
    void mlciciServer() {
        QFETCH(bool, zrusit);
        Sluzby(LoopbackServer::Chovani::Mlci, "");
        Hlidac hlidac(m_p->Dialogy, 5000);
        OknoStranky e(*m_p, "ZaznamAudioVideoKniha", -1, TypVideo);
        QVERIFY(e.Otevri());
        e.Napis("edit15Nazev", Qs("Černý Petr"));
        const int32_t kategorii = m_p->Db.Kategorie.Pocet();

        int tiku = 0;
        QTimer tikac;
        QObject::connect(&tikac, &QTimer::timeout, [&tiku] { ++tiku; });
        tikac.start(10);
        QString text;
        bool pouzitPovoleno = true;
        QString titulekZavrit;
        QString titulekOkna;
        int spojeni = 0;
        NaStrance(
            &e.Dialog, m_p->Dialogy,
            [&](TfrmUnidlg& d) {
                QTimer::singleShot(300, &d, [&, dialog = &d] {
                    text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("memo22Text"))->toPlainText();
                    pouzitPovoleno = dialog->TlacitkoUlozit()->isEnabled();
                    auto* zavrit = dialog->findChild<QPushButton*>(QStringLiteral("btnZavrit"));
                    titulekZavrit = zavrit->text();
                    titulekOkna = dialog->windowTitle();
                    spojeni = m_server->PocetSpojeni();
                    if (zrusit) {
                        zavrit->click();
                    } else {
                        dialog->reject();
                    }
                });
            },
            true);
        const int tikuPred = tiku;
        e.Pole<QPushButton>("btn15AutomatickyVyplnit")->click();
        QVERIFY(!hlidac.Zasahl());
        QCOMPARE(text, Qs("Dotazuji se serveru…"));
        QVERIFY(!pouzitPovoleno);
        QCOMPARE(titulekZavrit, Qs("Zrušit"));
        QCOMPARE(titulekOkna, Qs("Vyhledávání v internetové databázi"));
        QCOMPARE(spojeni, 1);
        // 300 ms of waiting at 10 ms a tick: the window's loop ran all along.
        QVERIFY2(tiku - tikuPred >= 10, qPrintable(QString::number(tiku - tikuPred)));
        QVERIFY(m_p->Zpravy.Zpravy().empty());
        QCOMPARE(TextPole(e, "edit15PuvodniNazev"), QString());
        QCOMPARE(m_p->Db.Kategorie.Pocet(), kategorii);

        // The late answer of the abandoned request, were there one, has nowhere to go; the
        // next request gets the worker at once.
        auto tichy = std::move(m_server);
        m_server = std::make_unique<LoopbackServer>(LoopbackServer::Chovani::Odpovez, NalezenyFilm);
        QString nahled;
        QString titulekNalezeneho;
        NaStrance(&e.Dialog, m_p->Dialogy, [&](TfrmUnidlg& d) {
            nahled = d.findChild<QPlainTextEdit*>(QStringLiteral("memo22Text"))->toPlainText();
            titulekNalezeneho = d.windowTitle();
            d.findChild<QPushButton*>(QStringLiteral("btnUlozit"))->click();
        });
        e.Pole<QPushButton>("btn15AutomatickyVyplnit")->click();
        QVERIFY(!hlidac.Zasahl());
        QVERIFY(nahled.startsWith(Qs("TENTO ZÁZNAM JE SCHVÁLEN")));
        QCOMPARE(titulekNalezeneho, Qs("Byl nalezen záznam v internetové databázi"));
        QCOMPARE(TextPole(e, "edit15PuvodniNazev"), Qs("Black Pete"));
        QCOMPARE(tichy->PocetSpojeni(), 1);
    }

    // Too short a search is refused at once, with its message, and nothing is sent.
    void kratkeHledani() {
        Sluzby(LoopbackServer::Chovani::Odpovez, "[PocetNalezenych:1:][Schvaleno:1:]");
        OknoStranky e(*m_p, "ZaznamAudioVideoKniha", -1, TypAudio);
        QVERIFY(e.Otevri());
        e.Napis("edit15Nazev", Qs("X"));
        e.Pole<QPushButton>("btn15AutomatickyVyplnit")->click();
        QCOMPARE(m_p->Zpravy.Zpravy().size(), size_t{1});
        QCOMPARE(m_p->Zpravy.Zpravy()[0].Text, std::string(TextKratkehoHledani));
        QCOMPARE(m_p->Zpravy.Zpravy()[0].Titulek, std::string("Chyba"));
        QTest::qWait(50);
        QCOMPARE(m_server->PocetSpojeni(), 0);
    }

    // Nothing found: the server's message, no page, the fields as typed.
    void nicNenalezeno() {
        Sluzby(LoopbackServer::Chovani::Odpovez, "[PocetNalezenych:0:]");
        Hlidac hlidac(m_p->Dialogy, 5000);
        OknoStranky e(*m_p, "ZaznamAudioVideoKniha", -1, TypKniha);
        QVERIFY(e.Otevri());
        e.Napis("edit15Autor", Qs("Čapek"));
        e.Pole<QPushButton>("btn15AutomatickyVyplnit")->click();
        // Nothing here would close a nested page, so if one opened, the guard would have to step
        // in.
        QVERIFY(!hlidac.Zasahl());
        QCOMPARE(m_p->Zpravy.Zpravy().size(), size_t{1});
        QCOMPARE(m_p->Zpravy.Zpravy()[0].Titulek, std::string("Informace nebyla nalezena"));
        QCOMPARE(TextPole(e, "edit15Autor"), Qs("Čapek"));
        QCOMPARE(m_p->Db.Pocet(), 0);
    }

    void nepodarenaSpojeni_data() {
        QTest::addColumn<bool>("serverNastaven");
        QTest::addColumn<QString>("zprava");
        QTest::addColumn<QString>("titulek");
        QTest::newRow("server closes") << true << Qs(TextNespojeno) << Qs("Chyba");
        QTest::newRow("no server set") << false << Qs(TextBezServeru) << Qs(TitulekBezServeru);
    }

    // A lookup that cannot reach a server says so, and where the server is set when none is;
    // no page stays, the fields keep what was typed.
    void nepodarenaSpojeni() {
        QFETCH(bool, serverNastaven);
        QFETCH(QString, zprava);
        QFETCH(QString, titulek);
        Sluzby(LoopbackServer::Chovani::Zavri, "");
        m_bezServeru = !serverNastaven;
        Hlidac hlidac(m_p->Dialogy, 5000);
        OknoStranky e(*m_p, "ZaznamAudioVideoKniha", -1, TypVideo);
        QVERIFY(e.Otevri());
        e.Napis("edit15Nazev", Qs("Černý Petr"));
        e.Pole<QPushButton>("btn15AutomatickyVyplnit")->click();
        QVERIFY(!hlidac.Zasahl());
        QCOMPARE(m_p->Zpravy.Zpravy().size(), size_t{1});
        QCOMPARE(QString::fromStdString(m_p->Zpravy.Zpravy()[0].Text), zprava);
        QCOMPARE(QString::fromStdString(m_p->Zpravy.Zpravy()[0].Titulek), titulek);
        QCOMPARE(m_server->PocetSpojeni(), serverNastaven ? 1 : 0);
        QCOMPARE(TextPole(e, "edit15Nazev"), Qs("Černý Petr"));
    }

private:
    void Sluzby(LoopbackServer::Chovani chovani, const char* telo) {
        m_bezServeru = false;
        m_server = std::make_unique<LoopbackServer>(chovani, telo);
        // The worker as the window owns it: results come back as queued calls.
        m_pracovnik = std::make_unique<TNPracovnik>([this](std::function<void()> f) {
            QMetaObject::invokeMethod(this, std::move(f), Qt::QueuedConnection);
        });
        m_pracovnik->Spust();
        m_vyhledavani = std::make_unique<TNVyhledavani>(*m_pracovnik);
        m_p->Prostredi.Vyhledavani = m_vyhledavani.get();
        m_p->Prostredi.SpojeniSluzby = [this] {
            TNSpojeniSluzby s;
            s.Nastaveni.Zaklad = m_bezServeru ? std::string() : m_server->Adresa();
            s.Nastaveni.Sul = "qhz";
            s.IDInstalace = 42;
            return s;
        };
    }

    std::unique_ptr<LoopbackServer> m_server;
    bool m_bezServeru = false;
    std::unique_ptr<TNPracovnik> m_pracovnik;
    std::unique_ptr<TNVyhledavani> m_vyhledavani;
    std::unique_ptr<ProstrediTestu> m_p;
};

}  // namespace diskotar::test

QTEST_MAIN(diskotar::test::AutomatickyZaznamTest)
#include "AutomatickyZaznamTest.moc"
