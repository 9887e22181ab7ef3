#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

namespace diskotar {

// Type codes of a setting; the numbers are those of the settings file.
namespace TypNastaveni {
inline constexpr uint8_t Cislo1 = 1;  // integer, 1 byte unsigned
inline constexpr uint8_t Cislo2 = 2;  // integer, 2 bytes unsigned
inline constexpr uint8_t Cislo4 = 3;  // integer, 4 bytes
inline constexpr uint8_t Bool = 4;    // 1 byte, 0 or 1
inline constexpr uint8_t Text1 = 50;  // text with a 1-byte length prefix
inline constexpr uint8_t Text2 = 51;  // text with a 2-byte length prefix
inline constexpr uint8_t Text4 = 52;  // text with a 4-byte length prefix
inline constexpr uint8_t Datum = 90;
inline constexpr uint8_t Cas = 91;
inline constexpr uint8_t DatumCas = 92;
inline constexpr uint8_t Cisla4 = 100;  // integer array, 4-byte elements
inline constexpr uint8_t Cisla1 = 101;  // integer array, 1-byte elements
inline constexpr uint8_t Cisla2 = 102;  // integer array, 2-byte elements
inline constexpr uint8_t Texty4 = 110;  // text array, 4-byte length prefixes
inline constexpr uint8_t Texty1 = 111;  // text array, 1-byte length prefixes
inline constexpr uint8_t Texty2 = 112;  // text array, 2-byte length prefixes
}  // namespace TypNastaveni

namespace detail {
// Names are stored behind a 1-byte length.
consteval void OverNazevKlice(std::string_view nazev) {
    if (nazev.empty() || nazev.size() > 255) {
        throw "a settings key needs a name of 1 to 255 bytes";
    }
}
}  // namespace detail

// Whether NastavVychozi puts a key into the empty store. A key that is not registered
// comes into being at its first setter call and reads as 0, false or empty until then;
// its default is never used.
enum class Registrace : bool { Ne, Ano };

// A settings key: its name, the type code every setter writes, and its default. The
// constructors run only at compile time, so a key is always a constant of the source and
// a name or code the file cannot hold does not compile. The store's own tests build keys
// of their own the same way.
//
// A key whose value is on or off (code 4).
struct KlicPrepinace {
    static constexpr uint8_t Typ = TypNastaveni::Bool;
    const std::string_view Nazev;
    const bool Vychozi;
    const Registrace Registrovany;

    consteval KlicPrepinace(std::string_view nazev, bool vychozi = false, Registrace r = Registrace::Ne)
        : Nazev(nazev), Vychozi(vychozi), Registrovany(r) {
        detail::OverNazevKlice(nazev);
    }
};

// A key whose value is the number of an item: codes 1, 2 and 3 hold it in 1, 2 or 4 bytes
// (the 1- and 2-byte codes unsigned), code 4 as 0 or 1; for the array codes it is the
// element count, which the setter applies to the array.
struct KlicCisla {
    const std::string_view Nazev;
    const uint8_t Typ;
    const int32_t Vychozi;
    const Registrace Registrovany;

    consteval KlicCisla(std::string_view nazev, uint8_t typ, int32_t vychozi = 0,
                        Registrace r = Registrace::Ne)
        : Nazev(nazev), Typ(typ), Vychozi(vychozi), Registrovany(r) {
        detail::OverNazevKlice(nazev);
        namespace T = TypNastaveni;
        const bool pole = typ == T::Cisla4 || typ == T::Cisla1 || typ == T::Cisla2 || typ == T::Texty4 ||
                          typ == T::Texty1 || typ == T::Texty2;
        if (typ != T::Cislo1 && typ != T::Cislo2 && typ != T::Cislo4 && typ != T::Bool && !pole) {
            throw "a number key takes code 1, 2, 3, 4 or an array code";
        }
        if ((typ == T::Cislo1 && (vychozi < 0 || vychozi > 255)) ||
            (typ == T::Cislo2 && (vychozi < 0 || vychozi > 65535)) || (pole && vychozi != 0)) {
            throw "the default does not fit the key's code";
        }
    }

    // The same key under another code, for a value the program writes with a code other
    // than the registered one; the file keeps the code written last.
    consteval KlicCisla SKodem(uint8_t typ) const { return KlicCisla(Nazev, typ, Vychozi, Registrovany); }
};

// A key whose value is a text (codes 50, 51 and 52). The default is UTF-8 in the source
// and becomes Windows-1250 when registered.
struct KlicTextu {
    const std::string_view Nazev;
    const uint8_t Typ;
    const std::string_view Vychozi;
    const Registrace Registrovany;

