/*
 * Lays out a table on a paged device and prints the list of the current tab through it.
 * VytiskniSeznam turns the visible columns and the filtered records into a TNTabulkaTisku whose
 * cells are fetched by callback, and VytiskniTabulku asks for each cell's text only when it draws
 * it. All rows have the same height, so the number of pages is known before the first one is
 * painted.
 */
#include "tisk/TiskSeznamu.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "catalogue/TNMediaList.h"
#include "catalogue/TextBunky.h"
#include "core/Cp1250.h"

namespace diskotar {

namespace {

QString Text(std::string_view text) {
    return QString::fromStdString(cp1250::DoUtf8(text));
}

// The name falls back in steps: the database's own name, then the last part of its file path
// ("/data/filmy.db" gives "filmy.db"), then a fixed text when there is no path either.
QString NazevDatabaze(const TNMediaList& db) {
    if (!db.NazevDatabaze.Pohled().empty()) {
        return Text(db.NazevDatabaze.Pohled());
    }
    const QString soubor = Text(db.SouborDatabaze.Pohled());
    return soubor.isEmpty() ? QStringLiteral("Bez názvu") : soubor.section(QLatin1Char('/'), -1);
}

}  // namespace

// An index outside 0 to 3 gives an empty string. The captions keep their outer spaces here;
// VytiskniSeznam trims them for the heading.
QString NazevZalozky(int32_t zalozka) {
    static const char* const kNazvy[] = {" Databáze ", " Seznam přání ", " Smazané ", " Hledání "};
    return zalozka >= 0 && zalozka < 4 ? QString::fromUtf8(kNazvy[zalozka]) : QString();
}

bool VytiskniTabulku(QPagedPaintDevice& zarizeni, const TNTabulkaTisku& tabulka, const TNPrubehTisku& prubeh,
                     QDate datum) {
    QPainter p;
    if (!p.begin(&zarizeni)) {
        return false;
    }
    // Points scale to the device (a printer at 600 dpi, the PDF at 1200); "Arial" is what
    // fontconfig maps to a metric twin on a machine without it, so Czech letters embed.
    const QFont zaklad(QStringLiteral("Arial"), 9);
    const QFont pismo(zaklad, &zarizeni);
    QFont tucne(pismo);
    tucne.setBold(true);
    QFont nadpis(tucne);
    nadpis.setPointSizeF(14);
    nadpis = QFont(nadpis, &zarizeni);
    const QFontMetricsF fm(pismo, &zarizeni);
    const QFontMetricsF fmNadpis(nadpis, &zarizeni);
    const qreal sirkaStrany = zarizeni.width();
    const qreal vyskaStrany = zarizeni.height();
    const qreal okraj = fm.height() * 0.25;  // the padding of a cell
    const qreal radek = fm.height();

    std::vector<qreal> xy;
    std::vector<qreal> sirky;
    // The column with the most lines sets the height of every row, which lets the rows per page be
    // worked out by a division.
    int radkuZaznamu = 1;
    qreal soucetSirek = 0;
    for (const TNSloupecTisku& s : tabulka.Sloupce) {
        soucetSirek += std::max(s.Sirka, 1);
        radkuZaznamu = std::max(radkuZaznamu, std::clamp(s.Radku, 1, 2));
    }
    qreal x = 0;
    for (const TNSloupecTisku& s : tabulka.Sloupce) {
        xy.push_back(x);
        // Widths are weights: 100, 50 and 50 on a page 2000 wide become 1000, 500 and 500,
        // starting at 0, 1000 and 1500. A width below 1 counts as 1, so the sum is never zero
        // here.
        sirky.push_back(std::max(s.Sirka, 1) * sirkaStrany / soucetSirek);
        x += sirky.back();
    }

    const qreal vyskaNadpisu = fmNadpis.height() + radek * 1.5;
    const qreal vyskaHlavicky = radek + 2 * okraj;
    const qreal vyskaRadku = radek * radkuZaznamu + 2 * okraj;
    const qreal vyskaPaticky = radek * 1.5;
    // The cast drops a partial row, so rows are not split. The minimum of 1 keeps the divisor
    // below above zero on a very low page.
    const auto naStranu = std::max<int64_t>(
        1, static_cast<int64_t>((vyskaStrany - vyskaNadpisu - vyskaHlavicky - vyskaPaticky) / vyskaRadku));
    const int64_t celkem = std::max<int64_t>(tabulka.Radku, 0);
    // Rounds up: 101 rows at 50 a page give (101 + 49) / 50 = 3 pages. An empty table still gets
    // one page with its heading.
    const int64_t stran = std::max<int64_t>(1, (celkem + naStranu - 1) / naStranu);
    const QString popis = tabulka.Popis + QStringLiteral(" – ") + datum.toString(QStringLiteral("d.M.yyyy"));
    const QColor mrizka(160, 160, 160);

    // Measures with the painter's current font, so the caller has to set the font first. Text too
    // wide for the cell ends in an ellipsis; the padding here is only at the sides.
    auto bunka = [&](const QRectF& r, const QString& text, bool vlevo) {
        const QRectF vnitrek = r.adjusted(okraj, 0, -okraj, 0);
        const QFontMetricsF m(p.font(), &zarizeni);
        p.drawText(vnitrek, (vlevo ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                   m.elidedText(text, Qt::ElideRight, vnitrek.width()));
    };

    for (int64_t strana = 0; strana < stran; ++strana) {
        // Asked before the page is begun, so a stop leaves no blank page behind. The first call
        // reports 0 rows done.
        if (prubeh && !prubeh(strana * naStranu, celkem)) {
            p.end();
            return false;
        }
        // The painter starts on the first page by itself; only the later ones are requested.
        if (strana > 0 && !zarizeni.newPage()) {
            p.end();
            return false;
        }
        p.setPen(Qt::black);
        p.setFont(nadpis);
        p.drawText(QRectF(0, 0, sirkaStrany, fmNadpis.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   fmNadpis.elidedText(tabulka.Nadpis, Qt::ElideRight, sirkaStrany));
        p.setFont(pismo);
        p.drawText(QRectF(0, fmNadpis.height(), sirkaStrany, radek), Qt::AlignLeft | Qt::AlignVCenter, popis);

        qreal y = vyskaNadpisu;
        p.fillRect(QRectF(0, y, sirkaStrany, vyskaHlavicky), QColor(225, 225, 225));
        p.setFont(tucne);
        for (size_t i = 0; i < tabulka.Sloupce.size(); ++i) {
            bunka(QRectF(xy[i], y, sirky[i], vyskaHlavicky), tabulka.Sloupce[i].Titulek,
                  tabulka.Sloupce[i].Vlevo);
        }
        y += vyskaHlavicky;
        p.setPen(mrizka);
        p.drawLine(QPointF(0, y), QPointF(sirkaStrany, y));

        const int64_t od = strana * naStranu;
        const int64_t po = std::min(celkem, od + naStranu);
        for (int64_t i = od; i < po; ++i) {
            for (size_t s = 0; s < tabulka.Sloupce.size(); ++s) {
                const int radku = std::clamp(tabulka.Sloupce[s].Radku, 1, 2);
                for (int r = 1; r <= radku; ++r) {
                    // Reset for each line, so a callback that leaves it alone gets normal type.
                    // Lines count from 1, and a one-line cell in a two-line row sits at the top.
                    bool tucnyText = false;
                    const QString text = tabulka.Bunka(i, s, r, tucnyText);
                    p.setFont(tucnyText ? tucne : pismo);
                    p.setPen(Qt::black);
                    bunka(QRectF(xy[s], y + okraj + (r - 1) * radek, sirky[s], radek), text,
                          tabulka.Sloupce[s].Vlevo);
                }
            }
            y += vyskaRadku;
            p.setPen(mrizka);
            p.drawLine(QPointF(0, y), QPointF(sirkaStrany, y));
        }

        p.setPen(Qt::black);
        p.setFont(pismo);
        p.drawText(QRectF(0, vyskaStrany - radek, sirkaStrany, radek), Qt::AlignHCenter | Qt::AlignVCenter,
                   QStringLiteral("Strana %1 z %2").arg(strana + 1).arg(stran));
    }
    // Everything is drawn by now, so the answer to this last report is ignored.
    if (prubeh) {
        prubeh(celkem, celkem);
    }
    return p.end();
}

bool VytiskniSeznam(QPagedPaintDevice& zarizeni, const TNMediaList& db, int32_t rezim,
                    const TNPrubehTisku& prubeh, QDate datum) {
    // Both values index arrays below, so anything outside 0 to 3 is refused before the device is
    // touched.
    if (rezim < 0 || rezim > 3 || db.Zalozka < 0 || db.Zalozka > 3) {
        return false;
    }
    TNTabulkaTisku tabulka;
    tabulka.Nadpis = NazevDatabaze(db);
    tabulka.Popis = NazevZalozky(db.Zalozka).trimmed();
    std::vector<TNKlicSloupce> klice;
    std::vector<int> radkuSloupce;
    for (const TNSloupec& s : db.Sloupce[static_cast<size_t>(rezim)].Sloupce) {
        const TNKlicSloupce klic = KlicSloupce(s.Klic.Pohled());
        // The kind icon and the cover thumbnail are pictures the list draws, with no text to print.
        if (!s.Viditelny || klic == TNKlicSloupce::Typ || klic == TNKlicSloupce::Nahled || s.Sirka <= 0) {
            continue;
        }
        tabulka.Sloupce.push_back(
            {Text(s.Titulek.Pohled()), s.Sirka, s.ZarovnaniVlevo, std::clamp(s.Radku, 1, 2)});
        // Pushed in step with tabulka.Sloupce: the callback finds the key by the printed column's
        // index, which skipped columns must not shift.
        klice.push_back(klic);
    }
    const TNFiltr& filtr = db.Filtry[static_cast<size_t>(db.Zalozka)];
    std::vector<int32_t> indexy;
    indexy.reserve(filtr.Polozky.size());
    for (const TNJedenFiltr& f : filtr.Polozky) {
        // Entries that point at no record are dropped before counting, so the page total matches
        // the rows printed.
        if (f.Index >= 0 && f.Index < db.Pocet()) {
            indexy.push_back(f.Index);
        }
    }
    tabulka.Radku = static_cast<int64_t>(indexy.size());
    // The callback refers to the locals of this function, so it may be used only until
    // VytiskniTabulku returns.
    tabulka.Bunka = [&](int64_t radek, size_t sloupec, int radekBunky, bool& tucne) {
        const TNMediaItem& z = db.Zaznamy[static_cast<size_t>(indexy[static_cast<size_t>(radek)])];
        const TNTextBunky t = TextBunky(z, db.Pujcky, klice[sloupec], radekBunky,
                                        tabulka.Sloupce[sloupec].Radku, KratkyFormatDatumu, &db.Zaznamy);
        tucne = t.Tucne;
        return Text(t.Text);
    };
    return VytiskniTabulku(zarizeni, tabulka, prubeh, datum);
}

}  // namespace diskotar
