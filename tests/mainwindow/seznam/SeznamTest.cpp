// The record list, its header and the preview panel, driven offscreen through the
// designed control names.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTest>
#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include "catalogue/IHodnotyDatabaze.h"
#include "catalogue/ObrazkyObalu.h"
#include "catalogue/TNDatabaze.h"
#include "catalogue/TNMediaList.h"
#include "core/TNCommon.h"
#include "gui/TextQt.h"
#include "mainwindow/seznam/DelegatSeznamu.h"
#include "mainwindow/seznam/HlavickaSeznamu.h"
#include "mainwindow/seznam/ModelSeznamu.h"
#include "mainwindow/seznam/PanelNahledu.h"
#include "mainwindow/seznam/PlochaSeznamu.h"
#include "mainwindow/seznam/SeznamZaznamu.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/support/PevneHodnotyDatabaze.h"
#include "tests/support/ZaznamZprav.h"
#include "tests/support/ZpravyQt.h"

using namespace diskotar;
namespace fs = std::filesystem;

namespace {

// Turns the UTF-8 literals of these tests, Czech diacritics included, into the program's own
// string type. Raw bytes such as a JPEG must not pass through here; JpegBarvy builds its TNString
// straight from the bytes instead.
TNString T(const char* utf8) {
    return TNString::ZUtf8(utf8);
}

// A JPEG thumbnail of one flat colour.
TNString JpegBarvy(int sirka, int vyska, QRgb barva) {
    // The pixel vector starts empty and grows by three bytes per pixel in the order red, green,
    // blue. For 135 x 135 it ends with 54675 bytes, which has to agree with the width and height
    // given to the encoder.
    TNObrazekRGB obrazek{sirka, vyska, {}};
    for (int i = 0; i < sirka * vyska; ++i) {
        obrazek.Pixely.insert(obrazek.Pixely.end(),
                              {static_cast<uint8_t>(qRed(barva)), static_cast<uint8_t>(qGreen(barva)),
                               static_cast<uint8_t>(qBlue(barva))});
    }
    // JPEG is lossy, so the colour read back after drawing may differ a little from barva. Tests
    // that look at such a picture compare with thresholds or with another pixel of the same
    // picture.
    const auto jpeg = ZakodujJpeg(obrazek, 90);
    // The length is passed explicitly because JPEG data may contain zero bytes, which would end a
    // C string early. If the encoder gives nothing, the result is an empty string, the same as a
    // cover without a thumbnail.
    return jpeg ? TNString(std::string_view(reinterpret_cast<const char*>(jpeg->data()), jpeg->size()))
                : TNString();
}

// Paints the widget into an image at once, without waiting for the event loop. The image is filled
// with magenta first, so an area the widget leaves unpainted shows up as magenta and can't pass
// for white in the pixel checks.
QImage Vykresli(QWidget* widget) {
    QImage obraz(widget->size(), QImage::Format_RGB32);
    obraz.fill(Qt::magenta);
    widget->render(&obraz);
    return obraz;
}

// QImage::pixel returns the alpha in the top byte, so white reads as 0xFFFFFFFF. The mask leaves
// 0xFFFFFF, which can be compared with the plain RGB constants used by the tests and the delegate.
QRgb Pixel(const QImage& obraz, int x, int y) {
    return obraz.pixel(x, y) & 0xFFFFFF;
}

// The event carries two button values: tlacitko is the button that caused it, tlacitka those held
// down once it has happened. A release therefore passes Qt::NoButton for the held buttons, and a
// move passes Qt::NoButton as its cause. The event is delivered synchronously, so its effect can
// be checked on return.
void PosliMys(QWidget* cil, QEvent::Type typ, QPoint bod, Qt::MouseButtons tlacitka,
              Qt::MouseButton tlacitko = Qt::LeftButton) {
    QMouseEvent udalost(typ, bod, cil->mapToGlobal(bod), tlacitko, tlacitka, Qt::NoModifier);
    QApplication::sendEvent(cil, &udalost);
}

// Left-drags from one point of a widget to another.
void Tahni(QWidget* cil, QPoint od, QPoint kam) {
    PosliMys(cil, QEvent::MouseButtonPress, od, Qt::LeftButton);
    // The movement comes in two steps with the button held, first to the midpoint and then to the
    // end. A drag of 30 pixels thus reaches the widget as moves of 15 and 30, like a short real
    // drag rather than a single jump.
    PosliMys(cil, QEvent::MouseMove, (od + kam) / 2, Qt::LeftButton, Qt::NoButton);
    PosliMys(cil, QEvent::MouseMove, kam, Qt::LeftButton, Qt::NoButton);
    PosliMys(cil, QEvent::MouseButtonRelease, kam, Qt::NoButton);
}

// Column x positions of the default display mode 0: kind 22, thumbnail 44, name 160
// (the sort column), performer 100, year 40, original 50, rating 70, loan 60.
constexpr int kXNazev = 66;
// The performer cell starts at 22 + 44 + 160 = 226 and covers x 226 to 325; the year starts at
// 326. All eight columns together end at 546, so x = 650 in the colour tests lies right of the
// last column but still inside the 700 pixel wide window.
constexpr int kXInterpret = 226;

}  // namespace

// Fixture and tests in one object. A test appends records to m_db and to tab 0 with Pridej, tells
// the list the number of rows with Naplnit, and shows the window where painting, layout or mouse
// input matters. It then checks the model text, the pixels, the emitted signals, or the position
// written back to Filtry[0]. The list gets just a count and reads the records through the shared
// m_db, so a change of the tab's entries needs another Naplnit.
class SeznamTest : public QObject {
    Q_OBJECT

    TNCommon m_common;
    // The unique_ptr members are rebuilt by init for each run. m_common, m_hodnoty and m_zpravy
    // live as long as the test object, so what a run leaves in them would be seen by the next one
    // unless init resets it.
    std::unique_ptr<test::DocasnaSlozka> m_slozka;
    test::PevneHodnotyDatabaze m_hodnoty;
    test::ZaznamZprav m_zpravy;
    std::unique_ptr<TNMediaList> m_db;
    std::unique_ptr<TNDatabaze> m_databaze;
    std::unique_ptr<PlochaSeznamu> m_plocha;
    // Not owned here: the list is a child found inside m_plocha and is destroyed with it. The
    // pointer is valid from init until cleanup.
    SeznamZaznamu* m_seznam = nullptr;

    // Appends a record of the kind with a name and shows it in tab 0.
    TNMediaItem& Pridej(int typ, const char* nazev) {
        // Pridej of the database returns the index of the new record in Zaznamy. The tests finish
        // setting up one returned record before adding the next, so they don't rely on a reference
        // surviving the growth of the container. Keep that order in new tests.
        const int32_t i = m_db->Pridej(typ);
        TNMediaItem& z = m_db->Zaznamy[static_cast<size_t>(i)];
        z.Nazev = T(nazev);
        // A tab entry pairs the record's ID with its index in Zaznamy, and its place in Polozky is
        // the row. The list isn't told here; Naplnit has to follow once the entries are complete.
        m_db->Filtry[0].Polozky.push_back({z.ID, i});
        return z;
    }
    // Uses tab 0's entry count as the number of rows. Tests that want a mismatch between rows and
    // entries call the list's own Naplnit with a number instead.
    void Naplnit() { m_seznam->Naplnit(static_cast<int>(m_db->Filtry[0].Polozky.size())); }
    // The vertical middle of a row, counted from the top of the viewport and not from the first
    // record. With a row height of 45, row 2 gives 2 * 45 + 22 = 112. In a scrolled list the
    // record hit is this row plus the top row.
    int Y(int radek) const { return radek * m_seznam->VyskaRadku() + m_seznam->VyskaRadku() / 2; }
    // Waits until the window is really exposed, because sizes, scroll ranges and hit tests are
    // settled only after the window has been shown and laid out.
    void Zobraz() {
        m_plocha->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_plocha.get()));
    }

private slots:
    // QtTest finds these slots by name. initTestCase runs once, init and cleanup run around every
    // data row, and a slot whose name ends in _data supplies the rows for the slot named without
    // it. A new test must keep to this naming to get its data.
    void initTestCase();
    void init();
    void cleanup();

    void modelMaPresnePocetRadku();
    void barvyRadku_data();
    void barvyRadku();
    void neplatnyZaznamDavaPrazdnyRadek();
    void stejnyPocetRadkuSJinymiZaznamy();
    void umisteniTextu();
    void prazdnaSadaSloupcu();
    void vyskaRadku();
    void pravyKlik_data();
    void pravyKlik();
    void levyKlik();
    void klikPodPoslednimRadkem();
    void dvojklik_data();
    void dvojklik();
    void klavesy_data();
    void klavesy();
    void obnovPozici_data();
    void obnovPozici();
    void textStavu_data();
    void textStavu();
    void hlavickaPopisky_data();
    void hlavickaPopisky();
    void hlavickaKliknuti_data();
    void hlavickaKliknuti();
    void hlavickaZmenaSirky();
    void nahledSeznamu();
    void poskozenyNahledSeHlasiJednou();
    void panelNahledu();
    void panelNahleduPrazdny();
    void panelNahleduObal();
    void textTlacitkaPujcky_data();
    void textTlacitkaPujcky();
    void ceskyFormatSystemu();
    void vychoziDatumPujcky();
    void dlouhyTextKonciTrojteckou_data();
    void dlouhyTextKonciTrojteckou();
    void rozdelovacNechaRadek();
};

