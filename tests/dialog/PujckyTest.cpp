/*
 * Drives the loan editor "Pujcka", the loan overview "Pujcky" and the loan section of the record
 * editor through their widgets. For each test init() fixes the clock at 10 March 2021 and builds a
 * fresh environment; the test fills the database, opens a page through Okno, finds widgets by
 * object name and compares them, the recorded messages and the stored loans and records. A click
 * that opens a nested dialog returns only after that dialog closes, so the steps inside it are
 * queued with Pozdeji beforehand. Hlidac closes the dialogs of a test that got stuck, and Zasahl
 * then tells the test.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/TNMediaList.h"
#include "dialog/pujcky/StrankaPrehleduPujcek.h"
#include "dialog/pujcky/StrankaPujcka.h"
#include "gui/CiselnePole.h"
#include "gui/Obrazky.h"
#include "gui/TextQt.h"
#include "tests/dialog/Pomocne.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/support/ZpravyQt.h"

namespace diskotar::test {

namespace {

// Adds to the opened page the two things these tests do over and over: leaving a field and saving.
struct Okno : OknoStranky {
    using OknoStranky::OknoStranky;
    // Leaves a field for another one of the page, as Tab would.
    void Opust(const char* jmeno, const char* dalsi) {
        // The field has to hold the focus first, otherwise moving on would send it no focus-out
        // event and its check on leaving would not run.
        Pole(jmeno)->setFocus();
        Pole(dalsi)->setFocus(Qt::TabFocusReason);
    }
    // Goes through the real button, so the page's checks run too; whether the save went through is
    // read from Dialog.Ulozeno().
    void Uloz() { Pole<QPushButton>("btnUlozit")->click(); }
};

// Adds a record of the given type and returns a reference into db.Zaznamy. The tests add no
// further record while they still use such a reference; keep to that, as growing the container may
// move its items.
TNMediaItem& PridejZaznam(TNMediaList& db, int32_t typ, const char* nazev) {
    const int32_t i = db.Pridej(typ);
    TNMediaItem& z = db.Zaznamy[static_cast<size_t>(i)];
    z.Nazev = TNString::ZUtf8(nazev);
    return z;
}

// Adds a loan and returns a reference into the list, to be used before the next loan is added.
// Pridej() gives the position, while records refer to a loan by its ID; in a new database the IDs
// run from 1, so the second loan has position 1 and ID 2.
TNMediaPujcka& PridejPujcku(TNMediaList& db, const char* nazev, const char* jmeno, const TNDatumCas& maVratit,
                            bool vraceno = false) {
    TNMediaPujcka& p = db.Pujcky.Polozky[static_cast<size_t>(db.Pujcky.Pridej())];
    p.Nazev = TNString::ZUtf8(nazev);
    p.CeleJmeno = TNString::ZUtf8(jmeno);
    p.MaVratitDne = maVratit;
    p.Vraceno = vraceno;
    return p;
}

// Keeps only the texts, in the order they were shown, so that one comparison checks both the
// wording and the number of messages.
std::vector<std::string> Texty(const ZaznamZprav& zpravy) {
    std::vector<std::string> t;
    for (const auto& z : zpravy.Zpravy()) {
        t.push_back(z.Text);
    }
    return t;
}

// The section of the overview's column with this caption, its sort mark aside; -1 when
// none shows it.
int Sekce(const QTableView& seznam, const QString& titulek) {
    const QAbstractItemModel* m = seznam.model();
    for (int c = 0; c < m->columnCount(); ++c) {
        QString text = m->headerData(c, Qt::Horizontal).toString();
        // The sorted column carries its direction as the last character of the caption: "Celé
        // jméno+" is cut to "Celé jméno" before the comparison.
        if (text.endsWith(QLatin1Char('+')) || text.endsWith(QLatin1Char('-'))) {
            text.chop(1);
        }
        if (text == titulek) {
            return c;
        }
    }
    return -1;
}

// The titles column of the overview, top to bottom.
QStringList Nazvy(const QTableView& seznam) {
    QStringList n;
    const QAbstractItemModel* m = seznam.model();
    // Looked up by caption, so the tests do not depend on the order of the columns.
    const int sloupec = Sekce(seznam, Qs("Název"));
    for (int r = 0; r < m->rowCount(); ++r) {
        n << m->index(r, sloupec).data().toString();
    }
    return n;
}

}  // namespace

class PujckyTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row. The clock comes first and cleanup() drops it last,
    // so the environment lives wholly under the fixed date. If a check fails here, Qt Test skips
    // the test function itself.
    void init() {
        m_hodiny = std::make_unique<PevneHodiny>(TNDatumCas::Datum(10, 3, 2021));
        m_p = std::make_unique<ProstrediTestu>();
        QVERIFY(m_p->Common.NactiTabulku(TabulkaZnaku()));
        m_p->Db.NovaDatabaze();
    }
    void cleanup() {
        m_p.reset();
        m_hodiny.reset();
    }

    // The type of the record decides two captions, the heading of the lent item and the label of
    // its author. The space at the start of the heading is part of the text.
    void pujceniNepujcenehoZaznamuHoVyplniAOznaci_data() {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("nadpis");
        QTest::addColumn<QString>("autor");
        QTest::newRow("audio") << 1 << " Půjčené audio:"
                               << "Interpret:";
        QTest::newRow("video") << 2 << " Půjčené video:"
                               << "Režie:";
        QTest::newRow("kniha") << 3 << " Půjčená kniha:"
                               << "Autor:";
    }
    // Opens a new loan for a record that is not lent, checks what is filled in from the record,
    // saves, and follows the result into the loan list and back to the record.
    void pujceniNepujcenehoZaznamuHoVyplniAOznaci() {
        QFETCH(int, typ);
        QFETCH(QString, nadpis);
        QFETCH(QString, autor);
        // Takes position 0, so the tested record sits at 1 and a page that ignored the position
        // would show the wrong title.
        PridejZaznam(m_p->Db, 1, "Jiný");
        TNMediaItem& z = PridejZaznam(m_p->Db, typ, "Obecná škola");
        z.Kod = TNString::ZUtf8("K7");
        // Amounts are one number in hundredths: 12050 appears as 120 in the first field and 50 in
        // the second.
        z.Pujcovne = 12050;
        // An earlier, returned loan does not make the record lent.
        z.IDPujcky = PridejPujcku(m_p->Db, "Obecná škola", "Eva", TNDatumCas(), true).ID;
        // Cleared after the setup, so that the flag found set at the end can come only from the
        // dialog.
        m_p->Db.Zmenena = false;

        // An index of -1 asks for a new loan, and the last argument is the position of the lent
        // record.
        Okno o(*m_p, "Pujcka", -1, 1);
        QVERIFY(o.Otevri());
        QCOMPARE(o.Dialog.windowTitle(), Qs("Nová půjčka"));
        QCOMPARE(o.Pole<QLabel>("nav21Typ")->text(), nadpis);
        QCOMPARE(o.Pole<QLabel>("label21Interpret")->text(), autor);
        QCOMPARE(o.Pole("edit21Nazev")->text(), Qs("Obecná škola"));
        QCOMPARE(o.Pole("edit21Kod")->text(), Qs("K7"));
        QCOMPARE(o.Pole("edit21Pujcovne")->text(), Qs("120"));
        QCOMPARE(o.Pole("edit21PujcovneHalere")->text(), Qs("50"));
        // Today's date by the fixed clock, not by the machine's.
        QCOMPARE(o.Pole<QDateEdit>("date21PujcenoDne")->date(), QDate(2021, 3, 10));
        // The title, code and price are already filled in, so the cursor waits in the first thing
        // left to type.
        QVERIFY(o.Pole("edit21CeleJmeno")->hasFocus());
        QVERIFY(!o.Pole<QLabel>("label21Pujceno")->isVisible());

        o.Napis("edit21CeleJmeno", Qs("Jan Novák"));
        o.Pole<QDateEdit>("date21MaVratitDne")->setDate(QDate(2021, 3, 17));
        QCOMPARE(o.Pole<QLabel>("label21Pujceno")->text(), Qs("PŮJČENO"));
        o.Uloz();
        QVERIFY(o.Dialog.Ulozeno());
        QVERIFY(m_p->Zpravy.Zpravy().empty());
        // The returned loan stays in the list; the new one is added behind it and gets ID 2.
        QCOMPARE(m_p->Db.Pujcky.Pocet(), 2);
        const TNMediaPujcka& p = m_p->Db.Pujcky.Polozky[1];
        QCOMPARE(p.ID, 2);
        QCOMPARE(p.Typ, typ);
        QCOMPARE(p.CeleJmeno.Utf8(), std::string("Jan Novák"));
        QCOMPARE(p.Pujcovne, 12050);
        QCOMPARE(p.MaVratitDne.Den, uint16_t{17});
        QVERIFY(!p.Vraceno);
        // The record now carries the mark and points to the new loan instead of the returned one.
        QVERIFY(z.Pujceno);
        QCOMPARE(z.IDPujcky, 2);
        QVERIFY(m_p->Db.Zmenena);
        QVERIFY(m_p->Db.Pujcky.Pohled.Zastaraly);
    }

    // An existing loan is opened by its ID. Eva's loan comes first in the list, so ID 2 has to
    // find Petr's and not just the first one.
    void pujcenyZaznamOtevreSvouPujckuAVraceniZrusiZnacku() {
        TNMediaItem& z = PridejZaznam(m_p->Db, 2, "Film");
        PridejPujcku(m_p->Db, "Jiná", "Eva", TNDatumCas::Datum(1, 3, 2021));
        TNMediaPujcka& p = PridejPujcku(m_p->Db, "Film", "Petr", TNDatumCas::Datum(1, 3, 2021));
        z.Pujceno = true;
        z.IDPujcky = p.ID;

        Okno o(*m_p, "Pujcka", p.ID, 0);
        QVERIFY(o.Otevri());
        QCOMPARE(o.Dialog.windowTitle(), Qs("Upravit půjčku"));
        QCOMPARE(o.Pole("edit21CeleJmeno")->text(), Qs("Petr"));
        // The date of return can be entered only once the loan is marked as returned.
        QVERIFY(!o.Pole<QDateEdit>("date21VracenoDne")->isEnabled());
        o.Pole<QCheckBox>("check21Vraceno")->click();
        QVERIFY(o.Pole<QDateEdit>("date21VracenoDne")->isEnabled());
        QCOMPARE(o.Pole<QLabel>("label21Pujceno")->text(), Qs("VRÁCENO"));
        o.Uloz();
        QVERIFY(o.Dialog.Ulozeno());
        QCOMPARE(m_p->Db.Pujcky.Pocet(), 2);
        QVERIFY(m_p->Db.Pujcky.Polozky[1].Vraceno);
        QVERIFY(!z.Pujceno);
        // Only the mark is taken off; the record keeps the ID of its last loan.
        QCOMPARE(z.IDPujcky, p.ID);
    }

    // The loan's dates before 1752 (the date edit's own start) are held and kept.
    void datumyPujckyPredRokem1752() {
        TNMediaItem& z = PridejZaznam(m_p->Db, 2, "Film");
        TNMediaPujcka& p = PridejPujcku(m_p->Db, "Film", "Petr", TNDatumCas::Datum(1, 3, 1621));
        // TNDatumCas::Datum takes day, month, year while QDate takes year, month, day: 3, 4, 1620
        // here is QDate(1620, 4, 3) below.
        p.PujcenoDne = TNDatumCas::Datum(3, 4, 1620);
        z.Pujceno = true;
        z.IDPujcky = p.ID;
        Okno o(*m_p, "Pujcka", p.ID, 0);
        QVERIFY(o.Otevri());
        QCOMPARE(o.Pole<QDateEdit>("date21PujcenoDne")->date(), QDate(1620, 4, 3));
        QCOMPARE(o.Pole<QDateEdit>("date21MaVratitDne")->date(), QDate(1621, 3, 1));
        o.Pole<QCheckBox>("check21Vraceno")->click();
        // A year of three digits has to survive as well, both in the field and in the stored loan.
        o.Pole<QDateEdit>("date21VracenoDne")->setDate(QDate(194, 5, 6));
        o.Uloz();
        QVERIFY(o.Dialog.Ulozeno());
        const TNMediaPujcka& ulozena = m_p->Db.Pujcky.Polozky[0];
        QCOMPARE(ulozena.PujcenoDne, TNDatumCas::Datum(3, 4, 1620));
        QCOMPARE(ulozena.MaVratitDne, TNDatumCas::Datum(1, 3, 1621));
        QCOMPARE(ulozena.VracenoDne, TNDatumCas::Datum(6, 5, 194));
    }

    // The verdict compares two days: returned on the day it was due is still good, one day after
    // is already bad. The fixed clock plays no part in the expected values.
    void moralkaVraceni_data() {
        QTest::addColumn<QDate>("maVratit");
        QTest::addColumn<QDate>("vraceno");
        QTest::addColumn<QString>("moralka");
        QTest::newRow("o den později") << QDate(2021, 3, 8) << QDate(2021, 3, 9) << "ŠPATNÁ, vráceno pozdě";
        QTest::newRow("o týden později") << QDate(2021, 3, 1) << QDate(2021, 3, 8) << "ŠPATNÁ, vráceno pozdě";
        QTest::newRow("v den splatnosti") << QDate(2021, 3, 8) << QDate(2021, 3, 8) << "DOBRÁ";
        QTest::newRow("dříve") << QDate(2021, 3, 8) << QDate(2021, 3, 2) << "DOBRÁ";
    }
    void moralkaVraceni() {
        QFETCH(QDate, maVratit);
        QFETCH(QDate, vraceno);
        QFETCH(QString, moralka);
        PridejZaznam(m_p->Db, 1, "Album");
        Okno o(*m_p, "Pujcka", -1, 0);
        QVERIFY(o.Otevri());
        // Nothing is judged while the loan is still out.
        QVERIFY(!o.Pole<QLabel>("label21PujcovniMoralka")->isVisible());
        o.Pole<QDateEdit>("date21MaVratitDne")->setDate(maVratit);
        // Clicked before the date of return is set, because it is the checkbox that enables that
        // field.
        o.Pole<QCheckBox>("check21Vraceno")->click();
        o.Pole<QDateEdit>("date21VracenoDne")->setDate(vraceno);
        QVERIFY(o.Pole<QLabel>("label21PujcovniMoralka")->isVisible());
        QVERIFY(o.Pole<QLabel>("label21PujcovniMoralka2")->isVisible());
        QCOMPARE(o.Pole<QLabel>("label21PujcovniMoralka")->text(), moralka);
    }

    // One click copies both parts of the price into the paid amount, and saving joins them again:
    // 120 * 100 + 50 = 12050.
    void splacenoVse() {
        PridejZaznam(m_p->Db, 1, "Album");
        Okno o(*m_p, "Pujcka", -1, 0);
        QVERIFY(o.Otevri());
        o.Napis("edit21Pujcovne", Qs("120"));
        o.Napis("edit21PujcovneHalere", Qs("50"));
        o.Pole<QPushButton>("btn21SplacenoVse")->click();
        QCOMPARE(o.Pole("edit21Splaceno")->text(), Qs("120"));
        QCOMPARE(o.Pole("edit21SplacenoHalere")->text(), Qs("50"));
        o.Napis("edit21CeleJmeno", Qs("Eva"));
        o.Uloz();
        QVERIFY(o.Dialog.Ulozeno());
        QCOMPARE(m_p->Db.Pujcky.Polozky[0].Splaceno, 12050);
    }

    // The file holds both amounts in two bytes: what it cannot hold is refused with
    // the field's name and the largest amount, on leaving and again at Save.
    void castkaNadKapacituSouboru_data() {
        // One row for each amount, since both have their own pair of fields and their own name in
        // the message.
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("halere");
        QTest::addColumn<QString>("polozka");
        QTest::newRow("půjčovné") << "edit21Pujcovne"
                                  << "edit21PujcovneHalere"
                                  << "Půjčovné";
        QTest::newRow("splaceno") << "edit21Splaceno"
                                  << "edit21SplacenoHalere"
                                  << "Splaceno";
    }
    // 655 alone means 65500 and may be left without a message; 36 in the second field makes it
    // 65536, one more than two bytes can hold. The message therefore comes on leaving the second
    // field, and the focus returns there.
    void castkaNadKapacituSouboru() {
        QFETCH(QString, pole);
        QFETCH(QString, halere);
        QFETCH(QString, polozka);
        PridejZaznam(m_p->Db, 1, "Album");
        Okno o(*m_p, "Pujcka", -1, 0);
        QVERIFY(o.Otevri());
        o.Napis("edit21CeleJmeno", Qs("Eva"));
        // Keeps the converted name alive for several calls. The temporaries made by toLatin1()
        // inside the calls below last only to the end of their statement, which is long enough
        // there.
        const QByteArray jmeno = pole.toLatin1();
        o.Napis(jmeno.constData(), Qs("655"));
        o.Opust(jmeno.constData(), halere.toLatin1().constData());
        QVERIFY(m_p->Zpravy.Zpravy().empty());
        o.Napis(halere.toLatin1().constData(), Qs("36"));
        o.Opust(halere.toLatin1().constData(), "edit21CeleJmeno");
        const std::string ocekavana = ZpravaCastky(polozka.toUtf8().constData(), StrankaPujcka::MaxCastka);
        QCOMPARE(Texty(m_p->Zpravy), std::vector<std::string>{ocekavana});
        QVERIFY(o.Pole(halere.toLatin1().constData())->hasFocus());
        // Emptied so that the next comparison sees only what Save reports.
        m_p->Zpravy.Vymaz();
        o.Uloz();
        QVERIFY(!o.Dialog.Ulozeno());
        QCOMPARE(Texty(m_p->Zpravy), std::vector<std::string>{ocekavana});
        QCOMPARE(m_p->Db.Pujcky.Pocet(), 0);
    }

    // Each row leaves one required field empty and names the message, the field that gets the
    // focus and the title shown afterwards.
    void povinnePolozky_data() {
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<QString>("zprava");
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<QString>("nazevPotom");
        QTest::newRow("bez názvu") << ""
                                   << "Eva"
                                   << "Zadejte název půjčovaného média!"
                                   << "edit21Nazev"
                                   << "Album";
        QTest::newRow("bez jména") << "Album"
                                   << ""
                                   << "Zadejte jméno půjčujícího!"
                                   << "edit21CeleJmeno"
                                   << "Album";
    }
    // A refused save must show exactly one message, keep the dialog unsaved, and leave both the
    // loan list and the mark of the record untouched.
    void povinnePolozky() {
        QFETCH(QString, nazev);
        QFETCH(QString, jmeno);
        QFETCH(QString, zprava);
        QFETCH(QString, fokus);
        QFETCH(QString, nazevPotom);
        PridejZaznam(m_p->Db, 1, "Album");
        Okno o(*m_p, "Pujcka", -1, 0);
        QVERIFY(o.Otevri());
        o.Napis("edit21Nazev", nazev);
        o.Napis("edit21CeleJmeno", jmeno);
        o.Uloz();
        QVERIFY(!o.Dialog.Ulozeno());
        QCOMPARE(Texty(m_p->Zpravy), std::vector<std::string>{zprava.toStdString()});
        QCOMPARE(m_p->Zpravy.Zpravy()[0].Titulek, std::string("Chyba"));
        QVERIFY(o.Pole(fokus.toLatin1().constData())->hasFocus());
        // The lent record's title comes back into an emptied title.
        QCOMPARE(o.Pole("edit21Nazev")->text(), nazevPotom);
        QCOMPARE(m_p->Db.Pujcky.Pocet(), 0);
        QVERIFY(!m_p->Db.Zaznamy[0].Pujceno);
    }

    // The address book hands back a contact: the borrower's fields of the same meaning
    // take it, the note stays.
    void kontaktZAdresarePrepiseJmenovanePolozky() {
        TNKontakty& k = m_p->Kontakty;
        k.AktivniKontakt = TNKontakt();
        k.AktivniKontakt.CeleJmeno = TNString::ZUtf8("Marie Dvořáková");
        k.AktivniKontakt.Ulice = TNString::ZUtf8("Dlouhá 5");
        k.AktivniKontakt.PSC = TNString::ZUtf8("110 00");
        k.AktivniKontakt.Obec = TNString::ZUtf8("Praha");
        k.AktivniKontakt.Okres = TNString::ZUtf8("Praha 1");
        k.AktivniKontakt.Kraj = TNString::ZUtf8("Praha");
        k.AktivniKontakt.Stat = TNString::ZUtf8("ČR");
        k.AktivniKontakt.PevnaLinka = TNString::ZUtf8("222 111 000");
        k.AktivniKontakt.CisloPrukazu = TNString::ZUtf8("OP 123");
        k.AktivniKontakt.MobilniTelefon = TNString::ZUtf8("603 000 111");
        // A marker value: the phone field below expects the first mobile number, so a mix-up of
        // the two would show.
        k.AktivniKontakt.MobilniTelefon2 = TNString::ZUtf8("nepoužít");
        k.AktivniKontakt.Email = TNString::ZUtf8("marie@example.cz");
        k.AktivniKontakt.Poznamka = TNString::ZUtf8("poznámka kontaktu");
        const int32_t index = k.UlozAktivniJakoNovy();
        QVERIFY(index >= 0);

        ChovaniStranky adresar;
        // Runs while the nested page is being activated. The choice is written at once, but the
        // save is queued, because the event loop of that dialog is not running yet.
        adresar.PriAktivaci = [this, index](TfrmUnidlg& d) {
            m_p->Prostredi.VysledekDialogu.VybranyKontakt = index;
            Pozdeji(&d, [&d] { d.btnUlozitClick(); });
        };
        PridejTestovaciStranku(*m_p, "Adresar", adresar);
        PridejZaznam(m_p->Db, 1, "Album");
        Okno o(*m_p, "Pujcka", -1, 0);
        QVERIFY(o.Otevri());
        // Typed beforehand to show that the contact replaces what the user had entered, while the
        // note set on the next line must survive.
        o.Napis("edit21CeleJmeno", Qs("Někdo jiný"));
        o.Pole<QPlainTextEdit>("memo21Poznamka")->setPlainText(Qs("vlastní poznámka"));
        // Has to exist before the click, which does not return until the nested dialog is closed.
        Hlidac hlidac(m_p->Dialogy);
        o.Pole<QPushButton>("btn21NajitVAdresariKontaktu")->click();
        QVERIFY(!hlidac.Zasahl());
        // Proves that the dialog ended through its save and not in some other way.
        QCOMPARE(adresar.Ukladano, 1);
        const std::pair<const char*, const char*> ocekavane[] = {
            {"edit21CeleJmeno", "Marie Dvořáková"},
            {"edit21Ulice", "Dlouhá 5"},
            {"edit21PSC", "110 00"},
            {"edit21Obec", "Praha"},
            {"edit21Okres", "Praha 1"},
            {"edit21Kraj", "Praha"},
            {"edit21Stat", "ČR"},
            {"edit21PevnaLinka", "222 111 000"},
            {"edit21CisloPrukazu", "OP 123"},
            {"edit21Telefon", "603 000 111"},
            {"edit21Email", "marie@example.cz"},
        };
        for (const auto& [pole, text] : ocekavane) {
            QCOMPARE(o.Pole(pole)->text(), Qs(text));
        }
        QCOMPARE(o.Pole<QPlainTextEdit>("memo21Poznamka")->toPlainText(), Qs("vlastní poznámka"));

        // Nothing chosen there changes nothing here.
        adresar.PriAktivaci = [](TfrmUnidlg& d) { Pozdeji(&d, [&d] { d.btnZavritClick(); }); };
        o.Napis("edit21CeleJmeno", Qs("Zůstane"));
        o.Pole<QPushButton>("btn21NajitVAdresariKontaktu")->click();
        QCOMPARE(o.Pole("edit21CeleJmeno")->text(), Qs("Zůstane"));
    }

    void emailBezAdresyHlasiChybu() {
        std::vector<std::string> otevreno;
        // Replaced so that the address is only recorded and no mail program starts.
        m_p->Prostredi.OtevriAdresu = [&otevreno](std::string url, bool) { otevreno.push_back(url); };
        PridejZaznam(m_p->Db, 1, "Album");
        Okno o(*m_p, "Pujcka", -1, 0);
        QVERIFY(o.Otevri());
        // With no address the click must only report the error and move the focus to the empty
        // field; the second click below, with an address, must add the "mailto:" prefix.
        o.Pole<QPushButton>("btn21Email")->click();
        QCOMPARE(Texty(m_p->Zpravy), std::vector<std::string>{"Zadejte e-mailovou adresu!"});
        QVERIFY(o.Pole("edit21Email")->hasFocus());
        QVERIFY(otevreno.empty());
        o.Napis("edit21Email", Qs("eva@example.cz"));
        o.Pole<QPushButton>("btn21Email")->click();
        QCOMPARE(otevreno, std::vector<std::string>{"mailto:eva@example.cz"});
    }

    // With no loans there is nothing to edit or delete, and the overview shows no save button at
    // all.
    void prazdnyPrehledNemaUpravuAniVymazani() {
        Okno o(*m_p, "Pujcky", 0, 0);
        QVERIFY(o.Otevri());
        QCOMPARE(o.Pole<QTableView>("list17Pujcky")->model()->rowCount(), 0);
        QVERIFY(!o.Pole<QPushButton>("btn17UpravitPujcku")->isEnabled());
        QVERIFY(!o.Pole<QPushButton>("btn17VymazatPujcku")->isEnabled());
        QVERIFY(!o.Pole<QPushButton>("btnUlozit")->isVisible());
        QVERIFY(o.Pole<QTableView>("list17Pujcky")->hasFocus());
        // Clicking a disabled button does nothing in Qt, so the single message expected below
        // comes from the Delete key.
        o.Pole<QPushButton>("btn17VymazatPujcku")->click();
        QTest::keyClick(o.Pole<QTableView>("list17Pujcky"), Qt::Key_Delete);
        QCOMPARE(Texty(m_p->Zpravy), std::vector<std::string>{"Není vybrána žádná položka k označení!"});
    }

    // The loans shown print for a reminder: borrower and title, Czech letters included,
    // and the button opens the preview with the page laid out.
    void tiskZobrazenychPujcek() {
        PridejPujcku(m_p->Db, "Žluťoučký kůň", "Šárka Říhová", TNDatumCas::Datum(1, 4, 2021));
        PridejPujcku(m_p->Db, "Beta", "Eva", TNDatumCas::Datum(2, 4, 2021));
        Okno o(*m_p, "Pujcky", 0, 0);
        QVERIFY(o.Otevri());
        auto* stranka = o.Pole<StrankaPrehleduPujcek>("Pujcky");
        test::DocasnaSlozka slozka;
        const QString cesta = QString::fromStdString((slozka / "pujcky.pdf").string());
        {
            // The block ends the life of the writer, which finishes the file before pdftotext
            // reads it.
            QPdfWriter pdf(cesta);
            QVERIFY(stranka->VytiskniPujcky(pdf));
        }
        QProcess pdftotext;
        // The dash sends the text to standard output. If the program cannot be started,
        // waitForFinished() gives false and the test fails at that point.
        pdftotext.start(QStringLiteral("pdftotext"), {cesta, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(30000));
        QCOMPARE(pdftotext.exitCode(), 0);
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        for (const char* t :
             {"Přehled půjček", "Žluťoučký kůň", "Šárka Říhová", "Beta", "Eva", "Strana 1 z 1"}) {
            QVERIFY2(text.contains(QString::fromUtf8(t)), t);
        }

        // Stays -1 if no preview ever shows up and becomes 0 if the dialog has no preview widget,
        // so either case differs from the one page expected.
        int stran = -1;
        QTimer hledac;
        // The click below blocks inside the preview's own event loop, so a timer looks for the
        // window every 20 milliseconds, reads the page count and rejects the dialog; only then
        // does the click return.
        connect(&hledac, &QTimer::timeout, [&stran] {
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
        o.Pole<QPushButton>("btn17TiskPujcek")->click();
        QCOMPARE(stran, 1);
    }

    void vymazaniOznacenychPoOtazce_data() {
        QTest::addColumn<bool>("ano");
        QTest::addColumn<QStringList>("zbyle");
        QTest::newRow("ano") << true << QStringList{"A", "D"};
        QTest::newRow("ne") << false << QStringList{"A", "B", "C", "D"};
    }
    // Deletes the two selected loans, or none, depending on the answer to the question. Both runs
    // compare the list shown, the stored loans and the changed flag.
    void vymazaniOznacenychPoOtazce() {
        QFETCH(bool, ano);
        QFETCH(QStringList, zbyle);
        // Added out of order to show that the overview sorts by title. The IDs follow the order of
        // adding, so "B" has ID 4, which the record below refers to.
        for (const char* n : {"C", "A", "D", "B"}) {
            PridejPujcku(m_p->Db, n, "Eva", TNDatumCas::Datum(1, 4, 2021));
        }
        TNMediaItem& z = PridejZaznam(m_p->Db, 1, "B");
        z.Pujceno = true;
        z.IDPujcky = 4;
        Okno o(*m_p, "Pujcky", 0, 0);
        QVERIFY(o.Otevri());
        auto* seznam = o.Pole<QTableView>("list17Pujcky");
        QCOMPARE(Nazvy(*seznam), (QStringList{"A", "B", "C", "D"}));
        // Row 1 is "B" and replaces the current selection; the next call makes row 2, "C", current
        // and adds it, because Select without Clear keeps what was selected. "A" and "D" are left
        // after a yes.
        seznam->selectionModel()->select(seznam->model()->index(1, 0),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        seznam->selectionModel()->setCurrentIndex(seznam->model()->index(2, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The answer has to be prepared before the click, since the question is asked and answered
        // within it.
        m_p->Zpravy.Odpovez(ano ? TNOdpoved::Ano : TNOdpoved::Ne);
        o.Pole<QPushButton>("btn17VymazatPujcku")->click();
        QCOMPARE(m_p->Zpravy.Zpravy().size(), size_t{1});
        QCOMPARE(m_p->Zpravy.Zpravy()[0],
                 test::OcekavanaZprava("Přejete si trvale odstranit vybrané položky?", "Vymazání"));
        QCOMPARE(Nazvy(*seznam), zbyle);
        QCOMPARE(m_p->Db.Pujcky.Pocet(), zbyle.size());
        QCOMPARE(m_p->Db.Zmenena, ano);
        // The record of a removed loan is lent no more once its tab is built.
        QCOMPARE(m_p->Db.OpravOdkazyNaPujcky(), ano ? 1 : 0);
    }

    // The overview names no record, yet a loan returned there frees its record.
    void vraceniZPrehleduUvolniZaznam() {
        TNMediaItem& z = PridejZaznam(m_p->Db, 2, "Film");
        TNMediaPujcka& p = PridejPujcku(m_p->Db, "Film", "Petr", TNDatumCas::Datum(1, 3, 2021));
        z.Pujceno = true;
        z.IDPujcky = p.ID;
        Okno o(*m_p, "Pujcky", 0, 0);
        QVERIFY(o.Otevri());
        QVERIFY(o.Pole<QPushButton>("btn17UpravitPujcku")->isEnabled());
        Hlidac hlidac(m_p->Dialogy);
        // A failed check inside this function leaves only the function. The dialog would then stay
        // open until Hlidac closes it, and the test would fail on Zasahl().
        Pozdeji(&o.Dialog, [this] {
            TfrmUnidlg* d = m_p->Dialogy.Dialog(0);
            QVERIFY(d);
            QCOMPARE(d->NazevStranky(), std::string("Pujcka"));
            QCOMPARE(d->Druh(), -1);
            d->findChild<QCheckBox*>("check21Vraceno")->click();
            d->btnUlozitClick();
        });
        // Return opens the selected loan, and the call comes back only after the queued step has
        // saved and closed it.
        QTest::keyClick(o.Pole<QTableView>("list17Pujcky"), Qt::Key_Return);
        QVERIFY(!hlidac.Zasahl());
        QVERIFY(m_p->Db.Pujcky.Polozky[0].Vraceno);
        QVERIFY(!z.Pujceno);
        QCOMPARE(z.IDPujcky, p.ID);
        QVERIFY(m_p->Db.Zmenena);
        // The list shows the change at once.
        const auto* model = o.Pole<QTableView>("list17Pujcky")->model();
        bool vracenoVidet = false;
        // Looks the column up by its caption; there is a single loan, so row 0 is the one just
        // returned. If no column matches, the flag stays false and the test fails.
        for (int c = 0; c < model->columnCount(); ++c) {
            if (model->headerData(c, Qt::Horizontal) == Qs("Vráceno dne")) {
                vracenoVidet = !model->index(0, c).data().toString().isEmpty();
            }
        }
        QVERIFY(vracenoVidet);
    }

    // By the fixed date, 10 March 2021, the loans due on 9 March and in December are overdue. The
    // one due that very day is not, nor is the returned one, however old its date.
    void filtrPoTerminuNaPevnychHodinach() {
        PridejPujcku(m_p->Db, "Včera", "Eva", TNDatumCas::Datum(9, 3, 2021));
        PridejPujcku(m_p->Db, "Dnes", "Eva", TNDatumCas::Datum(10, 3, 2021));
        PridejPujcku(m_p->Db, "Vrácená", "Eva", TNDatumCas::Datum(1, 1, 2021), true);
        PridejPujcku(m_p->Db, "Loni", "Eva", TNDatumCas::Datum(31, 12, 2020));
        Okno o(*m_p, "Pujcky", 0, 0);
        QVERIFY(o.Otevri());
        auto* seznam = o.Pole<QTableView>("list17Pujcky");
        auto* filtr = o.Pole<QComboBox>("combo17Filtr");
        QCOMPARE(filtr->count(), StrankaPrehleduPujcek::PolozekFiltru);
        // One row is already selected on opening, hence the count of 1. The total and the overdue
        // count cover all loans, so they stay the same when the filter below narrows the list.
        QCOMPARE(o.Pole<QLabel>("label17Status")->text(),
                 Qs("Položek: 4 | Označených: 1 | Celkem: 4 | Po termínu: 2"));
        // Items of the filter in order: everything, not yet returned, returned, overdue. The
        // titles are expected in alphabetical order.
        const std::pair<int, QStringList> pripady[] = {
            {0, {"Dnes", "Loni", "Včera", "Vrácená"}},
            {1, {"Dnes", "Loni", "Včera"}},
            {2, {"Vrácená"}},
            {3, {"Loni", "Včera"}},
        };
        for (const auto& [polozka, nazvy] : pripady) {
            filtr->setCurrentIndex(polozka);
            // Setting the index from code does not send activated(), which Qt keeps for a choice
            // by the user, so it is emitted by hand.
            emit filtr->activated(polozka);
            QCOMPARE(Nazvy(*seznam), nazvy);
        }
        QCOMPARE(o.Pole<QLabel>("label17Status")->text(),
                 Qs("Položek: 2 | Označených: 1 | Celkem: 4 | Po termínu: 2"));
        // A day later the loan due today is overdue too.
        PevneHodiny::Nastav(TNDatumCas::Datum(11, 3, 2021));
        // The date is compared when the filter is applied, so choosing the same item again is
        // enough to bring in the loan due on 10 March.
        emit filtr->activated(3);
        QCOMPARE(Nazvy(*seznam), (QStringList{"Dnes", "Loni", "Včera"}));
    }

    // The kind column shows the record list's kind icons.
    void ikonyDruhu() {
        // The three loans have the same title, so sorting leaves them in the order they were added
        // and row r holds type r + 1. The icon check below relies on this.
        for (int typ : {1, 2, 3}) {
            PridejPujcku(m_p->Db, "Kus", "Eva", TNDatumCas::Datum(2, 3, 2021)).Typ = typ;
        }
        Okno o(*m_p, "Pujcky", 0, 0);
        QVERIFY(o.Otevri());
        auto* seznam = o.Pole<QTableView>("list17Pujcky");
        const QAbstractItemModel* m = seznam->model();
        int druh = -1;
        for (int c = 0; c < m->columnCount(); ++c) {
            // Found by its tooltip, unlike the other columns, which the tests find by caption.
            if (m->headerData(c, Qt::Horizontal, Qt::ToolTipRole) == Qs("Typ média")) {
                druh = c;
            }
        }
        QVERIFY(druh >= 0);
        QCOMPARE(m->rowCount(), 3);
        for (int r = 0; r < 3; ++r) {
            const QModelIndex i = m->index(r, druh);
            // The cell must give no text, so that the type number does not appear beside the icon.
            QVERIFY2(i.data().toString().isEmpty(), qPrintable(i.data().toString()));
            QCOMPARE(i.data(Qt::DecorationRole).value<QImage>(), Obrazky::Typ(r + 1));
        }
    }

    // A header click sorts by its column, a second one turns the order; equal loans
    // keep their order either way, and opening again brings the default columns back.
    void razeniHlavickouJeStabilni() {
        PridejPujcku(m_p->Db, "B", "Eva", TNDatumCas::Datum(2, 3, 2021));
        PridejPujcku(m_p->Db, "A", "Adam", TNDatumCas::Datum(1, 3, 2021));
        PridejPujcku(m_p->Db, "C", "Eva", TNDatumCas::Datum(3, 3, 2021));
        PridejPujcku(m_p->Db, "D", "Adam", TNDatumCas::Datum(4, 3, 2021));
        {
            // The block closes the first dialog before the second one opens, so the final check
            // shows that the chosen sorting is not carried over.
            Okno o(*m_p, "Pujcky", 0, 0);
            QVERIFY(o.Otevri());
            auto* seznam = o.Pole<QTableView>("list17Pujcky");
            QHeaderView* hlavicka = o.Pole<QHeaderView>("header17Pujcky");
            const int jmeno = Sekce(*seznam, Qs("Celé jméno"));
            QVERIFY(jmeno >= 0);
            // Reads the caption afresh at each call, since the mark in it changes with every
            // click.
            const auto popisek = [seznam, jmeno] {
                return seznam->model()->headerData(jmeno, Qt::Horizontal);
            };
            QCOMPARE(popisek(), Qs("Celé jméno"));
            emit hlavicka->sectionClicked(jmeno);
            QCOMPARE(Nazvy(*seznam), (QStringList{"A", "D", "B", "C"}));
            // The sort column is marked as in the record list, and nowhere else.
            QCOMPARE(popisek(), Qs("Celé jméno+"));
            emit hlavicka->sectionClicked(jmeno);
            QCOMPARE(Nazvy(*seznam), (QStringList{"B", "C", "A", "D"}));
            QCOMPARE(popisek(), Qs("Celé jméno-"));
            // The direction is shown by the character in the caption, so Qt's own arrow must stay
            // off.
            QVERIFY(!hlavicka->isSortIndicatorShown());
        }
        Okno znovu(*m_p, "Pujcky", 0, 0);
        QVERIFY(znovu.Otevri());
        QCOMPARE(Nazvy(*znovu.Pole<QTableView>("list17Pujcky")), (QStringList{"A", "B", "C", "D"}));
    }

    // The record editor's loan section opens the record's loan; a return there shows at
    // once in the section and in the working record the editor's Save stores.
    void editorVraciPujckuZeSveSekce() {
        TNMediaItem& z = PridejZaznam(m_p->Db, 2, "Film");
        TNMediaPujcka& p = PridejPujcku(m_p->Db, "Film", "Petr", TNDatumCas::Datum(1, 3, 2021));
        z.Pujceno = true;
        z.IDPujcky = p.ID;
        Okno o(*m_p, "ZaznamAudioVideoKniha", 0, 2);
        QVERIFY(o.Otevri());
        QCOMPARE(o.Pole("edit15Pujceno")->text(), Qs("ANO"));
        QCOMPARE(o.Pole("edit15Pujcujici")->text(), Qs("Petr"));
        auto* tlacitko = o.Pole<QPushButton>("btn15Pujcka");
        QVERIFY(tlacitko->isEnabled());
        Hlidac hlidac(m_p->Dialogy);
        // Dialog(0) gives the nested loan dialog and not the editor, as the check of the page name
        // confirms.
        Pozdeji(&o.Dialog, [this] {
            TfrmUnidlg* d = m_p->Dialogy.Dialog(0);
            QVERIFY(d);
            QCOMPARE(d->NazevStranky(), std::string("Pujcka"));
            QCOMPARE(d->windowTitle(), Qs("Upravit půjčku"));
            d->findChild<QCheckBox*>("check21Vraceno")->click();
            d->btnUlozitClick();
        });
        tlacitko->click();
        QVERIFY(!hlidac.Zasahl());
        QCOMPARE(o.Pole("edit15Pujceno")->text(), Qs("NE"));
        QVERIFY(!tlacitko->isVisible());
        // The editor saves from its own working copy. If the copy kept the old mark, saving the
        // record would mark it as lent again although the loan is returned.
        QVERIFY(!m_p->Db.AktivniZaznam.Pujceno);
        QCOMPARE(m_p->Db.AktivniZaznam.IDPujcky, p.ID);
        o.Uloz();
        QVERIFY(o.Dialog.Ulozeno());
        QVERIFY(!m_p->Db.Zaznamy[0].Pujceno);
    }

private:
    // Declared before the environment, so that even without cleanup() the clock would be destroyed
    // after it.
    std::unique_ptr<PevneHodiny> m_hodiny;
    std::unique_ptr<ProstrediTestu> m_p;
};

}  // namespace diskotar::test

// Generates main() with a QApplication, which the widgets need. The moc file below belongs to the
// test class, defined in this source file.
QTEST_MAIN(diskotar::test::PujckyTest)
#include "PujckyTest.moc"
