#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "catalogue/ObrazkyObalu.h"
#include "catalogue/TNDatabaze.h"
#include "dialog/zaznam/EditorObalu.h"
#include "dialog/zaznam/TNKontextEditoru.h"
#include "gui/ObrazekObalu.h"
#include "gui/TextQt.h"
#include "settings/TextCesty.h"
#include "tests/dialog/Pomocne.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/support/PevneHodnotyDatabaze.h"
#include "tests/support/ZpravyQt.h"

namespace diskotar::test {

namespace {

namespace fs = std::filesystem;

// Answers the open dialog with scripted choices (cancel when none is left).
struct SkriptovaneDialogy final : IDialogySouboru {
    // Used up from the front, one entry for each dialog. An entry may itself be empty, which also
    // means cancel.
    std::deque<std::optional<TNVybranySoubor>> Odpovedi;
    // Every question is kept, cancelled ones included, so the size tells how many dialogs were
    // opened.
    std::vector<TNDotazNaSoubor> Dotazy;
    std::optional<TNVybranySoubor> Otevrit(const TNDotazNaSoubor& d) override { return Odpovez(d); }
    std::optional<TNVybranySoubor> UlozitJako(const TNDotazNaSoubor& d) override { return Odpovez(d); }
    // Opening and saving share one queue and one log, so answers must be queued in the order the
    // dialogs will appear.
    std::optional<TNVybranySoubor> Odpovez(const TNDotazNaSoubor& d) {
        Dotazy.push_back(d);
        if (Odpovedi.empty()) {
            return std::nullopt;
        }
        // A copy, not a reference: pop_front destroys the element before the answer is returned.
        auto o = Odpovedi.front();
        Odpovedi.pop_front();
        return o;
    }
};

// The day is always 3 May 2024; only the time of day varies.
TNDatumCas Cas(uint16_t hodina, uint16_t minuta, uint16_t sekunda) {
    TNDatumCas d = TNDatumCas::Datum(3, 5, 2024);
    d.Hodina = hodina;
    d.Minuta = minuta;
    d.Sekunda = sekunda;
    return d;
}

// A JPEG file of the size; different sizes give previews of different shapes.
void ZapisJpeg(const fs::path& cesta, int w, int h) {
    TNObrazekRGB o{w, h, {}};
    o.Pixely.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    // A repeating pattern of values 0 to 250, which fit a byte: index 19 gives 247, index 20 gives
    // 260 % 251 = 9.
    for (size_t i = 0; i < o.Pixely.size(); ++i) {
        o.Pixely[i] = static_cast<uint8_t>(i * 13 % 251);
    }
    const auto jpeg = ZakodujJpeg(o, 90);
    // On failure QVERIFY returns from this helper only. The test is marked failed, but the caller
    // goes on without the file.
    QVERIFY(jpeg.has_value());
    std::ofstream f(cesta, std::ios::binary);
    f.write(reinterpret_cast<const char*>(jpeg->data()), static_cast<std::streamsize>(jpeg->size()));
}

// Converts to RGB32 first, so that the pixel format the pixmap happens to have does not decide the
// comparison.
bool JeZastupce(const QLabel& l) {
    return l.pixmap().toImage().convertToFormat(QImage::Format_RGB32) == ObrazekBezObalu();
}

// The covers tab hosted in a plain tab widget, over a catalogue whose covers folder
// lies in a temporary folder, with recorded messages, file dialogs and opened files.
struct Editor {
    Editor() {
        hodnoty.Slozka = slozka / "data";
        fs::create_directories(hodnoty.Slozka);
        p.Db.SouborDatabaze = TNString::ZUtf8((slozka / "filmy.dtb").string());
        p.Prostredi.Databaze = &databaze;
        // From here on a choice of file is answered from the script and an opened file is only
        // recorded, so no test waits for a real window.
        p.Prostredi.DialogySouboru = &dialogy;
        p.Prostredi.PresypaciHodiny = &presypaci;
        p.Prostredi.OtevriSoubor = [this](const fs::path& s) { otevrene.push_back(s); };
        // One wide and one tall picture, so the size of a preview alone tells which of them is
        // shown.
        ZapisJpeg(slozka / "siroky.jpg", 600, 400);
        ZapisJpeg(slozka / "vysoky.jpg", 300, 600);

        zakladni->setObjectName("tab15Zakladni");
        obaly->setObjectName("tab15Obaly");
        // addTab makes the window the parent of both pages: it deletes them, and a search by name
        // from the window reaches their children.
        okno.addTab(zakladni, Qs("Základní údaje"));
        okno.addTab(obaly, Qs("Obaly"));
        img15Obal->setObjectName("img15Obal");
        img15Obal->setGeometry(8, 8, VelikostNahledu, VelikostNahledu);
        editor = new EditorObalu(kontext, *obaly, *img15Obal);
        // The covers page must be the current one, because widgets on a hidden page are not
        // visible to mouse clicks.
        okno.setCurrentWidget(obaly);
        okno.resize(640, 420);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
    }

