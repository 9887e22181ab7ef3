/*
 * Lays out one catalogue record as a printed card and paints it on a paged device. The record is
 * first flattened into a list of blocks: labelled fields, then a heading and table for each
 * medium, for the cast and for the chapters. A layout pass next gives each block a page, top,
 * width and height without drawing. A painting pass then walks those placements in order and opens
 * a new page when the page number changes. Both passes share the same font metrics and margins, so
 * a change to a block's height must be matched in how it is painted.
 */
#include "tisk/KartaZaznamu.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <string_view>
#include <vector>

#include "catalogue/TNMediaItem.h"
#include "catalogue/TNMediaList.h"
#include "catalogue/TextBunky.h"
#include "core/Cp1250.h"

namespace diskotar {

namespace {

QString Text(std::string_view text) {
    return QString::fromStdString(cp1250::DoUtf8(text));
}

QString Text(const TNString& text) {
    return Text(text.Pohled());
}

// Zero stands for "not filled in" and becomes an empty string, which leaves a table cell blank and
// makes Karta::Pole drop the field.
QString Cislo(int32_t n) {
    return n == 0 ? QString() : QString::number(n);
}

// One piece of the card in reading order: a section heading, a labelled field, or the
// header or a row of a table (the cells with their relative widths).
struct TNBlok {
    // The kind decides which members are used: a heading has only Popisek, a field has Popisek and
    // Hodnota, and table blocks have Bunky and Sirky, paired by index. Karta fills the struct by
    // position, so the order of the members matters.
    enum Druh { Oddil, Pole, Hlavicka, Radek } Druh = Pole;
    QString Popisek;
    QString Hodnota;
    std::vector<QString> Bunky;
    std::vector<int> Sirky;
};

// Collects blocks in reading order; the order of the calls is the order on paper. Tabulka must
// come before the Radek calls that belong to it, because it sets the widths they copy.
class Karta {
public:
    void Oddil(const QString& nazev) { m_bloky.push_back({TNBlok::Oddil, nazev, {}, {}, {}}); }
    void Pole(const char* popisek, const QString& hodnota) {
        // Blank values, including those of spaces only, are dropped here together with their
        // label, so callers can pass every field without testing it first.
        if (!hodnota.trimmed().isEmpty()) {
            m_bloky.push_back({TNBlok::Pole, QString::fromUtf8(popisek), hodnota, {}, {}});
        }
    }
    // A table's header; the rows that follow use its widths.
    void Tabulka(std::vector<QString> titulky, std::vector<int> sirky) {
        // The widths are stored before the header block is built, since that block copies them
        // from m_sirky.
        m_sirky = std::move(sirky);
        m_bloky.push_back({TNBlok::Hlavicka, {}, {}, std::move(titulky), m_sirky});
    }
    // Each row carries its own copy of the current widths. A row added before any Tabulka would
    // have none, and painting would then draw no cells for it.
    void Radek(std::vector<QString> bunky) {
        m_bloky.push_back({TNBlok::Radek, {}, {}, std::move(bunky), m_sirky});
    }
    const std::vector<TNBlok>& Bloky() const { return m_bloky; }

private:
    std::vector<TNBlok> m_bloky;
    std::vector<int> m_sirky;
};

// Takes the text from TextBunky by column key, so dates, price and borrower are worded there and
// not a second time here.
QString Bunka(const TNMediaItem& z, const TNMediaList& db, TNKlicSloupce klic) {
    return Text(TextBunky(z, db.Pujcky, klic, 1, 1, KratkyFormatDatumu, &db.Zaznamy).Text);
}

void PridejPole(Karta& k, const TNMediaList& db, const TNMediaItem& z) {
    const char* const druhy[] = {"", "Audio", "Video", "Kniha"};
    // The type is used directly as an index, so the order of the strings must follow the numeric
    // values of the type constants. The range test keeps other values out of the table and gives
    // an empty text, which drops the field.
    k.Pole("Druh:", z.Typ >= TypAudio && z.Typ <= TypKniha ? QString::fromUtf8(druhy[z.Typ]) : QString());
    k.Pole("Interpret:", Text(z.Interpret));
    k.Pole("Původní název:", Text(z.PuvodniNazev));
    k.Pole("Rok:", Cislo(z.DatumVydani.Rok));
    k.Pole("Jazyk:", Text(z.Jazyk));
    k.Pole("Země:", Text(z.ZemePuvodu));
    // The value always has at least "0%" in it, so this field is printed even for a rating of
    // zero.
    k.Pole("Hodnocení:", QString::number(z.Hodnoceni) + QLatin1Char('%'));
    k.Pole("Kód:", Text(z.Kod));
    k.Pole("EAN:", Text(z.EAN));
    k.Pole("Umístění:", Text(z.Umisteni));
    k.Pole("Datum pořízení:", Bunka(z, db, TNKlicSloupce::DatumPorizeni));
    k.Pole("Pořizovací cena:",
           z.PorizovaciCena > 0 ? Bunka(z, db, TNKlicSloupce::PorizovaciCena) : QString());
    k.Pole("Půjčeno:", Bunka(z, db, TNKlicSloupce::Pujcujici));
    if (z.Audio()) {
        k.Pole("Vydavatel:", Text(z.Audio()->Vydavatel));
    }
    if (z.Video()) {
        k.Pole("Distributor:", Text(z.Video()->Distributor));
        k.Pole("Producent:", Text(z.Video()->Producent));
        k.Pole("Scénář:", Text(z.Video()->Scenar));
        k.Pole("Kamera:", Text(z.Video()->Kamera));
        k.Pole("Hudba:", Text(z.Video()->Hudba));
        k.Pole("Délka:", z.Video()->Delka > 0 ? QStringLiteral("%1 min").arg(z.Video()->Delka) : QString());
    }
    if (z.Kniha()) {
        k.Pole("Nakladatelství:", Text(z.Kniha()->Nakladatelstvi));
        k.Pole("ISBN:", Text(z.Kniha()->ISBN));
        k.Pole("Překladatel:", Text(z.Kniha()->JmenoPrekladatele));
        k.Pole("Ilustrátor:", Text(z.Kniha()->JmenoIlustratora));
        k.Pole("Počet stran:", Cislo(z.Kniha()->PocetStran));
    }
    k.Pole("Www:", Text(z.Homepage));
    k.Pole("Popis:", Text(z.Popis));
    k.Pole("Poznámka:", Text(z.Poznamka));
}

// Builds the heading from the zero-based index and whichever parts are filled in: index 0 with "A"
// and "Live" gives "Médium 1 – A – Live", and with both empty just "Médium 1", without a trailing
// dash.
QString Medium(int32_t i, const TNString& oznaceni, const TNString& nazev) {
    QString text = QString::fromUtf8("Médium %1").arg(i + 1);
    for (const QString& cast : {Text(oznaceni), Text(nazev)}) {
        if (!cast.isEmpty()) {
            text += QStringLiteral(" – ") + cast;
        }
    }
    return text;
}

void PridejSeznamy(Karta& k, const TNMediaItem& z) {
    const auto c = [](const char* text) { return QString::fromUtf8(text); };
    if (z.Audio()) {
        for (int32_t m = 0; m < z.Audio()->Media.Pocet(); ++m) {
            const TNMediaAudioMedium& medium = z.Audio()->Media[m];
            // Unlike the cast and the chapters, a medium gets its heading and table header even
            // when it has no tracks.
            k.Oddil(Medium(m, medium.Oznaceni, medium.Nazev));
            k.Tabulka({c("Č."), c("Název"), c("Interpret"), c("Délka")}, {8, 52, 30, 10});
            for (int32_t s = 0; s < medium.Stopy.Pocet(); ++s) {
                const TNMediaAudioStopa& st = medium.Stopy[s];
                // Seconds are padded to two digits, so 3 minutes 5 seconds prints as "3:05". When
                // both parts are zero the cell stays blank.
                const QString delka = st.DelkaMinuty || st.DelkaSekundy
                                          ? QStringLiteral("%1:%2")
                                                .arg(st.DelkaMinuty)
                                                .arg(st.DelkaSekundy, 2, 10, QLatin1Char('0'))
                                          : QString();
                // A track without a positive number of its own is numbered by its position,
                // counted from 1.
                k.Radek({QString::number(st.Cislo > 0 ? st.Cislo : s + 1), Text(st.Nazev), Text(st.Interpret),
                         delka});
            }
        }
    }
    if (z.Video()) {
        for (int32_t m = 0; m < z.Video()->Media.Pocet(); ++m) {
            const TNMediaVideoMedium& medium = z.Video()->Media[m];
            k.Oddil(Medium(m, medium.Oznaceni, medium.Nazev));
            k.Tabulka({c("Č."), c("Název"), c("Rozlišení"), c("Délka")}, {8, 62, 18, 12});
            for (int32_t s = 0; s < medium.Stopy.Pocet(); ++s) {
                const TNMediaVideoStopa& st = medium.Stopy[s];
                k.Radek({QString::number(s + 1), Text(st.Nazev), Text(st.Rozliseni),
                         st.Delka > 0 ? QStringLiteral("%1 min").arg(st.Delka) : QString()});
            }
        }
        if (z.Video()->Postavy.Pocet() > 0) {
            k.Oddil(c("Obsazení"));
            k.Tabulka({c("Herec"), c("Postava"), c("Hlavní role")}, {45, 40, 15});
            for (const TNMediaVideoPostava& p : z.Video()->Postavy.Polozky) {
                k.Radek({Text(p.Herec), Text(p.Postava), p.HlavniRole ? c("ano") : QString()});
            }
        }
    }
    if (z.Kniha() && z.Kniha()->Kapitoly.Pocet() > 0) {
        k.Oddil(c("Kapitoly"));
        k.Tabulka({c("Č."), c("Název"), c("Od strany"), c("Stran")}, {8, 66, 14, 12});
        for (int32_t i = 0; i < z.Kniha()->Kapitoly.Pocet(); ++i) {
            const TNMediaKnihaKapitola& kap = z.Kniha()->Kapitoly[i];
            k.Radek({QString::number(kap.Cislo > 0 ? kap.Cislo : i + 1), Text(kap.Nazev),
                     Cislo(kap.OdStranky), Cislo(kap.PocetStran)});
        }
    }
}

// Prefers the name stored in the database, then the last part of the file path ("/data/filmy.dat"
// gives "filmy.dat"), then a fixed text for an unnamed one.
QString NazevDatabaze(const TNMediaList& db) {
    if (!db.NazevDatabaze.Pohled().empty()) {
        return Text(db.NazevDatabaze);
    }
    const QString soubor = Text(db.SouborDatabaze);
    return soubor.isEmpty() ? QStringLiteral("Bez názvu") : soubor.section(QLatin1Char('/'), -1);
}

// Where a block lands: its page, top and the width it may take.
struct TNUmisteni {
    // An index into the block list rather than a copy, so a table header repeated on several pages
    // is simply placed more than once.
    size_t Blok = 0;
    int Strana = 0;
    qreal Y = 0;
    qreal Sirka = 0;
    qreal Vyska = 0;
};

}  // namespace

// Returns false when painting cannot begin, when a new page cannot be opened, or when the painter
// fails to finish. A null obal prints the card without a cover.
bool VytiskniKartu(QPagedPaintDevice& zarizeni, const TNMediaList& db, const TNMediaItem& zaznam,
                   const QImage& obal, QDate datum) {
    Karta karta;
    PridejPole(karta, db, zaznam);
    PridejSeznamy(karta, zaznam);
    const std::vector<TNBlok>& bloky = karta.Bloky();

    QPainter p;
    if (!p.begin(&zarizeni)) {
        return false;
    }
    // As the list report: points scale to the device and "Arial" maps to its metric twin.
    const QFont pismo(QFont(QStringLiteral("Arial"), 10), &zarizeni);
    QFont tucne(pismo);
    tucne.setBold(true);
    QFont oddil(tucne);
    oddil.setPointSizeF(11.5);
    oddil = QFont(oddil, &zarizeni);
    QFont nadpis(tucne);
    nadpis.setPointSizeF(16);
    nadpis = QFont(nadpis, &zarizeni);
    const QFontMetricsF fm(pismo, &zarizeni);
    const QFontMetricsF fmOddil(oddil, &zarizeni);
    const QFontMetricsF fmNadpis(nadpis, &zarizeni);
    const qreal sirkaStrany = zarizeni.width();
    const qreal vyskaStrany = zarizeni.height();
    const qreal radek = fm.height();
    const qreal okraj = radek * 0.25;
    // The top margin holds the title, the line of description below it and one more line of space;
    // the rule is drawn in the middle of that space.
    const qreal horni = fmNadpis.height() + radek * 2;
    // The page number takes the last line of the page, and half a line is kept free above it.
    const qreal dolni = vyskaStrany - radek * 1.5;

    qreal sirkaPopisku = 0;
    for (const TNBlok& b : bloky) {
        if (b.Druh == TNBlok::Pole) {
            sirkaPopisku =
                std::max(sirkaPopisku, QFontMetricsF(tucne, &zarizeni).horizontalAdvance(b.Popisek));
        }
    }
    // The label column is as wide as the widest label, plus one line height as the gap before the
    // values.
    sirkaPopisku += radek;

    // The cover stands at the top right of the first page; the fields beside it are narrower.
    QRectF ramObalu;
    if (!obal.isNull()) {
        const QSizeF misto(sirkaStrany * 0.32, (dolni - horni) * 0.4);
        // The cover is fitted into the space with its proportions kept, and small images are
        // enlarged as well. A 600 × 900 image in a space of 320 × 560 becomes 320 × 480.
        const QSizeF velikost = QSizeF(obal.size()).scaled(misto, Qt::KeepAspectRatio);
        ramObalu = QRectF(QPointF(sirkaStrany - velikost.width(), horni), velikost);
    }
    const qreal vedleObalu = ramObalu.isNull() ? sirkaStrany : ramObalu.left() - radek;

    // The layout depends on these heights matching what the painting pass draws. Only a field's
    // height depends on the width given.
    const auto vyskaBloku = [&](const TNBlok& b, qreal sirka) {
        switch (b.Druh) {
            case TNBlok::Oddil:
                return fmOddil.height() + radek;
            case TNBlok::Pole: {
                // The wrapping width is kept at one line height or more, so a wide label column
                // cannot make it zero or negative. The huge height lets the text wrap freely while
                // it is measured.
                const QRectF r = fm.boundingRect(QRectF(0, 0, std::max(sirka - sirkaPopisku, radek), 1e9),
                                                 Qt::TextWordWrap, b.Hodnota);
                // A description longer than a page is cut at the page's foot rather than split.
                return std::min(std::max(r.height(), radek), dolni - horni) + okraj;
            }
            case TNBlok::Hlavicka:
            case TNBlok::Radek:
                break;
        }
        return radek + 2 * okraj;
    };

    std::vector<TNUmisteni> umisteni;
    int strana = 0;
    qreal y = horni;
    size_t hlavicka = bloky.size();  // the header of the table being laid out
    // Only the top of a block is tested: a field that starts beside the cover keeps the narrow
    // width for its whole height, even where it runs on below the cover.
    const auto sirkaNa = [&](int s, qreal yy) {
        return s == 0 && yy < ramObalu.bottom() + radek ? vedleObalu : sirkaStrany;
    };
    for (size_t i = 0; i < bloky.size(); ++i) {
        const TNBlok& b = bloky[i];
        qreal sirka = b.Druh == TNBlok::Pole ? sirkaNa(strana, y) : sirkaStrany;
        // Tables and sections begin below the cover.
        if (b.Druh != TNBlok::Pole && strana == 0 && !ramObalu.isNull()) {
            // This has to come before the page-break test, which must see the position the block
            // will really have.
            y = std::max(y, ramObalu.bottom() + radek);
        }
        qreal vyska = vyskaBloku(b, sirka);
        // A heading keeps a row of its table with it; a table's header keeps its first row.
        const qreal spolu = b.Druh == TNBlok::Oddil      ? 3 * (radek + 2 * okraj)
                            : b.Druh == TNBlok::Hlavicka ? radek + 2 * okraj
                                                         : 0;
        // A block already at the top of a page is placed even if it does not fit. Without the
        // second condition a field cut to full page height, which is taller by okraj, would leave
        // an empty page before it.
        if (y + vyska + spolu > dolni && y > horni) {
            ++strana;
            y = horni;
            // The cover is only on the first page, so a field moved to a later one gets the full
            // width, and its height is measured again because the text wraps differently.
            sirka = b.Druh == TNBlok::Pole ? sirkaStrany : sirka;
            vyska = vyskaBloku(b, sirka);
            // A table that continues on a new page gets its header again above the moved row. An
            // index equal to the block count means there is no current table.
            if (b.Druh == TNBlok::Radek && hlavicka < bloky.size()) {
                const qreal h = vyskaBloku(bloky[hlavicka], sirkaStrany);
                umisteni.push_back({hlavicka, strana, y, sirkaStrany, h});
                y += h;
            }
        }
        if (b.Druh == TNBlok::Hlavicka) {
            hlavicka = i;
        } else if (b.Druh == TNBlok::Oddil) {
            hlavicka = bloky.size();
        }
        umisteni.push_back({i, strana, y, sirka, vyska});
        y += vyska;
    }
    // The total is known only once everything is placed, which is why layout is finished before
    // the first "Strana 1 z 3" can be drawn.
    const int stran = strana + 1;

    const QString nazev = Text(zaznam.Nazev).isEmpty() ? QStringLiteral("Bez názvu") : Text(zaznam.Nazev);
    const QString popis = NazevDatabaze(db) + QStringLiteral(" – ") + QString::fromUtf8("karta záznamu") +
                          QStringLiteral(" – ") + datum.toString(QStringLiteral("d.M.yyyy"));
    const QColor mrizka(160, 160, 160);
    const QColor popisky(0x5A, 0x5A, 0x50);
    // Draws the title, description, rule and page number of one page. It changes the painter's
    // font and pen, so each block sets its own before drawing.
    const auto zahlavi = [&](int s) {
        p.setPen(Qt::black);
        p.setFont(nadpis);
        p.drawText(QRectF(0, 0, sirkaStrany, fmNadpis.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   fmNadpis.elidedText(nazev, Qt::ElideRight, sirkaStrany));
        p.setFont(pismo);
        p.drawText(QRectF(0, fmNadpis.height(), sirkaStrany, radek), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(popis, Qt::ElideRight, sirkaStrany));
        p.setPen(mrizka);
        p.drawLine(QPointF(0, horni - radek * 0.5), QPointF(sirkaStrany, horni - radek * 0.5));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, vyskaStrany - radek, sirkaStrany, radek), Qt::AlignHCenter | Qt::AlignVCenter,
                   QStringLiteral("Strana %1 z %2").arg(s + 1).arg(stran));
    };
    // Shares the page width in proportion to the relative widths: 8, 52, 30 and 10 on a width of
    // 2000 give 160, 1040, 600 and 200. Widths below 1 count as 1 both in the sum and in the cell,
    // so the cells still fill the row exactly.
    const auto bunky = [&](const TNBlok& b, qreal yy, qreal vyska) {
        int soucet = 0;
        for (const int s : b.Sirky) {
            soucet += std::max(s, 1);
        }
        qreal x = 0;
        for (size_t c = 0; c < b.Bunky.size() && c < b.Sirky.size(); ++c) {
            const qreal w = std::max(b.Sirky[c], 1) * sirkaStrany / std::max(soucet, 1);
            const QRectF r(x + okraj, yy, w - 2 * okraj, vyska);
            // Measured with the font now set on the painter, so the caller must set bold or plain
            // before calling; otherwise the text would be shortened to the wrong length.
            const QFontMetricsF m(p.font(), &zarizeni);
            p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter,
                       m.elidedText(b.Bunky[c], Qt::ElideRight, r.width()));
            x += w;
        }
    };

    // The first page is already open after begin(), so its heading is drawn here; the loop draws
    // headings only when the page changes.
    zahlavi(0);
    if (!ramObalu.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(ramObalu, obal);
        p.setPen(mrizka);
        p.drawRect(ramObalu);
    }
    int naStrane = 0;
    for (const TNUmisteni& u : umisteni) {
        // Placements are stored in page order, and the layout puts at least one block on each page
        // it starts, so one newPage() per change is enough.
        if (u.Strana != naStrane) {
            if (!zarizeni.newPage()) {
                p.end();
                return false;
            }
            naStrane = u.Strana;
            zahlavi(naStrane);
        }
        const TNBlok& b = bloky[u.Blok];
        switch (b.Druh) {
            case TNBlok::Oddil:
                p.setFont(oddil);
                p.setPen(Qt::black);
                // The heading's height includes one extra line: 0.7 of it goes above the text and
                // the rest below, which keeps the heading closer to its own table.
                p.drawText(QRectF(0, u.Y + radek * 0.7, sirkaStrany, fmOddil.height()),
                           Qt::AlignLeft | Qt::AlignVCenter,
                           fmOddil.elidedText(b.Popisek, Qt::ElideRight, sirkaStrany));
                break;
            case TNBlok::Pole:
                p.setFont(pismo);
                p.setPen(popisky);
                p.drawText(QRectF(0, u.Y, sirkaPopisku, radek), Qt::AlignLeft | Qt::AlignTop, b.Popisek);
                p.setPen(Qt::black);
                // The okraj added to the height during layout is taken off again as the gap to the
                // next field. Text beyond this rectangle is clipped, which is how an overlong
                // description ends at the page's foot.
                p.drawText(QRectF(sirkaPopisku, u.Y, u.Sirka - sirkaPopisku, u.Vyska - okraj),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, b.Hodnota);
                break;
            case TNBlok::Hlavicka:
                p.fillRect(QRectF(0, u.Y, sirkaStrany, u.Vyska), QColor(225, 225, 225));
                p.setFont(tucne);
                p.setPen(Qt::black);
                bunky(b, u.Y, u.Vyska);
                break;
            case TNBlok::Radek:
                p.setFont(pismo);
                p.setPen(Qt::black);
                bunky(b, u.Y, u.Vyska);
                p.setPen(mrizka);
                p.drawLine(QPointF(0, u.Y + u.Vyska), QPointF(sirkaStrany, u.Y + u.Vyska));
                break;
        }
    }
    // Finishing the painter can itself fail, so its result is the result of the whole print.
    return p.end();
}

}  // namespace diskotar
