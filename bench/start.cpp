// The program's start as a user meets it: each sample starts the real program as a new
// process (offscreen), on a home whose settings name a generated catalogue, and takes the
// time from starting the process to the main window's first paint and the process's
// peak resident memory at that moment (VmHWM). The program reports both itself when
// DISKOTAR_MERENI_STARTU names a file, and ends right after.
//
// A user starts the program after a while of doing something else, when the memory it
// gets has to be found and cleared anew; starts run back to back reuse what the last one
// gave back and look faster than any user sees. So every timed sample waits first
// (DISKOTAR_BENCH_PAUZA seconds, 4 unless set) and the time reported is that cold one; two
// starts right after it give the warm figure beside it (counter warm_ms), never instead.
//
// Run: build/bin/bench_start [--benchmark_filter=...]; the arguments are the number of
// records (0 is the empty catalogue, to read the others against; 300 000 is more than the
// program lets a catalogue grow to, as a file made elsewhere may hold) and whether the
// records have covers (one or two 135-pixel JPEG thumbnails each).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSettings>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/Soubor.h"
#include "core/TNVystup.h"
#include "mainwindow/TNProstredi.h"
#include "platform/KonzoleZpravy.h"
#include "platform/qt/RegistrQt.h"
#include "settings/TNSetup.h"
#include "settings/ZaznamRegistru.h"
#include "tools/Generator.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace diskotar;

namespace {

// A home of its own per catalogue size: XDG folders below a temporary folder, the admin's
// settings as after an earlier run, and the database the registry names.
struct Domov {
    fs::path slozka;
    std::vector<std::string> prostredi;

    Domov(int32_t zaznamu, bool obaly) {
        slozka = fs::temp_directory_path() / ("diskotar-bench-start-" + std::to_string(getpid()) + "-" +
                                              std::to_string(zaznamu) + (obaly ? "-obaly" : ""));
        fs::create_directories(slozka);
        for (const char* promenna :
             {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            const fs::path p = slozka / promenna;
            fs::create_directories(p);
            fs::permissions(p, fs::perms::owner_all);
            prostredi.push_back(std::string(promenna) + "=" + p.string());
        }
        prostredi.push_back("HOME=" + slozka.string());
        prostredi.push_back("QT_QPA_PLATFORM=offscreen");
        prostredi.push_back("DISKOTAR_MERENI_STARTU=" + (slozka / "mereni.txt").string());
        // The online session starts with the window; a closed port of this computer keeps the
        // measurement off the network.
        prostredi.push_back("DISKOTAR_SERVICE_BASE=http://127.0.0.1:9/produkty/software/diskotar/app/");
        for (char** e = environ; *e; ++e) {
            const std::string_view v(*e);
            if (v.rfind("PATH=", 0) == 0 || v.rfind("LANG=", 0) == 0 || v.rfind("LC_", 0) == 0) {
                prostredi.emplace_back(v);
            }
        }

        // The program's own Qt locations, seen with this home.
        for (const std::string& v : prostredi) {
            const size_t rovnase = v.find('=');
            setenv(v.substr(0, rovnase).c_str(), v.substr(rovnase + 1).c_str(), 1);
        }
        // Qt takes the settings folder from the environment only once per process.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString((slozka / "XDG_CONFIG_HOME").string()));
        KonzoleZpravy zpravy;
        const PlatformaQt qt(zpravy, Program().parent_path());
        TNProstredi p(qt.Platforma());
        p.Uzivatele.ZajistiUcty(p.Slozky.ZajistiSlozku(p.Slozky.SlozkaUctu()));
        p.Uzivatele.UlozUzivatele(p.Slozky.SlozkaUctu());
        const fs::path nastaveni =
            p.Slozky.ZajistiSlozku(p.Slozky.SouborNastaveni(p.JmenoUzivatele()).parent_path());
        const fs::path databaze = slozka / "katalog.dtb";
        GenerujDatabazi(p.Db, zaznamu, 1, obaly);
        TNVystup vystup;
        if (!p.Db.Uloz(vystup) || !UlozSouborBezpecne(databaze, vystup.Data()).Ok()) {
            std::abort();
        }
        const TNHodnotaRegistru soubor{"MediaListFile", databaze.string()};
        if (!qt.Registr().Zapis(NazevZaznamuRegistru(p.JmenoUzivatele()), {&soubor, 1})) {
            std::abort();
        }
        p.Setup.Nastav(nastaveni::PocetSpusteni, 1);
        p.Setup.Nastav(nastaveni::NezobrazovatViteZe, true);
        if (!p.Setup.Uloz(nastaveni)) {
            std::abort();
        }
    }
    ~Domov() {
        // A profile of one start needs the home afterwards: DISKOTAR_BENCH_DOMOV=1 keeps it and
        // prints the environment to start the program with.
        if (const char* nechat = std::getenv("DISKOTAR_BENCH_DOMOV"); nechat && *nechat) {
            for (const std::string& v : prostredi) {
                std::printf("%s\n", v.c_str());
            }
            return;
        }
        std::error_code ec;
        fs::remove_all(slozka, ec);
    }

    static fs::path Program() { return fs::canonical("/proc/self/exe").parent_path() / "diskotar"; }

    // One start: seconds to the first paint and VmHWM in MiB.
    std::pair<double, double> Spust() const {
        fs::remove(slozka / "mereni.txt");
        std::vector<char*> env;
        for (const std::string& v : prostredi) {
            env.push_back(const_cast<char*>(v.c_str()));
        }
        env.push_back(nullptr);
        const std::string program = Program().string();
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, env.data()) != 0) {
            std::abort();
        }
        int stav = 0;
        waitpid(pid, &stav, 0);
        std::ifstream mereni(slozka / "mereni.txt");
        long long ns = 0, kb = 0;
        if (!(mereni >> ns >> kb) || !WIFEXITED(stav)) {
            std::fprintf(stderr, "the program did not report its first paint\n");
            std::abort();
        }
        const double sekund =
            static_cast<double>(
                ns - std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count()) /
            1e9;
        return {sekund, static_cast<double>(kb) / 1024.0};
    }
};

std::chrono::milliseconds Pauza() {
    const char* nastaveno = std::getenv("DISKOTAR_BENCH_PAUZA");
    const double sekund = nastaveno && *nastaveno ? std::strtod(nastaveno, nullptr) : 4.0;
    return std::chrono::milliseconds(static_cast<int64_t>(std::max(0.0, sekund) * 1000));
}

// Arguments: the number of records, and 1 when each has one or two covers with thumbnails.
void Start(benchmark::State& state) {
    Domov domov(static_cast<int32_t>(state.range(0)), state.range(1) != 0);
    double nejvic = 0;
    for (auto _ : state) {
        std::this_thread::sleep_for(Pauza());
        const auto [sekund, mib] = domov.Spust();
        state.SetIterationTime(sekund);
        nejvic = std::max(nejvic, mib);
    }
    double teple = 1e9;
    for (int i = 0; i < 2; ++i) {
        teple = std::min(teple, domov.Spust().first);
    }
    state.counters["VmHWM_MiB"] = nejvic;
    state.counters["warm_ms"] = teple * 1000;
    state.counters["souborMB"] = static_cast<double>(fs::file_size(domov.slozka / "katalog.dtb")) / 1e6;
}
BENCHMARK(Start)
    ->Args({0, 0})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({20000, 1})
    ->Args({300000, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplikace(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kavilon Diskotar"));
    QCoreApplication::setOrganizationName(QString::fromLatin1(RegistrQt::Organizace));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