    // Gives null when no child of this type has the name. The tests dereference the result at
    // once, so the names must match those the widgets carry.
    template <class T>
    T* Najdi(const char* jmeno) const {
        return okno.findChild<T*>(jmeno);
    }
    QPushButton* Tlacitko(const char* jmeno) const { return Najdi<QPushButton>(jmeno); }
    QListWidget* Seznam() const { return Najdi<QListWidget>("list15Obaly"); }
    QLabel* Nahled() const { return Najdi<QLabel>("img15ObalNahled"); }
    TNMediaObaly& Obaly() { return p.Db.AktivniZaznam.Obaly; }
    // The covers folder lies beside the database and is named after it: filmy.dtb gives
    // obaly_filmy.dtb.
    fs::path SlozkaObalu() const { return slozka / "obaly_filmy.dtb"; }

    // Covers without pictures, as a record of the catalogue would bring them.
    void PridejObaly(std::initializer_list<const char*> nazvy) {
        for (const char* n : nazvy) {
            Obaly()[Obaly().Pridej()].Nazev = TNString::ZUtf8(n);
        }
        // The covers were added behind the editor's back, so the list and buttons follow only
        // after this call.
        editor->Zobraz();
    }
    // Reads the names from the list widget rather than the record, so a test can check the two
    // against each other.
    QStringList Nazvy() const {
        QStringList n;
        for (int i = 0; i < Seznam()->count(); ++i) {
            n << Seznam()->item(i)->text();
        }
        return n;
    }
    // Choosing the row that is already current emits no signal in Qt, so nothing is reloaded then.
    void Vyber(int radek) { Seznam()->setCurrentRow(radek); }
    void VlozObrazek(const fs::path& soubor) {
        // The answer must be queued before the click, which runs the whole insertion before it
        // returns. A cover must be selected too: click() does nothing on a disabled button and the
        // answer would be left for the next dialog.
        dialogy.Odpovedi.push_back(TNVybranySoubor{soubor, 1});
        Tlacitko("btn15VlozitObalZDisku")->click();
    }

    // Members are built in this order and destroyed in reverse. The folder comes first so that it
    // outlives what works in it, and the database follows the objects it is built from.
    DocasnaSlozka slozka;
    PevneHodiny hodiny{Cas(14, 7, 30)};
    ProstrediTestu p;
    PevneHodnotyDatabaze hodnoty;
    TNDatabaze databaze{p.Db, hodnoty, p.Zpravy};
    SkriptovaneDialogy dialogy;
    PocitaniHodin presypaci;
    std::vector<fs::path> otevrene;
    QTabWidget okno;
    QWidget* zakladni = new QWidget;
    QWidget* obaly = new QWidget;
    QLabel* img15Obal = new QLabel(zakladni);
    // The callback lets the editor bring a page to the front, which a click on the thumbnail
    // needs.
    TNKontextEditoru kontext{p.Prostredi, {}, [this](QWidget* z) { okno.setCurrentWidget(z); }};
    EditorObalu* editor = nullptr;
};

}  // namespace

// Each test builds its own Editor, so no covers, messages or files carry over from one to the
// next.
class ObalyTest : public QObject {
    Q_OBJECT
private slots:
    void bezObaluNelzeVkladatAniMazat() {
        Editor e;
        e.editor->Zobraz();
        QCOMPARE(e.Seznam()->count(), 0);
        QVERIFY(!e.Tlacitko("btn15VlozitObalZDisku")->isEnabled());
        QVERIFY(!e.Tlacitko("btn15VymazatObal")->isEnabled());
        QVERIFY(!e.Tlacitko("btn15ObalVys")->isEnabled());
        QVERIFY(!e.Tlacitko("btn15ObalNiz")->isEnabled());
        QVERIFY(e.Tlacitko("btn15PridatObal")->isEnabled());
        QVERIFY(JeZastupce(*e.img15Obal));
        QVERIFY(JeZastupce(*e.Nahled()));
        QVERIFY(!e.Najdi<QLabel>("img15ObalPomocny")->isVisible());
        QCOMPARE(e.Najdi<QLabel>("img15ObalPomocny")->toolTip(),
                 Qs("Kliknutím přepnete do nastavení obalů..."));
        QCOMPARE(e.Najdi<QLabel>("label15SeznamObalu")->text(), Qs(" Seznam vložených obalů:"));
    }

