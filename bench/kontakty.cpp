// Opening, saving and sorting an address book of 5 000 contacts, each beside the
// raw read or write of the same bytes. Run: build/bin/bench_kontakty
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "contacts/IHodnotyKontaktu.h"
#include "contacts/TNKontakty.h"
#include "core/Soubor.h"
#include "core/TNCommon.h"
#include "core/TNVystup.h"

namespace fs = std::filesystem;
using namespace diskotar;

namespace {

// Fixed here; unlike the database benchmark, this program has no option for the count.
constexpr int32_t kPocet = 5000;

// Settings kept in memory, so the benchmark does not touch the user's own. Only the contacts file
// path can be changed; the other setters ignore their value. Backups are reported as disabled,
// which keeps their cost out of the saving times.
struct Hodnoty final : IHodnotyKontaktu {
    fs::path soubor;
    fs::path slozka;
    fs::path SouborKontakty() const override { return soubor; }
    void NastavSouborKontakty(const fs::path& c) override { soubor = c; }
    bool PrvniSouborKontaktyUspesneOtevren() const override { return true; }
    void NastavPrvniSouborKontaktyUspesneOtevren(bool) override {}
    bool PovolitZalohovaniKontaktu() const override { return false; }
    void NastavPovolitZalohovaniKontaktu(bool) override {}
    fs::path SlozkaZalohovaniKontaktu() const override { return {}; }
    fs::path SlozkaDat() const override { return slozka; }
    bool PrenosnaInstalace() const override { return false; }
};

// Shared by the address books created below and built on first use from the real location of the
// executable.
const TNCommon& Common() {
    static const TNCommon common{fs::canonical("/proc/self/exe").parent_path()};
    return common;
}

// The settings live here together with the data because each TNKontakty is constructed with them,
// so they have to last as long as the benchmarks run.
struct Data {
    Hodnoty hodnoty;
    fs::path soubor;
    std::vector<uint8_t> bajty;
};

// Creates the address book once and returns the same object afterwards. It is not const because
// the benchmarks pass its settings on to objects that take them as changeable.
Data& Adresar() {
    static Data data = [] {
        Data d;
        d.hodnoty.slozka =
            fs::temp_directory_path() / ("diskotar-bench-kontakty-" + std::to_string(getpid()));
        fs::create_directories(d.hodnoty.slozka);
        d.soubor = d.hodnoty.slozka / "kontakty.dat";
        static const char* jmena[] = {"Jan",  "Petr",  "Eva",  "Marie", "Tomáš",
                                      "Jana", "Lukáš", "Věra", "Karel", "Žaneta"};
        static const char* prijmeni[] = {"Novák",  "Svoboda", "Dvořák",  "Černá",   "Procházka", "Kučerová",
                                         "Veselý", "Horák",   "Němcová", "Pokorný", "Marek",     "Šťastná"};
        static const char* obce[] = {"Praha",   "Brno",    "Ostrava",         "Plzeň",
                                     "Liberec", "Olomouc", "České Budějovice"};
        // A constant seed gives the same contacts on every run, so times from different runs
        // compare the same data. Adding or removing a g() call changes everything generated after
        // it.
        std::mt19937 g(5);
        TNKontakty k(Common(), d.hodnoty, nullptr);
        for (int32_t i = 0; i < kPocet; ++i) {
            const std::string kr = jmena[g() % 10], pr = prijmeni[g() % 12];
            const int32_t n =
                k.PridejKontakt(TNString::ZUtf8(pr + " " + kr + " " + std::to_string(g() % 1000)));
            // Valid until the next PridejKontakt, which may move the contacts; it is therefore
            // fetched again in each round.
            TNKontakt& c = k.Kontakty[static_cast<size_t>(n)];
            c.KrestniJmeno = TNString::ZUtf8(kr);
            c.Prijmeni = TNString::ZUtf8(pr);
            // The running number makes each address different even though the names repeat.
            c.Email = TNString::ZUtf8(kr + "." + std::to_string(i) + "@example.cz");
            // The sum lies between 10000000 and 99999998, so it has eight digits and the number
            // after the country code has nine.
            c.MobilniTelefon = TNString::ZUtf8("+420 6" + std::to_string(10000000 + g() % 89999999));
            c.Obec = TNString::ZUtf8(obce[g() % 7]);
            c.Ulice = TNString::ZUtf8("Dlouhá " + std::to_string(g() % 200));
            // Gives 10000 to 99998, which is five digits without the need for leading zeros.
            c.PSC = TNString::ZUtf8(std::to_string(10000 + g() % 89999));
            // About one contact in three gets a note, so the file mixes empty and longer texts.
            if (g() % 3 == 0) {
                c.Poznamka = TNString::ZUtf8("Půjčuje si hlavně filmy a vrací je včas.");
            }
        }
        TNVystup w;
        // Nothing below can be measured without the file, so a failure ends the program with code
        // 1.
        if (!k.Uloz(w) || !UlozSouborBezpecne(d.soubor, w.Data()).Ok()) {
            std::fprintf(stderr, "cannot write the benchmark address book\n");
            std::exit(1);
        }
        d.bajty = w.Data();
        std::fprintf(stderr, "address book: %d contacts, %zu bytes\n", kPocet, d.bajty.size());
        return d;
    }();
    return data;
}

void PrectiSurove(benchmark::State& state) {
    Data& d = Adresar();
    for (auto _ : state) {
        // Fresh uninitialised memory in each round, as a program loading the file would have;
        // allocating and releasing it is part of the time.
        std::unique_ptr<uint8_t[]> buf(new uint8_t[d.bajty.size()]);
        const int fd = ::open(d.soubor.c_str(), O_RDONLY);
        const ssize_t n = ::read(fd, buf.get(), d.bajty.size());
        ::close(fd);
        benchmark::DoNotOptimize(n);
    }
}

void Otevri(benchmark::State& state) {
    Data& d = Adresar();
    for (auto _ : state) {
        // A new address book in each round, so nothing remains from the previous load. Its
        // destruction at the end of the round is timed as well.
        TNKontakty k(Common(), d.hodnoty, nullptr);
        if (!k.NactiSoubor(d.soubor, true)) {
            state.SkipWithError("read failed");
        }
        benchmark::DoNotOptimize(k.Kontakty.data());
    }
}

void ZapisSurove(benchmark::State& state) {
    Data& d = Adresar();
    // A file of its own, so the one that the reading benchmarks use is not overwritten.
    const fs::path cil = d.hodnoty.slozka / "raw.bin";
    for (auto _ : state) {
        const int fd = ::open(cil.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const ssize_t n = ::write(fd, d.bajty.data(), d.bajty.size());
        ::fsync(fd);
        ::close(fd);
        benchmark::DoNotOptimize(n);
    }
}

void Uloz(benchmark::State& state) {
    Data& d = Adresar();
    TNKontakty k(Common(), d.hodnoty, nullptr);
    // Loaded before the loop, so the rounds measure only the saving.
    k.NactiSoubor(d.soubor, true);
    const fs::path cil = d.hodnoty.slozka / "ulozene.dat";
    for (auto _ : state) {
        if (!k.UlozSoubor(cil, false)) {
            state.SkipWithError("save failed");
        }
    }
}

void SetridPodleJmena(benchmark::State& state) {
    Data& d = Adresar();
    TNKontakty k(Common(), d.hodnoty, nullptr);
    k.NactiSoubor(d.soubor, true);
    // Lives outside the loop because the direction has to alternate from one round to the next,
    // starting with descending.
    bool sestupne = true;
    for (auto _ : state) {
        // Set before every call, so that the sort is requested anew even though the previous round
        // has just finished one.
        k.PotrebaSetridit = true;
        k.Setrid(0, sestupne);  // alternate the direction so every run really reorders
        sestupne = !sestupne;
    }
}

}  // namespace

// Reported in microseconds, as are the four below, so the raw and the real times can be read side
// by side.
BENCHMARK(PrectiSurove)->Name("contacts_open/raw_read_into_fresh_memory")->Unit(benchmark::kMicrosecond);
BENCHMARK(Otevri)->Name("contacts_open/TNKontakty")->Unit(benchmark::kMicrosecond);
BENCHMARK(ZapisSurove)->Name("contacts_save/raw_write_fsync")->Unit(benchmark::kMicrosecond);
BENCHMARK(Uloz)->Name("contacts_save/TNKontakty_file")->Unit(benchmark::kMicrosecond);
BENCHMARK(SetridPodleJmena)->Name("contacts_sort/by_CeleJmeno")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Creates the data before any timing starts; otherwise the first benchmark to run would carry
    // that work.
    Adresar();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    // Removes the generated file together with those the saving benchmarks wrote. The error code
    // form does not throw when that fails.
    fs::remove_all(Adresar().hodnoty.slozka, ec);
    return 0;
}
