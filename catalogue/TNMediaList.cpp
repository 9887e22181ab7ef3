#include "catalogue/TNMediaList.h"

#include "core/NastavPocet.h"

#include <algorithm>
#include <array>
#include <climits>
#include <limits>
#include <mutex>
#include <new>
#include <numeric>
#include <string>
#include <unordered_set>

#include "catalogue/PoleSouboru.h"
#include "core/TNCommon.h"
#include "core/VymazTajne.h"

namespace diskotar {

TNMediaList::TNMediaList(const TNCommon& common) : m_common(common) {
    NovaDatabaze();
}

void TNMediaList::NovaDatabaze() {
    // Swap, not clear: the memory of a large catalogue goes back at once.
    std::vector<TNMediaItem>().swap(Zaznamy);
    // The records that borrowed their texts from the pool are gone.
    m_texty.Vymaz();
    Zmenena = false;
    Prekreslit = false;
    Chyba = false;
    Verze = VerzeZapisu;
    DalsiID = 1;
    SouborDatabaze.Vyprazdni();

    Aplikace = TNString::ZUtf8("Kavilon Diskotar");
    Vytvorena = TNHodiny::Ted();
    Ulozena = TNDatumCas();
    Otevrena = TNDatumCas();
    NazevDatabaze = TNString::ZUtf8("Moje multimediální databáze");
    Vlastnik.Vyprazdni();
    ChranenaHeslem = false;
    VymazTajne(Heslo);
    PoznamkaDatabaze.Vyprazdni();

    AktivniZaznam.Obnov();
    NalezenyZaznam.Obnov();

    for (TNCiselnik* c : std::initializer_list<TNCiselnik*>{
             &Kategorie, &KlicovaSlova, &Regiony, &Zvuky, &Titulky, &PracovniKategorie, &PracovniKlicovaSlova,
             &PracovniRegiony, &PracovniZvuky, &PracovniTitulky}) {
        c->Vychozi(m_common);
    }

    VytvorVychoziSloupce(-1);
    for (auto& f : Filtry) {
        f.Vyprazdni();
    }
    Zalozka = 0;
    HledaniAktivni = false;

    Pujcky.Vymaz();
}

int32_t TNMediaList::Pridej(int32_t typ) {
    // An ID is never given twice: once the counter cannot advance, nothing more is added.
    if (DalsiID == INT32_MAX) {
        return -1;
    }
    try {
        Zaznamy.emplace_back();
    } catch (const std::bad_alloc&) {
        return -1;
    }
    TNMediaItem& z = Zaznamy.back();
    try {
        z.NastavTyp(typ);
    } catch (const std::bad_alloc&) {
        Zaznamy.pop_back();
        return -1;
    }
    z.ID = DalsiID++;
    return Pocet() - 1;
}

bool TNMediaList::NastavPocetZaznamu(int32_t n) {
    return diskotar::NastavPocet(Zaznamy, n);
}

void TNMediaList::Prohod(int32_t i, int32_t j) noexcept {
    if (i >= 0 && j >= 0 && i < Pocet() && j < Pocet()) {
        std::swap(Zaznamy[static_cast<size_t>(i)], Zaznamy[static_cast<size_t>(j)]);
    }
}

void TNMediaList::OznacVse(bool hodnota) noexcept {
    for (auto& z : Zaznamy) {
        z.KOdstraneni = hodnota;
    }
}

void TNMediaList::Zhustit() {
    pole::ZhustitOznacene(Zaznamy);
}

bool TNMediaList::JeKodVolny(const TNString& kod, int32_t krome) const noexcept {
    if (kod.Prazdny()) {
        return true;
    }
    for (int32_t i = 0; i < Pocet(); ++i) {
        if (i != krome && Zaznamy[static_cast<size_t>(i)].Kod == kod) {
            return false;
        }
    }
    return true;
}

namespace {

// The collation table orders the letters in groups, each a capital ASCII letter followed by
// its small and accented forms ("AaÁáÂâÄä..."). A byte of such a group stands for its group's
// letter, any other byte (every byte when no table could be read) for itself, so texts equal
// after this differ only in case and diacritics.
std::array<uint8_t, 256> ZakladniZnaky(const TNCommon& common) {
    std::array<uint8_t, 256> zaklad{};
    std::iota(zaklad.begin(), zaklad.end(), uint8_t{0});
    const auto& tabulka = common.Tabulka();
    uint8_t skupina = 0;
    for (size_t i = 0; i < TNCommon::RazeneZnaky; ++i) {
        const uint8_t b = tabulka[i];
        if (b >= 'A' && b <= 'Z') {
            skupina = b;
        }
        if (skupina != 0 && common.Vaha(b) == static_cast<int>(i)) {
            zaklad[b] = skupina;
        }
    }
    return zaklad;
}

bool StejnyText(const std::array<uint8_t, 256>& zaklad, const TNString& a, const TNString& b) noexcept {
    const std::string_view x = a.Pohled();
    const std::string_view y = b.Pohled();
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), [&](char p, char q) {
        return zaklad[static_cast<uint8_t>(p)] == zaklad[static_cast<uint8_t>(q)];
    });
}

}  // namespace

