// The record editor (offscreen): opening it on a record of 100 media with 500 tracks
// each and saving that record, and filling the category check list with 5 000
// categories. Run: build/bin/bench_editor
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <string>

#include "catalogue/TNMediaList.h"
#include "core/TNCommon.h"
#include "dialog/TNOtevreneDialogy.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "dialog/zaznam/SeznamCiselniku.h"
#include "platform/KonzoleZpravy.h"
#include "settings/TNSetup.h"

using namespace diskotar;

namespace {

// Members are built in the order they stand here, and later ones are given earlier ones: Setup
// takes Zpravy, Db takes Common, Dialogy takes Db, Setup and Zpravy, Otevrene takes Dialogy. Keep
// that order when adding a member.
struct Prostredi {
    TNCommon Common;
    KonzoleZpravy Zpravy;
    TNSetup Setup{&Zpravy};
    TNMediaList Db{Common};
    TNProstrediDialogu Dialogy{Db, Setup, Zpravy};
    TNOtevreneDialogy Otevrene{Dialogy};

    Prostredi() {
        Db.NovaDatabaze();
        const int32_t i = Db.Pridej(TypAudio);
        // z refers into Db.Zaznamy, so no other record may be added while the loops below fill it,
        // as the storage could move.
        TNMediaItem& z = Db.Zaznamy[static_cast<size_t>(i)];
        z.Nazev = TNString::ZUtf8("Souborné dílo");
        for (int m = 0; m < 100; ++m) {
            z.UpravAudio()->Media.Pridej(TNString::ZUtf8("CD " + std::to_string(m + 1)));
            TNMediaAudioMedium& medium = z.UpravAudio()->Media[m];
            medium.TypMedia = 1;
            for (int s = 0; s < 500; ++s) {
                medium.Stopy.Pridej(TNString::ZUtf8("Skladba číslo " + std::to_string(s + 1)));
                medium.Stopy[s].Interpret = TNString::ZUtf8("Interpret skladby");
                medium.Stopy[s].DelkaMinuty = 3;
            }
        }
    }
};

// Built on the first call, which comes from a running benchmark and so after main has created the
// QApplication. Both editor benchmarks share this one record.
Prostredi& P() {
    static Prostredi p;
    return p;
}

void OtevreniEditoru(benchmark::State& stav) {
    for (auto _ : stav) {
        TfrmUnidlg dialog(P().Otevrene, "ZaznamAudioVideoKniha", 0, TypAudio);
        if (!dialog.AktivujDialog()) {
            stav.SkipWithError("editor se neotevřel");
            return;
        }
        dialog.show();
        // show() leaves the painting to the event loop, so the pending events are processed here
        // to bring it into the measured time.
        QApplication::processEvents();
        benchmark::DoNotOptimize(P().Db.AktivniZaznam.Audio()->Media.Pocet());
    }
}
BENCHMARK(OtevreniEditoru)->Unit(benchmark::kMillisecond);

void UlozeniZEditoru(benchmark::State& stav) {
    for (auto _ : stav) {
        stav.PauseTiming();
        TfrmUnidlg dialog(P().Otevrene, "ZaznamAudioVideoKniha", 0, TypAudio);
        dialog.AktivujDialog();
        dialog.show();
        QApplication::processEvents();
        // The clock covers the click, the check and the destruction of the dialog at the end of
        // the iteration; the opening above stays out.
        stav.ResumeTiming();
        dialog.findChild<QPushButton*>("btnUlozit")->click();
        if (!dialog.Ulozeno()) {
            stav.SkipWithError("záznam se neuložil");
            return;
        }
    }
}
BENCHMARK(UlozeniZEditoru)->Unit(benchmark::kMillisecond);

void SeznamKategorii(benchmark::State& stav) {
    TNMediaKategorie kategorie;
    for (int i = 0; i < 5000; ++i) {
        kategorie.Pridej(TNString::ZUtf8("Kategorie " + std::to_string(i)));
    }
    std::vector<int32_t> id;
    // Every tenth category is chosen: positions 0, 10 and so on up to 4990, which makes 500 of the
    // 5 000.
    for (int i = 0; i < 5000; i += 10) {
        id.push_back(kategorie.IDNaPozici(i));
    }
    QListWidget seznam;
    seznam.setUniformItemSizes(true);
    seznam.resize(160, 240);
    seznam.show();
    // Both lambdas capture by reference, so kategorie, id and seznam are declared before s and
    // outlive it.
    SeznamCiselniku s(
        seznam, [&]() -> const TNCiselnik& { return kategorie; },
        [&]() -> std::vector<int32_t>& { return id; });
    for (auto _ : stav) {
        s.Vypis();
        QApplication::processEvents();
    }
}
BENCHMARK(SeznamKategorii)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin in the QApplication constructor, so the variable has to be set
    // before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
