/*
 * Keeps a calendar date and time as separate small numbers and converts it between the system's
 * calendar form, the binary files and display text. Values read from a file are stored unchecked;
 * OpravDatum and OpravCas replace impossible parts, and NaDatum runs the date repair itself. The
 * current time comes through one shared function pointer, which TNHodiny::Nastav can replace for
 * the whole process.
 */
#include "core/TNDatumCas.h"

#include <atomic>
#include <chrono>
#include <cstdio>

#include "core/TNVstup.h"
#include "core/TNVystup.h"

namespace diskotar {

// A month outside 1..12 gives 0 days. February gets its 29th day in 2024 and 2000, but not in
// 1900, which is divisible by 100 and not by 400.
int TNDatumCas::DnuVMesici(int mesic, int rok) noexcept {
    static constexpr int kDny[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mesic < 1 || mesic > 12) {
        return 0;
    }
    const bool prestupny = (rok % 4 == 0 && rok % 100 != 0) || rok % 400 == 0;
    return kDny[mesic - 1] + ((mesic == 2 && prestupny) ? 1 : 0);
}

// Year and month are repaired first because the day limit depends on both. 31.2.2023 exceeds 28
// days and becomes 1.2.2023; the day is not moved to the end of the month.
void TNDatumCas::OpravDatum() noexcept {
    if (Rok == 0 || Rok > 9999) {
        Rok = 1980;
    }
    if (Mesic == 0 || Mesic > 12) {
        Mesic = 1;
    }
    if (Den == 0 || Den > DnuVMesici(Mesic, Rok)) {
        Den = 1;
    }
}

void TNDatumCas::OpravCas() noexcept {
    if (Hodina > 23) {
        Hodina = 12;
    }
    if (Minuta >= 60) {
        Minuta = 0;
    }
    if (Sekunda >= 60) {
        Sekunda = 0;
    }
}

void TNDatumCas::NastavDatum(const std::tm& t) noexcept {
    Den = static_cast<uint16_t>(t.tm_mday);
    Mesic = static_cast<uint16_t>(t.tm_mon + 1);
    Rok = static_cast<uint16_t>(t.tm_year + 1900);
}

void TNDatumCas::NastavCas(const std::tm& t, int milisekundy) noexcept {
    Hodina = static_cast<uint16_t>(t.tm_hour);
    Minuta = static_cast<uint16_t>(t.tm_min);
    // The calendar form may carry a leap second as 60, which is stored as 59.
    Sekunda = static_cast<uint16_t>(t.tm_sec > 59 ? 59 : t.tm_sec);
    Milisekunda = static_cast<uint16_t>(milisekundy);
}

void TNDatumCas::NastavDatumCas(const std::tm& t, int milisekundy) noexcept {
    NastavDatum(t);
    NastavCas(t, milisekundy);
}

std::tm TNDatumCas::NaDatum() noexcept {
    OpravDatum();
    std::tm t{};
    t.tm_mday = Den;
    t.tm_mon = Mesic - 1;
    t.tm_year = Rok - 1900;
    // A negative value leaves it to mktime to find out whether daylight saving time applies.
    t.tm_isdst = -1;
    return t;
}

void TNDatumCas::NactiDatum(TNVstup& vstup) noexcept {
    Den = static_cast<uint16_t>(vstup.NactiCislo(1));
    Mesic = static_cast<uint16_t>(vstup.NactiCislo(1));
    Rok = static_cast<uint16_t>(vstup.NactiCislo(2));
}

bool TNDatumCas::UlozDatum(TNVystup& vystup, const char* pole) const {
    // Both calls run before their results are joined, so a refused day does not skip the month.
    const bool a = vystup.UlozPole(Den, 1, pole);
    const bool b = vystup.UlozPole(Mesic, 1, pole);
    vystup.UlozCislo(Rok, 2);
    return a && b;
}

void TNDatumCas::NactiCas(TNVstup& vstup, bool sekundy, bool milisekundy) noexcept {
    Hodina = static_cast<uint16_t>(vstup.NactiCislo(1));
    Minuta = static_cast<uint16_t>(vstup.NactiCislo(1));
    // A part that is not requested is not read and keeps its earlier value.
    if (sekundy) {
        Sekunda = static_cast<uint16_t>(vstup.NactiCislo(1));
    }
    if (milisekundy) {
        Milisekunda = static_cast<uint16_t>(vstup.NactiCislo(2));
    }
}

bool TNDatumCas::UlozCas(TNVystup& vystup, bool sekundy, bool milisekundy, const char* pole) const {
    bool ok = vystup.UlozPole(Hodina, 1, pole);
    ok = vystup.UlozPole(Minuta, 1, pole) && ok;
    if (sekundy) {
        ok = vystup.UlozPole(Sekunda, 1, pole) && ok;
    }
    if (milisekundy) {
        vystup.UlozCislo(Milisekunda, 2);
    }
    return ok;
}

int TNDatumCas::Porovnej(const TNDatumCas& j) const noexcept {
    // The parts go from year to second, so the first difference decides: 2.1.2024 against 1.1.2024
    // gives 3, the reverse -3. Values differing only in milliseconds give 0 here, yet operator==
    // tells them apart.
    const uint16_t a[6] = {Rok, Mesic, Den, Hodina, Minuta, Sekunda};
    const uint16_t b[6] = {j.Rok, j.Mesic, j.Den, j.Hodina, j.Minuta, j.Sekunda};
    for (int k = 0; k < 6; ++k) {
        if (a[k] != b[k]) {
            return a[k] > b[k] ? k + 1 : -(k + 1);
        }
    }
    return 0;
}

std::string TNDatumCas::TextDatum() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02u.%02u.%04u", unsigned{Den}, unsigned{Mesic}, unsigned{Rok});
    return buf;
}

std::string TNDatumCas::TextDatumCas() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02u.%02u.%04u %02u:%02u:%02u", unsigned{Den}, unsigned{Mesic},
                  unsigned{Rok}, unsigned{Hodina}, unsigned{Minuta}, unsigned{Sekunda});
    return buf;
}

namespace {

TNDatumCas SystemoveHodiny() {
    const auto ted = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(ted);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(ted.time_since_epoch()).count() % 1000;
    std::tm lokalne{};
#ifdef _WIN32
    localtime_s(&lokalne, &t);
#else
    localtime_r(&t, &lokalne);
#endif
    TNDatumCas d;
    d.NastavDatumCas(lokalne, static_cast<int>(ms));
    return d;
}

// Atomic, so one thread may replace the clock while another reads it. It is never null, which lets
// Ted call it unchecked.
std::atomic<TNHodiny::Funkce> g_hodiny{&SystemoveHodiny};

}  // namespace

TNDatumCas TNHodiny::Ted() {
    return g_hodiny.load()();
}

TNDatumCas TNHodiny::Dnes() {
    // Only the date is copied, so two calls on one day give equal values.
    TNDatumCas d;
    const TNDatumCas t = Ted();
    d.Den = t.Den;
    d.Mesic = t.Mesic;
    d.Rok = t.Rok;
    return d;
}

void TNHodiny::Nastav(Funkce funkce) noexcept {
    g_hodiny.store(funkce ? funkce : &SystemoveHodiny);
}

}  // namespace diskotar
