/*
 * Fills a database with made-up Czech records of music, films and books, drawn from word lists by
 * a seeded random engine. The lists are converted once to Windows-1250; Spust then sets up the
 * heading, the keywords and the category IDs, which the records refer to, and adds the records one
 * by one. Zaznam fills the fields common to all kinds, passes on to the method for the kind and
 * may add a loan at the end. Text and numbers come off one running sequence, so adding, removing
 * or moving a draw changes the values after it. Covers have a sequence of their own.
 */
#include "tools/Generator.h"

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/ObrazkyObalu.h"
#include "core/Cp1250.h"

namespace diskotar {

namespace {

// --- word lists (UTF-8 here, Windows-1250 in the records) ---

constexpr std::string_view kPrivlastky[] = {
    "Tichá",  "Zlatá", "Poslední", "Modrá",  "Dlouhá",  "Stará",      "Nová",     "Ztracená", "Větrná",
    "Temná",  "Jarní", "Podzimní", "Bílá",   "Černá",   "Veselá",     "Malá",     "Velká",    "Daleká",
    "Skrytá", "Horká", "Studená",  "Divoká", "Sladká",  "Hořká",      "Tajemná",  "Zelená",   "První",
    "Noční",  "Ranní", "Křehká",   "Pustá",  "Šťastná", "Zapomenutá", "Stříbrná", "Rudá",     "Lesní"};
// These are all feminine singular nouns, so that any adjective from kPrivlastky agrees with any of
// them in Nazev(). A masculine or neuter noun added here would give wrong Czech.
constexpr std::string_view kPodstatna[] = {
    "noc",   "řeka",   "cesta",  "zahrada",   "hora",     "píseň",  "krajina", "ulice",   "hvězda",
    "zima",  "brána",  "studna", "louka",     "vesnice",  "země",   "bouře",   "vlna",    "věž",
    "láska", "naděje", "hudba",  "vzpomínka", "duše",     "sonáta", "balada",  "kronika", "legenda",
    "pouť",  "stezka", "tvář",   "chalupa",   "modlitba", "svatba", "zkouška", "výprava", "hranice"};
constexpr std::string_view kDovetky[] = {
    "v mlze",    "nad městem", "pod horami",    "za oknem",     "u řeky",  "bez konce",
    "na severu", "o půlnoci",  "ve tmě",        "před bouří",   "na jihu", "mezi světy",
    "za humny",  "v údolí",    "na konci léta", "pod hvězdami", "u moře",  "za obzorem"};
constexpr std::string_view kJmenaMuzu[] = {"Jan",       "Petr",  "Tomáš",   "Jiří",   "Pavel",   "Martin",
                                           "Ondřej",    "Jakub", "Lukáš",   "Michal", "Václav",  "Karel",
                                           "František", "Radek", "Vojtěch", "Zdeněk", "Miroslav"};
constexpr std::string_view kJmenaZen[] = {"Marie",    "Eva",    "Lucie", "Kateřina", "Jana",   "Tereza",
                                          "Veronika", "Zuzana", "Hana",  "Alena",    "Božena", "Ludmila",
                                          "Dagmar",   "Šárka",  "Klára", "Jitka",    "Věra"};
// Surnames with their feminine forms.
constexpr std::string_view kPrijmeni[][2] = {
    {"Novák", "Nováková"},       {"Svoboda", "Svobodová"},     {"Dvořák", "Dvořáková"},
    {"Černý", "Černá"},          {"Procházka", "Procházková"}, {"Kučera", "Kučerová"},
    {"Veselý", "Veselá"},        {"Horák", "Horáková"},        {"Němec", "Němcová"},
    {"Marek", "Marková"},        {"Pokorný", "Pokorná"},       {"Hájek", "Hájková"},
    {"Král", "Králová"},         {"Jelínek", "Jelínková"},     {"Růžička", "Růžičková"},
    {"Beneš", "Benešová"},       {"Fiala", "Fialová"},         {"Sedláček", "Sedláčková"},
    {"Doležal", "Doležalová"},   {"Zeman", "Zemanová"},        {"Kolář", "Kolářová"},
    {"Navrátil", "Navrátilová"}, {"Čermák", "Čermáková"},      {"Urban", "Urbanová"},
    {"Vaněk", "Vaňková"},        {"Blažek", "Blažková"},       {"Kříž", "Křížová"},
    {"Kovář", "Kovářová"},       {"Bartoš", "Bartošová"},      {"Vlček", "Vlčková"},
    {"Šimek", "Šimková"},        {"Polák", "Poláková"},        {"Hruška", "Hrušková"},
    {"Štěpánek", "Štěpánková"},  {"Vávra", "Vávrová"},         {"Žák", "Žáková"}};
constexpr std::string_view kSkupiny[] = {
    "Hradní stráž",  "Modrý kámen",      "Ptačí zpěv",    "Staré dřevo",     "Lesní duch",     "Polární záře",
    "Kamenný most",  "Sedm havranů",     "Noční vlak",    "Pouliční kapela", "Bratři z údolí", "Tři sestry",
    "Zelený ostrov", "Dechovka Háječek", "Rezavé struny", "Mlýnské kolo"};
constexpr std::string_view kSlova[] = {
    "a",       "ale",       "když",    "domov",     "přítel",   "cesta",     "večer",         "ráno",
    "hudba",   "vzpomínka", "setkání", "rodina",    "láska",    "tajemství", "dobrodružství", "krajina",
    "město",   "válka",     "mír",     "naděje",    "osud",     "hrdina",    "zpráva",        "dopis",
    "vlak",    "přístav",   "kapitán", "učitel",    "dívka",    "chlapec",   "starý",         "mladý",
    "tichý",   "rychlý",    "daleký",  "neznámý",   "objevuje", "hledá",     "nachází",       "ztrácí",
    "vypráví", "zpívá",     "čeká",    "utíká",     "vrací",    "poznává",   "mezi",          "nad",
    "pod",     "před",      "po",      "s",         "bez",      "celý",      "svět",          "život",
    "čas",     "den",       "rok",     "léto",      "zima",     "sníh",      "déšť",          "slunce",
    "světlo",  "stín",      "šťastný", "žluťoučký", "příběh",   "řeka",      "údolí"};
constexpr std::string_view kJazyky[] = {"česky", "anglicky", "slovensky", "německy", "francouzsky", "polsky"};
constexpr std::string_view kZeme[] = {"ČR",        "USA",    "Velká Británie", "Francie", "Německo",
                                      "Slovensko", "Polsko", "Itálie",         "Kanada",  "Švédsko"};
// Zaznam adds a number from 1 to 12, as in "Sklep, krabice 7".
constexpr std::string_view kUmisteni[] = {"Obývák, police", "Ložnice, skříň", "Sklep, krabice",
                                          "Pracovna, regál", "Chata, komoda"};
constexpr std::string_view kVydavatele[] = {"Zvukovka Praha", "Vltava Records", "Morava Music",
                                            "Hudební dílna",  "Stříbrný disk",  "Šelak a spol."};
constexpr std::string_view kDistributori[] = {"Filmové studio Most", "Bioskop", "Kinoklub Praha",
                                              "Ateliér Záběr", "Promítačka s.r.o."};
constexpr std::string_view kNakladatelstvi[] = {
    "Knižní klub Lípa", "Nakladatelství Orel", "Sova a syn", "Dům knihy Brno", "Pramen", "Čtenářův ráj"};
constexpr std::string_view kMesta[] = {
    "Praha",   "Brno",   "Ostrava",          "Plzeň",   "Olomouc",
    "Liberec", "Třeboň", "České Budějovice", "Jihlava", "Žďár nad Sázavou"};
constexpr std::string_view kUlice[] = {"Husova", "Palackého", "Nádražní",   "Školní",
                                       "Lipová", "Zahradní",  "Komenského", "Na Výsluní"};
// Spust puts these into the database's own keyword list; records then hold their IDs, not the
// words.
constexpr std::string_view kKlicovaSlova[] = {
    "oblíbené",      "dárek",       "k prodeji",        "sbírka",           "limitovaná edice",
    "podpis autora", "vinyl",       "remaster",         "box set",          "koncert",
    "živá nahrávka", "soundtrack",  "klasika",          "pro děti",         "Vánoce",
    "léto",          "dovolená",    "režisérská verze", "titulky",          "dabing",
    "první vydání",  "antikvariát", "brožura",          "e-kniha",          "audiokniha",
    "série",         "trilogie",    "pokračování",      "kultovní",         "novinka",
    "k přečtení",    "k poslechu",  "ke zhlédnutí",     "půjčit kamarádům", "poškozené",
    "chybí obal",    "sběratelské", "import",           "rodinné",          "archiv"};
// The category names are looked up in the new database, not added to it. A name that is not found
// there yields no ID and is never drawn, so the spelling has to match.
constexpr std::string_view kKategorieAudio[] = {
    "Blues", "Country", "Dance", "Folk", "Hard rock",   "Hip Hop", "Jazz",     "Klasika",    "Metal",
    "Pop",   "Punk",    "Rock",  "Soul", "World Music", "Opera",   "Relaxace", "Sound Track"};
constexpr std::string_view kKategorieVideo[] = {
    "Akční",   "Animovaný", "Dobrodružný", "Dokument", "Drama",       "Historický",
    "Horor",   "Komedie",   "Krimi",       "Rodinný",  "Romantika",   "Sci-Fi",
    "Fantasy", "Seriál",    "Válečný",     "Western",  "Životopisný", "Český"};
constexpr std::string_view kKategorieKniha[] = {"Detektivka",  "Komiks",   "Román",    "Pro děti",
                                                "Naučný",      "Beletrie", "Poezie",   "Kuchařka",
                                                "Psychologie", "Cestopis", "Počítače", "Zahrada"};

// The lists converted once to Windows-1250.
template <size_t N>
std::vector<std::string> Preved(const std::string_view (&slova)[N]) {
    // Order and count stay those of the source list, since a draw picks by position. A word that
    // cannot be converted is kept with its original bytes, so that no position falls out.
    std::vector<std::string> v;
    v.reserve(N);
    for (std::string_view s : slova) {
        v.push_back(cp1250::ZUtf8(s).value_or(std::string(s)));
    }
    return v;
}
// The same for a table of pairs: sloupec 0 takes the masculine forms, 1 the feminine ones.
template <size_t N>
std::vector<std::string> Preved(const std::string_view (&slova)[N][2], size_t sloupec) {
    std::vector<std::string> v;
    v.reserve(N);
    for (const auto& s : slova) {
        v.push_back(cp1250::ZUtf8(s[sloupec]).value_or(std::string(s[sloupec])));
    }
    return v;
}

// The lists that records draw plain words from. Keywords and categories are not among them,
// because records refer to those by ID.
struct Slovnik {
    std::vector<std::string> Privlastky = Preved(kPrivlastky);
    std::vector<std::string> Podstatna = Preved(kPodstatna);
    std::vector<std::string> Dovetky = Preved(kDovetky);
    // Names and surnames share the index: 0 for men, 1 for women. Osoba relies on it to keep the
    // two forms in agreement.
    std::vector<std::string> Jmena[2] = {Preved(kJmenaMuzu), Preved(kJmenaZen)};
    std::vector<std::string> Prijmeni[2] = {Preved(kPrijmeni, 0), Preved(kPrijmeni, 1)};
    std::vector<std::string> Skupiny = Preved(kSkupiny);
    std::vector<std::string> Slova = Preved(kSlova);
    std::vector<std::string> Jazyky = Preved(kJazyky);
    std::vector<std::string> Zeme = Preved(kZeme);
    std::vector<std::string> Umisteni = Preved(kUmisteni);
    std::vector<std::string> Vydavatele = Preved(kVydavatele);
    std::vector<std::string> Distributori = Preved(kDistributori);
    std::vector<std::string> Nakladatelstvi = Preved(kNakladatelstvi);
    std::vector<std::string> Mesta = Preved(kMesta);
    std::vector<std::string> Ulice = Preved(kUlice);
};

// The conversion runs at the first call only, and the object lives until the program ends, so a
// Generator can keep a reference to it.
const Slovnik& Slova() {
    static const Slovnik s;
    return s;
}

// Upper case of a Windows-1250 letter: ASCII, the Š/Ś/Ť/Ž/Ź pairs and the
// letters of 0xE0-0xFE, which sit 0x20 above their capitals.
char VelkePismeno(char c) {
    const auto b = static_cast<uint8_t>(c);
    if (b >= 'a' && b <= 'z') {
        return static_cast<char>(b - 0x20);
    }
    // 0x9B lies among these letters but is a quotation mark, so the bytes are listed one by one.
    // For example "š" 0x9A becomes "Š" 0x8A.
    if (b == 0x9A || b == 0x9C || b == 0x9D || b == 0x9E || b == 0x9F) {
        return static_cast<char>(b - 0x10);
    }
    // 0xF7 is the division sign and has no capital. For example "ř" 0xF8 becomes "Ř" 0xD8.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) {
        return static_cast<char>(b - 0x20);
    }
    return c;
}

// The generator's own draws: std::uniform_int_distribution differs between
// standard libraries, a plain modulo of the engine does not, and the same seed
// must give the same file everywhere.
class Nahoda {
public:
    explicit Nahoda(uint64_t seed) : m_g(seed) {}
    // Both ends are included: Cislo(1, 6) with an engine value of 20 gives 1 + 20 % 6 = 3. The
    // size of the range is computed in 64 bits so that it cannot overflow. po must not be below
    // od, since po = od - 1 would divide by zero. Each call uses up one engine value, even when od
    // equals po.
    int32_t Cislo(int32_t od, int32_t po) {
        return od + static_cast<int32_t>(m_g() % static_cast<uint64_t>(static_cast<int64_t>(po) - od + 1));
    }
    // The chance is in thousandths: 250 is true for draws 0 to 249, a quarter of them. A chance of
    // 0 or 1000 has a fixed result but still uses up a draw.
    bool Sance(int32_t promile) { return Cislo(0, 999) < promile; }
    template <class T>
    const T& Vyber(const std::vector<T>& v) {
        // The list must not be empty, as the range 0 to -1 has no values to divide by. The result
        // refers into the list and is valid only as long as the list is unchanged.
        return v[static_cast<size_t>(Cislo(0, static_cast<int32_t>(v.size()) - 1))];
    }

private:
    std::mt19937_64 m_g;
};

// Made for a single run: construct it, then call Spust. It works on the caller's database by
// reference, so the database has to outlive it.
class Generator {
public:
    Generator(TNMediaList& db, uint64_t seed, bool sObaly)
        : m_db(db), m_n(seed), m_nObalu(seed ^ 0x9e3779b97f4a7c15ULL), m_s(Slova()) {
        // The thumbnails are encoded once, ahead of the records, which then share this small
        // stock. Without sObaly the stock stays empty, and Spust takes that as the sign to add no
        // covers.
        if (sObaly) {
            m_nahledy = Nahledy(m_nObalu);
        }
    }

