// Cell texts of the record list, the date pictures and the row-height rule.
#include <QLocale>
#include <QTest>
#include <string>
#include <vector>

#include "catalogue/TNMediaList.h"
#include "core/Cp1250.h"
#include "core/TNCommon.h"
#include "mainwindow/seznam/TextBunky.h"
#include "tests/support/DocasnaSlozka.h"

using namespace diskotar;

namespace {

// Literals here are UTF-8, so they pass through this conversion before being stored in a record.
TNString T(const char* utf8) {
    return TNString::ZUtf8(utf8);
}

// A cell's text comes back in Windows-1250, while QString::fromStdString reads UTF-8. Without this
// step "Novák" would not compare equal to the expected text.
std::string Utf8(const std::string& cp1250) {
    return cp1250::DoUtf8(cp1250);
}

// The short date picture of a Czech desktop, fixed so that no test depends on the
// machine's locale.
constexpr std::string_view kCeskeDatum = "d. M. yyyy";

}  // namespace

// Qt Test calls init() before each data row as well as before each plain test, so a row may change
// its record without affecting the next one. That matters because TextBunky can write to the
// record it is given.
class TextBunkyTest : public QObject {
    Q_OBJECT

    TNCommon m_common;
    // Declared after m_common, from which it is built, so it is also destroyed before it.
    std::unique_ptr<TNMediaList> m_db;

    // Records the table below refers to by number.
    enum Zaznam { Plny, Kopie, Opravovany, JinyOriginal, Pocet };

private slots:
    void initTestCase();
    void init();
    void textBunky_data();
    void textBunky();
    void chybejiciPujckaSeOpravi();
    void formatDatumu_data();
    void formatDatumu();
    void ceskyFormatSystemu();
    void vyskaRadku_data();
    void vyskaRadku();
};

// Runs once, before the first init(), so the character table is loaded by the time records are
// filled.
void TextBunkyTest::initTestCase() {
    m_common.NactiTabulku(test::TabulkaZnaku());
}

void TextBunkyTest::init() {
    m_db = std::make_unique<TNMediaList>(m_common);
    TNMediaList& db = *m_db;
    const int32_t pujcka = db.Pujcky.Pridej();
    // Pridej returns a position in Polozky, while a record refers to its loan by ID, hence p.ID
    // rather than this index further down. The reference is used until the end of the method, so
    // no further loan may be added after it.
    TNMediaPujcka& p = db.Pujcky.Polozky[static_cast<size_t>(pujcka)];
    p.PujcenoDne = TNDatumCas::Datum(5, 6, 2011);
    p.MaVratitDne = TNDatumCas::Datum(19, 6, 2011);
    p.CeleJmeno = T("Jan Novák");

    // The returned index must equal the enumerator, otherwise Zaznamy[Kopie] and the others would
    // address the wrong record. Pocet is the number of records, not a record itself. Adding them
    // before taking references also keeps later growth from moving them.
    for (int i = 0; i < Pocet; ++i) {
        QCOMPARE(db.Pridej(TypAudio), i);
    }
    TNMediaItem& z = db.Zaznamy[Plny];
    z.ID = 42;
    z.Kod = T("A-7");
    z.Nazev = T("Píseň o řece");
    z.PuvodniNazev = T("River Song");
    z.Interpret = T("Kühn");
    z.DatumPorizeni = TNDatumCas::Datum(3, 2, 2001);
    // Prices are whole hellers: 12345 shows as "123,45 Kč".
    z.PorizovaciCena = 12345;
    z.DatumVydani = TNDatumCas::Datum(9, 8, 1999);
    z.Jazyk = T("čeština");
    z.ZemePuvodu = T("Česko");
    z.Original = 1;
    z.Hodnoceni = 80;
    z.MamShlednuto = true;
    z.Umisteni = T("Police 3");
    z.Homepage = T("http://example.org/");
    z.FanClubHomepage = T("http://fans.example.org/");
    z.EAN = T("8590000000001");
    z.Vytvoreno = TNDatumCas::Datum(1, 2, 2003);
    // Datum takes just day, month and year, so the time of day is set separately for the columns
    // that show it.
    z.Vytvoreno.Hodina = 4;
    z.Vytvoreno.Minuta = 5;
    z.Zmeneno = TNDatumCas::Datum(31, 12, 2010);
    z.Zmeneno.Hodina = 23;
    z.Zmeneno.Minuta = 59;
    z.Pujceno = true;
    z.IDPujcky = p.ID;
    // A zero fee on a lent record has to show as "0,00 Kč", not as an empty cell.
    z.Pujcovne = 0;

    TNMediaItem& k = db.Zaznamy[Kopie];
    k.Original = 2;
    // Year 0 stands for an unknown year of issue and leaves the year column empty.
    k.DatumVydani = TNDatumCas::Datum(1, 1, 0);
    k.PorizovaciCena = 5;
    // 100000 hellers give "1000,00 Kč", which pins down that thousands are not separated.
    k.Pujcovne = 100000;

    TNMediaItem& o = db.Zaznamy[Opravovany];
    o.Pujceno = true;
    o.IDPujcky = 99;  // no such loan
    o.Original = 0;
    o.Hodnoceni = 0;
    // Checks the sign of a split amount: -150 has to become "-1,50 Kč", with one minus in front
    // and none in the hellers.
    o.PorizovaciCena = -150;

    // Neither 1 nor 2, so the column has no word for it and stays empty.
    db.Zaznamy[JinyOriginal].Original = 7;
}

