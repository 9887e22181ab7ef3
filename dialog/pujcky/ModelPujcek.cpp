/*
 * Turns the loans of the sorted view into table cells for Qt. Obnov picks the visible columns and
 * translates each text key into an enum value once, so that drawing a cell needs only a switch. A
 * cell is then found in two steps, from the row to an entry of the view and from that entry's
 * index to the loan. The rows are read live but the columns are cached, so Obnov has to run after
 * either of them changes.
 */
#include "dialog/pujcky/ModelPujcek.h"

#include <QBrush>
#include <QColor>
#include <string_view>
#include <utility>

#include "catalogue/TNMediaPujcky.h"
#include "catalogue/TextBunky.h"
#include "gui/KresleniBunek.h"
#include "gui/Obrazky.h"
#include "gui/TextQt.h"

namespace diskotar {

// What a shown column holds. Nezname stands for a key that the table in Obnov does not list; such
// a column is shown with empty cells.
enum class ModelPujcek::Pole : uint8_t {
    Nezname,
    ID,
    Typ,
    Kod,
    Nazev,
    PuvodniNazev,
    Interpret,
    DatumVydani,
    RokVydani,
    PujcenoDne,
    MaVratitDne,
    VracenoDne,
    Pujcovne,
    Splaceno,
    CeleJmeno,
    CisloPrukazu,
    Ulice,
    PSC,
    Obec,
    Okres,
    Kraj,
    Stat,
    Telefon,
    PevnaLinka,
    Email,
};

namespace {

// Overdue loans are written in the colour of a bad lending record.
constexpr QRgb BarvaPoTerminu = 0x800000;

// The date columns share this helper and so have one format.
QString Datum(const TNDatumCas& d) {
    return NaQString(FormatujDatum(d, VychoziFormatDatumu));
}

}  // namespace

// The loans are kept by reference, so they must outlive the model.
ModelPujcek::ModelPujcek(const TNMediaPujcky& pujcky, QObject* rodic)
    : QAbstractTableModel(rodic), m_pujcky(pujcky) {}

void ModelPujcek::Obnov(const TNDatumCas& dnes) {
    using P = Pole;
    // Two keys, slNazev and slNazev2, lead to the same field, so either column shows the title.
    static constexpr std::pair<std::string_view, P> Klice[] = {
        {"slID", P::ID},
        {"slTyp", P::Typ},
        {"slKod", P::Kod},
        {"slNazev", P::Nazev},
        {"slNazev2", P::Nazev},
        {"slPuvodniNazev", P::PuvodniNazev},
        {"slInterpret", P::Interpret},
        {"slDatumVydani", P::DatumVydani},
        {"slRokVydani", P::RokVydani},
        {"slPujcenoDne", P::PujcenoDne},
        {"slMaVratitDne", P::MaVratitDne},
        {"slVracenoDne", P::VracenoDne},
        {"slCenaPujcky", P::Pujcovne},
        {"slCenaPujckyZaplacena", P::Splaceno},
        {"slCeleJmeno", P::CeleJmeno},
        {"slCisloPrukazu", P::CisloPrukazu},
        {"slUlice", P::Ulice},
        {"slPSC", P::PSC},
        {"slObec", P::Obec},
        {"slOkres", P::Okres},
        {"slKraj", P::Kraj},
        {"slStat", P::Stat},
        {"slTelefon", P::Telefon},
        {"slPevnaLinka", P::PevnaLinka},
        {"slEmail", P::Email},
    };
    // The reset tells attached views to drop what they know of rows and columns. The selection is
    // lost with it, so the page has to select its row again afterwards.
    beginResetModel();
    m_dnes = dnes;
    m_sloupce.clear();
    const TNSloupce& sada = m_pujcky.Sloupce;
    for (int32_t i = 0; i < sada.Pocet(); ++i) {
        const TNSloupec& s = sada.Sloupce[static_cast<size_t>(i)];
        // Hidden columns are left out, so model columns and set columns are numbered differently:
        // if column 1 of a set of 4 is hidden, the model's columns 0, 1, 2 stand for 0, 2, 3 of
        // the set.
        if (!s.Viditelny) {
            continue;
        }
        P klic = P::Nezname;
        for (const auto& [nazev, pole] : Klice) {
            if (s.Klic.Pohled() == nazev) {
                klic = pole;
                break;
            }
        }
        m_sloupce.push_back({i, klic});
    }
    endResetModel();
}

// Translates back from the table's numbering to that of the column set, for callers that change a
// width or the sort order.
int32_t ModelPujcek::SloupecSady(int sloupec) const {
    return sloupec >= 0 && sloupec < static_cast<int>(m_sloupce.size())
               ? m_sloupce[static_cast<size_t>(sloupec)].Index
               : -1;
}

const TNMediaPujcka* ModelPujcek::Pujcka(int radek) const {
    const auto& pohled = m_pujcky.Pohled.Polozky;
    if (radek < 0 || radek >= static_cast<int>(pohled.size())) {
        return nullptr;
    }
    // The view's entry holds a position in the loan list. It is checked as well, since the view
    // may have been built before loans were removed. The returned pointer leads into that list and
    // must not be kept while loans are added or deleted.
    const int32_t i = pohled[static_cast<size_t>(radek)].Index;
    return i >= 0 && i < m_pujcky.Pocet() ? &m_pujcky.Polozky[static_cast<size_t>(i)] : nullptr;
}

// A table has no child rows, so Qt expects 0 for a valid parent.
int ModelPujcek::rowCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : static_cast<int>(m_pujcky.Pohled.Polozky.size());
}

