/*
 * Runs one diskotar-cli command: it picks a handler from the first argument, reads the input file
 * into a model in memory, and prints, checks, converts or saves that model. Spust at the end
 * builds a Prikaz, whose handlers share its streams, m_common and the name of the last database
 * read. The database commands go through Nacti and Uloz, which hold the password prompt, the error
 * texts and the wiping. The dump, check and resave commands first tell the kind of file by its
 * signature and hand other kinds to OstatniSoubor. A handler returns the exit code, and a nonzero
 * code from a helper is passed straight up.
 */
#include "tools/Nastroj.h"

#include <charconv>
#include <fstream>
#include <istream>
#include <memory>
#include <numeric>
#include <optional>
#include <ostream>
#include <span>
#include <string_view>
#include <system_error>

#include "catalogue/CteniTellico.h"
#include "catalogue/ExportCsv.h"
#include "catalogue/IHodnotyDatabaze.h"
#include "catalogue/ImportZaznamu.h"
#include "catalogue/ObalyImportu.h"
#include "catalogue/SlozkaObalu.h"
#include "catalogue/Statistika.h"
#include "catalogue/TNMediaList.h"
#include "catalogue/UlozeniExportu.h"
#include "contacts/IHodnotyKontaktu.h"
#include "contacts/TNKontakty.h"
#include "core/Cp1250.h"
#include "core/Soubor.h"
#include "core/TNCommon.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"
#include "core/VymazTajne.h"
#include "platform/KonzoleZpravy.h"
#include "platform/OchranaDatSodium.h"
#include "settings/TNSetup.h"
#include "tools/Generator.h"
#include "tools/Heslo.h"
#include "tools/JsonDatabaze.h"
#include "tools/JsonOstatni.h"

namespace diskotar::nastroj {

namespace fs = std::filesystem;

namespace {

// The help text states this default as well, so the two have to change together.
constexpr uint64_t kVychoziSemeno = 1;

// In C++20 u8string gives char8_t elements, which std::string does not accept, so the bytes are
// copied over one by one. The result is UTF-8 on each platform, whereas cesta.string() follows the
// native narrow encoding.
std::string Utf8Cesty(const fs::path& cesta) {
    const auto u8 = cesta.u8string();
    return std::string(u8.begin(), u8.end());
}

// The covers folder of the tool's output follows the output file; the tool has no user
// settings, no data folder and no portable installation.
class HodnotyNastroje final : public IHodnotyDatabaze {
public:
    // The setters drop what they are given and the getters answer with constants, so nothing
    // stored through this interface during one step can be read back in a later one.
    fs::path SouborMediaList() const override { return {}; }
    void NastavSouborMediaList(const fs::path&) override {}
    bool PrvniSouborMediaListUspesneOtevren() const override { return false; }
    void NastavPrvniSouborMediaListUspesneOtevren(bool) override {}
    int32_t PocetSpusteni() const override { return 0; }
    void NastavZalozkaMediaListu(int32_t) override {}
    bool PovolitZalohovaniMediaListu() const override { return false; }
    void NastavPovolitZalohovaniMediaListu(bool) override {}
    fs::path SlozkaZalohovaniMediaListu() const override { return {}; }
    bool PamatovatHesloDB() const override { return false; }
    TNString ZapamatovaneHesloDB() const override { return {}; }
    TNString VlozeneHesloDB() const override { return {}; }
    void NastavVlozeneHesloDB(const TNString&) override {}
    // Unlike the other folder getters this one gives a real path. This overload of current_path
    // throws filesystem_error when the working directory cannot be determined.
    fs::path SlozkaDat() const override { return fs::current_path(); }
    bool PrenosnaInstalace() const override { return false; }
};

// UlozKatalog stamps the file with the clock's "now"; a file rebuilt from JSON
// must carry the document's own time, so the clock reads that time while the
// catalogue is written. The tool is single-threaded and nothing else in it reads
// the clock meanwhile; the system clock is back when the guard goes.
TNDatumCas g_casUlozeni;
// TNHodiny is handed a plain function without arguments, which cannot carry a value of its own, so
// the time reaches it through g_casUlozeni.
TNDatumCas CasUlozeni() {
    return g_casUlozeni;
}

class HodinyUlozeni {
public:
    // The time is stored before the clock is switched over, so the replaced clock cannot hand out
    // a time left from an earlier guard.
    explicit HodinyUlozeni(const TNDatumCas& cas) {
        g_casUlozeni = cas;
        TNHodiny::Nastav(&CasUlozeni);
    }
    // The destructor goes back to the system clock and not to whatever was set before, so two of
    // these guards must not be nested: the end of the inner one would also end the effect of the
    // outer one.
    ~HodinyUlozeni() { TNHodiny::Nastav(nullptr); }
    // A copy would reset the clock when it is destroyed, while the original is still meant to hold
    // it.
    HodinyUlozeni(const HodinyUlozeni&) = delete;
    HodinyUlozeni& operator=(const HodinyUlozeni&) = delete;
};

// The database password read from a file stays in the model while a command
// works with it and is wiped when the command ends, whatever way it ends.
class StrazHesla {
public:
    // Only a reference is kept, so the guard has to be declared after the database it watches.
    // Locals are destroyed in reverse order, which lets the wipe run while db still exists.
    explicit StrazHesla(TNMediaList& db) : m_db(db) {}
    ~StrazHesla() { VymazTajne(m_db.Heslo); }
    // The end of a copy would wipe the password while the command still needs it, for example
    // before Uloz has written the file.
    StrazHesla(const StrazHesla&) = delete;
    StrazHesla& operator=(const StrazHesla&) = delete;

private:
    TNMediaList& m_db;
};

// The tool reads and writes an address book in memory only: no setting and no
// folder of an installation takes part.
struct BezNastaveniKontaktu final : IHodnotyKontaktu {
    fs::path SouborKontakty() const override { return {}; }
    void NastavSouborKontakty(const fs::path&) override {}
    bool PrvniSouborKontaktyUspesneOtevren() const override { return false; }
    void NastavPrvniSouborKontaktyUspesneOtevren(bool) override {}
    bool PovolitZalohovaniKontaktu() const override { return false; }
    void NastavPovolitZalohovaniKontaktu(bool) override {}
    fs::path SlozkaZalohovaniKontaktu() const override { return {}; }
    fs::path SlozkaDat() const override { return {}; }
    bool PrenosnaInstalace() const override { return false; }
};

// One run of the tool. The streams and the environment are held by reference, so they must outlive
// the object; the instance made by the free function Spust lives just for that call.
class Prikaz {
public:
    Prikaz(std::istream& vstup, std::ostream& vystup, std::ostream& chyby, const TNProstredi& prostredi)
        : m_vstup(vstup),
          m_vystup(vystup),
          m_chyby(chyby),
          m_prostredi(prostredi),
          m_common(prostredi.SlozkaProgramu) {}

