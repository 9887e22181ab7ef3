/*
 * Fills an in-memory catalogue with a few known records, opens the statistics page on it and reads
 * the numbers back out of its charts and labels. Records go in before the page is opened, and the
 * expected values follow by hand from those records. Bar charts with a name under each bar are
 * read through a map from name to value; the test with a long span of years reads the bars by
 * index instead, because its axis is of another kind.
 */
#include <QLabel>
#include <QTabWidget>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChartView>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtTest>

#include "catalogue/TNMediaList.h"
#include "dialog/NazvyStranek.h"
#include "tests/dialog/Pomocne.h"
#include "tests/support/DocasnaSlozka.h"

namespace diskotar::test {

namespace {

// Both dates are 1 January of the given year. The result refers into Zaznamy, and each caller
// finishes with it before the next call, so nothing depends on whether the records move as the
// list grows.
TNMediaItem& Pridej(TNMediaList& db, int32_t typ, uint16_t vydano, uint16_t porizeno, int32_t cena) {
    TNMediaItem& z = db.Zaznamy[static_cast<size_t>(db.Pridej(typ))];
    z.DatumVydani = TNDatumCas::Datum(1, 1, vydano);
    z.DatumPorizeni = TNDatumCas::Datum(1, 1, porizeno);
    z.PorizovaciCena = cena;
    return z;
}

// The values of the chart's one bar set, keyed by their bars' names.
QMap<QString, qreal> Sloupce(const QChartView* pohled) {
    // A chart with more or fewer than one series, without a category axis or with more than one
    // bar set gives an empty map, so the caller's comparison fails.
    QMap<QString, qreal> m;
    const auto rady = pohled->chart()->series();
    if (rady.size() != 1) {
        return m;
    }
    auto* rada = qobject_cast<QAbstractBarSeries*>(rady[0]);
    // Horizontal bars have their names on the vertical axis, the other bar charts on the
    // horizontal one.
    const auto osy = pohled->chart()->axes(
        rada->type() == QAbstractSeries::SeriesTypeHorizontalBar ? Qt::Vertical : Qt::Horizontal);
    auto* osa = qobject_cast<QBarCategoryAxis*>(osy.value(0));
    if (!osa || rada->count() != 1) {
        return m;
    }
    const QBarSet* sada = rada->barSets()[0];
    // Name and value are paired by index. Two bars of the same name would fall into one key, which
    // a check of the map's size reveals.
    for (int i = 0; i < sada->count(); ++i) {
        m.insert(osa->at(i), sada->at(i));
    }
    return m;
}

}  // namespace

// QtTest runs each private slot as a test of its own, so the two share no data.
class StatistikaTest : public QObject {
    Q_OBJECT
private slots:
    void StrankaUkazujeSpocteneGrafyAVykresliSe();
    void MnohoLetStojiNaOseCasu();
};

void StatistikaTest::StrankaUkazujeSpocteneGrafyAVykresliSe() {
    // With the date fixed at 15 June 2026, the loan due on 1 June is overdue on whatever day the
    // test runs.
    PevneHodiny hodiny(TNDatumCas::Datum(15, 6, 2026));
    ProstrediTestu p;
    TNMediaList& db = p.Db;
    db.NovaDatabaze();
    // Only the sixteen names added below can then turn up in the category chart.
    db.Kategorie.Polozky.clear();
    // Sixteen categories: the first fifteen name two records, the last one only the first.
    std::vector<int32_t> vsechny;
    for (int i = 1; i <= 16; ++i) {
        const QString nazev = QStringLiteral("Kat%1").arg(i, 2, 10, QLatin1Char('0'));
        // Adding gives a position, but records refer to categories by ID, hence the second lookup.
        vsechny.push_back(db.Kategorie.IDNaPozici(db.Kategorie.Pridej(TNString::ZUtf8(nazev.toStdString()))));
    }
    Pridej(db, TypAudio, 1999, 2020, 12345).Kategorie = vsechny;
    Pridej(db, TypAudio, 2005, 2020, 55).Kategorie = std::vector<int32_t>(vsechny.begin(), vsechny.end() - 1);
    TNMediaItem& video = Pridej(db, TypVideo, 1987, 2024, 100);
    video.Pujceno = true;
    video.Hodnoceni = 75;
    // A wish is not an owned item: this book is missing from the pie, the total and the purchases
    // of 2024, and shows only in the wish count.
    Pridej(db, TypKniha, 0, 2024, 0).NaSeznamuPrani = true;
    TNMediaPujcka& pujcka = db.Pujcky.Polozky[static_cast<size_t>(db.Pujcky.Pridej())];
    pujcka.CeleJmeno = TNString::ZUtf8("Šárka Nováková");
    pujcka.MaVratitDne = TNDatumCas::Datum(1, 6, 2026);

    OknoStranky okno(p, stranka::Statistika, 0, 0);
    QVERIFY(okno.Otevri());

    auto* druhy = okno.Pole<QChartView>("chart36Druhy");
    QVERIFY(druhy);
    auto* kolac = qobject_cast<QPieSeries*>(druhy->chart()->series().value(0));
    QVERIFY(kolac);
    QCOMPARE(kolac->count(), 2);
    QCOMPARE(kolac->slices()[0]->value(), 2.0);
    QCOMPARE(kolac->slices()[0]->label(), QStringLiteral("Audio: 2"));
    QCOMPARE(kolac->slices()[1]->value(), 1.0);

    const QMap<QString, qreal> kategorie = Sloupce(okno.Pole<QChartView>("chart36Kategorie"));
    // Fifteen named bars and one for the rest: Kat01 to Kat15 have two records each, and Kat16
    // with its single record is folded into the last bar.
    QCOMPARE(kategorie.size(), 16);
    QCOMPARE(kategorie.value(QStringLiteral("Kat01")), 2.0);
    QCOMPARE(kategorie.value(QStringLiteral("Kat15")), 2.0);
    QVERIFY(!kategorie.contains(QStringLiteral("Kat16")));
    QCOMPARE(kategorie.value(QStringLiteral("ostatní")), 1.0);

    const QMap<QString, qreal> roky = Sloupce(okno.Pole<QChartView>("chart36Roky"));
    // The book's year 0 stands for no year and gets no bar.
    QCOMPARE(roky, (QMap<QString, qreal>{{"1987", 1}, {"1999", 1}, {"2005", 1}}));
    const QMap<QString, qreal> desetileti = Sloupce(okno.Pole<QChartView>("chart36Desetileti"));
    QCOMPARE(desetileti, (QMap<QString, qreal>{{"1980", 1}, {"1990", 1}, {"2000", 1}}));
    const QMap<QString, qreal> vypujcovatele = Sloupce(okno.Pole<QChartView>("chart36Vypujcovatele"));
    QCOMPARE(vypujcovatele, (QMap<QString, qreal>{{QStringLiteral("Šárka Nováková"), 1}}));

    auto* porizeni = okno.Pole<QChartView>("chart36Porizeni");
    QVERIFY(porizeni);
    auto* cara = qobject_cast<QLineSeries*>(porizeni->chart()->series().value(0));
    QVERIFY(cara);
    // Years without a purchase get no point: the line goes from 2020 straight to 2024.
    QCOMPARE(cara->points(), (QList<QPointF>{{2020, 2}, {2024, 1}}));

    QCOMPARE(okno.Pole<QLabel>("label36Celkem")->text(), QStringLiteral("3"));
    QCOMPARE(okno.Pole<QLabel>("label36SeznamPrani")->text(), QStringLiteral("1"));
    // Prices are held in hundredths: 12345 + 55 = 12400 is shown as 124,00, and the video's 100
    // brings the total to 125,00.
    QCOMPARE(okno.Pole<QLabel>("label36CenaAudio")->text(), QStringLiteral("124,00 Kč"));
    QCOMPARE(okno.Pole<QLabel>("label36CenaCelkem")->text(), QStringLiteral("125,00 Kč"));
    // Only the video has a rating, and the unrated records do not pull the average down.
    QCOMPARE(okno.Pole<QLabel>("label36Hodnoceni")->text(), QStringLiteral("75,0 %"));
    QCOMPARE(okno.Pole<QLabel>("label36Pujcene")->text(), QStringLiteral("1"));
    QCOMPARE(okno.Pole<QLabel>("label36PoTerminu")->text(), QStringLiteral("1"));
    QCOMPARE(okno.Pole<QLabel>("label36VracenoPozde")->text(), QStringLiteral("0"));

    // Every tab draws: the picture differs from a blank one. DISKOTAR_SNIMEK_STATISTIKY names a
    // folder for the pictures, for looking at them.
    auto* zalozky = okno.Pole<QTabWidget>("tab36Statistika");
    QVERIFY(zalozky);
    const QString slozka = qEnvironmentVariable("DISKOTAR_SNIMEK_STATISTIKY");
    for (int i = 0; i < zalozky->count(); ++i) {
        // A tab widget shows only its current page, so each has to be selected before the dialog
        // is painted.
        zalozky->setCurrentIndex(i);
        QImage obraz(okno.Dialog.size(), QImage::Format_ARGB32);
        // A new QImage has undefined pixels; both pictures start white and share size and format,
        // so only what was painted can make them differ.
        obraz.fill(Qt::white);
        okno.Dialog.render(&obraz);
        QImage prazdny(obraz.size(), QImage::Format_ARGB32);
        prazdny.fill(Qt::white);
        QVERIFY(obraz != prazdny);
        if (!slozka.isEmpty()) {
            QVERIFY(obraz.save(slozka + QStringLiteral("/statistika-%1.png").arg(i)));
        }
    }
}

// Too many years for a name under each bar: every year of the span gets its bar (an empty year
// too), and the axis names every fifth.
void StatistikaTest::MnohoLetStojiNaOseCasu() {
    ProstrediTestu p;
    p.Db.NovaDatabaze();
    Pridej(p.Db, TypAudio, 1950, 2020, 0);
    Pridej(p.Db, TypAudio, 1980, 2020, 0);
    // With the two records above, the years run from 1950 to 1980 with a gap from 1951 to 1959.
    for (uint16_t rok = 1960; rok < 1980; ++rok) {
        Pridej(p.Db, TypVideo, rok, 2020, 0);
    }
    Pridej(p.Db, TypVideo, 1979, 2020, 0);
    OknoStranky okno(p, stranka::Statistika, 0, 0);
    QVERIFY(okno.Otevri());
    QChart* graf = okno.Pole<QChartView>("chart36Roky")->chart();
    auto* rada = qobject_cast<QBarSeries*>(graf->series().value(0));
    QVERIFY(rada);
    const QBarSet* sada = rada->barSets().value(0);
    // Bar i stands for the year 1950 + i, so 1980 is bar 30 and there are 31 bars. Bar 9 is the
    // empty 1959, and bar 29 is 1979 with two records, one from the loop and one added after it.
    QCOMPARE(sada->count(), 31);
    QCOMPARE(sada->at(0), 1.0);
    QCOMPARE(sada->at(9), 0.0);
    QCOMPARE(sada->at(29), 2.0);
    auto* osa = qobject_cast<QCategoryAxis*>(graf->axes(Qt::Horizontal).value(0));
    QVERIFY(osa);
    QCOMPARE(osa->categoriesLabels(), (QStringList{"1950", "1955", "1960", "1965", "1970", "1975", "1980"}));
}

}  // namespace diskotar::test

QTEST_MAIN(diskotar::test::StatistikaTest)
#include "StatistikaTest.moc"
