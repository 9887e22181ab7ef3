/*
 * Checks the printed list of a collection from the outside. A generated database is saved as a
 * PDF, then Poppler's pdfinfo and pdftotext read it back, so titles, headings and page counts are
 * compared with what a reader of the file gets. The other tests cover a target that can't be
 * written and the progress callback, which is followed by printing into memory. The Poppler
 * programs must be on the path for the first test.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/TNMediaList.h"
#include "catalogue/Zalozky.h"
#include "core/Cp1250.h"
#include "core/TNCommon.h"
#include "tests/support/DocasnaSlozka.h"
#include "tisk/PdfSeznamu.h"
#include "tisk/TiskSeznamu.h"
#include "tools/Generator.h"

namespace diskotar {
namespace {

// Poppler's own reading of the file: what a reader of the PDF gets.
QString Spust(const QString& program, const QStringList& argumenty) {
    // EXPECT is used because ASSERT can't stand in a function that returns a value. After a
    // failure the text read so far is still returned, and the caller's own checks have to cope
    // with it.
    QProcess p;
    p.start(program, argumenty);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Takes the number behind the "Pages:" label, so "Pages:   12" gives 12. With no such line it
// returns -1, which the caller's check for more than one page stops.
int PocetStran(const QString& pdf) {
    for (const QString& radek : Spust(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n'))) {
        if (radek.startsWith(QLatin1String("Pages:"))) {
            return radek.mid(6).trimmed().toInt();
        }
    }
    return -1;
}

// The same number as first and last page limits the output to one page. -layout keeps the cells of
// a row on one line, and the final "-" sends the text to standard output, where Spust collects it.
QString TextStrany(const QString& pdf, int strana) {
    const QString s = QString::number(strana);
    return Spust(QStringLiteral("pdftotext"), {QStringLiteral("-f"), s, QStringLiteral("-l"), s,
                                               QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

TEST(TiskSeznamu, PdfSbirkyNeseKazdyNazevVPoradiSeznamuAZahlaviNaKazdeStrane) {
    const TNCommon common(DISKOTAR_PROGRAM_DIR);
    TNMediaList db(common);
    GenerujDatabazi(db, 300, 7);
    db.NazevDatabaze = TNString(*cp1250::ZUtf8("Sbírka Žluťoučkého koně"));
    test::DocasnaSlozka slozka;
    const auto cesta = slozka / "seznam.pdf";
    std::string chyba;
    ASSERT_TRUE(UlozSeznamSbirkyDoPdf(db, cesta, chyba)) << chyba;

    // The titles of the collection's tab in the order the list shows them.
    std::vector<QString> nazvy;
    // UTF-8 and UTF-16 lengths differ as soon as one letter is outside ASCII: "kůň" is 3 units but
    // 5 bytes. Without such a title the test would say nothing about the encoding of the font.
    bool cesky = false;
    for (const TNJedenFiltr& f : db.Filtry[0].Polozky) {
        const TNMediaItem& z = db.Zaznamy[static_cast<size_t>(f.Index)];
        ASSERT_FALSE(z.Smazany || z.NaSeznamuPrani);
        nazvy.push_back(QString::fromStdString(cp1250::DoUtf8(z.Nazev.Pohled())));
        cesky = cesky || nazvy.back().toUtf8().size() != nazvy.back().size();
    }
    // Also a precondition of the last checks, which index nazvy and divide by the titles per page.
    ASSERT_FALSE(nazvy.empty());
    ASSERT_TRUE(cesky) << "the generated titles should hold Czech letters";

    const QString pdf = QString::fromStdString(cesta.string());
    const int stran = PocetStran(pdf);
    // A single page would leave the running header and the break between pages untested.
    ASSERT_GT(stran, 1);
    size_t dalsi = 0;  // the next title expected
    size_t naPrvniStrane = 0;
    for (int strana = 1; strana <= stran; ++strana) {
        const QString text = TextStrany(pdf, strana);
        EXPECT_TRUE(text.contains(QStringLiteral("Sbírka Žluťoučkého koně"))) << strana;
        EXPECT_TRUE(text.contains(QStringLiteral("Databáze"))) << strana;
        EXPECT_TRUE(text.contains(QStringLiteral("Název"))) << "header row on page " << strana;
        EXPECT_TRUE(text.contains(QStringLiteral("Strana %1 z %2").arg(strana).arg(stran))) << strana;
        // Each page goes on where the last one stopped, and every line of it is a whole row.
        const size_t zacatek = dalsi;
        // The search for a title starts where the previous one ended, so a title out of order or a
        // second equal title can't be matched by earlier text. The first title not found ends the
        // page and is looked for again on the next one.
        qsizetype pozice = 0;
        while (dalsi < nazvy.size()) {
            const qsizetype nalez = text.indexOf(nazvy[dalsi], pozice);
            if (nalez < 0) {
                break;
            }
            pozice = nalez + nazvy[dalsi].size();
            ++dalsi;
        }
        ASSERT_GT(dalsi, zacatek) << "page " << strana << " holds no further title";
        if (strana == 1) {
            naPrvniStrane = dalsi;
        } else if (strana < stran) {
            // Pages between the first and the last are compared with the first; the last may be
            // shorter.
            EXPECT_EQ(dalsi - zacatek, naPrvniStrane) << "every full page holds as many rows";
        }
    }
    EXPECT_EQ(dalsi, nazvy.size()) << "missing: " << nazvy[std::min(dalsi, nazvy.size() - 1)].toStdString();
    // Division rounded up: 120 titles at 50 a page give (120 + 49) / 50 = 3 pages.
    EXPECT_EQ(static_cast<size_t>(stran), (nazvy.size() + naPrvniStrane - 1) / naPrvniStrane);
}

TEST(TiskSeznamu, NezapisovatelnyCilDaZpravuANicNenecha) {
    const TNCommon common(DISKOTAR_PROGRAM_DIR);
    TNMediaList db(common);
    GenerujDatabazi(db, 3, 1);
    test::DocasnaSlozka slozka;
    std::string chyba;
    // The folder "neni" was not created, so the file can't be opened; the export must not create
    // the folder either.
    EXPECT_FALSE(UlozSeznamSbirkyDoPdf(db, slozka / "neni" / "seznam.pdf", chyba));
    EXPECT_EQ(chyba, "Soubor PDF se nepodařilo zapsat.");
    EXPECT_FALSE(std::filesystem::exists(slozka / "neni"));
}

TEST(TiskSeznamu, PrubehHlasiKazdouStranuAZrusenimTiskSkonci) {
    // Must be set before the application object is built, as Qt picks its platform plugin there;
    // no display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv, so both have to outlive it.
    int argc = 1;
    char nazev[] = "tisk_test";
    char* argv[] = {nazev, nullptr};
    QGuiApplication aplikace(argc, argv);
    const TNCommon common(DISKOTAR_PROGRAM_DIR);
    TNMediaList db(common);
    GenerujDatabazi(db, 200, 2);
    ASSERT_TRUE(SestavZalozku(db, 0, nullptr));
    const auto celkemZaznamu = static_cast<int64_t>(db.Filtry[0].Polozky.size());

    for (const bool zrusit : {false, true}) {
        // The order of declaration matters: the writer is destroyed first, while the buffer and
        // the bytes it writes to still exist.
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        std::vector<int64_t> hotovo;
        const bool ok = VytiskniSeznam(pdf, db, 0, [&](int64_t h, int64_t celkem) {
            EXPECT_EQ(celkem, celkemZaznamu);
            hotovo.push_back(h);
            // In the stopped run the first call returns true (1 < 2) and the second false, which
            // asks for the stop.
            return !zrusit || hotovo.size() < 2;
        });
        SCOPED_TRACE(zrusit);
        EXPECT_EQ(ok, !zrusit);
        ASSERT_GE(hotovo.size(), 2u);
        EXPECT_TRUE(std::is_sorted(hotovo.begin(), hotovo.end()));
        // Compares two truths: the full run must end on the total, the stopped one must not reach
        // it.
        EXPECT_EQ(hotovo.back() == celkemZaznamu, !zrusit) << "a stopped report never reports the end";
        if (zrusit) {
            EXPECT_EQ(hotovo.size(), 2u) << "nothing is laid out after a stop";
        }
    }
}

}  // namespace
}  // namespace diskotar
