// Painting the record list over a generated catalogue of 100 000 records, and
// refilling it. Offscreen; run: build/bin/bench_seznam
//
// One screen is the list at 1000 x 700 pixels in display mode 0 (kind, thumbnail,
// name/original, performer, year, original, rating, loan): about 15 rows of 45 pixels.
// The empty-columns case paints the same rows without any cell, the floor that
// Qt's view itself costs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "catalogue/IHodnotyDatabaze.h"
#include "catalogue/ObrazkyObalu.h"
#include "catalogue/TNDatabaze.h"
#include "catalogue/TNMediaList.h"
#include "core/TNCommon.h"
#include "mainwindow/seznam/ModelSeznamu.h"
#include "mainwindow/seznam/SeznamZaznamu.h"
#include "platform/KonzoleZpravy.h"
#include "tests/support/PevneHodnotyDatabaze.h"
#include "tools/Generator.h"

namespace fs = std::filesystem;
using namespace diskotar;

namespace {

constexpr int32_t kZaznamu = 100000;
constexpr int kHorniRadek = 50000;

struct Prostredi {
    TNCommon common{fs::canonical("/proc/self/exe").parent_path()};
    TNMediaList db{common};
    test::PevneHodnotyDatabaze hodnoty;
    KonzoleZpravy zpravy;
    TNDatabaze databaze{db, hodnoty, zpravy};
    std::unique_ptr<SeznamZaznamu> seznam;

    Prostredi() {
        hodnoty.Slozka = fs::temp_directory_path() / ("diskotar-bench-seznam-" + std::to_string(getpid()));
        GenerujDatabazi(db, kZaznamu, 1);
        // Every record in tab 0, in catalogue order.
        TNFiltr& f = db.Filtry[0];
        f.Polozky.reserve(static_cast<size_t>(db.Pocet()));
        for (int32_t i = 0; i < db.Pocet(); ++i) {
            f.Polozky.push_back({db.Zaznamy[static_cast<size_t>(i)].ID, i});
        }
        f.Zastaraly = false;
        db.Zalozka = 0;
        // The rows of the measured screen get a cover thumbnail each, so that the
        // thumbnail column draws pictures.
        TNObrazekRGB obrazek{135, 101, {}};
        obrazek.Pixely.resize(static_cast<size_t>(135 * 101 * 3));
        for (size_t i = 0; i < obrazek.Pixely.size(); ++i) {
            obrazek.Pixely[i] = static_cast<uint8_t>((i * 7) ^ (i / 405));
        }
        const auto jpeg = ZakodujJpeg(obrazek, KvalitaNahledu);
        for (int i = kHorniRadek; i < kHorniRadek + 40 && jpeg; ++i) {
            TNMediaItem& z = db.Zaznamy[static_cast<size_t>(i)];
            if (z.Obaly.Pocet() == 0) {
                z.Obaly.Pridej();
            }
            z.Obaly[0].Nahled =
                TNString(std::string_view(reinterpret_cast<const char*>(jpeg->data()), jpeg->size()));
        }
        seznam = std::make_unique<SeznamZaznamu>();
        seznam->resize(1000, 700);
        seznam->NastavDatabazi(&db, &databaze);
        seznam->NastavRezim(0);
        seznam->PrizpusobVyskuRadku();
        seznam->Naplnit(db.Pocet());
        seznam->show();
        QApplication::processEvents();
        f.AktualniRadek = kHorniRadek + 3;
        f.HorniRadek = kHorniRadek;
        seznam->ObnovPozici();
    }
    ~Prostredi() {
        std::error_code ec;
        fs::remove_all(hodnoty.Slozka, ec);
    }
};

// Made in main after the application and gone before it: the list widget must not
// outlive QApplication.
Prostredi* g_prostredi = nullptr;

Prostredi& P() {
    return *g_prostredi;
}

QImage& Platno() {
    static QImage platno(P().seznam->viewport()->size(), QImage::Format_RGB32);
    return platno;
}

// One screen of rows with thumbnails already made (the usual repaint).
void KresliObrazovku(benchmark::State& state) {
    SeznamZaznamu& s = *P().seznam;
    s.NastavHorniRadek(kHorniRadek);
    s.viewport()->render(&Platno());  // thumbnails made once, outside the timing
    for (auto _ : state) {
        s.viewport()->render(&Platno());
        benchmark::DoNotOptimize(Platno().constBits());
    }
    state.counters["rows"] = s.RadkuNaStranku();
}

// The first paint of a screen: every thumbnail decoded from its stored JPEG.
void KresliSNovymiNahledy(benchmark::State& state) {
    SeznamZaznamu& s = *P().seznam;
    s.NastavHorniRadek(kHorniRadek);
    for (auto _ : state) {
        state.PauseTiming();
        s.ZapomenNahledy();
        state.ResumeTiming();
        s.viewport()->render(&Platno());
        benchmark::DoNotOptimize(Platno().constBits());
    }
}

// Scrolling page by page through the catalogue (rows without covers).
void KresliPoStrankach(benchmark::State& state) {
    SeznamZaznamu& s = *P().seznam;
    int horni = 0;
    for (auto _ : state) {
        horni = (horni + s.RadkuNaStranku()) % (kZaznamu - 100);
        s.NastavHorniRadek(horni);
        s.viewport()->render(&Platno());
        benchmark::DoNotOptimize(Platno().constBits());
    }
}

// The same rows without any column: the cost of the view and the row backgrounds.
void KresliBezSloupcu(benchmark::State& state) {
    Prostredi& p = P();
    SeznamZaznamu& s = *p.seznam;
    TNSloupce zaloha;
    zaloha.KopirujSloupce(p.db.Sloupce[0]);
    for (TNSloupec& sl : p.db.Sloupce[0].Sloupce) {
        sl.Viditelny = false;
    }
    s.NastavHorniRadek(kHorniRadek);
    for (auto _ : state) {
        s.viewport()->render(&Platno());
        benchmark::DoNotOptimize(Platno().constBits());
    }
    p.db.Sloupce[0].KopirujSloupce(zaloha);
}

// NaplnSeznam with 100 000 rows after an empty list, laid out and ready to scroll.
void Naplnit(benchmark::State& state) {
    SeznamZaznamu& s = *P().seznam;
    for (auto _ : state) {
        state.PauseTiming();
        s.Naplnit(0);
        state.ResumeTiming();
        s.Naplnit(kZaznamu);
        benchmark::DoNotOptimize(s.verticalScrollBar()->maximum());
    }
}

}  // namespace

BENCHMARK(KresliObrazovku)->Name("paint/one_screen_mode0")->Unit(benchmark::kMillisecond);
BENCHMARK(KresliSNovymiNahledy)->Name("paint/one_screen_mode0_new_thumbnails")->Unit(benchmark::kMillisecond);
BENCHMARK(KresliPoStrankach)->Name("paint/page_by_page_mode0")->Unit(benchmark::kMillisecond);
BENCHMARK(KresliBezSloupcu)->Name("paint/one_screen_no_columns")->Unit(benchmark::kMillisecond);
BENCHMARK(Naplnit)->Name("fill/Naplnit_100000")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Before the application exists: the benchmark needs no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication aplikace(argc, argv);
    benchmark::Initialize(&argc, argv);
    Prostredi prostredi;
    g_prostredi = &prostredi;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