    consteval KlicTextu(std::string_view nazev, uint8_t typ, std::string_view vychozi = {},
                        Registrace r = Registrace::Ne)
        : Nazev(nazev), Typ(typ), Vychozi(vychozi), Registrovany(r) {
        detail::OverNazevKlice(nazev);
        namespace T = TypNastaveni;
        if (typ != T::Text1 && typ != T::Text2 && typ != T::Text4) {
            throw "a text key takes code 50, 51 or 52";
        }
        // Windows-1250 never takes more bytes than UTF-8.
        if ((typ == T::Text1 && vychozi.size() > 255) || (typ == T::Text2 && vychozi.size() > 65535)) {
            throw "the default does not fit the key's code";
        }
    }

    consteval KlicTextu SKodem(uint8_t typ) const { return KlicTextu(Nazev, typ, Vychozi, Registrovany); }
};

// Every key of this program. The registered ones come first, in the order of
// NastavVychozi (VychoziNastaveni below lists them); the settings file keeps that order.
namespace nastaveni {

inline constexpr KlicCisla PocetSpusteni{"PocetSpusteni", TypNastaveni::Cislo4, 0, Registrace::Ano};
inline constexpr KlicPrepinace PamatovatHesloDB{"PamatovatHesloDB", false, Registrace::Ano};
inline constexpr KlicTextu ZapamatovaneHesloDB{"ZapamatovaneHesloDB", TypNastaveni::Text1, "",
                                               Registrace::Ano};
inline constexpr KlicTextu VlozeneHesloDB{"VlozeneHesloDB", TypNastaveni::Text1, "", Registrace::Ano};
inline constexpr KlicTextu TextDoporuceni{
    "TextDoporuceni", TypNastaveni::Text2,
    "Ahoj,\r\nnedávno jsem vyzkoušel nový program pro evidenci filmů, hudby, knih a dalších médií. Jmenuje "
    "se Kavilon Diskotar a mohu Ti ho jen doporučit.\r\nStáhnout si ho můžeš na adrese "
    "http://www.pelmora.cz/produkty/software/diskotar/\r\nPřeji Ti hezký den...",
    Registrace::Ano};
inline constexpr KlicPrepinace Proxy_Pouzivat{"Proxy_Pouzivat", false, Registrace::Ano};
inline constexpr KlicPrepinace Proxy_Overovat{"Proxy_Overovat", false, Registrace::Ano};
inline constexpr KlicPrepinace Proxy_AutomatickyZjisteno{"Proxy_AutomatickyZjisteno", false, Registrace::Ano};
inline constexpr KlicPrepinace ZobrazovatRozsirenyTitulek{"ZobrazovatRozsirenyTitulek", true,
                                                          Registrace::Ano};
inline constexpr KlicPrepinace ZobrazovatStavovyRadek{"ZobrazovatStavovyRadek", true, Registrace::Ano};
inline constexpr KlicCisla PoziceSidebaru2{"PoziceSidebaru2", TypNastaveni::Cislo1, 4, Registrace::Ano};
inline constexpr KlicCisla SirkaSidebaru{"SirkaSidebaru", TypNastaveni::Cislo2, 160, Registrace::Ano};
inline constexpr KlicCisla SekceSidebaru{"SekceSidebaru", TypNastaveni::Cislo2, 0, Registrace::Ano};
inline constexpr KlicCisla PoziceFastu{"PoziceFastu", TypNastaveni::Cislo1, 1, Registrace::Ano};
inline constexpr KlicCisla PoziceZalozek{"PoziceZalozek", TypNastaveni::Cislo1, 1, Registrace::Ano};
inline constexpr KlicPrepinace ZobrazitMoznostiKontaktu{"ZobrazitMoznostiKontaktu", true, Registrace::Ano};
inline constexpr KlicCisla OknoX{"OknoX", TypNastaveni::Cislo4, -1, Registrace::Ano};
inline constexpr KlicCisla OknoY{"OknoY", TypNastaveni::Cislo4, -1, Registrace::Ano};
inline constexpr KlicCisla SirkaOkna{"SirkaOkna", TypNastaveni::Cislo4, 790, Registrace::Ano};
inline constexpr KlicCisla VyskaOkna{"VyskaOkna", TypNastaveni::Cislo4, 560, Registrace::Ano};
inline constexpr KlicPrepinace Maximalizovano{"Maximalizovano", false, Registrace::Ano};
inline constexpr KlicCisla ID{"ID", TypNastaveni::Cislo4, -1, Registrace::Ano};
inline constexpr KlicCisla TrideniKontaktu{"TrideniKontaktu", TypNastaveni::Cislo1, 1, Registrace::Ano};
inline constexpr KlicPrepinace TriditKontaktySestupne{"TriditKontaktySestupne", false, Registrace::Ano};
inline constexpr KlicCisla Predvolba{"Predvolba", TypNastaveni::Cislo2, 0, Registrace::Ano};
inline constexpr KlicCisla Brana{"Brana", TypNastaveni::Cislo2, 0, Registrace::Ano};
inline constexpr KlicPrepinace Archivovat{"Archivovat", true, Registrace::Ano};
inline constexpr KlicPrepinace VymazatText{"VymazatText", true, Registrace::Ano};
inline constexpr KlicPrepinace VymazatCislo{"VymazatCislo", false, Registrace::Ano};
inline constexpr KlicPrepinace PovolitZvuk{"PovolitZvuk", true, Registrace::Ano};
inline constexpr KlicPrepinace DoNoveZpravyPouzitCisloPrijemce{"DoNoveZpravyPouzitCisloPrijemce", true,
                                                               Registrace::Ano};
inline constexpr KlicCisla Novinky_ID{"Novinky_ID", TypNastaveni::Cislo4, -1, Registrace::Ano};
inline constexpr KlicCisla Novinky_Cas{"Novinky_Cas", TypNastaveni::Cislo4, -1, Registrace::Ano};
inline constexpr KlicPrepinace Podpis_Vkladat{"Podpis_Vkladat", false, Registrace::Ano};
inline constexpr KlicCisla Pozice0Kontaktu{"Pozice0Kontaktu", TypNastaveni::Cislo1, 2, Registrace::Ano};
inline constexpr KlicCisla Sirka0Kontaktu{"Sirka0Kontaktu", TypNastaveni::Cislo2, 180, Registrace::Ano};
inline constexpr KlicCisla PosledniSekce{"PosledniSekce", TypNastaveni::Cislo1, 0, Registrace::Ano};
// The key's name starts with a digit, which a C++ name cannot.
inline constexpr KlicCisla Kontakty0_Skupina{"0Kontakty_Skupina", TypNastaveni::Cislo4, -1, Registrace::Ano};
inline constexpr KlicCisla TypUkladani{"TypUkladani", TypNastaveni::Cislo1, 0, Registrace::Ano};
inline constexpr KlicPrepinace PrvniSouborMediaListUspesneOtevren{"PrvniSouborMediaListUspesneOtevren", false,
                                                                  Registrace::Ano};
inline constexpr KlicPrepinace PrvniSouborKontaktyUspesneOtevren{"PrvniSouborKontaktyUspesneOtevren", false,
                                                                 Registrace::Ano};
inline constexpr KlicPrepinace NezobrazovatViteZe{"NezobrazovatViteZe", false, Registrace::Ano};
inline constexpr KlicPrepinace ZobrazovatOdkazDoporucitProgramZnamemu{
    "ZobrazovatOdkazDoporucitProgramZnamemu", true, Registrace::Ano};
inline constexpr KlicCisla ZalozkaMediaListu{"ZalozkaMediaListu", TypNastaveni::Cislo1, 0, Registrace::Ano};
inline constexpr KlicCisla TypZobrazeniSloupcu{"TypZobrazeniSloupcu", TypNastaveni::Cislo1, 0,
                                               Registrace::Ano};
inline constexpr KlicPrepinace PovolitZalohovaniMediaListu{"PovolitZalohovaniMediaListu", false,
                                                           Registrace::Ano};
inline constexpr KlicPrepinace PovolitZalohovaniKontaktu{"PovolitZalohovaniKontaktu", false, Registrace::Ano};
inline constexpr KlicPrepinace ZobrazitNahled{"ZobrazitNahled", true, Registrace::Ano};
inline constexpr KlicCisla VyskaNahledu{"VyskaNahledu", TypNastaveni::Cislo2, 145, Registrace::Ano};
inline constexpr KlicPrepinace PovolitAutomatickouAktualizaci{"PovolitAutomatickouAktualizaci", true,
                                                              Registrace::Ano};

// Not registered.
inline constexpr KlicTextu SouborMediaList{"SouborMediaList", TypNastaveni::Text2};
inline constexpr KlicTextu SouborKontakty{"SouborKontakty", TypNastaveni::Text2};
// Set at start-up with code 51; the online login answer writes it with code 52.
inline constexpr KlicTextu Homepage{"Homepage", TypNastaveni::Text2};
inline constexpr KlicTextu OpenDir{"OpenDir", TypNastaveni::Text2};
inline constexpr KlicTextu SaveDir{"SaveDir", TypNastaveni::Text2};
inline constexpr KlicTextu OpenZalohyDir{"OpenZalohyDir", TypNastaveni::Text2};
inline constexpr KlicTextu SaveZalohyDir{"SaveZalohyDir", TypNastaveni::Text2};
inline constexpr KlicTextu ObalyOpenDir{"ObalyOpenDir", TypNastaveni::Text2};
inline constexpr KlicTextu SlozkaZalohovaniMediaListu{"SlozkaZalohovaniMediaListu", TypNastaveni::Text2};
inline constexpr KlicTextu SlozkaZalohovaniKontaktu{"SlozkaZalohovaniKontaktu", TypNastaveni::Text2};
inline constexpr KlicTextu Novinky_Nadpis{"Novinky_Nadpis", TypNastaveni::Text1};
inline constexpr KlicTextu Novinky_Text{"Novinky_Text", TypNastaveni::Text2};
inline constexpr KlicTextu Novinky_Odkaz{"Novinky_Odkaz", TypNastaveni::Text2};
inline constexpr KlicTextu Proxy_Host{"Proxy_Host", TypNastaveni::Text2};
inline constexpr KlicTextu Proxy_Port{"Proxy_Port", TypNastaveni::Text2};
inline constexpr KlicTextu Proxy_User{"Proxy_User", TypNastaveni::Text2};
inline constexpr KlicTextu Proxy_Pass{"Proxy_Pass", TypNastaveni::Text2};
inline constexpr KlicTextu Docasne_Proxy_Host{"Docasne_Proxy_Host", TypNastaveni::Text2};
inline constexpr KlicTextu Docasne_Proxy_Port{"Docasne_Proxy_Port", TypNastaveni::Text2};
inline constexpr KlicTextu EmailovyUcet_Jmeno{"EmailovyUcet_Jmeno", TypNastaveni::Text1};
inline constexpr KlicTextu EmailovyUcet_Organizace{"EmailovyUcet_Organizace", TypNastaveni::Text1};
inline constexpr KlicTextu EmailovyUcet_Email{"EmailovyUcet_Email", TypNastaveni::Text1};
inline constexpr KlicTextu EmailovyUcet_EmailProOdpoved{"EmailovyUcet_EmailProOdpoved", TypNastaveni::Text1};
inline constexpr KlicTextu EmailovyUcet_SMTP{"EmailovyUcet_SMTP", TypNastaveni::Text1};
inline constexpr KlicTextu EmailovyUcet_SMTP_Port{"EmailovyUcet_SMTP_Port", TypNastaveni::Text1};
inline constexpr KlicTextu EmailovyUcet_Username{"EmailovyUcet_Username", TypNastaveni::Text1};
inline constexpr KlicTextu EmailovyUcet_Pass{"EmailovyUcet_Pass", TypNastaveni::Text1};
inline constexpr KlicPrepinace EmailovyUcet_PamatovatHeslo{"EmailovyUcet_PamatovatHeslo"};
inline constexpr KlicPrepinace EmailovyUcet_SMTP_Overeni{"EmailovyUcet_SMTP_Overeni"};
inline constexpr KlicTextu EmailovyUcet_SMTP_UzivatelskeJmeno{"EmailovyUcet_SMTP_UzivatelskeJmeno",
                                                              TypNastaveni::Text1};
inline constexpr KlicTextu EmailovyUcet_SMTP_Pass{"EmailovyUcet_SMTP_Pass", TypNastaveni::Text1};
// The service server's secret of this installation, "ID:TOKEN" (see sluzby/Spojeni.h).
inline constexpr KlicTextu TokenInstalace{"TokenInstalace", TypNastaveni::Text1};
inline constexpr KlicPrepinace EmailovyUcet_SMTP_PamatovatHeslo{"EmailovyUcet_SMTP_PamatovatHeslo"};
inline constexpr KlicTextu EmailDoporucujiciho{"EmailDoporucujiciho", TypNastaveni::Text2};
inline constexpr KlicTextu EmailZnameho{"EmailZnameho", TypNastaveni::Text1};
// The online services. The service server is the household's or club's own; until one is set the
// program sends nothing. The environment variable DISKOTAR_SERVICE_BASE overrides it for one run.
// The public key checks the signature of every downloaded update file.
inline constexpr KlicTextu SluzbaServer{"SluzbaServer", TypNastaveni::Text2};
inline constexpr KlicTextu SluzbaSul{"SluzbaSul", TypNastaveni::Text1, "qhz"};
inline constexpr KlicTextu AktualizaceVerejnyKlic{
    "AktualizaceVerejnyKlic", TypNastaveni::Text1,
    "c3ab6c0b779d3e778f57c20f9287e0dbc2b7eda7b641edf68fc209cab70699c7"};
// Read by the e-mail account page as a fallback; this program never writes them.
inline constexpr KlicTextu SmsUcet_Jmeno{"SmsUcet_Jmeno", TypNastaveni::Text1};
inline constexpr KlicTextu SmsUcet_Organizace{"SmsUcet_Organizace", TypNastaveni::Text1};

}  // namespace nastaveni

// One row of the table of registered keys, whichever kind the key is.
struct TNVychoziNastaveni {
    std::string_view Nazev;
    uint8_t Typ;
    int32_t Cislo;
    std::string_view Text;  // UTF-8
    Registrace Registrovany;

