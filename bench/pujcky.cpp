// The loans overview with 10 000 loans and the address book with 5 000 contacts
// (offscreen): opening each page, sorting the overview by each of its columns,
// filtering it, and filtering the address book by group. Run: build/bin/bench_pujcky
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <random>
#include <string>

#include "catalogue/TNMediaList.h"
#include "contacts/IHodnotyKontaktu.h"
#include "contacts/TNKontakty.h"
#include "core/TNCommon.h"
#include "dialog/TNOtevreneDialogy.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "dialog/kontakty/StrankaAdresare.h"
#include "dialog/pujcky/StrankaPrehleduPujcek.h"
#include "platform/KonzoleZpravy.h"
#include "settings/TNSetup.h"

using namespace diskotar;

namespace {

constexpr int PocetPujcek = 10000;
constexpr int PocetKontaktu = 5000;

// Fixed answers: empty paths, backups off, and setters that drop their value, so no benchmark can
// change the settings that another one sees.
struct HodnotyKontaktu final : IHodnotyKontaktu {
    std::filesystem::path SouborKontakty() const override { return {}; }
    void NastavSouborKontakty(const std::filesystem::path&) override {}
    bool PrvniSouborKontaktyUspesneOtevren() const override { return false; }
    void NastavPrvniSouborKontaktyUspesneOtevren(bool) override {}
    bool PovolitZalohovaniKontaktu() const override { return false; }
    void NastavPovolitZalohovaniKontaktu(bool) override {}
    std::filesystem::path SlozkaZalohovaniKontaktu() const override { return {}; }
    std::filesystem::path SlozkaDat() const override { return {}; }
    bool PrenosnaInstalace() const override { return false; }
};

// Two of 16 words and a number from 0 to 999 give 256 000 possible texts, so among 10 000 loans
// some names can repeat. Initials such as Č, Ř and Ž take the sorting beyond ASCII.
std::string Slovo(std::mt19937& nahoda) {
    static const char* slova[] = {"Čapek",  "Adam", "Novák", "Žába",   "Bouře", "Cesta", "Dům", "Řeka",
                                  "Šumava", "Les",  "Most",  "Ostrov", "Pole",  "Hora",  "Tma", "Ýpsilon"};
    return std::string(slova[nahoda() % 16]) + " " + slova[nahoda() % 16] + " " +
           std::to_string(nahoda() % 1000);
}

// Days stop at 28 so that the date exists in every month, February included; years run from 2015
// to 2024.
TNDatumCas NahodneDatum(std::mt19937& nahoda) {
    return TNDatumCas::Datum(static_cast<uint16_t>(1 + nahoda() % 28),
                             static_cast<uint16_t>(1 + nahoda() % 12),
                             static_cast<uint16_t>(2015 + nahoda() % 10));
}

// Members are built in the order written, and the later ones take references or pointers to the
// earlier: Kontakty needs Common, Hodnoty and Zpravy, and Otevrene needs Dialogy. Keep that order
// when adding one.
struct Prostredi {
    TNCommon Common;
    KonzoleZpravy Zpravy;
    TNSetup Setup{&Zpravy};
    TNMediaList Db{Common};
    HodnotyKontaktu Hodnoty;
    TNKontakty Kontakty{Common, Hodnoty, &Zpravy};
    TNProstrediDialogu Dialogy{Db, Setup, Zpravy};
    TNOtevreneDialogy Otevrene{Dialogy};