void TextBunkyTest::textBunky_data() {
    QTest::addColumn<int>("zaznam");
    QTest::addColumn<QString>("klic");
    QTest::addColumn<int>("radek");
    QTest::addColumn<int>("radkuSloupce");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tucne");

    // The expected text contains Czech letters and is read as UTF-8; the keys are plain ASCII, so
    // Latin-1 is enough. Bold is expected just where a row says so.
    auto r = [](const char* jmeno, int zaznam, const char* klic, int radek, int radku, const char* text,
                bool tucne = false) {
        QTest::newRow(jmeno) << zaznam << QString::fromLatin1(klic) << radek << radku
                             << QString::fromUtf8(text) << tucne;
    };
    r("ID", Plny, "slID", 1, 1, "42");
    r("ID has no second line", Plny, "slID", 2, 2, "");
    r("Kod bold", Plny, "slKod", 1, 1, "A-7", true);
    r("Nazev bold", Plny, "slNazev", 1, 2, "Píseň o řece", true);
    r("Nazev line 2 original name", Plny, "slNazev", 2, 2, "River Song");
    r("Nazev line 2 of a one-line column", Plny, "slNazev", 2, 1, "");
    r("Nazev2 bold", Plny, "slNazev2", 1, 1, "Píseň o řece", true);
    r("Nazev2 two lines", Plny, "slNazev2", 2, 2, "River Song");
    r("PuvodniNazev", Plny, "slPuvodniNazev", 1, 1, "River Song");
    r("Interpret", Plny, "slInterpret", 1, 1, "Kühn");
    // This date has a fixed padded form, "03.02.2001". The loan dates below follow the picture
    // passed in instead, so 5 June 2011 appears there as "5. 6. 2011".
    r("DatumPorizeni", Plny, "slDatumPorizeni", 1, 1, "03.02.2001");
    r("PorizovaciCena with hellers", Plny, "slPorizovaciCena", 1, 1, "123,45 Kč");
    r("PorizovaciCena below a crown", Kopie, "slPorizovaciCena", 1, 1, "0,05 Kč");
    r("PorizovaciCena negative", Opravovany, "slPorizovaciCena", 1, 1, "-1,50 Kč");
    r("DatumVydani", Plny, "slDatumVydani", 1, 1, "09.08.1999");
    r("RokVydani", Plny, "slRokVydani", 1, 1, "1999");
    r("RokVydani 0 is empty", Kopie, "slRokVydani", 1, 1, "");
    r("Jazyk", Plny, "slJazyk", 1, 1, "čeština");
    r("Zeme", Plny, "slZeme", 1, 1, "Česko");
    r("Original 1", Plny, "slOriginal", 1, 1, "Originál");
    r("Original 2", Kopie, "slOriginal", 1, 1, "Kopie");
    r("Original 0", Opravovany, "slOriginal", 1, 1, "");
    r("Original other", JinyOriginal, "slOriginal", 1, 1, "");
    r("Hodnoceni", Plny, "slHodnoceni", 1, 1, "80 %");
    r("Hodnoceni 0", Opravovany, "slHodnoceni", 1, 1, "0 %");
    r("Pujceno from", Plny, "slPujceno", 1, 2, "Od: 5. 6. 2011");
    r("Pujceno until", Plny, "slPujceno", 2, 2, "Do: 19. 6. 2011");
    r("Pujceno one line has no until", Plny, "slPujceno", 2, 1, "");
    r("Pujceno2 from", Plny, "slPujceno2", 1, 1, "Od: 5. 6. 2011");
    r("Pujceno not lent", Kopie, "slPujceno", 1, 2, "NE");
    r("Pujceno not lent line 2", Kopie, "slPujceno", 2, 2, "");
    // The record says it is lent, but loan 99 does not exist, so the cell reads as if it were not
    // lent.
    r("Pujceno loan missing", Opravovany, "slPujceno", 1, 2, "NE");
    r("Pujcovne", Kopie, "slPujcovne", 1, 1, "1000,00 Kč");
    r("Pujcovne zero", Plny, "slPujcovne", 1, 1, "0,00 Kč");
    r("Pujcujici", Plny, "slPujcujici", 1, 1, "Jan Novák");
    r("Pujcujici not lent", Kopie, "slPujcujici", 1, 1, "");
    r("Pujcujici loan missing", Opravovany, "slPujcujici", 1, 1, "");
    r("Homepage", Plny, "slHomepage", 1, 1, "http://example.org/");
    r("FanClubHomepage", Plny, "slFanClubHomepage", 1, 1, "http://fans.example.org/");
    r("EAN", Plny, "slEAN", 1, 1, "8590000000001");
    r("MamShlednuto set", Plny, "slMamShlednuto", 1, 1, "ANO");
    r("MamShlednuto clear", Kopie, "slMamShlednuto", 1, 1, "NE");
    r("Umisteni", Plny, "slUmisteni", 1, 1, "Police 3");
    r("Vytvoreno", Plny, "slVytvoreno", 1, 1, "01.02.2003 04:05");
    r("Zmeneno", Plny, "slZmeneno", 1, 1, "31.12.2010 23:59");
    // Picture columns give an empty text, the same result as the unknown key below.
    r("Typ is a picture", Plny, "slTyp", 1, 1, "");
    r("Nahled is a picture", Plny, "slNahled", 1, 1, "");
    r("unknown key", Plny, "slNeznamy", 1, 1, "");
}