    void devatyObalSeNepridaALimitJeVeZprave() {
        Editor e;
        e.editor->Zobraz();
        for (int i = 0; i < TNMediaObaly::MaxPocet; ++i) {
            e.Tlacitko("btn15PridatObal")->click();
            // Each new cover is selected, named and ready for its own name.
            QCOMPARE(e.Seznam()->currentRow(), i);
            QCOMPARE(e.Najdi<QLineEdit>("edit15ObalNazev")->text(), Qs("Název obalu"));
        }
        // Written as a number because the message below states 8 in its text; a changed limit must
        // change both.
        QCOMPARE(e.Obaly().Pocet(), 8);
        QVERIFY(e.p.Zpravy.Zpravy().empty());

        // The button has to stay enabled with eight covers, otherwise this click would do nothing
        // and no message would appear.
        e.Tlacitko("btn15PridatObal")->click();
        QCOMPARE(e.Obaly().Pocet(), 8);
        QCOMPARE(e.Seznam()->count(), 8);
        QCOMPARE(e.p.Zpravy.Zpravy().size(), size_t{1});
        const auto& z = e.p.Zpravy.Zpravy()[0];
        QCOMPARE(z,
                 test::OcekavanaZprava("Nelze přidat další obal, databáze je plná!\nMaximální počet obalů u "
                                       "jednoho záznamu je 8.\n\nPokud Vám kapacita nestačí, kontaktujte, "
                                       "prosíme, naši technickou podporu.",
                                       "Nelze přidat další obal", TNIkona::Informace));
    }

    void obalBezObrazkuUkazeZastupce() {
        Editor e;
        e.PridejObaly({"Přední"});
        // No row was chosen here, so the enabled buttons show that displaying the covers also
        // selects one.
        QVERIFY(e.Tlacitko("btn15VlozitObalZDisku")->isEnabled());
        QVERIFY(e.Tlacitko("btn15VymazatObal")->isEnabled());
        QVERIFY(JeZastupce(*e.Nahled()));
        QVERIFY(JeZastupce(*e.img15Obal));
        // Clicking the preview of a cover without a picture opens nothing.
        QTest::mouseClick(e.Nahled(), Qt::LeftButton);
        QVERIFY(e.otevrene.empty());
    }