void SeznamTest::initTestCase() {
    // The character table is loaded into m_common once, before init builds the first TNMediaList
    // on top of it, and then stays for the whole run.
    m_common.NactiTabulku(test::TabulkaZnaku());
}

void SeznamTest::init() {
    m_slozka = std::make_unique<test::DocasnaSlozka>();
    m_hodnoty.Slozka = m_slozka->Cesta();
    // The message log outlives a single test, so it is emptied here; tests that expect zero or one
    // message count from this point.
    m_zpravy.Vymaz();
    m_db = std::make_unique<TNMediaList>(m_common);
    m_databaze = std::make_unique<TNDatabaze>(*m_db, m_hodnoty, m_zpravy);
    m_plocha = std::make_unique<PlochaSeznamu>();
    // Several expected numbers rest on this size: x = 650 is inside the list, and the splitter
    // test computes the list's height from 500 minus the header, the handle and the panel.
    m_plocha->resize(700, 500);
    m_plocha->NastavDatabazi(m_db.get(), m_databaze.get());
    m_plocha->NastavRezim(0);
    m_seznam = m_plocha->findChild<SeznamZaznamu*>(QStringLiteral("list2Seznam"));
    QVERIFY(m_seznam != nullptr);
    // Watches the model during the whole test and reports a broken row count, index or change
    // signal as a test failure. As a child of the list it goes away together with the model it
    // watches.
    new QAbstractItemModelTester(&m_seznam->Model(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                 m_seznam);
    // A fixed date format, so that the texts don't depend on the machine's locale. The test of the
    // default format has to create a list of its own because of this line.
    m_seznam->NastavFormatDatumu(QStringLiteral("d. M. yyyy"));
    m_seznam->PrizpusobVyskuRadku();
    // The row height and the header were taken from the column set as it is now. A test that hides
    // columns or changes the sort mark later has to repeat the call it depends on.
    m_plocha->ZobrazVHlavicce();
}

void SeznamTest::cleanup() {
    // Torn down in the reverse order of init. The widgets hold pointers to m_db and m_databaze and
    // must go first; m_databaze was built on m_db and goes before it; the folder goes last.
    m_plocha.reset();
    m_databaze.reset();
    m_db.reset();
    m_slozka.reset();
}

// The text of a row joins its visible cells with tabs, and a two-line cell contains a line break.
// The expected string splits into eight cells: empty kind, empty thumbnail, "Alfa" with an empty
// second line, "Kapela", "1999", empty original, "0 %", and "NE" with an empty second line.
void SeznamTest::modelMaPresnePocetRadku() {
    TNMediaItem& a = Pridej(TypAudio, "Alfa");
    a.Interpret = T("Kapela");
    a.DatumVydani.Rok = 1999;
    Pridej(TypVideo, "Beta");
    m_seznam->Naplnit(2);
    const ModelSeznamu& model = m_seznam->Model();
    QCOMPARE(model.rowCount(), 2);
    // Mode 0: kind, thumbnail, name/original, performer, year, original, rating, loan.
    QCOMPARE(model.data(model.index(0, 0)).toString(),
             QStringLiteral("\t\tAlfa\n\tKapela\t1999\t\t0 %\tNE\n"));
    // The list may hold more rows than the tab has entries; those rows are empty.
    m_seznam->Naplnit(5);
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.data(model.index(4, 0)).toString(), QString());
    QCOMPARE(model.Zaznam(4), nullptr);
    // Shrinking to nothing runs under the model tester as well, so the signals sent with the
    // change are checked along with the count.
    m_seznam->Naplnit(0);
    QCOMPARE(model.rowCount(), 0);
}

// A sort keeps the number of rows and changes which record each row shows: the rows show
// the new order at once, painted again, and nothing stays selected, as after any filling.
void SeznamTest::stejnyPocetRadkuSJinymiZaznamy() {
    Pridej(TypAudio, "Alfa");
    Pridej(TypVideo, "Beta");
    Pridej(TypKniha, "Gama");
    Naplnit();
    Zobraz();
    // Row 1 becomes current and row 2 is merely selected, so the refill has both a current row and
    // a wider selection to forget.
    m_seznam->selectionModel()->setCurrentIndex(m_seznam->Model().index(1, 0),
                                                QItemSelectionModel::ClearAndSelect);
    m_seznam->selectionModel()->select(m_seznam->Model().index(2, 0), QItemSelectionModel::Select);
    // Lets the paints caused by showing and selecting finish first. Otherwise they would be
    // counted below and the test could pass without the refill repainting anything.
    QApplication::processEvents();
    struct Malovani final : QObject {
        int pocet = 0;
        // Counts the paint events and returns false, so that the viewport still receives them and
        // paints as usual.
        bool eventFilter(QObject*, QEvent* udalost) override {
            pocet += udalost->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } malovani;
    // The filter sits on the viewport, since in a scroll area that is the widget which receives
    // the paint events of the rows.
    m_seznam->viewport()->installEventFilter(&malovani);
    QSignalSpy vyber(m_seznam->selectionModel(), &QItemSelectionModel::selectionChanged);

    // The row count stays 3 while row 0 changes from Alfa to Gama. A list that compared only the
    // counts would see no change and keep the old picture.
    std::reverse(m_db->Filtry[0].Polozky.begin(), m_db->Filtry[0].Polozky.end());
    Naplnit();
    QCOMPARE(m_seznam->Model().rowCount(), 3);
    QCOMPARE(m_seznam->Model().Zaznam(0)->Nazev.Pohled(), "Gama");
    QVERIFY(!m_seznam->selectionModel()->hasSelection());
    QVERIFY(!m_seznam->selectionModel()->currentIndex().isValid());
    // Forgotten as a reset forgets it: nobody is told of a selection about to be set anew.
    QCOMPARE(vyber.count(), 0);
    // A repaint is only scheduled by the refill and arrives through the event loop, hence the wait
    // instead of a direct comparison.
    QTRY_VERIFY_WITH_TIMEOUT(malovani.pocet > 0, 2000);
    m_seznam->viewport()->removeEventFilter(&malovani);
}

// The same three rows are painted with and without the keyboard focus. Only the expected selection
// colour comes from here; the text colour is derived from fokus in the test itself.
void SeznamTest::barvyRadku_data() {
    QTest::addColumn<bool>("fokus");
    QTest::addColumn<QRgb>("vyber");
    QTest::newRow("list focused") << true << QRgb(DelegatSeznamu::BarvaVyberu);
    QTest::newRow("list not focused") << false << QRgb(DelegatSeznamu::BarvaVyberuBezFokusu);
}

void SeznamTest::barvyRadku() {
    QFETCH(bool, fokus);
    QFETCH(QRgb, vyber);
    Pridej(TypAudio, "Alfa");
    Pridej(TypVideo, "Beta");
    Pridej(TypKniha, "Gama");
    Naplnit();
    // Row 0 is current and selected, row 1 is left plain, and row 2 is selected without being
    // current. This gives both kinds of highlighted row and one unselected row between them to
    // compare with.
    m_seznam->selectionModel()->setCurrentIndex(m_seznam->Model().index(0, 0),
                                                QItemSelectionModel::ClearAndSelect);
    m_seznam->selectionModel()->select(m_seznam->Model().index(2, 0), QItemSelectionModel::Select);
    Zobraz();
    // A widget gets the keyboard focus only inside the active window, so the window must be active
    // before the focus is set and checked.
    m_plocha->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_plocha.get()));
    if (fokus) {
        m_seznam->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(m_seznam->hasFocus(), 2000);
    } else {
        m_plocha->Nahled()->setFocus();
        // Removes the focus from the list should it still hold it after the preview was asked to
        // take it; the check that follows accepts only an unfocused list.
        m_seznam->clearFocus();
        QTRY_VERIFY_WITH_TIMEOUT(!m_seznam->hasFocus(), 2000);
    }
    const int h = m_seznam->VyskaRadku();
    const QImage obraz = Vykresli(m_seznam->viewport());
    const int dole = h - 5;  // below both lines of text
    // The current and the selected row, in every column and beyond the last one.
    QCOMPARE(Pixel(obraz, kXNazev + 150, dole), vyber);
    QCOMPARE(Pixel(obraz, kXInterpret + 90, dole), vyber);
    QCOMPARE(Pixel(obraz, 650, dole), vyber);
    QCOMPARE(Pixel(obraz, kXNazev + 150, 2 * h + dole), vyber);
    // An unselected row: the sort column light grey, the other cells white.
    QCOMPARE(Pixel(obraz, kXNazev + 150, h + dole), QRgb(DelegatSeznamu::BarvaRazeni));
    QCOMPARE(Pixel(obraz, kXInterpret + 90, h + dole), QRgb(0xFFFFFF));
    QCOMPARE(Pixel(obraz, 650, h + dole), QRgb(0xFFFFFF));
    // The separator along the last pixel line of every row, across the whole list.
    for (int radek = 0; radek < 3; ++radek) {
        QCOMPARE(Pixel(obraz, kXInterpret + 90, radek * h + h - 1), QRgb(DelegatSeznamu::BarvaOddelovace));
        QCOMPARE(Pixel(obraz, 650, radek * h + h - 1), QRgb(DelegatSeznamu::BarvaOddelovace));
    }
    // Text: white on the focused selection, black otherwise.
    const QRgb textVyberu = fokus ? 0xFFFFFF : 0x000000;
    // Looks for a single pixel of the exact text colour in a 60 x 16 area at the start of the
    // name. Smoothed glyph edges have blended colours and the shapes depend on the font, so
    // neither a position nor a number of pixels is expected.
    bool textNalezen = false;
    for (int x = kXNazev; x < kXNazev + 60 && !textNalezen; ++x) {
        for (int y = 2; y < 18 && !textNalezen; ++y) {
            textNalezen = Pixel(obraz, x, y) == textVyberu;
        }
    }
    QVERIFY2(textNalezen, "the name of the selected row in its text colour");
}

