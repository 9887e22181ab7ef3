// Opening, saving and sorting a generated database of 100 000 records, each
// beside the raw read or write of the same bytes, and the memory the loaded
// catalogue holds. Run: build/bin/bench_databaze [--records=N]
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "catalogue/IHodnotyDatabaze.h"
#include "catalogue/TNDatabaze.h"
#include "catalogue/TNMediaList.h"
#include "core/Razeni.h"
#include "core/Soubor.h"
#include "core/TNCommon.h"
#include "core/TNVystup.h"
#include "platform/KonzoleZpravy.h"
#include "tests/support/PevneHodnotyDatabaze.h"
#include "tools/Generator.h"

namespace fs = std::filesystem;
using namespace diskotar;

namespace {

// Read when Databaze() runs for the first time, so --records must be handled before that.
// OtevriDatabazi also compares the loaded count with it.
int32_t g_pocet = 100000;

// One shared object for all the lists in this program, created on first use. The path comes from
// the running executable with links resolved, so it does not depend on the current folder.
const TNCommon& Common() {
    static const TNCommon common{fs::canonical("/proc/self/exe").parent_path()};
    return common;
}

// The file on disk and the same bytes in memory. The size of bajty is also the basis for the
// throughput figures, so the raw and the real runs can be compared.
struct Data {
    fs::path slozka;
    fs::path soubor;
    std::vector<uint8_t> bajty;
};

// Generates the database on the first call and returns the same one later. main makes that first
// call, which keeps the generation out of the measured times.
const Data& Databaze() {
    static const Data data = [] {
        Data d;
        // The process number keeps two runs at the same time from writing into one folder.
        d.slozka = fs::temp_directory_path() / ("diskotar-bench-" + std::to_string(getpid()));
        fs::create_directories(d.slozka);
        d.soubor = d.slozka / "bench.dtb";
        TNMediaList db(Common());
        GenerujDatabazi(db, g_pocet, 42);
        TNVystup w;
        // Without the file there is nothing to measure, so the program ends here instead of
        // letting the benchmarks fail one by one.
        if (!db.Uloz(w) || !UlozSouborBezpecne(d.soubor, w.Data()).Ok()) {
            std::fprintf(stderr, "cannot write the benchmark database\n");
            std::exit(1);
        }
        d.bajty = w.Data();
        std::fprintf(stderr, "database: %d records, %zu bytes\n", g_pocet, d.bajty.size());
        return d;
    }();
    return data;
}

// One read of the whole file into memory: into a buffer that is already there
// (range 0), or into fresh memory as a program that loads the file gets it (range 1).
void PrectiSurove(benchmark::State& state) {
    const Data& d = Databaze();
    // The vector fills itself with zeros before the timing starts, so its memory pages are already
    // in place when the range 0 variant reads into them.
    std::vector<uint8_t> buf(d.bajty.size());
    for (auto _ : state) {
        std::unique_ptr<uint8_t[]> cerstvy;
        uint8_t* cil = buf.data();
        if (state.range(0)) {
            // new without an initialiser leaves the memory untouched, so the system supplies its
            // pages during the read. That cost, and the release at the end of the round, belong to
            // the range 1 variant.
            cerstvy.reset(new uint8_t[buf.size()]);
            cil = cerstvy.get();
        }
        const int fd = ::open(d.soubor.c_str(), O_RDONLY);
        const ssize_t n = ::read(fd, cil, buf.size());
        ::close(fd);
        // Keeps the result in use, so that the compiler cannot drop the work leading to it.
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(buf.size()));
}

void Otevri(benchmark::State& state) {
    const Data& d = Databaze();
    for (auto _ : state) {
        // A new list in each round, so that the load starts from an empty catalogue.
        auto db = std::make_unique<TNMediaList>(Common());
        if (db->NactiSoubor(d.soubor, TNString()) != TNVysledekNacteni::Uspech) {
            state.SkipWithError("read failed");
        }
        benchmark::DoNotOptimize(db->Zaznamy.data());
        // Closing the database is not part of opening it.
        state.PauseTiming();
        // Releases the whole catalogue while the clock is stopped; left to the end of the scope,
        // it would be timed.
        db.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(d.bajty.size()));
}

// The user's open: file checks, the password candidate and DoplnID around the same read.
void OtevriDatabazi(benchmark::State& state) {
    const Data& d = Databaze();
    test::PevneHodnotyDatabaze hodnoty;
    hodnoty.Slozka = d.slozka;
    hodnoty.Spusteni = 5;
    KonzoleZpravy zpravy;
    for (auto _ : state) {
        auto db = std::make_unique<TNMediaList>(Common());
        TNDatabaze databaze(*db, hodnoty, zpravy);
        // Besides success, the number of records is checked, so a load that brought only some of
        // them is not reported as a time.
        if (!databaze.OtevriDatabazi(d.soubor, true) || db->Pocet() != g_pocet) {
            state.SkipWithError("open failed");
        }
        benchmark::DoNotOptimize(db->Zaznamy.data());
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(d.bajty.size()));
}

// Baseline for saving: it rewrites one file from memory. Range 1 adds the fsync, which makes the
// time include getting the data to the disk.
void ZapisSurove(benchmark::State& state) {
    const Data& d = Databaze();
    const fs::path cil = d.slozka / "raw.bin";
    for (auto _ : state) {
        const int fd = ::open(cil.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const ssize_t n = ::write(fd, d.bajty.data(), d.bajty.size());
        if (state.range(0)) {
            ::fsync(fd);
        }
        ::close(fd);
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(d.bajty.size()));
}

void Uloz(benchmark::State& state) {
    const Data& d = Databaze();
    std::vector<uint8_t> data;
    NactiCelySoubor(d.soubor, data);
    // The catalogue is loaded once, outside the loop, so only the saving is timed.
    TNMediaList db(Common());
    db.Nacti(data, TNString());
    const fs::path cil = d.slozka / "ulozena.dtb";
    for (auto _ : state) {
        // Range 0 writes to memory only, which separates the cost of building the file from the
        // cost of the disk.
        if (!state.range(0)) {
            TNVystup w;
            // The final size is known from the stored bytes, so the buffer is reserved in advance
            // and its growth is not part of the figure.
            w.Rezervuj(d.bajty.size());
            if (!db.Uloz(w)) {
                state.SkipWithError("save refused");
            }
            continue;
        }
        // As the program saves: batches straight into the temporary file, synced and renamed.
        TNVystupDoSouboru w(cil);
        // DokonciZapis is called only after the catalogue was written in full, so a refused save
        // does not finish the file.
        if (!db.Uloz(w) || !w.DokonciZapis().Ok()) {
            state.SkipWithError("save failed");
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(d.bajty.size()));
}

// Sorts positions and not the records themselves; the loaded list stays as it is between rounds.
void SetridNazev(benchmark::State& state) {
    const Data& d = Databaze();
    TNMediaList db(Common());
    db.Nacti(d.bajty, TNString());
    std::vector<int32_t> poradi(db.Zaznamy.size());
    for (auto _ : state) {
        // Restores the order 0, 1, 2... in each round. Otherwise every round after the first would
        // sort an already sorted list.
        std::iota(poradi.begin(), poradi.end(), 0);
        SeradPodleTextu(Common(), poradi,
                        [&](int32_t i) { return db.Zaznamy[static_cast<size_t>(i)].Nazev.Pohled(); });
        benchmark::DoNotOptimize(poradi.data());
    }
}

// Heap in use, the large blocks that malloc maps directly included.
size_t HaldaVUzivani() {
    // glibc reports blocks from its own heap in uordblks and directly mapped ones in hblkhd; a
    // large catalogue can use both, so they are added.
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

void Pamet(benchmark::State& state) {
    const Data& d = Databaze();
    double pomer = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const size_t pred = HaldaVUzivani();
        {
            auto db = std::make_unique<TNMediaList>(Common());
            db->Nacti(d.bajty, TNString());
            // Must be read while db still exists, since the end of the block releases the
            // catalogue.
            const size_t po = HaldaVUzivani();
            // Heap growth divided by the file size: growth of 30 MB for a file of 20 MB gives 1.5.
            pomer = static_cast<double>(po - pred) / static_cast<double>(d.bajty.size());
            state.counters["held_bytes"] = static_cast<double>(po - pred);
        }
    }
    state.counters["file_bytes"] = static_cast<double>(d.bajty.size());
    state.counters["held_per_file_byte"] = pomer;
}

}  // namespace

// The value in Arg is what the function reads as state.range(0), so the name and the number have
// to agree.
BENCHMARK(PrectiSurove)->Name("open/raw_read_into_existing_buffer")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(PrectiSurove)->Name("open/raw_read_into_fresh_memory")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Otevri)->Name("open/TNMediaList")->Unit(benchmark::kMillisecond);
BENCHMARK(OtevriDatabazi)->Name("open/OtevriDatabazi")->Unit(benchmark::kMillisecond);
BENCHMARK(ZapisSurove)->Name("save/raw_write")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(ZapisSurove)->Name("save/raw_write_fsync")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Uloz)->Name("save/serialise_only")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(Uloz)->Name("save/TNMediaList_file")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SetridNazev)->Name("sort/stable_by_Nazev")->Unit(benchmark::kMillisecond);
// One round is enough, because the result is the counters and not the time.
BENCHMARK(Pamet)->Name("memory/loaded_catalogue")->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // 10 is the length of "--records=", so the number starts right after it: "--records=5000"
        // gives 5000. If the option is repeated, the last one counts.
        if (std::strncmp(argv[i], "--records=", 10) == 0) {
            g_pocet = std::atoi(argv[i] + 10);
        }
    }
    benchmark::Initialize(&argc, argv);
    // Forces the generation now, after the record count is known and before anything is timed.
    Databaze();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    // The form with an error code does not throw, so a folder that cannot be removed does not turn
    // a finished run into a crash.
    fs::remove_all(Databaze().slozka, ec);
    return 0;
}