    // The heading's draws come before those of the records, so a change to the heading changes the
    // records too. With pocet at 0 or below only the heading and the keywords are made.
    void Spust(int32_t pocet) {
        m_db.NovaDatabaze();
        m_db.Vytvorena = Datum(2005, 2010, true);
        m_db.NazevDatabaze.Prirad(cp1250::ZUtf8("Generovaná databáze").value_or(""));
        m_db.Vlastnik.Prirad(Osoba(false));
        m_db.PoznamkaDatabaze.Prirad(Popis(100, 300));
        // The keywords have to be in before the first record, because Zaznam draws from the IDs it
        // finds in the list.
        for (std::string_view s : kKlicovaSlova) {
            m_db.KlicovaSlova.Pridej(TNString::ZUtf8(s));
        }
        NajdiKategorie(kKategorieAudio, m_kategorie[0]);
        NajdiKategorie(kKategorieVideo, m_kategorie[1]);
        NajdiKategorie(kKategorieKniha, m_kategorie[2]);

        // A negative count must not reach the cast, which would turn it into a huge size.
        m_db.Zaznamy.reserve(static_cast<size_t>(pocet > 0 ? pocet : 0));
        for (int32_t i = 0; i < pocet; ++i) {
            // Of 100 draws, 0 to 39 give music, 40 to 74 a film and 75 to 99 a book: 40, 35 and 25
            // percent.
            const int32_t los = m_n.Cislo(0, 99);
            const int32_t typ = los < 40 ? TypAudio : los < 75 ? TypVideo : TypKniha;
            const int32_t index = m_db.Pridej(typ);
            // When a record cannot be added the run ends early and quietly; the records made so
            // far stay.
            if (index < 0) {
                return;
            }
            Zaznam(m_db.Zaznamy[static_cast<size_t>(index)]);
            if (!m_nahledy.empty()) {
                Obaly(m_db.Zaznamy[static_cast<size_t>(index)]);
            }
        }
    }

private:
    TNMediaList& m_db;
    Nahoda m_n;
    // The covers draw from numbers of their own, so the records' texts do not depend on them.
    Nahoda m_nObalu;
    const Slovnik& m_s;
    // Category IDs for each kind, indexed by Typ - 1: music, films, books.
    std::vector<int32_t> m_kategorie[3];
    // JPEG files as raw bytes in strings, drawn from by Obaly. Empty when no covers are wanted or
    // none could be encoded.
    std::vector<std::string> m_nahledy;