void SeznamTest::neplatnyZaznamDavaPrazdnyRadek() {
    Pridej(TypAudio, "Alfa");
    m_db->Filtry[0].Polozky.push_back({777, 999});  // names no record
    // The two entries cover both ends of the range: 999 is beyond the only record and -1 is below
    // zero. Each still takes up a row, but no record may be read for it.
    m_db->Filtry[0].Polozky.push_back({778, -1});
    Naplnit();
    Zobraz();
    const int h = m_seznam->VyskaRadku();
    const QImage obraz = Vykresli(m_seznam->viewport());
    for (int radek = 1; radek <= 2; ++radek) {
        // Counts the pixels that aren't white over the full width, without the separator line at h
        // - 1. The grey of the sort column would be counted too, so an invalid row must leave out
        // its column backgrounds and not just its text.
        int jinych = 0;
        for (int y = radek * h; y < radek * h + h - 1; ++y) {
            for (int x = 0; x < obraz.width(); ++x) {
                jinych += Pixel(obraz, x, y) != 0xFFFFFF;
            }
        }
        QCOMPARE(jinych, 0);
        QCOMPARE(Pixel(obraz, 10, radek * h + h - 1), QRgb(DelegatSeznamu::BarvaOddelovace));
    }
    // The valid row above does show its sort column.
    QCOMPARE(Pixel(obraz, kXNazev + 150, h - 5), QRgb(DelegatSeznamu::BarvaRazeni));
}

void SeznamTest::umisteniTextu() {
    TNMediaItem& z = Pridej(TypAudio, "Alfa");
    // The name and the original name are the same text on purpose: the two lines then have
    // identical glyphs, and their ink can be compared directly at the end of the test.
    z.PuvodniNazev = T("Alfa");
    z.Interpret = T("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    // Year 0 is shown as nothing, which leaves an empty cell right of the overlong performer to
    // catch text that spills over.
    z.DatumVydani.Rok = 0;
    TNMediaItem& druhy = Pridej(TypAudio, "Beta");
    druhy.DatumVydani.Rok = 1999;
    Naplnit();
    Zobraz();
    m_plocha->Nahled()->setFocus();
    const QImage obraz = Vykresli(m_seznam->viewport());
    const int h = m_seznam->VyskaRadku();
    // The ink of a cell between two x positions and two y positions.
    struct Inkoust {
        // The starting values mean that no ink was found. Vpravo stays -1 in an empty area, and
        // that is what the year cell check compares with.
        int Vlevo = INT_MAX, Vpravo = -1, Nahore = INT_MAX;
    };
    // Ink is a pixel darker than mid grey, so white and the light grey sort column don't count.
    // Both ranges leave out their upper bound, and callers stop at h - 1 to keep the separator
    // line out.
    auto inkoust = [&obraz](int x0, int x1, int y0, int y1) {
        Inkoust i;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (qGray(obraz.pixel(x, y)) < 128) {
                    i.Vlevo = std::min(i.Vlevo, x);
                    i.Vpravo = std::max(i.Vpravo, x);
                    i.Nahore = std::min(i.Nahore, y);
                }
            }
        }
        return i;
    };
    // Left-aligned text starts 5 pixels into its cell (a glyph's own margin aside)...
    const Inkoust interpret = inkoust(kXInterpret, kXInterpret + 100, 0, h - 1);
    QVERIFY2(interpret.Vlevo >= kXInterpret + 5 && interpret.Vlevo <= kXInterpret + 7,
             qPrintable(QString::number(interpret.Vlevo)));
    // ...and a text too long for its cell ends inside it: the empty year cell next to
    // it stays clean.
    QVERIFY2(interpret.Vpravo > kXInterpret + 80 && interpret.Vpravo <= kXInterpret + 99,
             qPrintable(QString::number(interpret.Vpravo)));
    QCOMPARE(inkoust(kXInterpret + 100, kXInterpret + 140, 0, h - 1).Vpravo, -1);
    // Right-aligned text ends 6 pixels before the cell's right edge.
    const int xRok = kXInterpret + 100;
    const Inkoust rok = inkoust(xRok, xRok + 40, h, 2 * h - 1);
    // The year cell covers x 326 to 365. Six free pixels at the right put the last possible ink at
    // 359, and 358 is accepted as well because a glyph may have a margin of its own.
    QVERIFY2(rok.Vpravo >= xRok + 40 - 6 - 2 && rok.Vpravo <= xRok + 40 - 6 - 1,
             qPrintable(QString::number(rok.Vpravo)));
    // The second line of a two-line cell starts one line height lower.
    const Inkoust prvni = inkoust(kXNazev, kXNazev + 160, 0, 2 + m_seznam->VyskaCary());
    const Inkoust druha = inkoust(kXNazev, kXNazev + 160, 2 + m_seznam->VyskaCary(), h - 1);
    // Both lines hold the same word, so the distance between their topmost ink is exactly the line
    // height whatever the font, and their left edges must agree.
    QCOMPARE(druha.Nahore - prvni.Nahore, m_seznam->VyskaCary());
    QCOMPARE(druha.Vlevo, prvni.Vlevo);
}

void SeznamTest::prazdnaSadaSloupcu() {
    // Hides the columns but leaves the sort mark as it was, so a hidden sort column must not
    // colour the row either.
    for (TNSloupec& s : m_db->Sloupce[0].Sloupce) {
        s.Viditelny = false;
    }
    Pridej(TypAudio, "Alfa");
    m_seznam->PrizpusobVyskuRadku();
    m_plocha->ZobrazVHlavicce();
    Naplnit();
    Zobraz();
    auto* hlavicka = m_plocha->findChild<HlavickaSeznamu*>(QStringLiteral("header2Seznam"));
    QCOMPARE(hlavicka->count(), 0);
    // With no column asking for space, a row is one line of text plus the pixel of the separator.
    QCOMPARE(m_seznam->VyskaRadku(), m_seznam->VyskaCary() + 1);
    QCOMPARE(m_seznam->Model().data(m_seznam->Model().index(0, 0)).toString(), QString());
    const QImage obraz = Vykresli(m_seznam->viewport());
    const int h = m_seznam->VyskaRadku();
    // Every seventh pixel column is enough to find a stray background or text, and it keeps the
    // number of comparisons low.
    for (int x = 0; x < obraz.width(); x += 7) {
        for (int y = 0; y < h - 1; ++y) {
            QCOMPARE(Pixel(obraz, x, y), QRgb(0xFFFFFF));
        }
    }
}

void SeznamTest::vyskaRadku() {
    for (int i = 0; i < 30; ++i) {
        Pridej(TypAudio, "Alfa");
    }
    Naplnit();
    Zobraz();
    const QModelIndex druhy = m_seznam->Model().index(1, 0);
    // The thumbnail column asks for 44 pixels, and the row has one more for its line.
    QCOMPARE(m_seznam->VyskaRadku(), 45);
    // Row 1 starts right after the 45 pixels of row 0 and spans the whole viewport, not just the
    // 546 pixels of the columns.
    QCOMPARE(m_seznam->visualRect(druhy), QRect(0, 45, m_seznam->viewport()->width(), 45));
    // Without the thumbnail the two-line name gives the height; the rows follow at once.
    const int nahled = m_db->Sloupce[0].NajdiKlic("slNahled");
    m_db->Sloupce[0].Sloupce[static_cast<size_t>(nahled)].Viditelny = false;
    m_seznam->PrizpusobVyskuRadku();
    // Two lines of text, 7 pixels of spacing and 1 pixel for the separator. With a line height of
    // 15 this would be 38.
    const int vyska = 2 * m_seznam->VyskaCary() + 7 + 1;
    QCOMPARE(m_seznam->VyskaRadku(), vyska);
    QCOMPARE(m_seznam->visualRect(druhy), QRect(0, vyska, m_seznam->viewport()->width(), vyska));
    // Hit testing must use the new height too. If a row were 38 pixels, y = 7 * 38 + 1 = 267 lies
    // just inside row 7, while a leftover height of 45 would give row 5.
    QCOMPARE(m_seznam->indexAt(QPoint(5, vyska * 7 + 1)).row(), 7);
}

// Whether the click lands outside the selection, inside it, or on a list without any, the outcome
// is the same: the clicked row alone is selected. The second case differs from lists that keep a
// multiple selection on a right click.
void SeznamTest::pravyKlik_data() {
    QTest::addColumn<QList<int>>("vybrane");
    QTest::addColumn<int>("radek");
    QTest::newRow("on an unselected row") << QList<int>{0, 1} << 2;
    QTest::newRow("on one of several selected rows") << QList<int>{0, 1, 2} << 1;
    QTest::newRow("with nothing selected") << QList<int>{} << 3;
}