    // Help that was asked for goes to the output with KodOk, while a call without arguments prints
    // the same text to the error stream and returns KodPouziti, so a script can tell the two
    // apart.
    int Spust(const std::vector<std::string>& a) {
        if (a.empty()) {
            m_chyby << Napoveda();
            return KodPouziti;
        }
        const std::string& prikaz = a[0];
        const std::vector<std::string> arg(a.begin() + 1, a.end());
        if (prikaz == "--help" || prikaz == "-h" || prikaz == "help") {
            m_vystup << Napoveda();
            return KodOk;
        }
        // The generate and import commands take a varying number of arguments, so they stand
        // outside the table below and check their arguments themselves.
        if (prikaz == "generate") {
            return Generuj(arg);
        }
        if (prikaz == "import") {
            return Importuj(arg);
        }
        struct Definice {
            const char* Nazev;
            size_t PocetArgumentu;
            const char* Pouziti;
            int (Prikaz::*Funkce)(const std::vector<std::string>&);
        };
        // The number of arguments is compared exactly before the handler is called, which is why
        // handlers may use a[0] and a[1] without testing the size. For example, resave with one
        // argument has size 1 against 2 and ends in the usage message. A wrong number here would
        // let a handler index past the end of its vector.
        static constexpr Definice kPrikazy[] = {
            {"info", 1, "info SOUBOR", &Prikaz::Info},
            {"dump", 1, "dump SOUBOR", &Prikaz::Vypis},
            {"from-json", 2, "from-json JSON VÝSTUP", &Prikaz::ZJson},
            {"resave", 2, "resave VSTUP VÝSTUP", &Prikaz::Preuloz},
            {"export-csv", 1, "export-csv SOUBOR", &Prikaz::Csv},
            {"export-html", 2, "export-html SOUBOR VÝSTUP.html", &Prikaz::Html},
            {"check", 1, "check SOUBOR", &Prikaz::Kontrola},
            {"stats", 1, "stats SOUBOR", &Prikaz::Statistiky},
            {"print", 2, "print SOUBOR VÝSTUP.pdf", &Prikaz::Tisk},
        };
        for (const Definice& d : kPrikazy) {
            if (prikaz == d.Nazev) {
                if (arg.size() != d.PocetArgumentu) {
                    return Pouziti(std::string("příkaz se zadává takto: diskotar-cli ") + d.Pouziti);
                }
                return (this->*d.Funkce)(arg);
            }
        }
        return Pouziti("neznámý příkaz „" + prikaz + "“");
    }

private:
    std::istream& m_vstup;
    std::ostream& m_vystup;
    std::ostream& m_chyby;
    const TNProstredi& m_prostredi;
    // The database last read, which the messages of its save name.
    fs::path m_nacteny;
    // The database and address book objects that the handlers create are built on this one object.
    // Being a member, it outlives them, since they are locals of the handlers.
    TNCommon m_common;

    // The closing period and the pointer to --help are added here, so callers pass the text
    // without a period at its end.
    int Pouziti(const std::string& text) {
        m_chyby << "Chybné použití: " << text << ".\nNápovědu vypíše: diskotar-cli --help\n";
        return KodPouziti;
    }
    // Messages look like the program's message boxes: the caption, then the text.
    int Chyba(const std::string& text, const std::string& titulek = "Chyba") {
        m_chyby << titulek << ": " << text << '\n';
        return KodChyba;
    }
    int Chyba(const TNZprava& z) { return Chyba(z.Text, z.Titulek); }

    // HesloZTerminalu may be unset; NoveHeslo tests the same member to decide whether a repetition
    // makes sense.
    TNZdrojHesla ZdrojHesla() const { return {&m_vstup, m_prostredi.HesloZTerminalu}; }

    // Reads a whole database; a protected one asks for its password once.
    int Nacti(const fs::path& cesta, TNMediaList& db, TNHlavicka* hlavicka = nullptr) {
        // Stored before the read, because a later failure in Uloz may have to name this source
        // file and not the output.
        m_nacteny = cesta;
        TNString kandidat;
        // The first attempt is made without asking, so a file that opens this way brings up no
        // prompt. Only SpatneHeslo leads to the question, and the file is then read a second time
        // at most; a second wrong result is final.
        TNVysledekNacteni v = db.NactiSoubor(cesta, kandidat);
        if (v == TNVysledekNacteni::SpatneHeslo) {
            TNTajnyText heslo;
            const TNVysledekHesla h = NactiHeslo(ZdrojHesla(), "Heslo databáze: ", heslo);
            if (h == TNVysledekHesla::NelzeCist) {
                return Chyba("Heslo databáze nelze načíst z terminálu.");
            }
            // A password too long for the file or with a character Windows-1250
            // cannot hold can match no stored password: it is simply wrong.
            if (h == TNVysledekHesla::Ok) {
                if (auto bajty = cp1250::ZUtf8(heslo.Pohled())) {
                    kandidat.Prirad(std::string_view(*bajty));
                    // The converted bytes are wiped once they have been handed to kandidat, and
                    // kandidat once the second read has used it, whatever result that read gives.
                    VymazTajne(*bajty);
                    v = db.NactiSoubor(cesta, kandidat);
                    VymazTajne(kandidat);
                }
            }
        }
        // When the typed password was too long or could not be converted, no second read took
        // place and v still holds SpatneHeslo, so the user gets the same message as for any other
        // wrong password.
        if (v != TNVysledekNacteni::Uspech) {
            VymazTajne(db.Heslo);
            return Chyba(ZpravaNacteni(v, cesta.string()));
        }
        // NactiSoubor reports a result and fills db, while the version and the product number that
        // Info prints come from the header. It is therefore read again from the start of the file,
        // and only for a caller that passed a pointer.
        if (hlavicka) {
            std::vector<uint8_t> zacatek;
            NactiCelySoubor(cesta, zacatek, 64);
            TNVstup vstup(zacatek);
            *hlavicka = NactiHlavicku2(vstup, TNMediaList::Podpis);
        }
        return KodOk;
    }

