// Starting the program's main window on a generated catalogue of 100 000 records,
// offscreen: from nothing to the window shown with its list filled (the settings
// name the database, as after any earlier run), and the memory the running window
// holds. In the running window, the search and the header sort as the user meets
// them: from the Enter in the search field or the click on the header to the end of
// the list's paint that shows the result. Run: build/bin/bench_okno
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTabBar>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "catalogue/TNMediaList.h"
#include "catalogue/Zalozky.h"
#include "core/Soubor.h"
#include "core/TNCommon.h"
#include "core/TNVystup.h"
#include "mainwindow/RezimyOkna.h"
#include "mainwindow/TNProstredi.h"
#include "mainwindow/TfrmMain.h"
#include "mainwindow/seznam/HlavickaSeznamu.h"
#include "mainwindow/seznam/SeznamZaznamu.h"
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

// --- in the running window ---

// Times one input event to the end of the first paint of the list that follows it and
// that hotovo accepts (the result is there): the clock starts when the event reaches its
// widget and stops after that paint has been done.
class Stopky final : public QObject {
public:
    Stopky(QObject& cil, QWidget& seznam, std::function<bool()> hotovo)
        : m_cil(cil), m_seznam(seznam), m_hotovo(std::move(hotovo)) {
        m_cil.installEventFilter(this);
        m_seznam.installEventFilter(this);
    }
    ~Stopky() override {
        m_cil.removeEventFilter(this);
        m_seznam.removeEventFilter(this);
    }

    // Posts the events to the widget and waits for the paint (at most 10 s). A result that
    // leaves the list as it was (no hits again) paints nothing by itself: once hotovo holds,
    // the list is asked for a paint, which joins the one the result asked for, if any.
    double Zmer(std::vector<std::unique_ptr<QEvent>> udalosti) {
        m_start.reset();
        m_konec.reset();
        for (auto& u : udalosti) {
            QCoreApplication::postEvent(&m_cil, u.release());
        }
        QTimer hlidka;
        hlidka.setInterval(1);
        QObject::connect(&hlidka, &QTimer::timeout, &hlidka, [this, &hlidka] {
            if (m_start && m_hotovo()) {
                m_seznam.update();
                hlidka.stop();
            }
        });
        hlidka.start();
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &m_smycka, &QEventLoop::quit);
        limit.start(10000);
        m_smycka.exec();
        if (!m_start || !m_konec) {
            return -1;
        }
        return std::chrono::duration<double>(*m_konec - *m_start).count();
    }

    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (objekt == &m_cil && !m_start &&
            (udalost->type() == QEvent::KeyPress || udalost->type() == QEvent::MouseButtonPress)) {
            m_start = std::chrono::steady_clock::now();
        }
        if (objekt == &m_seznam && udalost->type() == QEvent::Paint && m_start && !m_konec && !m_ceka &&
            m_hotovo()) {
            m_ceka = true;
            // After this paint has been done.
            QTimer::singleShot(0, this, [this] {
                m_konec = std::chrono::steady_clock::now();
                m_ceka = false;
                m_smycka.quit();
            });
        }
        return QObject::eventFilter(objekt, udalost);
    }

private:
    QObject& m_cil;
    QWidget& m_seznam;
    std::function<bool()> m_hotovo;
    QEventLoop m_smycka;
    std::optional<std::chrono::steady_clock::time_point> m_start;
    std::optional<std::chrono::steady_clock::time_point> m_konec;
    bool m_ceka = false;
};

// The window started once and left running, its list in place.
struct BeziciOkno {
    std::unique_ptr<TNProstredi> p;
    std::unique_ptr<TfrmMain> okno;
    SeznamZaznamu* seznam = nullptr;
    HlavickaSeznamu* hlavicka = nullptr;

    BeziciOkno() {
        p = std::make_unique<TNProstredi>(SpolecnyDomov().Platforma());
        okno = std::make_unique<TfrmMain>(*p);
        okno->resize(1200, 800);
        okno->show();
        // The start's timers and the search thread.
        const auto konec = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < konec) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        seznam = okno->findChild<SeznamZaznamu*>();
        hlavicka = okno->findChild<HlavickaSeznamu*>();
        if (!seznam || !hlavicka) {
            std::abort();
        }
    }

    // The header's section showing the column of the key, -1 when none does.
    int Sekce(const char* klic) const {
        const TNSloupce& sloupce = p->Db.Sloupce[static_cast<size_t>(Cislo(RezimZobrazeni(p->Setup)))];
        for (int sekce = 0; sekce < hlavicka->count(); ++sekce) {
            const int i = hlavicka->IndexSloupce(sekce);
            if (i >= 0 && sloupce.Sloupce[static_cast<size_t>(i)].Klic.Pohled() == klic) {
                return sekce;
            }
        }
        return -1;
    }
};

// Closed by main while the application still exists.
std::unique_ptr<BeziciOkno> g_okno;

