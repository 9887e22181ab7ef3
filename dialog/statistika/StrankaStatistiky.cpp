/*
 * Turns one set of computed figures into five tabs of charts and numbers. Otevri has the figures
 * computed from the open database and hands them to Sestav, which builds the tabs in order from
 * the small chart helpers above it. Sestav only adds tabs to the tab widget the constructor made,
 * so it is meant to run once for a page object. The helpers create charts, axes and widgets
 * without a parent; each gets its owner when it is put into a chart, a view, a layout or a tab.
 */
#include "dialog/statistika/StrankaStatistiky.h"

#include <QCursor>
#include <QFormLayout>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

#include "catalogue/Statistika.h"
#include "catalogue/TNMediaList.h"
#include "core/TNCommon.h"
#include "dialog/TNProstrediDialogu.h"
#include "gui/TextQt.h"

namespace diskotar {

namespace {

// The category chart keeps to what can be read; the rest is one bar.
constexpr size_t NejviceKategorii = 15;

// The heller part is padded to two digits, so parts of 123 and 5 read "123,05 Kč". The cast to
// unsigned expects that part not to be negative.
QString Castka(int64_t halere) {
    int64_t kc = 0;
    int64_t hal = 0;
    TNCommon::RozdelCastku(halere, kc, hal);
    return QString::asprintf("%lld,%02u Kč", static_cast<long long>(kc), static_cast<unsigned>(hal));
}

// The common frame of the charts. The legend is hidden because slices, bars and axes carry their
// own names. The chart has no owner until Pohled hands it to a view.
QChart* NovyGraf(const char* titulek) {
    auto* graf = new QChart;
    graf->setTitle(Qs(titulek));
    QFont pismo = graf->titleFont();
    pismo.setBold(true);
    graf->setTitleFont(pismo);
    graf->setMargins(QMargins(2, 2, 2, 2));
    graf->setBackgroundRoundness(0);
    graf->layout()->setContentsMargins(0, 0, 0, 0);
    graf->legend()->hide();
    return graf;
}

// The view takes ownership of the chart. The view itself has no parent yet, so the caller must put
// it into a layout.
QChartView* Pohled(const char* jmeno, QChart* graf) {
    auto* pohled = new QChartView(graf);
    pohled->setObjectName(QString::fromLatin1(jmeno));
    pohled->setRenderHint(QPainter::Antialiasing);
    return pohled;
}

// Whole counts on an axis, from 0 up with room above the highest: small counts tick at every
// whole number, larger ones at round steps.
QValueAxis* OsaPoctu(int32_t nejvic) {
    auto* osa = new QValueAxis;
    osa->setLabelFormat(QStringLiteral("%d"));
    // The headroom is a tenth of the highest count but at least 1: 57 gives 62, 9 gives 10, and 0
    // gives 1, so the range is not empty even without data.
    const int32_t horni = nejvic + std::max(1, nejvic / 10);
    osa->setRange(0, horni);
    // True for counts up to 9. Ticks at fractions would show repeated numbers under the "%d"
    // format, so the step is fixed at 1, counted from 0.
    if (horni <= 10) {
        osa->setTickType(QValueAxis::TicksDynamic);
        osa->setTickAnchor(0);
        osa->setTickInterval(1);
    } else {
        // This works from the range already set and may widen it to reach round ticks, so it has
        // to come after setRange.
        osa->applyNiceNumbers();
    }
    return osa;
}

// A bar under the mouse tells its name and number.
void UkazujHodnotu(QBarSet* sada, const QStringList& nazvy, QWidget* rodic) {
    // The lambda holds its own copy of the names, as the caller's list is gone by the time the
    // mouse moves. The index of a bar is also the index of its name, so both lists must have the
    // same order. The connection ends when either the bar set or the parent widget is destroyed.
    QObject::connect(sada, &QBarSet::hovered, rodic, [sada, nazvy, rodic](bool nad, int index) {
        if (nad && index >= 0 && index < nazvy.size()) {
            QToolTip::showText(QCursor::pos(), nazvy[index] + Qs(": ") + QString::number(sada->at(index)),
                               rodic);
        } else {
            QToolTip::hideText();
        }
    });
}

// One bar per name.
QChartView* Sloupce(const char* jmeno, const char* titulek, const QStringList& nazvy,
                    const QList<qreal>& hodnoty, bool vodorovne, QWidget* rodic) {
    // Builds one bar set over named categories; name i belongs to value i, so the two lists must
    // be equally long. Horizontal bars are used for names and have their numbers written beside
    // them, upright ones for years, where the number shows only under the mouse.
    QChart* graf = NovyGraf(titulek);
    auto* sada = new QBarSet(Qs("Záznamů"));
    sada->append(hodnoty);
    // The casts give both branches one common type, which the conditional operator needs.
    QAbstractBarSeries* rada = vodorovne ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries)
                                         : static_cast<QAbstractBarSeries*>(new QBarSeries);
    rada->append(sada);
    rada->setBarWidth(0.7);
    graf->addSeries(rada);
    auto* osaNazvu = new QBarCategoryAxis;
    osaNazvu->append(nazvy);
    osaNazvu->setTruncateLabels(false);
    if (vodorovne) {
        // Few bars with names: each one carries its number.
        rada->setLabelsVisible(true);
        // Beside the bar, where a short bar still leaves it room.
        rada->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        // The number lies outside the bar on the chart's background, so it takes the colour of
        // ordinary window text.
        sada->setLabelColor(rodic->palette().color(QPalette::WindowText));
        // The width is a share of the room one category gets. Without this a single bar would fill
        // most of the chart: 1 name gives 0.12, 3 give 0.36, and from 6 names on the limit of 0.7
        // holds.
        rada->setBarWidth(std::min(0.7, 0.12 * static_cast<double>(nazvy.size())));
    }
    // More than 12 names would run into each other side by side, so they are turned upright.
    if (!vodorovne && nazvy.size() > 12) {
        osaNazvu->setLabelsAngle(-90);
    }
    // An empty list has no largest element to dereference; it counts as 0 and the axis then runs
    // from 0 to 1.
    const qreal nejvic = hodnoty.isEmpty() ? 0 : *std::max_element(hodnoty.begin(), hodnoty.end());
    QValueAxis* osaPoctu = OsaPoctu(static_cast<int32_t>(nejvic));
    // An axis must belong to the chart before a series can be attached to it, and the series was
    // added above for the same reason.
    graf->addAxis(osaNazvu, vodorovne ? Qt::AlignLeft : Qt::AlignBottom);
    graf->addAxis(osaPoctu, vodorovne ? Qt::AlignBottom : Qt::AlignLeft);
    rada->attachAxis(osaNazvu);
    rada->attachAxis(osaPoctu);
    UkazujHodnotu(sada, nazvy, rodic);
    return Pohled(jmeno, graf);
}

// Bars over years. Many years stand on a time axis, every year in its place, with a label at
// every fifth or tenth: one label per bar would not fit.
QChartView* Sloupce(const char* jmeno, const char* titulek, const std::map<int32_t, int32_t>& podleRoku,
                    QWidget* rodic) {
    QStringList nazvy;
    QList<qreal> hodnoty;
    constexpr size_t NejviceNazvu = 20;
    // The test counts the years that have records, not the span between them. Up to 20 such years
    // become named bars, with years missing from the map left out. An empty map ends here too, so
    // the first and last key below exist.
    if (podleRoku.size() <= NejviceNazvu) {
        for (const auto& [rok, pocet] : podleRoku) {
            nazvy << QString::number(rok);
            hodnoty << pocet;
        }
        return Sloupce(jmeno, titulek, nazvy, hodnoty, false, rodic);
    }
    const int32_t od = podleRoku.begin()->first;
    const int32_t po = podleRoku.rbegin()->first;
    int32_t nejvic = 0;
    // Years without records get a zero bar. The time axis needs this, because bar i has to stand
    // for the year od + i.
    for (int32_t rok = od; rok <= po; ++rok) {
        const auto it = podleRoku.find(rok);
        const int32_t pocet = it == podleRoku.end() ? 0 : it->second;
        nazvy << QString::number(rok);
        hodnoty << pocet;
        nejvic = std::max(nejvic, pocet);
    }
    QChart* graf = NovyGraf(titulek);
    auto* sada = new QBarSet(Qs("Záznamů"));
    sada->append(hodnoty);
    auto* rada = new QBarSeries;
    rada->append(sada);
    rada->setBarWidth(0.8);
    graf->addSeries(rada);
    auto* osaRoku = new QCategoryAxis;
    // The label stands at its value; otherwise it would be centred in the interval before it.
    osaRoku->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // A bar series centres bar i at the position i, so half a step on each side leaves room for
    // the first and last bar. The years 1953 to 2020 give -0.5 to 67.5.
    osaRoku->setRange(-0.5, (po - od) + 0.5);
    const int32_t krok = po - od > 60 ? 10 : 5;
    // Starts at the first multiple of the step that is not before the first year. For 1953 to 2020
    // the span is 67 and the step 10: (1953 + 9) / 10 * 10 is 1960, which is placed at position 7.
    for (int32_t rok = (od + krok - 1) / krok * krok; rok <= po; rok += krok) {
        osaRoku->append(QString::number(rok), rok - od);
    }
    QValueAxis* osaPoctu = OsaPoctu(nejvic);
    graf->addAxis(osaRoku, Qt::AlignBottom);
    graf->addAxis(osaPoctu, Qt::AlignLeft);
    rada->attachAxis(osaRoku);
    rada->attachAxis(osaPoctu);
    UkazujHodnotu(sada, nazvy, rodic);
    return Pohled(jmeno, graf);
}

// The new widget takes over the layout and the widgets in it, and the tab widget takes over the
// new widget.
QWidget* Zalozka(QTabWidget* zalozky, const QString& titulek, QLayout* obsah) {
    auto* w = new QWidget;
    w->setLayout(obsah);
    zalozky->addTab(w, titulek);
    return w;
}

QLabel* Hodnota(const char* jmeno, const QString& text) {
    auto* l = new QLabel(text);
    l->setObjectName(QString::fromLatin1(jmeno));
    return l;
}

}  // namespace