    void obrazekDruhehoObaluNemeniNahledPrvniho() {
        Editor e;
        e.PridejObaly({"Přední", "Zadní"});
        e.Vyber(0);
        e.VlozObrazek(e.slozka / "siroky.jpg");
        // The longer side becomes 135: 600 x 400 shrinks to 135 x 90.
        QCOMPARE(e.img15Obal->pixmap().size(), QSize(135, 90));
        QCOMPARE(e.Nahled()->pixmap().size(), QSize(135, 90));

        e.Vyber(1);
        QVERIFY(JeZastupce(*e.Nahled()));
        e.VlozObrazek(e.slozka / "vysoky.jpg");
        // 300 x 600 shrinks to 67.5 x 135, and the half pixel is dropped.
        QCOMPARE(e.Nahled()->pixmap().size(), QSize(67, 135));
        // The thumbnail on the other tab belongs to the first cover, whichever one is selected.
        QCOMPARE(e.img15Obal->pixmap().size(), QSize(135, 90));
        QVERIFY(e.p.Zpravy.Zpravy().empty());
        // One showing for each insertion; a depth of zero means each was also ended.
        QCOMPARE(e.presypaci.Zobrazeno, 2);
        QCOMPARE(e.presypaci.Hloubka, 0);

        // Both taken in within one second, each into a file of its own.
        const std::string prvni = e.Obaly()[0].Soubor.Utf8();
        const std::string druhy = e.Obaly()[1].Soubor.Utf8();
        // The fixture's time is fixed, so the time alone cannot keep the two names apart.
        QVERIFY(prvni != druhy);
        QVERIFY(fs::exists(e.SlozkaObalu() / prvni));
        QVERIFY(fs::exists(e.SlozkaObalu() / druhy));

        // A new picture for the first cover replaces its preview on both tabs.
        e.Vyber(0);
        e.VlozObrazek(e.slozka / "vysoky.jpg");
        QCOMPARE(e.Nahled()->pixmap().size(), QSize(67, 135));
        QCOMPARE(e.img15Obal->pixmap().size(), QSize(67, 135));
    }

    void vyberObrazkuSePtaPodleNastaveni() {
        Editor e;
        e.PridejObaly({"Přední"});
        // This folder is never created; the setting is expected to reach the dialog unchanged all
        // the same.
        const fs::path zacatek = e.slozka / "fotky";
        QVERIFY(e.p.Setup.Nastav(nastaveni::ObalyOpenDir, TextCesty(zacatek)) >= 0);
        e.VlozObrazek(e.slozka / "siroky.jpg");
        QCOMPARE(e.dialogy.Dotazy.size(), size_t{1});
        const TNDotazNaSoubor& d = e.dialogy.Dotazy[0];
        QCOMPARE(d.Filtr, std::string("Všechny podporované formáty obrázků (*.jpg;*.jpeg)|*.jpg;*.jpeg|JPEG "
                                      "Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg"));
        QCOMPARE(d.VychoziPripona, std::string("jpg"));
        QCOMPARE(d.PocatecniSlozka, zacatek);
        // The chosen picture's folder is where the next choice starts.
        QCOMPARE(CestaZTextu(e.p.Setup.Vrat(nastaveni::ObalyOpenDir)), e.slozka.Cesta());
    }

    void zruseniVyberuNicNemeni() {
        Editor e;
        e.PridejObaly({"Přední"});
        e.Vyber(0);
        // A first picture gives the cancelled choice something it could spoil: the cover, the
        // remembered folder and the file count.
        e.VlozObrazek(e.slozka / "siroky.jpg");
        const TNMediaObal pred = e.Obaly()[0];
        const TNString slozkaPred = e.p.Setup.Vrat(nastaveni::ObalyOpenDir);
        const auto souboru = std::distance(fs::directory_iterator(e.SlozkaObalu()), fs::directory_iterator());

        e.Tlacitko("btn15VlozitObalZDisku")->click();  // no answer scripted: cancelled
        QCOMPARE(e.dialogy.Dotazy.size(), size_t{2});
        QCOMPARE(e.Obaly()[0], pred);
        QCOMPARE(e.p.Setup.Vrat(nastaveni::ObalyOpenDir), slozkaPred);
        QCOMPARE(std::distance(fs::directory_iterator(e.SlozkaObalu()), fs::directory_iterator()), souboru);
        // Still the one from the first insertion, so a cancelled choice shows no hourglass.
        QCOMPARE(e.presypaci.Zobrazeno, 1);
        QCOMPARE(e.Nahled()->pixmap().size(), QSize(135, 90));
    }

    // A file that is not a JPEG picture is refused with the reader's message, and the
    // cover keeps the picture it had.
    void nepouzitelnyObrazekNechaObalJakByl() {
        Editor e;
        e.PridejObaly({"Přední"});
        e.Vyber(0);
        e.VlozObrazek(e.slozka / "siroky.jpg");
        const TNMediaObal pred = e.Obaly()[0];
        // Without a picture to begin with, the comparison below would hold even if the refusal had
        // emptied the cover.
        QVERIFY(!pred.Soubor.Prazdny());
        { std::ofstream(e.slozka / "text.jpg") << "toto není obrázek"; }
        // Leaves only messages from the refused file to be counted.
        e.p.Zpravy.Vymaz();
        e.VlozObrazek(e.slozka / "text.jpg");
        QVERIFY(!e.p.Zpravy.Zpravy().empty());
        QCOMPARE(e.Obaly()[0], pred);
        QCOMPARE(e.Nahled()->pixmap().size(), QSize(135, 90));
    }

