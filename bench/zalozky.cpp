// Rebuilding and sorting a tab and searching over a generated database of
// 100 000 records. Run: build/bin/bench_zalozky [--records=N]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/Hledani.h"
#include "catalogue/TNMediaList.h"
#include "catalogue/Zalozky.h"
#include "core/TNCommon.h"
#include "tools/Generator.h"

namespace fs = std::filesystem;
using namespace diskotar;

namespace {

// Set from --records in main before the first call of Databaze(), which reads it just once; a
// change after that call has no effect.
int32_t g_pocet = 100000;

// Built on first use from the directory of the running executable. /proc/self/exe is a Linux link
// to that file, so the result does not depend on the working directory.
const TNCommon& Common() {
    static const TNCommon common{fs::canonical("/proc/self/exe").parent_path()};
    return common;
}

// The one database that the benchmarks share. What one of them changes, such as the sort flags or
// Zalozka, is still there for the next, so those that build tabs set both themselves before they
// start.
TNMediaList& Databaze() {
    static TNMediaList db(Common());
    // A static initialised by a lambda runs the generation once, on the first call, after db has
    // been constructed. The lambda needs no capture because db is static too.
    static const bool vytvorena = [] {
        GenerujDatabazi(db, g_pocet, 1);
        std::fprintf(stderr, "database: %d records\n", db.Pocet());
        return true;
    }();
    (void)vytvorena;
    return db;
}

// Leaves at most one column flagged: all flags are cleared first, then the column with the key
// gets its own. A key that is not found leaves no column flagged. The other columns keep their
// Vzestupne.
void RadPodle(TNSloupce& sloupce, const std::string& klic, bool vzestupne) {
    for (auto& s : sloupce.Sloupce) {
        s.RaditPodle = false;
    }
    const int32_t i = sloupce.NajdiKlic(klic);
    if (i >= 0) {
        sloupce.Sloupce[static_cast<size_t>(i)].RaditPodle = true;
        sloupce.Sloupce[static_cast<size_t>(i)].Vzestupne = vzestupne;
    }
}

// Showing tab 0 after a change: filter every record and sort by the column.
void SestavASerad(benchmark::State& state, const std::string& klic, bool vzestupne) {
    TNMediaList& db = Databaze();
    RadPodle(db.Sloupce[0], klic, vzestupne);
    db.Zalozka = ZalozkaDatabaze;
    for (auto _ : state) {
        // Marks the change again on each pass, because this benchmark stands for showing the tab
        // after a change. The call is inside the timed loop, so its cost is part of the result.
        db.NastavZmeny(true, false);
        if (!SestavZalozku(db, 0, nullptr)) {
            // SkipWithError records the failure but does not leave the loop by itself, hence the
            // break.
            state.SkipWithError("tab not built");
            break;
        }
        // Makes the compiler treat the result as used, so the work that produced it cannot be
        // dropped.
        benchmark::DoNotOptimize(db.Filtry[0].Polozky.data());
    }
    state.counters["rows"] = static_cast<double>(db.Filtry[0].Polozky.size());
}

// The first build of tab 0 after a database was opened, as at every start: no ranks of
// the sort column's texts are kept yet, so they are made from the collation first.
void PrvniSestaveni(benchmark::State& state, const std::string& klic) {
    TNMediaList& db = Databaze();
    RadPodle(db.Sloupce[0], klic, true);
    db.Zalozka = ZalozkaDatabaze;
    for (auto _ : state) {
        // Clearing the kept ranks and marking the change are preparation and stay out of the time.
        // Without the clearing, later passes would find the ranks made by the first one and
        // measure the same as SestavASerad.
        state.PauseTiming();
        db.PoradiSloupcu.clear();
        db.NastavZmeny(true, false);
        state.ResumeTiming();
        if (!SestavZalozku(db, 0, nullptr)) {
            state.SkipWithError("tab not built");
            break;
        }
        benchmark::DoNotOptimize(db.Filtry[0].Polozky.data());
    }
    state.counters["rows"] = static_cast<double>(db.Filtry[0].Polozky.size());
}

// Switching between tabs, each rebuilt: the wish list and the deleted tab are
// small, so this is mostly tab 0.
void PrepinaniZalozek(benchmark::State& state) {
    TNMediaList& db = Databaze();
    RadPodle(db.Sloupce[0], "slNazev", true);
    for (auto _ : state) {
        // One iteration marks the change once and then builds tabs 0, 1 and 2, so the time
        // reported is that of the whole round, not of one tab.
        db.NastavZmeny(true, false);
        for (int32_t z = 0; z < 3; ++z) {
            db.Zalozka = z;
            SestavZalozku(db, 0, nullptr);
        }
    }
    state.counters["rows"] = static_cast<double>(db.Filtry[0].Polozky.size() + db.Filtry[1].Polozky.size() +
                                                 db.Filtry[2].Polozky.size());
}

void Hledej(benchmark::State& state, const char* text, int32_t pole) {
    const TNMediaList& db = Databaze();
    // Converted once before the loop, so that the time covers the search alone.
    const TNString hledany = TNString::ZUtf8(text);
    size_t zasahu = 0;
    for (auto _ : state) {
        const auto ids = NajdiZaznamy(db, hledany, pole);
        zasahu = ids.size();
        benchmark::DoNotOptimize(ids.data());
    }
    state.counters["hits"] = static_cast<double>(zasahu);
}

// Applying a search's hits to the catalogue, as the window does before it shows them.
void PouzijHledani(benchmark::State& state, const char* text) {
    TNMediaList& db = Databaze();
    // The search runs once, untimed; the loop applies the same hits over and over, so only
    // PouzijVysledek is measured.
    const auto ids = NajdiZaznamy(db, TNString::ZUtf8(text), HledatVsude);
    for (auto _ : state) {
        PouzijVysledek(db, ids);
        benchmark::DoNotOptimize(db.Zaznamy.data());
    }
    state.counters["hits"] = static_cast<double>(ids.size());
}

// The same search a byte at a time through TNString::Najdi, for comparison.
void HledejPoZnacich(benchmark::State& state, const char* text, int32_t pole) {
    const TNMediaList& db = Databaze();
    const TNString hledany = TNString::ZUtf8(text);
    size_t zasahu = 0;
    for (auto _ : state) {
        // Reset on each pass, so that the counter shows the hits of one pass and can be set beside
        // the one Hledej reports for the same text and field.
        zasahu = 0;
        for (const auto& z : db.Zaznamy) {
            zasahu += z.ObsahujeText(hledany, pole) ? 1 : 0;
        }
    }
    state.counters["hits"] = static_cast<double>(zasahu);
}

// The floor of a search: one memchr for an absent byte over every byte the
// search over all fields looks at.
void SurovyPruchod(benchmark::State& state) {
    const TNMediaList& db = Databaze();
    size_t bajtu = 0;
    for (auto _ : state) {
        bajtu = 0;
        for (const auto& z : db.Zaznamy) {
            for (const TNString* t :
                 {&z.Nazev, &z.PuvodniNazev, &z.Interpret, &z.Popis, &z.Poznamka, &z.Jazyk, &z.ZemePuvodu}) {
                // Since the byte is absent, memchr has to go to the end of each text. Its result
                // goes to DoNotOptimize, as a call with an unused result could be removed.
                benchmark::DoNotOptimize(std::memchr(t->Data(), 0x01, static_cast<size_t>(t->Delka())));
                bajtu += static_cast<size_t>(t->Delka());
            }
        }
    }
    // The bytes of one pass; divided by the time of an iteration they give the speed of the bare
    // scan.
    state.counters["bytes"] = static_cast<double>(bajtu);
}

// Benchmarks run under names put together here. The library keeps its own copy of a name, so the
// temporary strings may go; the search texts are passed as pointers, which stay valid because they
// are literals.
void Registruj() {
    const char* const raditelne[] = {"slID",          "slTyp",           "slKod",
                                     "slNazev",       "slNazev2",        "slPuvodniNazev",
                                     "slInterpret",   "slDatumPorizeni", "slPorizovaciCena",
                                     "slDatumVydani", "slRokVydani",     "slJazyk",
                                     "slZeme",        "slOriginal",      "slHodnoceni",
                                     "slPujcovne",    "slHomepage",      "slFanClubHomepage",
                                     "slEAN",         "slMamShlednuto",  "slUmisteni",
                                     "slVytvoreno",   "slZmeneno"};
    benchmark::RegisterBenchmark("tab/rebuild_only(slNahled)", SestavASerad, std::string("slNahled"), true)
        ->Unit(benchmark::kMillisecond);
    for (const char* k : {"slNazev", "slDatumVydani", "slHodnoceni"}) {
        // Three keys in two directions make six benchmarks, the first being
        // "tab/rebuild_sort/slNazev/asc".
        for (const bool vzestupne : {true, false}) {
            benchmark::RegisterBenchmark(
                ("tab/rebuild_sort/" + std::string(k) + (vzestupne ? "/asc" : "/desc")).c_str(), SestavASerad,
                std::string(k), vzestupne)
                ->Unit(benchmark::kMillisecond);
        }
    }
    for (const char* k : {"slNazev", "slInterpret"}) {
        benchmark::RegisterBenchmark(("tab/first_build_after_open/" + std::string(k)).c_str(), PrvniSestaveni,
                                     std::string(k))
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("tab/switch_tabs_0_1_2", PrepinaniZalozek)->Unit(benchmark::kMillisecond);
    for (const char* k : raditelne) {
        benchmark::RegisterBenchmark(("header_sort/" + std::string(k)).c_str(), SestavASerad, std::string(k),
                                     true)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("search/raw_memchr_all_fields", SurovyPruchod)
        ->Unit(benchmark::kMillisecond);
    struct Hledani {
        const char* nazev;
        const char* text;
        int32_t pole;
    };
    const Hledani hledani[] = {
        {"search/all_fields/ab", "ab", HledatVsude},
        {"search/all_fields/příběh", "příběh", HledatVsude},
        {"search/all_fields/none_qqxz", "qqxz", HledatVsude},
        {"search/all_fields/common_e", "e ", HledatVsude},
        {"search/Nazev/ab", "ab", HledatNazev},
        {"search/Popis/vzpomínka", "vzpomínka", HledatPopis},
    };
    for (const auto& h : hledani) {
        benchmark::RegisterBenchmark(h.nazev, Hledej, h.text, h.pole)->Unit(benchmark::kMillisecond);
    }
    for (const char* text : {"e ", "příběh"}) {
        benchmark::RegisterBenchmark(("search/apply_hits/" + std::string(text)).c_str(), PouzijHledani, text)
            ->Unit(benchmark::kMillisecond);
    }
    // The same text and field as "search/all_fields/ab", so the two results can be compared
    // directly.
    benchmark::RegisterBenchmark("search/all_fields/ab/byte_at_a_time_Najdi", HledejPoZnacich, "ab",
                                 HledatVsude)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("search/all_fields/none_qqxz/byte_at_a_time_Najdi", HledejPoZnacich, "qqxz",
                                 HledatVsude)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // The 10 is the length of "--records=", so the number starts at argv[i] + 10. Text that is
        // not a number gives 0, and the last of several such options wins.
        if (std::strncmp(argv[i], "--records=", 10) == 0) {
            g_pocet = std::atoi(argv[i] + 10);
        }
    }
    benchmark::Initialize(&argc, argv);
    // Must come after the options are read, as it fixes the record count. Called here, it prints
    // its line before the report begins.
    Databaze();
    Registruj();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
