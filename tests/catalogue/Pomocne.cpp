/*
 * Builds the sample data shared by the catalogue tests and gives them byte-level access to the
 * written file. NaplnKatalog resets a catalogue and fills it from PlnyZaznam and PlnaPujcka, which
 * in turn use the small text, date and track builders. UlozDoPameti turns the result into bytes,
 * and CisloNa and ZapisCislo read and patch integers inside them. Values are numbered and varied
 * so that a field lost, cut short or swapped with its neighbour shows up in a comparison.
 */
#include "tests/catalogue/Pomocne.h"

#include <gtest/gtest.h>

#include "core/Soubor.h"
#include "core/TNVystup.h"
#include "tests/support/DocasnaSlozka.h"

namespace diskotar::test {

// The static local is initialised on the first call and shared afterwards. Callers get a reference
// that stays valid for the rest of the test run, so catalogues can be built from it freely.
const TNCommon& Common() {
    static const TNCommon common = [] {
        TNCommon c;
        c.NactiTabulku(TabulkaZnaku());
        return c;
    }();
    return common;
}

// n must not be negative: the cast to size_t would turn -1 into an enormous length.
TNString Dlouhy(int32_t n, char znak) {
    return TNString(std::string(static_cast<size_t>(n), znak));
}

// The date part comes from Datum and the time is filled in afterwards. Nothing is range-checked
// here, so a test can pass what it likes.
TNDatumCas Cas(uint16_t den, uint16_t mesic, uint16_t rok, uint16_t hodina, uint16_t minuta,
               uint16_t sekunda) {
    TNDatumCas d = TNDatumCas::Datum(den, mesic, rok);
    d.Hodina = hodina;
    d.Minuta = minuta;
    d.Sekunda = sekunda;
    return d;
}

namespace {

// Joins a label and a number, so Text("Stopa", 2) gives "Stopa č.2".
TNString Text(const char* co, int n) {
    return T((std::string(co) + " č." + std::to_string(n)).c_str());
}

// The track number is above 255 and the file size is negative, so a reader that took too few bytes
// or dropped the sign would return something else. With dlouhe, track 1 gets a description of 301
// bytes, otherwise of 1 byte.
TNMediaAudioStopa AudioStopa(int n, bool dlouhe) {
    TNMediaAudioStopa s;
    s.TypStopy = 2 + n;
    s.Cislo = 300 + n;
    s.Rezerva1 = 4;
    s.DelkaMinuty = 255;
    s.DelkaSekundy = 59;
    s.Nazev = Text("Stopa", n);
    s.Interpret = Text("Zpěv", n);
    s.Text = Text("Slova", n);
    s.Hudba = Text("Hudba", n);
    s.Popis = Dlouhy(dlouhe ? 300 + n : n, 'p');
    s.DatovyTok = 320;
    s.VelikostSouboru = -7;
    s.Komprese = T("MP3 VBR");
    return s;
}

// Delka is stored in one byte with a maximum of 255, so n may not exceed 55 if the record is to be
// written.
TNMediaVideoStopa VideoStopa(int n) {
    TNMediaVideoStopa s;
    s.TypStopy = 9;
    s.Delka = 200 + n;
    s.Nazev = Text("Kapitola filmu", n);
    s.Popis = Text("Popis", n);
    s.Komprese = T("H.264");
    s.DatovyTok = 8000;
    s.KompreseZvuku = T("DTS");
    s.DatovyTokZvuku = 1536;
    s.VelikostSouboru = 4400;
    s.FormatObrazu = 3;
    s.Rozliseni = T("1920x1080");
    return s;
}

}  // namespace

// NastavTyp comes first because the kind decides which of Audio(), Video() and Kniha() is non-null
// further down. For an unknown kind such as 9 all three are null and just the common fields are
// filled.
TNMediaItem PlnyZaznam(int32_t typ, int n, bool dlouhe) {
    // Picks the full length in long mode and 3 bytes in short mode.
    auto delka = [dlouhe](int32_t plna) { return dlouhe ? plna : 3; };
    TNMediaItem z;
    z.NastavTyp(typ);
    z.ID = 100 + n;
    // The two flags depend on n so that both values occur across a catalogue: records 2 and 4 are
    // Smazany, record 3 is NaSeznamuPrani.
    z.Smazany = n % 2 == 0;
    z.NaSeznamuPrani = n % 3 == 0;
    z.Vytvoreno = Cas(2, 3, 2004, 5, 6, 7);
    z.Zmeneno = Cas(8, 9, 2010, 11, 12, 13);
    z.MamShlednuto = true;
    z.Kod = Text("KÓD", n);
    z.Barva.Nastav(1, 2, static_cast<uint8_t>(n));
    z.Nazev = Text("Název", n);
    z.PuvodniNazev = Text("Original title", n);
    z.Interpret = Text("Interpret", n);
    z.DatumPorizeni = TNDatumCas::Datum(29, 2, 2008);
    z.PorizovaciCena = 65535;
    z.DatumVydani = TNDatumCas::Datum(31, 12, 1999);
    z.Jazyk = T("Česky");
    z.ZemePuvodu = T("ČR");
    z.Poznamka = Dlouhy(delka(2048), 'n');
    z.Popis = Dlouhy(delka(32000), 'd');
    z.EAN = T("8590000000001");
    z.Original = 2;
    z.Rezerva1 = true;
    z.PovolitOdeslani = false;
    z.Hodnoceni = 100;
    z.Rezerva2 = 255;
    z.IDZaznamu = -2;
    z.Odeslano = 1262304000 + n;
    z.Rezerva3 = -123456;
    z.Kategorie = {3, 1, 77};
    z.KlicovaSlova = {5};
    // Has to be true for the loan ID below to reach the file, which keeps the ID only while the
    // record is lent.
    z.Pujceno = true;
    z.IDPujcky = 40 + n;
    z.Pujcovne = 12345;
    TNMediaObal obal;
    obal.Soubor = T("img1262304000.jpg");
    // The explicit length 7 keeps the zero byte in the third place; without it the string would
    // stop after two bytes.
    obal.Nahled = TNString(std::string("\xFF\xD8\x00\x01\x02\xFF\xD9", 7));
    obal.Nazev = T("Přední strana");
    obal.Poznamka = T("Lesklý papír");
    // Two copies of one cover, the second renamed on the next line, so a mix-up of their order is
    // noticed.
    z.Obaly.Polozky = {obal, obal};
    z.Obaly[1].Nazev = T("Zadní strana");
    z.Homepage = T("http://www.example.cz");
    z.FanClubHomepage = T("http://fan.example.cz");
    z.Umisteni = T("Police 3");

    if (z.Audio()) {
        TNMediaAudio& a = *z.UpravAudio();
        a.Vydavatel = T("Vydavatel");
        a.WwwStrankyVydavatele = T("www.vydavatel.example");
        a.OSA = T("OSA 1");
        a.OchranaProtiKopirovani = true;
        a.Rezerva1 = T("rezerva 1");
        a.Rezerva2 = T("rezerva 2");
        for (int m = 0; m < 2; ++m) {
            TNMediaAudioMedium med;
            med.TypMedia = 12;
            med.Rezerva1 = 1;
            med.Rezerva2 = 2;
            med.Rezerva3 = 255;
            med.Oznaceni = Text("CD", m + 1);
            med.Nazev = Text("Disk", m);
            med.Obsah = Dlouhy(delka(255), 'o');
            med.Rezerva4 = Dlouhy(delka(1000), 'r');
            med.Stopy.Polozky = {AudioStopa(1, dlouhe), AudioStopa(2, dlouhe), AudioStopa(3, dlouhe)};
            a.Media.Polozky.push_back(med);
        }
    }
    if (z.Video()) {
        TNMediaVideo& v = *z.UpravVideo();
        // The ten texts get the numbers 0 to 9 in this order, so two fields exchanged on writing
        // or reading compare unequal.
        TNString* texty[] = {&v.Distributor, &v.WwwStrankyDistributora,
                             &v.Producent,   &v.Namet,
                             &v.Scenar,      &v.Kamera,
                             &v.Hudba,       &v.Zvuk,
                             &v.OSA,         &v.WwwStrankyIMDB};
        int i = 0;
        for (TNString* t : texty) {
            *t = Text("Video text", i++);
        }
        v.OchranaProtiKopirovani = true;
        // Does not fit 16 bits: cut to two bytes, 100000 would come back as 34464.
        v.Delka = 100000;
        v.Barevny = false;
        v.ObsahujeMenu = false;
        v.NormaObrazu = 3;
        v.FormatObrazu = 4;
        v.KvalitaObrazu = 10;
        v.Regiony = {1, 8};
        v.Zvuky = {18, 2, 3};
        v.Titulky = {7};
        TNMediaVideoPostava p;
        p.HlavniRole = true;
        p.Herec = T("Herec Jedna");
        p.Postava = T("Hrdina");
        p.TypPostavy = 14;
        v.Postavy.Polozky = {p, p};
        v.Postavy[1].HlavniRole = false;
        v.Postavy[1].Herec = T("Herečka Dvě");
        TNMediaVideoMedium med;
        med.TypMedia = 4;
        med.Rezerva1 = 9;
        med.Rezerva2 = 8;
        med.Rezerva3 = 7;
        med.Oznaceni = T("DVD 1");
        med.Nazev = T("Film");
        med.Obsah = T("Celý film a bonusy");
        med.Stopy.Polozky = {VideoStopa(1), VideoStopa(2)};
        v.Media.Polozky = {med};
    }
    if (z.Kniha()) {
        TNMediaKniha& k = *z.UpravKniha();
        k.TypKnihy = 16;
        k.WwwStrankyAutora = T("www.autor.example");
        k.NarodnostAutora = T("česká");
        k.DatumNarozeniAutora = TNDatumCas::Datum(7, 8, 1950);
        k.MistoNarozeniAutora = T("Brno");
        k.UdajeOAutorovi = Dlouhy(delka(600), 'u');
        k.JmenoPrekladatele = T("Překladatel");
        k.JmenoIlustratora = T("Ilustrátor");
        k.Nakladatelstvi = T("Nakladatelství");
        k.WwwStrankyNakladatelstvi = Dlouhy(delka(300), 'w');
        k.ISBN = T("80-7254-574-1");
        k.CisloVydani = 65535;
        k.DatumVydaniOriginalu = TNDatumCas::Datum(1, 6, 1901);
        k.FormatKnihy = T("A5");
        k.PocetStran = 1200;
        k.Desky = 3;
        k.Vazba = 5;
        k.Papir = 6;
        k.PapirovaObalka = true;
        k.Zalozka = true;
        k.ViceSvazkovaKniha = true;
        k.PocetSvazku = 12;
        k.ObsahujeObrazky = 8;
        k.KnihaJeBarevna = true;
        k.StavKnihy = 10;
        TNMediaKnihaKapitola kap;
        kap.Cislo = 1;
        kap.OdStranky = 1;
        kap.PocetStran = 30;
        kap.Nazev = T("Začátek");
        kap.Popis = Dlouhy(delka(70000), 'k');  // beyond 16 bits: the chapter text has a 32-bit length
        // Both chapters start equal; the second then gets its own number and a short text, so a
        // long text is followed by more data that must still be found.
        k.Kapitoly.Polozky = {kap, kap};
        k.Kapitoly[1].Cislo = 2;
        k.Kapitoly[1].Popis = T("Konec");
    }
    return z;
}

// With n = 1 the loan has Typ 2 and is returned, with n = 2 it has Typ 3 and is still out.
// VracenoDne is set in both cases.
TNMediaPujcka PlnaPujcka(int n) {
    TNMediaPujcka p;
    p.ID = n;
    p.Typ = 1 + n % 3;
    p.Kod = Text("KÓD", n);
    p.Nazev = Text("Půjčený titul", n);
    p.PuvodniNazev = Text("Original", n);
    p.Interpret = Text("Autor", n);
    p.DatumVydani = Cas(1, 1, 2001, 1, 2, 3);
    p.PujcenoDne = Cas(1, 3, 2010, 10, 0, 0);
    p.MaVratitDne = Cas(8, 3, 2010, 10, 0, 0);
    p.Vraceno = n % 2 == 1;
    p.VracenoDne = Cas(9, 3, 2010, 11, 30, 59);
    p.Pujcovne = 65535;
    p.Splaceno = 100 + n;
    p.CeleJmeno = Text("Jméno Příjmení", n);
    TNString* texty[] = {&p.Ulice,      &p.PSC,          &p.Obec,    &p.Okres, &p.Kraj,    &p.Stat,
                         &p.PevnaLinka, &p.CisloPrukazu, &p.Telefon, &p.Email, &p.Poznamka};
    int i = 0;
    for (TNString* t : texty) {
        *t = Text("Údaj", i++);
    }
    return p;
}

// The order of the records is relied on by other tests: index 0 is audio, 1 video, 2 book, 3 the
// unknown kind and 4 an almost empty video.
void NaplnKatalog(TNMediaList& db, bool dlouhe) {
    db.NovaDatabaze();
    db.Aplikace = T("Jiná aplikace");
    db.Vytvorena = Cas(1, 2, 2003, 4, 5, 6);
    db.NazevDatabaze = T("Sbírka");
    db.Vlastnik = T("Vlastník");
    db.ChranenaHeslem = false;
    db.Heslo = T("heslo123");
    db.PoznamkaDatabaze = Dlouhy(dlouhe ? 1024 : 4, 'z');
    // Above the IDs 101 to 104 that the filled records carry.
    db.DalsiID = 500;
    db.Zaznamy.push_back(PlnyZaznam(TypAudio, 1, dlouhe));
    db.Zaznamy.push_back(PlnyZaznam(TypVideo, 2, dlouhe));
    db.Zaznamy.push_back(PlnyZaznam(TypKniha, 3, dlouhe));
    db.Zaznamy.push_back(PlnyZaznam(9, 4, dlouhe));  // a kind this program does not know
    TNMediaItem prazdny;                             // a record as the catalogue appends it
    prazdny.NastavTyp(TypVideo);
    db.Zaznamy.push_back(std::move(prazdny));

    db.Pujcky.Polozky = {PlnaPujcka(1), PlnaPujcka(2)};
    db.Pujcky.DalsiID = 3;
    db.Pujcky.Sloupce.Sloupce[0].Viditelny = true;
    db.Pujcky.Sloupce.Sloupce[3].Sirka = 333;

    // The code lists are changed in different ways, by removing, adding and swapping entries, so
    // that reading back the defaults would not pass for reading the file.
    db.Kategorie.Odeber(0);
    db.Kategorie.Pridej(T("Vlastní kategorie"));
    db.KlicovaSlova.Pridej(T("vinyl"));
    db.KlicovaSlova.Pridej(T("podpis autora"));
    db.Regiony.Prohod(0, 7);
    db.Zvuky.Odeber(17);
    db.Titulky.Pridej(T("japonské"));

    // Set 0 has 27 columns by default, so this swaps the first with the last.
    db.Sloupce[0].Prohod(0, 26);
    db.Sloupce[1].Sloupce[4].Sirka = 400;
    db.Sloupce[3].PridejSloupec("slEAN", "EAN 2", "", 90, true, true, false, 0, 1, true);
    db.Sloupce[4].PridejSloupec("slKod", "Kód", "Pro sadu 4", 10, true, false, true, 3, 2, false);
}

// Takes a non-const catalogue because saving updates its save time and version numbers. A refused
// value is reported as a failure, but the call still returns, with whatever the output then holds.
std::vector<uint8_t> UlozDoPameti(TNMediaList& db) {
    TNVystup vystup;
    EXPECT_TRUE(db.Uloz(vystup)) << ZpravaHodnoty(vystup.ChybaZapisu());
    return vystup.Data();
}

// Reads the lowest byte first: 2C 01 00 00 gives 300. The sum is built unsigned so that a set top
// bit does no harm, and FF FF FF FF becomes -1. A position too near the end throws from at().
int32_t CisloNa(const std::vector<uint8_t>& data, size_t pozice) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) {
        v |= static_cast<uint32_t>(data.at(pozice + i)) << (8 * i);
    }
    return static_cast<int32_t>(v);
}

// Overwrites the lowest sirka bytes in place, lowest first, and does not lengthen the buffer.
// Writing 3 with sirka 2 gives 03 00. sirka must stay within 1 to 4, as a 32-bit value cannot be
// shifted further.
void ZapisCislo(std::vector<uint8_t>& data, size_t pozice, int32_t hodnota, int sirka) {
    for (int i = 0; i < sirka; ++i) {
        data.at(pozice + static_cast<size_t>(i)) =
            static_cast<uint8_t>(static_cast<uint32_t>(hodnota) >> (8 * i));
    }
}

std::vector<uint8_t> NactiData(const std::string& jmeno) {
    std::vector<uint8_t> data;
    EXPECT_TRUE(NactiCelySoubor(std::filesystem::path(DISKOTAR_TEST_DATA) / jmeno, data)) << jmeno;
    return data;
}

}  // namespace diskotar::test
