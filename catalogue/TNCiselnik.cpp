/*
 * Keeps an ordered list of named entries with permanent IDs, fills it with built-in names, and
 * reads and writes it as a versioned block of the database file. DalsiID ties the methods
 * together: an added entry takes its current value and moves it on, while removing, sorting and
 * swapping leave it alone, so a position may change but an ID does not. Derived classes supply
 * only the default names through VychoziNazvy. The second half, namespace moznosti, is independent
 * of the lists and turns a fixed choice index into its text.
 */
#include "catalogue/TNCiselnik.h"
#include "core/NastavPocet.h"

#include <algorithm>
#include <array>
#include <climits>
#include <new>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "catalogue/BinarniPole.h"
#include "core/TNCommon.h"

namespace diskotar {

// DalsiID is not reset here: the defaults continue from its current value. With eight names and
// DalsiID 5, the entries get IDs 5 to 12 and the counter ends at 13. The fast path copies a
// prepared list; the slow path adds the names one by one and may then store the result for later
// calls.
void TNCiselnik::Vychozi(const TNCommon& common) {
    // Every new, reset or opened catalogue starts from the defaults, and a file is read
    // over them, so they are converted and sorted once per list and collation and then
    // only copied. The copy keeps the IDs as the order of adding, placed after DalsiID.
    struct Hotove {
        std::type_index Druh;
        std::array<uint8_t, TNCommon::VelikostTabulky> Tabulka;
        // IDs in here count from 0, not from the DalsiID of the list that was first built, so that
        // one stored copy fits any starting counter.
        std::vector<TNPolozkaCiselniku> Polozky;
    };
    // One store per thread, so no lock is needed. It gains at most one element per call and
    // nothing is removed from it here.
    thread_local std::vector<Hotove> hotove;
    // The dynamic type is what tells the lists apart, since each derived class has its own names.
    const std::type_index druh(typeid(*this));
    // The collation table matters only to a sorted list. An unsorted one is the same under every
    // table, so it matches by type alone.
    const auto h = std::find_if(hotove.begin(), hotove.end(), [&](const Hotove& x) {
        return x.Druh == druh && (!RaditVychozi() || x.Tabulka == common.Tabulka());
    });
    const int32_t zacatek = DalsiID;
    // The sum is taken in 64 bits because zacatek near INT32_MAX would overflow an int32. A list
    // that does not fit goes to the slow path, where Pridej stops at the limit and the list stays
    // shorter.
    if (h != hotove.end() &&
        static_cast<int64_t>(zacatek) + static_cast<int64_t>(h->Polozky.size()) <= INT32_MAX) {
        try {
            // Built aside, so that Polozky and DalsiID are still unchanged if memory runs out and
            // the slow path can start from the same counter.
            std::vector<TNPolozkaCiselniku> nove;
            nove.reserve(h->Polozky.size());
            for (const TNPolozkaCiselniku& p : h->Polozky) {
                // A stored ID of 3 with zacatek 20 becomes 23. In a sorted list these IDs are not
                // ascending, because they follow the order of adding.
                nove.push_back(TNPolozkaCiselniku{zacatek + p.ID, p.Nazev});
            }
            Polozky = std::move(nove);
            DalsiID = zacatek + static_cast<int32_t>(Polozky.size());
            return;
        } catch (const std::bad_alloc&) {
            // Added one by one below, as far as memory allows.
        }
    }
    Polozky.clear();
    const std::vector<std::string_view> nazvy = VychoziNazvy();
    for (const std::string_view nazev : nazvy) {
        Pridej(TNString::ZUtf8(nazev));
    }
    // Sorting comes after all names have their IDs; sorting first would tie the IDs to the
    // collation in use.
    if (RaditVychozi()) {
        Setrid(common);
    }
    // Only a complete list is worth keeping.
    if (h == hotove.end() && Polozky.size() == nazvy.size()) {
        try {
            Hotove nove{druh, common.Tabulka(), Polozky};
            for (TNPolozkaCiselniku& p : nove.Polozky) {
                // Back to counting from 0, the form the fast path expects.
                p.ID -= zacatek;
            }
            hotove.push_back(std::move(nove));
        } catch (const std::bad_alloc&) {
            // Made again next time.
        }
    }
}

bool TNCiselnik::NastavPocet(int32_t n) {
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // shared function.
    return diskotar::NastavPocet(Polozky, n);
}

// Returns the position of the new entry, which is the last one, and not its ID; IDNaPozici gives
// the ID. The result is -1 when nothing was added.
int32_t TNCiselnik::Pridej(const TNString& nazev) {
    // An ID is never given twice: once the counter cannot advance, nothing more is added.
    if (DalsiID == INT32_MAX) {
        return -1;
    }
    try {
        Polozky.push_back(TNPolozkaCiselniku{DalsiID, nazev});
    } catch (const std::bad_alloc&) {
        return -1;
    }
    // Advanced only after the entry is in the list, so a failed addition uses up no ID.
    ++DalsiID;
    return Pocet() - 1;
}

// Whole entries change places, each with its ID, so whatever refers to an entry by ID still finds
// it. A position outside the list makes the call do nothing.
void TNCiselnik::Prohod(int32_t i, int32_t j) noexcept {
    if (i >= 0 && j >= 0 && i < Pocet() && j < Pocet()) {
        std::swap(Polozky[static_cast<size_t>(i)], Polozky[static_cast<size_t>(j)]);
    }
}

// The removed ID is not given again, even when it was the last one: after removing ID 12 with
// DalsiID 13, the next entry gets 13.
void TNCiselnik::Odeber(int32_t i) {
    if (i >= 0 && i < Pocet()) {
        Polozky.erase(Polozky.begin() + i);
    }
}

bool TNCiselnik::Kopiruj(const TNCiselnik& zdroj) {
    if (this == &zdroj) {
        return true;
    }
    // Copied aside first: a copy that runs out of memory half way leaves the list whole.
    try {
        std::vector<TNPolozkaCiselniku> kopie = zdroj.Polozky;
        // Only the copy above can run out of memory; the move just takes over its buffer.
        Polozky = std::move(kopie);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // The counter travels with the entries, so that an entry added to the working
    // copy never takes an ID the list has already given.
    DalsiID = zdroj.DalsiID;
    return true;
}

void TNCiselnik::Setrid(const TNCommon& common) {
    // Stable: exactly the order of the neighbour-exchange sort, equal names keep their order.
    std::stable_sort(Polozky.begin(), Polozky.end(),
                     [&common](const TNPolozkaCiselniku& a, const TNPolozkaCiselniku& b) {
                         return common.PorovnejTexty(a.Nazev, b.Nazev) < 0;
                     });
}

// A linear search that gives a position, valid only until the list is next sorted, swapped or
// shortened.
int32_t TNCiselnik::NajdiID(int32_t id) const noexcept {
    for (int32_t i = 0; i < Pocet(); ++i) {
        if (Polozky[static_cast<size_t>(i)].ID == id) {
            return i;
        }
    }
    return -1;
}

// The reverse of NajdiID. An index of -1, such as a failed search returns, gives -1 again.
int32_t TNCiselnik::IDNaPozici(int32_t index) const noexcept {
    return index >= 0 && index < Pocet() ? Polozky[static_cast<size_t>(index)].ID : -1;
}

// Duplicates are possible, and the first one in the current order wins: "Sport" finds one of its
// three entries. With pridat set, an unknown name is added at the end, and -1 then means that
// Pridej refused it.
int32_t TNCiselnik::NajdiNazev(const TNString& nazev, bool pridat) {
    for (int32_t i = 0; i < Pocet(); ++i) {
        const TNString& n = Polozky[static_cast<size_t>(i)].Nazev;
        // Equal lengths turn a substring search into a whole-name match. Without that test "Rock"
        // would also be found in "Hard rock".
        if (n.Delka() == nazev.Delka() && n.Najdi(nazev, 0, false, false).Nalezeno) {
            return i;
        }
    }
    return pridat ? Pridej(nazev) : -1;
}

// Reads what Uloz writes: version in 2 bytes, count in 4, DalsiID in 4, then the entries. An
// unknown version fails before the list is touched.
bool TNCiselnik::Nacti(TNVstup& vstup, const TNCommon& common) {
    const int32_t verze = vstup.NactiCislo(2);
    if (verze != 1) {
        return false;
    }
    // Must come before DalsiID is read, because it moves the counter on; the file's value then
    // replaces that.
    Vychozi(common);
    const int32_t pocet = vstup.NactiCislo(4);
    DalsiID = vstup.NactiCislo(4);
    // The count is checked against the remaining bytes before NastavPocet allocates, so a damaged
    // count cannot ask for a huge list.
    if (vstup.Preteceni() || !vstup.MuzeObsahovat(pocet, pole::MinVelikost<TNPolozkaCiselniku>())) {
        return false;
    }
    // The file's entries replace the defaults: the result is exactly the file's list.
    Polozky.clear();
    if (!NastavPocet(pocet)) {
        return false;
    }
    // Both fields of an entry exist since layout version 1, so none is filled in with a default.
    pole::CtenarPoli ctenar(vstup, 1);
    for (auto& p : Polozky) {
        pole::Popis(ctenar, p);
    }
    return ctenar.Ok();
}

// The order and widths here must stay those Nacti expects. A list of three entries with DalsiID 10
// starts with 1, 3, 10; the counter is stored because removed entries may have had higher IDs than
// those left.
bool TNCiselnik::Uloz(TNVystup& vystup, const char* nazevPole) const {
    vystup.UlozCislo(1, 2);
    vystup.UlozCislo(Pocet(), 4);
    vystup.UlozCislo(DalsiID, 4);
    // A refused name is reported under the list's name.
    pole::ZapisovacPoli zapisovac(vystup, 1, nazevPole);
    for (const auto& p : Polozky) {
        pole::Popis(zapisovac, p);
    }
    return zapisovac.Ok();
}

// The order here decides the IDs, counted from DalsiID: "Blues" gets the first, "Country" the
// next. A name put in the middle would shift the IDs of all later ones in newly made lists. The
// views point to literals, so they outlive the returned vector.
std::vector<std::string_view> TNMediaKategorie::VychoziNazvy() const {
    // "Sport" is three entries on purpose: music, film and book sport, each with its own ID.
    return {"Blues",       "Country",       "Dance",       "Folk",        "Hard metal", "Hard punk",
            "Hard rock",   "Hip Hop",       "Hudební DVD", "Idol",        "Jazz",       "Klasika",
            "Metal",       "Mluvené slovo", "New Age",     "Opera",       "Pop",        "Punk",
            "R&B",         "Rap",           "Relaxace",    "Rock",        "Rock&Roll",  "Soul",
            "Sound Track", "SuperStar",     "Vocal",       "World Music", "Blu-ray",    "Akční",
            "Animovaný",   "Český",         "Světový",     "Dobrodružný", "Dokument",   "Drama",
            "Erotika",     "Historický",    "Horor",       "Hudební",     "Komedie",    "Krimi",
            "Rodinný",     "Romantika",     "Sci-Fi",      "Fantasy",     "Sport",      "Story",
            "Seriál",      "Thiller",       "Válečný",     "Western",     "Zábavný",    "Životopisný",
            "Citáty",      "Detektivka",    "Lékařský",    "Komiks",      "Román",      "Pro ženy",
            "Pro muže",    "Pro děti",      "Nepřístupné", "Fan film",    "Naučný",     "Beletrie",
            "Poezie",      "Kuchařka",      "Sport",       "Psychologie", "Sociologie", "Zahrada",
            "Umění",       "Sport",         "Bydlení",     "Cestopis",    "Počítače"};
}

// Counted from 0, the place of each numbered region equals its leading number, and the entry
// without a region follows as 7.
std::vector<std::string_view> TNMediaVideoRegiony::VychoziNazvy() const {
    return {"0. Všechny",
            "1. USA, Kanada",
            "2. Západní Evropa, Japonsko, jižní Afrika",
            "3. Jihovýchodní Asie",
            "4. Austrálie, Jižní Amerika",
            "5. Východní Evropa, Rusko, Afrika",
            "6. Čína",
            "Bez regionů"};
}

// Three sound formats per language, in the same order each time: place 7 is language 7 / 3 = 2 and
// format 7 % 3 = 1, "5.1 slovensky".
std::vector<std::string_view> TNMediaVideoZvuky::VychoziNazvy() const {
    return {"DTS česky",       "5.1 česky",       "2ch česky",     "DTS anglicky",  "5.1 anglicky",
            "2ch anglicky",    "DTS slovensky",   "5.1 slovensky", "2ch slovensky", "DTS francouzsky",
            "5.1 francouzsky", "2ch francouzsky", "DTS německy",   "5.1 německy",   "2ch německy",
            "DTS polsky",      "5.1 polsky",      "2ch polsky"};
}

std::vector<std::string_view> TNMediaVideoTitulky::VychoziNazvy() const {
    return {"české", "anglické", "slovenské", "bulharské", "francouzské", "německé", "polské", "italské"};
}

namespace moznosti {

namespace {

// Index 0 means "not chosen"; outside the editor it shows as nothing, like an
// index beyond the list.
template <size_t N>
std::string_view Text(const std::array<std::string_view, N>& texty, int32_t i) {
    // The first test drops 0 and negative values before the cast to an unsigned type. N comes from
    // the table, so the limit follows its size: with four texts, 3 gives the last one and 4 gives
    // nothing.
    return i >= 1 && static_cast<size_t>(i) < N ? texty[static_cast<size_t>(i)] : std::string_view{};
}

}  // namespace

// Index 7 gives an empty text just as 0 does, and "Režie" is 8. The separator has to keep its
// slot, or every later index would name the wrong text.
std::string_view TypPostavy(int32_t i) {
    // 7 is the separator line of the editor's list.
    static constexpr std::array<std::string_view, 15> k{"",
                                                        "Kladný hrdina",
                                                        "Záporná postava",
                                                        "Neutrální postava",
                                                        "Rádce",
                                                        "Kaskadér/Dublér",
                                                        "Jen se mihne",
                                                        "",
                                                        "Režie",
                                                        "Námět",
                                                        "Scénář",
                                                        "Kamera",
                                                        "Hudba",
                                                        "Zvuk",
                                                        "Jiný typ postavy"};
    return Text(k, i);
}

// An index keeps its meaning only while the order stays, so a new text belongs at the end, with
// the array size raised. This holds for each table below too.
std::string_view TypMedia(int32_t i) {
    static constexpr std::array<std::string_view, 13> k{"",
                                                        "CD",
                                                        "MP3 CD",
                                                        "Video CD",
                                                        "DVD",
                                                        "MP3 DVD",
                                                        "Blue-Ray disk",
                                                        "HD-DVD",
                                                        "Minidisk",
                                                        "Paměťová karta",
                                                        "Video kazeta",
                                                        "Audio kazeta",
                                                        "Gramofonová deska"};
    return Text(k, i);
}

std::string_view TypKnihy(int32_t i) {
    static constexpr std::array<std::string_view, 17> k{"",
                                                        "Povídkova kniha",
                                                        "Román",
                                                        "Novela",
                                                        "Pohádková kniha",
                                                        "Kniha humoru",
                                                        "Báje a pověsti",
                                                        "Kniha fotografií",
                                                        "Odborná kniha",
                                                        "Encyklopedie",
                                                        "Jazykový slovník",
                                                        "Výkladový slovník",
                                                        "Učebnice",
                                                        "Zpěvník",
                                                        "Časopis",
                                                        "Noviny",
                                                        "Ostatní"};
    return Text(k, i);
}

std::string_view Vazba(int32_t i) {
    static constexpr std::array<std::string_view, 6> k{"",          "Vázaná",   "Lepená",
                                                       "Brožovaná", "Sešívaná", "Jiná"};
    return Text(k, i);
}

std::string_view Desky(int32_t i) {
    static constexpr std::array<std::string_view, 4> k{"", "Tvrdé", "Měkké", "Jiné"};
    return Text(k, i);
}

std::string_view Papir(int32_t i) {
    static constexpr std::array<std::string_view, 7> k{
        "", "Obyčejný bílý", "Lesklý", "Křídový", "Recyklovaný", "Novinový", "Jiný"};
    return Text(k, i);
}

// A copy is 2, not 0, so that it stays distinct from "not chosen".
std::string_view Original(int32_t i) {
    static constexpr std::array<std::string_view, 3> k{"", "Originál", "Kopie"};
    return Text(k, i);
}

std::string_view NormaObrazu(int32_t i) {
    static constexpr std::array<std::string_view, 4> k{"", "PAL", "SECAM", "Jiný"};
    return Text(k, i);
}

std::string_view FormatObrazu(int32_t i) {
    static constexpr std::array<std::string_view, 5> k{"", "4:3", "16:9", "16:10", "Jiný"};
    return Text(k, i);
}

// The scale falls as the index grows: index i stands for (11 - i) * 10 percent, so 3 is 80%.
std::string_view KvalitaObrazu(int32_t i) {
    static constexpr std::array<std::string_view, 11> k{"",    "100%", "90%", "80%", "70%", "60%",
                                                        "50%", "40%",  "30%", "20%", "10%"};
    return Text(k, i);
}

std::string_view TypStopy(int32_t i) {
    static constexpr std::array<std::string_view, 14> k{
        "",         "Stopa Video CD", "MP3", "WMA",  "OGG", "WAV", "Video soubor",
        "CD video", "DVD video",      "AVI", "MPEG", "WMV", "MOV", "Jiný typ"};
    return Text(k, i);
}

// From 3 on the texts come in pairs for one placement, the odd index in colour and the even one in
// black and white.
std::string_view ObsahujeObrazky(int32_t i) {
    static constexpr std::array<std::string_view, 9> k{"",
                                                       "NE",
                                                       "ANO",
                                                       "Po celém obsahu, barevné",
                                                       "Po celém obsahu, černobílé",
                                                       "Uprostřed, barevné",
                                                       "Uprostřed, černobílé",
                                                       "Jinde, barevné",
                                                       "Jinde, černobílé"};
    return Text(k, i);
}

// Only 1 to 6 run from best to worst. From 7 on the texts name particular conditions, so the index
// cannot be compared as a grade over the whole range.
std::string_view StavKnihy(int32_t i) {
    static constexpr std::array<std::string_view, 11> k{"",
                                                        "Kniha je nová",
                                                        "Výborný stav",
                                                        "Dobrý stav",
                                                        "Ucházející stav",
                                                        "Špatný stav",
                                                        "Velmi špatný stav",
                                                        "Salátové vydání",
                                                        "Chybí stránky",
                                                        "Chybí obálka",
                                                        "Jiný stav"};
    return Text(k, i);
}

}  // namespace moznosti

}  // namespace diskotar