    constexpr TNVychoziNastaveni(const KlicPrepinace& k) noexcept
        : Nazev(k.Nazev), Typ(k.Typ), Cislo(k.Vychozi ? 1 : 0), Registrovany(k.Registrovany) {}
    constexpr TNVychoziNastaveni(const KlicCisla& k) noexcept
        : Nazev(k.Nazev), Typ(k.Typ), Cislo(k.Vychozi), Registrovany(k.Registrovany) {}
    constexpr TNVychoziNastaveni(const KlicTextu& k) noexcept
        : Nazev(k.Nazev), Typ(k.Typ), Cislo(0), Text(k.Vychozi), Registrovany(k.Registrovany) {}
};

// Every registered key in the order of NastavVychozi, which is also the order of a new
// settings file.
inline std::span<const TNVychoziNastaveni> VychoziNastaveni() noexcept {
    using namespace nastaveni;
    static constexpr TNVychoziNastaveni tabulka[] = {
        PocetSpusteni,
        PamatovatHesloDB,
        ZapamatovaneHesloDB,
        VlozeneHesloDB,
        TextDoporuceni,
        Proxy_Pouzivat,
        Proxy_Overovat,
        Proxy_AutomatickyZjisteno,
        ZobrazovatRozsirenyTitulek,
        ZobrazovatStavovyRadek,
        PoziceSidebaru2,
        SirkaSidebaru,
        SekceSidebaru,
        PoziceFastu,
        PoziceZalozek,
        ZobrazitMoznostiKontaktu,
        OknoX,
        OknoY,
        SirkaOkna,
        VyskaOkna,
        Maximalizovano,
        ID,
        TrideniKontaktu,
        TriditKontaktySestupne,
        Predvolba,
        Brana,
        Archivovat,
        VymazatText,
        VymazatCislo,
        PovolitZvuk,
        DoNoveZpravyPouzitCisloPrijemce,
        Novinky_ID,
        Novinky_Cas,
        Podpis_Vkladat,
        Pozice0Kontaktu,
        Sirka0Kontaktu,
        PosledniSekce,
        Kontakty0_Skupina,
        TypUkladani,
        PrvniSouborMediaListUspesneOtevren,
        PrvniSouborKontaktyUspesneOtevren,
        NezobrazovatViteZe,
        ZobrazovatOdkazDoporucitProgramZnamemu,
        ZalozkaMediaListu,
        TypZobrazeniSloupcu,
        PovolitZalohovaniMediaListu,
        PovolitZalohovaniKontaktu,
        ZobrazitNahled,
        VyskaNahledu,
        PovolitAutomatickouAktualizaci,
    };
    static_assert(std::ranges::all_of(
                      tabulka, [](const TNVychoziNastaveni& r) { return r.Registrovany == Registrace::Ano; }),
                  "a key in the table of registered keys is marked not registered");
    // The store keeps names unique; a name twice would make NastavVychozi register two items.
    static_assert(
        [] {
            for (size_t i = 0; i < std::size(tabulka); ++i) {
                for (size_t j = i + 1; j < std::size(tabulka); ++j) {
                    if (tabulka[i].Nazev == tabulka[j].Nazev) {
                        return false;
                    }
                }
            }
            return true;
        }(),
        "a key is registered twice");
    return tabulka;
}

}  // namespace diskotar
