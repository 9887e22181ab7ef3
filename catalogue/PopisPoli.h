#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "catalogue/TNCiselnik.h"
#include "catalogue/TNMediaItem.h"
#include "catalogue/TNMediaPujcky.h"

// The one description of every stored structure of the database file. A visitor V
// gets each stored field in file order with its key and its file form; the binary
// reader and writer, the smallest-size count and both JSON directions all walk the
// same description, so they cannot drift apart.
//
// What a visitor provides:
//   Verze()                             the layout version of the block at hand
//   Cislo(k, int32_t&, Sirka, Od)       Bajt(k, uint8_t&)        Bool(k, bool&, Od)
//   Text(k, TNString&, bits, Od)        Binarni(k, TNString&, bits)   (plain bytes)
//   Datum(k, TNDatumCas&)               DatumCas(k, TNDatumCas&)
//   Cisla(k, std::vector<int32_t>&)     an ID list
//   Objekt(k, o, popis)                 a nested structure stored in place
//   Objekty(k, std::vector<T>&, popis)  a list that only the JSON form has
//   Kolekce(k, TNKolekce<T>&, Od)       a collection block, elements by Popis
//   CisloKdyz(k, int32_t&, Sirka, stored, otherwise)  a number present only if stored
//   CastDruhu(record)                   the kind part
// The descriptions take T deduced as const for the writing visitors.
namespace diskotar::pole {

// How many bytes a number takes in the file.
enum class Sirka { U8 = 1, U16 = 2, I32 = 4 };

constexpr int Bajtu(Sirka s) noexcept {
    return static_cast<int>(s);
}

// The first layout version of a block that stores a field. A block of an older
// version lacks it; reading such a block gives the field Vychozi (numbers) or its
// empty value (texts, flags, collections).
struct Od {
    int32_t Verze = 1;
    int32_t Vychozi = 0;
};

// Visitors that have no layout version of their own (the JSON form) answer this:
// every field is present.
inline constexpr int32_t KazdaVerze = INT32_MAX;

template <class T, class U>
concept Typu = std::same_as<std::remove_const_t<T>, U>;

template <class V, Typu<TNMediaObal> T>
void Popis(V& v, T& o) {
    v.Text("Soubor", o.Soubor, 16);
    // The thumbnail is a JPEG picture: its bytes are stored as they are.
    v.Binarni("Nahled", o.Nahled, 32);
    v.Text("Nazev", o.Nazev, 16);
    v.Text("Poznamka", o.Poznamka, 16);
}

template <class V, Typu<TNMediaAudioStopa> T>
void Popis(V& v, T& s) {
    v.Cislo("TypStopy", s.TypStopy, Sirka::U8);
    v.Cislo("Cislo", s.Cislo, Sirka::U16);
    v.Cislo("Rezerva1", s.Rezerva1, Sirka::U8);
    v.Cislo("DelkaMinuty", s.DelkaMinuty, Sirka::U8);
    v.Cislo("DelkaSekundy", s.DelkaSekundy, Sirka::U8);
    v.Text("Nazev", s.Nazev, 8);
    v.Text("Interpret", s.Interpret, 8);
    v.Text("Text", s.Text, 8);
    v.Text("Hudba", s.Hudba, 8);
    v.Text("Popis", s.Popis, 16);
    v.Cislo("DatovyTok", s.DatovyTok, Sirka::I32);
    v.Cislo("VelikostSouboru", s.VelikostSouboru, Sirka::I32);
    v.Text("Komprese", s.Komprese, 8);
}

template <class V, Typu<TNMediaAudioMedium> T>
void Popis(V& v, T& m) {
    v.Cislo("TypMedia", m.TypMedia, Sirka::U8);
    v.Cislo("Rezerva1", m.Rezerva1, Sirka::U8);
    v.Cislo("Rezerva2", m.Rezerva2, Sirka::U8);
    v.Cislo("Rezerva3", m.Rezerva3, Sirka::U8);
    v.Text("Oznaceni", m.Oznaceni, 8);
    v.Text("Nazev", m.Nazev, 8);
    v.Text("Obsah", m.Obsah, 8);
    v.Text("Rezerva4", m.Rezerva4, 16);
    v.Kolekce("Stopy", m.Stopy);
}

template <class V, Typu<TNMediaAudio> T>
void Popis(V& v, T& a) {
    v.Text("Vydavatel", a.Vydavatel, 8);
    v.Text("WwwStrankyVydavatele", a.WwwStrankyVydavatele, 8);
    v.Text("OSA", a.OSA, 8);
    v.Bool("OchranaProtiKopirovani", a.OchranaProtiKopirovani);
    v.Text("Rezerva1", a.Rezerva1, 8);
    v.Text("Rezerva2", a.Rezerva2, 8);
    v.Kolekce("Media", a.Media);
}

template <class V, Typu<TNMediaVideoStopa> T>
void Popis(V& v, T& s) {
    v.Cislo("TypStopy", s.TypStopy, Sirka::U8);
    v.Cislo("Delka", s.Delka, Sirka::U8);
    v.Text("Nazev", s.Nazev, 8);
    v.Text("Popis", s.Popis, 16);
    v.Text("Komprese", s.Komprese, 8);
    v.Cislo("DatovyTok", s.DatovyTok, Sirka::I32);
    v.Text("KompreseZvuku", s.KompreseZvuku, 8);
    v.Cislo("DatovyTokZvuku", s.DatovyTokZvuku, Sirka::I32);
    v.Cislo("VelikostSouboru", s.VelikostSouboru, Sirka::I32);
    v.Cislo("FormatObrazu", s.FormatObrazu, Sirka::U8);
    v.Text("Rozliseni", s.Rozliseni, 8);
}

template <class V, Typu<TNMediaVideoMedium> T>
void Popis(V& v, T& m) {
    v.Cislo("TypMedia", m.TypMedia, Sirka::U8);
    v.Cislo("Rezerva1", m.Rezerva1, Sirka::U8);
    v.Cislo("Rezerva2", m.Rezerva2, Sirka::U8);
    v.Cislo("Rezerva3", m.Rezerva3, Sirka::U8);
    v.Text("Oznaceni", m.Oznaceni, 8);
    v.Text("Nazev", m.Nazev, 8);
    v.Text("Obsah", m.Obsah, 8);
    v.Kolekce("Stopy", m.Stopy);
}

template <class V, Typu<TNMediaVideoPostava> T>
void Popis(V& v, T& p) {
    v.Bool("HlavniRole", p.HlavniRole);
    v.Text("Herec", p.Herec, 8);
    v.Text("Postava", p.Postava, 8);
    v.Cislo("TypPostavy", p.TypPostavy, Sirka::U8);
}

template <class V, Typu<TNMediaVideo> T>
void Popis(V& v, T& x) {
    v.Text("Distributor", x.Distributor, 8);
    v.Text("WwwStrankyDistributora", x.WwwStrankyDistributora, 8);
    v.Text("Producent", x.Producent, 8);
    v.Text("Namet", x.Namet, 8);
    v.Text("Scenar", x.Scenar, 8);
    v.Text("Kamera", x.Kamera, 8);
    v.Text("Hudba", x.Hudba, 8);
    v.Text("Zvuk", x.Zvuk, 8);
    v.Text("OSA", x.OSA, 8);
    v.Text("WwwStrankyIMDB", x.WwwStrankyIMDB, 8);
    v.Bool("OchranaProtiKopirovani", x.OchranaProtiKopirovani);
    v.Cislo("Delka", x.Delka, Sirka::I32);
    v.Bool("Barevny", x.Barevny);
    v.Bool("ObsahujeMenu", x.ObsahujeMenu);
    v.Cislo("NormaObrazu", x.NormaObrazu, Sirka::U8);
    v.Cislo("FormatObrazu", x.FormatObrazu, Sirka::U8);
    v.Cislo("KvalitaObrazu", x.KvalitaObrazu, Sirka::U8);
    v.Cisla("Regiony", x.Regiony);
    v.Cisla("Zvuky", x.Zvuky);
    v.Cisla("Titulky", x.Titulky);
    v.Kolekce("Postavy", x.Postavy);
    v.Kolekce("Media", x.Media);
}

template <class V, Typu<TNMediaKnihaKapitola> T>
void Popis(V& v, T& k) {
    v.Cislo("Cislo", k.Cislo, Sirka::U16);
    v.Cislo("OdStranky", k.OdStranky, Sirka::U16);
    v.Cislo("PocetStran", k.PocetStran, Sirka::U16);
    v.Text("Nazev", k.Nazev, 8);
    v.Text("Popis", k.Popis, 32);
}

template <class V, Typu<TNMediaKniha> T>
void Popis(V& v, T& k) {
    v.Cislo("TypKnihy", k.TypKnihy, Sirka::U8);
    v.Text("WwwStrankyAutora", k.WwwStrankyAutora, 8);
    v.Text("NarodnostAutora", k.NarodnostAutora, 8);
    v.Datum("DatumNarozeniAutora", k.DatumNarozeniAutora);
    v.Text("MistoNarozeniAutora", k.MistoNarozeniAutora, 8);
    v.Text("UdajeOAutorovi", k.UdajeOAutorovi, 16);
    v.Text("JmenoPrekladatele", k.JmenoPrekladatele, 8);
    v.Text("JmenoIlustratora", k.JmenoIlustratora, 8);
    v.Text("Nakladatelstvi", k.Nakladatelstvi, 8);
    v.Text("WwwStrankyNakladatelstvi", k.WwwStrankyNakladatelstvi, 16);
    v.Text("ISBN", k.ISBN, 8);
    v.Cislo("CisloVydani", k.CisloVydani, Sirka::U16);
    v.Datum("DatumVydaniOriginalu", k.DatumVydaniOriginalu);
    v.Text("FormatKnihy", k.FormatKnihy, 8);
    v.Cislo("PocetStran", k.PocetStran, Sirka::U16);
    v.Cislo("Desky", k.Desky, Sirka::U8);
    v.Cislo("Vazba", k.Vazba, Sirka::U8);
    v.Cislo("Papir", k.Papir, Sirka::U8);
    v.Bool("PapirovaObalka", k.PapirovaObalka);
    v.Bool("Zalozka", k.Zalozka);
    v.Bool("ViceSvazkovaKniha", k.ViceSvazkovaKniha);
    v.Cislo("PocetSvazku", k.PocetSvazku, Sirka::U16);
    v.Cislo("ObsahujeObrazky", k.ObsahujeObrazky, Sirka::U8);
    v.Bool("KnihaJeBarevna", k.KnihaJeBarevna);
    v.Cislo("StavKnihy", k.StavKnihy, Sirka::U8);
    v.Kolekce("Kapitoly", k.Kapitoly);
}

template <class V, class T>
void PopisBarvy(V& v, T& b) {
    v.Bajt("R", b.R);
    v.Bajt("G", b.G);
    v.Bajt("B", b.B);
}

// A record in the layout of its file version (1 or 2).
template <class V, Typu<TNMediaItem> T>
void Popis(V& v, T& z) {
    constexpr int32_t v2 = 2;
    v.Cislo("ID", z.ID, Sirka::I32);
    v.Bool("Smazany", z.Smazany);
    v.Bool("NaSeznamuPrani", z.NaSeznamuPrani);
    v.DatumCas("Vytvoreno", z.Vytvoreno);
    v.DatumCas("Zmeneno", z.Zmeneno);
    v.Cislo("Typ", z.Typ, Sirka::U16);
    v.Bool("MamShlednuto", z.MamShlednuto, Od{v2});
    v.Text("Kod", z.Kod, 8);
    v.Objekt("Barva", z.Barva, [](auto& w, auto& x) { PopisBarvy(w, x); });
    v.Text("Nazev", z.Nazev, 8);
    v.Text("PuvodniNazev", z.PuvodniNazev, 8);
    v.Text("Interpret", z.Interpret, 8);
    v.Datum("DatumPorizeni", z.DatumPorizeni);
    v.Cislo("PorizovaciCena", z.PorizovaciCena, Sirka::U16, Od{v2});
    v.Datum("DatumVydani", z.DatumVydani);
    v.Text("Jazyk", z.Jazyk, 8);
    v.Text("ZemePuvodu", z.ZemePuvodu, 8);
    v.Text("Poznamka", z.Poznamka, 16);
    v.Text("Popis", z.Popis, 16, Od{v2});
    v.Text("EAN", z.EAN, 8);
    v.Cislo("Original", z.Original, Sirka::U8);
    v.Bool("Rezerva1", z.Rezerva1);
    v.Bool("PovolitOdeslani", z.PovolitOdeslani);
    v.Cislo("Hodnoceni", z.Hodnoceni, Sirka::U8);
    v.Cislo("Rezerva2", z.Rezerva2, Sirka::U8);
    v.Cislo("IDZaznamu", z.IDZaznamu, Sirka::I32);
    // Records of version 1 predate sending: they count as sent once.
    v.Cislo("Odeslano", z.Odeslano, Sirka::I32, Od{v2, 1});
    v.Cislo("Rezerva3", z.Rezerva3, Sirka::I32, Od{v2});
    v.Cisla("Kategorie", z.Kategorie);
    v.Cisla("KlicovaSlova", z.KlicovaSlova);
    v.Bool("Pujceno", z.Pujceno);
    // The file keeps IDPujcky only while the record is lent; the model keeps it
    // always (it names a returned loan too).
    v.CisloKdyz("IDPujcky", z.IDPujcky, Sirka::I32, z.Pujceno, -1);
    v.Cislo("Pujcovne", z.Pujcovne, Sirka::U16);
    v.Kolekce("Obaly", z.Obaly, Od{v2});
    v.Text("Homepage", z.Homepage, 8);
    v.Text("FanClubHomepage", z.FanClubHomepage, 8);
    v.Text("Umisteni", z.Umisteni, 8, Od{v2});
    v.CastDruhu(z);
}

// A loan in the layout of its block version (1 to 3).
template <class V, Typu<TNMediaPujcka> T>
void Popis(V& v, T& p) {
    // Version 1 had no Kod and kept both titles with 2-byte lengths.
    const int tituly = v.Verze() == 1 ? 16 : 8;
    v.Cislo("ID", p.ID, Sirka::I32);
    v.Cislo("Typ", p.Typ, Sirka::U16);
    v.Text("Kod", p.Kod, 8, Od{2});
    v.Text("Nazev", p.Nazev, tituly);
    v.Text("PuvodniNazev", p.PuvodniNazev, tituly);
    v.Text("Interpret", p.Interpret, 8);
    v.DatumCas("DatumVydani", p.DatumVydani);
    v.DatumCas("PujcenoDne", p.PujcenoDne);
    v.DatumCas("MaVratitDne", p.MaVratitDne);
    v.Bool("Vraceno", p.Vraceno, Od{3});
    v.DatumCas("VracenoDne", p.VracenoDne);
    v.Cislo("Pujcovne", p.Pujcovne, Sirka::U16);
    v.Cislo("Splaceno", p.Splaceno, Sirka::U16);
    v.Text("CeleJmeno", p.CeleJmeno, 16);
    v.Text("Ulice", p.Ulice, 8);
    v.Text("PSC", p.PSC, 8);
    v.Text("Obec", p.Obec, 8);
    v.Text("Okres", p.Okres, 8);
    v.Text("Kraj", p.Kraj, 8);
    v.Text("Stat", p.Stat, 8);
    v.Text("PevnaLinka", p.PevnaLinka, 8);
    v.Text("CisloPrukazu", p.CisloPrukazu, 8);
    v.Text("Telefon", p.Telefon, 8);
    v.Text("Email", p.Email, 8);
    v.Text("Poznamka", p.Poznamka, 8);
}

// One entry of a code list; the list's block (version, count, DalsiID) is written by TNCiselnik.
template <class V, Typu<TNPolozkaCiselniku> T>
void Popis(V& v, T& p) {
    v.Cislo("ID", p.ID, Sirka::I32);
    v.Text("Nazev", p.Nazev, 8);
}

// One column of a column set (JSON only: the set's binary form belongs to TNSloupce).
template <class V, class T>
void PopisSloupce(V& v, T& s) {
    v.Cislo("ID", s.ID, Sirka::I32);
    v.Text("Klic", s.Klic, 8);
    v.Text("Titulek", s.Titulek, 8);
    v.Text("Popis", s.Popis, 8);
    v.Cislo("Sirka", s.Sirka, Sirka::U16);
    v.Bool("Viditelny", s.Viditelny);
    v.Bool("MenitelnaSirka", s.MenitelnaSirka);
    v.Bool("ZarovnaniVlevo", s.ZarovnaniVlevo);
    v.Cislo("MinVyskaRadku", s.MinVyskaRadku, Sirka::U16);
    v.Cislo("Radku", s.Radku, Sirka::U8);
    v.Bool("Raditelny", s.Raditelny);
    v.Bool("RaditPodle", s.RaditPodle);
    v.Bool("Vzestupne", s.Vzestupne);
}

// The JSON form of the blocks whose binary head (version, count, DalsiID) their
// classes write themselves.
template <class V, class T>
void PopisSadySloupcu(V& v, T& s) {
    v.Cislo("DalsiID", s.DalsiID, Sirka::I32);
    v.Objekty("Sloupce", s.Sloupce, [](auto& w, auto& x) { PopisSloupce(w, x); });
}

template <class V, class T>
void PopisCiselniku(V& v, T& c) {
    v.Cislo("DalsiID", c.DalsiID, Sirka::I32);
    v.Objekty("Polozky", c.Polozky, [](auto& w, auto& x) { Popis(w, x); });
}

template <class V, class T>
void PopisPujcek(V& v, T& p) {
    v.Cislo("DalsiID", p.DalsiID, Sirka::I32);
    v.Objekt("Sloupce", p.Sloupce, [](auto& w, auto& x) { PopisSadySloupcu(w, x); });
    v.Objekty("Polozky", p.Polozky, [](auto& w, auto& x) { Popis(w, x); });
}

}  // namespace diskotar::pole