    // A few distinct thumbnails: soft colour fields with a title band and some grain, which
    // is what a scanned cover costs as a JPEG of quality 80.
    static std::vector<std::string> Nahledy(Nahoda& n) {
        std::vector<std::string> nahledy;
        for (int i = 0; i < 12; ++i) {
            TNObrazekRGB o;
            // Pictures 0, 3, 6 and 9 are square, the others 96 pixels wide at the same height, so
            // the stock has two shapes.
            o.Sirka = i % 3 == 0 ? VelikostNahledu : 96;
            o.Vyska = VelikostNahledu;
            o.Pixely.resize(static_cast<size_t>(o.Sirka * o.Vyska * 3));
            // The values in braces are evaluated from left to right, so these three draws keep
            // their order with every compiler.
            const int32_t zaklad[3] = {n.Cislo(0, 255), n.Cislo(0, 255), n.Cislo(0, 255)};
            const int32_t pas = n.Cislo(10, 100);
            for (int32_t y = 0; y < o.Vyska; ++y) {
                for (int32_t x = 0; x < o.Sirka; ++x) {
                    const bool vPasu = y >= pas && y < pas + 20;
                    for (int32_t k = 0; k < 3; ++k) {
                        // Inside the band the colour is the inverse of the base, flat and without
                        // a draw. Elsewhere each channel rises at its own slope: at x = 30, y = 60
                        // the first gains (30 + 180) / 3 = 70 and the third (90 + 60) / 3 = 50.
                        // The grain then adds -64 to 64, which can leave the byte range, hence the
                        // clamp.
                        const int32_t hodnota =
                            vPasu ? 255 - zaklad[k]
                                  : zaklad[k] + (x * (k + 1) + y * (3 - k)) / 3 + n.Cislo(-64, 64);
                        // Rows follow one another with three bytes to a pixel: at width 96 the
                        // pixel x = 2, y = 1 starts at (96 + 2) * 3 = 294.
                        o.Pixely[static_cast<size_t>((y * o.Sirka + x) * 3 + k)] =
                            static_cast<uint8_t>(std::clamp(hodnota, 0, 255));
                    }
                }
            }
            const auto jpeg = ZakodujJpeg(o, KvalitaNahledu);
            // A picture that fails to encode is left out, so the stock can hold fewer than 12.
            if (jpeg) {
                nahledy.emplace_back(jpeg->begin(), jpeg->end());
            }
        }
        return nahledy;
    }