void SeznamTest::pravyKlik() {
    QFETCH(QList<int>, vybrane);
    QFETCH(int, radek);
    for (int i = 0; i < 5; ++i) {
        Pridej(TypAudio, "Alfa");
    }
    Naplnit();
    Zobraz();
    for (int i : vybrane) {
        // Only the selection is set and the current row is left alone, so the current row checked
        // below must come from the click.
        m_seznam->selectionModel()->select(m_seznam->Model().index(i, 0), QItemSelectionModel::Select);
    }
    QSignalSpy menu(m_seznam, &SeznamZaznamu::KontextoveMenu);
    QSignalSpy klik(m_seznam, &SeznamZaznamu::Kliknuti);
    const QPoint bod(100, Y(radek));
    QTest::mouseClick(m_seznam->viewport(), Qt::RightButton, {}, bod);
    QCOMPARE(m_seznam->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(m_seznam->selectionModel()->selectedRows().first().row(), radek);
    QCOMPARE(m_seznam->AktualniRadek(), radek);
    QCOMPARE(m_seznam->PocetOznacenych(), 1);
    // The click also stores the position in the tab, from where ObnovPozici can bring it back. The
    // top row is 0 because five rows fit without scrolling.
    const TNFiltr& f = m_db->Filtry[0];
    QCOMPARE(f.AktualniRadek, radek);
    QCOMPARE(f.HorniRadek, 0);
    QCOMPARE(f.BezVyberu, false);
    QCOMPARE(menu.size(), 1);
    // The menu position is handed over in screen coordinates, ready for a popup, although the
    // click was made in viewport coordinates.
    QCOMPARE(menu.first().first().toPoint(), m_seznam->viewport()->mapToGlobal(bod));
    QCOMPARE(klik.size(), 0);
}

void SeznamTest::levyKlik() {
    for (int i = 0; i < 40; ++i) {
        Pridej(TypAudio, "Alfa");
    }
    Naplnit();
    Zobraz();
    // Forty rows of 45 pixels are far taller than the window, so the list can really scroll.
    // Clicking the middle of visible row 2 must then give record 10 + 2 = 12.
    m_seznam->NastavHorniRadek(10);
    QCOMPARE(m_seznam->HorniRadek(), 10);
    QSignalSpy klik(m_seznam, &SeznamZaznamu::Kliknuti);
    // The row under the pointer is its height's multiple plus the top row.
    QTest::mouseClick(m_seznam->viewport(), Qt::LeftButton, {}, QPoint(100, Y(2)));
    QCOMPARE(m_seznam->AktualniRadek(), 12);
    QCOMPARE(m_seznam->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(klik.size(), 1);
    const TNFiltr& f = m_db->Filtry[0];
    QCOMPARE(f.AktualniRadek, 12);
    QCOMPARE(f.HorniRadek, 10);
    QCOMPARE(f.BezVyberu, false);
    // Shift extends the selection as usual.
    QTest::mouseClick(m_seznam->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(100, Y(4)));
    // The range runs from the earlier click on row 12 to visible row 4, which is 14: three rows in
    // all.
    QCOMPARE(m_seznam->PocetOznacenych(), 3);
    QCOMPARE(f.AktualniRadek, 14);
}

void SeznamTest::klikPodPoslednimRadkem() {
    Pridej(TypAudio, "Alfa");
    Pridej(TypAudio, "Beta");
    Naplnit();
    Zobraz();
    m_seznam->ObnovPozici();
    QCOMPARE(m_seznam->AktualniRadek(), 0);
    QSignalSpy stav(m_seznam, &SeznamZaznamu::StavZmenen);
    // Two rows end at y = 90 and the click is at 5 * 45 + 22 = 247, in the empty area of the list.
    // This counts as choosing nothing, not as a click without effect.
    QTest::mouseClick(m_seznam->viewport(), Qt::LeftButton, {}, QPoint(100, Y(5)));
    QCOMPARE(m_seznam->AktualniRadek(), -1);
    QCOMPARE(m_seznam->JeVybranZaznam(), false);
    QCOMPARE(m_seznam->PocetOznacenych(), 0);
    QCOMPARE(m_seznam->AktualniZaznam(), nullptr);
    QCOMPARE(m_db->Filtry[0].AktualniRadek, -1);
    QCOMPARE(m_db->Filtry[0].BezVyberu, true);
    QVERIFY(stav.size() >= 1);
    // Nothing is drawn as selected any more.
    const QImage obraz = Vykresli(m_seznam->viewport());
    QCOMPARE(Pixel(obraz, kXInterpret + 90, m_seznam->VyskaRadku() - 5), QRgb(0xFFFFFF));

    // An empty list: the same state.
    m_db->Filtry[0].Polozky.clear();
    m_seznam->Naplnit(0);
    m_db->Filtry[0].BezVyberu = false;
    // Deliberately wrong values, so that the -1 and true expected below can only come from the
    // click and aren't left over from the previous one.
    m_db->Filtry[0].AktualniRadek = 3;
    QTest::mouseClick(m_seznam->viewport(), Qt::LeftButton, {}, QPoint(100, 10));
    QCOMPARE(m_db->Filtry[0].AktualniRadek, -1);
    // With no rows there is no top row either, so -1 is stored instead of 0.
    QCOMPARE(m_db->Filtry[0].HorniRadek, -1);
    QCOMPARE(m_db->Filtry[0].BezVyberu, true);
}

void SeznamTest::dvojklik_data() {
    QTest::addColumn<int>("radek");
    QTest::addColumn<bool>("novy");
    QTest::newRow("on a row edits it") << 1 << false;
    QTest::newRow("below the last row adds a record") << 6 << true;
}

void SeznamTest::dvojklik() {
    QFETCH(int, radek);
    QFETCH(bool, novy);
    Pridej(TypAudio, "Alfa");
    Pridej(TypAudio, "Beta");
    Naplnit();
    Zobraz();
    QSignalSpy novySpy(m_seznam, &SeznamZaznamu::NovyZaznam);
    QSignalSpy upravitSpy(m_seznam, &SeznamZaznamu::UpravitZaznam);
    // A double click includes ordinary presses as well, so the single click handling runs with it.
    // Below the last row this leaves no current row, and the list then asks for a new record
    // instead of an edit.
    QTest::mouseDClick(m_seznam->viewport(), Qt::LeftButton, {}, QPoint(100, Y(radek)));
    QCOMPARE(novySpy.size(), novy ? 1 : 0);
    QCOMPARE(upravitSpy.size(), novy ? 0 : 1);
    QCOMPARE(m_seznam->AktualniRadek(), novy ? -1 : radek);
}

// All cases start on row 1 of three. Only a key that moves the current row reports a click; Enter
// and Delete send their own signal and leave the row where it is.
void SeznamTest::klavesy_data() {
    QTest::addColumn<int>("klavesa");
    QTest::addColumn<int>("aktualni");
    QTest::addColumn<int>("kliknuti");
    QTest::addColumn<int>("upravit");
    QTest::addColumn<int>("vymazat");
    QTest::newRow("down moves and reports") << int(Qt::Key_Down) << 2 << 1 << 0 << 0;
    QTest::newRow("enter edits") << int(Qt::Key_Return) << 1 << 0 << 1 << 0;
    QTest::newRow("keypad enter edits") << int(Qt::Key_Enter) << 1 << 0 << 1 << 0;
    QTest::newRow("delete deletes") << int(Qt::Key_Delete) << 1 << 0 << 0 << 1;
    // Rows 1 and 2 both begin with B, so a search by typing would have a match to jump to. The row
    // must stay and no signal may be sent.
    QTest::newRow("a letter searches nothing") << int(Qt::Key_B) << 1 << 0 << 0 << 0;
}

void SeznamTest::klavesy() {
    QFETCH(int, klavesa);
    QFETCH(int, aktualni);
    QFETCH(int, kliknuti);
    QFETCH(int, upravit);
    QFETCH(int, vymazat);
    Pridej(TypAudio, "Alfa");
    Pridej(TypAudio, "Beta");
    Pridej(TypAudio, "Bravo");
    Naplnit();
    Zobraz();
    m_db->Filtry[0].AktualniRadek = 1;
    m_seznam->ObnovPozici();
    // The spies are created after ObnovPozici, so signals sent while the position is restored
    // aren't counted as the key's doing.
    QSignalSpy klikSpy(m_seznam, &SeznamZaznamu::Kliknuti);
    QSignalSpy upravitSpy(m_seznam, &SeznamZaznamu::UpravitZaznam);
    QSignalSpy vymazatSpy(m_seznam, &SeznamZaznamu::VymazatZaznam);
    QTest::keyClick(m_seznam, static_cast<Qt::Key>(klavesa));
    QCOMPARE(m_seznam->AktualniRadek(), aktualni);
    QCOMPARE(m_db->Filtry[0].AktualniRadek, aktualni);
    QCOMPARE(klikSpy.size(), kliknuti);
    QCOMPARE(upravitSpy.size(), upravit);
    QCOMPARE(vymazatSpy.size(), vymazat);
}

void SeznamTest::obnovPozici_data() {
    QTest::addColumn<int>("zapamatovany");
    QTest::addColumn<int>("horni");
    QTest::addColumn<int>("aktualni");
    QTest::addColumn<int>("ocekavanyHorni");  // -1: the end of the list in view
    // The remembered top row 40 is ignored when no current row is remembered: the list then opens
    // at its beginning with row 0 current.
    QTest::newRow("none remembered") << -1 << 40 << 0 << 0;
    QTest::newRow("within the list") << 50 << 45 << 50 << 45;
    QTest::newRow("first row") << 0 << 0 << 0 << 0;
    // Both values exceed the 200 records. The current row is cut to the last one, 199, and the top
    // row to the furthest the list can scroll.
    QTest::newRow("beyond the list") << 500 << 480 << 199 << -1;
}

void SeznamTest::obnovPozici() {
    QFETCH(int, zapamatovany);
    QFETCH(int, horni);
    QFETCH(int, aktualni);
    QFETCH(int, ocekavanyHorni);
    for (int i = 0; i < 200; ++i) {
        Pridej(TypAudio, "Alfa");
    }
    // Shown before the position is restored, because the number of rows on a page, and with it the
    // furthest top row, depends on the real height of the viewport.
    Zobraz();
    m_db->Filtry[0].AktualniRadek = zapamatovany;
    m_db->Filtry[0].HorniRadek = horni;
    Naplnit();
    m_seznam->ObnovPozici();
    QCOMPARE(m_seznam->AktualniRadek(), aktualni);
    // For the case marked -1 the expected top row is computed from the page size: with 9 rows on a
    // page it would be 200 - 9 = 191.
    QCOMPARE(m_seznam->HorniRadek(),
             ocekavanyHorni >= 0 ? ocekavanyHorni : m_seznam->Pocet() - m_seznam->RadkuNaStranku());
    QVERIFY(m_seznam->selectionModel()->isRowSelected(aktualni, {}));
    // The list's own top row is the one the clicks count from.
    QCOMPARE(m_seznam->indexAt(QPoint(5, 1)).row(), m_seznam->HorniRadek());
}

void SeznamTest::textStavu_data() {
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<QList<int>>("useky");  // pairs of first and last selected rows
    QTest::addColumn<int>("aktualni");
    QTest::addColumn<QString>("text");
    // The status text shows the bare file name. This case has a path with backslashes and the next
    // one a path with slashes, so both separators must be recognised.
    QTest::newRow("windows path, current among the selected")
        << QStringLiteral("C:\\Data\\Moje filmy.dtb") << QList<int>{1, 3} << 2
        << QStringLiteral("Položek: 10 | Označených: 3 | Celkem: 12 | Soubor: Moje filmy.dtb");
    // The marked count includes the current row even when it isn't selected: rows 1 to 3 make
    // three and row 6 adds one, giving 4. In the case before, row 2 is already among the selected,
    // so it stays at 3.
    QTest::newRow("current outside the selection")
        << QStringLiteral("/home/jan/sbírka.dtb") << QList<int>{1, 3} << 6
        << QStringLiteral("Položek: 10 | Označených: 4 | Celkem: 12 | Soubor: sbírka.dtb");
    // Rows 1 to 3 and 2 to 5 overlap and make five different rows; the current row 9 is the sixth.
    // Adding up the lengths of the ranges would wrongly give 3 + 4 + 1 = 8.
    QTest::newRow("overlapping ranges")
        << QStringLiteral("a.dtb") << QList<int>{1, 3, 2, 5} << 9
        << QStringLiteral("Položek: 10 | Označených: 6 | Celkem: 12 | Soubor: a.dtb");
    QTest::newRow("no file, nothing marked")
        << QString() << QList<int>{} << -1
        << QStringLiteral("Položek: 10 | Označených: 0 | Celkem: 12 | Soubor: ");
}

void SeznamTest::textStavu() {
    QFETCH(QString, soubor);
    QFETCH(QList<int>, useky);
    QFETCH(int, aktualni);
    QFETCH(QString, text);
    for (int i = 0; i < 12; ++i) {
        Pridej(TypAudio, "Alfa");
    }
    // Cutting the entries but not the records makes the two numbers in the text differ: 10 rows in
    // the tab, 12 records in the database.
    m_db->Filtry[0].Polozky.resize(10);  // the tab shows ten of the twelve records
    m_db->SouborDatabaze = TNString::ZUtf8(soubor.toStdString());
    Naplnit();
    const ModelSeznamu& model = m_seznam->Model();
    // NoUpdate makes the row current without selecting it, which keeps the current row and the
    // selection independent. For -1 the index is invalid and the list is left with no current row.
    m_seznam->selectionModel()->setCurrentIndex(model.index(aktualni, 0), QItemSelectionModel::NoUpdate);
    for (qsizetype i = 0; i + 1 < useky.size(); i += 2) {
        m_seznam->selectionModel()->select(
            QItemSelection(model.index(useky[i], 0), model.index(useky[i + 1], 0)),
            QItemSelectionModel::Select);
    }
    QCOMPARE(m_seznam->TextStavu(), text);
    // The selected rows themselves, each once, without the unselected current row.
    std::vector<int32_t> ocekavane;
    for (qsizetype i = 0; i + 1 < useky.size(); i += 2) {
        for (int radek = useky[i]; radek <= useky[i + 1]; ++radek) {
            // Leaves out rows already collected by an earlier range. For 1 to 3 and 2 to 5 the
            // second range adds just 4 and 5.
            if (std::find(ocekavane.begin(), ocekavane.end(), radek) == ocekavane.end()) {
                ocekavane.push_back(radek);
            }
        }
    }
    // The vectors are compared element by element, so the list has to return its rows in ascending
    // order without repeats.
    std::sort(ocekavane.begin(), ocekavane.end());
    QCOMPARE(m_seznam->OznaceneRadky(), ocekavane);
}

void SeznamTest::hlavickaPopisky_data() {
    QTest::addColumn<bool>("vzestupne");
    QTest::addColumn<QString>("razeny");
    QTest::addColumn<QStringList>("popisky");
    const QString nahled = QStringLiteral("Náhled");
    QTest::newRow("ascending")
        << true << QStringLiteral("slNazev")
        << QStringList{"",    nahled,  QStringLiteral("Název/Původní+"), "Interpret",
                       "Rok", "Orig.", QStringLiteral("Hodnocení"),      QStringLiteral("Půjčeno")};
    // The mark belongs to the column sorted by: it moves to the year as a minus, and the name
    // loses the plus it had in the case before.
    QTest::newRow("descending")
        << false << QStringLiteral("slRokVydani")
        << QStringList{"",     nahled,  QStringLiteral("Název/Původní"), "Interpret",
                       "Rok-", "Orig.", QStringLiteral("Hodnocení"),     QStringLiteral("Půjčeno")};
    // A sort mark on a column that can't be sorted by is left out of the caption, and no other
    // column gets it instead.
    QTest::newRow("a non-sortable column marked")
        << true << QStringLiteral("slNahled")
        << QStringList{"",    nahled,  QStringLiteral("Název/Původní"), "Interpret",
                       "Rok", "Orig.", QStringLiteral("Hodnocení"),     QStringLiteral("Půjčeno")};
}

void SeznamTest::hlavickaPopisky() {
    QFETCH(bool, vzestupne);
    QFETCH(QString, razeny);
    QFETCH(QStringList, popisky);
    for (TNSloupec& s : m_db->Sloupce[0].Sloupce) {
        // Sets the mark on the one column with the wanted key and clears it on the rest. The
        // direction is written to all of them, so the caption must depend on the mark and not on
        // the direction alone.
        s.RaditPodle = s.Klic.Pohled() == razeny.toStdString();
        s.Vzestupne = vzestupne;
    }
    auto* hlavicka = m_plocha->findChild<HlavickaSeznamu*>(QStringLiteral("header2Seznam"));
    QSignalSpy sirky(hlavicka, &HlavickaSeznamu::SirkyZmeneny);
    m_plocha->ZobrazVHlavicce();
    QCOMPARE(sirky.size(), 0);  // filling is not the user's resizing
    QCOMPARE(hlavicka->height(), 21);
    QStringList skutecne;
    for (int i = 0; i < hlavicka->count(); ++i) {
        skutecne << hlavicka->model()->headerData(i, Qt::Horizontal).toString();
    }
    QCOMPARE(skutecne, popisky);
    const QList<int> ocekavaneSirky{22, 44, 160, 100, 40, 50, 70, 60};
    QCOMPARE(hlavicka->Sirky(), ocekavaneSirky);
    // The kind and thumbnail columns may not be resized.
    QCOMPARE(hlavicka->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(hlavicka->sectionResizeMode(1), QHeaderView::Fixed);
    QCOMPARE(hlavicka->sectionResizeMode(2), QHeaderView::Interactive);
    // Sections count just the visible columns, while IndexSloupce translates a section into the
    // column's index in the column set. Code that changes a column must use the translated index.
    QCOMPARE(hlavicka->IndexSloupce(3), m_db->Sloupce[0].NajdiKlic("slInterpret"));
}

void SeznamTest::hlavickaKliknuti_data() {
    QTest::addColumn<int>("sekce");
    QTest::addColumn<QString>("klic");  // empty: no report
    QTest::newRow("name") << 2 << QStringLiteral("slNazev");
    QTest::newRow("performer") << 3 << QStringLiteral("slInterpret");
    QTest::newRow("kind") << 0 << QStringLiteral("slTyp");
    QTest::newRow("thumbnail is not sortable") << 1 << QString();
    QTest::newRow("loan is not sortable") << 7 << QString();
}

void SeznamTest::hlavickaKliknuti() {
    QFETCH(int, sekce);
    QFETCH(QString, klic);
    Zobraz();
    auto* hlavicka = m_plocha->findChild<HlavickaSeznamu*>(QStringLiteral("header2Seznam"));
    QSignalSpy kliknuti(hlavicka, &HlavickaSeznamu::SloupecKliknut);
    // The middle of the section, clear of its edges, where a press would take hold of the border
    // and start resizing instead of clicking.
    const QPoint bod(hlavicka->sectionViewportPosition(sekce) + hlavicka->sectionSize(sekce) / 2, 10);
    QTest::mouseClick(hlavicka->viewport(), Qt::LeftButton, {}, bod);
    if (klic.isEmpty()) {
        QCOMPARE(kliknuti.size(), 0);
    } else {
        QCOMPARE(kliknuti.size(), 1);
        // The signal carries the index in the column set, not the section number, so the expected
        // value is looked up by the column's key.
        QCOMPARE(kliknuti.first().first().toInt(), m_db->Sloupce[0].NajdiKlic(klic.toStdString()));
    }
}

void SeznamTest::hlavickaZmenaSirky() {
    Zobraz();
    auto* hlavicka = m_plocha->findChild<HlavickaSeznamu*>(QStringLiteral("header2Seznam"));
    QSignalSpy sirky(hlavicka, &HlavickaSeznamu::SirkyZmeneny);
    QSignalSpy velikost(hlavicka, &HlavickaSeznamu::VelikostZmenena);
    // Dragging the right edge of the performer section.
    const int okraj = hlavicka->sectionViewportPosition(3) + hlavicka->sectionSize(3) - 1;
    // The performer section covers x 226 to 325, so the press at 325 takes hold of its right
    // border. Moving it by 30 widens the section from 100 to 130 and leaves the other widths
    // unchanged.
    Tahni(hlavicka->viewport(), QPoint(okraj, 10), QPoint(okraj + 30, 10));
    // A drag may report the widths several times on its way, so the number of signals is left open
    // and only the last list is compared.
    QVERIFY(sirky.size() >= 1);
    const QList<int> posledni = sirky.last().first().value<QList<int>>();
    QCOMPARE(posledni, (QList<int>{22, 44, 160, 130, 40, 50, 70, 60}));
    // A fixed section keeps its width.
    sirky.clear();
    const int okrajNahledu = hlavicka->sectionViewportPosition(1) + hlavicka->sectionSize(1) - 1;
    // The same gesture at x = 65, the right border of the thumbnail. A fixed section must neither
    // change nor report widths.
    Tahni(hlavicka->viewport(), QPoint(okrajNahledu, 10), QPoint(okrajNahledu + 30, 10));
    QCOMPARE(hlavicka->sectionSize(1), 44);
    QCOMPARE(sirky.size(), 0);
    m_plocha->resize(900, 500);
    // The window's new size reaches the header through events, hence the wait; the last reported
    // value is the one that counts.
    QTRY_VERIFY_WITH_TIMEOUT(!velikost.isEmpty(), 2000);
    QCOMPARE(velikost.last().first().toInt(), 900);
}

void SeznamTest::nahledSeznamu() {
    TNMediaItem& z = Pridej(TypAudio, "Alfa");
    const int obal = z.Obaly.Pridej();
    z.Obaly[obal].Nahled = JpegBarvy(135, 135, qRgb(220, 20, 20));
    z.Obaly[obal].Nazev = T("Přední strana");
    Pridej(TypVideo, "Beta");  // no cover: nothing in its thumbnail cell
    Naplnit();
    Zobraz();
    const QImage obraz = Vykresli(m_seznam->viewport());
    // The thumbnail is reduced to 40 x 40 and drawn 4 pixels into its cell and 2 below the top of
    // the row, so it covers x 26 to 65 and y 2 to 41. This point is near its middle, and the
    // checks below probe its last pixel and the white just outside it.
    const QRgb stred = Pixel(obraz, 22 + 4 + 20, 2 + 20);
    QVERIFY2(qRed(stred) > 180 && qGreen(stred) < 70 && qBlue(stred) < 70, "the red thumbnail at (x + 4, 2)");
    QCOMPARE(Pixel(obraz, 22 + 4 + 39, 2 + 39), stred);
    QCOMPARE(Pixel(obraz, 22 + 3, 2 + 20), QRgb(0xFFFFFF));
    QCOMPARE(Pixel(obraz, 22 + 4 + 20, 2 + 40), QRgb(0xFFFFFF));
    const int h = m_seznam->VyskaRadku();
    QCOMPARE(Pixel(obraz, 22 + 4 + 20, h + 2 + 20), QRgb(0xFFFFFF));
    // The kind icons at (x + 2, 3) of the first column: something drawn, nothing at x 0.
    int ikona = 0;
    for (int y = 3; y < 3 + 18; ++y) {
        for (int x = 2; x < 20; ++x) {
            ikona += Pixel(obraz, x, h + y) != 0xFFFFFF;
        }
    }
    QVERIFY(ikona > 40);
    QCOMPARE(m_zpravy.Zpravy().size(), size_t{0});
}

void SeznamTest::poskozenyNahledSeHlasiJednou() {
    for (int i = 0; i < 3; ++i) {
        TNMediaItem& z = Pridej(TypAudio, "Alfa");
        z.Obaly.Pridej();
        // Text instead of picture data, in all three visible rows, so decoding fails three times
        // during one paint while one message is expected.
        z.Obaly[0].Nahled = T("tohle není JPEG");
        z.Obaly[0].Nazev = T("Obal");
    }
    Naplnit();
    Zobraz();
    (void)Vykresli(m_seznam->viewport());
    // No message box in the middle of a paint: it comes right after, once for the screen.
    QCOMPARE(m_zpravy.Zpravy().size(), size_t{0});
    QTRY_COMPARE_WITH_TIMEOUT(m_zpravy.Zpravy().size(), size_t{1}, 2000);
    QCOMPARE(m_zpravy.Zpravy()[0],
             test::OcekavanaZprava("Chyba při načítání obrázku!\nObrázek není v podporovaném formátu JPG.",
                                   "CHYBA"));
    (void)Vykresli(m_seznam->viewport());
    // The message is delivered through the event loop, so a count taken straight after the second
    // paint would prove nothing. The short wait gives a repeated message time to arrive.
    QTest::qWait(50);
    QCOMPARE(m_zpravy.Zpravy().size(), size_t{1});
}

void SeznamTest::panelNahledu() {
    TNMediaItem& z = Pridej(TypVideo, "Pelíšky");
    z.Interpret = T("Jan Hřebejk");
    z.PuvodniNazev = T("Cosy Dens");
    z.DatumVydani.Rok = 1999;
    z.Jazyk = T("čeština");
    z.ZemePuvodu = T("Česko");
    // The address contains markup on purpose: it has to appear literally in the label and come
    // back unchanged in the signal.
    z.Homepage = T("http://example.org/<b>x</b>");
    z.Popis = T("Vánoce 1967.");
    z.Hodnoceni = 90;
    Naplnit();
    Zobraz();
    // Makes row 0 current. ZobrazNahled shows the current record and returns the caption for the
    // loan button, so it has to come after this call.
    m_seznam->ObnovPozici();
    QCOMPARE(m_plocha->ZobrazNahled(), QStringLiteral("Půjčit video"));
    auto text = [this](const char* jmeno) {
        auto* popisek = m_plocha->findChild<QLabel*>(QString::fromLatin1(jmeno));
        // A label that isn't found gives a recognisable text, so a renamed control fails a
        // comparison instead of crashing the test.
        return popisek != nullptr ? popisek->text() : QStringLiteral("<missing>");
    };
    QCOMPARE(text("labelNahledNazev"), QStringLiteral("Pelíšky"));
    QCOMPARE(text("labelNahledNazevStin"), QStringLiteral("Pelíšky"));
    QCOMPARE(text("labelNahledInterpret"), QStringLiteral("Jan Hřebejk"));
    QCOMPARE(text("labelNahledInterpretStin"), QStringLiteral("Jan Hřebejk"));
    QCOMPARE(text("labelNahledPuvodniNazev"), QStringLiteral("Cosy Dens"));
    QCOMPARE(text("labelNahledRok"), QStringLiteral("1999"));
    QCOMPARE(text("labelNahledJazyk"), QStringLiteral("čeština"));
    QCOMPARE(text("labelNahledZemePuvodu"), QStringLiteral("Česko"));
    QCOMPARE(text("labelNahledWww"), QStringLiteral("http://example.org/<b>x</b>"));
    QCOMPARE(text("labelNahledPopis"), QStringLiteral("Vánoce 1967."));
    QCOMPARE(text("labelNahledHodnoceni"), QStringLiteral("90%"));
    QCOMPARE(text("labelNahledHodnoceniStin"), QStringLiteral("90%"));
    QCOMPARE(text("labelNahledTyp"), QStringLiteral("VIDEO"));
    QVERIFY(m_plocha->findChild<QLabel*>(QStringLiteral("labelNahledHodnoceni2"))->isVisible());
    QVERIFY(m_plocha->findChild<QLabel*>(QStringLiteral("imgNahledTyp"))->isVisible());
    // The rating stands at the right edge of the inner panel, its caption 4 pixels left of it.
    auto* vnitrek = m_plocha->findChild<QWidget*>(QStringLiteral("p2Detail0"));
    auto* scroll = m_plocha->findChild<QWidget*>(QStringLiteral("scrollNahled"));
    auto* hodnoceni = m_plocha->findChild<QLabel*>(QStringLiteral("labelNahledHodnoceni"));
    auto* hodnoceni2 = m_plocha->findChild<QLabel*>(QStringLiteral("labelNahledHodnoceni2"));
    // The inner panel is 17 pixels narrower than the scroll area around it. The rating is placed
    // from the right edge of this inner panel, 16 pixels away from it.
    QCOMPARE(vnitrek->width(), scroll->width() - 17);
    QCOMPARE(hodnoceni->x(), vnitrek->width() - hodnoceni->width() - 16);
    // QRect::right() is the last pixel inside the rectangle, so 1 is added to reach the edge
    // before the gap of 4. With the rating at x = 400 the caption's right() is 395.
    QCOMPARE(hodnoceni2->geometry().right() + 1 + 4, hodnoceni->x());
    // A click on the address hands it over as it is.
    QSignalSpy odkaz(m_plocha->Nahled(), &PanelNahledu::OdkazKliknut);
    auto* www = m_plocha->findChild<QLabel*>(QStringLiteral("labelNahledWww"));
    QTest::mouseClick(www, Qt::LeftButton, {}, QPoint(3, www->height() / 2));
    QCOMPARE(odkaz.size(), 1);
    QCOMPARE(odkaz.first().first().toString(), QStringLiteral("http://example.org/<b>x</b>"));

    // Year 0 leaves the year empty; the preview follows the current row.
    TNMediaItem& druhy = Pridej(TypAudio, "Bez roku");
    druhy.DatumVydani.Rok = 0;
    // Refilling forgets the current row. The row wanted is therefore written to the tab next, and
    // ObnovPozici makes it current before the preview is shown again.
    Naplnit();
    m_db->Filtry[0].AktualniRadek = 1;
    m_seznam->ObnovPozici();
    m_plocha->ZobrazNahled();
    QCOMPARE(text("labelNahledNazev"), QStringLiteral("Bez roku"));
    QCOMPARE(text("labelNahledRok"), QString());
    QCOMPARE(text("labelNahledTyp"), QStringLiteral("AUDIO"));
}

void SeznamTest::panelNahleduPrazdny() {
    TNMediaItem& z = Pridej(TypAudio, "Alfa");
    z.Pujceno = false;
    // One record is in the list, but ObnovPozici isn't called, so nothing is current. The preview
    // must depend on the current row and not on whether there are records.
    Naplnit();
    Zobraz();
    // No current row.
    QCOMPARE(m_plocha->ZobrazNahled(), QStringLiteral("Půjčit / Vrátit"));
    auto* panel = m_plocha->findChild<QWidget*>(QStringLiteral("p2Detail"));
    QVERIFY(panel->isVisible());
    auto text = [this](const char* jmeno) {
        return m_plocha->findChild<QLabel*>(QString::fromLatin1(jmeno))->text();
    };
    QCOMPARE(text("labelNahledNazev"), QStringLiteral("Bez názvu"));
    QCOMPARE(text("labelNahledNazevStin"), QStringLiteral("Bez názvu"));
    for (const char* jmeno : {"labelNahledHodnoceni", "labelNahledTyp", "labelNahledInterpret",
                              "labelNahledPuvodniNazev", "labelNahledRok", "labelNahledJazyk",
                              "labelNahledZemePuvodu", "labelNahledWww", "labelNahledPopis"}) {
        QCOMPARE(text(jmeno), QString());
    }
    QVERIFY(!m_plocha->findChild<QLabel*>(QStringLiteral("labelNahledHodnoceni2"))->isVisible());
    QVERIFY(!m_plocha->findChild<QLabel*>(QStringLiteral("imgNahledTyp"))->isVisible());
    auto* obrazek = m_plocha->findChild<QLabel*>(QStringLiteral("imgNahled"));
    QVERIFY(obrazek->toolTip().contains(QStringLiteral("Obal není")));
    // The placeholder has the full 135 x 135, the largest size a cover may take in the panel.
    QCOMPARE(obrazek->pixmap().size(), QSize(135, 135));
    // With the preview switched off the panel goes and the caption is the neutral one,
    // even for a current record.
    m_seznam->ObnovPozici();
    m_plocha->NastavZobrazitNahled(false);
    QCOMPARE(m_plocha->ZobrazNahled(), QStringLiteral("Půjčit / Vrátit"));
    QVERIFY(!panel->isVisible());
    QVERIFY(!m_plocha->Rozdelovac()->isVisible());
}

void SeznamTest::panelNahleduObal() {
    TNMediaItem& z = Pridej(TypKniha, "Alfa");
    z.Obaly.Pridej();
    z.Obaly[0].Nahled = JpegBarvy(300, 200, qRgb(20, 20, 200));
    z.Obaly[0].Nazev = T("<b>Přední</b> strana");
    TNMediaItem& poskozeny = Pridej(TypKniha, "Beta");
    poskozeny.Obaly.Pridej();
    poskozeny.Obaly[0].Nahled = T("poškozený");
    Naplnit();
    Zobraz();
    m_seznam->ObnovPozici();
    m_plocha->ZobrazNahled();
    auto* obrazek = m_plocha->findChild<QLabel*>(QStringLiteral("imgNahled"));
    // The 300 x 200 thumbnail is fitted into 135 x 135 with its proportions kept: the width
    // becomes 135 and the height 200 * 135 / 300 = 90.
    QCOMPARE(obrazek->pixmap().size(), QSize(135, 90));
    // The cover's name is the hint, shown as the text it is.
    QVERIFY(obrazek->toolTip().contains(QStringLiteral("&lt;b&gt;Přední&lt;/b&gt; strana")));
    QCOMPARE(m_zpravy.Zpravy().size(), size_t{0});

    // A damaged thumbnail: the placeholder, and its message once, not on every showing.
    m_db->Filtry[0].AktualniRadek = 1;
    m_seznam->ObnovPozici();
    m_plocha->ZobrazNahled();
    // The second call shows the same damaged record again and must not add a message. The count
    // below is taken without running the event loop, so here the message comes during the call
    // itself, unlike the one from the list's painting.
    m_plocha->ZobrazNahled();
    QCOMPARE(obrazek->pixmap().size(), QSize(135, 135));
    QVERIFY(obrazek->toolTip().contains(QStringLiteral("Obal není")));
    QCOMPARE(m_zpravy.Zpravy().size(), size_t{1});
    QCOMPARE(m_zpravy.Zpravy()[0].Titulek, "CHYBA");
}

void SeznamTest::textTlacitkaPujcky_data() {
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("pujceno");
    QTest::addColumn<QString>("text");
    QTest::newRow("audio") << 1 << false << QStringLiteral("Půjčit audio");
    QTest::newRow("video") << 2 << false << QStringLiteral("Půjčit video");
    QTest::newRow("book") << 3 << false << QStringLiteral("Půjčit knihu");
    QTest::newRow("audio lent") << 1 << true << QStringLiteral("Vrátit audio");
    QTest::newRow("video lent") << 2 << true << QStringLiteral("Vrátit video");
    QTest::newRow("book lent") << 3 << true << QStringLiteral("Vrátit knihu");
    // A kind other than the three known ones gets the neutral caption, even though the record is
    // marked as lent.
    QTest::newRow("another kind") << 9 << true << QStringLiteral("Půjčit / Vrátit");
}

void SeznamTest::textTlacitkaPujcky() {
    QFETCH(int, typ);
    QFETCH(bool, pujceno);
    QFETCH(QString, text);
    // The caption is worked out by a static function from the record's kind and loan flag alone,
    // so no list, database or window is involved.
    TNMediaItem zaznam;
    zaznam.Typ = typ;
    zaznam.Pujceno = pujceno;
    QCOMPARE(PanelNahledu::TextTlacitkaPujcky(&zaznam), text);
}

void SeznamTest::ceskyFormatSystemu() {
    // A date picture handed to the list, a Czech locale's own, reads the way that
    // locale shows dates.
    const QLocale cesky(QLocale::Czech, QLocale::CzechRepublic);
    // The pattern is taken from the locale and the expected text is formatted by the same locale,
    // so the test holds whatever short format the installed Qt has for Czech.
    const QString vzor = cesky.dateFormat(QLocale::ShortFormat);
    const int32_t i = m_db->Pujcky.Pridej();
    TNMediaPujcka& pujcka = m_db->Pujcky.Polozky[static_cast<size_t>(i)];
    // The order is day, month, year: this is 5 June 2011, which matches QDate(2011, 6, 5) in the
    // expected text.
    pujcka.PujcenoDne = TNDatumCas::Datum(5, 6, 2011);
    pujcka.MaVratitDne = TNDatumCas::Datum(19, 12, 2011);
    TNMediaItem& z = Pridej(TypAudio, "Alfa");
    z.Pujceno = true;
    // A record refers to its loan by the loan's ID, not by the index that Pridej returned.
    z.IDPujcky = pujcka.ID;
    m_seznam->NastavFormatDatumu(vzor);
    Naplnit();
    const QString text = m_seznam->Model().data(m_seznam->Model().index(0, 0)).toString();
    const QString pujceno = QStringLiteral("\tOd: ") + cesky.toString(QDate(2011, 6, 5), vzor) +
                            QStringLiteral("\nDo: ") + cesky.toString(QDate(2011, 12, 19), vzor);
    // The loan is the last visible column, so its two lines end the row's text. The leading tab in
    // the expected part proves that nothing precedes them in the cell.
    QVERIFY2(text.endsWith(pujceno), qPrintable(text));
}

void SeznamTest::vychoziDatumPujcky() {
    // Whatever the machine's locale is, a fresh list writes the loan dates as a Czech
    // user does.
    const int32_t i = m_db->Pujcky.Pridej();
    TNMediaPujcka& pujcka = m_db->Pujcky.Polozky[static_cast<size_t>(i)];
    pujcka.PujcenoDne = TNDatumCas::Datum(1, 12, 2026);
    pujcka.MaVratitDne = TNDatumCas::Datum(2, 1, 2027);
    TNMediaItem& z = Pridej(TypAudio, "Alfa");
    z.Pujceno = true;
    z.IDPujcky = pujcka.ID;
    // A second area over the same database, because the list made by init has already been given a
    // date format. This one must be left without a call to NastavFormatDatumu.
    PlochaSeznamu plocha;
    plocha.NastavDatabazi(m_db.get(), m_databaze.get());
    plocha.NastavRezim(0);
    auto* seznam = plocha.findChild<SeznamZaznamu*>(QStringLiteral("list2Seznam"));
    seznam->Naplnit(1);
    const QString text = seznam->Model().data(seznam->Model().index(0, 0)).toString();
    // The default writes days and months without leading zeros and without spaces after the dots:
    // 1.12.2026 and 2.1.2027.
    QVERIFY2(text.endsWith(QStringLiteral("\tOd: 1.12.2026\nDo: 2.1.2027")), qPrintable(text));
}

void SeznamTest::dlouhyTextKonciTrojteckou_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("sirka");
    // The performer (left-aligned, 100 pixels) and the loan dates (right-aligned, 60).
    QTest::newRow("performer") << kXInterpret << 100;
    // The loan cell starts at 226 + 100 + 40 + 50 + 70 = 486 and ends with the last column at 546.
    QTest::newRow("loan") << kXInterpret + 100 + 40 + 50 + 70 << 60;
}

void SeznamTest::dlouhyTextKonciTrojteckou() {
    // A cell too narrow for its text shows the text's beginning from the cell's left
    // margin and "…" at its end: exactly what a record holding that shortened text shows.
    QFETCH(int, x);
    QFETCH(int, sirka);
    const QString dlouhy = QString::fromUtf8("Šťastné úterý, den pražských zvonů");
    const int32_t i = m_db->Pujcky.Pridej();
    TNMediaPujcka& pujcka = m_db->Pujcky.Polozky[static_cast<size_t>(i)];
    pujcka.PujcenoDne = TNDatumCas::Datum(1, 12, 2026);
    pujcka.MaVratitDne = TNDatumCas::Datum(2, 1, 2027);
    Pridej(TypAudio, "Alfa");
    TNMediaItem& dlouha = Pridej(TypAudio, "Beta");
    dlouha.Interpret = *ZQString(dlouhy);
    dlouha.Pujceno = true;
    dlouha.IDPujcky = pujcka.ID;
    m_seznam->NastavFormatDatumu(QStringLiteral("d.M.yyyy"));
    Naplnit();
    Zobraz();
    m_plocha->Nahled()->setFocus();
    const QFontMetrics miry(m_seznam->font());
    const QString text = x == kXInterpret ? dlouhy : QStringLiteral("Od: 1.12.2026");
    // A precondition of the test, not of the list: with a font so narrow that the text fits,
    // nothing would be shortened and the rest would prove nothing.
    QVERIFY(miry.horizontalAdvance(text) > sirka - 6);
    // The width left for text is the cell without its margins. The performer loses 5 pixels at the
    // left, 100 - 5 = 95; the right-aligned loan loses 5 at the left and 6 at the right, 60 - 11 =
    // 49.
    const QString kratky = miry.elidedText(text, Qt::ElideRight, x == kXInterpret ? sirka - 5 : sirka - 11);
    QVERIFY(kratky.endsWith(QChar(0x2026)));
    const QImage obraz = Vykresli(m_seznam->viewport());
    const int h = m_seznam->VyskaRadku();
    // Nothing is cut at the cell's left: its first 5 pixels hold no ink.
    for (int y = h; y < 2 * h - 1; ++y) {
        for (int sloupec = x; sloupec < x + 5; ++sloupec) {
            QVERIFY2(qGray(obraz.pixel(sloupec, y)) >= 128,
                     qPrintable(QStringLiteral("%1,%2").arg(sloupec).arg(y)));
        }
    }
    // The comparison with a stored short text works for the performer only. The loan text is put
    // together from dates, so no record can hold its shortened form.
    if (x != kXInterpret) {
        return;
    }
    TNMediaItem& vzor = Pridej(TypAudio, "Gama");
    vzor.Interpret = *ZQString(kratky);
    Naplnit();
    const QImage sVzorem = Vykresli(m_seznam->viewport());
    // Row 1 holds the long text and row 2 the shortened one. Both cells are cut from the same
    // picture, so font and smoothing are equal and the pixels must match exactly.
    QCOMPARE(sVzorem.copy(x, h, sirka, h), sVzorem.copy(x, 2 * h, sirka, h));
}

void SeznamTest::rozdelovacNechaRadek() {
    for (int i = 0; i < 20; ++i) {
        Pridej(TypAudio, "Alfa");
    }
    Naplnit();
    // As the window starts: the panel is shown before the window has its size.
    m_plocha->NastavVyskuNahledu(145);
    // The panel's height is set while the window is still hidden and has no final layout. It must
    // survive the first layout, which is why the 145 is checked only after showing.
    m_plocha->ZobrazNahled();
    Zobraz();
    auto* panel = m_plocha->findChild<QWidget*>(QStringLiteral("p2Detail"));
    auto* rozdelovac = m_plocha->findChild<QSplitterHandle*>(QStringLiteral("split2Detail"));
    QVERIFY(rozdelovac != nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(panel->height(), 145, 2000);
    QCOMPARE(rozdelovac->height(), 5);
    // A taller window gives its height to the list; the panel keeps its own.
    m_plocha->resize(700, 600);
    // The header takes 21 pixels, the splitter handle 5 and the panel 145, which leaves 600 - 171
    // = 429 for the list, and 329 once the window is back at 500.
    QTRY_COMPARE_WITH_TIMEOUT(m_seznam->height(), 600 - 21 - 5 - 145, 2000);
    QCOMPARE(panel->height(), 145);
    m_plocha->resize(700, 500);
    QTRY_COMPARE_WITH_TIMEOUT(m_seznam->height(), 500 - 21 - 5 - 145, 2000);
    QSignalSpy vyska(m_plocha.get(), &PlochaSeznamu::VyskaNahleduZmenena);

    // Dragged to the very top: one row of the list and 5 pixels stay.
    const QPoint stred(rozdelovac->width() / 2, 2);
    // The points are relative to the handle, which itself moves during the drag. The distance of
    // 1000 exceeds the window's height, so the limit decides where the handle stops and not the
    // exact path.
    Tahni(rozdelovac, stred, stred - QPoint(0, 1000));
    QCOMPARE(m_seznam->height(), m_seznam->VyskaRadku() + 5);
    QCOMPARE(panel->height(), m_plocha->MaxVyskaNahledu());
    // With rows of 45 pixels the panel may take 500 - 21 - 5 - 45 - 5 = 424, while the list keeps
    // 50.
    QCOMPARE(panel->height(), 500 - 21 - 5 - m_seznam->VyskaRadku() - 5);
    QVERIFY(!vyska.isEmpty());
    // The last reported height must be the limited one actually in use, not the one the mouse
    // asked for, so that a receiver storing it gets a usable value.
    QCOMPARE(vyska.last().first().toInt(), panel->height());
    QCOMPARE(m_plocha->VyskaNahledu(), panel->height());

    // Dragged to the bottom: the panel keeps 15 pixels.
    Tahni(rozdelovac, stred, stred + QPoint(0, 1000));
    QCOMPARE(panel->height(), 15);

    // A stored height larger than the area is cut down as well.
    m_plocha->NastavVyskuNahledu(5000);
    // The limit applies to a height set from code just as to one set by dragging, and it takes
    // effect at once, with no pass through the event loop.
    QCOMPARE(panel->height(), m_plocha->MaxVyskaNahledu());
}

// Generates main with a QApplication, which widgets need, and runs the test slots. The class with
// Q_OBJECT is defined in a source file and not in a header, so its generated moc code has to be
// included after it.
QTEST_MAIN(SeznamTest)
#include "SeznamTest.moc"