BeziciOkno& Okno() {
    if (!g_okno) {
        g_okno = std::make_unique<BeziciOkno>();
    }
    return *g_okno;
}

// Enter in the search field with the text, looking in every field (or one); the result
// is painted once the search tab shows the hits.
void HledaniVOkne(benchmark::State& state, const char* text, int32_t pole) {
    BeziciOkno& o = Okno();
    auto* hledat = o.okno->findChild<QLineEdit*>(QStringLiteral("editHledat"));
    auto* kde = o.okno->findChild<QComboBox*>(QStringLiteral("comboKdeHledat"));
    if (!hledat || !kde) {
        state.SkipWithError("no search field");
        return;
    }
    hledat->setText(QString::fromUtf8(text));
    kde->setCurrentIndex(pole);
    TNMediaList& db = o.p->Db;
    Stopky stopky(*hledat, *o.seznam->viewport(),
                  [&db] { return db.HledaniAktivni && db.Zalozka == ZalozkaHledani; });
    size_t radku = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<QEvent>> udalosti;
        udalosti.push_back(std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        udalosti.push_back(std::make_unique<QKeyEvent>(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
        const double sekund = stopky.Zmer(std::move(udalosti));
        if (sekund < 0) {
            state.SkipWithError("no painted result");
            break;
        }
        state.SetIterationTime(sekund);
        radku = db.Filtry[ZalozkaHledani].Polozky.size();
    }
    state.counters["rows"] = static_cast<double>(radku);
}

// A click on the header of the column of each key in turn (the same key twice turns the
// order round); the sorted list is painted once the click has been handled.
void RazeniVOkne(benchmark::State& state, std::vector<const char*> klice) {
    BeziciOkno& o = Okno();
    // Back on the main tab, its list built.
    o.okno->findChild<QTabBar*>(QStringLiteral("tabset2Zalozky"))->setCurrentIndex(ZalozkaDatabaze);
    QApplication::processEvents();
    bool klik = false;
    QWidget* plocha = o.hlavicka->viewport();
    Stopky stopky(*plocha, *o.seznam->viewport(), [&klik] { return klik; });
    // The click is handled when the button comes up.
    struct Uvolneni final : QObject {
        bool* klik;
        explicit Uvolneni(bool* k) : klik(k) {}
        bool eventFilter(QObject*, QEvent* udalost) override {
            if (udalost->type() == QEvent::MouseButtonRelease) {
                *klik = true;
            }
            return false;
        }
    } uvolneni(&klik);
    plocha->installEventFilter(&uvolneni);
    size_t dalsi = 0;
    for (auto _ : state) {
        const int sekce = o.Sekce(klice[dalsi++ % klice.size()]);
        if (sekce < 0) {
            state.SkipWithError("no such column shown");
            break;
        }
        const QPointF bod(o.hlavicka->sectionViewportPosition(sekce) + o.hlavicka->sectionSize(sekce) / 2.0,
                          o.hlavicka->height() / 2.0);
        const QPointF globalni = plocha->mapToGlobal(bod);
        klik = false;
        std::vector<std::unique_ptr<QEvent>> udalosti;
        udalosti.push_back(std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, bod, globalni,
                                                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        udalosti.push_back(std::make_unique<QMouseEvent>(QEvent::MouseButtonRelease, bod, globalni,
                                                         Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        const double sekund = stopky.Zmer(std::move(udalosti));
        if (sekund < 0) {
            state.SkipWithError("no painted result");
            break;
        }
        state.SetIterationTime(sekund);
    }
    plocha->removeEventFilter(&uvolneni);
}

void RegistrujVOkne() {
    struct Hledani {
        const char* nazev;
        const char* text;
        int32_t pole;
    };
    for (const Hledani& h : {Hledani{"window/search/all_fields/ab", "ab", 0},
                             Hledani{"window/search/all_fields/none_qqxz", "qqxz", 0},
                             Hledani{"window/search/all_fields/common_e", "e ", 0},
                             Hledani{"window/search/Nazev/ab", "ab", 1}}) {
        benchmark::RegisterBenchmark(h.nazev, HledaniVOkne, h.text, h.pole)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
    }
    // The first click on a column orders its texts once; the clicks after it are timed.
    benchmark::RegisterBenchmark("window/header_sort/slNazev_turned", RazeniVOkne,
                                 std::vector<const char*>{"slNazev"})
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RegisterBenchmark("window/header_sort/slNazev_slInterpret", RazeniVOkne,
                                 std::vector<const char*>{"slNazev", "slInterpret"})
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RegisterBenchmark("window/header_sort/slRokVydani_turned", RazeniVOkne,
                                 std::vector<const char*>{"slRokVydani"})
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The online session starts with the window; a closed port of this computer keeps the
    // measurement off the network.
    setenv("DISKOTAR_SERVICE_BASE", "http://127.0.0.1:9/produkty/software/diskotar/app/", 1);
    QApplication aplikace(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    RegistrujVOkne();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_okno.reset();
    benchmark::Shutdown();
    return 0;
}