    // One record in four gets a front and a back, the rest a front only. The two pictures are
    // drawn independently and can be the same. All draws here come from m_nObalu; one from m_n
    // would make the texts depend on the covers.
    void Obaly(TNMediaItem& z) {
        const int32_t pocet = m_nObalu.Sance(250) ? 2 : 1;
        for (int32_t i = 0; i < pocet; ++i) {
            const int32_t j = z.Obaly.Pridej();
            if (j < 0) {
                return;
            }
            TNMediaObal& obal = z.Obaly.Polozky[static_cast<size_t>(j)];
            obal.Nazev = TNString::ZUtf8(i == 0 ? "Přední strana" : "Zadní strana");
            obal.Nahled.Prirad(m_nahledy[static_cast<size_t>(
                m_nObalu.Cislo(0, static_cast<int32_t>(m_nahledy.size()) - 1))]);
        }
    }

    // Turns names into the IDs that records store. The search yields a position in the list, which
    // is then exchanged for the ID.
    template <size_t N>
    void NajdiKategorie(const std::string_view (&nazvy)[N], std::vector<int32_t>& ids) {
        for (std::string_view s : nazvy) {
            const int32_t i = m_db.Kategorie.NajdiNazev(TNString::ZUtf8(s), false);
            if (i >= 0) {
                ids.push_back(m_db.Kategorie.IDNaPozici(i));
            }
        }
    }

