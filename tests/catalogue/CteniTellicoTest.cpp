/*
 * Feeds the Tellico reader with sample collections and with inputs built in memory, and checks the
 * batch it returns: prepared records with their code list names, covers and loan, a list of what
 * was left out, and an error text when the input is refused as a whole. Archives and bare XML are
 * each read both from a path and from bytes, spread over the tests. One test passes the batch on
 * to PridejDavku and looks at the catalogue; the others stop at the batch.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/CteniTellico.h"
#include "catalogue/ImportZaznamu.h"
#include "catalogue/TNMediaList.h"
#include "tests/catalogue/Pomocne.h"

namespace diskotar::test {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(DISKOTAR_TEST_DATA) / "tellico";

// A missing sample gives an empty vector, which then shows up as a failed read in the test that
// uses it.
std::vector<uint8_t> Soubor(const char* nazev) {
    std::ifstream f(kData / nazev, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

std::vector<uint8_t> Bajty(std::string_view s) {
    return {s.begin(), s.end()};
}

// A zip archive of the given entries, made in memory with the library the reader uses.
std::vector<uint8_t> Zip(const std::vector<std::pair<std::string, std::string>>& soubory) {
    zip_error_t chyba;
    zip_error_init(&chyba);
    zip_source_t* pamet = zip_source_buffer_create(nullptr, 0, 0, &chyba);
    // zip_close drops the archive's reference to the source. The extra one taken here keeps the
    // buffer alive so that the finished archive can be read back from it; zip_source_free below
    // gives it up.
    zip_source_keep(pamet);
    zip_t* zip = zip_open_from_source(pamet, ZIP_TRUNCATE, &chyba);
    EXPECT_NE(zip, nullptr);
    for (const auto& [nazev, obsah] : soubory) {
        // The last argument of zip_source_buffer, 1, makes libzip release the copy with free(), so
        // it has to come from malloc and not from new. The extra byte avoids a request for zero
        // bytes when an entry is empty.
        auto* kopie = static_cast<char*>(malloc(obsah.size() + 1));
        std::copy(obsah.begin(), obsah.end(), kopie);
        zip_source_t* s = zip_source_buffer(zip, kopie, obsah.size(), 1);
        EXPECT_GE(zip_file_add(zip, nazev.c_str(), s, ZIP_FL_ENC_UTF_8), 0);
    }
    // The entries are packed and written only here; before this call the buffer holds no archive
    // to read.
    EXPECT_EQ(zip_close(zip), 0);
    std::vector<uint8_t> data;
    zip_stat_t stat;
    // If the buffer cannot be examined or opened, the result is an empty vector.
    if (zip_source_stat(pamet, &stat) == 0 && zip_source_open(pamet) == 0) {
        data.resize(stat.size);
        zip_source_read(pamet, data.data(), stat.size);
        zip_source_close(pamet);
    }
    zip_source_free(pamet);
    zip_error_fini(&chyba);
    return data;
}

// Finds a record by its title, so a test does not depend on the order of the batch. The reference
// points into the batch, which has to outlive it: pass a named batch, not a temporary one.
const TNPripravenyZaznam& Podle(const TNDavkaImportu& d, const char* nazev) {
    const auto it = std::find_if(d.Zaznamy.begin(), d.Zaznamy.end(),
                                 [&](const TNPripravenyZaznam& z) { return z.Zaznam.Nazev == T(nazev); });
    EXPECT_NE(it, d.Zaznamy.end()) << nazev;
    return *it;
}

TEST(CteniTellico, BooksArchiveGivesFieldsCodeListNamesCoversAndTheLoan) {
    const TNDavkaImportu d = NactiTellico(kData / "book.tc");
    ASSERT_TRUE(d.Ok) << d.Chyba;
    EXPECT_EQ(d.Format, "Tellico");
    ASSERT_EQ(d.Zaznamy.size(), 2u);
    // "Ådne Sørensen" keeps its base letters, the star of a keyword becomes "?".
    EXPECT_EQ(d.Zmeneno, 2);
    const TNPripravenyZaznam& a = d.Zaznamy[0];
    const TNMediaItem& z = a.Zaznam;
    EXPECT_EQ(z.Typ, TypKniha);
    EXPECT_EQ(z.Nazev, T("Žluťoučký kůň úpěl ďábelské ódy"));
    EXPECT_EQ(z.PuvodniNazev, T("Zażółć gęślą jaźń"));
    EXPECT_EQ(z.Interpret, T("Božena Němcová, Adne Sorensen"));
    EXPECT_EQ(z.DatumVydani.Rok, 1998);
    // The two years go to different places: the edition's to the common record, the original's to
    // the book part.
    EXPECT_EQ(z.Kniha()->DatumVydaniOriginalu.Rok, 1855);
    EXPECT_EQ(z.Kniha()->ISBN, T("80-7252-012-1"));
    EXPECT_EQ(z.Kniha()->PocetStran, 312);
    EXPECT_EQ(z.Kniha()->FormatKnihy, T("Hardback"));
    EXPECT_EQ(z.Kniha()->Nakladatelstvi, T("Nakladatelství Práh"));
    EXPECT_EQ(z.Kniha()->JmenoPrekladatele, T("Jan Größe"));
    EXPECT_EQ(z.Jazyk, T("Czech"));
    EXPECT_TRUE(z.MamShlednuto);
    EXPECT_EQ(z.Hodnoceni, 80);  // 4 of 5
    EXPECT_EQ(a.Kategorie, (std::vector<TNString>{T("Fiction"), T("Classic")}));
    EXPECT_EQ(a.KlicovaSlova, (std::vector<TNString>{T("babička"), T("? favourite")}));
    EXPECT_EQ(z.Popis, T("Příběh babičky a jejích vnoučat."));
    // Comments first, then what has no field of its own under Tellico's titles.
    EXPECT_EQ(z.Poznamka, T("Übung macht den Meister.\r\nEdition: 2.\r\nSeries: Česká klasika\r\n"
                            "Series Number: 3"));
    ASSERT_EQ(a.Obaly.size(), 1u);
    EXPECT_EQ(a.Obaly[0].Nazev, "c7d25f8ea00be231c8834118473f999e.jpeg");
    EXPECT_EQ(a.Obaly[0].Data.size(), 871u);
    ASSERT_TRUE(a.Pujcka);
    EXPECT_EQ(a.Pujcka->CeleJmeno, T("Jiří Dvořák"));
    EXPECT_EQ(a.Pujcka->PujcenoDne, TNDatumCas::Datum(3, 1, 2027));
    EXPECT_EQ(a.Pujcka->MaVratitDne, TNDatumCas::Datum(15, 2, 2027));
    EXPECT_EQ(a.Pujcka->Poznamka, T("Vrátit před Vánocemi"));

    const TNPripravenyZaznam& b = d.Zaznamy[1];
    // One star is worth 20 points, so five give 100, as four gave 80 above.
    EXPECT_EQ(b.Zaznam.Hodnoceni, 100);
    EXPECT_EQ(b.Zaznam.Poznamka, T("Subtitle: Sci-fi"));
    EXPECT_FALSE(b.Pujcka);
    // The PNG is listed as left out already in the preview, and its bytes are not kept.
    EXPECT_TRUE(b.Obaly.empty());
    ASSERT_EQ(d.Preskoceno.size(), 1u);
    EXPECT_NE(d.Preskoceno[0].find("Solaris"), std::string::npos);
    EXPECT_NE(d.Preskoceno[0].find("PNG"), std::string::npos);
}

TEST(CteniTellico, MusicTracksMakeOneMediumAndALoanWithoutDueDateIsDueThatDay) {
    const TNDavkaImportu tc = NactiTellico(kData / "music.tc");
    ASSERT_TRUE(tc.Ok) << tc.Chyba;
    const TNMediaItem& z = Podle(tc, "Mezi horami").Zaznam;
    EXPECT_EQ(z.Typ, TypAudio);
    EXPECT_EQ(z.Interpret, T("Čechomor, Jaromír Nohavica"));
    EXPECT_EQ(z.Audio()->Vydavatel, T("Universal Music"));
    EXPECT_EQ(z.Hodnoceni, 60);
    // All three tracks land on one medium; the reader does not make a medium for each track.
    ASSERT_EQ(z.Audio()->Media.Pocet(), 1);
    const TNMediaAudioMedium& m = z.Audio()->Media[0];
    EXPECT_EQ(m.TypMedia, 1);  // CD
    ASSERT_EQ(m.Stopy.Pocet(), 3);
    EXPECT_EQ(m.Stopy[2].Cislo, 3);
    EXPECT_EQ(m.Stopy[2].Nazev, T("Těšínská"));
    EXPECT_EQ(m.Stopy[2].Interpret, T("Jaromír Nohavica"));
    // The length is split in two numbers: 12 minutes and 7 seconds for this track.
    EXPECT_EQ(m.Stopy[2].DelkaMinuty, 12);
    EXPECT_EQ(m.Stopy[2].DelkaSekundy, 7);
    EXPECT_EQ(Podle(tc, "Kind of Blue").Zaznam.Audio()->Media[0].TypMedia, 12);  // vinyl

    const TNDavkaImportu xml = NactiTellico(Soubor("music.xml"));
    ASSERT_TRUE(xml.Ok) << xml.Chyba;
    const TNPripravenyZaznam& p = Podle(xml, "Mezi horami");
    ASSERT_TRUE(p.Pujcka);
    EXPECT_EQ(p.Pujcka->CeleJmeno, T("Paweł Wiśniewski"));
    // The loan date stands in for the missing due date, so a loan taken over from such a file has
    // one.
    EXPECT_EQ(p.Pujcka->MaVratitDne, p.Pujcka->PujcenoDne);
}

TEST(CteniTellico, VideoArchiveAndBareXmlGiveTheSameRecords) {
    // Here the archive comes as bytes and the XML as a path, the reverse of the music test, so the
    // two together cover both ways in for both formats.
    const TNDavkaImportu tc = NactiTellico(Soubor("video.tc"));
    const TNDavkaImportu xml = NactiTellico(kData / "video.xml");
    ASSERT_TRUE(tc.Ok) << tc.Chyba;
    ASSERT_TRUE(xml.Ok) << xml.Chyba;
    ASSERT_EQ(tc.Zaznamy.size(), 2u);
    ASSERT_EQ(xml.Zaznamy.size(), 2u);
    const TNPripravenyZaznam& a = Podle(tc, "Pelíšky");
    const TNMediaItem& z = a.Zaznam;
    EXPECT_EQ(z.Typ, TypVideo);
    EXPECT_EQ(z.PuvodniNazev, T("Cosy Dens"));
    EXPECT_EQ(z.Interpret, T("Jan Hřebejk"));
    EXPECT_EQ(z.ZemePuvodu, T("Czech Republic"));
    EXPECT_EQ(z.DatumVydani.Rok, 1999);
    EXPECT_EQ(z.Hodnoceni, 80);
    EXPECT_EQ(z.Video()->Delka, 115);
    EXPECT_EQ(z.Video()->Scenar, T("Petr Šabach"));
    ASSERT_EQ(z.Video()->Media.Pocet(), 1);
    EXPECT_EQ(z.Video()->Media[0].TypMedia, 4);  // DVD
    ASSERT_EQ(z.Video()->Postavy.Pocet(), 2);
    EXPECT_EQ(z.Video()->Postavy[1].Herec, T("Jiří Kodet"));
    EXPECT_EQ(z.Video()->Postavy[1].Postava, T("Kraus"));
    EXPECT_EQ(a.Kategorie, (std::vector<TNString>{T("Comedy"), T("Drama")}));
    EXPECT_EQ(Podle(tc, "Das Boot").Zaznam.Video()->Media[0].TypMedia, 6);  // Blu-ray
    // Compared index by index, so both forms also have to keep the same order. The covers are not
    // part of Zaznam and are compared separately below.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(tc.Zaznamy[i].Zaznam, xml.Zaznamy[i].Zaznam);
    }
    // The bare file embeds the picture the archive keeps in images/.
    const TNPripravenyZaznam& b = Podle(xml, "Pelíšky");
    ASSERT_EQ(a.Obaly.size(), 1u);
    ASSERT_EQ(b.Obaly.size(), 1u);
    EXPECT_EQ(a.Obaly[0].Data, b.Obaly[0].Data);
}

TEST(CteniTellico, BatchAddsCodeListNamesAndTheLoan) {
    TNMediaList db(Common());
    db.NovaDatabaze();
    // Counted beforehand because the check is on the growth: the first book brings two category
    // names and the second one more, which gives the 3 below.
    const int32_t kategorii = db.Kategorie.Pocet();
    TNDavkaImportu d = NactiTellico(kData / "book.tc");
    const TNVysledekImportu v = PridejDavku(d, db, false);
    ASSERT_TRUE(v.Ok) << v.Chyba;
    EXPECT_EQ(v.Pridano, 2);
    EXPECT_EQ(db.Kategorie.Pocet(), kategorii + 3);
    // The code list gets the keyword as converted, with "?" for the star, because that is the form
    // the record refers to.
    EXPECT_GE(db.KlicovaSlova.NajdiNazev(T("? favourite"), true), 0);
    const TNMediaItem& z = db.Zaznamy[0];
    EXPECT_EQ(z.Kategorie.size(), 2u);
    ASSERT_TRUE(z.Pujceno);
    ASSERT_EQ(db.Pujcky.Pocet(), 1);
    // Record and loan are tied by the loan's ID; the title is copied into the loan as well.
    EXPECT_EQ(db.Pujcky.Polozky[0].ID, z.IDPujcky);
    EXPECT_EQ(db.Pujcky.Polozky[0].Nazev, z.Nazev);
    EXPECT_EQ(db.Pujcky.Polozky[0].CeleJmeno, T("Jiří Dvořák"));
}

TEST(CteniTellico, FileLeavingTheDefaultFieldsUndeclaredReadsTheSame) {
    const TNDavkaImportu d = NactiTellico(Bajty(
        "<tellico xmlns=\"http://periapsis.org/tellico/\"><collection type=\"3\"><fields><field "
        "name=\"_default\"/></fields><entry "
        "id=\"1\"><title>Pelíšky</title><year>1999</year><rating>4</rating>"
        "<cdate><year>2027</year><month>01</month><day>03</day></cdate></entry></collection></tellico>"));
    ASSERT_TRUE(d.Ok) << d.Chyba;
    ASSERT_EQ(d.Zaznamy.size(), 1u);
    const TNMediaItem& z = d.Zaznamy[0].Zaznam;
    EXPECT_EQ(z.DatumVydani.Rok, 1999);
    EXPECT_EQ(z.Hodnoceni, 80);
    // The entry's cdate has no place in the record. It must not slip into the note as a field
    // without a counterpart, which is where undeclared names could otherwise end up.
    EXPECT_TRUE(z.Poznamka.Prazdny()) << z.Poznamka.Utf8();
}

TEST(CteniTellico, OtherCollectionTypeIsRefusedByName) {
    // The text is compared whole because it has to name the kind and its number, 8, besides what
    // can be imported.
    const TNDavkaImportu d = NactiTellico(kData / "coin.xml");
    EXPECT_FALSE(d.Ok);
    EXPECT_TRUE(d.Zaznamy.empty());
    EXPECT_EQ(d.Chyba,
              "Sbírku Tellico typu „mince (typ 8)“ nelze importovat; importovat lze sbírky knih, "
              "videa a hudby.");
}

// Builds a book collection (type 2) with one entry. zaznam is inserted as raw XML, so a case may
// put entities or nested elements in it; pred goes before the root element, the only place where a
// DOCTYPE may stand.
std::string Kniha(const std::string& zaznam, const std::string& pred = "") {
    return pred +
           "<tellico xmlns=\"http://periapsis.org/tellico/\" syntaxVersion=\"11\"><collection type=\"2\">"
           "<fields><field name=\"title\" type=\"1\"/><field name=\"cover\" type=\"10\"/></fields>"
           "<entry id=\"1\">" +
           zaznam + "</entry></collection></tellico>";
}

struct PripadPoskozeni {
    const char* Nazev;
    std::vector<uint8_t> Data;
    const char* Zprava;  // part of the refusal; nullptr: read, the picture left out
};

std::vector<PripadPoskozeni> Poskozene() {
    const std::vector<uint8_t> kniha = Soubor("book.tc");
    std::string hloubka;
    // Each turn wraps the text once more, which makes 40 elements inside one another within the
    // title.
    for (int i = 0; i < 40; ++i) {
        hloubka = "<a>" + hloubka + "</a>";
    }
    // Ten levels of ten references each: 10^10 letters if anything expanded them.
    std::string smich = "<!DOCTYPE tellico [<!ENTITY a \"aaaaaaaaaa\">";
    // Each entity holds ten references to the one declared just before it: b stands for 100
    // letters, c for 1,000, and so on up to k, which the title refers to.
    for (char c = 'b'; c <= 'k'; ++c) {
        smich += std::string("<!ENTITY ") + c + " \"";
        for (int i = 0; i < 10; ++i) {
            smich += std::string("&") + static_cast<char>(c - 1) + ";";
        }
        smich += "\">";
    }
    smich += "]>";
    // The 17 MiB of zeros pack to very little, so the limit has to look at the unpacked size. The
    // picture outside images/ is stored under both spellings, so it is left out because of its
    // name and not because no entry matches. The 150 characters of the last case end inside the
    // second field declaration, before any entry.
    return {
        {"truncated zip", {kniha.begin(), kniha.begin() + static_cast<long>(kniha.size() / 2)}, "poškozený"},
        {"zip without tellico.xml", Zip({{"readme.txt", "hello"}}), "chybí soubor tellico.xml"},
        {"picture of 17 MiB packed small",
         Zip({{"tellico.xml", Kniha("<title>A</title><cover>a.jpeg</cover>")},
              {"images/a.jpeg", std::string(17u << 20, '\0')}}),
         "větší, než import přijímá"},
        {"picture named outside images/",
         Zip({{"tellico.xml", Kniha("<title>A</title><cover>../x.jpeg</cover>")},
              {"x.jpeg", "\xFF\xD8\xFF"},
              {"images/../x.jpeg", "\xFF\xD8\xFF"}}),
         nullptr},
        {"entity expansion", Bajty(Kniha("<title>&k;</title>", smich)), "Soubor XML"},
        {"external entity",
         Bajty(Kniha("<title>&x;</title>", "<!DOCTYPE tellico [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>")),
         "DTD"},
        {"external DTD",
         Bajty(Kniha("<title>&x;</title>", "<!DOCTYPE tellico SYSTEM \"http://127.0.0.1:9/t.dtd\">")),
         "entity"},
        {"too deep", Bajty(Kniha("<title>" + hloubka + "</title>")), "hlouběji"},
        {"other XML", Bajty("<?xml version=\"1.0\"?><html><body/></html>"), "není sbírka programu Tellico"},
        {"XML cut short", Bajty(Kniha("<title>A</title>").substr(0, 150)), "poškozený, neúplný"},
    };
}

TEST(CteniTellico, DamagedInputsAreRefusedOrLeftOutWithinBounds) {
    for (const PripadPoskozeni& p : Poskozene()) {
        SCOPED_TRACE(p.Nazev);
        const auto zacatek = std::chrono::steady_clock::now();
        const TNDavkaImportu d = NactiTellico(p.Data);
        // The bound catches an input that is refused in the end but only after being expanded or
        // unpacked at length. A steady clock keeps a change of the system time out of the
        // measurement.
        EXPECT_LT(std::chrono::steady_clock::now() - zacatek, std::chrono::seconds(20));
        // Without a message the file itself is good: the record must arrive, with the picture
        // missing and one line saying so.
        if (!p.Zprava) {
            ASSERT_TRUE(d.Ok) << d.Chyba;
            ASSERT_EQ(d.Zaznamy.size(), 1u);
            EXPECT_TRUE(d.Zaznamy[0].Obaly.empty());
            ASSERT_EQ(d.Preskoceno.size(), 1u);
            continue;
        }
        EXPECT_FALSE(d.Ok);
        EXPECT_TRUE(d.Zaznamy.empty());
        // Only a fragment is compared, enough to tell that the input was refused for its own
        // reason and not for another.
        EXPECT_NE(d.Chyba.find(p.Zprava), std::string::npos) << d.Chyba;
    }
}

}  // namespace
}  // namespace diskotar::test