    // Writes the database whole through a temporary file: a refused value or a
    // failed disk leaves any previous file at cesta as it was.
    int Uloz(const fs::path& cesta, TNMediaList& db) {
        TNVystupDoSouboru vystup(cesta);
        const bool ok = db.Uloz(vystup);
        // DokonciZapis is reached only when the whole database was serialised, so a refused value
        // stops before the target file is replaced. Two flags are kept because the two failures
        // get different messages below.
        const bool zapsano = ok && vystup.DokonciZapis().Ok();
        // The buffer holds the password as the file stores it.
        if (!db.Heslo.Prazdny()) {
            auto& davka = vystup.Data();
            // Growing the vector to its capacity brings the spare bytes behind the current end
            // within reach of the wipe, and it does not reallocate, so no old block is left
            // behind. With size 700 and capacity 1024 all 1024 bytes are covered. This has to come
            // after DokonciZapis, which still needs the contents.
            davka.resize(davka.capacity());
            VymazTajne(davka);
        }
        // Tested before the general failure because the cause here lies in the source and not in a
        // value: the message names the file the database was read from, not the one being written.
        if (!ok && db.CastiNecitelne()) {
            return Chyba(ZpravaZmenenehoSouboru(m_nacteny.string()));
        }
        if (!ok) {
            return Chyba(ZpravaHodnoty(vystup.ChybaZapisu()), "Soubor nelze uložit");
        }
        // Here serialising succeeded and finishing the file did not, so the message names the
        // target path and not a value.
        if (!zapsano) {
            return Chyba(ZpravaUlozeni(cesta.string()));
        }
        return KodOk;
    }

    int Info(const std::vector<std::string>& a) {
        TNMediaList db(m_common);
        StrazHesla straz(db);
        TNHlavicka hlavicka;
        if (const int k = Nacti(a[0], db, &hlavicka); k != KodOk) {
            return k;
        }
        // Index 0 collects records whose type is outside 1 to 3, and the other indexes are the
        // types themselves. The four counts therefore add up to the number of records, while
        // deleted and wished-for records are counted a second time in their own totals.
        int32_t pocty[4] = {0, 0, 0, 0};
        int32_t smazanych = 0;
        int32_t prani = 0;
        for (const TNMediaItem& z : db.Zaznamy) {
            // The range is tested before the type is used as an index, so an unexpected value
            // cannot reach outside the array: type 2 raises pocty[2], type 7 raises pocty[0].
            ++pocty[z.Typ >= 1 && z.Typ <= 3 ? z.Typ : 0];
            smazanych += z.Smazany ? 1 : 0;
            prani += z.NaSeznamuPrani ? 1 : 0;
        }
        int32_t nevracenych = 0;
        for (const TNMediaPujcka& p : db.Pujcky.Polozky) {
            nevracenych += p.Vraceno ? 0 : 1;
        }
        // Texts in the model are Windows-1250 and the output is UTF-8, so names go through this
        // conversion before printing.
        auto t = [](const TNString& s) { return cp1250::DoUtf8(s.Pohled()); };
        m_vystup << "Soubor: " << a[0] << '\n'
                 << "Podpis: " << TNMediaList::Podpis << '\n'
                 << "Verze formátu: " << hlavicka.Verze << '\n'
                 << "Číslo produktu: " << hlavicka.DruheCislo << '\n'
                 << "Název databáze: " << t(db.NazevDatabaze) << '\n'
                 << "Aplikace: " << t(db.Aplikace) << '\n'
                 << "Vlastník: " << t(db.Vlastnik) << '\n'
                 << "Vytvořena: " << db.Vytvorena.TextDatumCas() << '\n'
                 << "Uložena: " << db.Ulozena.TextDatumCas() << '\n'
                 << "Chráněna heslem: " << (db.ChranenaHeslem ? "ano" : "ne") << '\n'
                 << "Záznamů: " << db.Pocet() << " (audio " << pocty[TypAudio] << ", video "
                 << pocty[TypVideo] << ", kniha " << pocty[TypKniha];
        // Left out when zero, so the line for a usual database lists just the three known types.
        if (pocty[0] > 0) {
            m_vystup << ", jiného typu " << pocty[0];
        }
        m_vystup << "; smazaných " << smazanych << ", na seznamu přání " << prani << ")\n"
                 << "Výpůjček: " << db.Pujcky.Pocet() << " (nevrácených " << nevracenych << ")\n"
                 << "Kategorií: " << db.Kategorie.Pocet() << '\n'
                 << "Klíčových slov: " << db.KlicovaSlova.Pocet() << '\n'
                 << "Regionů: " << db.Regiony.Pocet() << '\n'
                 << "Zvuků: " << db.Zvuky.Pocet() << '\n'
                 << "Titulků: " << db.Titulky.Pocet() << '\n';
        return KodOk;
    }

    int Vypis(const std::vector<std::string>& a) {
        if (const DruhSouboru d = Druh(a[0]); d != DruhSouboru::Databaze) {
            return OstatniSoubor(d, a, 'v');
        }
        TNMediaList db(m_common);
        StrazHesla straz(db);
        if (const int k = Nacti(a[0], db); k != KodOk) {
            return k;
        }
        ZapisJson(db, m_vystup);
        // The flush comes before the test because a full disk or a closed pipe may show only once
        // the buffered text is really written. Without it the command could return KodOk for an
        // incomplete dump.
        m_vystup.flush();
        if (!m_vystup) {
            return Chyba("Výpis se nepodařilo zapsat na standardní výstup.");
        }
        return KodOk;
    }