void TextBunkyTest::textBunky() {
    QFETCH(int, zaznam);
    QFETCH(QString, klic);
    QFETCH(int, radek);
    QFETCH(int, radkuSloupce);
    QFETCH(QString, text);
    QFETCH(bool, tucne);
    const TNTextBunky bunka = TextBunky(m_db->Zaznamy[static_cast<size_t>(zaznam)], m_db->Pujcky,
                                        klic.toStdString(), radek, radkuSloupce, kCeskeDatum);
    // Both sides are compared as QString, so a failure prints readable Czech letters instead of
    // bytes.
    QCOMPARE(QString::fromStdString(Utf8(bunka.Text)), text);
    QCOMPARE(bunka.Tucne, tucne);
}

void TextBunkyTest::chybejiciPujckaSeOpravi() {
    TNMediaItem& opravovany = m_db->Zaznamy[Opravovany];
    TNMediaItem& plny = m_db->Zaznamy[Plny];
    const int32_t pujcka = plny.IDPujcky;
    // Only the loan-state columns repair; the borrower column merely finds nothing.
    (void)TextBunky(opravovany, m_db->Pujcky, "slPujcujici", 1, 1);
    QCOMPARE(opravovany.Pujceno, true);
    (void)TextBunky(opravovany, m_db->Pujcky, "slPujceno2", 2, 2);
    // The repair changes both fields together: the flag is cleared and the reference becomes -1,
    // meaning no loan.
    QCOMPARE(opravovany.Pujceno, false);
    QCOMPARE(opravovany.IDPujcky, -1);
    // A loan that exists is left alone.
    (void)TextBunky(plny, m_db->Pujcky, "slPujceno", 1, 2);
    QCOMPARE(plny.Pujceno, true);
    QCOMPARE(plny.IDPujcky, pujcka);
    // Once its loan is gone, the lent record is repaired too.
    m_db->Pujcky.Polozky.clear();
    // The record still carries its old loan ID here. This single call both returns "NE" and
    // repairs the record, as the next two checks show.
    QCOMPARE(Utf8(TextBunky(plny, m_db->Pujcky, "slPujceno", 1, 2).Text), std::string("NE"));
    QCOMPARE(plny.Pujceno, false);
    QCOMPARE(plny.IDPujcky, -1);
}