    void zmenaNazvuAPoznamkyJdeDoObalu() {
        Editor e;
        e.PridejObaly({"Přední", "Zadní", "Booklet"});
        e.Vyber(1);
        auto* nazev = e.Najdi<QLineEdit>("edit15ObalNazev");
        QCOMPARE(nazev->text(), Qs("Zadní"));
        // Puts the cursor at the end with nothing selected, so the typed text is appended instead
        // of replacing the name.
        nazev->end(false);
        QTest::keyClicks(nazev, " strana");
        QCOMPARE(e.Nazvy(), (QStringList{Qs("Přední"), Qs("Zadní strana"), Qs("Booklet")}));
        QCOMPARE(e.Seznam()->currentRow(), 1);
        QCOMPARE(NaQString(e.Obaly()[1].Nazev), Qs("Zadní strana"));

        auto* poznamka = e.Najdi<QPlainTextEdit>("memo15ObalPoznamka");
        poznamka->setPlainText(Qs("první řádek\ndruhý"));
        // The widget separates lines with \n, while the cover stores \r\n.
        QCOMPARE(NaQString(e.Obaly()[1].Poznamka), Qs("první řádek\r\ndruhý"));
        // Showing another cover writes nothing into it.
        e.Vyber(2);
        QCOMPARE(NaQString(e.Obaly()[2].Nazev), Qs("Booklet"));
        // Loading the memo changes its text just as typing does, so this catches a note stored
        // into the wrong cover.
        QVERIFY(e.Obaly()[2].Poznamka.Prazdny());
        QCOMPARE(poznamka->toPlainText(), QString());
    }

    // Each row gives the selected row, the button, the expected order and the row selected
    // afterwards. Moving B up from row 1 gives B, A, C with row 0 selected, so the selection
    // follows the moved cover. At the ends both order and selection stay.
    void posunObalu_data() {
        QTest::addColumn<int>("radek");
        QTest::addColumn<QString>("tlacitko");
        QTest::addColumn<QStringList>("poradi");
        QTest::addColumn<int>("vybrany");
        const QStringList puvodni{"A", "B", "C"};
        QTest::newRow("up from the middle") << 1 << "btn15ObalVys" << QStringList{"B", "A", "C"} << 0;
        QTest::newRow("down from the middle") << 1 << "btn15ObalNiz" << QStringList{"A", "C", "B"} << 2;
        QTest::newRow("down from the first") << 0 << "btn15ObalNiz" << QStringList{"B", "A", "C"} << 1;
        QTest::newRow("up from the first") << 0 << "btn15ObalVys" << puvodni << 0;
        QTest::newRow("down from the last") << 2 << "btn15ObalNiz" << puvodni << 2;
    }
    void posunObalu() {
        QFETCH(int, radek);
        QFETCH(QString, tlacitko);
        QFETCH(QStringList, poradi);
        QFETCH(int, vybrany);
        Editor e;
        e.PridejObaly({"A", "B", "C"});
        e.Vyber(radek);
        QCOMPARE(e.Tlacitko("btn15ObalVys")->isEnabled(), radek != 0);
        QCOMPARE(e.Tlacitko("btn15ObalNiz")->isEnabled(), radek != 2);
        // A disabled button cannot be clicked; its handler is still safe at the ends.
        emit e.Tlacitko(tlacitko.toLatin1().constData())->clicked();
        QCOMPARE(e.Nazvy(), poradi);
        QStringList model;
        // The record is checked separately, since the list could be reordered without it.
        for (const TNMediaObal& o : e.Obaly().Polozky) {
            model << NaQString(o.Nazev);
        }
        QCOMPARE(model, poradi);
        QCOMPARE(e.Seznam()->currentRow(), vybrany);
        QCOMPARE(e.Najdi<QLineEdit>("edit15ObalNazev")->text(), poradi[vybrany]);
    }

