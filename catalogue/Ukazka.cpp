/*
 * Fills the catalogue with sample records: one audio, one video and one book. Each is first added
 * by Pridej, which returns its index, and its fields are then set in place in Zaznamy. The three
 * blocks are independent, so a failed addition skips just its own sample. Fields not assigned here
 * keep whatever Pridej gave them.
 */
#include "catalogue/TNMediaList.h"

namespace diskotar {

namespace {

void Nastav(TNString& pole, const char* utf8) {
    // The source literals are UTF-8 and must pass through ZUtf8, because record texts are held in
    // another encoding.
    pole = TNString::ZUtf8(utf8);
}

}  // namespace

void TNMediaList::VytvorUkazku() {
    // Three records that show a first-time user what a filled record looks like.
    // The samples are invented; the EAN codes and the other fixed values are the
    // program's own.
    int32_t i = Pridej(TypAudio);
    // A negative index means that no record was added, and using it as a subscript would reach
    // outside Zaznamy.
    if (i >= 0) {
        // The reference lives only in this block: the next Pridej may move the records as Zaznamy
        // grows, so each sample takes a new one.
        TNMediaItem& z = Zaznamy[static_cast<size_t>(i)];
        Nastav(z.Nazev, "Světla nad přehradou");
        Nastav(z.PuvodniNazev, "Světla nad přehradou");
        Nastav(z.Interpret, "Modrý horizont");
        z.DatumVydani = TNDatumCas::Datum(1, 1, 2005);
        Nastav(z.Poznamka, "Druhé studiové album brněnské kapely, nahrané během jediného léta na chalupě.");
        Nastav(
            z.Popis,
            "1. Ranní vlak\n2. Světla nad přehradou\n3. Papírový drak\n4. Na konci ulice\n5. Zimní zahrada\n"
            "6. Dopis do šuplíku\n7. Polední klid\n8. Krajina po dešti\n9. Tichá noc nad městem\n10. Návrat");
        Nastav(z.Jazyk, "Česky");
        Nastav(z.ZemePuvodu, "ČR");
        Nastav(z.Homepage, "http://www.modryhorizont.example");
        Nastav(z.EAN, "602498121320");
        // The record list shows 1 as an original and 2, used for the book below, as a copy.
        z.Original = 1;
    }

    i = Pridej(TypVideo);
    if (i >= 0) {
        TNMediaItem& z = Zaznamy[static_cast<size_t>(i)];
        Nastav(z.Nazev, "Poslední léto na Šumavě");
        Nastav(z.PuvodniNazev, "The Last Summer in the Bohemian Forest");
        Nastav(z.Interpret, "Tomáš Vrba");
        // The arguments run day, month, year.
        z.DatumVydani = TNDatumCas::Datum(28, 11, 2007);
        Nastav(z.Poznamka, "Rodinný film o prázdninách, které všechno změnily.");
        // Adjacent literals join into one text, and the line breaks in it come only from the \n
        // marks.
        Nastav(z.Popis,
               "Dvanáctiletý Jakub tráví léto u dědečka v horské vesnici na Šumavě.\n"
               "Spolu s kamarádkou Bárou objeví v lese starou hájovnu a stopy dávného příběhu.\n"
               "Když se do vesnice vrátí cizinec z fotografie nad dědečkovým stolem, musí se Jakub\n"
               "rozhodnout, komu věřit, a naučí se, že odvaha má mnoho podob.");
        Nastav(z.Jazyk, "Česky, anglicky");
        z.Original = 1;
    }

    i = Pridej(TypKniha);
    if (i >= 0) {
        TNMediaItem& z = Zaznamy[static_cast<size_t>(i)];
        Nastav(z.Nazev, "Dům u tichého jezera");
        Nastav(z.PuvodniNazev, "The House by the Quiet Lake");
        Nastav(z.Interpret, "Whitmore, Eleanor");
        z.DatumVydani = TNDatumCas::Datum(1, 1, 2004);
        Nastav(z.Popis,
               "Po smrti tety zdědí mladá učitelka Clara starý dům na břehu jezera v Minnesotě.\n"
               "V zaprášených dopisech na půdě objeví tajemství, které její rodina skrývala tři generace.\n"
               "Román o paměti, odpuštění a o tom, jak těžké je vrátit se domů.");
        Nastav(z.Jazyk, "Česky");
        Nastav(z.ZemePuvodu, "USA");
        Nastav(z.EAN, "978807254574");
        z.Original = 2;
    }
}

}  // namespace diskotar
