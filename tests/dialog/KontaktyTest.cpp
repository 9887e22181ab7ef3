/*
 * Drives the pages for the address book, one contact, the contact groups and birthdays through
 * their widgets, then checks both what they show and what they leave in the contacts data. Each
 * test or data row gets its own environment in m_p, which init fills with five contacts and
 * cleanup destroys. A test opens a page as a local window over that environment, so the window is
 * gone before cleanup. Messages are recorded instead of shown, and an answer to a question must be
 * set before the step that asks it.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "contacts/TNKontakty.h"
#include "dialog/kontakty/StrankaAdresare.h"
#include "gui/TextQt.h"
#include "tests/dialog/Pomocne.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/support/ZpravyQt.h"

namespace diskotar::test {

namespace {

using Okno = OknoStranky;

// Goes through AktivniKontakt, the working contact, which is reset first so that nothing from the
// previous call carries over. Groups are stored as given, so an ID without a group can be set up
// too.
int32_t PridejKontakt(TNKontakty& k, const char* jmeno, std::vector<int32_t> skupiny) {
    k.AktivniKontakt = TNKontakt();
    k.AktivniKontakt.CeleJmeno = TNString::ZUtf8(jmeno);
    k.AktivniKontakt.Skupiny = std::move(skupiny);
    return k.UlozAktivniJakoNovy();
}

// Reads the model and not the screen, so rows scrolled out of view count as well. The result is in
// the order shown, after the filter.
QStringList Jmena(const QListView& seznam) {
    QStringList n;
    for (int r = 0; r < seznam.model()->rowCount(); ++r) {
        n << seznam.model()->index(r, 0).data().toString();
    }
    return n;
}

QStringList Zaskrtnute(const QListWidget& seznam) {
    QStringList n;
    for (int r = 0; r < seznam.count(); ++r) {
        if (seznam.item(r)->checkState() == Qt::Checked) {
            n << seznam.item(r)->text();
        }
    }
    return n;
}

// Texts only, in the order they came; tests that care about the title or the icon look at the
// records themselves.
std::vector<std::string> Texty(const ZaznamZprav& zpravy) {
    std::vector<std::string> t;
    for (const auto& z : zpravy.Zpravy()) {
        t.push_back(z.Text);
    }
    return t;
}

}  // namespace

// Qt Test takes a slot ending in _data as the table for the test of the same name, and runs that
// test once for each row.
class KontaktyTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_p = std::make_unique<ProstrediTestu>();
        QVERIFY(m_p->Common.NactiTabulku(TabulkaZnaku()));
        TNKontakty& k = m_p->Kontakty;
        // Groups 0 "Rodina" to 4 "Konkurenti".
        PridejKontakt(k, "Cyril Rodinný", {0});
        PridejKontakt(k, "Adam Bez Skupiny", {});
        PridejKontakt(k, "Bára Kolegyně", {2});
        PridejKontakt(k, "Dana Konkurentka", {4});
        // No group has the ID 77. Eva is thus in no group shown, yet her list of groups is not
        // empty, which sets her apart from Adam.
        PridejKontakt(k, "Eva Ztracená", {77});
        // Cleared after the preparation, so that a test can tell whether its own steps changed the
        // contacts.
        k.Zmeneno = false;
    }
    void cleanup() { m_p.reset(); }

    // Positions in the box: 0 is everyone, 1 to 5 are the groups with IDs 0 to 4, and 6 is the
    // contacts without a group. The custom choice makes it eight items.
    void adresarFiltrujePodleSkupin_data() {
        QTest::addColumn<int>("pozice");
        QTest::addColumn<QStringList>("zaskrtnute");
        QTest::addColumn<QStringList>("jmena");
        QTest::newRow("všechny") << 0 << QStringList{"Rodina",    "Přátelé",    "Kolegové",
                                                     "Zákaznící", "Konkurenti", "Nezařazené"}
                                 << QStringList{"Adam Bez Skupiny", "Bára Kolegyně", "Cyril Rodinný",
                                                "Dana Konkurentka", "Eva Ztracená"};
        // ID 0 is a real group and must not be taken for "no group".
        QTest::newRow("Rodina (ID 0)") << 1 << QStringList{"Rodina"} << QStringList{"Cyril Rodinný"};
        QTest::newRow("poslední skupina")
            << 5 << QStringList{"Konkurenti"} << QStringList{"Dana Konkurentka"};
        // Eva is missing here on purpose: an unknown ID still counts as having a group, so she
        // appears only under everyone.
        QTest::newRow("nezařazené") << 6 << QStringList{"Nezařazené"} << QStringList{"Adam Bez Skupiny"};
    }
    void adresarFiltrujePodleSkupin() {
        QFETCH(int, pozice);
        QFETCH(QStringList, zaskrtnute);
        QFETCH(QStringList, jmena);
        Okno o(*m_p, "Adresar", -1, -1);
        QVERIFY(o.Otevri());
        QCOMPARE(o.Pole<QLabel>("label30Kontakty")->text(), Qs("Kontakty (5 / 5)"));
        auto* combo = o.Pole<QComboBox>("combo30Skupiny");
        QCOMPARE(combo->count(), 8);
        combo->setCurrentIndex(pozice);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
        // test sends it by hand.
        emit combo->activated(pozice);
        QCOMPARE(Zaskrtnute(*o.Pole<QListWidget>("chlist30Skupiny")), zaskrtnute);
        QCOMPARE(Jmena(*o.Pole<QListView>("list30Kontakty")), jmena);
        QCOMPARE(o.Pole<QLabel>("label30Kontakty")->text(),
                 Qs("Kontakty (") + QString::number(jmena.size()) + Qs(" / 5)"));
        // The filter sets the check marks itself, and that must not switch the box to the custom
        // choice as a check by hand does.
        QCOMPARE(combo->currentIndex(), pozice);
    }

    // Checking groups by hand gives the custom choice, and the list follows every check.
    void zaskrtnutiSkupinyVybereVlastniVolbu() {
        Okno o(*m_p, "Adresar", -1, -1);
        QVERIFY(o.Otevri());
        // With no group checked the list still shows contacts that have no group. Adam disappears
        // once a group is checked below.
        o.Pole<QPushButton>("btn30NevybratZadnouSkupinu")->click();
        QCOMPARE(Jmena(*o.Pole<QListView>("list30Kontakty")), (QStringList{"Adam Bez Skupiny"}));
        QCOMPARE(o.Pole<QLabel>("label30Skupiny")->text(), Qs(" Zobrazené skupiny (0):"));
        auto* skupiny = o.Pole<QListWidget>("chlist30Skupiny");
        // Rows 2 and 4 are "Kolegové" and "Konkurenti", the groups of Bára and Dana.
        skupiny->item(2)->setCheckState(Qt::Checked);
        skupiny->item(4)->setCheckState(Qt::Checked);
        QCOMPARE(Jmena(*o.Pole<QListView>("list30Kontakty")),
                 (QStringList{"Bára Kolegyně", "Dana Konkurentka"}));
        QCOMPARE(o.Pole<QComboBox>("combo30Skupiny")->currentText(), Qs("Vybrané skupiny"));
        QCOMPARE(o.Pole<QLabel>("label30Skupiny")->text(), Qs(" Zobrazené skupiny (2):"));
    }

    // Under "Nezařazené" the first row is that contact, not the address book's first.
    void upravaPrvnihoRadkuFiltru() {
        Okno o(*m_p, "Adresar", -1, -1);
        QVERIFY(o.Otevri());
        auto* combo = o.Pole<QComboBox>("combo30Skupiny");
        emit combo->activated(6);
        auto* seznam = o.Pole<QListView>("list30Kontakty");
        seznam->setCurrentIndex(seznam->model()->index(0, 0));
        QVERIFY(o.Pole<QPushButton>("btnUlozit")->isEnabled());
        // Stays -2 if the callback never runs and becomes -3 if it finds no dialog, so a failure
        // tells the two cases apart.
        int32_t otevreny = -2;
        Hlidac hlidac(m_p->Dialogy);
        // Set up before the click, because it has to find, check and close the dialog which that
        // click opens.
        Pozdeji(&o.Dialog, [this, &otevreny] {
            TfrmUnidlg* d = m_p->Dialogy.Dialog(0);
            otevreny = d ? d->Index() : -3;
            if (d) {
                QCOMPARE(d->findChild<QLineEdit*>("edit7CeleJmeno")->text(), Qs("Adam Bez Skupiny"));
                d->btnZavritClick();
            }
        });
        o.Pole<QPushButton>("btn30UpravitKontakt")->click();
        QVERIFY(!hlidac.Zasahl());
        QVERIFY(otevreny >= 0);
        // The dialog's index must point into the whole address book. Row 0 of the filtered list is
        // only a position on the screen.
        QCOMPARE(m_p->Kontakty.Kontakty[static_cast<size_t>(otevreny)].CeleJmeno.Utf8(),
                 std::string("Adam Bez Skupiny"));
    }

    void vyberKontaktuVraciJehoIndex() {
        Okno o(*m_p, "Adresar", -1, -1);
        QVERIFY(o.Otevri());
        auto* seznam = o.Pole<QListView>("list30Kontakty");
        // The list is sorted by name and unfiltered, so row 2 is Cyril, after Adam and Bára,
        // although he was added first.
        seznam->setCurrentIndex(seznam->model()->index(2, 0));
        // Enter in the list does the work of the Save button: it accepts the dialog and hands the
        // chosen contact back in VysledekDialogu.
        QTest::keyClick(seznam, Qt::Key_Return);
        QVERIFY(o.Dialog.Ulozeno());
        const int32_t k = m_p->Prostredi.VysledekDialogu.VybranyKontakt;
        QVERIFY(k >= 0);
        QCOMPARE(m_p->Kontakty.Kontakty[static_cast<size_t>(k)].CeleJmeno.Utf8(),
                 std::string("Cyril Rodinný"));
    }

    void upravaAVymazaniBezVyberu() {
        Okno o(*m_p, "Adresar", -1, -1);
        QVERIFY(o.Otevri());
        // The cast is right only because the window was opened with the page "Adresar".
        auto* stranka = static_cast<StrankaAdresare*>(o.Dialog.Stranka());
        // The list makes its first row current when it takes the focus; no row is no contact.
        o.Pole<QListView>("list30Kontakty")->setCurrentIndex(QModelIndex());
        QCOMPARE(stranka->VybranyKontakt(), -1);
        QVERIFY(!o.Pole<QPushButton>("btnUlozit")->isEnabled());
        Hlidac hlidac(m_p->Dialogy, 5000);
        // Both actions are called directly, so they must check for -1 themselves, show their
        // message and leave the contacts alone.
        stranka->mnuUpravitKontaktClick();
        stranka->mnuVymazatKontaktClick();
        QCOMPARE(
            Texty(m_p->Zpravy),
            (std::vector<std::string>{
                "Není vybrán žádný kontakt k úpravě!\nKliknutím v okně Kontakty vyberte kontakt a akci "
                "opakujte.",
                "Není vybrán žádný kontakt k vymazání!\nKliknutím v okně Kontakty vyberte kontakt a akci "
                "opakujte."}));
        QCOMPARE(m_p->Kontakty.Pocet(), 5);
    }

    void vymazaniKontaktuPoOtazce_data() {
        QTest::addColumn<bool>("ano");
        QTest::addColumn<int>("zbyva");
        QTest::newRow("ano") << true << 4;
        QTest::newRow("ne") << false << 5;
    }
    void vymazaniKontaktuPoOtazce() {
        QFETCH(bool, ano);
        QFETCH(int, zbyva);
        Okno o(*m_p, "Adresar", -1, -1);
        QVERIFY(o.Otevri());
        auto* seznam = o.Pole<QListView>("list30Kontakty");
        // Row 1 in the sorted list is Bára, whose name must appear in the question.
        seznam->setCurrentIndex(seznam->model()->index(1, 0));
        // The answer has to be ready before the key press, since the question is asked while the
        // key is being handled.
        m_p->Zpravy.Odpovez(ano ? TNOdpoved::Ano : TNOdpoved::Ne);
        QTest::keyClick(seznam, Qt::Key_Delete);
        QCOMPARE(m_p->Zpravy.Zpravy().size(), size_t{1});
        QCOMPARE(
            m_p->Zpravy.Zpravy()[0],
            test::OcekavanaZprava("Opravdu si přejete vymazat kontakt Bára Kolegyně?", "Vymazání kontaktu"));
        QCOMPARE(m_p->Kontakty.Pocet(), zbyva);
        // Refusing must leave the contacts marked as unchanged, so the flag equals the answer.
        QCOMPARE(m_p->Kontakty.Zmeneno, ano);
        // QString::arg replaces every %1, so both numbers are the same: 4 / 4 after a deletion, 5
        // / 5 after a refusal.
        QCOMPARE(o.Pole<QLabel>("label30Kontakty")->text(), Qs("Kontakty (%1 / %1)").arg(zbyva));
    }

    void plnyAdresarNepridaKontakt() {
        TNKontakty& k = m_p->Kontakty;
        // Fills the address book from the five contacts to its limit. The check inside ends the
        // test if an add fails, which would otherwise keep the loop running forever.
        while (k.Pocet() < TNKontakty::MaxKontaktu) {
            QVERIFY(k.PridejKontakt(TNString::ZUtf8("X")) >= 0);
        }
        Okno o(*m_p, "Adresar", -1, -1);
        QVERIFY(o.Otevri());
        o.Pole<QPushButton>("btn30NovyKontakt")->click();
        QCOMPARE(m_p->Zpravy.Zpravy().size(), size_t{1});
        QCOMPARE(m_p->Zpravy.Zpravy()[0].Titulek, std::string("Nelze přidat další kontakty"));
        QCOMPARE(m_p->Zpravy.Zpravy()[0].Ikona, TNIkona::Informace);
        // The message comes instead of the contact dialog, not after it.
        QCOMPARE(m_p->Dialogy.Pocet(), 0);
    }

    void novyKontaktDostaneDalsiID() {
        TNKontakty& k = m_p->Kontakty;
        // Read before the page opens, because saving moves it on by one.
        const int32_t dalsi = k.DalsiID;
        // Index -1 opens the page for a new contact; an index from 0 up edits that contact, as the
        // window titles show.
        Okno o(*m_p, "NovyKontakt", -1, 0);
        QVERIFY(o.Otevri());
        QCOMPARE(o.Dialog.windowTitle(), Qs("Přidat nový kontakt do adresáře"));
        QCOMPARE(o.Pole<QTabWidget>("pagec7Kontakt")->count(), 3);
        QVERIFY(o.Pole("edit7CeleJmeno")->hasFocus());
        o.Dialog.findChild<QPushButton*>("btnUlozit")->click();
        // The refused save keeps the dialog open, so the test can fill in the name and save again
        // in the same window.
        QVERIFY(!o.Dialog.Ulozeno());
        QCOMPARE(Texty(m_p->Zpravy),
                 std::vector<std::string>{
                     "Není vyplněna položka \"Celé jméno!\"\nTato položka je povinná.\nVyplňte "
                     "ji a opakujte uložení kontaktu."});
        o.Napis("edit7CeleJmeno", Qs("Žofie Nová"));
        o.Napis("edit7Obec", Qs("Brno"));
        o.Pole<QComboBox>("combo7Pohlavi")->setCurrentIndex(1);
        o.Pole<QListWidget>("checklist7Skupiny")->item(1)->setCheckState(Qt::Checked);
        o.Pole<QListWidget>("checklist7Skupiny")->item(3)->setCheckState(Qt::Checked);
        o.Dialog.findChild<QPushButton*>("btnUlozit")->click();
        QVERIFY(o.Dialog.Ulozeno());
        QCOMPARE(k.DalsiID, dalsi + 1);
        QCOMPARE(k.Pocet(), 6);
        const TNKontakt& c = k.Kontakty.back();
        QCOMPARE(c.ID, dalsi);
        QCOMPARE(c.CeleJmeno.Utf8(), std::string("Žofie Nová"));
        QCOMPARE(c.Obec.Utf8(), std::string("Brno"));
        QCOMPARE(c.Pohlavi, uint8_t{1});
        // The rows checked were 1 and 3. Nothing has been deleted from the groups here, so rows
        // and IDs agree.
        QCOMPARE(c.Skupiny, (std::vector<int32_t>{1, 3}));
        QVERIFY(k.Zmeneno);
    }

    // A birthday before 1752 (the date edit's own start) is shown and kept.
    void narozeninyPredRokem1752() {
        TNKontakty& k = m_p->Kontakty;
        // The arguments are day, month, year, while QDate takes year, month, day: 5 June 194 in
        // both. A date edit limits its value to its range, so the page must widen the range before
        // it sets the date.
        k.Kontakty[0].DatumNarozeni = TNDatumCas::Datum(5, 6, 194);
        Okno o(*m_p, "NovyKontakt", 0, 0);
        QVERIFY(o.Otevri());
        auto* datum = o.Pole<QDateEdit>("date7DatumNarozeni");
        QCOMPARE(datum->date(), QDate(194, 6, 5));
        o.Dialog.findChild<QPushButton*>("btnUlozit")->click();
        QVERIFY(o.Dialog.Ulozeno());
        QCOMPARE(k.Kontakty[0].DatumNarozeni, TNDatumCas::Datum(5, 6, 194));
    }

    // A contact only in the last group shows it checked and keeps it when saved as it is;
    // an ID of a deleted group is not shown and goes with the save.
    void clenstviVPosledniSkupineZustane() {
        TNKontakty& k = m_p->Kontakty;
        // Found by name, so the test does not depend on where the contact lies in the address
        // book.
        int32_t dana = -1;
        for (int32_t i = 0; i < k.Pocet(); ++i) {
            if (k.Kontakty[static_cast<size_t>(i)].CeleJmeno.Utf8() == "Dana Konkurentka") {
                dana = i;
            }
        }
        QVERIFY(dana >= 0);
        const int32_t id = k.Kontakty[static_cast<size_t>(dana)].ID;
        Okno o(*m_p, "NovyKontakt", dana, 0);
        QVERIFY(o.Otevri());
        QCOMPARE(o.Dialog.windowTitle(), Qs("Upravit kontakt"));
        QCOMPARE(Zaskrtnute(*o.Pole<QListWidget>("checklist7Skupiny")), (QStringList{"Konkurenti"}));
        o.Dialog.findChild<QPushButton*>("btnUlozit")->click();
        QVERIFY(o.Dialog.Ulozeno());
        QCOMPARE(k.Kontakty[static_cast<size_t>(dana)].Skupiny, std::vector<int32_t>{4});
        // An edit replaces the contact in its place: same ID, same number of contacts.
        QCOMPARE(k.Kontakty[static_cast<size_t>(dana)].ID, id);
        QCOMPARE(k.Pocet(), 5);
    }

    void skupinyNaPracovniKopii_data() {
        QTest::addColumn<bool>("ulozit");
        QTest::newRow("uložit") << true;
        QTest::newRow("zavřít") << false;
    }
    void skupinyNaPracovniKopii() {
        QFETCH(bool, ulozit);
        TNKontakty& k = m_p->Kontakty;
        // The gap makes rows and IDs differ: row 3 is now the group with ID 4.
        k.Skupiny.VymazSkupinu(3);  // IDs 0, 1, 2, 4
        Okno o(*m_p, "SkupinyKontaktu", 0, 0);
        QVERIFY(o.Otevri());
        auto* seznam = o.Pole<QListWidget>("list8Skupiny");
        QCOMPARE(seznam->count(), 4);
        QCOMPARE(o.Pole("edit8Nazev")->text(), Qs("Rodina"));
        // The first row can't move up and, further down, the last row can't move down.
        QVERIFY(!o.Pole<QPushButton>("btn8Vys")->isEnabled());
        QVERIFY(o.Pole<QPushButton>("btn8Niz")->isEnabled());

        o.Pole<QPushButton>("btn8NovaSkupina")->click();
        QCOMPARE(Texty(m_p->Zpravy), std::vector<std::string>{"Nová skupina musí být pojmenována!"});
        o.Napis("edit8NovaSkupina", Qs("Sousedé"));
        o.Pole<QPushButton>("btn8NovaSkupina")->click();
        // The new group goes after the four others and becomes the current row, ready to be
        // renamed.
        QCOMPARE(seznam->currentRow(), 4);
        QCOMPARE(k.DocasneSkupiny.Skupiny.back().ID, 3);  // the smallest free ID
        QVERIFY(o.Pole("edit8Nazev")->hasFocus());
        QVERIFY(!o.Pole<QPushButton>("btn8Niz")->isEnabled());
        // Swaps the new group with "Konkurenti", so the order becomes Rodina, Přátelé, Kolegové,
        // Sousedé, Konkurenti.
        o.Pole<QPushButton>("btn8Vys")->click();
        QCOMPARE(seznam->currentRow(), 3);
        QCOMPARE(seznam->item(3)->text(), Qs("Sousedé"));
        o.Pole("edit8Nazev")->setFocus();
        // Puts the cursor at the end without a selection; insert would replace selected text
        // instead of adding to it.
        o.Pole("edit8Nazev")->end(false);
        o.Pole("edit8Nazev")->insert(Qs(" a přátelé"));
        QCOMPARE(seznam->item(3)->text(), Qs("Sousedé a přátelé"));
        seznam->setCurrentRow(0);
        o.Pole<QPushButton>("btn8Smazat")->click();
        // After the first row is deleted the selection stays on row 0, which is now the next
        // group.
        QCOMPARE(seznam->currentRow(), 0);
        QCOMPARE(seznam->item(0)->text(), Qs("Přátelé"));
        // The groups themselves are untouched until Save.
        QCOMPARE(k.Skupiny.Pocet(), 4);
        if (ulozit) {
            o.Dialog.findChild<QPushButton*>("btnUlozit")->click();
            QVERIFY(o.Dialog.Ulozeno());
            QStringList nazvy;
            for (const auto& s : k.Skupiny.Skupiny) {
                nazvy << NaQString(s.Nazev);
            }
            // The count is 4 before and after (one group added, one deleted), so only the names
            // and their order prove that the working copy was taken over.
            QCOMPARE(nazvy, (QStringList{"Přátelé", "Kolegové", "Sousedé a přátelé", "Konkurenti"}));
            QVERIFY(k.Zmeneno);
            QVERIFY(k.VyberSkupin.ObnovitVyber);
        } else {
            o.Dialog.findChild<QPushButton*>("btnZavrit")->click();
            QCOMPARE(k.Skupiny.Pocet(), 4);
            QCOMPARE(k.Skupiny.Skupiny[0].Nazev.Utf8(), std::string("Rodina"));
            QVERIFY(!k.Zmeneno);
        }
    }

    void prazdnyNazevSkupinyNelzeOpustit() {
        Okno o(*m_p, "SkupinyKontaktu", 0, 0);
        QVERIFY(o.Otevri());
        o.Napis("edit8Nazev", QString());
        // Moves the focus as the Tab key would. The page must show its message and bring the focus
        // back to the empty name.
        o.Pole("edit8NovaSkupina")->setFocus(Qt::TabFocusReason);
        QCOMPARE(Texty(m_p->Zpravy), std::vector<std::string>{"Skupina musí být pojmenována!"});
        QVERIFY(o.Pole("edit8Nazev")->hasFocus());
    }

    void narozeninyJenProPlatnyKontakt() {
        // Fixes today's date before any window opens, so that the label "Dnes je 29.2.2024" can be
        // compared exactly.
        PevneHodiny hodiny(TNDatumCas::Datum(29, 2, 2024));
        {
            // There are only five contacts, so index 99 is out of range and the dialog must refuse
            // to open.
            Okno spatne(*m_p, "Narozeniny", 99, 0);
            QVERIFY(!spatne.Dialog.AktivujDialog());
        }
        Okno o(*m_p, "Narozeniny", 1, 0);
        QVERIFY(o.Otevri());
        QCOMPARE(o.Dialog.windowTitle(), Qs("Připomenutí narozenin"));
        QCOMPARE(o.Pole<QLabel>("label10CeleJmeno")->text(), NaQString(m_p->Kontakty.Kontakty[1].CeleJmeno));
        QCOMPARE(o.Pole<QLabel>("label10Dnes")->text(), Qs("Dnes je 29.2.2024"));
        QVERIFY(!o.Pole<QPushButton>("btnUlozit")->isVisible());
    }

private:
    // A pointer, so that init can build a fresh environment and cleanup can destroy it between
    // tests.
    std::unique_ptr<ProstrediTestu> m_p;
};

}  // namespace diskotar::test

QTEST_MAIN(diskotar::test::KontaktyTest)
#include "KontaktyTest.moc"
