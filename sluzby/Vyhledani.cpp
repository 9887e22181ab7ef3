/*
 * Looks a record up in the shared database and carries the result into an edited record in two
 * separate stages. TNVyhledavani::Vyhledej queues VyhledejZaznam on the worker, which sends the
 * address from AdresaVyhledani and lets PrevezmiNalezenyZaznam read the answer, through Ctenar,
 * into a TNNalezenyZaznam with a readable summary. PouzijNalezenyZaznam later merges that result
 * into the edited record, with IDNazvu turning names into code-list IDs. Between the stages an
 * empty text or a zero stands for "not sent", so ObnovNalezeny has to clear such defaults before
 * an answer is read.
 */
#include "sluzby/Vyhledani.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string_view>

#include "catalogue/TNCiselnik.h"
#include "catalogue/TNMediaList.h"
#include "core/Cp1250.h"
#include "online/TNWebData.h"

namespace diskotar {

namespace {

// What the database file can hold: a text8 field, a text16 field, a code-list name.
constexpr size_t Text8 = 255;
constexpr size_t Text16 = 65535;
// A hostile answer could otherwise fill the code lists with thousands of names.
constexpr size_t MaxNazvuVSeznamu = 256;

// As a code list compares its names: the same length and the same letters in any case.
bool StejnyNazev(const TNString& a, const TNString& b) {
    // A match inside a text of the same length can only cover all of it, so the length test turns
    // the search into a test of equality.
    return a.Delka() == b.Delka() && a.Najdi(b, 0, false, false).Nalezeno;
}

// Reads the found record's items and writes its summary.
class Ctenar {
public:
    // Both references are kept, so the answer and the summary must outlive the reader. It only
    // appends to the summary; the caller empties it first.
    Ctenar(const TNWebData& polozky, std::string& nahled) : m_p(polozky), m_nahled(nahled) {}