int ModelPujcek::columnCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : static_cast<int>(m_sloupce.size());
}

QVariant ModelPujcek::data(const QModelIndex& index, int role) const {
    const TNMediaPujcka* p = Pujcka(index.row());
    if (!p || index.column() < 0 || index.column() >= static_cast<int>(m_sloupce.size())) {
        return {};
    }
    const Sloupec& s = m_sloupce[static_cast<size_t>(index.column())];
    if (role == Qt::TextAlignmentRole) {
        // s.Index was stored by the last Obnov and is used unchecked, so the column set must not
        // get shorter without another Obnov.
        const bool vlevo = m_pujcky.Sloupce.Sloupce[static_cast<size_t>(s.Index)].ZarovnaniVlevo;
        return QVariant::fromValue(Qt::AlignVCenter | (vlevo ? Qt::AlignLeft : Qt::AlignRight));
    }
    if (role == Qt::ForegroundRole) {
        // The colour depends on the loan and not on the column, so the whole row of an overdue
        // loan is tinted. QColor ignores the alpha part of a QRgb, so the constant needs none.
        return p->PoTerminu(m_dnes) ? QVariant(QBrush(QColor(BarvaPoTerminu))) : QVariant();
    }
    if (role == Qt::DecorationRole && s.Klic == Pole::Typ) {
        const QImage& ikona = Obrazky::Typ(p->Typ);
        // A type with no picture gives an empty value, and the cell stays blank.
        return ikona.isNull() ? QVariant() : QVariant(ikona);
    }
    if (role == Qt::ToolTipRole && s.Klic == Pole::Typ) {
        return p->Typ == 1 ? Qs("Audio") : p->Typ == 2 ? Qs("Video") : p->Typ == 3 ? Qs("Kniha") : QVariant();
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (s.Klic) {
        case Pole::ID:
            return QString::number(p->ID);
        // The icon and the tool tip tell the type, so there is no text beside them.
        case Pole::Typ:
            return {};
        case Pole::Kod:
            return NaQString(p->Kod);
        case Pole::Nazev:
            return NaQString(p->Nazev);
        case Pole::PuvodniNazev:
            return NaQString(p->PuvodniNazev);
        case Pole::Interpret:
            return NaQString(p->Interpret);
        case Pole::DatumVydani:
            // Year 0 marks a loan without a release date; the cell stays empty instead of showing
            // a made-up date. The year column follows the same rule.
            return p->DatumVydani.Rok != 0 ? Datum(p->DatumVydani) : QString();
        case Pole::RokVydani:
            return p->DatumVydani.Rok != 0 ? QString::number(p->DatumVydani.Rok) : QString();
        case Pole::PujcenoDne:
            return Datum(p->PujcenoDne);
        case Pole::MaVratitDne:
            return Datum(p->MaVratitDne);
        case Pole::VracenoDne:
            // The return date counts only once the loan is flagged as returned.
            return p->Vraceno ? Datum(p->VracenoDne) : QString();
        case Pole::Pujcovne:
            return NaQString(TextCastky(p->Pujcovne));
        case Pole::Splaceno:
            return NaQString(TextCastky(p->Splaceno));
        case Pole::CeleJmeno:
            return NaQString(p->CeleJmeno);
        case Pole::CisloPrukazu:
            return NaQString(p->CisloPrukazu);
        case Pole::Ulice:
            return NaQString(p->Ulice);
        case Pole::PSC:
            return NaQString(p->PSC);
        case Pole::Obec:
            return NaQString(p->Obec);
        case Pole::Okres:
            return NaQString(p->Okres);
        case Pole::Kraj:
            return NaQString(p->Kraj);
        case Pole::Stat:
            return NaQString(p->Stat);
        case Pole::Telefon:
            return NaQString(p->Telefon);
        case Pole::PevnaLinka:
            return NaQString(p->PevnaLinka);
        case Pole::Email:
            return NaQString(p->Email);
        // Listed by name instead of a default branch, so a compiler can warn when a new enum value
        // has no case.
        case Pole::Nezname:
            break;
    }
    return {};
}

QVariant ModelPujcek::headerData(int sekce, Qt::Orientation smer, int role) const {
    if (smer != Qt::Horizontal || sekce < 0 || sekce >= static_cast<int>(m_sloupce.size())) {
        return {};
    }
    // The section is a model column and goes through the cached index to reach its caption and
    // description in the column set.
    const TNSloupec& s =
        m_pujcky.Sloupce.Sloupce[static_cast<size_t>(m_sloupce[static_cast<size_t>(sekce)].Index)];
    if (role == Qt::DisplayRole) {
        return PopisekSloupce(s);
    }
    if (role == Qt::ToolTipRole) {
        return NaQString(s.Popis);
    }
    return {};
}

}  // namespace diskotar