    // Both years are included. The day is drawn last because its limit depends on the month and
    // year: up to 29 in February 2024 but 28 in 2023. Without sCasem the time keeps its default
    // and takes no draws.
    TNDatumCas Datum(int od, int po, bool sCasem) {
        TNDatumCas d;
        d.Rok = static_cast<uint16_t>(m_n.Cislo(od, po));
        d.Mesic = static_cast<uint16_t>(m_n.Cislo(1, 12));
        d.Den = static_cast<uint16_t>(m_n.Cislo(1, TNDatumCas::DnuVMesici(d.Mesic, d.Rok)));
        if (sCasem) {
            d.Hodina = static_cast<uint16_t>(m_n.Cislo(0, 23));
            d.Minuta = static_cast<uint16_t>(m_n.Cislo(0, 59));
            d.Sekunda = static_cast<uint16_t>(m_n.Cislo(0, 59));
        }
        return d;
    }
    // A date a few days to weeks after the given one (never past the 28th, so
    // every month holds it).
    TNDatumCas Pozdeji(const TNDatumCas& d) {
        // The result lies in the following month, so it is later than d even when the drawn day is
        // smaller: 20 December 2023 with a draw of 5 becomes 5 January 2024. The time of day is
        // carried over.
        TNDatumCas x = d;
        x.Den = static_cast<uint16_t>(m_n.Cislo(1, 28));
        if (++x.Mesic > 12) {
            x.Mesic = 1;
            ++x.Rok;
        }
        return x;
    }