std::string TNMediaList::KlicDuplikatu(int32_t typ, const TNString& nazev, const TNString& interpret) const {
    const std::array<uint8_t, 256> zaklad = ZakladniZnaky(m_common);
    std::string klic = std::to_string(typ);
    for (const TNString* t : {&nazev, &interpret}) {
        klic += '\0';
        for (const char c : t->Pohled()) {
            klic += static_cast<char>(zaklad[static_cast<uint8_t>(c)]);
        }
    }
    return klic;
}

int32_t TNMediaList::NajdiDuplikat(int32_t typ, const TNString& nazev,
                                   const TNString& interpret) const noexcept {
    const std::array<uint8_t, 256> zaklad = ZakladniZnaky(m_common);
    for (int32_t i = 0; i < Pocet(); ++i) {
        const TNMediaItem& z = Zaznamy[static_cast<size_t>(i)];
        if (z.Typ == typ && StejnyText(zaklad, z.Nazev, nazev) &&
            StejnyText(zaklad, z.Interpret, interpret)) {
            return i;
        }
    }
    return -1;
}

int32_t TNMediaList::NastavPujceniPodle(const TNMediaPujcka& pujcka) noexcept {
    int32_t pocet = 0;
    for (TNMediaItem& z : Zaznamy) {
        if (z.IDPujcky == pujcka.ID) {
            z.Pujceno = !pujcka.Vraceno;
            ++pocet;
        }
    }
    return pocet;
}

int32_t TNMediaList::OpravOdkazyNaPujcky() noexcept {
    // A sorted copy of the loan IDs keeps this linear in the records; without memory
    // for it every lent record searches the loans.
    std::vector<int32_t> idPujcek;
    bool serazene = false;
    int32_t opraveno = 0;
    for (TNMediaItem& z : Zaznamy) {
        if (!z.Pujceno) {
            continue;
        }
        if (!serazene) {
            serazene = true;
            try {
                idPujcek.reserve(Pujcky.Polozky.size());
                for (const TNMediaPujcka& p : Pujcky.Polozky) {
                    idPujcek.push_back(p.ID);
                }
                std::sort(idPujcek.begin(), idPujcek.end());
            } catch (const std::bad_alloc&) {
                idPujcek.clear();
            }
        }
        const bool existuje = idPujcek.size() == Pujcky.Polozky.size()
                                  ? std::binary_search(idPujcek.begin(), idPujcek.end(), z.IDPujcky)
                                  : Pujcky.NajdiPodleID(z.IDPujcky) >= 0;
        if (!existuje) {
            z.Pujceno = false;
            z.IDPujcky = -1;
            ++opraveno;
        }
    }
    return opraveno;
}