    int Statistiky(const std::vector<std::string>& a) {
        TNMediaList db(m_common);
        StrazHesla straz(db);
        if (const int k = Nacti(a[0], db); k != KodOk) {
            return k;
        }
        // Today's date goes in as an argument, so figures that depend on due dates can differ for
        // the same file from one day to the next.
        const TNStatistika s = SpoctiStatistiku(db, TNHodiny::Dnes());
        // Turns name and count pairs into an object, adding up the counts of equal names. For
        // ("Rock", 3) and ("Rock", 2) the first step stores 0 + 3 = 3 and the second 3 + 2 = 5; a
        // plain assignment would keep just the 2. The object keeps the order in which names first
        // appear, because ordered_json does not sort its keys.
        auto podleJmena = [](const std::vector<std::pair<std::string, int32_t>>& pary) {
            nlohmann::ordered_json j = nlohmann::ordered_json::object();
            for (const auto& [jmeno, pocet] : pary) {
                // Two entries of a code list may carry one name; the key holds both.
                const std::string klic = cp1250::DoUtf8(jmeno);
                j[klic] = j.value(klic, 0) + pocet;
            }
            return j;
        };
        // Created explicitly as an object, so a collection without any year gives {} and not null.
        nlohmann::ordered_json roky = nlohmann::ordered_json::object();
        for (const auto& [rok, pocet] : s.PodleRoku) {
            roky[std::to_string(rok)] = pocet;
        }
        nlohmann::ordered_json j;
        j["Celkem"] = s.Celkem;
        // PodleDruhu starts with audio at index 0, unlike the pocty array in Info, where index 0
        // stands for other types. The two cannot share an index.
        j["PodleDruhu"] = {
            {"Audio", s.PodleDruhu[0]}, {"Video", s.PodleDruhu[1]}, {"Kniha", s.PodleDruhu[2]}};
        j["SeznamPrani"] = s.SeznamPrani;
        j["Smazane"] = s.Smazane;
        j["Pujcene"] = s.Pujcene;
        j["PoTerminu"] = s.PoTerminu;
        j["PorizovaciCenaCelkem"] = s.CenaCelkem;
        j["PrumerneHodnoceni"] = s.PrumerneHodnoceni;
        j["PodleKategorii"] = podleJmena(s.PodleKategorii);
        j["PodleRoku"] = std::move(roky);
        j["NejcastejsiVypujcovatele"] = podleJmena(s.NejcastejsiVypujcovatele);
        return VypisJson(j);
    }

    int Csv(const std::vector<std::string>& a) {
        TNMediaList db(m_common);
        StrazHesla straz(db);
        if (const int k = Nacti(a[0], db); k != KodOk) {
            return k;
        }
        ExportujCsv(db, m_vystup);
        m_vystup.flush();
        if (!m_vystup) {
            return Chyba("Export se nepodařilo zapsat na standardní výstup.");
        }
        return KodOk;
    }

    int Html(const std::vector<std::string>& a) {
        TNMediaList db(m_common);
        StrazHesla straz(db);
        if (const int k = Nacti(a[0], db); k != KodOk) {
            return k;
        }
        // The export takes a list of record positions; 0 up to size - 1 selects the whole
        // catalogue in its own order. Three records give 0, 1, 2 and an empty catalogue gives an
        // empty list.
        std::vector<int32_t> vsechny(db.Zaznamy.size());
        std::iota(vsechny.begin(), vsechny.end(), 0);
        if (const TNVysledekExportu v = UlozExport(db, vsechny, TNFormatExportu::Html, a[1]); !v.Ok) {
            return Chyba(v.Chyba);
        }
        return KodOk;
    }

    int Tisk(const std::vector<std::string>& a) {
        // Checked before the database is read, so a build that cannot print says so at once and
        // does not ask for a password first.
        if (!m_prostredi.TiskSeznamu) {
            return Chyba("Tato sestava programu neumí tisknout (sestavena bez Qt).");
        }
        TNMediaList db(m_common);
        StrazHesla straz(db);
        if (const int k = Nacti(a[0], db); k != KodOk) {
            return k;
        }
        std::string chyba;
        if (!m_prostredi.TiskSeznamu(db, a[1], chyba)) {
            return Chyba(chyba);
        }
        return KodOk;
    }

    // The other files of the program are told by their signature.
    enum class DruhSouboru { Databaze, Kontakty, Nastaveni, Uzivatele, Aktualizace };
    // Tries the known signatures one after another, where 0 from NactiHlavicku means no match. All
    // four tests share one reader, so each of them has to see the file from its first byte. A file
    // that matches none is taken for a database, and the database reader then reports what is
    // wrong with it.
    static DruhSouboru Druh(const fs::path& cesta) {
        std::vector<uint8_t> zacatek;
        if (!NactiCelySoubor(cesta, zacatek, 64)) {
            return DruhSouboru::Databaze;  // the database reader reports the file
        }
        TNVstup vstup(zacatek);
        if (NactiHlavicku(vstup, TNKontakty::Podpis) != 0) {
            return DruhSouboru::Kontakty;
        }
        if (NactiHlavicku(vstup, TNSetup::Podpis) != 0) {
            return DruhSouboru::Nastaveni;
        }
        if (NactiHlavicku(vstup, TNSouborUzivatelu::Podpis) != 0) {
            return DruhSouboru::Uzivatele;
        }
        if (NactiHlavicku(vstup, TNUpdate::Podpis) != 0) {
            return DruhSouboru::Aktualizace;
        }
        return DruhSouboru::Databaze;
    }

    // Reads an address book in the file's own order (no sorting on the way).
    int NactiKontakty(const fs::path& cesta, TNKontakty& kontakty) {
        std::vector<uint8_t> data;
        if (!NactiCelySoubor(cesta, data)) {
            return Chyba("Soubor kontaktů \"" + cesta.string() + "\" se nepodařilo otevřít.",
                         "Kontakty nelze otevřít");
        }
        // Set before Nacti because it has to be in force while the contacts are being read; dump
        // and resave both rely on it for the order of their output.
        kontakty.Trideni = 1;
        if (!kontakty.Nacti(data)) {
            return Chyba("Soubor kontaktů \"" + cesta.string() +
                             "\" nelze načíst.\nSoubor je poškozen nebo nejde o soubor kontaktů.",
                         "Kontakty nelze otevřít");
        }
        return KodOk;
    }

    int NactiNastaveni(const fs::path& cesta, TNSetup& nastaveni) {
        std::vector<uint8_t> data;
        if (!NactiCelySoubor(cesta, data)) {
            return Chyba("Soubor nastavení " + cesta.string() + " se nepodařilo otevřít.",
                         "Soubor nelze otevřít");
        }
        // Any result other than Nacteno ends in the same message, so a caller that gets KodOk
        // holds settings that were read completely.
        if (nastaveni.Precti(data) != TNVysledekNastaveni::Nacteno) {
            return Chyba("Soubor nastavení " + cesta.string() +
                             " nelze načíst.\nSoubor je poškozen nebo nejde o soubor nastavení.",
                         "Soubor nelze otevřít");
        }
        return KodOk;
    }

