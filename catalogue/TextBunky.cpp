/*
 * Turns one field of a catalogue record into the text of one line of a list cell, in Windows-1250.
 * A column key is first decoded to an enum value by KlicSloupce, and TextBunky then switches on
 * that value for each line drawn. Loan columns look the loan up in TNMediaPujcky by the ID kept in
 * the record, so the loan's data is read at the time of drawing. Dates of loans follow the
 * caller's date picture, while the other dates have a fixed form.
 */
#include "catalogue/TextBunky.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "catalogue/TNMediaItem.h"
#include "catalogue/TNMediaPujcky.h"
#include "core/Cp1250.h"
#include "core/TNCommon.h"
#include "core/TNSloupce.h"

namespace diskotar {

namespace {

struct Klic {
    std::string_view Text;
    TNKlicSloupce Hodnota;
};

// A new column needs an entry here, a value in TNKlicSloupce and a case in TextBunky; the array
// size must grow too, or the extra entry does not compile.
constexpr std::array<Klic, 27> kKlice{{
    {"slID", TNKlicSloupce::ID},
    {"slTyp", TNKlicSloupce::Typ},
    {"slNahled", TNKlicSloupce::Nahled},
    {"slKod", TNKlicSloupce::Kod},
    {"slNazev", TNKlicSloupce::Nazev},
    {"slNazev2", TNKlicSloupce::Nazev2},
    {"slPuvodniNazev", TNKlicSloupce::PuvodniNazev},
    {"slInterpret", TNKlicSloupce::Interpret},
    {"slDatumPorizeni", TNKlicSloupce::DatumPorizeni},
    {"slPorizovaciCena", TNKlicSloupce::PorizovaciCena},
    {"slDatumVydani", TNKlicSloupce::DatumVydani},
    {"slRokVydani", TNKlicSloupce::RokVydani},
    {"slJazyk", TNKlicSloupce::Jazyk},
    {"slZeme", TNKlicSloupce::Zeme},
    {"slOriginal", TNKlicSloupce::Original},
    {"slHodnoceni", TNKlicSloupce::Hodnoceni},
    {"slPujceno", TNKlicSloupce::Pujceno},
    {"slPujceno2", TNKlicSloupce::Pujceno2},
    {"slPujcovne", TNKlicSloupce::Pujcovne},
    {"slPujcujici", TNKlicSloupce::Pujcujici},
    {"slHomepage", TNKlicSloupce::Homepage},
    {"slFanClubHomepage", TNKlicSloupce::FanClubHomepage},
    {"slEAN", TNKlicSloupce::EAN},
    {"slMamShlednuto", TNKlicSloupce::MamShlednuto},
    {"slUmisteni", TNKlicSloupce::Umisteni},
    {"slVytvoreno", TNKlicSloupce::Vytvoreno},
    {"slZmeneno", TNKlicSloupce::Zmeneno},
}};

// The program's own literals, converted once from the UTF-8 source.
std::string ZLiteralu(const char* utf8) {
    // A literal that cannot be converted becomes an empty text, so the caller needs no error path.
    return cp1250::ZUtf8(utf8).value_or(std::string());
}
const std::string& Koruny() {
    // Converted at the first call and kept, so that drawing amounts does not repeat the
    // conversion.
    static const std::string s = ZLiteralu(" Kč");
    return s;
}
const std::string& Original() {
    static const std::string s = ZLiteralu("Originál");
    return s;
}

template <typename... A>
std::string Format(const char* vzor, A... hodnoty) {
    // Room for 63 characters and the terminating zero; longer results are cut.
    std::array<char, 64> buf{};
    const int n = std::snprintf(buf.data(), buf.size(), vzor, hodnoty...);
    // snprintf returns the length the full text would have had, or a negative number on error. The
    // clamp turns 80 into 63 and -1 into 0, so the string never reads past the buffer.
    return std::string(buf.data(), static_cast<size_t>(std::clamp(n, 0, static_cast<int>(buf.size()) - 1)));
}

std::string Datum(const TNDatumCas& d) {
    // A date of zeros prints as 00.00.0000. The braces widen each part to the unsigned that %u
    // expects and refuse a narrowing conversion.
    return Format("%02u.%02u.%04u", unsigned{d.Den}, unsigned{d.Mesic}, unsigned{d.Rok});
}

std::string DatumCas(const TNDatumCas& d) {
    return Format("%02u.%02u.%04u %02u:%02u", unsigned{d.Den}, unsigned{d.Mesic}, unsigned{d.Rok},
                  unsigned{d.Hodina}, unsigned{d.Minuta});
}

void PridejCislo(std::string& cil, unsigned hodnota, int cifer) {
    // The count of digits is a minimum: 7 with 2 gives 07, while 12 with 1 still gives 12.
    cil += Format("%0*u", cifer, hodnota);
}

TNTextBunky StavPujcky(const TNMediaItem& zaznam, const TNMediaPujcky& pujcky, int radek, int radkuSloupce,
                       std::string_view formatDatumu, const std::vector<TNMediaItem>* zaznamy) {
    // A loan removed without the record being told leaves the record not lent.
    int32_t pujcka = zaznam.Pujceno ? pujcky.NajdiPodleID(zaznam.IDPujcky) : -1;
    if (pujcka < 0) {
        return {radek == 1 ? "NE" : "", false};
    }
    // The loan belongs to the record's ID, and it is the first record of that ID whose
    // loan is shown. Only a damaged file gives two records one ID; when the first of
    // them has no loan, the record is lent without known dates.
    if (zaznamy) {
        const auto prvni = std::find_if(zaznamy->begin(), zaznamy->end(),
                                        [&zaznam](const TNMediaItem& z) { return z.ID == zaznam.ID; });
        // Compared by address: when the first record with this ID is the very one being drawn, the
        // loan found above stands. Otherwise the index is replaced by that of the first record's
        // loan.
        if (prvni != zaznamy->end() && &*prvni != &zaznam) {
            pujcka = prvni->Pujceno ? pujcky.NajdiPodleID(prvni->IDPujcky) : -1;
            if (pujcka < 0) {
                return {radek == 1 ? "ANO" : "", false};
            }
        }
    }
    const TNMediaPujcka& p = pujcky.Polozky[static_cast<size_t>(pujcka)];
    if (radek == 1) {
        return {"Od: " + FormatujDatum(p.PujcenoDne, formatDatumu), false};
    }
    // The due date needs a column of two lines; a column of one line shows only the start of the
    // loan.
    if (radkuSloupce > 1) {
        return {"Do: " + FormatujDatum(p.MaVratitDne, formatDatumu), false};
    }
    return {};
}

}  // namespace

TNKlicSloupce KlicSloupce(std::string_view klic) noexcept {
    for (const Klic& k : kKlice) {
        if (k.Text == klic) {
            return k.Hodnota;
        }
    }
    // An unknown key is no error: TextBunky gives an empty cell for it.
    return TNKlicSloupce::Nezname;
}

std::string FormatujDatum(const TNDatumCas& datum, std::string_view vzor) {
    std::string vysledek;
    size_t i = 0;
    // Each pass consumes either a quoted section or a run of one repeated character, so i moves
    // forward every time.
    while (i < vzor.size()) {
        const char znak = vzor[i];
        if (znak == '\'') {
            // Quoted text; '' inside or outside quotes is one quote.
            size_t j = i + 1;
            // Two quotes at the start of a section stand for one quote and open no quoted text.
            if (j < vzor.size() && vzor[j] == '\'') {
                vysledek += '\'';
                i = j + 1;
                continue;
            }
            while (j < vzor.size()) {
                if (vzor[j] == '\'') {
                    // A doubled quote inside the text adds one quote and the section goes on, so
                    // 'o''clock' gives o'clock.
                    if (j + 1 < vzor.size() && vzor[j + 1] == '\'') {
                        vysledek += '\'';
                        j += 2;
                        continue;
                    }
                    break;
                }
                vysledek += vzor[j++];
            }
            // Steps over the closing quote. When the quote is left open, j is the length of the
            // picture and i passes it, which ends the outer loop.
            i = j + 1;
            continue;
        }
        // The length of the run selects the form, so for 5 March 2007 the picture d.M.yy gives
        // 5.3.07 and dd.MM.yyyy gives 05.03.2007.
        size_t delka = 1;
        while (i + delka < vzor.size() && vzor[i + delka] == znak) {
            ++delka;
        }
        switch (znak) {
            case 'd':
                // Three or more d add nothing.
                if (delka <= 2) {
                    PridejCislo(vysledek, datum.Den, static_cast<int>(delka));
                }
                break;
            case 'M':
                PridejCislo(vysledek, datum.Mesic, delka == 1 ? 1 : 2);
                break;
            case 'y':
                if (delka >= 4) {
                    PridejCislo(vysledek, datum.Rok, 4);
                } else if (delka == 2) {
                    PridejCislo(vysledek, datum.Rok % 100u, 2);
                } else {
                    // One or three y have no numeric form here and are copied as letters.
                    vysledek.append(delka, znak);
                }
                break;
            default:
                vysledek.append(delka, znak);
                break;
        }
        i += delka;
    }
    return vysledek;
}

std::string TextCastky(int64_t halere) {
    int64_t koruny = 0;
    int64_t zbytek = 0;
    // The sign is kept apart from the amount because an amount under one crown has zero crowns:
    // -50 must become -0,50 and a zero cannot carry the minus.
    const bool zaporna = halere < 0;
    // The magnitude of the most negative value does not fit; no stored amount gets near it.
    TNCommon::RozdelCastku(zaporna ? -std::max<int64_t>(halere, -INT64_MAX) : halere, koruny, zbytek);
    return Format(zaporna ? "-%lld,%02u" : "%lld,%02u", static_cast<long long>(koruny),
                  static_cast<unsigned>(zbytek)) +
           Koruny();
}

TNTextBunky TextBunky(const TNMediaItem& zaznam, const TNMediaPujcky& pujcky, TNKlicSloupce klic, int radek,
                      int radkuSloupce, std::string_view formatDatumu,
                      const std::vector<TNMediaItem>* zaznamy) {
    auto prvni = [radek](std::string text, bool tucne = false) {
        return radek == 1 ? TNTextBunky{std::move(text), tucne} : TNTextBunky{};
    };
    auto pole = [&prvni](const TNString& text, bool tucne = false) {
        return prvni(std::string(text.Pohled()), tucne);
    };
    switch (klic) {
        case TNKlicSloupce::ID:
            return prvni(Format("%d", zaznam.ID));
        case TNKlicSloupce::Kod:
            return pole(zaznam.Kod, true);
        case TNKlicSloupce::Nazev:
        case TNKlicSloupce::Nazev2:
            if (radek == 2) {
                return radkuSloupce > 1 ? TNTextBunky{std::string(zaznam.PuvodniNazev.Pohled()), false}
                                        : TNTextBunky{};
            }
            return pole(zaznam.Nazev, true);
        case TNKlicSloupce::PuvodniNazev:
            return pole(zaznam.PuvodniNazev);
        case TNKlicSloupce::Interpret:
            return pole(zaznam.Interpret);
        case TNKlicSloupce::DatumPorizeni:
            return prvni(Datum(zaznam.DatumPorizeni));
        case TNKlicSloupce::PorizovaciCena:
            return prvni(TextCastky(zaznam.PorizovaciCena));
        case TNKlicSloupce::DatumVydani:
            return prvni(Datum(zaznam.DatumVydani));
        case TNKlicSloupce::RokVydani:
            // Year 0 means no year to show, so the cell is empty instead of 0000.
            return prvni(zaznam.DatumVydani.Rok == 0 ? std::string()
                                                     : Format("%04u", unsigned{zaznam.DatumVydani.Rok}));
        case TNKlicSloupce::Jazyk:
            return pole(zaznam.Jazyk);
        case TNKlicSloupce::Zeme:
            return pole(zaznam.ZemePuvodu);
        case TNKlicSloupce::Original:
            // Values other than 1 and 2 leave the cell empty.
            return prvni(zaznam.Original == 1 ? Original() : zaznam.Original == 2 ? "Kopie" : "");
        case TNKlicSloupce::Hodnoceni:
            return prvni(Format("%u %%", static_cast<unsigned>(zaznam.Hodnoceni)));
        case TNKlicSloupce::Pujceno:
        case TNKlicSloupce::Pujceno2:
            return StavPujcky(zaznam, pujcky, radek, radkuSloupce, formatDatumu, zaznamy);
        case TNKlicSloupce::Pujcovne:
            return prvni(TextCastky(zaznam.Pujcovne));
        case TNKlicSloupce::Pujcujici: {
            // The index is -1 for a record not lent or a loan not found, and must be tested before
            // Polozky is indexed.
            const int32_t i = zaznam.Pujceno ? pujcky.NajdiPodleID(zaznam.IDPujcky) : -1;
            return i < 0 ? TNTextBunky{} : pole(pujcky.Polozky[static_cast<size_t>(i)].CeleJmeno);
        }
        case TNKlicSloupce::Homepage:
            return pole(zaznam.Homepage);
        case TNKlicSloupce::FanClubHomepage:
            return pole(zaznam.FanClubHomepage);
        case TNKlicSloupce::EAN:
            return pole(zaznam.EAN);
        case TNKlicSloupce::MamShlednuto:
            return prvni(zaznam.MamShlednuto ? "ANO" : "NE");
        case TNKlicSloupce::Umisteni:
            return pole(zaznam.Umisteni);
        case TNKlicSloupce::Vytvoreno:
            return prvni(DatumCas(zaznam.Vytvoreno));
        case TNKlicSloupce::Zmeneno:
            return prvni(DatumCas(zaznam.Zmeneno));
        // These columns have no text of their own, so the cell comes back empty and not bold.
        case TNKlicSloupce::Typ:
        case TNKlicSloupce::Nahled:
        case TNKlicSloupce::Nezname:
            break;
    }
    return {};
}

}  // namespace diskotar