void TNMediaList::DoplnID() {
    // A damaged file may carry a counter that is not above every ID it holds; the
    // counter then moves past them, so that no ID is ever given twice.
    int32_t nejvyssi = 0;
    for (const auto& z : Zaznamy) {
        nejvyssi = std::max(nejvyssi, z.ID);
    }
    if (DalsiID <= nejvyssi) {
        DalsiID = nejvyssi == INT32_MAX ? INT32_MAX : nejvyssi + 1;
        NastavZmeny(true, true);
    }
    for (auto& z : Zaznamy) {
        if (z.ID <= 0 && DalsiID != INT32_MAX) {
            z.ID = DalsiID++;
            NastavZmeny(true, true);
        }
    }
}

void TNMediaList::NastavZmeny(bool pohledyZastarale, bool zmenena) noexcept {
    if (pohledyZastarale) {
        Prekreslit = true;
        for (auto& f : Filtry) {
            f.Zastaraly = true;
        }
    }
    if (zmenena) {
        Zmenena = true;
    }
}

// --- the door ---

namespace {

TNZmenaKatalogu Zmena(int32_t zaznam, int32_t pocet) {
    return {pocet > 0, pocet > 0, pocet == 1 ? zaznam : -1, pocet};
}

}  // namespace

TNZmenaKatalogu TNMediaList::PridejKopii(int32_t typ, const TNMediaItem& zaznam) {
    std::unique_lock zamek(Zamek);
    const int32_t novy = Pridej(typ);
    if (novy < 0) {
        return {};
    }
    if (!Zaznamy[static_cast<size_t>(novy)].Kopiruj(zaznam, false)) {
        Zaznamy.pop_back();
        return {};
    }
    NastavZmeny(true, true);
    return Zmena(novy, 1);
}