    // The settings file keeps passwords encrypted with the OS user's key.
    std::unique_ptr<IOchranaDat> Ochrana() const {
        // Without a configuration folder there is no place for a key, so the models get a null
        // protection pointer. The caller owns the returned object and lends the model a raw
        // pointer to it.
        if (m_prostredi.SlozkaKonfigurace.empty()) {
            return nullptr;
        }
        return std::make_unique<OchranaDatSodium>(m_prostredi.SlozkaKonfigurace);
    }

    // Model texts must already be UTF-8 at this point: with its default settings dump throws on an
    // invalid sequence. The argument 2 is the indentation.
    int VypisJson(const nlohmann::ordered_json& j) {
        m_vystup << j.dump(2) << '\n';
        m_vystup.flush();
        if (!m_vystup) {
            return Chyba("Výpis se nepodařilo zapsat na standardní výstup.");
        }
        return KodOk;
    }

    int UlozBajty(const fs::path& cesta, const std::vector<uint8_t>& data) {
        if (!UlozSouborBezpecne(cesta, data).Ok()) {
            return Chyba("Soubor \"" + cesta.string() + "\" nelze otevřít pro zápis!", "Soubor nelze uložit");
        }
        return KodOk;
    }

    // The letter co picks the action: 'v' prints JSON, 'k' reports that the file can be read, and
    // anything else saves it again to a[1]. Only that last path touches a[1], since dump and check
    // pass a single argument. The kinds not caught by the three tests end up in the settings
    // branch, so callers must handle Databaze before calling.
    int OstatniSoubor(DruhSouboru druh, const std::vector<std::string>& a, char co) {
        if (druh == DruhSouboru::Kontakty) {
            BezNastaveniKontaktu hodnoty;
            TNKontakty kontakty(m_common, hodnoty, nullptr);
            if (const int k = NactiKontakty(a[0], kontakty); k != KodOk) {
                return k;
            }
            if (co == 'v') {
                return VypisJson(KontaktyNaJson(kontakty));
            }
            if (co == 'k') {
                m_vystup << "OK: " << a[0] << " (kontaktů " << kontakty.Pocet() << ", skupin "
                         << kontakty.Skupiny.Pocet() << ")\n";
                return KodOk;
            }
            // The address book is serialised in memory first and reaches UlozBajty only when
            // complete, so a refused value leaves the file at a[1] untouched.
            TNVystup vystup;
            if (!kontakty.Uloz(vystup)) {
                return Chyba(ZpravaHodnoty(vystup.ChybaZapisu()), "Soubor nelze uložit");
            }
            return UlozBajty(a[1], vystup.Data());
        }
        if (druh == DruhSouboru::Uzivatele) {
            return SouborUzivatelu(a, co);
        }
        if (druh == DruhSouboru::Aktualizace) {
            return SouborAktualizace(a, co);
        }
        // Declared before nastaveni, which keeps a raw pointer to it, so that it is destroyed
        // after it.
        const auto ochrana = Ochrana();
        TNSetup nastaveni(nullptr, ochrana.get());
        nastaveni.Vymaz();  // exactly the file's items, not the registered defaults
        if (const int k = NactiNastaveni(a[0], nastaveni); k != KodOk) {
            return k;
        }
        if (co == 'v') {
            return VypisJson(NastaveniNaJson(nastaveni));
        }
        if (co == 'k') {
            m_vystup << "OK: " << a[0] << " (nastavení " << nastaveni.Pocet() << ")\n";
            return KodOk;
        }
        std::vector<uint8_t> data;
        if (!nastaveni.Zapis(data)) {
            return Chyba("Soubor nastavení nelze zapsat.", "Soubor nelze uložit");
        }
        // The result is kept in a variable so that the buffer is wiped after a failed write as
        // well as after a successful one.
        const int k = UlozBajty(a[1], data);
        VymazTajne(data);
        return k;
    }

    int SouborUzivatelu(const std::vector<std::string>& a, char co) {
        std::vector<uint8_t> data;
        if (!NactiCelySoubor(a[0], data)) {
            return Chyba("Soubor uživatelů " + a[0] + " se nepodařilo otevřít.", "Soubor nelze otevřít");
        }
        // As with the settings, the protection object must live longer than the model that borrows
        // it.
        const auto ochrana = Ochrana();
        TNUzivatele uzivatele(nullptr, ochrana.get());
        if (uzivatele.Precti(data) != TNVysledekUzivatelu::Nacteno) {
            return Chyba("Soubor uživatelů " + a[0] +
                             " nelze načíst.\nSoubor je poškozen nebo nejde o soubor uživatelů.",
                         "Soubor nelze otevřít");
        }
        if (co == 'v') {
            return VypisJson(UzivateleNaJson(uzivatele));
        }
        if (co == 'k') {
            m_vystup << "OK: " << a[0] << " (účtů " << uzivatele.Pocet() << ")\n";
            return KodOk;
        }
        std::vector<uint8_t> novy;
        if (!uzivatele.Zapis(novy)) {
            return Chyba("Soubor uživatelů nelze zapsat.", "Soubor nelze uložit");
        }
        // The bytes of the accounts file are wiped in both outcomes, which is why the code is not
        // returned directly from UlozBajty.
        const int k = UlozBajty(a[1], novy);
        VymazTajne(novy);
        return k;
    }

    int SouborAktualizace(const std::vector<std::string>& a, char co) {
        std::vector<uint8_t> data;
        if (!NactiCelySoubor(a[0], data)) {
            return Chyba("Soubor aktualizace " + a[0] + " se nepodařilo otevřít.", "Soubor nelze otevřít");
        }
        TNUpdate aktualizace;
        if (!aktualizace.Precti(data)) {
            return Chyba("Soubor aktualizace " + a[0] +
                             " nelze načíst.\nSoubor je poškozen nebo nejde o soubor aktualizace.",
                         "Soubor nelze otevřít");
        }
        if (co == 'v') {
            return VypisJson(AktualizaceNaJson(aktualizace));
        }
        if (co == 'k') {
            m_vystup << "OK: " << a[0] << " (souborů " << aktualizace.Soubory.size() << ")\n";
            return KodOk;
        }
        TNVystup vystup;
        if (!aktualizace.Zapis(vystup)) {
            return Chyba(ZpravaHodnoty(vystup.ChybaZapisu()), "Soubor nelze uložit");
        }
        return UlozBajty(a[1], vystup.Data());
    }

