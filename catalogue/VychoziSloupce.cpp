/*
 * Defines the default columns of the record list and the loans list and hands out copies of them.
 * Two constant tables describe the columns; the build functions turn them into TNSloupce sets,
 * with display mode choosing captions, line counts and visibility for records. The finished sets
 * are kept in function statics, so the tables are walked once and later requests just copy. Both
 * lists start sorted by slNazev ascending. If a copy fails, the target set is left empty.
 */
#include <array>

#include "catalogue/TNMediaList.h"
#include "catalogue/TNMediaPujcky.h"

namespace diskotar {

namespace {

// One default column of the record list. Where display mode 1 ("Bez náhledů")
// differs, the *1 fields hold its value (nullptr or -1: the same as the others).
struct VychoziSloupec {
    const char* Klic;
    const char* Titulek;
    // Tested against nullptr, so an empty text here would replace the caption in mode 1.
    const char* Titulek1;
    const char* Popis;
    const char* Popis1;
    int32_t Sirka;
    bool Raditelny;
    int32_t Radku;
    // Tested as zero or more, because 0 is a valid line count, as slNahled has; only a negative
    // value means no difference.
    int32_t Radku1;
    int32_t MinVyska;
    bool Vlevo;
    bool MenitelnaSirka;
    // One digit for each mode: "013" hides the column in mode 2, and an empty text hides it in all
    // four.
    const char* Viditelny;  // the display modes 0-3 in which the column is shown
};

// slNazev and slNazev2 are a pair, as are slPujceno and slPujceno2: in mode 1 the first drops from
// two lines to one and the second rises from one to two. Changing one of a pair calls for the
// matching change in the other. The order of rows is the order in which columns are added.
constexpr std::array<VychoziSloupec, 27> kSloupce{{
    {"slID", "ID", nullptr, "ID záznamu v databázi", nullptr, 60, true, 1, -1, 0, false, true, ""},
    {"slTyp", "", nullptr, "Typ záznamu", nullptr, 22, true, 1, -1, 22, true, false, "0123"},
    {"slNahled", "Náhled", nullptr, "Náhled obalu nebo fotografie", nullptr, 44, false, 0, -1, 44, true,
     false, "0123"},
    {"slKod", "Kód", nullptr, "Označení záznamu", nullptr, 50, true, 1, -1, 0, true, true, ""},
    {"slNazev", "Název/Původní", "Název", "", nullptr, 160, true, 2, 1, 0, true, true, "0123"},
    {"slNazev2", "Název", "Název/Původní", "", nullptr, 160, true, 1, 2, 0, true, true, ""},
    {"slPuvodniNazev", "Originální název", nullptr, "", nullptr, 160, true, 1, -1, 0, true, true, ""},
    {"slInterpret", "Interpret", nullptr, "", nullptr, 100, true, 1, -1, 0, true, true, "0123"},
    {"slDatumPorizeni", "Pořízeno", nullptr, "Datum pořízení předmětu záznamu", nullptr, 60, true, 1, -1, 0,
     false, true, ""},
    {"slPorizovaciCena", "Cena", nullptr, "Pořizovací cena", nullptr, 60, true, 1, -1, 0, false, true, ""},
    {"slDatumVydani", "Vydáno dne", nullptr, "Datum vydání", nullptr, 60, true, 1, -1, 0, false, true, ""},
    {"slRokVydani", "Rok", nullptr, "Rok vydání", nullptr, 40, true, 1, -1, 0, false, true, "0123"},
    {"slJazyk", "Jazyk", nullptr, "", nullptr, 80, true, 1, -1, 0, true, true, ""},
    {"slZeme", "Země", nullptr, "Země původu", nullptr, 80, true, 1, -1, 0, true, true, ""},
    {"slOriginal", "Orig.", nullptr, "Originální médium nebo kopie", nullptr, 50, true, 1, -1, 0, true, true,
     "013"},
    {"slHodnoceni", "Hodnocení", nullptr, "", nullptr, 70, true, 1, -1, 0, false, true, "013"},
    {"slPujceno", "Půjčeno", nullptr, "Půjčeno od - do", "Půjčeno od", 60, false, 2, 1, 0, false, true,
     "0123"},
    {"slPujceno2", "Půjčeno", nullptr, "Půjčeno od", "Půjčeno od - do", 60, false, 1, 2, 0, false, true, ""},
    {"slPujcovne", "Půjčovné", nullptr, "", nullptr, 60, true, 1, -1, 0, false, true, "2"},
    {"slPujcujici", "Půjčující", nullptr, "Jméno osoby, která má půjčeno dané médium", nullptr, 120, false, 1,
     -1, 0, true, true, "2"},
    {"slHomepage", "Www", nullptr, "Domovská www stránka", nullptr, 120, true, 1, -1, 0, true, true, ""},
    {"slFanClubHomepage", "Fanklub", nullptr, "Domovská www stránka fanklubu", nullptr, 120, true, 1, -1, 0,
     true, true, ""},
    {"slEAN", "EAN", nullptr, "Čárový kód EAN", nullptr, 80, true, 1, -1, 0, false, true, ""},
    {"slMamShlednuto", "Shlédnuto", nullptr,
     "Informace, zda máte médium poslechnuté, shlédnuté nebo přečtené", nullptr, 50, true, 1, -1, 0, false,
     true, ""},
    {"slUmisteni", "Umístění", nullptr, "Místo, kde je médium fyzicky umístěno", nullptr, 80, true, 1, -1, 0,
     false, true, ""},
    {"slVytvoreno", "Přidáno", nullptr, "Datum přidání záznamu do databáze", nullptr, 60, true, 1, -1, 0,
     false, true, ""},
    {"slZmeneno", "Změněno", nullptr, "Datum poslední změny záznamu", nullptr, 60, true, 1, -1, 0, false,
     true, ""},
}};

// One default column of the loans list.
struct VychoziSloupecPujcek {
    const char* Klic;
    const char* Titulek;
    // An empty text is not the same as nullptr: it stays an empty description.
    const char* Popis;  // nullptr: the caption
    int32_t Sirka;
    bool Viditelny;
    bool MenitelnaSirka;
    bool Vlevo;
    int32_t Radku;
    bool Raditelny;
};

// Keys must be unique within the list if NajdiKlic is to find the intended column. Some keys, such
// as slNazev, also occur in the record list, but the two sets are separate.
constexpr std::array<VychoziSloupecPujcek, 26> kSloupcePujcek{{
    {"slID", "ID", "ID záznamu v databázi", 60, false, true, false, 1, true},
    {"slTyp", "", "Typ média", 22, true, false, true, 1, true},
    {"slKod", "Kód", "Označení záznamu", 50, false, true, true, 1, true},
    {"slNazev", "Název", nullptr, 185, true, true, true, 1, true},
    {"slPuvodniNazev", "Originální název", nullptr, 160, false, true, true, 1, true},
    {"slInterpret", "Interpret", "", 100, false, true, true, 1, true},
    {"slDatumVydani", "Vydáno dne", "Datum vydání", 60, false, true, false, 1, true},
    {"slRokVydani", "Rok", nullptr, 40, false, true, false, 1, true},
    {"slPujcenoDne", "Půjčeno dne", "", 75, true, true, false, 1, true},
    {"slMaVratitDne", "Má vrátit", "", 75, true, true, false, 1, true},
    {"slVracenoDne", "Vráceno dne", nullptr, 75, true, true, false, 1, true},
    {"slCenaPujcky", "Půjčovné", "", 60, true, true, false, 1, true},
    {"slCenaPujckyZaplacena", "Splaceno", "Splacená částka z půjčovného", 60, false, true, false, 1, true},
    {"slCeleJmeno", "Celé jméno", nullptr, 145, true, true, true, 1, true},
    {"slCisloPrukazu", "Průkaz č.", "Číslo průkazu", 80, true, true, false, 1, true},
    {"slUlice", "Ulice", "", 70, false, true, true, 1, true},
    {"slPSC", "PSČ", nullptr, 28, false, true, true, 1, true},
    {"slObec", "Obec", "", 70, false, true, false, 1, true},
    {"slOkres", "Okres", "", 70, false, true, false, 2, false},
    {"slKraj", "Kraj", nullptr, 70, false, true, false, 2, false},
    {"slStat", "Stát", "", 70, false, true, false, 2, false},
    {"slTelefon", "Telefon", "", 70, false, true, false, 2, false},
    {"slPevnaLinka", "Pevná linka", nullptr, 70, false, true, false, 2, false},
    {"slEmail", "E-mail", "", 70, false, true, false, 2, false},
    {"slVytvoreno", "Přidáno", "Datum přidání záznamu do databáze", 60, false, true, false, 1, true},
    {"slZmeneno", "Změněno", nullptr, 60, false, true, false, 1, true},
}};

// Marks one column and does not clear a mark on another, so it is meant for a newly built set. The
// column must already be added; an absent key changes nothing.
void OznacRazeni(TNSloupce& sloupce, std::string_view klic) {
    const int32_t i = sloupce.NajdiKlic(klic);
    if (i >= 0) {
        sloupce.Sloupce[static_cast<size_t>(i)].RaditPodle = true;
        sloupce.Sloupce[static_cast<size_t>(i)].Vzestupne = true;
    }
}

}  // namespace

namespace {

TNSloupce SestavVychoziSloupce(int32_t rezim) {
    TNSloupce sloupce;
    const bool bezNahledu = rezim == 1;
    // Makes the mode a character to look for in Viditelny: mode 2 becomes '2', which is found in
    // "0123" but not in "013". This works for single-digit modes.
    const char mod = static_cast<char>('0' + rezim);
    for (const auto& s : kSloupce) {
        // The test for nullptr comes after the test for mode 1, so the other modes ignore the
        // special values.
        const char* titulek = bezNahledu && s.Titulek1 ? s.Titulek1 : s.Titulek;
        const char* popis = bezNahledu && s.Popis1 ? s.Popis1 : s.Popis;
        const int32_t radku = bezNahledu && s.Radku1 >= 0 ? s.Radku1 : s.Radku;
        // An empty Viditelny never contains the digit, so the column is added but hidden.
        const bool viditelny = std::string_view(s.Viditelny).find(mod) != std::string_view::npos;
        sloupce.PridejSloupec(s.Klic, titulek, popis, s.Sirka, viditelny, s.MenitelnaSirka, s.Vlevo,
                              s.MinVyska, radku, s.Raditelny);
    }
    // Sorting is marked after the loop, when the column exists to be found.
    OznacRazeni(sloupce, "slNazev");
    return sloupce;
}

TNSloupce SestavVychoziSloupcePujcek() {
    TNSloupce sloupce;
    for (const auto& s : kSloupcePujcek) {
        // The table has no minimum height: slTyp gets 22, equal to its width, and other columns
        // get 0. The string_view makes this a comparison of characters, not of pointers.
        sloupce.PridejSloupec(s.Klic, s.Titulek, s.Popis ? s.Popis : s.Titulek, s.Sirka, s.Viditelny,
                              s.MenitelnaSirka, s.Vlevo, std::string_view(s.Klic) == "slTyp" ? 22 : 0,
                              s.Radku, s.Raditelny);
    }
    OznacRazeni(sloupce, "slNazev");
    return sloupce;
}

// Every new or opened catalogue starts from these sets; they are made once and copied.
const std::array<TNSloupce, 4>& HotoveSloupce() {
    // The position in the array is the mode, so the calls must stay in the order 0 to 3. A static
    // inside the function is built at the first call, and concurrent first calls wait for it.
    static const std::array<TNSloupce, 4> sady = {SestavVychoziSloupce(0), SestavVychoziSloupce(1),
                                                  SestavVychoziSloupce(2), SestavVychoziSloupce(3)};
    return sady;
}

}  // namespace

void TNMediaList::VychoziSloupce(TNSloupce& sloupce, int32_t rezim) {
    // The range is checked first, and the short circuit keeps a wrong mode from being used as an
    // index. A wrong mode and a failed copy end alike, with an empty set.
    if (rezim < 0 || rezim >= 4 || !sloupce.KopirujSloupce(HotoveSloupce()[static_cast<size_t>(rezim)])) {
        sloupce.Vymaz();
    }
}

void TNMediaList::VytvorVychoziSloupce(int32_t rezim) {
    // -1 resets all the sets, and 0 to 3 just the one of that mode. Any other number changes
    // nothing, whereas VychoziSloupce would empty the set it is given.
    if (rezim == -1) {
        for (int32_t m = 0; m < 4; ++m) {
            VychoziSloupce(Sloupce[static_cast<size_t>(m)], m);
        }
        // Set 4 is stored but shown nowhere; set 5 is the columns page's working copy.
        Sloupce[4].Vymaz();
        Sloupce[5].Vymaz();
    } else if (rezim >= 0 && rezim < 4) {
        VychoziSloupce(Sloupce[static_cast<size_t>(rezim)], rezim);
    }
}

void TNMediaPujcky::VychoziSloupce(TNSloupce& sloupce) {
    // Built at the first call and then only copied from, so changes a caller makes to its own
    // columns do not reach the defaults.
    static const TNSloupce sada = SestavVychoziSloupcePujcek();
    if (!sloupce.KopirujSloupce(sada)) {
        sloupce.Vymaz();
    }
}

}  // namespace diskotar