TNZmenaKatalogu TNMediaList::PridejImportovane(std::span<TNPripravenyZaznam> zaznamy) {
    if (zaznamy.empty()) {
        return {};
    }
    std::unique_lock zamek(Zamek);
    if (static_cast<size_t>(MaxZaznamu - Pocet()) < zaznamy.size() ||
        static_cast<size_t>(INT32_MAX - DalsiID) < zaznamy.size()) {
        return {};
    }
    const int32_t puvodne = Pocet();
    const int32_t puvodneDalsiID = DalsiID;
    const int32_t puvodnePujcek = Pujcky.Pocet();
    const int32_t puvodneDalsiPujcka = Pujcky.DalsiID;
    TNMediaKategorie kategorie;
    TNMediaKeyWords klicovaSlova;
    const auto vrat = [&] {
        NastavPocetZaznamu(puvodne);
        DalsiID = puvodneDalsiID;
        Pujcky.NastavPocet(puvodnePujcek);
        Pujcky.DalsiID = puvodneDalsiPujcka;
        Kategorie.Kopiruj(kategorie);
        KlicovaSlova.Kopiruj(klicovaSlova);
        return TNZmenaKatalogu{};
    };
    try {
        if (!kategorie.Kopiruj(Kategorie) || !klicovaSlova.Kopiruj(KlicovaSlova)) {
            return {};
        }
        const auto odkazy = [](TNCiselnik& ciselnik, const std::vector<TNString>& nazvy) {
            std::vector<int32_t> ids;
            for (const TNString& nazev : nazvy) {
                const int32_t i = ciselnik.NajdiNazev(nazev, true);
                const int32_t id = i < 0 ? -1 : ciselnik.IDNaPozici(i);
                if (id >= 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) {
                    ids.push_back(id);
                }
            }
            return ids;
        };
        TNDatumCas ted = TNHodiny::Ted();
        ted.Milisekunda = 0;  // the file keeps these times to the second
        const TNDatumCas dnes = TNHodiny::Dnes();
        Zaznamy.reserve(Zaznamy.size() + zaznamy.size());
        // One set of the codes in use, not a search of every record for each one added.
        std::unordered_set<std::string> kody;
        for (const TNMediaItem& z : Zaznamy) {
            if (!z.Kod.Prazdny()) {
                kody.emplace(z.Kod.Pohled());
            }
        }
        for (TNPripravenyZaznam& p : zaznamy) {
            TNMediaItem& z = p.Zaznam;
            if (!z.Kod.Prazdny() && !kody.emplace(z.Kod.Pohled()).second) {
                z.Kod = TNString();  // codes stay unique; the record keeps the rest
            }
            z.Kategorie = odkazy(Kategorie, p.Kategorie);
            z.KlicovaSlova = odkazy(KlicovaSlova, p.KlicovaSlova);
            z.Pujceno = false;
            z.IDPujcky = -1;
            // A source that tells no times gives a record made now, as the editor does.
            if (z.Vytvoreno == TNDatumCas()) {
                z.Vytvoreno = ted;
            }
            if (z.Zmeneno == TNDatumCas()) {
                z.Zmeneno = z.Vytvoreno;
            }
            if (z.DatumPorizeni == TNDatumCas()) {
                z.DatumPorizeni = dnes;
            }
            // Moved in, not copied: a large import never holds its records twice.
            z.ID = DalsiID++;
            Zaznamy.push_back(std::move(z));  // room reserved above: cannot throw
            const int32_t i = Pocet() - 1;
            if (p.Pujcka) {
                const int32_t j = Pujcky.Pridej();
                if (j < 0) {
                    return vrat();
                }
                TNMediaPujcka& pujcka = Pujcky.Polozky[static_cast<size_t>(j)];
                const int32_t id = pujcka.ID;
                pujcka.Kopiruj(*p.Pujcka, false);
                pujcka.ID = id;
                TNMediaItem& novy = Zaznamy[static_cast<size_t>(i)];
                pujcka.Typ = novy.Typ;
                pujcka.Kod = novy.Kod;
                pujcka.Nazev = novy.Nazev;
                pujcka.PuvodniNazev = novy.PuvodniNazev;
                pujcka.Interpret = novy.Interpret;
                pujcka.DatumVydani = novy.DatumVydani;
                novy.IDPujcky = id;
                novy.Pujceno = !pujcka.Vraceno;
            }
        }
    } catch (const std::bad_alloc&) {
        return vrat();
    }
    if (Pujcky.Pocet() != puvodnePujcek) {
        Pujcky.NastavZmeny(true);
    }
    NastavZmeny(true, true);
    const auto pocet = static_cast<int32_t>(zaznamy.size());
    return Zmena(pocet == 1 ? puvodne : -1, pocet);
}

TNZmenaKatalogu TNMediaList::Duplikuj(int32_t index) {
    std::unique_lock zamek(Zamek);
    if (index < 0 || index >= Pocet()) {
        return {};
    }
    // Appending may move the records: the original is named by its index.
    const int32_t novy = Pridej(Zaznamy[static_cast<size_t>(index)].Typ);
    if (novy < 0) {
        return {};
    }
    if (!Zaznamy[static_cast<size_t>(novy)].Kopiruj(Zaznamy[static_cast<size_t>(index)], false)) {
        Zaznamy.pop_back();
        return {};
    }
    NastavZmeny(true, true);
    return Zmena(novy, 1);
}

TNZmenaKatalogu TNMediaList::UlozUpraveny(int32_t index, const TNMediaItem& zaznam) {
    std::unique_lock zamek(Zamek);
    if (index < 0 || index >= Pocet() || !Zaznamy[static_cast<size_t>(index)].Kopiruj(zaznam, false)) {
        return {};
    }
    NastavZmeny(true, true);
    return Zmena(index, 1);
}

