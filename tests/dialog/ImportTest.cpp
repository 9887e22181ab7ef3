// Page "Import" over real files: the preview's counts, the mapping of a CSV file's columns and
// its remembered choice, duplicates skipped or added, a cancel, and the borrowers of the loans an
// import brings.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>
#include <fstream>

#include "catalogue/SouborImportu.h"
#include "catalogue/TNDatabaze.h"
#include "catalogue/TNMediaList.h"
#include "core/Cp1250.h"
#include "dialog/NazvyStranek.h"
#include "dialog/import/PripravaImportu.h"
#include "tests/dialog/Pomocne.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/support/PevneHodnotyDatabaze.h"

namespace diskotar::test {

namespace {

// Semicolons and Windows-1250, as a Czech spreadsheet saves them.
const std::string kTabulka = *cp1250::ZUtf8(
    "Název;Autor;Rok;Police\r\n"
    "Babička;Božena Němcová;1855;A1\r\n"
    "R.U.R.;Karel Čapek;1920;A2\r\n"
    "Krakatit;Karel Čapek;1924;B1\r\n");

// Binary mode keeps the "\r\n" line ends and the Windows-1250 bytes as given. The stream is a
// temporary, closed at the end of its statement, so the file is complete before the caller reads
// it.
std::filesystem::path Zapis(const DocasnaSlozka& slozka, const char* nazev, const std::string& bajty) {
    const std::filesystem::path cesta = slozka / nazev;
    std::ofstream(cesta, std::ios::binary) << bajty;
    return cesta;
}

QStringList Polozky(const QListWidget* seznam) {
    QStringList v;
    for (int i = 0; i < seznam->count(); ++i) {
        v.append(seznam->item(i)->text());
    }
    return v;
}

}  // namespace

// The slots call the same loaders and the same page as the program. Q_OBJECT in a .cpp file is why
// the .moc file is included at the end, after the class.
class ImportTest : public QObject {
    Q_OBJECT
private slots:
    void NahledUkazujeMapovaniAImportPridaZaznamy();
    void ZapamatovaneMapovaniPlatiProStejnouHlavicku();
    void DuplicitySePreskakujiNeboPridaji_data();
    void DuplicitySePreskakujiNeboPridaji();
    void ZruseniNicNepridava();
    void VypujcovatelBezKontaktuDostaneKontakt();
    void SbirkaTellicoPrinasiObalyDoSlozkyObalu();
};

// Follows one CSV file from loading through the preview to the records in the database, changing
// one column's mapping twice on the way.
void ImportTest::NahledUkazujeMapovaniAImportPridaZaznamy() {
    DocasnaSlozka slozka;
    ProstrediTestu p;
    p.Db.NovaDatabaze();
    TNPripravaImportu im;
    im.Soubor = Zapis(slozka, "knihy.csv", kTabulka);
    // The setup is passed in because it holds the mappings remembered from earlier imports. It has
    // none here, so the default mapping is what the page shows.
    im.Vstup = NactiImport(p.Setup, im.Soubor);
    QVERIFY(im.Vstup.Davka.Ok);
    p.Prostredi.Import = &im;
    OknoStranky okno(p, stranka::Import, 0, 0);
    QVERIFY(okno.Otevri());

    QCOMPARE(okno.Pole<QLabel>("label37Pocty")->text(),
             QStringLiteral("Přidá se záznamů: 3 (hudba 0, video 0, knihy 3)"));
    QVERIFY(okno.Pole<QGroupBox>("group37Mapovani")->isVisible());
    auto* tabulka = okno.Pole<QTableWidget>("table37Mapovani");
    // One table row for each column of the CSV file: Název, Autor, Rok and Police.
    QCOMPARE(tabulka->rowCount(), 4);
    QCOMPARE(tabulka->columnCount(), 5);  // the column, its field and three rows
    // Row 1 is the file's second column. Cell 0 has its header and cell 2 its value in the first
    // record, so the file's columns are shown as rows.
    QCOMPARE(tabulka->item(1, 0)->text(), QStringLiteral("Autor"));
    QCOMPARE(tabulka->item(1, 2)->text(), QStringLiteral("Božena Němcová"));
    QCOMPARE(okno.Pole<QComboBox>("combo37Pole1")->currentText(),
             QStringLiteral("Interpret / Režie / Autor"));
    // "Police" is no field the program knows: it goes into the note until the user says where.
    auto* police = okno.Pole<QComboBox>("combo37Pole3");
    QCOMPARE(police->currentText(), QStringLiteral("Do poznámky (Sloupec: hodnota)"));
    QCOMPARE(Polozky(okno.Pole<QListWidget>("list37Preskoceno")),
             QStringList{QStringLiteral("Nic, převezme se všechno.")});

    // Choices are found by their text, so their order in the box may change. Each change must show
    // at once in the list of what is left out.
    police->setCurrentIndex(police->findText(QStringLiteral("(nepřevádět)")));
    QCOMPARE(Polozky(okno.Pole<QListWidget>("list37Preskoceno")),
             QStringList{QStringLiteral("Sloupec „Police“ se nepřevádí.")});
    police->setCurrentIndex(police->findText(QStringLiteral("Umístění")));
    QCOMPARE(Polozky(okno.Pole<QListWidget>("list37Preskoceno")),
             QStringList{QStringLiteral("Nic, převezme se všechno.")});

    // On this page the Save button runs the import; until this click the page has only shown a
    // preview.
    okno.Dialog.TlacitkoUlozit()->click();
    QCOMPARE(p.Db.Zaznamy.size(), size_t{3});
    QCOMPARE(im.Pridano, 3);
    // Index of the first record added, which is 0 because the database was empty.
    QCOMPARE(im.PrvniNovy, 0);
    // Index 1 is the second data line, "R.U.R.;Karel Čapek;1920;A2". Finding A2 in Umisteni shows
    // that the last choice made for "Police" reached the records, not just the preview.
    const TNMediaItem& z = p.Db.Zaznamy[1];
    QCOMPARE(z.Typ, TypKniha);
    QCOMPARE(z.Nazev, TNString::ZUtf8("R.U.R."));
    QCOMPARE(z.Interpret, TNString::ZUtf8("Karel Čapek"));
    QCOMPARE(z.Umisteni, TNString::ZUtf8("A2"));
    QCOMPARE(z.DatumVydani.Rok, uint16_t{1920});
}

// Imports once with a changed mapping, then loads two more files with the same setup to see which
// of them gets that mapping back.
void ImportTest::ZapamatovaneMapovaniPlatiProStejnouHlavicku() {
    DocasnaSlozka slozka;
    ProstrediTestu p;
    p.Db.NovaDatabaze();
    TNPripravaImportu im;
    im.Soubor = Zapis(slozka, "knihy.csv", kTabulka);
    im.Vstup = NactiImport(p.Setup, im.Soubor);
    p.Prostredi.Import = &im;
    {
        // The window lives only in this block, so what the later loads remember must come from
        // p.Setup and not from an open page.
        OknoStranky okno(p, stranka::Import, 0, 0);
        QVERIFY(okno.Otevri());
        auto* druh = okno.Pole<QComboBox>("combo37Druh");
        // The file was taken for books; the new kind must move all three records from "knihy" to
        // "video" in the counts.
        druh->setCurrentIndex(1);  // video
        auto* police = okno.Pole<QComboBox>("combo37Pole3");
        police->setCurrentIndex(police->findText(QStringLiteral("Umístění")));
        QCOMPARE(okno.Pole<QLabel>("label37Pocty")->text(),
                 QStringLiteral("Přidá se záznamů: 3 (hudba 0, video 3, knihy 0)"));
        okno.Dialog.TlacitkoUlozit()->click();
    }
    // The same header row in another file comes back with the choice; another header does not.
    const TNSouborImportu znovu = NactiImport(p.Setup, Zapis(slozka, "dalsi.csv", kTabulka));
    // The file name differs and the header row is the same, so the mapping is tied to the header.
    // Both the kind and the field of column 3 return.
    QCOMPARE(znovu.Pouzite.Druh, TypVideo);
    QCOMPARE(znovu.Pouzite.Sloupce[3], TNCilCsv::Umisteni);
    // The remembered mapping is applied while loading: "A1" from the first line is already in
    // Umisteni with no page opened.
    QCOMPARE(znovu.Davka.Zaznamy[0].Zaznam.Umisteni, TNString::ZUtf8("A1"));
    const TNSouborImportu jiny =
        NactiImport(p.Setup, Zapis(slozka, "jiny.csv", "Název;Autor;Rok;Regál\r\nX;Y;2000;C\r\n"));
    // One header differs, "Regál" instead of "Police", and that is enough to fall back to the
    // defaults: books, with the unknown column going into the note.
    QCOMPARE(jiny.Pouzite.Druh, TypKniha);
    QCOMPARE(jiny.Pouzite.Sloupce[3], TNCilCsv::RadekPoznamky);
}

// The file has three records and one of them is already in the database, so 3 - 1 = 2 are added
// when duplicates are skipped and 3 when they are not.
void ImportTest::DuplicitySePreskakujiNeboPridaji_data() {
    QTest::addColumn<bool>("pridat");
    QTest::addColumn<int>("pridano");
    QTest::newRow("skipped by default") << false << 2;
    QTest::newRow("added anyway") << true << 3;
}

void ImportTest::DuplicitySePreskakujiNeboPridaji() {
    QFETCH(bool, pridat);
    QFETCH(int, pridano);
    DocasnaSlozka slozka;
    ProstrediTestu p;
    p.Db.NovaDatabaze();
    // A reference into the record list, used only until the import, since adding records may move
    // them.
    TNMediaItem& stary = p.Db.Zaznamy[static_cast<size_t>(p.Db.Pridej(TypKniha))];
    stary.Nazev = TNString::ZUtf8("Babička");
    // Title and author both match the file's first line, which makes that line the one duplicate.
    stary.Interpret = TNString::ZUtf8("Božena Němcová");
    TNPripravaImportu im;
    im.Soubor = Zapis(slozka, "knihy.csv", kTabulka);
    im.Vstup = NactiImport(p.Setup, im.Soubor);
    p.Prostredi.Import = &im;
    OknoStranky okno(p, stranka::Import, 0, 0);
    QVERIFY(okno.Otevri());
    // Only the count at the end of the label is checked, not its wording.
    QVERIFY(okno.Pole<QLabel>("label37Duplicity")->text().endsWith(QStringLiteral(": 1")));
    QVERIFY(okno.Pole<QRadioButton>("radio37Preskocit")->isChecked());
    QCOMPARE(okno.Pole<QLabel>("label37Pocty")->text(),
             QStringLiteral("Přidá se záznamů: 2 (hudba 0, video 0, knihy 2)"));
    if (pridat) {
        okno.Pole<QRadioButton>("radio37Pridat")->setChecked(true);
        // Changing the choice must recount the preview before anything is imported.
        QCOMPARE(okno.Pole<QLabel>("label37Pocty")->text(),
                 QStringLiteral("Přidá se záznamů: 3 (hudba 0, video 0, knihy 3)"));
    }
    okno.Dialog.TlacitkoUlozit()->click();
    QCOMPARE(im.Pridano, pridano);
    // The record that was there stays in both cases, hence 1 + 2 or 1 + 3. New records go after
    // it, so the first new index is 1 either way.
    QCOMPARE(p.Db.Zaznamy.size(), size_t(1 + pridano));
    QCOMPARE(im.PrvniNovy, 1);
}

void ImportTest::ZruseniNicNepridava() {
    DocasnaSlozka slozka;
    ProstrediTestu p;
    p.Db.NovaDatabaze();
    TNPripravaImportu im;
    im.Soubor = Zapis(slozka, "knihy.csv", kTabulka);
    im.Vstup = NactiImport(p.Setup, im.Soubor);
    p.Prostredi.Import = &im;
    OknoStranky okno(p, stranka::Import, 0, 0);
    QVERIFY(okno.Otevri());
    auto* zrusit = okno.Dialog.findChild<QPushButton*>(QStringLiteral("btnZavrit"));
    QVERIFY(zrusit);
    QCOMPARE(zrusit->text(), QStringLiteral("Zrušit"));
    zrusit->click();
    QVERIFY(p.Db.Zaznamy.empty());
    QCOMPARE(im.Pridano, 0);
    // A cancel must not remember the mapping either: -1 means that the setup has no such item.
    QCOMPARE(p.Setup.NajdiPolozku("MapovaniCsv"), -1);
}

// Builds the batch by hand instead of reading a file, so that the borrowers' names can cover a
// known contact, a new one, a repeated one and an empty one.
void ImportTest::VypujcovatelBezKontaktuDostaneKontakt() {
    ProstrediTestu p;
    p.Db.NovaDatabaze();
    p.Prostredi.Kontakty = &p.Kontakty;
    QVERIFY(p.Kontakty.PridejKontakt(TNString::ZUtf8("Jana Veselá")) >= 0);
    // Adding Jana was only preparation. With the flag cleared, a true value at the end must come
    // from the import.
    p.Kontakty.Zmeneno = false;
    TNPripravaImportu im;
    im.Vstup.Davka.Ok = true;
    im.Vstup.Davka.Format = "Tellico";
    int cislo = 0;
    // Jana is already in the address book, Petr comes twice but needs one contact, and the empty
    // name gets none. So four records bring one new contact, and the address book ends with two.
    for (const char* jmeno : {"Jana Veselá", "Petr Malý", "Petr Malý", ""}) {
        TNPripravenyZaznam z;
        z.Zaznam.NastavTyp(TypVideo);
        z.Zaznam.Nazev = TNString::ZUtf8("Film " + std::to_string(++cislo));
        TNMediaPujcka pujcka;
        pujcka.CeleJmeno = TNString::ZUtf8(jmeno);
        pujcka.Obec = TNString::ZUtf8("Brno");
        pujcka.Telefon = TNString::ZUtf8("603 123 456");
        z.Pujcka = pujcka;
        im.Vstup.Davka.Zaznamy.push_back(std::move(z));
    }
    p.Prostredi.Import = &im;
    OknoStranky okno(p, stranka::Import, 0, 0);
    QVERIFY(okno.Otevri());
    // The batch has no CSV columns, so there is nothing to map.
    QVERIFY(!okno.Pole<QGroupBox>("group37Mapovani")->isVisible());
    okno.Dialog.TlacitkoUlozit()->click();
    QCOMPARE(im.Pridano, 4);
    QCOMPARE(im.NovychKontaktu, 1);
    QCOMPARE(p.Kontakty.Pocet(), 2);
    QVERIFY(p.Kontakty.Zmeneno);
    const auto it =
        std::find_if(p.Kontakty.Kontakty.begin(), p.Kontakty.Kontakty.end(),
                     [](const TNKontakt& k) { return k.CeleJmeno == TNString::ZUtf8("Petr Malý"); });
    QVERIFY(it != p.Kontakty.Kontakty.end());
    QCOMPARE(it->Obec, TNString::ZUtf8("Brno"));
    // The loan has one phone number, and for this contact it ends up as the mobile number.
    QCOMPARE(it->MobilniTelefon, TNString::ZUtf8("603 123 456"));
    // Every loan is kept, also the one without a name that made no contact.
    QCOMPARE(p.Db.Pujcky.Polozky.size(), size_t{4});
}

// A real collection file through the page: its JPEG covers are copied into the database's covers
// folder with their thumbnails, its PNG cover is listed as left out.
void ImportTest::SbirkaTellicoPrinasiObalyDoSlozkyObalu() {
    DocasnaSlozka slozka;
    ProstrediTestu p;
    p.Db.NovaDatabaze();
    PevneHodnotyDatabaze hodnoty;
    // The data folder and the database path both lie in the temporary folder and are set before
    // TNDatabaze is built.
    hodnoty.Slozka = slozka / "data";
    p.Db.SouborDatabaze = TNString::ZUtf8((slozka / "knihy.dtb").string());
    TNDatabaze databaze{p.Db, hodnoty, p.Zpravy};
    p.Prostredi.Databaze = &databaze;
    TNPripravaImportu im;
    im.Vstup = NactiSouborImportu(std::filesystem::path(DISKOTAR_TEST_DATA) / "tellico" / "book.tc");
    QVERIFY2(im.Vstup.Davka.Ok, im.Vstup.Davka.Chyba.c_str());
    // The expected number is taken from the loaded batch, so the test does not depend on how many
    // records the sample has.
    const auto zaznamu = static_cast<int32_t>(im.Vstup.Davka.Zaznamy.size());
    p.Prostredi.Import = &im;
    OknoStranky okno(p, stranka::Import, 0, 0);
    QVERIFY(okno.Otevri());
    okno.Dialog.TlacitkoUlozit()->click();
    QCOMPARE(im.Pridano, zaznamu);
    int obalu = 0;
    for (const TNMediaItem& z : p.Db.Zaznamy) {
        for (const TNMediaObal& obal : z.Obaly.Polozky) {
            ++obalu;
            const std::optional<std::filesystem::path> soubor = databaze.Obaly.SouborObrazku(obal);
            QVERIFY(soubor && std::filesystem::is_regular_file(*soubor));
            // The image must lie directly in the covers folder, which shows that the record
            // doesn't point to some other place.
            QVERIFY(soubor->parent_path() == databaze.Obaly.Slozka());
            QVERIFY(!obal.Nahled.Prazdny());
        }
    }
    // Without this count the checks in the loops would also pass when no cover came through at
    // all.
    QCOMPARE(obalu, 1);  // the JPEG; the PNG is left out
}

}  // namespace diskotar::test

QTEST_MAIN(diskotar::test::ImportTest)
#include "ImportTest.moc"
