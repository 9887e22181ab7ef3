// Opening, saving and sorting a generated database of 100 000 records, each
// beside the raw read or write of the same bytes, and the memory the loaded
// catalogue holds. Run: build/bin/bench_databaze [--records=N]
//
// The cold/ figures are what a user meets: each sample is a new process started after a
// pause (DISKOTAR_BENCH_PAUZA seconds, 4 unless set), whose memory has to be found and
// cleared anew, timing one open, save or open and save (the command-line tool's resave)
// beside the raw read, write+fsync and read+write+fsync of the same bytes in the same
// conditions. The other figures run in this process, back to back: warm.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <thread>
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

// Generates one catalogue on first use and gives its path and bytes to the benchmarks, which load,
// save or sort it; main deletes its folder at the end. The warm benchmarks do their set-up before
// the timed loop. For a cold figure the program starts itself again with --dite: the child times
// one named operation and prints two numbers, which the parent reads through a pipe and reports as
// manual time. The record count has to be settled before anything else, because the generated
// file, the count checks and the child's command line all depend on it.
extern char** environ;

namespace fs = std::filesystem;
using namespace diskotar;

namespace {

// Set in main from --records before the first use. The parent passes it on to the child, whose
// "open" fails when the loaded count differs from it.
int32_t g_pocet = 100000;

// Built once, from the folder of the running executable, and shared by the lists here. The child
// constructs its list before its clock starts, so this path lookup stays out of the cold figures.
const TNCommon& Common() {
    static const TNCommon common{fs::canonical("/proc/self/exe").parent_path()};
    return common;
}

// The same content twice: on disk for the benchmarks that open a file, in memory for those that
// parse or write bytes. The size of bajty is also the base of the throughput figures.
struct Data {
    fs::path slozka;
    fs::path soubor;
    std::vector<uint8_t> bajty;
};

// The static is filled by the first call and only returned by later ones, so the benchmarks work
// on the same file. A child never calls this: it gets the paths on its command line and generates
// nothing.
const Data& Databaze() {
    static const Data data = [] {
        Data d;
        // The process id in the name keeps two runs at the same time out of each other's files.
        d.slozka = fs::temp_directory_path() / ("diskotar-bench-" + std::to_string(getpid()));
        fs::create_directories(d.slozka);
        d.soubor = d.slozka / "bench.dtb";
        TNMediaList db(Common());
        GenerujDatabazi(db, g_pocet, 42);
        TNVystup w;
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
    // The vector zeroes its buffer here, before the loop, so with range 0 the memory has already
    // been touched when the reads are timed.
    std::vector<uint8_t> buf(d.bajty.size());
    for (auto _ : state) {
        std::unique_ptr<uint8_t[]> cerstvy;
        uint8_t* cil = buf.data();
        if (state.range(0)) {
            // Allocated and freed within each timed pass. A plain new[] of bytes leaves them
            // uninitialised, so the program adds no clearing pass of its own to the read.
            cerstvy.reset(new uint8_t[buf.size()]);
            cil = cerstvy.get();
        }
        const int fd = ::open(d.soubor.c_str(), O_RDONLY);
        const ssize_t n = ::read(fd, cil, buf.size());
        ::close(fd);
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(buf.size()));
}

void Otevri(benchmark::State& state) {
    const Data& d = Databaze();
    for (auto _ : state) {
        // A new list for each pass, so that an open never finds records or memory left in the list
        // by the one before.
        auto db = std::make_unique<TNMediaList>(Common());
        if (db->NactiSoubor(d.soubor, TNString()) != TNVysledekNacteni::Uspech) {
            state.SkipWithError("read failed");
        }
        benchmark::DoNotOptimize(db->Zaznamy.data());
        // Closing the database is not part of opening it.
        state.PauseTiming();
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
        // The count is compared too: an open that reports success but holds a different number of
        // records is an error, not a sample.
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

void ZapisSurove(benchmark::State& state) {
    const Data& d = Databaze();
    const fs::path cil = d.slozka / "raw.bin";
    for (auto _ : state) {
        // O_TRUNC empties the file left by the previous pass, so each pass writes the whole
        // content again. Opening, truncating and closing are part of the time.
        const int fd = ::open(cil.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const ssize_t n = ::write(fd, d.bajty.data(), d.bajty.size());
        // Range 0 ends when the system has taken the bytes into its cache; range 1 also waits for
        // them to be flushed to the storage device.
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
    TNMediaList db(Common());
    // Loaded once before the loop; the passes then save this same catalogue again and again, so
    // reading it is in neither figure.
    db.Nacti(data, TNString());
    const fs::path cil = d.slozka / "ulozena.dtb";
    for (auto _ : state) {
        if (!state.range(0)) {
            TNVystup w;
            // The size is known from the generated file, so the buffer gets its room up front and
            // the figure is about serialising, not about growing the buffer.
            w.Rezervuj(d.bajty.size());
            if (!db.Uloz(w)) {
                state.SkipWithError("save refused");
            }
            continue;
        }
        // As the program saves: batches straight into the temporary file, synced and renamed.
        TNVystupDoSouboru w(cil);
        if (!db.Uloz(w) || !w.DokonciZapis().Ok()) {
            state.SkipWithError("save failed");
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(d.bajty.size()));
}

void SetridNazev(benchmark::State& state) {
    const Data& d = Databaze();
    TNMediaList db(Common());
    db.Nacti(d.bajty, TNString());
    std::vector<int32_t> poradi(db.Zaznamy.size());
    for (auto _ : state) {
        // Each pass starts again from the record order 0, 1, 2 and so on. Without the refill,
        // later passes could be timed on the order the previous sort left. Only indexes are handed
        // to the sort; the texts are looked up through them.
        std::iota(poradi.begin(), poradi.end(), 0);
        SeradPodleTextu(Common(), poradi,
                        [&](int32_t i) { return db.Zaznamy[static_cast<size_t>(i)].Nazev.Pohled(); });
        benchmark::DoNotOptimize(poradi.data());
    }
}

// Heap in use, the large blocks that malloc maps directly included.
size_t HaldaVUzivani() {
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
            // Must be read while db is still alive. The generated bytes are on the heap in both
            // readings and cancel out, so the difference is the loaded catalogue: growth of 25 000
            // 000 bytes for a 10 000 000 byte file gives 2.5 held per file byte.
            const size_t po = HaldaVUzivani();
            pomer = static_cast<double>(po - pred) / static_cast<double>(d.bajty.size());
            state.counters["held_bytes"] = static_cast<double>(po - pred);
        }
    }
    state.counters["file_bytes"] = static_cast<double>(d.bajty.size());
    state.counters["held_per_file_byte"] = pomer;
}

// --- cold: one operation in a new process ---

// The operations a child process times, by the name it is started with.
constexpr std::string_view kDruhy[] = {"raw_read", "open", "raw_write_fsync", "save", "raw_read_write_fsync",
                                       "resave"};

// Reads the whole file into fresh memory, as the program's open gets it.
std::vector<uint8_t> PrectiDoNove(const fs::path& soubor) {
    const int fd = ::open(soubor.c_str(), O_RDONLY);
    std::vector<uint8_t> data;
    if (fd >= 0) {
        // The resize also zeroes the new memory, and that cost falls inside the timed raw_read and
        // raw_read_write_fsync.
        data.resize(static_cast<size_t>(fs::file_size(soubor)));
        size_t hotovo = 0;
        // One read may return fewer bytes than asked for, so it goes on from where the last one
        // ended. An error or an early end of file stops the loop, and the result is cut to what
        // arrived; a file that cannot be opened gives an empty vector.
        while (hotovo < data.size()) {
            const ssize_t n = ::read(fd, data.data() + hotovo, data.size() - hotovo);
            if (n <= 0) {
                break;
            }
            hotovo += static_cast<size_t>(n);
        }
        data.resize(hotovo);
        ::close(fd);
    }
    return data;
}

// True only when all bytes were written and both fsync and close succeeded.
bool ZapisSFsync(const fs::path& cil, const std::vector<uint8_t>& data) {
    const int fd = ::open(cil.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        return false;
    }
    size_t hotovo = 0;
    while (hotovo < data.size()) {
        const ssize_t n = ::write(fd, data.data() + hotovo, data.size() - hotovo);
        if (n <= 0) {
            break;
        }
        hotovo += static_cast<size_t>(n);
    }
    const bool ok = hotovo == data.size() && ::fsync(fd) == 0;
    // close stands first in the condition so that the descriptor is released even when the write
    // or the fsync has failed.
    return ::close(fd) == 0 && ok;
}

// The same set-up as the warm OtevriDatabazi. The helper objects last only for this call, while
// the list belongs to the caller and keeps the loaded records for a save that follows.
bool OtevriJakoProgram(TNMediaList& db, const fs::path& soubor) {
    test::PevneHodnotyDatabaze hodnoty;
    hodnoty.Slozka = soubor.parent_path();
    hodnoty.Spusteni = 5;
    KonzoleZpravy zpravy;
    TNDatabaze databaze(db, hodnoty, zpravy);
    return static_cast<bool>(databaze.OtevriDatabazi(soubor, true));
}

bool UlozJakoProgram(TNMediaList& db, const fs::path& cil) {
    TNVystupDoSouboru w(cil);
    // The order matters: the write is completed only if Uloz accepted the catalogue, so a refused
    // save does not go on to DokonciZapis.
    return db.Uloz(w) && w.DokonciZapis().Ok();
}

long long VmHWMkB() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    long long kb = 0;
    char radek[256];
    while (f && std::fgets(radek, sizeof radek, f)) {
        if (std::strncmp(radek, "VmHWM:", 6) == 0) {
            // Skips the six characters of the label; atoll passes over the blanks and stops at the
            // unit, so "VmHWM:   51200 kB" gives 51200. Without such a line, or without the file,
            // the result stays 0.
            kb = std::atoll(radek + 6);
        }
    }
    if (f) {
        std::fclose(f);
    }
    return kb;
}

// The child: what is not part of the operation (loading the catalogue a save writes)
// happens before the clock starts. Prints the operation's nanoseconds and VmHWM in kB.
int Dite(std::string_view druh, const fs::path& soubor, const fs::path& cil) {
    TNMediaList db(Common());
    std::vector<uint8_t> data;
    if (druh == "save" && !OtevriJakoProgram(db, soubor)) {
        return 1;
    }
    if (druh == "raw_write_fsync") {
        data = PrectiDoNove(soubor);
    }
    const auto start = std::chrono::steady_clock::now();
    bool ok = true;
    if (druh == "raw_read") {
        data = PrectiDoNove(soubor);
        ok = !data.empty();
    } else if (druh == "open") {
        ok = OtevriJakoProgram(db, soubor) && db.Pocet() == g_pocet;
    } else if (druh == "raw_write_fsync") {
        ok = ZapisSFsync(cil, data);
    } else if (druh == "save") {
        ok = UlozJakoProgram(db, cil);
    } else if (druh == "raw_read_write_fsync") {
        data = PrectiDoNove(soubor);
        ok = ZapisSFsync(cil, data);
    } else if (druh == "resave") {
        ok = OtevriJakoProgram(db, soubor) && UlozJakoProgram(db, cil);
    } else {
        ok = false;
    }
    // The clock stops before the result is printed and before the list and the buffer are freed,
    // so neither is counted.
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
            .count();
    if (!ok) {
        return 1;
    }
    // SpustDite parses this from the very start of the output, so no other text may come before it
    // on stdout. The peak covers the whole life of the child; for "save" it therefore includes
    // loading the catalogue.
    std::printf("%lld %lld\n", static_cast<long long>(ns), VmHWMkB());
    return 0;
}

std::chrono::milliseconds Pauza() {
    const char* nastaveno = std::getenv("DISKOTAR_BENCH_PAUZA");
    // Unset or empty means 4 seconds. A text that is not a number reads as 0 and a negative value
    // is raised to 0, both meaning no pause; 0.5 gives 500 ms.
    const double sekund = nastaveno && *nastaveno ? std::strtod(nastaveno, nullptr) : 4.0;
    return std::chrono::milliseconds(static_cast<int64_t>(std::max(0.0, sekund) * 1000));
}

// One child run: the operation's seconds and the child's VmHWM in MiB.
std::pair<double, double> SpustDite(std::string_view druh) {
    const Data& d = Databaze();
    const std::string program = fs::canonical("/proc/self/exe").string();
    // The order is what main expects: argv[2] the operation, argv[3] the source, argv[4] the
    // target. --records may stand anywhere, since main looks through all the arguments for it.
    std::vector<std::string> argumenty = {program,
                                          "--dite",
                                          std::string(druh),
                                          d.soubor.string(),
                                          (d.slozka / "cil.dtb").string(),
                                          "--records=" + std::to_string(g_pocet)};
    std::vector<char*> argv;
    for (std::string& a : argumenty) {
        // These pointers lead into the strings of argumenty, which must stay unchanged until the
        // child has been started.
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    int roura[2];
    if (::pipe(roura) != 0) {
        std::abort();
    }
    posix_spawn_file_actions_t akce;
    posix_spawn_file_actions_init(&akce);
    // The child's stdout becomes the write end of the pipe; the read end is of no use to it and is
    // closed there.
    posix_spawn_file_actions_adddup2(&akce, roura[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&akce, roura[0]);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &akce, nullptr, argv.data(), environ) != 0) {
        std::abort();
    }
    posix_spawn_file_actions_destroy(&akce);
    ::close(roura[1]);
    // The parent's own write end has to be closed by now: while it stayed open, the loop below
    // would never see the end of the output.
    std::string vystup;
    char buf[128];
    for (ssize_t n; (n = ::read(roura[0], buf, sizeof buf)) > 0;) {
        vystup.append(buf, static_cast<size_t>(n));
    }
    ::close(roura[0]);
    int stav = 0;
    // Waits only after the pipe has been read to its end, so the child cannot be stuck on a full
    // pipe while the parent waits for it.
    waitpid(pid, &stav, 0);
    long long ns = 0, kb = 0;
    if (!WIFEXITED(stav) || WEXITSTATUS(stav) != 0 ||
        std::sscanf(vystup.c_str(), "%lld %lld", &ns, &kb) != 2) {
        // A negative time marks a failed run for Studene: a child that crashed, returned an error
        // or printed something other than two numbers.
        return {-1, 0};
    }
    // For example 1 500 000 000 ns and 51200 kB become 1.5 seconds and 50 MiB.
    return {static_cast<double>(ns) / 1e9, static_cast<double>(kb) / 1024.0};
}

void Studene(benchmark::State& state, std::string_view druh) {
    const Data& d = Databaze();
    double nejvic = 0;
    for (auto _ : state) {
        std::this_thread::sleep_for(Pauza());
        const auto [sekund, mib] = SpustDite(druh);
        if (sekund < 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        // The time reported is the one the child measured, so the pause and the starting of the
        // process are not in it.
        state.SetIterationTime(sekund);
        nejvic = std::max(nejvic, mib);
    }
    state.counters["VmHWM_MiB"] = nejvic;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(d.bajty.size()));
}

}  // namespace

// Arg becomes state.range(0), which picks the variant inside the function; the same holds for the
// write and save pairs below.
BENCHMARK(PrectiSurove)->Name("open/raw_read_into_existing_buffer")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(PrectiSurove)->Name("open/raw_read_into_fresh_memory")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Otevri)->Name("open/TNMediaList")->Unit(benchmark::kMillisecond);
BENCHMARK(OtevriDatabazi)->Name("open/OtevriDatabazi")->Unit(benchmark::kMillisecond);
BENCHMARK(ZapisSurove)->Name("save/raw_write")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(ZapisSurove)->Name("save/raw_write_fsync")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Uloz)->Name("save/serialise_only")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(Uloz)->Name("save/TNMediaList_file")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SetridNazev)->Name("sort/stable_by_Nazev")->Unit(benchmark::kMillisecond);
BENCHMARK(Pamet)->Name("memory/loaded_catalogue")->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Runs before both the child branch and Databaze(), since each of them needs the final count.
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--records=", 10) == 0) {
            g_pocet = std::atoi(argv[i] + 10);
        }
    }
    // The child leaves here, before the benchmark library is set up and before a database would be
    // generated.
    if (argc >= 5 && std::string_view(argv[1]) == "--dite") {
        return Dite(argv[2], argv[3], argv[4]);
    }
    // A name in kDruhy serves as the benchmark's name, the child's argument and the branch in
    // Dite, so a new one needs its branch there or the child reports failure.
    for (const std::string_view druh : kDruhy) {
        benchmark::RegisterBenchmark(("cold/" + std::string(druh)).c_str(), Studene, druh)
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    Databaze();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    // The folder also holds the files the save benchmarks and the children wrote. With the error
    // code a failed removal throws nothing and leaves the exit code at 0.
    fs::remove_all(Databaze().slozka, ec);
    return 0;
}
