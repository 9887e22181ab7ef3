/*
 * Keeps the address book in memory and carries out its changes: contacts are added, overwritten
 * from the edit buffer, deleted and sorted, and groups are edited through a working copy. Kontakty
 * and Poradi must have the same length, so code that resizes one also resizes the other. Edits
 * only raise PotrebaSetridit; the reordering waits for the next Setrid, which moves the contacts
 * themselves. An index into Kontakty therefore holds only until the next sort or deletion. m_zmena
 * only counts up, so a reader that remembered an older value can tell that its data is stale.
 */
#include "contacts/TNKontakty.h"

#include <new>
#include <numeric>
#include <utility>

#include "contacts/IHodnotyKontaktu.h"
#include "core/Razeni.h"
#include "core/TNDatumCas.h"
#include "platform/IZpravy.h"

namespace diskotar {

TNKontakty::TNKontakty(const TNCommon& common, IHodnotyKontaktu& hodnoty, IZpravy* zpravy)
    : m_common(common), m_hodnoty(hodnoty), m_zpravy(zpravy) {
    Vycisti();
}

// Zmeneno ends up false here, so a caller that wants the emptied book to count as modified must
// set it afterwards, as NactiSoubor does.
void TNKontakty::Vycisti() {
    Zmeneno = false;
    PotrebaSetridit = false;
    ZnackaSlozky = TNString(VychoziZnackaSlozky);
    Kontakty.clear();
    Kontakty.shrink_to_fit();
    Poradi.clear();
    Poradi.shrink_to_fit();
    AktivniKontakt = TNKontakt();
    Skupiny.VychoziSkupiny();
    DocasneSkupiny.Skupiny.clear();
    DalsiID = 1;
    Rozsireni = 0;
    DelkaRozsireni = 0;
    Trideni = 0;
    Sestupne = false;
    // -1 is neither of the two sort modes, so the next Setrid cannot take its early return and
    // does the full work.
    PosledniTrideni = -1;
    PosledniSestupne = false;
    Sloupce.Vymaz();
    Sloupce2.Vymaz();
    VyberSkupin.ObnovitVyber = true;
    // Counted up rather than reset to 0: after a reset the counter could reach a value that a
    // reader still remembers.
    ++m_zmena;
}

int32_t TNKontakty::PridejKontakt(const TNString& celeJmeno) {
    try {
        TNKontakt k;
        k.ID = DalsiID;
        k.CeleJmeno = celeJmeno;
        // Room in Poradi is taken before Kontakty grows. The push_back into Poradi below then
        // cannot run out of memory and leave a contact without its entry.
        Poradi.reserve(Kontakty.size() + 1);
        Kontakty.push_back(std::move(k));
        Poradi.push_back(static_cast<int32_t>(Kontakty.size() - 1));
    } catch (const std::bad_alloc&) {
        return -1;
    }
    // Reached only after success, so a failed attempt uses up no ID.
    ++DalsiID;
    ++m_zmena;
    return static_cast<int32_t>(Kontakty.size() - 1);
}

bool TNKontakty::NastavPocet(int32_t n) {
    if (n < 0) {
        return false;
    }
    const size_t pocet = static_cast<size_t>(n);
    try {
        // Reserved first for the same reason as in PridejKontakt: once Kontakty has its new size,
        // resizing Poradi cannot fail.
        Poradi.reserve(pocet);
        Kontakty.resize(pocet);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const size_t drive = Poradi.size();
    Poradi.resize(pocet);
    // Only the added entries are filled in: growing from 3 to 5 contacts writes 3 and 4. When
    // shrinking, drive is not below pocet and the loop does nothing.
    for (size_t i = drive; i < pocet; ++i) {
        Poradi[i] = static_cast<int32_t>(i);
    }
    ++m_zmena;
    return true;
}

void TNKontakty::VymazOznacene() {
    // The order users know from the exchange procedure: walking from the front,
    // each marked contact changes place with the last unmarked one behind it; the
    // marked tail is then cut off. One pass from each end.
    size_t konec = Kontakty.size();
    for (size_t i = 0; i < konec; ++i) {
        if (!Kontakty[i].KOdstraneni) {
            continue;
        }
        // Marked contacts at the end already stand where they will be cut off, so they are stepped
        // over instead of being swapped forward.
        while (konec > i + 1 && Kontakty[konec - 1].KOdstraneni) {
            --konec;
        }
        // No unmarked contact is left behind i, so everything from i on is marked and can go.
        if (konec <= i + 1) {
            break;
        }
        // With A marked in A, B, C, D this gives D, B, C, A, and the cut leaves D, B, C.
        std::swap(Kontakty[i], Kontakty[konec - 1]);
        --konec;
    }
    size_t zbyva = Kontakty.size();
    while (zbyva > 0 && Kontakty[zbyva - 1].KOdstraneni) {
        --zbyva;
    }
    Kontakty.erase(Kontakty.begin() + static_cast<std::ptrdiff_t>(zbyva), Kontakty.end());
    Poradi.resize(Kontakty.size());
    std::iota(Poradi.begin(), Poradi.end(), 0);
    ++m_zmena;
    Setrid(Trideni, Sestupne);
}

// Name order is applied to the array itself; any mode other than 0 leaves the contacts in their
// current places. In both cases Poradi ends as 0, 1, 2 and so on.
void TNKontakty::Setrid(int32_t trideni, bool sestupne) {
    Trideni = trideni;
    Sestupne = sestupne;
    if (trideni == PosledniTrideni && !PotrebaSetridit) {
        return;
    }
    Poradi.resize(Kontakty.size());
    std::iota(Poradi.begin(), Poradi.end(), 0);
    if (trideni == 0 && Kontakty.size() > 1) {
        // A stable sort gives exactly the order of the neighbour exchanges: equal
        // names keep their relative order in both directions.
        std::vector<int32_t> poradi(Poradi);
        // Sorting indices instead of contacts keeps the many text fields still during the
        // comparisons; each contact is then moved once.
        SeradPodleTextu(
            m_common, poradi,
            [this](int32_t i) { return Kontakty[static_cast<size_t>(i)].CeleJmeno.Pohled(); }, !sestupne);
        std::vector<TNKontakt> serazene;
        // Memory is taken before the first move. If it fails, no contact has yet been emptied into
        // serazene.
        serazene.reserve(Kontakty.size());
        for (const int32_t i : poradi) {
            serazene.push_back(std::move(Kontakty[static_cast<size_t>(i)]));
        }
        Kontakty = std::move(serazene);
    }
    PosledniTrideni = trideni;
    PosledniSestupne = sestupne;
    PotrebaSetridit = false;
    ++m_zmena;
}

// PridejKontakt supplies the new ID and KopirujUdaje leaves it alone, so the edit buffer's own ID
// never reaches the list. The returned index is the last position and holds until the next Setrid.
int32_t TNKontakty::UlozAktivniJakoNovy() {
    const int32_t i = PridejKontakt(AktivniKontakt.CeleJmeno);
    if (i < 0) {
        return -1;
    }
    Kontakty[static_cast<size_t>(i)].KopirujUdaje(AktivniKontakt);
    OznacZmenu();
    return i;
}

bool TNKontakty::UlozAktivniDo(int32_t index) {
    if (index < 0 || index >= Pocet()) {
        return false;
    }
    Kontakty[static_cast<size_t>(index)].KopirujUdaje(AktivniKontakt);
    OznacZmenu();
    return true;
}

bool TNKontakty::VymazKontakt(int32_t index) {
    if (index < 0 || index >= Pocet()) {
        return false;
    }
    Kontakty[static_cast<size_t>(index)].KOdstraneni = true;
    VymazOznacene();
    Zmeneno = true;
    return true;
}

// Edits on the groups page touch only the copy, so dropping them needs no undo.
bool TNKontakty::ZacniUpravySkupin() {
    return DocasneSkupiny.KopirujSkupiny(Skupiny);
}

bool TNKontakty::UlozUpravySkupin() {
    if (!Skupiny.KopirujSkupiny(DocasneSkupiny)) {
        return false;
    }
    // The page's selection was made from the old groups, so it is flagged for renewal once the new
    // list is in place, and not when the copy fails.
    VyberSkupin.ObnovitVyber = true;
    OznacZmenu();
    return true;
}

void TNKontakty::OznacZmenu() noexcept {
    PotrebaSetridit = true;
    Zmeneno = true;
    ++m_zmena;
}

std::vector<TNNarozeniny> TNKontakty::Narozeniny() const {
    const TNDatumCas dnes = TNHodiny::Dnes();
    std::vector<TNNarozeniny> vysledek;
    for (size_t i = 0; i < Kontakty.size(); ++i) {
        const TNKontakt& k = Kontakty[i];
        // The year is not compared. A birth date of 29 February matches only when today is 29
        // February, so in leap years only.
        if (k.Upozornovat && k.DatumNarozeni.Den == dnes.Den && k.DatumNarozeni.Mesic == dnes.Mesic) {
            vysledek.push_back({static_cast<int32_t>(i), k.CeleJmeno.Utf8() + " má dnes narozeniny.",
                                "Kliknutím sem otevřete okno s informacemi o kontaktu..."});
        }
    }
    return vysledek;
}

// With a null m_zpravy the text is dropped and the calling operation goes on as usual.
void TNKontakty::Zprava(const std::string& text, const std::string& titulek) {
    if (m_zpravy) {
        m_zpravy->Chyba(text, titulek);
    }
}

}  // namespace diskotar