void TextBunkyTest::formatDatumu_data() {
    QTest::addColumn<QString>("vzor");
    QTest::addColumn<int>("den");
    QTest::addColumn<int>("mesic");
    QTest::addColumn<int>("rok");
    QTest::addColumn<QString>("text");
    auto r = [](const char* jmeno, const char* vzor, int d, int m, int y, const char* text) {
        QTest::newRow(jmeno) << QString::fromUtf8(vzor) << d << m << y << QString::fromUtf8(text);
    };
    r("czech short", "d. M. yyyy", 5, 6, 2011, "5. 6. 2011");
    r("czech short two digits", "d. M. yyyy", 25, 12, 2011, "25. 12. 2011");
    r("padded", "dd.MM.yyyy", 5, 6, 2011, "05.06.2011");
    r("two-digit year", "dd.MM.yy", 5, 6, 2011, "05.06.11");
    // The year is taken modulo 100 and padded, so 2000 gives "00" rather than "0".
    r("two-digit year 2000", "d.M.yy", 1, 1, 2000, "1.1.00");
    r("iso", "yyyy-MM-dd", 5, 6, 2011, "2011-06-05");
    // The d inside the quotes is literal, the one before them is the day: 5, then d, then 6.
    r("quoted text", "d'd'M", 5, 6, 2011, "5d6");
    r("quote of a quote", "d''M", 5, 6, 2011, "5'6");
    // Month names are not produced; three letters give the same two digits as MM, so June is "06".
    r("month name as number", "d. MMM yyyy", 5, 6, 2011, "5. 06 2011");
    // The weekday letters vanish but the space after them is kept, so the result starts with a
    // space.
    r("weekday name dropped", "ddd d.M.", 5, 6, 2011, " 5.6.");
    r("year 0", "d.M.yyyy", 1, 1, 0, "1.1.0000");
    // A quote that is never closed makes the rest of the picture literal, hence ".M" instead of
    // the month.
    r("unterminated quote", "d'.M", 5, 6, 2011, "5.M");
}

void TextBunkyTest::formatDatumu() {
    QFETCH(QString, vzor);
    QFETCH(int, den);
    QFETCH(int, mesic);
    QFETCH(int, rok);
    QFETCH(QString, text);
    const TNDatumCas datum = TNDatumCas::Datum(static_cast<uint16_t>(den), static_cast<uint16_t>(mesic),
                                               static_cast<uint16_t>(rok));
    QCOMPARE(QString::fromStdString(FormatujDatum(datum, vzor.toStdString())), text);
}

void TextBunkyTest::ceskyFormatSystemu() {
    // The desktop hands over its short date picture; a Czech desktop's one is read
    // the way the desktop itself shows dates.
    const QLocale cesky(QLocale::Czech, QLocale::CzechRepublic);
    const QString vzor = cesky.dateFormat(QLocale::ShortFormat);
    const QDate datum(2011, 6, 5);
    // The expected text is produced by Qt from the same picture, so the test holds whichever short
    // format the installed Qt has for Czech. Note the argument orders: QDate takes year, month,
    // day, but Datum takes day, month, year.
    QCOMPARE(QString::fromStdString(FormatujDatum(TNDatumCas::Datum(5, 6, 2011), vzor.toStdString())),
             cesky.toString(datum, vzor));
}

void TextBunkyTest::vyskaRadku_data() {
    QTest::addColumn<int>("rezim");
    QTest::addColumn<int>("vyska");
    // Line height 14: every default mode shows thumbnails (44 + 1).
    QTest::newRow("mode 0") << 0 << 45;
    QTest::newRow("mode 1") << 1 << 45;
    QTest::newRow("mode 2") << 2 << 45;
    QTest::newRow("mode 3") << 3 << 45;
    // -1 and -2 are codes of this test, not list modes; vyskaRadku() turns them into column
    // visibility. Here two text lines decide the height: 2 * 14 + 7 + 1 = 36.
    QTest::newRow("two lines without thumbnail") << -1 << 2 * 14 + 7 + 1;
    // With no visible column one line remains: 14 + 1 = 15.
    QTest::newRow("nothing visible") << -2 << 15;
}

void TextBunkyTest::vyskaRadku() {
    QFETCH(int, rezim);
    QFETCH(int, vyska);
    TNSloupce sloupce;
    if (rezim >= 0) {
        TNMediaList::VychoziSloupce(sloupce, rezim);
    } else {
        TNMediaList::VychoziSloupce(sloupce, 0);
        for (TNSloupec& s : sloupce.Sloupce) {
            const bool nahled = s.Klic.Pohled() == "slNahled";
            // For -1 every column except the thumbnail is shown; for -2 the first condition fails
            // and all are hidden.
            s.Viditelny = rezim == -1 && !nahled;
        }
    }
    QCOMPARE(sloupce.VyskaRadku(14), vyska);
}

// No application object is created; the tests work with plain values and need no window or event
// loop.
QTEST_APPLESS_MAIN(TextBunkyTest)
#include "TextBunkyTest.moc"