    // For a database the check is a complete read through Nacti, password included, so OK means
    // the same reading succeeded that the other commands start with.
    int Kontrola(const std::vector<std::string>& a) {
        if (const DruhSouboru d = Druh(a[0]); d != DruhSouboru::Databaze) {
            return OstatniSoubor(d, a, 'k');
        }
        TNMediaList db(m_common);
        StrazHesla straz(db);
        if (const int k = Nacti(a[0], db); k != KodOk) {
            return k;
        }
        m_vystup << "OK: " << a[0] << " (záznamů " << db.Pocet() << ", výpůjček " << db.Pujcky.Pocet()
                 << ")\n";
        return KodOk;
    }

    int Preuloz(const std::vector<std::string>& a) {
        if (const DruhSouboru d = Druh(a[0]); d != DruhSouboru::Databaze) {
            return OstatniSoubor(d, a, 'p');
        }
        TNMediaList db(m_common);
        StrazHesla straz(db);
        if (const int k = Nacti(a[0], db); k != KodOk) {
            return k;
        }
        return Uloz(a[1], db);
    }

    int ZJson(const std::vector<std::string>& a) {
        std::error_code ec;
        std::ifstream text;
        // On some platforms a stream opens a directory without complaint and fails only when
        // reading. Leaving the stream closed gives a directory the same message as a missing file.
        // An error in is_directory itself counts as false, and the open below then decides.
        if (!fs::is_directory(a[0], ec)) {
            text.open(a[0], std::ios::binary);
        }
        if (!text.is_open()) {
            return Chyba("Soubor " + a[0] + " se nepodařilo přečíst.", "Soubor nelze otevřít");
        }
        TNMediaList db(m_common);
        StrazHesla straz(db);
        const TNVysledekJson v = JsonNaDatabazi(text, db);
        // A refused document may leave db partly filled, so the command ends here, before the
        // output path is touched.
        if (!v.Ok) {
            return Chyba(v.Chyba + "\nSoubor " + a[1] + " nebyl zapsán.", "Chybný dokument JSON");
        }
        // The password is asked for only once the whole document has been accepted, so nobody
        // types one for a document that is then refused.
        if (v.PotrebujeHeslo) {
            if (const int k = NoveHeslo(db); k != KodOk) {
                return k;
            }
        }
        if (!v.MaUlozenou) {
            return Uloz(a[1], db);
        }
        // The guard has to be a named object: it lives until Uloz in the return statement has
        // finished, whereas a temporary would put the system clock back before the file is
        // stamped.
        HodinyUlozeni hodiny(db.Ulozena);
        return Uloz(a[1], db);
    }

    // The password of a database rebuilt from JSON, which never carries it. The
    // rules are those of the program's page that sets a new database password.
    int NoveHeslo(TNMediaList& db) {
        TNTajnyText heslo;
        TNVysledekHesla h = NactiHeslo(ZdrojHesla(), "Nové heslo databáze: ", heslo);
        if (h == TNVysledekHesla::NelzeCist) {
            return Chyba("Heslo databáze nelze načíst z terminálu.");
        }
        // This is a view into heslo, so heslo must stay alive and unchanged until NastavHeslo
        // below; the repetition therefore goes into a buffer of its own.
        const std::string_view s = heslo.Pohled();
        constexpr size_t kMaxDelka = 128;  // the most the password boxes take; the file holds 255
        // Lengths are counted in UTF-8 bytes, which equal characters only for the letters and
        // digits allowed below. The text "žába" has 6 bytes, passes both length tests and is
        // refused at the first byte of ž, while "ž" alone has 2 bytes and is already refused as
        // too short.
        if (h == TNVysledekHesla::PrilisDlouhe || s.size() > kMaxDelka) {
            return Chyba("Nové heslo je příliš dlouhé!\nMaximální délka hesla je 128 znaků.");
        }
        if (s.size() < 3) {
            return Chyba("Délka nového hesla musí být nejméně 3 znaky!");
        }
        for (char c : s) {
            // The ranges are written out because isalnum depends on the locale and could let
            // accented letters through. Bytes of a multi-byte UTF-8 character lie outside all
            // three ranges.
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
                return Chyba(
                    "Nové heslo obsahuje nepovolené znaky!\nPovolené znaky jsou pouze malá a VELKÁ písmena "
                    "bez háčků "
                    "a čárek a čísla.");
            }
        }
        // The repetition guards against a typing mistake that cannot be seen on a terminal; a
        // password read from the input stream is taken as it is. A mismatch ends the command
        // without another try.
        if (m_prostredi.HesloZTerminalu) {
            TNTajnyText znovu;
            h = NactiHeslo(ZdrojHesla(), "Nové heslo (znovu): ", znovu);
            if (h != TNVysledekHesla::Ok || znovu.Pohled() != s) {
                return Chyba("Nové heslo a Nové heslo (znovu) nejsou stejná!");
            }
        }
        // Letters and digits only: the bytes are the same in Windows-1250. The file
        // keeps only a salted hash of it.
        if (!db.NastavHeslo(s)) {
            return Chyba("Heslo databáze se nepodařilo nastavit.");
        }
        return KodOk;
    }

