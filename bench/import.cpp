// Importing a generated Tellico collection of 100 000 books (a bare tellico.xml as Tellico
// writes it), beside the raw read of the same file, and the memory the read batch holds.
// Run: build/bin/bench_import [--entries=N]
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/CteniTellico.h"
#include "catalogue/ImportZaznamu.h"
#include "catalogue/TNMediaList.h"
#include "core/Soubor.h"
#include "core/TNCommon.h"

namespace fs = std::filesystem;
using namespace diskotar;

namespace {

// Number of entries in the generated file, and the count Nacti and Importuj expect back. It must
// have its final value before the first call of Soubor(), which writes the file once.
int32_t g_pocet = 100000;

// Shared by the catalogues of Importuj and Pamet; its folder is the one the running executable
// lies in, found through /proc, so the working directory does not matter.
const TNCommon& Common() {
    static const TNCommon common{fs::canonical("/proc/self/exe").parent_path()};
    return common;
}

struct Data {
    fs::path slozka;
    fs::path soubor;
    // Bytes handed to the stream by Sbirka; the throughput figures and the file_bytes counter are
    // computed from it.
    size_t velikost = 0;
};

// The fields and one entry as Tellico 3.4.6 writes a book collection, the entries varied.
// Written entry by entry, so that making the file raises no peak of memory.
size_t Sbirka(int32_t pocet, std::ostream& vystup) {
    size_t velikost = 0;
    // Each piece goes through here, so that the returned size counts the header, the entries and
    // the closing tags alike.
    const auto zapis = [&](const std::string& s) {
        vystup.write(s.data(), static_cast<std::streamsize>(s.size()));
        velikost += s.size();
    };
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE tellico PUBLIC '-//Robby Stephenson/DTD "
        "Tellico "
        "V11.0//EN' 'http://periapsis.org/tellico/dtd/v11/tellico.dtd'>\n<tellico "
        "xmlns=\"http://periapsis.org/tellico/\" syntaxVersion=\"11\">\n <collection type=\"2\" "
        "title=\"Knihy\">\n"
        "  <fields>\n"
        "   <field name=\"title\" category=\"General\" type=\"1\" title=\"Title\" flags=\"8\" "
        "format=\"1\"/>\n"
        "   <field name=\"author\" category=\"General\" type=\"1\" title=\"Author\" flags=\"7\" "
        "format=\"2\"/>\n"
        "   <field name=\"binding\" category=\"General\" type=\"3\" title=\"Binding\" flags=\"2\" "
        "format=\"4\"/>\n"
        "   <field name=\"publisher\" category=\"Publishing\" type=\"1\" title=\"Publisher\" flags=\"6\"/>\n"
        "   <field name=\"pub_year\" category=\"Publishing\" type=\"6\" title=\"Publication Year\"/>\n"
        "   <field name=\"isbn\" category=\"Publishing\" type=\"1\" title=\"ISBN#\"/>\n"
        "   <field name=\"pages\" category=\"Publishing\" type=\"6\" title=\"Pages\"/>\n"
        "   <field name=\"genre\" category=\"Classification\" type=\"1\" title=\"Genre\" flags=\"7\"/>\n"
        "   <field name=\"keyword\" category=\"Classification\" type=\"1\" title=\"Keywords\" flags=\"7\"/>\n"
        "   <field name=\"series\" category=\"Classification\" type=\"1\" title=\"Series\" flags=\"6\"/>\n"
        "   <field name=\"rating\" category=\"Personal\" type=\"14\" title=\"Rating\" flags=\"2\">\n"
        "    <prop name=\"maximum\">5</prop>\n    <prop name=\"minimum\">1</prop>\n   </field>\n"
        "   <field name=\"comments\" category=\"Comments\" type=\"2\" title=\"Comments\"/>\n"
        "   <field name=\"id\" category=\"Personal\" type=\"6\" title=\"ID\" flags=\"32\"/>\n"
        "  </fields>\n";
    zapis(s);
    for (int32_t i = 1; i <= pocet; ++i) {
        const std::string n = std::to_string(i);
        // The remainders set how often a value repeats, while title, ISBN and id differ in each
        // entry. Entry 5003 gets author 3, publisher 203, year 1983, 203 pages, genre 3, keyword
        // 3, series 3 and rating 4. Years stay within 1950 to 2019, pages within 100 to 799 and
        // ratings within 1 to 5, the limits declared in the fields above.
        s = "  <entry id=\"" + n + "\">\n   <title>Kniha číslo " + n +
            "</title>\n   <authors>\n    <author>Autor " + std::to_string(i % 5000) +
            "</author>\n    <author>Spoluautorka Nováková</author>\n   </authors>\n   "
            "<binding>Paperback</binding>\n"
            "   <publisher>Nakladatelství " +
            std::to_string(i % 300) + "</publisher>\n   <pub_year>" + std::to_string(1950 + i % 70) +
            "</pub_year>\n   <isbn>80-7252-" + n + "</isbn>\n   <pages>" + std::to_string(100 + i % 700) +
            "</pages>\n   <genres>\n    <genre>Žánr " + std::to_string(i % 40) +
            "</genre>\n   </genres>\n   <keywords>\n    <keyword>klíč " + std::to_string(i % 200) +
            "</keyword>\n   </keywords>\n   <series>Řada " + std::to_string(i % 100) +
            "</series>\n   <rating>" + std::to_string(1 + i % 5) +
            "</rating>\n   <comments>Poznámka k položce " + n + ".</comments>\n   <id>" + n +
            "</id>\n  </entry>\n";
        zapis(s);
    }
    zapis(" </collection>\n</tellico>\n");
    return velikost;
}

// Writes the file on the first call and returns the same data afterwards. The stream is closed
// when the lambda ends, so the file is complete before a caller can read it.
const Data& Soubor() {
    static const Data data = [] {
        Data d;
        // The process id in the name keeps runs going on at the same time out of each other's
        // folder.
        d.slozka = fs::temp_directory_path() / ("diskotar-bench-import-" + std::to_string(getpid()));
        fs::create_directories(d.slozka);
        d.soubor = d.slozka / "tellico.xml";
        std::ofstream vystup(d.soubor, std::ios::binary);
        d.velikost = Sbirka(g_pocet, vystup);
        return d;
    }();
    return data;
}

void PrectiSurove(benchmark::State& state) {
    // Declared outside the loop, so that later iterations can reuse the memory of the first read.
    std::vector<uint8_t> data;
    for (auto _ : state) {
        NactiCelySoubor(Soubor().soubor, data, Soubor().velikost + 1);
        benchmark::DoNotOptimize(data.data());
    }
    // Iterations times file size gives bytes per second. Nacti reports the same measure, so
    // parsing can be compared directly with the plain read.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Soubor().velikost));
}

void Nacti(benchmark::State& state) {
    for (auto _ : state) {
        TNDavkaImportu davka = NactiTellico(Soubor().soubor);
        // A batch that is short of entries counts as a failure too, since its time would not stand
        // for the whole file. The batch is freed at the end of each iteration, within the measured
        // time.
        if (!davka.Ok || davka.Zaznamy.size() != static_cast<size_t>(g_pocet)) {
            state.SkipWithError(davka.Chyba.c_str());
            return;
        }
        benchmark::DoNotOptimize(davka.Zaznamy.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Soubor().velikost));
}

void Importuj(benchmark::State& state) {
    for (auto _ : state) {
        // A new catalogue for each iteration, so that the records are added to the same starting
        // state and never on top of those from the iteration before. Creating and freeing it is
        // part of the time.
        TNMediaList db(Common());
        db.NovaDatabaze();
        TNDavkaImportu davka = NactiTellico(Soubor().soubor);
        const TNVysledekImportu v = PridejDavku(davka, db, false);
        if (!v.Ok || v.Pridano != g_pocet) {
            state.SkipWithError(v.Chyba.c_str());
            return;
        }
        benchmark::DoNotOptimize(db.Zaznamy.data());
    }
}

// Sums the allocated bytes of the ordinary heap and those of blocks that malloc maps separately.
// Large buffers are usually of the second kind and would be missed without hblkhd.
size_t HaldaVUzivani() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// The heap the whole batch holds once read, the heap of the catalogue it was added to (for
// comparison), and the process's peak resident size.
void Pamet(benchmark::State& state) {
    for (auto _ : state) {
        malloc_trim(0);
        const size_t pred = HaldaVUzivani();
        auto db = std::make_unique<TNMediaList>(Common());
        db->NovaDatabaze();
        // Two base lines are kept: the batch is measured from here, with the empty catalogue
        // already in place, and the catalogue from pred. With pred at 10 MB, prazdna at 12 MB and
        // 92 MB after reading, the batch counts as 80 MB.
        const size_t prazdna = HaldaVUzivani();
        TNDavkaImportu davka = NactiTellico(Soubor().soubor);
        state.counters["batch_heap_bytes"] = static_cast<double>(HaldaVUzivani() - prazdna);
        PridejDavku(davka, *db, false);
        // Releases the batch before the second measurement; otherwise whatever it still holds
        // would be counted as the catalogue's.
        davka = {};
        malloc_trim(0);
        state.counters["catalogue_heap_bytes"] = static_cast<double>(HaldaVUzivani() - pred);
    }
    struct rusage r {};
    getrusage(RUSAGE_SELF, &r);
    state.counters["file_bytes"] = static_cast<double>(Soubor().velikost);
    // Linux gives ru_maxrss in kilobytes, so 204800 becomes 209715200 bytes. The peak covers the
    // whole life of the process and never falls.
    state.counters["peak_rss_bytes"] = static_cast<double>(r.ru_maxrss) * 1024;
}

}  // namespace

// The memory first, before any other benchmark has raised the peak.
BENCHMARK(Pamet)->Name("memory/tellico_batch")->Iterations(1)->Unit(benchmark::kMillisecond);
// The common prefix lets --benchmark_filter=import select these three without the memory run.
BENCHMARK(PrectiSurove)->Name("import/raw_read")->Unit(benchmark::kMillisecond);
BENCHMARK(Nacti)->Name("import/NactiTellico")->Unit(benchmark::kMillisecond);
BENCHMARK(Importuj)->Name("import/NactiTellico_PridejDavku")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--entries=", 10) == 0) {
            // Skips the ten characters of the prefix, so --entries=2000 gives 2000; if the option
            // is repeated, the last one holds.
            g_pocet = std::atoi(argv[i] + 10);
        }
    }
    benchmark::Initialize(&argc, argv);
    // Writes the file now, after the count has been read and before the benchmarks run, so that
    // generating it falls into no measurement.
    Soubor();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    // With the error code given, a failed removal throws nothing and the run still ends with 0.
    fs::remove_all(Soubor().slozka, ec);
    return 0;
}
