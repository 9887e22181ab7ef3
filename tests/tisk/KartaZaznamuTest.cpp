/*
 * Prints a record's card into a PDF and reads it back with the command-line tools pdfinfo,
 * pdftotext and pdfimages, which must be on the path. Each case builds a record of one type with
 * numbered sub-list entries, prints it, then checks page count, the texts on each page, the order
 * of the entries and the number of images.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue/TNMediaList.h"
#include "core/Cp1250.h"
#include "core/TNCommon.h"
#include "tests/support/DocasnaSlozka.h"
#include "tisk/KartaZaznamu.h"

namespace diskotar {
namespace {

TNString T(const char* utf8) {
    // The conversion result is used without a check, so test texts must stay within the characters
    // of Windows-1250.
    return TNString(*cp1250::ZUtf8(utf8));
}

QString Spust(const QString& program, const QStringList& argumenty) {
    QProcess p;
    p.start(program, argumenty);
    // Fails when the program can't be started or runs longer than a minute. The checks here don't
    // stop the test; a failed pdfinfo leaves the page count at 0, and the ASSERT on it ends the
    // case.
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct TNPripad {
    const char* Nazev;
    int32_t Typ;
    int32_t Polozek;  // tracks, cast entries or chapters
    bool SObalem;
    std::vector<QString> Texty;  // on the first page
};

// Without this GoogleTest would print the parameter as raw bytes.
void PrintTo(const TNPripad& pripad, std::ostream* os) {
    *os << "typ " << pripad.Typ;
}

// Test names may hold only ASCII letters, digits and underscores, which rules out the Czech
// titles. The type serves as the index, so the array must follow the type numbers, with the unused
// 0 left empty.
std::string NazevPripadu(const ::testing::TestParamInfo<TNPripad>& info) {
    const char* const druhy[] = {"", "Audio", "Video", "Kniha"};
    return druhy[info.param.Typ];
}

class KartaZaznamu : public ::testing::TestWithParam<TNPripad> {};

TEST_P(KartaZaznamu, PdfNesePoleSeznamyAObalNaCelychRadcich) {
    // Must be set before the application object is created, so that the test runs without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv, so both have to outlive it. The object
    // ends with each case, which lets the next one create its own.
    int argc = 1;
    char nazev[] = "tisk_test";
    char* argv[] = {nazev, nullptr};
    QGuiApplication aplikace(argc, argv);
    const TNPripad& pripad = GetParam();

    const TNCommon common(DISKOTAR_PROGRAM_DIR);
    TNMediaList db(common);
    db.NazevDatabaze = T("Sbírka Žluťoučkého koně");
    TNMediaItem z;
    z.NastavTyp(pripad.Typ);
    z.Nazev = T(pripad.Nazev);
    z.Interpret = T("Ďábelské Čtyřlístky");
    z.ZemePuvodu = T("Česko");
    z.DatumVydani.Rok = 1998;
    z.Popis = T("Dlouhý popis, který se zalomí. ");
    std::vector<QString> polozky;
    for (int32_t i = 0; i < pripad.Polozek; ++i) {
        const std::string text = "Píseň číslo " + std::to_string(i + 1) + " ůžasná";
        polozky.push_back(QString::fromStdString(text));
        const TNString t = T(text.c_str());
        if (z.Audio()) {
            // A new medium starts every 40 tracks: 130 tracks give four media with 40, 40, 40 and
            // 10. Track numbers run on across them.
            if (i % 40 == 0) {
                z.UpravAudio()->Media.Pridej(T("CD"));
            }
            TNMediaAudioMedium& m = z.UpravAudio()->Media[z.UpravAudio()->Media.Pocet() - 1];
            TNMediaAudioStopa& s = m.Stopy[m.Stopy.Pridej(t)];
            s.Cislo = i + 1;
            s.DelkaMinuty = 3;
            // A single digit on purpose: the card must show the length as 3:07, with the zero
            // filled in.
            s.DelkaSekundy = 7;
        } else if (z.Video()) {
            TNMediaVideoPostava& p = z.UpravVideo()->Postavy[z.UpravVideo()->Postavy.Pridej()];
            p.Herec = t;
            p.Postava = T("Řízek");
        } else {
            z.UpravKniha()->Kapitoly.Pridej(t);
        }
    }
    // Stays a null image in the case without a cover.
    QImage obal;
    if (pripad.SObalem) {
        obal = QImage(300, 420, QImage::Format_RGB32);
        obal.fill(QColor(200, 40, 40));
    }

    test::DocasnaSlozka slozka;
    const QString cesta = QString::fromStdString((slozka / "karta.pdf").string());
    {
        // The inner block matters: the file is completed when the writer is destroyed, and the
        // tools below need it finished.
        QPdfWriter pdf(cesta);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        // The date is passed in rather than read from the clock, so the footer can be compared
        // with the fixed text 3.1.2027.
        ASSERT_TRUE(VytiskniKartu(pdf, db, z, obal, QDate(2027, 1, 3)));
    }
    int stran = 0;
    for (const QString& r : Spust(QStringLiteral("pdfinfo"), {cesta}).split(QLatin1Char('\n'))) {
        if (r.startsWith(QLatin1String("Pages:"))) {
            // Drops the six characters of "Pages:" and the padding before the number.
            stran = r.mid(6).trimmed().toInt();
        }
    }
    ASSERT_GE(stran, 1);
    // The 130 tracks must need more than one page, while 5 cast entries or 8 chapters must fit on
    // one.
    EXPECT_EQ(stran > 1, pripad.Polozek > 60) << stran;
    QString vse;
    for (int s = 1; s <= stran; ++s) {
        const QString n = QString::number(s);
        // Extracts one page at a time, since the title, the footer and the page number have to
        // appear on each page and not just somewhere in the document.
        const QString text =
            Spust(QStringLiteral("pdftotext"), {QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                                                QStringLiteral("-layout"), cesta, QStringLiteral("-")});
        EXPECT_TRUE(text.contains(QString::fromUtf8(pripad.Nazev))) << s;
        EXPECT_TRUE(text.contains(QStringLiteral("Sbírka Žluťoučkého koně – karta záznamu – 3.1.2027"))) << s;
        EXPECT_TRUE(text.contains(QStringLiteral("Strana %1 z %2").arg(s).arg(stran))) << s;
        if (s == 1) {
            for (const QString& t : pripad.Texty) {
                EXPECT_TRUE(text.contains(t)) << t.toStdString();
            }
            EXPECT_TRUE(text.contains(QStringLiteral("Ďábelské Čtyřlístky")));
            EXPECT_TRUE(text.contains(QStringLiteral("Česko")));
            EXPECT_TRUE(text.contains(QStringLiteral("1998")));
        }
        vse += text;
    }
    // Every sub-list entry once, whole and in order: no row was split or lost at a page break.
    qsizetype pozice = 0;
    for (const QString& p : polozky) {
        // Each search starts behind the previous match, so an entry printed out of order isn't
        // found. Entry 1 can't match inside entry 11, because a space and "ůžasná" follow the
        // number; the lookahead also rejects a match that runs straight into a digit.
        const qsizetype nalez = vse.indexOf(
            QRegularExpression(QRegularExpression::escape(p) + QStringLiteral("(?!\\d)")), pozice);
        ASSERT_GE(nalez, 0) << p.toStdString();
        pozice = nalez + p.size();
    }
    const QStringList obrazky = Spust(QStringLiteral("pdfimages"), {QStringLiteral("-list"), cesta})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // pdfimages -list prints two header lines before the images, so three lines mean one image.
    // The list covers the whole document, so a cover repeated on later pages would raise the
    // count.
    EXPECT_EQ(obrazky.size() - 2, pripad.SObalem ? 1 : 0) << "the cover, on the first page only";
}

// The audio case is the one that crosses page breaks, and the book case is the one without a
// cover.
INSTANTIATE_TEST_SUITE_P(Druhy, KartaZaznamu,
                         ::testing::Values(TNPripad{"Písně z údolí",
                                                    TypAudio,
                                                    130,
                                                    true,
                                                    {QStringLiteral("Interpret:"),
                                                     QStringLiteral("Médium 1 – CD"), QStringLiteral("3:07"),
                                                     QStringLiteral("Délka")}},
                                           TNPripad{"Šíleně smutná princezna",
                                                    TypVideo,
                                                    5,
                                                    true,
                                                    {QStringLiteral("Obsazení"), QStringLiteral("Herec"),
                                                     QStringLiteral("Řízek"), QStringLiteral("Země:")}},
                                           TNPripad{"Babička",
                                                    TypKniha,
                                                    8,
                                                    false,
                                                    {QStringLiteral("Kapitoly"), QStringLiteral("Od strany"),
                                                     QStringLiteral("Rok:")}}),
                         NazevPripadu);

}  // namespace
}  // namespace diskotar