    void klikNaNahledOtevreSouborObalu() {
        Editor e;
        e.PridejObaly({"Přední", "Podvržený"});
        e.Vyber(0);
        e.VlozObrazek(e.slozka / "siroky.jpg");
        QTest::mouseClick(e.Nahled(), Qt::LeftButton);
        QCOMPARE(e.otevrene.size(), size_t{1});
        QCOMPARE(e.otevrene[0], e.SlozkaObalu() / e.Obaly()[0].Soubor.Utf8());

        // A name from a crafted file that points out of the covers folder is not opened.
        e.Obaly()[1].Soubor = TNString::ZUtf8("../filmy.dtb");
        // Selecting the row makes the editor take up the name just written into the record.
        e.Vyber(1);
        QTest::mouseClick(e.Nahled(), Qt::LeftButton);
        QCOMPARE(e.otevrene.size(), size_t{1});

        // The thumbnail on "Základní údaje" leads to the covers tab.
        e.okno.setCurrentWidget(e.zakladni);
        QTest::mouseClick(e.img15Obal, Qt::LeftButton);
        QCOMPARE(e.okno.currentWidget(), e.obaly);
        QCOMPARE(e.okno.currentWidget()->objectName(), Qs("tab15Obaly"));
    }

    void vymazanyObalMaSouborDokudNeniZaznamUlozen() {
        Editor e;
        // A stored record with two covers, opened in the editor as its working copy.
        e.PridejObaly({"Přední", "Zadní"});
        e.Vyber(0);
        e.VlozObrazek(e.slozka / "siroky.jpg");
        e.Vyber(1);
        e.VlozObrazek(e.slozka / "vysoky.jpg");
        const int32_t index = e.p.Db.Pridej(1);
        QVERIFY(index >= 0);
        QVERIFY(e.p.Db.Zaznamy[0].Obaly.Kopiruj(e.Obaly()));
        // Taken now, because after the deletion index 0 is the other cover.
        const fs::path soubor = e.SlozkaObalu() / e.Obaly()[0].Soubor.Utf8();
        // Puts the record with both covers on disk, the state that closing without Save must
        // preserve.
        QVERIFY(e.databaze.UlozDatabazi(e.slozka / "filmy.dtb", true, true));
        e.editor->Zobraz();

        e.Vyber(0);
        e.Tlacitko("btn15VymazatObal")->click();
        QVERIFY(e.p.Zpravy.Zpravy().empty());
        QCOMPARE(e.Nazvy(), QStringList{Qs("Zadní")});
        QCOMPARE(e.Seznam()->currentRow(), 0);
        // The second cover has moved up to first place, so the thumbnail now shows its tall
        // picture.
        QCOMPARE(e.img15Obal->pixmap().size(), QSize(67, 135));
        QVERIFY(fs::exists(soubor));

        // Closed without Save: the record keeps its cover and the picture stays, also
        // across the next save of the database.
        e.databaze.Obaly.OznacOpusteneObrazky(e.editor->DotceneObrazky());
        QVERIFY(e.databaze.UlozDatabazi(e.slozka / "filmy.dtb", true, true));
        QVERIFY(fs::exists(soubor));
        QCOMPARE(e.p.Db.Zaznamy[0].Obaly.Pocet(), 2);

        // Saved: the picture goes with the next save of the database.
        QVERIFY(e.p.Db.Zaznamy[0].Obaly.Kopiruj(e.Obaly()));
        e.databaze.Obaly.OznacOpusteneObrazky(e.editor->DotceneObrazky());
        // Marking deletes nothing yet; the file goes only when the database is saved.
        QVERIFY(fs::exists(soubor));
        QVERIFY(e.databaze.UlozDatabazi(e.slozka / "filmy.dtb", true, true));
        QVERIFY(!fs::exists(soubor));
        // The remaining cover, now at index 0, keeps its file through the same save.
        QVERIFY(fs::exists(e.SlozkaObalu() / e.Obaly()[0].Soubor.Utf8()));
    }
};

}  // namespace diskotar::test

// Supplies main with the application object that widgets need. The .moc file is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(diskotar::test::ObalyTest)
#include "ObalyTest.moc"
