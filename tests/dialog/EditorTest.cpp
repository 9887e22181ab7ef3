/*
 * Drives the record editor dialog through its real widgets and checks what the user sees, what
 * messages come up and what ends up in the catalogue. A test prepares records in a fresh in-memory
 * database, opens an Editor on one of them or on a new one, and types and clicks as a user would.
 * Edits go to the working record Db.AktivniZaznam; a successful Save carries them to Db.Zaznamy,
 * while Close or a refused Save leaves the catalogue alone. Messages are collected in m_p->Zpravy
 * instead of being answered by hand, so a test clears them between steps and queues an answer
 * before the click that asks.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolTip>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/TNMediaList.h"
#include "catalogue/TextBunky.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"
#include "dialog/zaznam/StrankaZaznamu.h"
#include "gui/OmezeniTextu.h"
#include "gui/TextQt.h"
#include "tests/dialog/Pomocne.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/support/ZpravyQt.h"

namespace diskotar::test {

namespace {

// The record editor opened without a modal loop, for driving its real widgets.
struct Editor : OknoStranky {
    // An index of -1 opens a new record of the given kind; 0 and up edits the catalogue record at
    // that position.
    Editor(ProstrediTestu& p, int32_t index, int32_t druh)
        : OknoStranky(p, "ZaznamAudioVideoKniha", index, druh) {}
    // Types into a field as the user would, then moves on by Tab.
    void Napis(const char* jmeno, const QString& text) {
        // The old text is selected first, so typing replaces it. Focus stays in the field
        // afterwards: the checks made on leaving run when the next Napis or Opust moves the focus
        // away.
        QLineEdit* e = Pole(jmeno);
        e->setFocus();
        e->selectAll();
        // Typing nothing would leave the selected old text in place, so an empty value needs its
        // own Delete key.
        if (text.isEmpty()) {
            QTest::keyClick(e, Qt::Key_Delete);
        } else if (text.toLatin1() == text.toUtf8()) {
            // This path goes through key events one character at a time, so the field's own
            // filtering applies just as it does at the keyboard.
            QTest::keyClicks(e, text);
        } else {
            // Key events carry only Latin-1; the rest arrives as an input method would give it.
            e->insert(text);
        }
    }
    // Moves the focus elsewhere with the Tab reason, which triggers the field's leave handling.
    // The name field serves as the target, and the code field takes over when the name itself is
    // being left, since focusing the same field again would leave nothing. The std::string makes
    // the comparison one of text, not of pointers.
    void Opust(const char* jmeno) {
        QLineEdit* e = Pole(jmeno);
        e->setFocus();
        Pole(jmeno == std::string("edit15Nazev") ? "edit15Kod" : "edit15Nazev")->setFocus(Qt::TabFocusReason);
    }
    // click() presses the button without giving it focus, so the field being edited has not been
    // left when Save runs. Tests use this to check that Save reads and validates such a field by
    // itself.
    void Uloz() { Pole<QPushButton>("btnUlozit")->click(); }
    // The cast is unchecked and holds because the constructor above asks for the record page by
    // name; an Editor for another page could not use it.
    StrankaZaznamu* Stranka() const { return static_cast<StrankaZaznamu*>(Dialog.Stranka()); }
};

// Adds a record straight to the catalogue, past the editor and its checks. The returned reference
// points into the list itself, so finish setting up one record before adding the next, which may
// move the elements.
TNMediaItem& PridejZaznam(TNMediaList& db, int32_t typ, const char* nazev, const char* kod = "") {
    const int32_t i = db.Pridej(typ);
    TNMediaItem& z = db.Zaznamy[static_cast<size_t>(i)];
    z.Nazev = TNString::ZUtf8(nazev);
    z.Kod = TNString::ZUtf8(kod);
    return z;
}

// Keeps just the texts, in the order the messages came up, so one comparison with a list checks
// their wording, number and order. An empty list stands for no message.
std::vector<std::string> Texty(const std::vector<ZaznamZprav::Zprava>& zpravy) {
    std::vector<std::string> t;
    for (const auto& z : zpravy) {
        t.push_back(z.Text);
    }
    return t;
}

}  // namespace

// Qt Test runs the private slots as tests; a slot ending in _data supplies rows for the slot of
// the same name without that ending. Each test gets its own environment, so tests share no records
// or messages and can run in any order.
class EditorTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and also before each data row, so a row starts with an empty catalogue
    // and no recorded messages.
    void init() {
        m_p = std::make_unique<ProstrediTestu>();
        m_p->Db.NovaDatabaze();
    }
    // The editors are locals of the test functions and are already gone here, which matters
    // because they work on this environment. The same holds after a failed check, as it returns
    // from the test function.
    void cleanup() { m_p.reset(); }

    // Plain literals streamed into a row are read as UTF-8 into QString, so the Czech letters
    // arrive intact. The tab titles are listed in the order they must appear on the screen.
    void otevreniNovehoPodleDruhu_data() {
        QTest::addColumn<int>("druh");
        QTest::addColumn<QString>("titulek");
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("autor");
        QTest::addColumn<QString>("shlednuto");
        QTest::addColumn<QStringList>("zalozky");
        QTest::newRow("audio") << 1 << "Přidat nový audio záznam"
                               << "AUDIO"
                               << "Interpret: "
                               << "Mám poslechnuto"
                               << QStringList{"Základní údaje", "Popis",         "Média",  "Stopy",
                                              "Obaly",          "Klíčová slova", "Ostatní"};
        QTest::newRow("video") << 2 << "Přidat nový video záznam"
                               << "VIDEO"
                               << "Režie: "
                               << "Mám shlédnuto"
                               << QStringList{"Základní údaje", "Popis", "Film",  "Zvuk",          "Postavy",
                                              "Média",          "Stopy", "Obaly", "Klíčová slova", "Ostatní"};
        QTest::newRow("kniha") << 3 << "Přidat novou knihu"
                               << "KNIHA"
                               << "Autor: "
                               << "Mám přečteno"
                               << QStringList{"Základní údaje", "Popis",         "Kniha",  "Kapitoly",
                                              "Obaly",          "Klíčová slova", "Ostatní"};
    }
    void otevreniNovehoPodleDruhu() {
        QFETCH(int, druh);
        QFETCH(QString, titulek);
        QFETCH(QString, typ);
        QFETCH(QString, autor);
        QFETCH(QString, shlednuto);
        QFETCH(QStringList, zalozky);
        Editor e(*m_p, -1, druh);
        QVERIFY(e.Otevri());
        QCOMPARE(e.Dialog.windowTitle(), titulek);
        QCOMPARE(e.Dialog.findChild<QLabel*>("labelNadpis")->text(), titulek);
        QCOMPARE(e.Dialog.findChild<QLabel*>("labelSubNadpis")->text(),
                 Qs("Vyplňte údaje pro vytvoření nového záznamu"));
        QCOMPARE(e.Pole<QLabel>("label15Typ")->text(), typ);
        QCOMPARE(e.Pole<QLabel>("label15Autor")->text(), autor);
        QCOMPARE(e.Pole<QCheckBox>("check15MamShlednuto")->text(), shlednuto);
        // The tab widget is walked by index and the titles of its visible tabs are gathered, so
        // the comparison below fails on a missing tab, an extra one or a changed order.
        auto* karty = e.Pole<QTabWidget>("pagec15Vlastnosti");
        QStringList videt;
        for (int i = 0; i < karty->count(); ++i) {
            // A hidden tab is disabled too.
            QCOMPARE(karty->isTabEnabled(i), karty->isTabVisible(i));
            QCOMPARE(karty->widget(i)->isEnabled(), karty->isTabVisible(i));
            if (karty->isTabVisible(i)) {
                videt << karty->tabText(i);
            }
        }
        QCOMPARE(videt, zalozky);
        // A new record must open on the basic tab with the caret in the name, ready for typing.
        QCOMPARE(karty->currentWidget()->objectName(), QStringLiteral("tab15Zakladni"));
        QCOMPARE(QApplication::focusWidget(), e.Pole("edit15Nazev"));
        // Opening has already set up the working record with the requested kind, before anything
        // is typed.
        QCOMPARE(m_p->Db.AktivniZaznam.Typ, druh);
    }

    // Nothing of any tab of any kind lies outside its tab or under another control.
    void rozvrzeniZalozek() {
        // A label is named by its text; every fault is listed at once, whatever the fonts.
        const auto Popis = [](const QWidget* w) {
            const auto* l = qobject_cast<const QLabel*>(w);
            return w->objectName().isEmpty() && l ? QStringLiteral("\"") + l->text() + QStringLiteral("\"")
                                                  : w->objectName();
        };
        QStringList chyby;
        for (const int32_t druh : {TypAudio, TypVideo, TypKniha}) {
            Editor e(*m_p, -1, druh);
            QVERIFY(e.Otevri());
            auto* karty = e.Pole<QTabWidget>("pagec15Vlastnosti");
            for (int i = 0; i < karty->count(); ++i) {
                if (!karty->isTabVisible(i)) {
                    continue;
                }
                // The page is made current before measuring, so that its size and the places of
                // its controls are the ones the user gets.
                karty->setCurrentIndex(i);
                QWidget* karta = karty->widget(i);
                std::vector<QWidget*> prvky;
                // Direct children are enough: their geometry is in the page's coordinates and can
                // be compared with its rect. Deeper widgets use their own parent's coordinates and
                // naturally lie over that parent.
                for (QWidget* w : karta->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    // Controls hidden on purpose may share a place with visible ones and are left
                    // out. The question is asked relative to the page, so it does not depend on
                    // whether the window itself is shown.
                    if (!w->isVisibleTo(karta)) {
                        continue;
                    }
                    prvky.push_back(w);
                    if (!karta->rect().contains(w->geometry())) {
                        chyby << karta->objectName() + QStringLiteral(": ") + Popis(w) +
                                     QStringLiteral(" venku");
                    }
                }
                for (size_t a = 0; a < prvky.size(); ++a) {
                    // Starting at a + 1 takes each pair once and never compares a control with
                    // itself: three controls give 0/1, 0/2 and 1/2. Controls that merely touch are
                    // fine, as a rectangle covering x 0 to 9 does not intersect one covering 10 to
                    // 19.
                    for (size_t b = a + 1; b < prvky.size(); ++b) {
                        if (prvky[a]->geometry().intersects(prvky[b]->geometry())) {
                            chyby << karta->objectName() + QStringLiteral(": ") + Popis(prvky[a]) +
                                         QStringLiteral(" / ") + Popis(prvky[b]);
                        }
                    }
                }
            }
        }
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QStringLiteral("; "))));
    }

    // With the keyboard alone: from the name, Tab goes through the fields in their
    // order on the screen and reaches Save; Enter saves from any line.
    void tabulatorDoUlozeni() {
        Editor e(*m_p, -1, TypVideo);
        QVERIFY(e.Otevri());
        e.Dialog.activateWindow();
        // Keyboard focus belongs to the active window; without this wait focusWidget() could be
        // null or lie elsewhere.
        QVERIFY(QTest::qWaitForWindowActive(&e.Dialog));
        e.Pole("edit15Nazev")->setFocus();
        QStringList cesta;
        // The limit of 60 presses ends the walk if Save is out of reach, for example when a field
        // swallows Tab or the order runs in a circle. The comparison after the loop then fails
        // instead of the test hanging.
        for (int i = 0; i < 60 && QApplication::focusWidget() != e.Pole<QPushButton>("btnUlozit"); ++i) {
            cesta << QApplication::focusWidget()->objectName();
            // The key goes to whichever widget has the focus now, so each step starts where the
            // previous one ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), e.Pole<QPushButton>("btnUlozit"));
        QCOMPARE(cesta.mid(0, 3), (QStringList{"edit15Nazev", "edit15Autor", "edit15PuvodniNazev"}));
    }

    // Tab walks the page from the top left: the left panel, the top panel, the tabs and
    // the fields of the open one, the dialog's buttons last; the tab bar's scroll
    // buttons, enabled or not as the tabs fit, never take part.
    void poradiTabulatoru() {
        Editor e(*m_p, -1, TypVideo);
        QVERIFY(e.Otevri());
        e.Dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e.Dialog));
        // The walk starts in the code field, the first stop expected on the left panel, and not in
        // the name that has the focus after opening.
        e.Pole("edit15Kod")->setFocus();
        QStringList cesta;
        for (int i = 0; i < 60; ++i) {
            const QString jmeno = QApplication::focusWidget()->objectName();
            // Only a name equal to the one just before is skipped, so a widget reached again later
            // in the walk would still show up in the path.
            if (cesta.isEmpty() || cesta.back() != jmeno) {
                cesta << jmeno;  // the date edit's sections count once
            }
            // The name is recorded before the loop ends, so Close is the last entry of a complete
            // walk. If it is not reached within 60 steps, the check of the last two names fails.
            if (jmeno == QStringLiteral("btnZavrit")) {
                break;
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // The first nine stops cover both panels, the tab bar under the name Qt gives it, and the
        // first field of the open tab. The fields after that are not pinned down here.
        QCOMPARE(cesta.mid(0, 9),
                 (QStringList{"edit15Kod", "check15NaSeznamuPrani", "chlist15Kategorie", "btn19Kategorie",
                              "edit15Nazev", "edit15Autor", "edit15PuvodniNazev", "qt_tabwidget_tabbar",
                              "date15DatumPorizeni"}));
        QCOMPARE(cesta.mid(cesta.size() - 2), (QStringList{"btnUlozit", "btnZavrit"}));
        QVERIFY(!cesta.contains(QStringLiteral("ScrollRightButton")));
        QVERIFY(!cesta.contains(QStringLiteral("ScrollLeftButton")));
    }

    void otevreniExistujiciho() {
        TNMediaItem& z = PridejZaznam(m_p->Db, TypVideo, "Pelíšky", "V-01");
        // These values are chosen to show each conversion to the screen: 1250 hellers split into
        // 12 and 50, and the date, given as day, month, year, fills both the year field and the
        // picker, where QDate takes year, month, day.
        z.Hodnoceni = 80;
        z.PorizovaciCena = 1250;
        z.DatumVydani = TNDatumCas::Datum(5, 6, 1999);
        Editor e(*m_p, 0, TypVideo);
        QVERIFY(e.Otevri());
        QCOMPARE(e.Dialog.windowTitle(), Qs("Upravit Video záznam"));
        QCOMPARE(e.Dialog.findChild<QLabel*>("labelNadpis")->text(), Qs("Pelíšky"));
        QCOMPARE(e.Pole("edit15Nazev")->text(), Qs("Pelíšky"));
        QCOMPARE(e.Pole("edit15Kod")->text(), QStringLiteral("V-01"));
        QCOMPARE(e.Pole("edit15Hodnoceni")->text(), QStringLiteral("80"));
        QCOMPARE(e.Pole("edit15PorizovaciCena")->text(), QStringLiteral("12"));
        QCOMPARE(e.Pole("edit15PorizovaciCenaHalere")->text(), QStringLiteral("50"));
        QCOMPARE(e.Pole("edit15RokVydani")->text(), QStringLiteral("1999"));
        QCOMPARE(e.Pole<QDateEdit>("date15DatumVydani")->date(), QDate(1999, 6, 5));
        // The working record carries the ID of the catalogue record, which ties the open editor to
        // the entry it was opened on.
        QCOMPARE(m_p->Db.AktivniZaznam.ID, z.ID);
    }

    void ciselnePoleOdmitaNecislice() {
        Editor e(*m_p, -1, TypAudio);
        QVERIFY(e.Otevri());
        QLineEdit* cena = e.Pole("edit15PorizovaciCena");
        e.Napis("edit15PorizovaciCena", QStringLiteral("12"));
        // Home and Right put the caret between 1 and 2. A refused letter must change neither the
        // text nor that position, so the caret is still at 1, and no message may come up for it.
        QTest::keyClick(cena, Qt::Key_Home);
        QTest::keyClick(cena, Qt::Key_Right);
        QTest::keyClicks(cena, QStringLiteral("a"));
        QCOMPARE(cena->text(), QStringLiteral("12"));
        QCOMPARE(cena->cursorPosition(), 1);
        QVERIFY(m_p->Zpravy.Zpravy().empty());
    }

    // Leaving a field of the family: out of range gives the message and 0, and the
    // text is rewritten in the field's format.
    void ciselnePoleOpusteni_data() {
        // An empty zprava means that leaving the field must stay silent. The rows cover a value
        // above the limit, the limit itself, padding of hellers to two digits, a zero year shown
        // as an empty field, and leading zeros being dropped.
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("napsano");
        QTest::addColumn<QString>("zobrazeno");
        QTest::addColumn<QString>("zprava");
        QTest::newRow("hodnocení 150") << "edit15Hodnoceni"
                                       << "150"
                                       << "0"
                                       << "Hodnota položky Hodnocení musí být mezi 0 a 100!\nHodnota bude "
                                          "automaticky nastavena na 0.";
        QTest::newRow("hodnocení 100") << "edit15Hodnoceni"
                                       << "100"
                                       << "100"
                                       << "";
        QTest::newRow("haléře 5") << "edit15PujcovneHalere"
                                  << "5"
                                  << "05"
                                  << "";
        QTest::newRow("rok 0") << "edit15RokVydani"
                               << "0"
                               << ""
                               << "";
        QTest::newRow("rok 0042") << "edit15RokVydani"
                                  << "0042"
                                  << "42"
                                  << "";
        QTest::newRow("koruny 007") << "edit15Pujcovne"
                                    << "007"
                                    << "7"
                                    << "";
    }
    void ciselnePoleOpusteni() {
        QFETCH(QString, pole);
        QFETCH(QString, napsano);
        QFETCH(QString, zobrazeno);
        QFETCH(QString, zprava);
        Editor e(*m_p, -1, TypAudio);
        QVERIFY(e.Otevri());
        // The name is kept in a local byte array because the helpers take a plain char pointer,
        // which is valid only as long as the array lives.
        const QByteArray jmeno = pole.toLatin1();
        e.Napis(jmeno.constData(), napsano);
        e.Opust(jmeno.constData());
        QCOMPARE(e.Pole(jmeno.constData())->text(), zobrazeno);
        const auto texty = Texty(m_p->Zpravy.Zpravy());
        // Without a message this compares a null QString with the empty one from the row, and
        // QString treats the two as equal.
        QCOMPARE(texty.empty() ? QString() : QString::fromStdString(texty.front()), zprava);
        // Opust has moved the focus away, so finding it back in the field shows that the editor
        // returned the user to the refused value.
        if (!zprava.isEmpty()) {
            QCOMPARE(QApplication::focusWidget(), e.Pole(jmeno.constData()));
        }
    }

    // Amounts are stored in hellers: hellers of one digit are tenths.
    void castkyUlozene_data() {
        QTest::addColumn<QString>("koruny");
        QTest::addColumn<QString>("halere");
        QTest::addColumn<int>("ulozeno");
        // The expected amount depends on the number in the hellers field, not on how it was
        // written: 05 and 5 both stand for 5, which is below ten and becomes 50, giving 12 * 100 +
        // 50 = 1250. Two-digit hellers are added as they are, so 12 and 45 give 1245. The last row
        // is 65535, the largest amount that can be stored.
        QTest::newRow("12,05") << QStringLiteral("12") << QStringLiteral("05") << 1250;
        QTest::newRow("12,45") << QStringLiteral("12") << QStringLiteral("45") << 1245;
        QTest::newRow("12,5") << "12"
                              << "5" << 1250;
        QTest::newRow("0,99") << "0"
                              << "99" << 99;
        QTest::newRow("655,35") << "655"
                                << "35" << 65535;
    }
    void castkyUlozene() {
        QFETCH(QString, koruny);
        QFETCH(QString, halere);
        QFETCH(int, ulozeno);
        Editor e(*m_p, -1, TypKniha);
        QVERIFY(e.Otevri());
        // A name is required, otherwise Save would stop at its first check and the amounts would
        // not be stored.
        e.Napis("edit15Nazev", QStringLiteral("Kniha"));
        e.Napis("edit15PorizovaciCena", koruny);
        e.Napis("edit15PorizovaciCenaHalere", halere);
        e.Napis("edit15Pujcovne", koruny);
        // The last field typed into still has the focus at Save, so its hellers must be taken from
        // the field without the leave handling having run.
        e.Napis("edit15PujcovneHalere", halere);
        e.Uloz();
        QCOMPARE(Texty(m_p->Zpravy.Zpravy()), std::vector<std::string>{});
        QCOMPARE(m_p->Db.Pocet(), 1);
        QCOMPARE(m_p->Db.Zaznamy[0].PorizovaciCena, ulozeno);
        QCOMPARE(m_p->Db.Zaznamy[0].Pujcovne, ulozeno);
    }

    // An amount of the file with one-digit hellers shows as 12,05; saved untouched it
    // stays 1205 and is not read back as tenths.
    void castkaBezZmenyZustane() {
        TNMediaItem& z = PridejZaznam(m_p->Db, TypAudio, "Deska");
        z.PorizovaciCena = 1205;
        z.Pujcovne = 1205;
        Editor e(*m_p, 0, TypAudio);
        QVERIFY(e.Otevri());
        QCOMPARE(e.Pole("edit15PorizovaciCenaHalere")->text(), QStringLiteral("05"));
        // Changing the crowns alone makes the whole rental amount count as edited. The untouched
        // hellers still show 05, are read as 5 and become 50, so 13 crowns give 1350, while the
        // purchase price with neither half changed keeps 1205.
        e.Napis("edit15Pujcovne", QStringLiteral("13"));
        e.Uloz();
        QCOMPARE(m_p->Db.Zaznamy[0].PorizovaciCena, 1205);
        QCOMPARE(m_p->Db.Zaznamy[0].Pujcovne, 1350);
    }

    // The file holds at most 655,35 Kč: a larger amount is refused when the field is
    // left, keeps its value, and Save refuses it too.
    void castkaNadKapacituDatabaze() {
        Editor e(*m_p, -1, TypAudio);
        QVERIFY(e.Otevri());
        e.Napis("edit15Nazev", QStringLiteral("Deska"));
        // 700 crowns are 70000 hellers, above the 65535 that fit. Unlike a rating out of range,
        // which is reset to 0, the amount stays in the field so that the user can correct it.
        e.Napis("edit15PorizovaciCena", QStringLiteral("700"));
        e.Opust("edit15PorizovaciCena");
        QCOMPARE(e.Pole("edit15PorizovaciCena")->text(), QStringLiteral("700"));
        QCOMPARE(QApplication::focusWidget(), e.Pole("edit15PorizovaciCena"));
        const std::string zprava =
            "Částku v položce Pořizovací cena databáze neuloží.\nNejvyšší částka, kterou databáze pojme, je "
            "655,35 Kč.";
        QCOMPARE(Texty(m_p->Zpravy.Zpravy()), std::vector<std::string>{zprava});
        // Cleared so that the next comparison counts just the message raised by Save; the wording
        // is the same as on leaving.
        m_p->Zpravy.Vymaz();
        // Enter is Save without leaving the field.
        e.Uloz();
        QCOMPARE(Texty(m_p->Zpravy.Zpravy()), std::vector<std::string>{zprava});
        // A refused Save adds no record and keeps the dialog open with the typed values.
        QCOMPARE(m_p->Db.Pocet(), 0);
        QVERIFY(e.Dialog.isVisible());
    }

    // A free numeric field keeps its digits at Save; one wider than the file holds is
    // named on leaving and Save refuses the record.
    void volnaCislaKnihy() {
        Editor e(*m_p, -1, TypKniha);
        QVERIFY(e.Otevri());
        e.Napis("edit15Nazev", QStringLiteral("Kniha"));
        // Characters other than digits are dropped and the remaining digits joined, so 12a3 is
        // stored as 123 and the edition typed as 2. becomes 2.
        e.Napis("edit15KnihaPocetStran", QStringLiteral("12a3"));
        e.Napis("edit15KnihaCisloVydani", QStringLiteral("2."));
        e.Uloz();
        QVERIFY(m_p->Zpravy.Zpravy().empty());
        QCOMPARE(m_p->Db.Zaznamy[0].Kniha()->PocetStran, 123);
        QCOMPARE(m_p->Db.Zaznamy[0].Kniha()->CisloVydani, 2);

        // The book saved above is now the record at index 0 and is opened again for editing. Its
        // stored 123 pages serve as the value that a refused Save must not touch.
        Editor f(*m_p, 0, TypKniha);
        QVERIFY(f.Otevri());
        // 70000 does not fit under 65535. Leaving the field and saving word their messages
        // differently, so each is checked separately, with the list cleared in between.
        f.Napis("edit15KnihaPocetStran", QStringLiteral("70000"));
        f.Opust("edit15KnihaPocetStran");
        QCOMPARE(
            Texty(m_p->Zpravy.Zpravy()),
            std::vector<std::string>{"Hodnota položky Počet stran je příliš velká.\nDatabáze uloží nejvýše "
                                     "65535."});
        QCOMPARE(f.Pole("edit15KnihaPocetStran")->text(), QStringLiteral("70000"));
        m_p->Zpravy.Vymaz();
        f.Uloz();
        QCOMPARE(Texty(m_p->Zpravy.Zpravy()),
                 std::vector<std::string>{
                     "Hodnota položky Počet stran je příliš velká, soubor pojme nejvýše 65535."});
        QCOMPARE(m_p->Db.Zaznamy[0].Kniha()->PocetStran, 123);
    }

    void rokVydani() {
        TNMediaItem& z = PridejZaznam(m_p->Db, TypAudio, "Deska");
        z.DatumVydani = TNDatumCas::Datum(1, 2, 1990);
        {
            // Deleting the year: the release date is not set, whatever the picker shows.
            Editor e(*m_p, 0, TypAudio);
            QVERIFY(e.Otevri());
            e.Napis("edit15RokVydani", QString());
            e.Opust("edit15RokVydani");
            // Whether the date is set is a state of the page, kept apart from the picker, because
            // a QDateEdit holds some date at all times and cannot be empty. In the stored record,
            // year 0 means the date is not set.
            QVERIFY(!e.Stranka()->DatumVydaniNastaveno());
            e.Uloz();
            QCOMPARE(m_p->Db.Zaznamy[0].DatumVydani.Rok, 0);
        }
        {
            // Choosing a date in the picker sets it again, and the year follows.
            Editor e(*m_p, 0, TypAudio);
            QVERIFY(e.Otevri());
            QCOMPARE(e.Pole("edit15RokVydani")->text(), QString());
            auto* datum = e.Pole<QDateEdit>("date15DatumVydani");
            // Setting the date from code emits the same change signal as a choice in the calendar,
            // so the page reacts as it would to the user.
            datum->setDate(QDate(2001, 3, 4));
            QVERIFY(e.Stranka()->DatumVydaniNastaveno());
            QCOMPARE(e.Pole("edit15RokVydani")->text(), QStringLiteral("2001"));
            e.Uloz();
            QCOMPARE(m_p->Db.Zaznamy[0].DatumVydani, TNDatumCas::Datum(4, 3, 2001));
        }
    }

    // Every year the file holds is kept as typed, also those before the date edit's own
    // start in 1752; one before any picker's first year stays as stored.
    void rokVydaniCelyRozsah_data() {
        // vPickeru is false where QDateEdit cannot hold the date itself. Such a row is checked by
        // the displayed text and the saved record alone.
        QTest::addColumn<int>("rok");
        QTest::addColumn<bool>("vPickeru");
        QTest::newRow("1620") << 1620 << true;
        QTest::newRow("194") << 194 << true;
        QTest::newRow("1") << 1 << false;
        QTest::newRow("9999") << 9999 << true;
    }
    void rokVydaniCelyRozsah() {
        QFETCH(int, rok);
        QFETCH(bool, vPickeru);
        TNMediaItem& z = PridejZaznam(m_p->Db, TypAudio, "Deska");
        // The day and month differ from each other, so the checks below also notice the two being
        // swapped. Typing a year must replace the year alone and keep 1 February.
        z.DatumVydani = TNDatumCas::Datum(1, 2, 1990);
        Editor e(*m_p, 0, TypAudio);
        QVERIFY(e.Otevri());
        e.Napis("edit15RokVydani", QString::number(rok));
        e.Opust("edit15RokVydani");
        QCOMPARE(e.Pole("edit15RokVydani")->text(), QString::number(rok));
        if (vPickeru) {
            QCOMPARE(e.Pole<QDateEdit>("date15DatumVydani")->date(), QDate(rok, 2, 1));
        }
        // The picker shows the year with four digits even if it cannot hold the date: 194 gives
        // 01.02.0194 and 1 gives 01.02.0001. The year field itself shows the number without
        // padding.
        QCOMPARE(e.Pole<QDateEdit>("date15DatumVydani")->text(),
                 QStringLiteral("01.02.%1").arg(rok, 4, 10, QChar('0')));
        e.Uloz();
        QVERIFY(m_p->Zpravy.Zpravy().empty());
        const TNMediaItem& ulozeny = m_p->Db.Zaznamy[0];
        QCOMPARE(ulozeny.DatumVydani, TNDatumCas::Datum(1, 2, static_cast<uint16_t>(rok)));
        const std::string ctyriCifry = QStringLiteral("%1").arg(rok, 4, 10, QChar('0')).toStdString();
        // The catalogue's cells pad the year to four digits as well, so year 1 reads 0001 in the
        // year column and 01.02.0001 in the date column.
        QCOMPARE(TextBunky(ulozeny, m_p->Db.Pujcky, "slRokVydani", 1, 1).Text, ctyriCifry);
        QCOMPARE(TextBunky(ulozeny, m_p->Db.Pujcky, "slDatumVydani", 1, 1).Text, "01.02." + ctyriCifry);
    }

    // The other pickers of the editor hold an early date, and one they cannot show stays.
    void datumyPredRokem1752() {
        TNMediaItem& z = PridejZaznam(m_p->Db, TypKniha, "Kniha");
        z.DatumPorizeni = TNDatumCas::Datum(3, 4, 1620);
        z.UpravKniha()->DatumNarozeniAutora = TNDatumCas::Datum(5, 6, 194);
        // Year 12 is too early for the picker's own date, so further down its text is checked
        // instead of date(). Saving must give back the stored date, not the nearest one the picker
        // could hold.
        z.UpravKniha()->DatumVydaniOriginalu = TNDatumCas::Datum(7, 8, 12);
        Editor e(*m_p, 0, TypKniha);
        QVERIFY(e.Otevri());
        QCOMPARE(e.Pole<QDateEdit>("date15DatumPorizeni")->date(), QDate(1620, 4, 3));
        QCOMPARE(e.Pole<QDateEdit>("date15KnihaDatumNarozeniAutora")->date(), QDate(194, 6, 5));
        QCOMPARE(e.Pole<QDateEdit>("date15KnihaDatumVydaniOriginalu")->text(), QStringLiteral("07.08.0012"));
        // One of the three dates is changed and the others are left alone, which checks in a
        // single Save that an early date can be both chosen and kept.
        e.Pole<QDateEdit>("date15KnihaDatumNarozeniAutora")->setDate(QDate(100, 1, 1));
        e.Uloz();
        const TNMediaItem& ulozeny = m_p->Db.Zaznamy[0];
        QCOMPARE(ulozeny.DatumPorizeni, TNDatumCas::Datum(3, 4, 1620));
        QCOMPARE(ulozeny.Kniha()->DatumNarozeniAutora, TNDatumCas::Datum(1, 1, 100));
        QCOMPARE(ulozeny.Kniha()->DatumVydaniOriginalu, TNDatumCas::Datum(7, 8, 12));
    }

    void kontrolyUlozeni() {
        PridejZaznam(m_p->Db, TypAudio, "První", "A-1");
        PridejZaznam(m_p->Db, TypAudio, "Druhý");
        {
            Editor e(*m_p, -1, TypAudio);
            QVERIFY(e.Otevri());
            // One editor goes through three attempts at saving. The missing name is reported
            // first, then the code already in use, each with the focus put into the field at
            // fault, and the third attempt succeeds.
            e.Uloz();
            QCOMPARE(Texty(m_p->Zpravy.Zpravy()), std::vector<std::string>{"Není vyplněn název záznamu!"});
            QCOMPARE(QApplication::focusWidget(), e.Pole("edit15Nazev"));
            m_p->Zpravy.Vymaz();
            e.Napis("edit15Nazev", QStringLiteral("Třetí"));
            e.Napis("edit15Kod", QStringLiteral("A-1"));
            e.Uloz();
            QCOMPARE(
                Texty(m_p->Zpravy.Zpravy()),
                std::vector<std::string>{"Označení záznamu se již v databázi nachází!\nPoložka Označení musí "
                                         "být unikátní nebo prázdná."});
            QCOMPARE(QApplication::focusWidget(), e.Pole("edit15Kod"));
            QCOMPARE(m_p->Db.Pocet(), 2);
            QVERIFY(e.Dialog.isVisible());
            // Two records may both have no code.
            m_p->Zpravy.Vymaz();
            e.Napis("edit15Kod", QString());
            e.Uloz();
            QVERIFY(m_p->Zpravy.Zpravy().empty());
            QCOMPARE(m_p->Db.Pocet(), 3);
            // The new record is appended and gets the next ID, 3 after the two prepared ones. The
            // database is marked as changed, and the dialog result tells whoever opened the editor
            // that a record was saved.
            QCOMPARE(m_p->Db.Zaznamy[2].ID, 3);
            QVERIFY(m_p->Db.Zmenena);
            QVERIFY(m_p->Prostredi.VysledekDialogu.ZaznamUlozen);
        }
        {
            // A record keeps its own code when saved again.
            Editor e(*m_p, 0, TypAudio);
            // The search for a code already in use must leave out the record being edited,
            // otherwise A-1 would clash with itself.
            QVERIFY(e.Otevri());
            e.Uloz();
            QVERIFY(m_p->Zpravy.Zpravy().empty());
            QCOMPARE(m_p->Db.Zaznamy[0].Kod, TNString::ZUtf8("A-1"));
        }
    }

    // A new record with the title and performer of one of its kind asks first; No keeps
    // the editor open with nothing added, Yes adds it. A record saved again never asks.
    void dotazNaDuplikat() {
        // The character table is loaded first because the names typed below differ from the stored
        // ones in case and accents: karel capek has to match Karel Čapek.
        QVERIFY(m_p->Common.NactiTabulku(TabulkaZnaku()));
        TNMediaItem& kniha = PridejZaznam(m_p->Db, TypKniha, "Krakatit");
        kniha.Interpret = TNString::ZUtf8("Karel Čapek");
        // The audio record has the same title and performer but is of another kind. Saving the
        // book must still ask exactly once.
        PridejZaznam(m_p->Db, TypAudio, "Krakatit").Interpret = TNString::ZUtf8("Karel Čapek");
        const OcekavanaZprava dotaz(
            "Záznam se stejným názvem a interpretem už v databázi je.\nChcete jej přesto přidat?",
            "Přidání záznamu", TNIkona::Otaznik);
        {
            Editor e(*m_p, -1, TypKniha);
            QVERIFY(e.Otevri());
            e.Napis("edit15Nazev", QStringLiteral("KRAKATIT"));
            e.Napis("edit15Autor", QStringLiteral("karel capek"));
            // The answer has to be queued before the click, as the question is asked and answered
            // while Save is running.
            m_p->Zpravy.Odpovez(TNOdpoved::Ne);
            e.Uloz();
            QCOMPARE(m_p->Zpravy.Zpravy().size(), size_t{1});
            QCOMPARE(m_p->Zpravy.Zpravy()[0], dotaz);
            QVERIFY(m_p->Zpravy.Zpravy()[0].Tlacitka == TNTlacitka::AnoNe);
            // Still the two prepared records, with the dialog open. The same editor can therefore
            // be saved again below with the other answer.
            QCOMPARE(m_p->Db.Pocet(), 2);
            QVERIFY(e.Dialog.isVisible());
            QVERIFY(!m_p->Prostredi.VysledekDialogu.ZaznamUlozen);
            m_p->Zpravy.Vymaz();
            m_p->Zpravy.Odpovez(TNOdpoved::Ano);
            e.Uloz();
            QCOMPARE(m_p->Zpravy.Zpravy().size(), size_t{1});
            QCOMPARE(m_p->Db.Pocet(), 3);
            QCOMPARE(m_p->Db.Zaznamy[2].Nazev, TNString::ZUtf8("KRAKATIT"));
            QVERIFY(m_p->Prostredi.VysledekDialogu.ZaznamUlozen);
        }
        m_p->Zpravy.Vymaz();
        // The first book now has a twin at index 2, added by the Yes above, so a check made on
        // every Save would ask here.
        Editor e(*m_p, 0, TypKniha);
        QVERIFY(e.Otevri());
        e.Uloz();
        QVERIFY(m_p->Zpravy.Zpravy().empty());
    }

    // Close drops every change of the working record, its sub-lists and covers
    // included; the catalogue record stays as it was.
    void zavreniNicNemeni() {
        TNMediaItem& z = PridejZaznam(m_p->Db, TypVideo, "Film");
        z.UpravVideo()->Postavy.Pridej();
        z.UpravVideo()->Postavy[0].Herec = TNString::ZUtf8("Herec");
        z.UpravVideo()->Media.Pridej(TNString::ZUtf8("DVD"));
        z.UpravVideo()->Media[0].Stopy.Pridej(TNString::ZUtf8("Stopa"));
        z.Obaly.Pridej();
        z.Kategorie = {1, 2};
        // The copy is taken after the setup is complete and before the editor opens, so it holds
        // exactly the state that Close must preserve.
        const TNMediaItem puvodni = z;
        Editor e(*m_p, 0, TypVideo);
        QVERIFY(e.Otevri());
        e.Napis("edit15Nazev", QStringLiteral("Jiný"));
        // The sub-lists are changed directly in the working record, at each depth: a character, a
        // track inside a medium, and a cover. If any of these were shared with the catalogue
        // record, the comparison with the copy would show it.
        TNMediaItem& w = m_p->Db.AktivniZaznam;
        w.UpravVideo()->Postavy.Odeber(0);
        w.UpravVideo()->Media[0].Stopy.Pridej(TNString::ZUtf8("Další"));
        w.Obaly.Odeber(0);
        // Needs at least six entries in the category list of a new database, because item()
        // returns null for a row that does not exist.
        e.Pole<QListWidget>("chlist15Kategorie")->item(5)->setCheckState(Qt::Checked);
        e.Pole<QPushButton>("btnZavrit")->click();
        QVERIFY(!e.Dialog.isVisible());
        QCOMPARE(m_p->Db.Zaznamy[0], puvodni);
        QVERIFY(!m_p->Prostredi.VysledekDialogu.ZaznamUlozen);
    }

    // The sub-list tabs edit the working record; Save refuses a value the file cannot
    // hold, naming the field, and stores the rest.
    void podseznamyPresStranku() {
        TNMediaItem& z = PridejZaznam(m_p->Db, TypVideo, "Film");
        z.UpravVideo()->Media.Pridej(TNString::ZUtf8("DVD"));
        z.UpravVideo()->Media[0].Stopy.Pridej(TNString::ZUtf8("Film"));
        Editor e(*m_p, 0, TypVideo);
        QVERIFY(e.Otevri());
        // The track tab is opened and a track selected before typing, since the length field edits
        // the selected track.
        e.Pole<QTabWidget>("pagec15Vlastnosti")->setCurrentWidget(e.Pole<QWidget>("tab15VideoStopy"));
        auto* stopy = e.Pole<QListWidget>("list15VideoStopy");
        QCOMPARE(stopy->count(), 1);
        stopy->setCurrentRow(0);
        e.Napis("edit15VideoStopyDelka", QStringLiteral("300"));
        m_p->Zpravy.Vymaz();
        // Enter is Save without leaving the field.
        e.Uloz();
        QCOMPARE(Texty(m_p->Zpravy.Zpravy()),
                 std::vector<std::string>{
                     "Hodnota položky Délka stopy je příliš velká, soubor pojme nejvýše 255."});
        // The length of 300 is above the limit of 255, so Save is refused as a whole and the
        // catalogue still holds 0. With 95 the same editor saves and closes the edit successfully.
        QCOMPARE(m_p->Db.Zaznamy[0].Video()->Media[0].Stopy[0].Delka, 0);
        e.Napis("edit15VideoStopyDelka", QStringLiteral("95"));
        e.Uloz();
        QVERIFY(e.Dialog.Ulozeno());
        QCOMPARE(m_p->Db.Zaznamy[0].Video()->Media[0].Stopy[0].Delka, 95);
    }

    // What the editor saves, the database writer writes and reads back unchanged.
    void ulozenyZaznamProjdeSouborem() {
        Editor e(*m_p, -1, TypVideo);
        QVERIFY(e.Otevri());
        e.Napis("edit15Nazev", Qs("Žluťoučký kůň"));
        e.Napis("edit15Autor", Qs("Režisérka"));
        e.Napis("edit15Hodnoceni", QStringLiteral("90"));
        e.Napis("edit15Pujcovne", QStringLiteral("25"));
        e.Napis("edit15VideoDelka", QStringLiteral("118 min"));
        // The memo separates lines with a bare line feed, while the record stores a carriage
        // return and line feed, as the check of Popis below expects.
        e.Pole<QPlainTextEdit>("memo15Popis")->setPlainText(Qs("Řádek 1\nŘádek 2"));
        e.Pole<QComboBox>("combo15VideoFormatObrazu")->setCurrentIndex(2);
        e.Pole<QListWidget>("chlist15Kategorie")->item(1)->setCheckState(Qt::Checked);
        e.Uloz();
        QVERIFY(m_p->Zpravy.Zpravy().empty());
        const TNMediaItem& z = m_p->Db.Zaznamy[0];
        QCOMPARE(z.Nazev, TNString::ZUtf8("Žluťoučký kůň"));
        QCOMPARE(z.Popis, TNString::ZUtf8("Řádek 1\r\nŘádek 2"));
        QCOMPARE(z.Video()->Delka, 118);
        QCOMPARE(z.Video()->FormatObrazu, 2);
        // The record stores the ID of the checked category, not its row, so the expected value is
        // looked up by position.
        QCOMPARE(z.Kategorie, std::vector<int32_t>{m_p->Db.Kategorie.IDNaPozici(1)});
        // The rental fee typed as 25 crowns with no hellers is stored as 2500 hellers, and the
        // length typed as 118 min keeps just its number.
        QCOMPARE(z.Pujcovne, 2500);

        // The database is written to memory and loaded into a second list, with no file on disk.
        // Comparing the whole record catches a field that the editor fills in but the format loses
        // or changes.
        TNVystup v;
        QVERIFY(m_p->Db.Uloz(v));
        TNMediaList kopie(m_p->Common);
        QCOMPARE(kopie.Nacti(v.Data(), TNString()), TNVysledekNacteni::Uspech);
        QCOMPARE(kopie.Pocet(), 1);
        QCOMPARE(kopie.Zaznamy[0], z);
    }

    void popisAudiaZeSvychZalozek() {
        Editor e(*m_p, -1, TypAudio);
        QVERIFY(e.Otevri());
        e.Napis("edit15Nazev", QStringLiteral("Deska"));
        // Audio has its own description tab and memo, yet the text lands in the same Popis field
        // that memo15Popis fills for video.
        e.Pole<QPlainTextEdit>("memo15AudioPopis")->setPlainText(QStringLiteral("Popis desky"));
        e.Uloz();
        QCOMPARE(m_p->Db.Zaznamy[0].Popis, TNString::ZUtf8("Popis desky"));
    }

    void textovaPoleDrziJenToCoSouborPojme() {
        Editor e(*m_p, -1, TypAudio);
        QVERIFY(e.Otevri());
        QCOMPARE(e.Pole("edit15Kod")->maxLength(), 128);
        QCOMPARE(e.Pole("edit15Nazev")->maxLength(), 255);
        QLineEdit* nazev = e.Pole("edit15Nazev");
        nazev->setFocus();
        QTest::keyClicks(nazev, QStringLiteral("ab"));
        // insert() is used because the character is outside Latin-1 and cannot come as a key
        // event. The field must drop it and keep what was there.
        nazev->insert(QString(QChar(0x263A)));  // a character Windows-1250 does not have
        QCOMPARE(nazev->text(), QStringLiteral("ab"));
        auto* memo = e.Pole<QPlainTextEdit>("memo15Poznamka");
        memo->setPlainText(QString(2048, QChar('x')));
        QCOMPARE(memo->toPlainText().size(), 2048);
        // The text is exactly at the limit of 2048 characters and still accepted whole. With the
        // caret at its end, one more key must be refused without cutting off anything already
        // there.
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, QStringLiteral("y"));
        QCOMPARE(memo->toPlainText().size(), 2048);
    }

    // Every memo of the editor keeps of a paste what the file can hold and refuses only
    // the rest, with the tip of the one-line fields; the caret stays after the paste.
    void memoVlozeniBezNepodporovanychZnaku_data() {
        // The rows name the kind of record, the tab to open and the memo on it. They serve the Tab
        // key test below as well, so a memo added here is covered by both.
        QTest::addColumn<int>("druh");
        QTest::addColumn<QString>("zalozka");
        QTest::addColumn<QString>("memo");
        // int{...} keeps the streamed value of the type the column declares; Qt Test rejects a row
        // whose type differs from its column.
        QTest::newRow("Poznámka") << int{TypAudio} << "tab15Zakladni"
                                  << "memo15Poznamka";
        QTest::newRow("Popis") << int{TypVideo} << "tab15Popis"
                               << "memo15Popis";
        QTest::newRow("Popis audia") << int{TypAudio} << "tab15AudioPopis"
                                     << "memo15AudioPopis";
        QTest::newRow("Obsah") << int{TypAudio} << "tab15AudioMedia"
                               << "memo15AudioMediaObsah";
        QTest::newRow("Poznámka k obalu") << int{TypAudio} << "tab15Obaly"
                                          << "memo15ObalPoznamka";
    }
    void memoVlozeniBezNepodporovanychZnaku() {
        QFETCH(int, druh);
        QFETCH(QString, zalozka);
        QFETCH(QString, memo);
        TNMediaItem& z = PridejZaznam(m_p->Db, druh, "Deska");
        // Audio() is null for a record of another kind. The medium and the cover give the contents
        // memo and the cover note an entry to belong to.
        if (z.Audio()) {
            z.UpravAudio()->Media.Pridej(TNString::ZUtf8("CD"));
        }
        z.Obaly.Pridej();
        Editor e(*m_p, 0, druh);
        QVERIFY(e.Otevri());
        e.Pole<QTabWidget>("pagec15Vlastnosti")
            ->setCurrentWidget(e.Pole<QWidget>(zalozka.toLatin1().constData()));
        auto* m = e.Pole<QPlainTextEdit>(memo.toLatin1().constData());
        m->setFocus();
        // The brackets mark the place of the paste. The caret is put between them, so the check
        // also shows that the text around the paste survives and that the caret does not jump to
        // the end.
        m->setPlainText(QStringLiteral("[]"));
        m->moveCursor(QTextCursor::Start);
        m->moveCursor(QTextCursor::Right);
        QGuiApplication::clipboard()->setText(Qs("Žluťoučký ☺ kůň\núpěl → ódy"));
        QTest::keyClick(m, Qt::Key_V, Qt::ControlModifier);
        // Just the two unsupported symbols disappear; the spaces on both sides of each remain,
        // which is why two spaces stand together in the expected text.
        QCOMPARE(m->toPlainText(), Qs("[Žluťoučký  kůň\núpěl  ódy]"));
        // The caret belongs after the last pasted letter and before the closing bracket, which is
        // position 25 here: the expected text without its final character.
        QCOMPARE(m->textCursor().position(), int(Qs("[Žluťoučký  kůň\núpěl  ódy").size()));
        // The tip need not be up at once, so the check is repeated until it appears or the time
        // runs out.
        QTRY_COMPARE(QToolTip::text(), Qs(TipNepodporovanyZnak));
    }

    // Tab in any memo of the editor, the cover note among them, moves on and types nothing.
    void memoTabulatorPosune_data() { memoVlozeniBezNepodporovanychZnaku_data(); }
    void memoTabulatorPosune() {
        QFETCH(int, druh);
        QFETCH(QString, zalozka);
        QFETCH(QString, memo);
        TNMediaItem& z = PridejZaznam(m_p->Db, druh, "Deska");
        if (z.Audio()) {
            z.UpravAudio()->Media.Pridej(TNString::ZUtf8("CD"));
        }
        z.Obaly.Pridej();
        Editor e(*m_p, 0, druh);
        QVERIFY(e.Otevri());
        e.Dialog.activateWindow();
        // Tab moves the focus only within an active window, so both the window and the memo's
        // focus are waited for before the key is sent.
        QVERIFY(QTest::qWaitForWindowActive(&e.Dialog));
        e.Pole<QTabWidget>("pagec15Vlastnosti")
            ->setCurrentWidget(e.Pole<QWidget>(zalozka.toLatin1().constData()));
        auto* m = e.Pole<QPlainTextEdit>(memo.toLatin1().constData());
        m->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), m);
        QTest::keyClick(m, Qt::Key_Tab);
        // Where the focus goes depends on the tab, so the test asks just that it left the memo and
        // that no tab character was typed.
        QVERIFY(QApplication::focusWidget() != m);
        QVERIFY(!m->toPlainText().contains(QChar('\t')));
    }

    // A refused character typed in a memo leaves the caret where it was.
    void memoOdmitnutyZnakNechaKurzor() {
        Editor e(*m_p, -1, TypAudio);
        QVERIFY(e.Otevri());
        auto* m = e.Pole<QPlainTextEdit>("memo15Poznamka");
        m->setFocus();
        QTest::keyClicks(m, QStringLiteral("abcdef"));
        // keyClicks cannot carry this character, so a key event is sent with the text attached and
        // an unknown key code. It passes through the memo's key handling, unlike a direct insert.
        QTest::sendKeyEvent(QTest::Click, m, Qt::Key_unknown, Qs("→"), Qt::NoModifier);
        QTest::keyClicks(m, QStringLiteral("X"));
        // The letter typed next reveals the caret: X after f shows that it stayed at the end. In
        // the second part the caret stands between f and X, and a jump to the end would give
        // abcdefXY instead of abcdefYX.
        QCOMPARE(m->toPlainText(), QStringLiteral("abcdefX"));
        QTest::keyClick(m, Qt::Key_Left);
        QTest::sendKeyEvent(QTest::Click, m, Qt::Key_unknown, Qs("☺"), Qt::NoModifier);
        QTest::keyClicks(m, QStringLiteral("Y"));
        QCOMPARE(m->toPlainText(), QStringLiteral("abcdefYX"));
    }

    void kategorieAKlicovaSlova() {
        TNMediaItem& z = PridejZaznam(m_p->Db, TypAudio, "Deska");
        const int32_t druha = m_p->Db.Kategorie.IDNaPozici(1);
        // The second ID belongs to no category. It may stay in the record while the editor opens,
        // but must be gone once a check rewrites the list.
        z.Kategorie = {druha, 9999};
        Editor e(*m_p, 0, TypAudio);
        QVERIFY(e.Otevri());
        auto* seznam = e.Pole<QListWidget>("chlist15Kategorie");
        QCOMPARE(seznam->count(), m_p->Db.Kategorie.Pocet());
        QCOMPARE(seznam->currentRow(), 0);
        QCOMPARE(seznam->item(1)->checkState(), Qt::Checked);
        // The first category is checked after the second one was already set, so the expected
        // order 0, 1 shows that the list is rebuilt by rows and not appended to.
        seznam->item(0)->setCheckState(Qt::Checked);
        // The record's list follows the checks in list order; an ID no entry has is gone.
        QCOMPARE(m_p->Db.AktivniZaznam.Kategorie,
                 (std::vector<int32_t>{m_p->Db.Kategorie.IDNaPozici(0), druha}));

        // The nested code-list page renames and removes; the list is shown again after it.
        ChovaniStranky chovani;
        // The test page takes the place of the real code-list page. Its callback changes the
        // database while the editor waits, and closing is handed to Pozdeji so that it is not
        // called from within the activation itself.
        chovani.PriAktivaci = [&](TfrmUnidlg& d) {
            m_p->Db.Kategorie.Polozky[0].Nazev = TNString::ZUtf8("Nové jméno");
            // Removes the category that the record had checked, so the refreshed list has to cope
            // with a checked entry disappearing while the first one keeps its check.
            m_p->Db.Kategorie.Odeber(1);
            Pozdeji(&d, [&d] { d.btnZavritClick(); });
        };
        PridejTestovaciStranku(*m_p, "Kategorie", chovani);
        // The page opens and closes within this click, so the results can be checked right after
        // it. The behaviour must be registered under the page's name beforehand.
        e.Pole<QPushButton>("btn19Kategorie")->click();
        QCOMPARE(seznam->item(0)->text(), Qs("Nové jméno"));
        QCOMPARE(seznam->item(0)->checkState(), Qt::Checked);
        QCOMPARE(seznam->count(), m_p->Db.Kategorie.Pocet());

        // One keyword exists before the page opens and the other is added while it is open. Two
        // rows afterwards mean that the editor read the list again.
        m_p->Db.KlicovaSlova.Pridej(TNString::ZUtf8("jazz"));
        ChovaniStranky slova;
        slova.PriAktivaci = [&](TfrmUnidlg& d) {
            m_p->Db.KlicovaSlova.Pridej(TNString::ZUtf8("blues"));
            Pozdeji(&d, [&d] { d.btnZavritClick(); });
        };
        PridejTestovaciStranku(*m_p, "KlicovaSlova", slova);
        e.Pole<QPushButton>("btn15UpravitKlicovaSlova")->click();
        auto* klicova = e.Pole<QListWidget>("chlist15KlicovaSlova");
        QCOMPARE(klicova->count(), 2);
        klicova->item(1)->setCheckState(Qt::Checked);
        // The ID is looked up by the row that was checked, so the test does not depend on which of
        // the two words stands there.
        QCOMPARE(m_p->Db.AktivniZaznam.KlicovaSlova,
                 std::vector<int32_t>{m_p->Db.KlicovaSlova.IDNaPozici(1)});
    }

    void adresyAHledaniAutora() {
        std::vector<std::string> otevreno;
        QStringList hledano;
        // Both hooks are replaced before the editor opens, so no browser is started and the test
        // can read what would have been opened. A failed check inside the callback returns from
        // the callback alone, but Qt Test still records the failure.
        m_p->Prostredi.OtevriAdresu = [&](std::string url, bool referent) {
            QVERIFY(!referent);
            otevreno.push_back(url);
        };
        m_p->Prostredi.VyhledatNaWebu = [&](const QString& text) { hledano << text; };
        Editor e(*m_p, -1, TypKniha);
        QVERIFY(e.Otevri());
        // An empty address gives a message and puts the focus into the field to fill in. That
        // nothing was opened shows later, when the list holds just the publisher's address, passed
        // on exactly as typed.
        e.Pole<QPushButton>("btn15Homepage")->click();
        QCOMPARE(Texty(m_p->Zpravy.Zpravy()), std::vector<std::string>{"Adresa www stránek není vyplněna!"});
        QCOMPARE(QApplication::focusWidget(), e.Pole("edit15Homepage"));
        e.Napis("edit15KnihaWwwStrankyNakladatelstvi", QStringLiteral("www.example.cz"));
        e.Pole<QPushButton>("btn15KnihaWwwStrankyNakladatelstvi")->click();
        QCOMPARE(otevreno, std::vector<std::string>{"www.example.cz"});

        m_p->Zpravy.Vymaz();
        auto* odkaz = e.Pole<QLabel>("label15VyhledatAutoraGooglem");
        QCOMPARE(odkaz->text(), Qs("Vyhledat autora..."));
        // The link is a label and has no click() of its own, so a real mouse click is sent to it.
        QTest::mouseClick(odkaz, Qt::LeftButton);
        QCOMPARE(Texty(m_p->Zpravy.Zpravy()), std::vector<std::string>{"Autor není vyplněn!"});
        e.Napis("edit15Autor", Qs("Božena Němcová"));
        QTest::mouseClick(odkaz, Qt::LeftButton);
        // A single entry after two clicks shows that the first one, with no author filled in, gave
        // the message and searched for nothing.
        QCOMPARE(hledano, QStringList{Qs("Božena Němcová")});
    }

    void sekcePujcky() {
        TNMediaItem& z = PridejZaznam(m_p->Db, TypAudio, "Deska");
        const int32_t i = m_p->Db.Pujcky.Pridej();
        TNMediaPujcka& pujcka = m_p->Db.Pujcky.Polozky[static_cast<size_t>(i)];
        pujcka.CeleJmeno = TNString::ZUtf8("Jan Novák");
        pujcka.MaVratitDne = TNDatumCas::Datum(24, 12, 2026);
        // A loan is joined to its record by the flag and the loan's ID; the test sets both by
        // hand, since here the loan is added directly to the list. The editor takes the borrower
        // and the return date from the loan found this way.
        z.Pujceno = true;
        z.IDPujcky = pujcka.ID;
        Editor e(*m_p, 0, TypAudio);
        QVERIFY(e.Otevri());
        QCOMPARE(e.Pole("edit15Pujceno")->text(), QStringLiteral("ANO"));
        QCOMPARE(e.Pole("edit15Pujcujici")->text(), Qs("Jan Novák"));
        QCOMPARE(e.Pole<QDateEdit>("date15MaVratitDne")->date(), QDate(2026, 12, 24));
        QVERIFY(e.Pole<QDateEdit>("date15MaVratitDne")->isEnabled());

        // A new record has no loan, so the section reads NE and the return date is disabled, even
        // though the database does contain a loan and the first editor is showing it.
        Editor f(*m_p, -1, TypAudio);
        QVERIFY(f.Otevri());
        QCOMPARE(f.Pole("edit15Pujceno")->text(), QStringLiteral("NE"));
        QVERIFY(!f.Pole<QDateEdit>("date15MaVratitDne")->isEnabled());
    }

private:
    // Owns the database, the message recorder and the hooks for one test or data row; set from
    // init to cleanup and empty in between.
    std::unique_ptr<ProstrediTestu> m_p;
};

}  // namespace diskotar::test

// Provides main() with the application object that widgets, focus and the clipboard need. The
// generated file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(diskotar::test::EditorTest)
#include "EditorTest.moc"
