/*
 * Turns the address book, the settings, the user accounts and the update record into JSON trees
 * for the caller to print. The public functions walk their model in stored order, pass its texts
 * through T and return a finished tree, leaving the model as it was. A tree is built whole in
 * memory, and the order in which keys are inserted is the order in which they are printed.
 */
#include "tools/JsonOstatni.h"

#include <cstdio>

#include "core/Cp1250.h"
#include "core/TNSloupce.h"

namespace diskotar::nastroj {

namespace {

using Json = nlohmann::ordered_json;

// Model texts are Windows-1250, while nlohmann's dump throws on bytes that are not valid UTF-8, so
// a text has to pass through here before it enters a tree. For example, č is the single byte E8 in
// the model and goes out as C4 8D.
std::string T(const TNString& s) {
    return cp1250::DoUtf8(s.Pohled());
}

Json Sloupce(const TNSloupce& s) {
    Json sloupce = Json::array();
    for (const TNSloupec& c : s.Sloupce) {
        // A braced list becomes a JSON object only while each element is a pair that starts with a
        // string; one entry of another shape would turn the whole column into an array.
        sloupce.push_back({{"ID", c.ID},
                           {"Klic", T(c.Klic)},
                           {"Titulek", T(c.Titulek)},
                           {"Popis", T(c.Popis)},
                           {"Sirka", c.Sirka},
                           {"Viditelny", c.Viditelny},
                           {"MenitelnaSirka", c.MenitelnaSirka},
                           {"ZarovnaniVlevo", c.ZarovnaniVlevo},
                           {"MinVyskaRadku", c.MinVyskaRadku},
                           {"Radku", c.Radku},
                           {"Raditelny", c.Raditelny},
                           {"RaditPodle", c.RaditPodle},
                           {"Vzestupne", c.Vzestupne}});
    }
    return {{"DalsiID", s.DalsiID}, {"Sloupce", sloupce}};
}

// The keys are set in three runs, single fields, then the table of texts, then single fields
// again, because ordered_json prints them in the order of first insertion. Moving a line moves the
// field in the dump.
Json Kontakt(const TNKontakt& k) {
    Json j;
    j["ID"] = k.ID;
    j["Skupiny"] = k.Skupiny;
    j["CeleJmeno"] = T(k.CeleJmeno);
    j["RezervaTextA"] = T(k.RezervaTextA);
    j["RezervaPriznakA"] = k.RezervaPriznakA;
    j["Pohlavi"] = k.Pohlavi;
    j["DatumNarozeni"] = k.DatumNarozeni.TextDatum();
    j["Upozornovat"] = k.Upozornovat;
    j["RezervaCisloA"] = k.RezervaCisloA;
    j["MobilniTelefon"] = T(k.MobilniTelefon);
    j["RezervaCisloB"] = k.RezervaCisloB;
    j["RezervaCisloC"] = k.RezervaCisloC;
    j["MobilniTelefon2"] = T(k.MobilniTelefon2);
    j["RezervaCisloD"] = k.RezervaCisloD;
    j["RezervaCisloE"] = k.RezervaCisloE;
    j["MobilniTelefon3"] = T(k.MobilniTelefon3);
    j["RezervaCisloF"] = k.RezervaCisloF;
    // Holds pointers into k, so no text is copied before T converts it.
    const std::pair<const char*, const TNString*> texty[] = {
        {"Email", &k.Email},
        {"Email2", &k.Email2},
        {"MobilniEmail", &k.MobilniEmail},
        {"Internet", &k.Internet},
        {"ICQ", &k.ICQ},
        {"Skype", &k.Skype},
        {"KrestniJmeno", &k.KrestniJmeno},
        {"DruheJmeno", &k.DruheJmeno},
        {"Prijmeni", &k.Prijmeni},
        {"TitulyPred", &k.TitulyPred},
        {"TitulyZa", &k.TitulyZa},
        {"Ulice", &k.Ulice},
        {"PSC", &k.PSC},
        {"Obec", &k.Obec},
        {"Okres", &k.Okres},
        {"Kraj", &k.Kraj},
        {"Stat", &k.Stat},
        {"PevnaLinka", &k.PevnaLinka},
        {"Firma", &k.Firma},
        {"Pozice", &k.Pozice},
        {"Obor", &k.Obor},
        {"TelefonFirmy", &k.TelefonFirmy},
        {"InternetFirmy", &k.InternetFirmy},
        {"CisloPrukazu", &k.CisloPrukazu},
        {"BankovniSpojeni", &k.BankovniSpojeni},
        {"Pomocne1", &k.Pomocne1},
        {"Pomocne2", &k.Pomocne2},
        {"Pomocne3", &k.Pomocne3},
        {"Poznamka", &k.Poznamka},
    };
    for (const auto& [klic, text] : texty) {
        j[klic] = T(*text);
    }
    j["RezervaPriznakB"] = k.RezervaPriznakB;
    j["RezervaPriznakC"] = k.RezervaPriznakC;
    j["RezervaPriznakD"] = k.RezervaPriznakD;
    j["RezervaPriznakE"] = k.RezervaPriznakE;
    j["RezervaCisloG"] = k.RezervaCisloG;
    j["RezervaCisloH"] = k.RezervaCisloH;
    j["RezervaCisloI"] = k.RezervaCisloI;
    j["RezervaTextB"] = T(k.RezervaTextB);
    j["RezervaTextC"] = T(k.RezervaTextC);
    j["RezervaTextD"] = T(k.RezervaTextD);
    return j;
}

}  // namespace

// Both arrays are filled first and then moved into the document, which spares a deep copy; they
// must not be read after that. An empty address book gives empty arrays rather than null, since
// both start as Json::array().
Json KontaktyNaJson(const TNKontakty& kontakty) {
    Json skupiny = Json::array();
    for (const TNSkupinaKontaktu& s : kontakty.Skupiny.Skupiny) {
        skupiny.push_back({{"ID", s.ID}, {"Barva", s.Barva}, {"Nazev", T(s.Nazev)}, {"Popis", T(s.Popis)}});
    }
    Json seznam = Json::array();
    for (const TNKontakt& k : kontakty.Kontakty) {
        seznam.push_back(Kontakt(k));
    }
    Json j;
    j["ZnackaSlozky"] = T(kontakty.ZnackaSlozky);
    j["Skupiny"] = std::move(skupiny);
    j["DalsiID"] = kontakty.DalsiID;
    j["Sloupce"] = Sloupce(kontakty.Sloupce);
    j["Kontakty"] = std::move(seznam);
    return j;
}

// An item becomes an object with Nazev and Typ, followed by a value whose JSON shape depends on
// Typ. Typ has to go out as well, because the value alone does not tell Cislo1 from Cislo4.
Json NastaveniNaJson(const TNSetup& nastaveni) {
    Json polozky = Json::array();
    for (int i = 0; i < nastaveni.Pocet(); ++i) {
        const TNSetupItem& p = nastaveni.Polozka(i);
        const std::string nazev = T(p.Nazev);
        Json j = {{"Nazev", nazev}, {"Typ", p.Typ}};
        switch (p.Typ) {
            case TypNastaveni::Cislo1:
            case TypNastaveni::Cislo2:
            case TypNastaveni::Cislo4:
                j["Hodnota"] = p.Cislo;
                break;
            case TypNastaveni::Bool:
                j["Hodnota"] = p.Cislo != 0;
                break;
            case TypNastaveni::Text1:
            case TypNastaveni::Text2:
            case TypNastaveni::Text4:
                // A password item gets no Hodnota at all. The test looks at the name as the model
                // stores it, not at the converted nazev.
                if (JeKlicHesla(p.Nazev.Pohled())) {
                    j["HesloNastaveno"] = !p.Text.Prazdny();
                } else {
                    j["Hodnota"] = T(p.Text);
                }
                break;
            case TypNastaveni::Datum:
                j["Hodnota"] = p.DatumCas.TextDatum();
                break;
            case TypNastaveni::Cas: {
                char buf[32];
                // Each part is padded to two digits, so 7, 5 and 9 give 07:05:09. The braces in
                // unsigned{} refuse a narrowing conversion, so a field changed to a signed type
                // would stop the build here.
                std::snprintf(buf, sizeof buf, "%02u:%02u:%02u", unsigned{p.DatumCas.Hodina},
                              unsigned{p.DatumCas.Minuta}, unsigned{p.DatumCas.Sekunda});
                j["Hodnota"] = buf;
                break;
            }
            case TypNastaveni::DatumCas:
                j["Hodnota"] = p.DatumCas.TextDatumCas();
                break;
            case TypNastaveni::Cisla4:
            case TypNastaveni::Cisla1:
            case TypNastaveni::Cisla2:
                j["Hodnota"] = p.Cisla;
                break;
            // Takes the types not named above as lists of texts. A type with another kind of value
            // needs its own case, or it goes out as whatever Texty holds.
            default: {
                Json texty = Json::array();
                for (const TNString& t : p.Texty) {
                    texty.push_back(T(t));
                }
                j["Hodnota"] = std::move(texty);
                break;
            }
        }
        polozky.push_back(std::move(j));
    }
    return {{"Polozky", std::move(polozky)}};
}

// Heslo is touched only to ask whether it is empty, so an account without one gives HesloNastaveno
// false. The accounts keep the index order of the model.
Json UzivateleNaJson(const TNUzivatele& uzivatele) {
    Json ucty = Json::array();
    for (int i = 0; i < uzivatele.Pocet(); ++i) {
        const TNUzivatel& u = uzivatele.Uzivatel(i);
        ucty.push_back({{"Jmeno", T(u.Jmeno)},
                        {"CeleJmeno", T(u.CeleJmeno)},
                        {"HesloNastaveno", !u.Heslo.Prazdny()},
                        {"NavodnyText", T(u.NavodnyText)},
                        {"PamatovatHeslo", u.PamatovatHeslo},
                        {"PrihlasovatAutomaticky", u.PrihlasovatAutomaticky}});
    }
    return {{"IdInstalace", uzivatele.IdInstalace}, {"Rezerva1", uzivatele.Rezerva1},
            {"Rezerva2", T(uzivatele.Rezerva2)},    {"Rezerva3", uzivatele.Rezerva3},
            {"Rezerva4", uzivatele.Rezerva4},       {"Rezerva5", uzivatele.Rezerva5},
            {"Uzivatele", std::move(ucty)}};
}

// Nothing is derived here: flags and sizes go out as stored, those of the whole record at the top
// and those of a single file inside Soubory.
Json AktualizaceNaJson(const TNUpdate& a) {
    Json soubory = Json::array();
    for (const TNSouborAktualizace& s : a.Soubory) {
        soubory.push_back({{"Stazeno", s.Stazeno},
                           {"Nainstalovano", s.Nainstalovano},
                           {"NazevSouboru", T(s.NazevSouboru)},
                           {"CilovaSlozka", T(s.CilovaSlozka)},
                           {"CelkovaVelikost", s.CelkovaVelikost},
                           {"StazenaVelikost", s.StazenaVelikost}});
    }
    return {{"NovaVerze", a.NovaVerze},
            {"Pripraveno", a.Pripraveno},
            {"Dokonceno", a.Dokonceno},
            {"ZakladniAdresa", T(a.ZakladniAdresa)},
            {"SeznamSouboru", T(a.SeznamSouboru)},
            {"SeznamSlozek", T(a.SeznamSlozek)},
            {"Soubory", std::move(soubory)}};
}

}  // namespace diskotar::nastroj