    // Every draw is a statement of its own: the operands of + are evaluated in an
    // unspecified order, and the same seed must give the same texts with every compiler.
    std::string Nazev() {
        // Gives for example "Temná řeka", and in 35 percent of cases an ending too: "Temná řeka v
        // mlze".
        std::string s = m_n.Vyber(m_s.Privlastky);
        s += ' ';
        s += m_n.Vyber(m_s.Podstatna);
        if (m_n.Sance(350)) {
            s += ' ';
            s += m_n.Vyber(m_s.Dovetky);
        }
        return s;
    }
    std::string Osoba(bool prijmeniNapred) {
        // The sex is drawn first and selects both lists, so name and surname agree. The name is
        // drawn before the surname whichever is printed first, so the flag changes only the layout
        // and not the sequence.
        const size_t zena = m_n.Sance(500) ? 1 : 0;
        const std::string jmeno = m_n.Vyber(m_s.Jmena[zena]);
        const std::string prijmeni = m_n.Vyber(m_s.Prijmeni[zena]);
        return prijmeniNapred ? prijmeni + ' ' + jmeno : jmeno + ' ' + prijmeni;
    }
    // Texts and numbers joined with a separator, drawn left to right.
    std::string Cislo(const std::string& predpona, int32_t od, int32_t po) {
        // The prefix is often a draw itself. It is finished before this body runs, so the word
        // always comes before the number in the sequence.
        return predpona + ' ' + std::to_string(m_n.Cislo(od, po));
    }
    // Groups of random digits with the separator between them: {3, 2} and a space give something
    // like "123 45".
    std::string Cislice(std::initializer_list<int> skupiny, char oddelovac) {
        std::string s;
        for (int n : skupiny) {
            if (!s.empty()) {
                s += oddelovac;
            }
            s += Cislice(n);
        }
        return s;
    }
    std::string Veta() {
        std::string s;
        // At least six words, so s[0] below exists. The words are in Windows-1250, one byte to a
        // letter, so changing a single char is enough even for a word that begins with an accented
        // letter.
        const int32_t n = m_n.Cislo(6, 14);
        for (int32_t i = 0; i < n; ++i) {
            if (i > 0) {
                s += ' ';
            }
            s += m_n.Vyber(m_s.Slova);
        }
        s[0] = VelkePismeno(s[0]);
        s += '.';
        return s;
    }
    // Sentences up to a length drawn from od..po bytes, never longer than po.
    std::string Popis(int32_t od, int32_t po) {
        // The drawn length is a goal, not a promise: the text ends once it is reached, or sooner
        // when the next sentence would pass po and od is already met.
        const auto cil = static_cast<size_t>(m_n.Cislo(od, po));
        std::string s;
        while (s.size() < cil) {
            std::string v = Veta();
            const size_t oddelovac = s.empty() ? 0 : 1;
            if (s.size() + oddelovac + v.size() > static_cast<size_t>(po)) {
                if (s.size() >= static_cast<size_t>(od)) {
                    break;
                }
                // Cuts the sentence when the text is still shorter than od. With od 100, po 120
                // and 80 bytes so far, a sentence of 60 is cut to 120 - 80 - 1 = 39, which makes
                // exactly 120.
                v.resize(static_cast<size_t>(po) - s.size() - oddelovac);
            }
            if (oddelovac) {
                s += ' ';
            }
            s += v;
        }
        return s;
    }
    // Lower-case ASCII of a text, for web addresses.
    static std::string Adresa(const std::string& text) {
        // Accents are removed first, so that accented letters survive as plain ones. Spaces and
        // punctuation are then dropped: "Temná řeka" becomes "temnareka". It takes no draws, so
        // the same name gives the same address.
        TNString t(text);
        t.OdstranDiakritiku();
        std::string s;
        for (char c : t.Pohled()) {
            if (c >= 'A' && c <= 'Z') {
                s += static_cast<char>(c + 0x20);
            } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
                s += c;
            }
        }
        return "http://www." + s + ".cz";
    }
    // The digits are drawn one at a time and kept as text, so leading zeros stay and the length is
    // exactly n.
    std::string Cislice(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) {
            s += static_cast<char>('0' + m_n.Cislo(0, 9));
        }
        return s;
    }

    // Replaces the contents of cil with IDs drawn from zdroj. Repeats are dropped and not drawn
    // again, so there can be fewer than od: draws of 5, 8 and 5 leave 5 and 8. At least one
    // remains when od is 1 or more and zdroj is not empty. An empty zdroj gives an empty list and
    // takes no draws.
    void Reference(std::vector<int32_t>& cil, const std::vector<int32_t>& zdroj, int32_t od, int32_t po) {
        cil.clear();
        if (zdroj.empty()) {
            return;
        }
        const int32_t n = m_n.Cislo(od, po);
        for (int32_t i = 0; i < n; ++i) {
            const int32_t id = m_n.Vyber(zdroj);
            bool uz = false;
            for (int32_t x : cil) {
                uz = uz || x == id;
            }
            if (!uz) {
                cil.push_back(id);
            }
        }
    }
    // Keeps the order of the list, because Reference picks by position and the same seed must hit
    // the same entry.
    std::vector<int32_t> IDs(const TNCiselnik& c) const {
        std::vector<int32_t> v;
        for (const auto& p : c.Polozky) {
            v.push_back(p.ID);
        }
        return v;
    }

    // Fills a freshly added record whose Typ and ID are already set. The common fields come first,
    // then those of its kind, and the loan last, because it copies values from the finished
    // record.
    void Zaznam(TNMediaItem& z) {
        z.Vytvoreno = Datum(2008, 2024, true);
        z.Zmeneno = m_n.Sance(600) ? Pozdeji(z.Vytvoreno) : z.Vytvoreno;
        z.NaSeznamuPrani = m_n.Sance(50);
        z.Smazany = m_n.Sance(30);
        // A record on the wish list is never marked as seen. The test comes first, so such a
        // record also skips the draw.
        z.MamShlednuto = !z.NaSeznamuPrani && m_n.Sance(600);
        if (m_n.Sance(300)) {
            const char predpona = z.Typ == TypAudio ? 'A' : z.Typ == TypVideo ? 'V' : 'K';
            // Adding 100000 and dropping the first digit pads the number with zeros: ID 42 gives
            // 100042, then "00042", and for music the code "A-00042".
            z.Kod.Prirad(std::string(1, predpona) + '-' + std::to_string(100000 + z.ID).substr(1));
        }
        if (m_n.Sance(100)) {
            // Each channel stays at 180 or above, which keeps the colours light.
            z.Barva.R = static_cast<uint8_t>(m_n.Cislo(180, 255));
            z.Barva.G = static_cast<uint8_t>(m_n.Cislo(180, 255));
            z.Barva.B = static_cast<uint8_t>(m_n.Cislo(180, 255));
        }
        // Kept in a variable because the homepage further down is derived from the same title.
        const std::string nazev = Nazev();
        z.Nazev.Prirad(nazev);
        if (m_n.Sance(400)) {
            z.PuvodniNazev.Prirad(Nazev());
        }
        z.DatumPorizeni = Datum(2000, 2024, false);
        if (!z.NaSeznamuPrani) {
            // A draw of 199 gives 19900, or 19950 in three cases of ten. Records on the wish list
            // get no price here.
            z.PorizovaciCena = m_n.Cislo(49, 599) * 100;
            z.PorizovaciCena += m_n.Sance(300) ? 50 : 0;
        }
        if (m_n.Sance(100)) {
            z.DatumVydani = TNDatumCas::Datum(1, 1, 0);  // release date not set
        } else {
            z.DatumVydani = Datum(1960, 2024, false);
        }
        z.Jazyk.Prirad(m_n.Vyber(m_s.Jazyky));
        z.ZemePuvodu.Prirad(m_n.Vyber(m_s.Zeme));
        if (m_n.Sance(250)) {
            z.Poznamka.Prirad(Veta());
        }
        if (m_n.Sance(500)) {
            z.Popis.Prirad(Popis(100, 600));
        }
        if (m_n.Sance(500)) {
            z.EAN.Prirad(Cislice(13));
        }
        z.Original = m_n.Cislo(0, 2);
        z.PovolitOdeslani = m_n.Sance(900);
        z.Hodnoceni = m_n.Cislo(0, 10) * 10;
        // Typ - 1 picks the categories of the record's own kind, so a book never gets one looked
        // up for music.
        Reference(z.Kategorie, m_kategorie[z.Typ - 1], 1, 3);
        Reference(z.KlicovaSlova, IDs(m_db.KlicovaSlova), 0, 3);
        if (m_n.Sance(200)) {
            z.Pujcovne = m_n.Cislo(20, 50) * 100;
        }
        if (m_n.Sance(150)) {
            z.Homepage = TNString(Adresa(nazev));
        }
        z.Umisteni.Prirad(Cislo(m_n.Vyber(m_s.Umisteni), 1, 12));

        switch (z.Typ) {
            case TypAudio:
                // Only the chosen branch draws: half of the music records get a band, the others a
                // single person. Films take a person too, and books a person with the surname
                // first.
                z.Interpret.Prirad(m_n.Sance(500) ? m_n.Vyber(m_s.Skupiny) : Osoba(false));
                Audio(*z.UpravAudio(), z);
                break;
            case TypVideo:
                z.Interpret.Prirad(Osoba(false));
                Video(*z.UpravVideo(), z);
                break;
            default:
                z.Interpret.Prirad(Osoba(true));
                Kniha(*z.UpravKniha());
                break;
        }

        if (!z.NaSeznamuPrani && !z.Smazany) {
            // Only records that are owned and not deleted can be lent. 2 percent get an open loan;
            // of the other 98 percent one in a hundred gets a returned one, so a record has at
            // most one loan.
            if (m_n.Sance(20)) {
                Pujcka(z, false);
            } else if (m_n.Sance(10)) {
                Pujcka(z, true);
            }
        }
    }

    void Audio(TNMediaAudio& a, const TNMediaItem& z) {
        a.Vydavatel.Prirad(m_n.Vyber(m_s.Vydavatele));
        if (m_n.Sance(300)) {
            a.WwwStrankyVydavatele.Prirad(Adresa(std::string(a.Vydavatel.Pohled())));
        }
        if (m_n.Sance(200)) {
            a.OSA.Prirad(Cislice(8));
        }
        a.OchranaProtiKopirovani = m_n.Sance(100);
        const int32_t medii = m_n.Sance(250) ? 2 : 1;
        // Drawn once for the whole record, so both media of a set have the same type. The nested
        // draws give type 1 in 85 percent of cases and types 12 and 11 in 7.5 percent each.
        const int32_t typMedia = m_n.Sance(850) ? 1 : m_n.Sance(500) ? 12 : 11;
        a.Media.NastavPocet(medii);
        for (int32_t i = 0; i < medii; ++i) {
            TNMediaAudioMedium& m = a.Media[i];
            m.TypMedia = typMedia;
            m.Oznaceni.Prirad((typMedia == 1 ? "CD " : "Disk ") + std::to_string(i + 1));
            // A single medium carries the title of the record; in a set of two each gets a title
            // of its own.
            m.Nazev.Prirad(medii > 1 ? Nazev() : std::string(z.Nazev.Pohled()));
            const int32_t stop = m_n.Cislo(8, 16);
            m.Stopy.NastavPocet(stop);
            for (int32_t k = 0; k < stop; ++k) {
                TNMediaAudioStopa& s = m.Stopy[k];
                s.Cislo = k + 1;
                s.DelkaMinuty = m_n.Cislo(2, 7);
                s.DelkaSekundy = m_n.Cislo(0, 59);
                s.Nazev.Prirad(Nazev());
                // One draw decides for both names, so a track has either both or neither.
                if (m_n.Sance(200)) {
                    s.Text.Prirad(Osoba(false));
                    s.Hudba.Prirad(Osoba(false));
                }
            }
        }
    }

    void Video(TNMediaVideo& v, const TNMediaItem& z) {
        v.Distributor.Prirad(m_n.Vyber(m_s.Distributori));
        v.Producent.Prirad(Osoba(false));
        if (m_n.Sance(500)) {
            v.Scenar.Prirad(Osoba(false));
            v.Kamera.Prirad(Osoba(false));
            v.Hudba.Prirad(Osoba(false));
        }
        if (m_n.Sance(300)) {
            v.WwwStrankyIMDB.Prirad("http://www.imdb.com/title/tt" + Cislice(7) + "/");
        }
        // Needed again below, where the first track takes over the same length.
        v.Delka = m_n.Cislo(75, 180);
        v.Barevny = m_n.Sance(900);
        v.NormaObrazu = 1;
        v.FormatObrazu = m_n.Cislo(1, 3);
        v.KvalitaObrazu = m_n.Cislo(0, 3);
        // Region 2 (Europe) for most discs, otherwise any.
        Reference(v.Regiony, {m_db.Regiony.IDNaPozici(m_n.Sance(800) ? 2 : m_n.Cislo(0, 7))}, 1, 1);
        // There is at least one sound format, while subtitles may be missing altogether.
        Reference(v.Zvuky, IDs(m_db.Zvuky), 1, 3);
        Reference(v.Titulky, IDs(m_db.Titulky), 0, 2);

        const int32_t postav = m_n.Cislo(5, 15);
        v.Postavy.NastavPocet(postav);
        for (int32_t i = 0; i < postav; ++i) {
            TNMediaVideoPostava& p = v.Postavy[i];
            // The first two characters are the leading roles.
            p.HlavniRole = i < 2;
            p.Herec.Prirad(Osoba(false));
            // Seven in ten characters have just a first name, a man's at even positions and a
            // woman's at odd ones. It is drawn apart from the actor, whose sex does not have to
            // match. The others get a full name.
            p.Postava.Prirad(m_n.Sance(700) ? m_n.Vyber(m_s.Jmena[i % 2]) : Osoba(false));
            p.TypPostavy = m_n.Cislo(1, 6);
        }

        v.Media.NastavPocet(1);
        TNMediaVideoMedium& m = v.Media[0];
        m.TypMedia = m_n.Sance(800) ? 4 : 6;
        m.Oznaceni.Prirad("DVD 1");
        m.Nazev.Prirad(z.Nazev);
        const int32_t stop = m_n.Cislo(1, 4);
        m.Stopy.NastavPocet(stop);
        for (int32_t k = 0; k < stop; ++k) {
            TNMediaVideoStopa& s = m.Stopy[k];
            s.TypStopy = 8;
            // The first track is the film itself, with its full length and title. Any further ones
            // are short, 2 to 25, and have titles of their own.
            s.Delka = k == 0 ? v.Delka : m_n.Cislo(2, 25);
            s.Nazev.Prirad(k == 0 ? std::string(z.Nazev.Pohled()) : Nazev());
            s.Komprese.Prirad("MPEG-2");
            s.DatovyTok = m_n.Cislo(4000, 9000);
            s.KompreseZvuku.Prirad(m_n.Sance(500) ? "AC3" : "DTS");
            s.DatovyTokZvuku = m_n.Sance(500) ? 448 : 768;
            // Copied from the film and not drawn, so that the tracks agree with the record.
            s.FormatObrazu = v.FormatObrazu;
            s.Rozliseni.Prirad("720x576");
        }
    }

    void Kniha(TNMediaKniha& k) {
        k.TypKnihy = m_n.Cislo(1, 16);
        k.NarodnostAutora.Prirad(cp1250::ZUtf8(m_n.Sance(700) ? "česká" : "americká").value_or(""));
        k.DatumNarozeniAutora = Datum(1900, 1990, false);
        k.MistoNarozeniAutora.Prirad(m_n.Vyber(m_s.Mesta));
        if (m_n.Sance(300)) {
            k.UdajeOAutorovi.Prirad(Popis(60, 400));
        }
        if (m_n.Sance(300)) {
            k.JmenoPrekladatele.Prirad(Osoba(false));
        }
        if (m_n.Sance(200)) {
            k.JmenoIlustratora.Prirad(Osoba(false));
        }
        k.Nakladatelstvi.Prirad(m_n.Vyber(m_s.Nakladatelstvi));
        if (m_n.Sance(300)) {
            k.WwwStrankyNakladatelstvi.Prirad(Adresa(std::string(k.Nakladatelstvi.Pohled())));
        }
        // The prefix is fixed and the rest drawn in groups, which gives the shape
        // 978-80-1234-567-8.
        k.ISBN.Prirad("978-80-" + Cislice({4, 3, 1}, '-'));
        k.CisloVydani = m_n.Cislo(1, 5);
        k.DatumVydaniOriginalu = Datum(1920, 2020, false);
        k.FormatKnihy.Prirad(m_n.Sance(600) ? "A5" : m_n.Sance(500) ? "B6" : "A4");
        k.PocetStran = m_n.Cislo(80, 900);
        k.Desky = m_n.Cislo(1, 3);
        k.Vazba = m_n.Cislo(1, 5);
        k.Papir = m_n.Cislo(1, 6);
        k.PapirovaObalka = m_n.Sance(300);
        k.Zalozka = m_n.Sance(150);
        k.ObsahujeObrazky = m_n.Cislo(0, 8);
        k.KnihaJeBarevna = m_n.Sance(200);
        k.StavKnihy = m_n.Cislo(1, 6);

        const int32_t kapitol = m_n.Cislo(5, 30);
        k.Kapitoly.NastavPocet(kapitol);
        // The first chapter starts on page 5 to 11, and each next one where the previous ends: a
        // start at 7 with 12 pages puts the next chapter at 19. The chapters therefore neither
        // overlap nor leave gaps.
        int32_t strana = m_n.Cislo(5, 11);
        for (int32_t i = 0; i < kapitol; ++i) {
            TNMediaKnihaKapitola& c = k.Kapitoly[i];
            c.Cislo = i + 1;
            c.OdStranky = strana;
            c.PocetStran = m_n.Cislo(4, 40);
            strana += c.PocetStran;
            c.Nazev.Prirad(Nazev());
            if (m_n.Sance(150)) {
                c.Popis.Prirad(Veta());
            }
        }
    }

    // Adds a loan for the record and links the two. The title, the performer and the dates are
    // taken from the record, so its fields have to be filled before the call. When no loan can be
    // added, the record stays as it was and counts as not lent.
    void Pujcka(TNMediaItem& z, bool vracena) {
        const int32_t index = m_db.Pujcky.Pridej();
        if (index < 0) {
            return;
        }
        TNMediaPujcka& p = m_db.Pujcky.Polozky[static_cast<size_t>(index)];
        p.Typ = z.Typ;
        p.Kod = z.Kod;
        p.Nazev = z.Nazev;
        p.PuvodniNazev = z.PuvodniNazev;
        p.Interpret = z.Interpret;
        p.DatumVydani = z.DatumVydani;
        p.PujcenoDne = Datum(2022, 2024, true);
        p.MaVratitDne = Pozdeji(p.PujcenoDne);
        p.Vraceno = vracena;
        if (vracena) {
            // Seven returned loans in ten come back exactly on the due date, the others in the
            // month after it. Lent in March and due in April, such a loan ends in May.
            p.VracenoDne = m_n.Sance(700) ? p.MaVratitDne : Pozdeji(p.MaVratitDne);
        }
        p.Pujcovne = z.Pujcovne;
        // A returned loan is paid in full and takes no draw; an open one is paid either in full or
        // not at all, with even chances.
        p.Splaceno = vracena || m_n.Sance(500) ? z.Pujcovne : 0;
        p.CeleJmeno.Prirad(Osoba(false));
        p.Ulice.Prirad(Cislo(m_n.Vyber(m_s.Ulice), 1, 120));
        p.PSC.Prirad(Cislice({3, 2}, ' '));
        p.Obec.Prirad(m_n.Vyber(m_s.Mesta));
        p.Stat.Prirad(cp1250::ZUtf8("Česká republika").value_or(""));
        p.Telefon.Prirad("+420 " + Cislice({3, 3, 3}, ' '));
        p.CisloPrukazu.Prirad(Cislice(9));
        // Only an open loan marks the record as lent, but the link to the loan is kept after the
        // return as well.
        z.Pujceno = !vracena;
        z.IDPujcky = p.ID;
    }
};

}  // namespace

// The same count, seed and cover setting repeat the same draws. Switching the covers on or off
// changes only the covers, not the texts.
void GenerujDatabazi(TNMediaList& db, int32_t pocet, uint64_t seed, bool sObaly) {
    Generator g(db, seed, sObaly);
    g.Spust(pocet);
}

}  // namespace diskotar
