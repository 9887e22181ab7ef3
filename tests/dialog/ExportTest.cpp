// Page "Export": what it exports, the format chosen, the file asked for and written.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <deque>
#include <fstream>
#include <sstream>

#include "catalogue/TNMediaList.h"
#include "dialog/NazvyStranek.h"
#include "dialog/export/PripravaExportu.h"
#include "tests/dialog/Pomocne.h"
#include "tests/support/DocasnaSlozka.h"

namespace diskotar::test {

namespace {

// Answers the save dialog with scripted choices (cancel when none is left).
struct DialogyExportu final : IDialogySouboru {
    // Taken from the front, one for each dialog asked for. A test must push its choice before the
    // click that opens the dialog.
    std::deque<TNVybranySoubor> Odpovedi;
    // Requests are kept even when the answer is a cancel, so the suggested name can be checked
    // without writing a file.
    std::vector<TNDotazNaSoubor> Dotazy;
    std::optional<TNVybranySoubor> Otevrit(const TNDotazNaSoubor& d) override { return Odpovez(d); }
    std::optional<TNVybranySoubor> UlozitJako(const TNDotazNaSoubor& d) override { return Odpovez(d); }
    std::optional<TNVybranySoubor> Odpovez(const TNDotazNaSoubor& d) {
        Dotazy.push_back(d);
        if (Odpovedi.empty()) {
            return std::nullopt;
        }
        TNVybranySoubor o = Odpovedi.front();
        Odpovedi.pop_front();
        return o;
    }
};

// Reads in binary, so the text compares with the bytes on disk. A file that can't be opened gives
// an empty string.
std::string Obsah(const std::filesystem::path& cesta) {
    std::ifstream f(cesta, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

class ExportTest : public QObject {
    Q_OBJECT
private slots:
    void StrankaZapiseZvolenyFormatVybranychZaznamu();
};

void ExportTest::StrankaZapiseZvolenyFormatVybranychZaznamu() {
    DocasnaSlozka slozka;
    ProstrediTestu p;
    DialogyExportu dialogy;
    p.Prostredi.DialogySouboru = &dialogy;
    p.Db.NovaDatabaze();
    for (const char* nazev : {"Alfa <b>", "Beta", "Gama & spol."}) {
        p.Db.Zaznamy[static_cast<size_t>(p.Db.Pridej(TypKniha))].Nazev = TNString::ZUtf8(nazev);
    }
    TNPripravaExportu ex;
    // Indices into p.Db.Zaznamy, in the order of output: 2 is "Gama & spol.", 0 is "Alfa <b>", and
    // 1 ("Beta") is left out. The descending order tells a kept selection from a plain walk
    // through the database.
    ex.Zaznamy = {2, 0};
    ex.Popis = "vybrané záznamy záložky „Databáze“";
    ex.NazevSouboru = "Databáze";
    p.Prostredi.Export = &ex;
    OknoStranky okno(p, stranka::Export, 0, 0);
    QVERIFY(okno.Otevri());
    QCOMPARE(okno.Pole<QLabel>("label38Zaznamy")->text(),
             QStringLiteral("Co se exportuje: vybrané záznamy záložky „Databáze“, záznamů: 2"));
    QVERIFY(okno.Pole<QRadioButton>("radio38Csv")->isChecked());
    // CSV is the default, so the suggested name "Databáze.html" below can only come from this
    // choice.
    okno.Pole<QRadioButton>("radio38Html")->setChecked(true);

    // A cancelled save dialog writes nothing and keeps the page open.
    okno.Dialog.TlacitkoUlozit()->click();
    QVERIFY(okno.Dialog.isVisible());
    QCOMPARE(dialogy.Dotazy.size(), size_t{1});
    QCOMPARE(dialogy.Dotazy[0].Titulek, std::string("Exportovat..."));
    QCOMPARE(dialogy.Dotazy[0].NazevSouboru, std::string("Databáze.html"));
    QVERIFY(ex.Ulozeno.empty());

    const std::filesystem::path cil = slozka / "katalog.html";
    dialogy.Odpovedi.push_back({cil, 1});
    okno.Dialog.TlacitkoUlozit()->click();
    QCOMPARE(ex.Ulozeno, cil);
    const std::string html = Obsah(cil);
    // The selection {2, 0} sets the order of the output, and the names arrive escaped.
    QVERIFY(html.find("Gama &amp; spol.") < html.find("Alfa &lt;b&gt;"));
    QVERIFY(html.find("Beta") == std::string::npos);
    // Holds only while the exporter's own markup has no bare <b> either.
    QVERIFY(html.find("<b>") == std::string::npos);
}

}  // namespace diskotar::test

QTEST_MAIN(diskotar::test::ExportTest)
#include "ExportTest.moc"