    // Every input is read into the catalogue before OUT is written, so a refused input
    // leaves OUT as it was.
    int Importuj(const std::vector<std::string>& a) {
        // At least one input and the output are needed; the last argument is the output whatever
        // the number of inputs.
        if (a.size() < 2) {
            return Pouziti("příkaz se zadává takto: diskotar-cli import VSTUP... VÝSTUP");
        }
        const fs::path vystup = a.back();
        TNMediaList db(m_common);
        StrazHesla straz(db);
        std::error_code ec;
        // An existing output is extended and not replaced, so it is read first and may ask for its
        // password. Its records also take part in the search for duplicates.
        if (fs::exists(vystup, ec)) {
            if (const int k = Nacti(vystup, db); k != KodOk) {
                return k;
            }
        } else {
            db.NovaDatabaze();
        }
        const auto nezapsano = [&](const std::string& vstup, const std::string& proc) {
            return Chyba("Soubor " + vstup + " nelze importovat: " + proc + "\nSoubor " + vystup.string() +
                             " nebyl zapsán.",
                         "Import");
        };
        // Every input is read to its end before anything is written, so that a refused one
        // leaves OUT and its covers folder as they were.
        std::vector<TNDavkaImportu> davky;
        // The condition leaves out the last argument, which is the output: with three arguments i
        // takes 0 and 1.
        for (size_t i = 0; i + 1 < a.size(); ++i) {
            std::ifstream soubor;
            if (!fs::is_directory(a[i], ec)) {
                soubor.open(a[i], std::ios::binary);
            }
            char zacatek[64] = {};
            soubor.read(zacatek, sizeof zacatek);
            // Only bad() is tested, because a file shorter than 64 bytes sets the fail and eof
            // flags without any error. For a file of 10 bytes gcount gives 10 and the span below
            // covers just those.
            if (!soubor.is_open() || soubor.bad()) {
                return Chyba("Soubor " + a[i] + " se nepodařilo přečíst.\nSoubor " + vystup.string() +
                                 " nebyl zapsán.",
                             "Soubor nelze otevřít");
            }
            const std::span<const uint8_t> hlavicka(reinterpret_cast<const uint8_t*>(zacatek),
                                                    static_cast<size_t>(soubor.gcount()));
            TNDavkaImportu davka;
            if (MuzeBytTellico(hlavicka)) {
                davka = NactiTellico(fs::path(a[i]));
            } else {
                // The flags are cleared first: after a short read the fail flag is still set and
                // seekg would do nothing, so the CSV reader would start at the end of the file.
                // Reading from 0 also gives it back the bytes used for the recognition.
                soubor.clear();
                soubor.seekg(0);
                davka = NactiCsvImport(soubor);
                // A read error in the middle can look like the end of a shorter but valid CSV, so
                // a good result is accepted only when the stream did not break.
                if (davka.Ok && soubor.bad()) {
                    return nezapsano(a[i], "čtení souboru selhalo.");
                }
            }
            if (!davka.Ok) {
                return nezapsano(a[i], davka.Chyba);
            }
            davky.push_back(std::move(davka));
        }
        // The covers go into OUT's covers folder, named as the program names them.
        db.SouborDatabaze = TNString::ZUtf8(Utf8Cesty(fs::absolute(vystup, ec)));
        HodnotyNastroje hodnoty;
        KonzoleZpravy zpravy;
        SlozkaObalu obaly(db, hodnoty, zpravy);
        // Collects the cover files of all inputs together, so a failure in a later input also
        // removes those of the earlier ones.
        std::vector<std::string> nove;
        const auto smazNove = [&] {
            for (const std::string& soubor : nove) {
                fs::remove(obaly.Slozka() / fs::path(soubor), ec);
            }
        };
        std::string zprava;
        // Batches are merged one after another, and the duplicates of each are looked up in db as
        // it stands then. A record that appears in two inputs is therefore added from the first
        // and skipped in the second.
        for (size_t i = 0; i < davky.size(); ++i) {
            TNDavkaImportu& davka = davky[i];
            // Duplicates are left out by PridejDavku: their pictures are not copied at all.
            const std::vector<bool> duplikaty = NajdiDuplikaty(davka, db);
            int32_t pujcek = 0;
            // The flags in duplikaty run parallel to the records of the batch. Covers of
            // duplicates are cleared before PripravObalyDavky, and loans are counted only for
            // records that are going to be added.
            for (size_t j = 0; j < davka.Zaznamy.size(); ++j) {
                if (duplikaty[j]) {
                    davka.Zaznamy[j].Obaly.clear();
                } else if (davka.Zaznamy[j].Pujcka) {
                    ++pujcek;
                }
            }
            PripravObalyDavky(davka, obaly, {});
            int32_t obalu = 0;
            // The names are gathered before PridejDavku is called, so that smazNove knows the
            // files of this batch too if the merge is refused.
            for (const TNPripravenyZaznam& z : davka.Zaznamy) {
                for (const std::string& soubor : SouboryObalu(z.Zaznam.Obaly)) {
                    nove.push_back(soubor);
                    ++obalu;
                }
            }
            // Copied before the batch is handed over, so the report does not depend on what
            // PridejDavku leaves in it.
            const std::vector<std::string> preskoceno = davka.Preskoceno;
            const TNVysledekImportu v = PridejDavku(davka, db, duplikaty);
            if (!v.Ok) {
                smazNove();
                return nezapsano(a[i], v.Chyba);
            }
            zprava += a[i] + " (" + v.Format + "): přidáno " + std::to_string(v.Pridano) +
                      ", přeskočeno jako duplicita " + std::to_string(v.Duplikatu) + ", upravených hodnot " +
                      std::to_string(v.Zmeneno);
            if (obalu > 0) {
                zprava += ", obalů " + std::to_string(obalu);
            }
            // The tool has no address book: a borrower stays with the loan only.
            if (pujcek > 0) {
                zprava += ", výpůjček " + std::to_string(pujcek);
            }
            zprava += "\n";
            for (const std::string& p : preskoceno) {
                zprava += "  vynecháno: " + p + "\n";
            }
        }
        // The covers are already in their folder at this point while the database is not yet
        // written; if the save fails they would belong to no record, so they are removed.
        if (const int k = Uloz(vystup, db); k != KodOk) {
            smazNove();
            return k;
        }
        // The summary is held back until the save has succeeded, so a failed import does not
        // announce added records.
        m_vystup << zprava;
        return KodOk;
    }

    // Options may stand before, between or after the positional arguments; what is not an option
    // is collected in poradi, where the number of records comes first and the output second.
    int Generuj(const std::vector<std::string>& a) {
        std::vector<std::string> poradi;
        std::optional<uint64_t> semeno;
        bool obaly = false;
        for (size_t i = 0; i < a.size(); ++i) {
            std::string_view hodnota;
            if (a[i] == "--covers") {
                obaly = true;
                continue;
            }
            if (a[i] == "--seed") {
                if (i + 1 >= a.size()) {
                    return Pouziti("za --seed chybí číslo");
                }
                hodnota = a[++i];
            } else if (a[i].rfind("--seed=", 0) == 0) {
                // The prefix "--seed=" has 7 characters, so "--seed=42" leaves "42". A bare
                // "--seed=" leaves an empty text, which CeleCislo refuses.
                hodnota = std::string_view(a[i]).substr(7);
            } else {
                poradi.push_back(a[i]);
                continue;
            }
            uint64_t s = 0;
            // Whether a seed was given is kept apart from its value, so --seed 0 counts as given
            // and a second --seed is refused even after a zero.
            if (semeno || !CeleCislo(hodnota, s)) {
                return Pouziti("--seed se zadává jednou, jako nezáporné celé číslo");
            }
            semeno = s;
        }
        if (poradi.size() != 2) {
            return Pouziti(
                "příkaz se zadává takto: diskotar-cli generate POČET VÝSTUP [--seed SEMÍNKO] [--covers]");
        }
        uint64_t pocet = 0;
        // The upper limit is tested while the number is still 64-bit; after the cast to int32_t
        // below a large value could wrap round and pass.
        if (!CeleCislo(poradi[0], pocet) || pocet > static_cast<uint64_t>(TNMediaList::MaxZaznamu)) {
            return Pouziti("počet záznamů musí být celé číslo od 0 do " +
                           std::to_string(TNMediaList::MaxZaznamu));
        }
        TNMediaList db(m_common);
        GenerujDatabazi(db, static_cast<int32_t>(pocet), semeno.value_or(kVychoziSemeno), obaly);
        return Uloz(poradi[1], db);
    }

