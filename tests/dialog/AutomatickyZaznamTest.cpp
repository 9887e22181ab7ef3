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
#include "gui/TextQt.h"
#include "sluzby/ZaznamySluzby.h"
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
        if (d != nullptr && d->Stranka() != nullptr && d->Stranka()->Nazev() == stranka && d->isVisible()) {
            return d;
        }
    }
    return nullptr;
}

// Runs krok on the nested page once it is shown; the guard ends the test if it never is.
void NaStrance(QObject* kontext, const TNOtevreneDialogy& dialogy, std::function<void(TfrmUnidlg&)> krok) {
    auto* casovac = new QTimer(kontext);
    QObject::connect(casovac, &QTimer::timeout, casovac, [casovac, &dialogy, krok] {
        if (TfrmUnidlg* d = DialogStranky(dialogy, "AutomatickyZaznam")) {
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
        m_server.reset();
    }

    void bezSluzebTlacitkoNeni() {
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
        QCOMPARE(z.Video->Kamera, TNString::ZUtf8("Jan Němec"));
        QCOMPARE(z.Video->Delka, 85);
        QCOMPARE(z.DatumVydani.Rok, uint16_t{1963});
    }

    // Nothing found: the server's message, no page, the fields as typed.
    void nicNenalezeno() {
        Sluzby(LoopbackServer::Chovani::Odpovez, "[PocetNalezenych:0:]");
        Hlidac hlidac(m_p->Dialogy, 5000);
        OknoStranky e(*m_p, "ZaznamAudioVideoKniha", -1, TypKniha);
        QVERIFY(e.Otevri());
        e.Napis("edit15Autor", Qs("Čapek"));
        e.Pole<QPushButton>("btn15AutomatickyVyplnit")->click();
        QVERIFY(!hlidac.Zasahl());
        QCOMPARE(m_p->Zpravy.Zpravy().size(), size_t{1});
        QCOMPARE(m_p->Zpravy.Zpravy()[0].Titulek, std::string("Informace nebyla nalezena"));
        QCOMPARE(TextPole(e, "edit15Autor"), Qs("Čapek"));
        QCOMPARE(m_p->Db.Pocet(), 0);
    }

private:
    void Sluzby(LoopbackServer::Chovani chovani, const char* telo) {
        m_server = std::make_unique<LoopbackServer>(chovani, telo);
        m_p->Prostredi.SpojeniSluzby = [this] {
            TNSpojeniSluzby s;
            s.Nastaveni.Zaklad = m_server->Adresa();
            s.Nastaveni.Sul = "qhz";
            s.IDInstalace = 42;
            return s;
        };
    }

    std::unique_ptr<ProstrediTestu> m_p;
    std::unique_ptr<LoopbackServer> m_server;
};

}  // namespace diskotar::test

QTEST_MAIN(diskotar::test::AutomatickyZaznamTest)
#include "AutomatickyZaznamTest.moc"
