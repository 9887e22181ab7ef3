// Starting the program's main window on a generated catalogue of 100 000 records,
// offscreen: from nothing to the window shown with its list filled (the settings
// name the database, as after any earlier run), and the memory the running window
// holds. Run: build/bin/bench_okno
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "catalogue/TNMediaList.h"
#include "core/Soubor.h"
#include "core/TNCommon.h"
#include "core/TNVystup.h"
#include "mainwindow/TNProstredi.h"
#include "mainwindow/TfrmMain.h"
#include "platform/IRegistr.h"
#include "platform/KonzoleZpravy.h"
#include "platform/OchranaDatSodium.h"
#include "settings/TNSetup.h"
#include "tools/Generator.h"

namespace fs = std::filesystem;
using namespace diskotar;

namespace {

constexpr int32_t kZaznamu = 100000;

// The registry record names the database, as after any earlier run.
struct Registr final : IRegistr {
    // Empty until the constructor of Domov has saved the catalogue, so the TNProstredi built there
    // gets an empty text for MediaListFile, not a missing value.
    std::string Databaze;
    bool Existuje(std::string_view) const override { return true; }
    std::optional<std::string> CtiText(std::string_view, std::string_view nazev) const override {
        if (nazev == "MediaListFile") {
            return Databaze;
        }
        return {};
    }
    std::optional<int32_t> CtiCislo(std::string_view, std::string_view) const override { return {}; }
    // Reports success and drops the values, so every later start reads the same record.
    bool Zapis(std::string_view, std::span<const TNHodnotaRegistru>) override { return true; }
};

// uordblks counts the allocated bytes in malloc's arenas and hblkhd those in blocks mapped
// separately by mmap, where big buffers usually go; without the second term they would be missed.
size_t HaldaVUzivani() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// A home whose settings name a generated database of 100 000 records.
struct Domov {
    fs::path slozka;
    fs::path program = fs::canonical("/proc/self/exe").parent_path();
    KonzoleZpravy zpravy;
    Registr registr;
    // A pointer because its folder is known only once the constructor has set slozka; it must be
    // filled before the first call of Platforma().
    std::unique_ptr<OchranaDatSodium> ochrana;

    Domov() {
        slozka = fs::temp_directory_path() / ("diskotar-bench-okno-" + std::to_string(getpid()));
        fs::create_directories(slozka);
        ochrana = std::make_unique<OchranaDatSodium>(slozka / "config");
        // Where the program keeps the admin's settings, and the database it opens.
        TNProstredi p(Platforma());
        p.Uzivatele.ZajistiUcty(p.Slozky.ZajistiSlozku(p.Slozky.SlozkaUctu()));
        p.Uzivatele.UlozUzivatele(p.Slozky.SlozkaUctu());
        const fs::path nastaveni =
            p.Slozky.ZajistiSlozku(p.Slozky.SouborNastaveni(p.JmenoUzivatele()).parent_path());
        const fs::path databaze = slozka / "katalog.dtb";
        GenerujDatabazi(p.Db, kZaznamu, 1);
        TNVystup vystup;
        if (!p.Db.Uloz(vystup) || !UlozSouborBezpecne(databaze, vystup.Data()).Ok()) {
            std::abort();
        }
        registr.Databaze = databaze.string();
        // The local path called nastaveni does not hide the namespace here, since a name before ::
        // is looked up without regard to variables.
        p.Setup.Nastav(nastaveni::PocetSpusteni, 1);
        p.Setup.Nastav(nastaveni::NezobrazovatViteZe, true);
        if (!p.Setup.Uloz(nastaveni)) {
            std::abort();
        }
    }
    ~Domov() {
        std::error_code ec;
        fs::remove_all(slozka, ec);
    }
    // Hands out plain pointers to members, so whatever is built from the result must not outlive
    // this Domov.
    TNPlatforma Platforma() {
        TNPlatforma p;
        p.Zpravy = &zpravy;
        p.Registr = &registr;
        p.Ochrana = ochrana.get();
        p.SlozkaProgramu = program;
        p.SlozkaAplikacnichDat = slozka / "data";
        return p;
    }
};

// Built at the first call, which both benchmarks make before their loops, so generating the
// catalogue is not timed. The folder goes when statics are destroyed.
Domov& SpolecnyDomov() {
    static Domov domov;
    return domov;
}

void StartOkna(benchmark::State& state) {
    Domov& domov = SpolecnyDomov();
    for (auto _ : state) {
        auto p = std::make_unique<TNProstredi>(domov.Platforma());
        auto okno = std::make_unique<TfrmMain>(*p);
        okno->resize(1200, 800);
        okno->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(okno.get());
        // Teardown is not timed. The window goes first because it was built on *p.
        state.PauseTiming();
        okno.reset();
        p.reset();
        state.ResumeTiming();
    }
}
// Three repetitions of three starts make nine windows; only the statistics over the repetitions
// are printed.
BENCHMARK(StartOkna)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly();

void PametOkna(benchmark::State& state) {
    Domov& domov = SpolecnyDomov();
    for (auto _ : state) {
        // Read after the shared home exists and before TNProstredi does, so the difference covers
        // the loaded catalogue and the window but not the home.
        const size_t pred = HaldaVUzivani();
        auto p = std::make_unique<TNProstredi>(domov.Platforma());
        auto okno = std::make_unique<TfrmMain>(*p);
        okno->resize(1200, 800);
        okno->show();
        QApplication::processEvents();
        state.counters["MB"] = static_cast<double>(HaldaVUzivani() - pred) / 1e6;
        state.counters["souborMB"] = static_cast<double>(fs::file_size(domov.slozka / "katalog.dtb")) / 1e6;
    }
}
BENCHMARK(PametOkna)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a platform already set in the environment. It must come before
    // QApplication, which reads the variable.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication aplikace(argc, argv);
    // Moves Qt's standard writable folders to test locations, away from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