    // Accepts only a whole text made of decimal digits. For an unsigned type from_chars takes no
    // sign and no leading space, and a value too large for 64 bits sets ec. For "12a" it stops at
    // the letter, p differs from konec and the result is false, although cislo already holds 12,
    // so callers must not use it after a failure.
    static bool CeleCislo(std::string_view text, uint64_t& cislo) {
        const char* konec = text.data() + text.size();
        const auto [p, ec] = std::from_chars(text.data(), konec, cislo);
        return !text.empty() && ec == std::errc() && p == konec;
    }
};

}  // namespace

// The text is one raw literal, printed as it stands, so a closing parenthesis directly followed by
// a quotation mark must not appear in it. The usage lines repeat those in kPrikazy, Importuj and
// Generuj, and the password limits those in NoveHeslo; a change there has to be made here as well.
std::string Napoveda() {
    return R"(diskotar-cli – nástroj pro databázové soubory programu Diskotar (*.dtb)

Použití:
  diskotar-cli info SOUBOR            podpis, verze, počty záznamů, výpůjček a číselníků, název databáze
  diskotar-cli dump SOUBOR            celý soubor jako jeden dokument JSON na standardní výstup
  diskotar-cli from-json JSON VÝSTUP  zapíše databázi (verze 2) z dokumentu JSON
  diskotar-cli resave VSTUP VÝSTUP    přečte databázi a zapíše ji znovu (soubor verze 1 vyjde ve verzi 2)
  diskotar-cli export-csv SOUBOR      záznamy jako CSV (UTF-8, řádky CRLF) na standardní výstup
  diskotar-cli export-html SOUBOR VÝSTUP.html
                                      katalog záznamů jako jedna stránka HTML s náhledy obalů,
                                      čitelná bez připojení (jako Exportovat... v okně)
  diskotar-cli check SOUBOR           ověří, že soubor lze přečíst
  diskotar-cli stats SOUBOR           statistika sbírky (počty, ceny v haléřích, výpůjčky) jako JSON
  diskotar-cli print SOUBOR VÝSTUP.pdf
                                      seznam záznamů záložky Databáze ve sloupcích prvního režimu
                                      zobrazení jako PDF (jako Exportovat do PDF v okně)
  diskotar-cli import VSTUP... VÝSTUP  přidá záznamy sbírky Tellico (.tc nebo tellico.xml: knihy,
                                      video, hudba i s obaly a výpůjčkami), exportu knihovny
                                      Goodreads (CSV) nebo souboru z export-csv do databáze VÝSTUP
                                      (nová se založí ve verzi 2; obaly do její složky obalů);
                                      záznamy stejného druhu se stejným názvem a interpretem
                                      přeskočí; chybný vstup nezapíše nic
  diskotar-cli generate POČET VÝSTUP [--seed SEMÍNKO] [--covers]
                                      vytvoří ukázkovou databázi POČET záznamů (0 až 100000);
                                      stejné semínko dává stejnou databázi (výchozí semínko je 1);
                                      s --covers má každý záznam jeden nebo dva obaly s náhledem
  diskotar-cli --help                 tato nápověda

Heslo:
  Databáze chráněná heslem se na heslo zeptá na terminálu (zadání se nezobrazuje). Když standardní
  vstup není terminál, přečte se heslo z jeho prvního řádku. Heslo se nikdy nevypisuje: dokument
  JSON uvádí jen "ChranenaHeslem" a "HesloNastaveno". Když dokument pro from-json říká, že databáze
  je chráněna, from-json se zeptá na nové heslo (nejméně 3 znaky, jen písmena bez háčků a čárek
  a číslice, nejvýše 128 znaků).

Dokument JSON:
  Klíče jsou názvy polí modelu (ID, Nazev, DatumVydani, Kategorie, ...). Texty jsou v UTF-8 a do
  souboru se ukládají ve Windows-1250; data mají tvar "DD.MM.RRRR", data s časem
  "DD.MM.RRRR HH:MM:SS"; částky jsou celé haléře; logické hodnoty true/false; náhled obalu
  (Nahled) je v base64. Názvy, které model nemá: "Verze" (verze formátu), "HesloNastaveno",
  "records" (záznamy v pořadí katalogu), "Sloupce" (pět uložených sad sloupců, každá s "DalsiID"
  a seznamem "Sloupce"), "Polozky" (položky číselníků a výpůjčky v "Pujcky"), "Barva" jako
  {"R", "G", "B"}. Chybějící klíč má výchozí hodnotu, neznámý klíč je chyba. from-json odmítne
  hodnotu, kterou soubor neumí uložit, a uvede její cestu (např. records[3].Audio().Media[0]
  .Stopy[2].DelkaMinuty); soubor VÝSTUP pak nezapíše ani nezmění. Podrobný popis je v
  tools/README-json.md (v instalaci share/doc/diskotar/README-json.md).

Návratové kódy:
  0  v pořádku
  1  soubor nelze přečíst nebo zapsat (chybný soubor, chybné heslo, chybný dokument JSON)
  2  chybné použití
)";
}

// The returned value is meant as the exit code of the process. A new Prikaz is made for each call,
// so neither m_common nor the name of the last database carries over to the next one.
int Spust(const std::vector<std::string>& argumenty, std::istream& vstup, std::ostream& vystup,
          std::ostream& chyby, const TNProstredi& prostredi) {
    Prikaz p(vstup, vystup, chyby, prostredi);
    return p.Spust(argumenty);
}

}  // namespace diskotar::nastroj