    // The pointer leads into the answer itself. Null means the server did not send the item, and
    // the methods below then leave both the field and the summary alone.
    const TNWebDataItem* Najdi(std::string_view nazev) const {
        const int i = m_p.NajdiPolozku(nazev);
        return i < 0 ? nullptr : &m_p.Polozka(i);
    }
    void Radek(std::string_view text) {
        m_nahled += text;
        m_nahled += "\r\n";
    }
    // The limit applies to the stored field alone: of a 300-byte value the record gets the first
    // 255 bytes while the summary shows all 300. Cutting by bytes cannot split a character,
    // because Windows-1250 uses one byte for each. A null pole means the item is shown but not
    // stored.
    void Text(std::string_view nazev, std::string_view popisek, TNString* pole, size_t max = Text8) {
        if (const TNWebDataItem* p = Najdi(nazev)) {
            if (pole != nullptr) {
                pole->Prirad(std::string_view(p->Hodnota).substr(0, max));
            }
            Radek(std::string(popisek) + cp1250::DoUtf8(p->Hodnota));
        }
    }
    // A number outside 0..max is kept from the record (the file could not hold it), but shown.
    template <class Cislo>
    const TNWebDataItem* Cele(std::string_view nazev, Cislo& pole, int64_t max) {
        const TNWebDataItem* p = Najdi(nazev);
        if (p != nullptr && p->Cislo <= max) {
            pole = static_cast<Cislo>(p->Cislo);
        }
        // Returned even when the number was too high to store, so that the caller can still show
        // it.
        return p;
    }
    void Cislo(std::string_view nazev, std::string_view popisek, int32_t& pole, int64_t max,
               std::string_view konec = "") {
        if (const TNWebDataItem* p = Cele(nazev, pole, max)) {
            Radek(std::string(popisek) + std::to_string(p->Cislo) + std::string(konec));
        }
    }
    // The three items are named by the key and a suffix, such as "DatumVydaniDen", and each part
    // is read independently, so a year alone is accepted. A day of 45 fails the limit of 31:
    // datum.Den keeps its 0 from ObnovNalezeny, and the summary still says "45.".
    void Datum(std::string_view klic, std::string_view den, std::string_view mesic, std::string_view rok,
               TNDatumCas& datum) {
        const std::string k(klic);
        if (const TNWebDataItem* p = Cele(k + "Den", datum.Den, 31)) {
            Radek(std::string(den) + std::to_string(p->Cislo) + ".");
        }
        if (const TNWebDataItem* p = Cele(k + "Mesic", datum.Mesic, 12)) {
            Radek(std::string(mesic) + std::to_string(p->Cislo) + ".");
        }
        if (const TNWebDataItem* p = Cele(k + "Rok", datum.Rok, 9999)) {
            Radek(std::string(rok) + std::to_string(p->Cislo));
        }
    }
    void Kod(std::string_view nazev, std::string_view popisek, int32_t& pole,
             std::string_view (*text)(int32_t)) {
        if (const TNWebDataItem* p = Najdi(nazev)) {
            // The function that names a code also decides whether it is valid: an empty name means
            // an unknown code. The field then keeps its reset value and the summary shows the
            // label with nothing after it.
            const bool znamy = !text(p->Cislo).empty();
            if (znamy) {
                pole = p->Cislo;
            }
            Radek(std::string(popisek) + std::string(text(p->Cislo)));
        }
    }
    void Priznak(std::string_view nazev, std::string_view popisek, bool& pole) {
        if (const TNWebDataItem* p = Najdi(nazev)) {
            pole = p->Cislo != 0;
            Radek(std::string(popisek) + (p->Cislo != 0 ? "ANO" : "NE"));
        }
    }
    // The names each ended by ";"; the text after the last ";", empty names and a name given
    // twice (in any letter case) are left out.
    void Seznam(std::string_view nazev, std::string_view nadpis, std::vector<TNString>& nazvy) {
        const TNWebDataItem* p = Najdi(nazev);
        if (p == nullptr) {
            return;
        }
        // The heading is written as soon as the item exists, even when no name in it survives the
        // checks below.
        m_nahled += nadpis;
        std::string_view zbytek = p->Hodnota;
        size_t pocet = 0;
        // For "Rock;Pop;rock;Jazz" the list becomes Rock and Pop: "rock" repeats the first name
        // and "Jazz" has no closing ";".
        for (size_t konec = zbytek.find(';'); konec != std::string_view::npos && pocet < MaxNazvuVSeznamu;
             konec = zbytek.find(';')) {
            const std::string_view jmeno = zbytek.substr(0, konec);
            // The name is cut off the rest before it is checked, otherwise the continue below
            // would find the same name again without end. jmeno stays valid, as it views the
            // answer's text and not zbytek.
            zbytek.remove_prefix(konec + 1);
            // An overlong name is dropped whole, unlike the texts above, which are shortened.
            if (jmeno.empty() || jmeno.size() > Text8) {
                continue;
            }
            // Counted before the test for duplicates, so repeated names use up the limit as well.
            // This bounds the comparisons below, which grow with the names already taken.
            ++pocet;
            TNString n(jmeno);
            if (std::any_of(nazvy.begin(), nazvy.end(),
                            [&n](const TNString& m) { return StejnyNazev(m, n); })) {
                continue;
            }
            nazvy.push_back(std::move(n));
            // Written from jmeno because n has just been moved from.
            m_nahled += cp1250::DoUtf8(jmeno);
            m_nahled += ", ";
        }
        m_nahled += "\r\n";
    }

private:
    const TNWebData& m_p;
    std::string& m_nahled;
};

// The buffer of a new lookup: a new record of the kind in which every value the editor would
// take over is absent (empty, 0), so that only what the server sent is applied.
void ObnovNalezeny(TNMediaItem& z, int32_t druh) {
    // The order matters: the reset comes first, then the kind, and only then the parts that belong
    // to the kind. A default left above zero or true would pass Kladne or Priznak in PouzijHodnoty
    // and overwrite the user's value as if the server had sent it.
    z.Obnov();
    z.NastavTyp(druh);
    z.DatumVydani.Den = 0;
    z.DatumVydani.Mesic = 0;
    if (z.Video()) {
        z.UpravVideo()->Barevny = false;
    }
    if (z.Kniha()) {
        z.UpravKniha()->DatumNarozeniAutora = TNDatumCas::Datum(0, 0, 0);
        z.UpravKniha()->DatumVydaniOriginalu = TNDatumCas::Datum(0, 0, 0);
        z.UpravKniha()->CisloVydani = 0;
        z.UpravKniha()->PocetSvazku = 0;
    }
}

// This and the three helpers below form the merge rule of PouzijHodnoty: a source without a value
// leaves the target as the user had it.
void Text(const TNString& zdroj, TNString& cil) {
    if (!zdroj.Prazdny()) {
        cil = zdroj;
    }
}
template <class Cislo>
void Kladne(Cislo zdroj, Cislo& cil) {
    if (zdroj > 0) {
        cil = zdroj;
    }
}
// A flag can only be switched on. A found "NE" cannot be told from an item that was not sent, so
// it never clears a flag the user has set.
void Priznak(bool zdroj, bool& cil) {
    if (zdroj) {
        cil = true;
    }
}
// Part by part; a day the month cannot hold becomes its last day.
void Datum(const TNDatumCas& zdroj, TNDatumCas& cil) {
    Kladne(zdroj.Den, cil.Den);
    Kladne(zdroj.Mesic, cil.Mesic);
    Kladne(zdroj.Rok, cil.Rok);
    // Checked after all three parts are merged, because the parts may come from different records.
    // An edited 31. 1. 2020 that receives month 2 and year 2021 would become 31. 2. 2021 and is
    // corrected to day 28. The test of the month keeps DnuVMesici from being asked about month 0,
    // which stands for an unknown month.
    if (cil.Mesic >= 1 && cil.Mesic <= 12 && cil.Den > TNDatumCas::DnuVMesici(cil.Mesic, cil.Rok)) {
        cil.Den = static_cast<uint16_t>(TNDatumCas::DnuVMesici(cil.Mesic, cil.Rok));
    }
}

// Every value but the categories and keywords, which need the code lists.
void PouzijHodnoty(const TNMediaItem& n, TNMediaItem& z) {
    Text(n.Nazev, z.Nazev);
    Text(n.PuvodniNazev, z.PuvodniNazev);
    Text(n.Interpret, z.Interpret);
    Datum(n.DatumVydani, z.DatumVydani);
    Text(n.Jazyk, z.Jazyk);
    Text(n.ZemePuvodu, z.ZemePuvodu);
    Text(n.Poznamka, z.Poznamka);
    Text(n.Popis, z.Popis);
    Kladne(n.Hodnoceni, z.Hodnoceni);
    Text(n.Homepage, z.Homepage);
    Text(n.FanClubHomepage, z.FanClubHomepage);
    // A part that belongs to a kind is copied only when both records have it. A found video used
    // on a book therefore changes just the common values above.
    if (n.Audio() && z.Audio()) {
        const TNMediaAudio& a = *n.Audio();
        TNMediaAudio& c = *z.UpravAudio();
        Text(a.Vydavatel, c.Vydavatel);
        Text(a.WwwStrankyVydavatele, c.WwwStrankyVydavatele);
        Text(a.OSA, c.OSA);
    }
    if (n.Video() && z.Video()) {
        const TNMediaVideo& v = *n.Video();
        TNMediaVideo& c = *z.UpravVideo();
        Text(v.Distributor, c.Distributor);
        Text(v.WwwStrankyDistributora, c.WwwStrankyDistributora);
        Text(v.Producent, c.Producent);
        Text(v.Namet, c.Namet);
        Text(v.Scenar, c.Scenar);
        Text(v.Kamera, c.Kamera);
        Text(v.Hudba, c.Hudba);
        Text(v.Zvuk, c.Zvuk);
        Text(v.OSA, c.OSA);
        Text(v.WwwStrankyIMDB, c.WwwStrankyIMDB);
        Kladne(v.Delka, c.Delka);
        Priznak(v.Barevny, c.Barevny);
    }
    if (n.Kniha() && z.Kniha()) {
        const TNMediaKniha& k = *n.Kniha();
        TNMediaKniha& c = *z.UpravKniha();
        Kladne(k.TypKnihy, c.TypKnihy);
        Text(k.WwwStrankyAutora, c.WwwStrankyAutora);
        Text(k.NarodnostAutora, c.NarodnostAutora);
        Datum(k.DatumNarozeniAutora, c.DatumNarozeniAutora);
        Text(k.UdajeOAutorovi, c.UdajeOAutorovi);
        Text(k.JmenoPrekladatele, c.JmenoPrekladatele);
        Text(k.JmenoIlustratora, c.JmenoIlustratora);
        Text(k.Nakladatelstvi, c.Nakladatelstvi);
        Text(k.WwwStrankyNakladatelstvi, c.WwwStrankyNakladatelstvi);
        Text(k.ISBN, c.ISBN);
        Kladne(k.CisloVydani, c.CisloVydani);
        Datum(k.DatumVydaniOriginalu, c.DatumVydaniOriginalu);
        Text(k.FormatKnihy, c.FormatKnihy);
        Kladne(k.PocetStran, c.PocetStran);
        Kladne(k.Desky, c.Desky);
        Kladne(k.Vazba, c.Vazba);
        Kladne(k.Papir, c.Papir);
        Priznak(k.PapirovaObalka, c.PapirovaObalka);
        Priznak(k.Zalozka, c.Zalozka);
        Priznak(k.ViceSvazkovaKniha, c.ViceSvazkovaKniha);
        Kladne(k.PocetSvazku, c.PocetSvazku);
        Kladne(k.ObsahujeObrazky, c.ObsahujeObrazky);
        Priznak(k.KnihaJeBarevna, c.KnihaJeBarevna);
    }
}

}  // namespace

// The base ends with "?", so the first name has no "&" and each later one brings its own.
std::string AdresaVyhledani(const TNSpojeniSluzby& spojeni, int32_t druh, int32_t odPozice,
                            const TNString& nazev, const TNString& puvodniNazev, const TNString& interpret) {
    const TNNastaveniSluzby& n = spojeni.Nastaveni;
    return DotazSluzby(n.Zaklad + "automaticky-vyplnit.php?")
        .Cislo("idinst=", spojeni.IDInstalace)
        .Cislo("&OdPozice=", odPozice)
        .Cislo("&Typ=", druh)
        .Text("&Nazev=", nazev)
        .Text("&PuvodniNazev=", puvodniNazev)
        .Text("&Interpret=", interpret)
        .Cislo("&appid=", TNMediaList::CisloProduktu)
        .Text("&appprefix=", "diskotar1")
        .Cislo("&idinst=", spojeni.IDInstalace)
        .Cislo("&verze=", spojeni.Verze)
        .Text("&sul=", n.Sul)
        .Vysledek();
}

// Most calls on c below fill a field and append its line at once, so their order is also the order
// of the summary. The whole of nalezeny is reset first, which lets one object be used for several
// answers without values from the previous one remaining.
int PrevezmiNalezenyZaznam(const TNWebData& polozky, int32_t druh, TNNalezenyZaznam& nalezeny) {
    TNMediaItem& z = nalezeny.Zaznam;
    ObnovNalezeny(z, druh);
    nalezeny.Kategorie.clear();
    nalezeny.KlicovaSlova.clear();
    std::string& nahled = nalezeny.Nahled;
    nahled.clear();
    Ctenar c(polozky, nahled);

    int vysledek = 0;
    if (const TNWebDataItem* p = c.Najdi("Schvaleno")) {
        // Stays 0 when the item is missing, which keeps "not approved" apart from "not stated".
        vysledek = p->Cislo != 0 ? 1 : 2;
        c.Radek(p->Cislo != 0
                    ? "TENTO ZÁZNAM JE SCHVÁLEN ADMINISTRÁTORY SERVERU."
                    : "POZOR, TENTO ZÁZNAM NENÍ SCHVÁLEN! Záznam nemusí obsahovat korektní informace!");
    }
    // Says which typed value led to the match; no field of the record holds it, hence the null.
    c.Text("HledanoPodle", "Nalezeno podle položky: ", nullptr);
    c.Text("Nazev", "Název: ", &z.Nazev);
    c.Text("PuvodniNazev", "Původní název: ", &z.PuvodniNazev);
    // Read by hand and not through Text, because the label depends on the kind. For a kind other
    // than the three the value is stored but gets no line.
    if (const TNWebDataItem* p = c.Najdi("Interpret")) {
        z.Interpret.Prirad(std::string_view(p->Hodnota).substr(0, Text8));
        const char* popisek = druh == TypAudio   ? "Interpret: "
                              : druh == TypVideo ? "Režie: "
                              : druh == TypKniha ? "Autor: "
                                                 : nullptr;
        if (popisek != nullptr) {
            c.Radek(popisek + cp1250::DoUtf8(p->Hodnota));
        }
    }
    nahled += "\r\n";
    c.Datum("DatumVydani", "Den vydání: ", "Měsíc vydání: ", "Rok vydání: ", z.DatumVydani);
    c.Text("Jazyk", "Jazyk: ", &z.Jazyk);
    c.Text("ZemePuvodu", "Země původu: ", &z.ZemePuvodu);
    c.Text("Poznamka", "Poznámka: ", &z.Poznamka, Text16);
    c.Text("Popis", "Popis: ", &z.Popis, Text16);
    c.Cislo("Hodnoceni", "Hodnocení: ", z.Hodnoceni, 100, "%");
    c.Text("Homepage", "Www stránka: ", &z.Homepage);
    c.Text("FanClubHomepage", "Www stránka fanklubu: ", &z.FanClubHomepage);
    nahled += "\r\n";

    // The kind set by ObnovNalezeny decides which of the three parts exists, so one branch at most
    // runs and items meant for another kind are ignored.
    if (TNMediaAudio* a = z.UpravAudio()) {
        c.Text("Vydavatel", "Vydavatel: ", &a->Vydavatel);
        c.Text("WwwStrankyVydavatele", "Www stránky vydavatele: ", &a->WwwStrankyVydavatele);
        c.Text("OSA", "OSA: ", &a->OSA);
    } else if (TNMediaVideo* v = z.UpravVideo()) {
        c.Text("Distributor", "Distributor: ", &v->Distributor);
        c.Text("WwwStrankyDistributora", "Www stránky distributora: ", &v->WwwStrankyDistributora);
        c.Text("Producent", "Producent: ", &v->Producent);
        c.Text("Namet", "Námět: ", &v->Namet);
        c.Text("Scenar", "Scénář: ", &v->Scenar);
        c.Text("Kamera", "Kamera: ", &v->Kamera);
        c.Text("Hudba", "Hudba: ", &v->Hudba);
        c.Text("Zvuk", "Zvuk: ", &v->Zvuk);
        c.Text("OSA", "OSA: ", &v->OSA);
        c.Text("WwwStrankyIMDB", "Www stránky IMDB: ", &v->WwwStrankyIMDB);
        c.Cislo("Delka", "Délka: ", v->Delka, std::numeric_limits<int32_t>::max(), " minut");
        // Not read by Priznak because the line is limited to 0 and 1: a value of 2 sets the flag
        // but shows nothing.
        if (const TNWebDataItem* p = c.Najdi("Barevny")) {
            v->Barevny = p->Cislo != 0;
            if (p->Cislo == 0 || p->Cislo == 1) {
                c.Radek(p->Cislo == 1 ? "Barevný: ANO" : "Barevný: NE");
            }
        }
    } else if (TNMediaKniha* k = z.UpravKniha()) {
        c.Kod("TypKnihy", "Typ knihy: ", k->TypKnihy, moznosti::TypKnihy);
        c.Text("WwwStrankyAutora", "Www stránky autora: ", &k->WwwStrankyAutora);
        c.Text("NarodnostAutora", "Národnost autora: ", &k->NarodnostAutora);
        c.Datum("DatumNarozeniAutora", "Den narození autora: ", "Měsíc narození autora: ",
                "Rok narození autora: ", k->DatumNarozeniAutora);
        c.Text("UdajeOAutorovi", "Údaje o autorovi: ", &k->UdajeOAutorovi, Text16);
        c.Text("JmenoPrekladatele", "Jméno překladatele: ", &k->JmenoPrekladatele);
        c.Text("JmenoIlustratora", "Jméno ilustrátora: ", &k->JmenoIlustratora);
        c.Text("Nakladatelstvi", "Nakladatelstí: ", &k->Nakladatelstvi);
        c.Text("WwwStrankyNakladatelstvi", "Www stránky nakladatelství: ", &k->WwwStrankyNakladatelstvi,
               Text16);
        c.Text("ISBN", "ISBN: ", &k->ISBN);
        c.Cislo("CisloVydani", "Číslo vydání: ", k->CisloVydani, 65535);
        c.Datum("DatumVydaniOriginalu", "Den vydání originálu: ", "Měsíc vydání originálu: ",
                "Rok vydání originálu: ", k->DatumVydaniOriginalu);
        c.Text("FormatKnihy", "Formát knihy: ", &k->FormatKnihy);
        c.Cislo("PocetStran", "Počet stran: ", k->PocetStran, 65535);
        c.Kod("Desky", "Desky: ", k->Desky, moznosti::Desky);
        c.Kod("Vazba", "Vazba: ", k->Vazba, moznosti::Vazba);
        c.Kod("Papir", "Papír: ", k->Papir, moznosti::Papir);
        c.Priznak("PapirovaObalka", "Papírová obálka: ", k->PapirovaObalka);
        c.Priznak("Zalozka", "Záložka: ", k->Zalozka);
        c.Priznak("ViceSvazkovaKniha", "Vícesvazková kniha: ", k->ViceSvazkovaKniha);
        c.Cislo("PocetSvazku", "Počet svazků: ", k->PocetSvazku, 65535);
        // The field is a number, not a flag, so a value such as 7 is stored, while only 0 and 1
        // have words for the summary.
        if (const TNWebDataItem* p = c.Cele("ObsahujeObrazky", k->ObsahujeObrazky, 255)) {
            if (p->Cislo == 0 || p->Cislo == 1) {
                c.Radek(p->Cislo == 1 ? "Obsahuje obrázky: ANO" : "Obsahuje obrázky: NE");
            }
        }
        c.Priznak("KnihaJeBarevna", "Kniha je barevná: ", k->KnihaJeBarevna);
    }
    // The names stay names here. Turning them into IDs could add entries to the code lists, and
    // that must wait until the user accepts the record.
    c.Seznam("Kategorie", "\r\nKategorie: ", nalezeny.Kategorie);
    c.Seznam("Keywords", "\r\nKlíčová slova: ", nalezeny.KlicovaSlova);
    nalezeny.Vysledek = vysledek;
    return vysledek;
}

// One field with two characters is enough: "U2" as the author alone passes, while "U" in all three
// is refused. VyhledejZaznam does not repeat this test, so the caller has to make it before
// sending.
bool KratkeHledani(const TNDotazVyhledani& d) noexcept {
    return d.Nazev.Delka() <= 1 && d.PuvodniNazev.Delka() <= 1 && d.Interpret.Delka() <= 1;
}

// The answer starts as Neodpovezeno and each early return changes the state only when there is
// something to tell. It is declared outside the try block so that the handler can replace a
// half-read record with an empty answer.
TNOdpovedVyhledani VyhledejZaznam(const TNDotazVyhledani& d, const TNPozadavek& pozadavek,
                                  const std::atomic<bool>* zruseno) {
    TNOdpovedVyhledani v;
    if (d.Spojeni.Nastaveni.Zaklad.empty()) {
        v.Stav = TNStavVyhledani::BezServeru;
        return v;
    }
    try {
        const TNOdpovedSluzby odpoved =
            pozadavek(AdresaVyhledani(d.Spojeni, d.Druh, d.OdPozice, d.Nazev, d.PuvodniNazev, d.Interpret),
                      d.Spojeni.Nastaveni.Proxy, zruseno);
        // An empty text is the sign of a request without an answer. After a cancellation the state
        // stays Neodpovezeno, so no connection error is reported to a user who gave up the lookup.
        if (odpoved.Text.empty()) {
            // A cancelled lookup is nobody's failure.
            if (zruseno == nullptr || !zruseno->load()) {
                v.Stav = TNStavVyhledani::Nespojeno;
            }
            return v;
        }
        const int pocet = odpoved.Polozky.NajdiPolozku("PocetNalezenych");
        if (pocet < 0) {
            return v;
        }
        if (odpoved.Polozky.Polozka(pocet).Cislo < 1) {
            v.Stav = TNStavVyhledani::NicNenalezeno;
            return v;
        }
        // The state is set only after the whole record has been read, so Nalezeno never comes with
        // a partly filled record.
        PrevezmiNalezenyZaznam(odpoved.Polozky, d.Druh, v.Nalezeny);
        v.Stav = TNStavVyhledani::Nalezeno;
    } catch (const std::exception&) {
        // Out of memory on a huge answer: as if the server had not answered.
        v = {};
    }
    return v;
}

// The worker is held by reference and must outlive this object. NeboWeb receives the request
// function even when it is the empty default.
TNVyhledavani::TNVyhledavani(TNPracovnik& pracovnik, TNPozadavek pozadavek)
    : m_pracovnik(pracovnik), m_pozadavek(NeboWeb(std::move(pozadavek))) {}

TNZruseni TNVyhledavani::Vyhledej(TNDotazVyhledani dotaz, std::function<void(TNOdpovedVyhledani)> hotovo) {
    // The task owns copies of the query, the request and the callback, so it never reaches back
    // into this object from the worker. A callback set by PriOdpovedi later does not affect
    // lookups already queued.
    return m_pracovnik.Zarad<TNOdpovedVyhledani>(
        [dotaz = std::move(dotaz), pozadavek = m_pozadavek,
         priOdpovedi = m_priOdpovedi](const std::atomic<bool>& zruseno) {
            TNOdpovedVyhledani odpoved = VyhledejZaznam(dotaz, pozadavek, &zruseno);
            // The flag is read again because it may have been set while the request was running.
            // Any state but Nespojeno counts as an answer, so NicNenalezeno reports true.
            if (priOdpovedi && odpoved.Stav != TNStavVyhledani::BezServeru && !zruseno.load()) {
                priOdpovedi(odpoved.Stav != TNStavVyhledani::Nespojeno);
            }
            return odpoved;
        },
        std::move(hotovo));
}

std::vector<int32_t> IDNazvu(TNCiselnik& ciselnik, const std::vector<TNString>& nazvy) {
    std::vector<int32_t> ids;
    size_t pridano = 0;
    for (const TNString& nazev : nazvy) {
        int32_t i = ciselnik.NajdiNazev(nazev, false);
        // Only names missing from the list count towards the limit. Of 40 names with 5 already
        // known, 32 are added and the last 3 missing ones are skipped, but known names after them
        // are still taken.
        if (i < 0 && pridano < MaxNovychNazvu) {
            i = ciselnik.Pridej(nazev);
            // A negative position means the list did not take the name; it then uses up nothing of
            // the limit and yields no ID.
            pridano += i >= 0 ? 1 : 0;
        }
        const int32_t id = i < 0 ? -1 : ciselnik.IDNaPozici(i);
        // The search keeps the first occurrence and the order of the names. It compares IDs, so
        // two names that lead to the same entry give one ID.
        if (id >= 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) {
            ids.push_back(id);
        }
    }
    return ids;
}

void PouzijNalezenyZaznam(const TNNalezenyZaznam& nalezeny, TNCiselnik& kategorie, TNCiselnik& klicovaSlova,
                          TNMediaItem& zaznam) {
    // The plain values go first and need no code list; the lists below may gain new entries, so
    // this is the step at which a lookup starts to change the catalogue.
    PouzijHodnoty(nalezeny.Zaznam, zaznam);
    if (!nalezeny.Kategorie.empty()) {
        // The found categories replace the record's own and are not joined to them. Without the
        // test above, an answer with no categories would erase those the user has chosen.
        zaznam.Kategorie = IDNazvu(kategorie, nalezeny.Kategorie);
    }
    if (!nalezeny.KlicovaSlova.empty()) {
        zaznam.KlicovaSlova = IDNazvu(klicovaSlova, nalezeny.KlicovaSlova);
    }
}

}  // namespace diskotar