    Prostredi() {
        Dialogy.Kontakty = &Kontakty;
        Db.NovaDatabaze();
        // A fixed seed repeats the same data in every run, which keeps timings comparable.
        std::mt19937 nahoda(2024);
        for (int i = 0; i < PocetPujcek; ++i) {
            // Pridej returns the index of the new loan. The reference is taken afresh in each
            // turn, as adding may move the items.
            TNMediaPujcka& p = Db.Pujcky.Polozky[static_cast<size_t>(Db.Pujcky.Pridej())];
            p.Typ = static_cast<int32_t>(1 + nahoda() % 3);
            p.Nazev = TNString::ZUtf8(Slovo(nahoda));
            p.CeleJmeno = TNString::ZUtf8(Slovo(nahoda));
            p.CisloPrukazu = TNString::ZUtf8(std::to_string(nahoda() % 100000));
            // The three dates are drawn independently and VracenoDne is filled whatever Vraceno
            // says, so nothing here may count on their order.
            p.PujcenoDne = NahodneDatum(nahoda);
            p.MaVratitDne = NahodneDatum(nahoda);
            p.VracenoDne = NahodneDatum(nahoda);
            p.Vraceno = nahoda() % 2 == 0;
            p.Pujcovne = static_cast<int32_t>(nahoda() % 65536);
        }
        for (int i = 0; i < PocetKontaktu; ++i) {
            // Starts from a blank contact; otherwise Skupiny, which is only appended to, would
            // carry over the groups of the contact before.
            Kontakty.AktivniKontakt = TNKontakt();
            Kontakty.AktivniKontakt.CeleJmeno = TNString::ZUtf8(Slovo(nahoda));
            // Nine digits, from 600000000 to 600999999.
            Kontakty.AktivniKontakt.MobilniTelefon =
                TNString::ZUtf8(std::to_string(600000000 + nahoda() % 1000000));
            // About three contacts in four, some 3 750, get one group from 0 to 4. The other 1 250
            // or so have none and are what the filter's unassigned item is for.
            if (nahoda() % 4 != 0) {
                Kontakty.AktivniKontakt.Skupiny.push_back(static_cast<int32_t>(nahoda() % 5));
            }
            Kontakty.UlozAktivniJakoNovy();
        }
    }
};

// Filled at the first use, which comes after main has created the QApplication, and then shared,
// so every page works on the same loans and contacts.
Prostredi& P() {
    static Prostredi p;
    return p;
}

// An open page of the dialog, shown and drawn once.
std::unique_ptr<TfrmUnidlg> Otevri(const char* stranka) {
    auto dialog = std::make_unique<TfrmUnidlg>(P().Otevrene, stranka, -1, -1);
    if (!dialog->AktivujDialog()) {
        return nullptr;
    }
    dialog->show();
    // Runs the events that show() has queued, so the page is painted before the caller goes on.
    QApplication::processEvents();
    return dialog;
}

void OtevreniPrehleduPujcek(benchmark::State& stav) {
    for (auto _ : stav) {
        // The returned dialog is a temporary that dies at the end of the condition, so each sample
        // covers opening, painting and destroying the page.
        if (!Otevri("Pujcky")) {
            stav.SkipWithError("přehled se neotevřel");
            return;
        }
    }
}
BENCHMARK(OtevreniPrehleduPujcek)->Unit(benchmark::kMillisecond);

// Each visible column of the default set; the first click sorts, the next reverses.
void RazeniPrehleduPujcek(benchmark::State& stav) {
    const auto dialog = Otevri("Pujcky");
    // An unchecked cast: it relies on the name "Pujcky" opening exactly this page class. The same
    // pairing of name and type holds in the other benchmarks.
    auto* stranka = static_cast<StrankaPrehleduPujcek*>(dialog->Stranka());
    const int sloupec = static_cast<int>(stav.range(0));
    for (auto _ : stav) {
        stranka->header17PujckySectionClick(sloupec);
        QApplication::processEvents();
    }
}
// Eight separate benchmarks, one for each column index from 0 to 7, which the function reads
// through range(0).
BENCHMARK(RazeniPrehleduPujcek)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void FiltrPrehleduPujcek(benchmark::State& stav) {
    const auto dialog = Otevri("Pujcky");
    auto* stranka = static_cast<StrankaPrehleduPujcek*>(dialog->Stranka());
    int filtr = 0;
    for (auto _ : stav) {
        // Moves on before the call, so the first sample applies item 1 and item 0 comes only after
        // the wrap. The result is an average over the different filters.
        filtr = (filtr + 1) % StrankaPrehleduPujcek::PolozekFiltru;
        stranka->combo17FiltrChange(filtr);
        QApplication::processEvents();
    }
}
BENCHMARK(FiltrPrehleduPujcek)->Unit(benchmark::kMillisecond);

void OtevreniAdresare(benchmark::State& stav) {
    for (auto _ : stav) {
        if (!Otevri("Adresar")) {
            stav.SkipWithError("adresář se neotevřel");
            return;
        }
    }
}
BENCHMARK(OtevreniAdresare)->Unit(benchmark::kMillisecond);

// The combo's items in turn: all groups, each of the five groups, unassigned.
void FiltrAdresarePodleSkupiny(benchmark::State& stav) {
    const auto dialog = Otevri("Adresar");
    auto* stranka = static_cast<StrankaAdresare*>(dialog->Stranka());
    int pozice = 0;
    for (auto _ : stav) {
        // Seven positions, 1 + 5 + 1, visited as 1, 2, 3, 4, 5, 6, 0 and again from 1. A change in
        // the number of groups generated above has to be matched here.
        pozice = (pozice + 1) % 7;
        stranka->combo30SkupinyChange(pozice);
        QApplication::processEvents();
    }
}
BENCHMARK(FiltrAdresarePodleSkupiny)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Replaces any platform set in the environment, and has to precede QApplication.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    // QApplication has by now taken its own options out of argv; the library reads what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