TNZmenaKatalogu TNMediaList::PresunDoKose(std::span<const int32_t> indexy) {
    int32_t pocet = 0;
    int32_t posledni = -1;
    {
        std::unique_lock zamek(Zamek);
        for (const int32_t i : indexy) {
            if (i >= 0 && i < Pocet()) {
                Zaznamy[static_cast<size_t>(i)].Smazany = true;
                posledni = i;
                ++pocet;
            }
        }
        NastavZmeny(true, true);
    }
    return Zmena(posledni, pocet);
}

TNZmenaKatalogu TNMediaList::ObnovZKose(std::span<const int32_t> indexy) {
    int32_t pocet = 0;
    int32_t posledni = -1;
    {
        std::unique_lock zamek(Zamek);
        for (const int32_t i : indexy) {
            if (i >= 0 && i < Pocet()) {
                Zaznamy[static_cast<size_t>(i)].Smazany = false;
                posledni = i;
                ++pocet;
            }
        }
        NastavZmeny(true, true);
    }
    return Zmena(posledni, pocet);
}

TNZmenaKatalogu TNMediaList::OdstranTrvale(std::span<const int32_t> indexy) {
    int32_t pocet = 0;
    {
        std::unique_lock zamek(Zamek);
        OznacVse(false);
        for (const int32_t i : indexy) {
            if (i >= 0 && i < Pocet() && !Zaznamy[static_cast<size_t>(i)].KOdstraneni) {
                Zaznamy[static_cast<size_t>(i)].KOdstraneni = true;
                ++pocet;
            }
        }
        Zhustit();
        NastavZmeny(true, true);
    }
    // The records removed are gone: none of them can be named.
    return {pocet > 0, pocet > 0, -1, pocet};
}

TNZmenaKatalogu TNMediaList::Vyprazdni() {
    int32_t pocet = 0;
    {
        std::unique_lock zamek(Zamek);
        pocet = Pocet();
        NovaDatabaze();
    }
    return {true, true, -1, pocet};
}

TNZmenaKatalogu TNMediaList::PouzijPujcku(int32_t zaznam, const TNMediaPujcka& pujcka) {
    int32_t pocet = 0;
    {
        std::unique_lock zamek(Zamek);
        if (zaznam >= 0 && zaznam < Pocet()) {
            TNMediaItem& z = Zaznamy[static_cast<size_t>(zaznam)];
            z.Pujceno = !pujcka.Vraceno;
            z.IDPujcky = pujcka.ID;
            pocet = 1;
        } else if (zaznam < 0) {
            // Opened without a record (the overview, the record editor): the records
            // that link to this loan follow it, or a loan returned there would leave
            // its record lent for ever.
            pocet = NastavPujceniPodle(pujcka);
        }
        // The loan itself has changed the database even when no record names it.
        NastavZmeny(true, true);
    }
    return {true, true, pocet == 1 ? zaznam : -1, pocet};
}

TNZmenaKatalogu TNMediaList::PouzijOdpovedOdeslani(int32_t id, std::optional<int32_t> idZaznamu,
                                                   int64_t ted) {
    if (!idZaznamu) {
        return {};
    }
    std::unique_lock zamek(Zamek);
    const auto z = std::find_if(Zaznamy.begin(), Zaznamy.end(),
                                [id](const TNMediaItem& zaznam) { return zaznam.ID == id; });
    if (z == Zaznamy.end()) {
        return {};
    }
    if (*idZaznamu > 0) {
        z->IDZaznamu = *idZaznamu;
    }
    // 0 and 1 mean "not yet", so a clock that far back still marks the record as sent.
    z->Odeslano = static_cast<int32_t>(std::clamp<int64_t>(ted, 2, std::numeric_limits<int32_t>::max()));
    NastavZmeny(true, true);
    return Zmena(static_cast<int32_t>(z - Zaznamy.begin()), 1);
}

}  // namespace diskotar