// Only the empty tab widget is made here; the tabs wait for the figures in Otevri.
StrankaStatistiky::StrankaStatistiky(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName("pStatistika");
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->setContentsMargins(8, 8, 8, 4);
    m_tab36Statistika = new QTabWidget(this);
    m_tab36Statistika->setObjectName("tab36Statistika");
    rozvrzeni->addWidget(m_tab36Statistika);
}

TNNadpisyStranky StrankaStatistiky::Nadpisy(int32_t, int32_t) const {
    return {Qs("Statistika"), Qs("Statistika databáze"),
            Qs("Co Vaše sbírka obsahuje, kolik stála a komu ji půjčujete")};
}

// The page changes nothing, so the save button is hidden and closing is the way out.
void StrankaStatistiky::UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const {
    tlacitka.ZavritNapoveda = Qs("Zavře okno ") + titulekOkna;
    tlacitka.UlozitZobrazeno = false;
}

bool StrankaStatistiky::Otevri() {
    Sestav(SpoctiStatistiku(Prostredi().Db, TNHodiny::Dnes()));
    return true;
}

// Indexes 0, 1 and 2 of the arrays by kind are audio, video and book; the names, the colours and
// the price rows below all rely on that order.
void StrankaStatistiky::Sestav(const TNStatistika& s) {
    // Přehled: the kinds as a pie beside the counts and the money.
    auto* druhy = new QPieSeries;
    constexpr const char* NazvyDruhu[] = {"Audio", "Video", "Kniha"};
    const QColor BarvyDruhu[] = {QColor(0x2e, 0x7d, 0xd1), QColor(0xd9, 0x82, 0x2b),
                                 QColor(0x3c, 0x9a, 0x5f)};
    for (size_t i = 0; i < 3; ++i) {
        // A kind without records gets no slice, since its label would still take room beside the
        // pie. The colour goes by kind, so a kind keeps it when another is missing.
        if (s.PodleDruhu[i] > 0) {
            QPieSlice* dil = druhy->append(Qs(NazvyDruhu[i]) + Qs(": ") + QString::number(s.PodleDruhu[i]),
                                           s.PodleDruhu[i]);
            dil->setColor(BarvyDruhu[i]);
            dil->setBorderColor(Qt::white);
            dil->setLabelVisible(true);
        }
    }
    // Small enough that the names beside the slices fit in the chart.
    druhy->setPieSize(0.5);
    QChart* grafDruhu = NovyGraf("Záznamy sbírky podle druhu");
    grafDruhu->addSeries(druhy);
    auto* prehled = new QHBoxLayout;
    prehled->addWidget(Pohled("chart36Druhy", grafDruhu), 3);
    auto* cisla = new QFormLayout;
    cisla->addRow(Qs("Záznamů ve sbírce:"), Hodnota("label36Celkem", QString::number(s.Celkem)));
    cisla->addRow(Qs("Na seznamu přání:"), Hodnota("label36SeznamPrani", QString::number(s.SeznamPrani)));
    cisla->addRow(Qs("V koši:"), Hodnota("label36Smazane", QString::number(s.Smazane)));
    // A row with a blank caption serves as a gap between the groups of numbers.
    cisla->addRow(Qs(" "), new QLabel);
    cisla->addRow(Qs("Pořizovací cena:"), new QLabel);
    cisla->addRow(Qs("   audio:"), Hodnota("label36CenaAudio", Castka(s.CenaPodleDruhu[0])));
    cisla->addRow(Qs("   video:"), Hodnota("label36CenaVideo", Castka(s.CenaPodleDruhu[1])));
    cisla->addRow(Qs("   knihy:"), Hodnota("label36CenaKniha", Castka(s.CenaPodleDruhu[2])));
    cisla->addRow(Qs("   celkem:"), Hodnota("label36CenaCelkem", Castka(s.CenaCelkem)));
    cisla->addRow(Qs(" "), new QLabel);
    // Without any rated record there is no average to show, so words stand in its place. Otherwise
    // the number is written with one decimal and the point becomes a comma: 72.46 reads "72,5 %".
    const QString hodnoceni =
        s.Hodnocenych == 0
            ? Qs("bez hodnocení")
            : QString::number(s.PrumerneHodnoceni, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) +
                  Qs(" %");
    cisla->addRow(Qs("Průměrné hodnocení:"), Hodnota("label36Hodnoceni", hodnoceni));
    cisla->addRow(Qs("   hodnocených záznamů:"),
                  Hodnota("label36Hodnocenych", QString::number(s.Hodnocenych)));
    prehled->addLayout(cisla, 2);
    Zalozka(m_tab36Statistika, Qs("Přehled"), prehled);

    // Kategorie: the most frequent ones, then the rest as one bar.
    QStringList kategorie;
    QList<qreal> vKategorii;
    qreal ostatni = 0;
    // The list is taken in the order it comes, so it has to be sorted from the most frequent. With
    // 18 categories the first 15 get their own bars and the counts of the last 3 are added into
    // one.
    for (size_t i = 0; i < s.PodleKategorii.size(); ++i) {
        if (i < NejviceKategorii) {
            kategorie << NaQString(s.PodleKategorii[i].first);
            vKategorii << s.PodleKategorii[i].second;
        } else {
            ostatni += s.PodleKategorii[i].second;
        }
    }
    if (ostatni > 0) {
        kategorie << Qs("ostatní");
        vKategorii << ostatni;
    }
    // The horizontal bars run from the bottom up; the most frequent belongs on top.
    std::reverse(kategorie.begin(), kategorie.end());
    // Both lists are turned together, otherwise the names would no longer match their values. The
    // bar for the rest was added last and so ends at the bottom.
    std::reverse(vKategorii.begin(), vKategorii.end());
    auto* kat = new QVBoxLayout;
    // The 15 in the title is plain text and has to be changed together with NejviceKategorii.
    kat->addWidget(Sloupce("chart36Kategorie", "Záznamy podle kategorie (15 nejčastějších a ostatní)",
                           kategorie, vKategorii, true, this));
    Zalozka(m_tab36Statistika, Qs("Kategorie"), kat);

    auto* roky = new QVBoxLayout;
    roky->addWidget(Sloupce("chart36Roky", "Záznamy podle roku vydání", s.PodleRoku, this), 3);
    roky->addWidget(Sloupce("chart36Desetileti", "Záznamy podle desetiletí vydání", s.PodleDesetileti, this),
                    2);
    Zalozka(m_tab36Statistika, Qs("Vydání"), roky);

    // Pořízení: a line over the years the records were acquired in.
    auto* cara = new QLineSeries;
    // A single year has no line to draw, so without points the chart would look empty.
    cara->setPointsVisible(true);
    int32_t nejvic = 0;
    // Years without acquisitions are not filled in; the line runs straight between the years that
    // have some.
    for (const auto& [rok, pocet] : s.PorizenoPodleRoku) {
        cara->append(rok, pocet);
        nejvic = std::max(nejvic, pocet);
    }
    QChart* grafPorizeni = NovyGraf("Pořízené záznamy podle roku pořízení");
    grafPorizeni->addSeries(cara);
    auto* osaRoku = new QValueAxis;
    osaRoku->setLabelFormat(QStringLiteral("%d"));
    // An empty map has no first or last year, so the axis then keeps its default range.
    if (!s.PorizenoPodleRoku.empty()) {
        const int32_t od = s.PorizenoPodleRoku.begin()->first;
        const int32_t po = s.PorizenoPodleRoku.rbegin()->first;
        osaRoku->setRange(od - 1, po + 1);
        osaRoku->setTickType(QValueAxis::TicksDynamic);
        osaRoku->setTickAnchor(od);
        // Aims at about eight labels counted from the first year. The years 1990 to 2020 give 32 /
        // 8, a label every 4 years; 2018 to 2020 give 4 / 8, which is 0, and a step has to be at
        // least 1.
        osaRoku->setTickInterval(std::max(1, (po - od + 2) / 8));
    }
    QValueAxis* osaPorizenych = OsaPoctu(nejvic);
    grafPorizeni->addAxis(osaRoku, Qt::AlignBottom);
    grafPorizeni->addAxis(osaPorizenych, Qt::AlignLeft);
    cara->attachAxis(osaRoku);
    cara->attachAxis(osaPorizenych);
    auto* porizeni = new QVBoxLayout;
    porizeni->addWidget(Pohled("chart36Porizeni", grafPorizeni));
    Zalozka(m_tab36Statistika, Qs("Pořízení"), porizeni);

    // Výpůjčky: the three counts over the people who borrow most.
    auto* vypujcky = new QVBoxLayout;
    auto* pocty = new QFormLayout;
    pocty->addRow(Qs("Půjčené záznamy sbírky:"), Hodnota("label36Pujcene", QString::number(s.Pujcene)));
    pocty->addRow(Qs("Výpůjčky po termínu k dnešku:"),
                  Hodnota("label36PoTerminu", QString::number(s.PoTerminu)));
    pocty->addRow(Qs("Vráceno pozdě za poslední rok:"),
                  Hodnota("label36VracenoPozde", QString::number(s.VracenoPozde)));
    vypujcky->addLayout(pocty);
    QStringList jmena;
    QList<qreal> vypujcek;
    // Walked from the end so that the first person in the list gets the top bar, as horizontal
    // bars run from the bottom up.
    for (auto it = s.NejcastejsiVypujcovatele.rbegin(); it != s.NejcastejsiVypujcovatele.rend(); ++it) {
        jmena << NaQString(it->first);
        vypujcek << it->second;
    }
    vypujcky->addWidget(Sloupce("chart36Vypujcovatele", "Kdo si půjčuje nejčastěji (počet výpůjček)", jmena,
                                vypujcek, true, this));
    Zalozka(m_tab36Statistika, Qs("Výpůjčky"), vypujcky);
}

}  // namespace diskotar
