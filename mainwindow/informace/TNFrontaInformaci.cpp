#include "mainwindow/informace/TNFrontaInformaci.h"

#include <chrono>

#include "core/TNDatumCas.h"

namespace diskotar {

namespace {

// The model's clock holds local calendar parts; counting them as if they were UTC
// gives a number that only has to order the messages of one run.
int64_t SekundyOd1970(const TNDatumCas& t) {
    using namespace std::chrono;
    const year_month_day datum{year{t.Rok}, month{t.Mesic}, day{t.Den}};
    if (!datum.ok()) {
        return 0;
    }
    const sys_days den{datum};
    return int64_t{den.time_since_epoch().count()} * 86400 + int64_t{t.Hodina} * 3600 +
           int64_t{t.Minuta} * 60 + int64_t{t.Sekunda};
}

}  // namespace

int32_t TNFrontaInformaci::PridejInformaci(const TNString& titulek, const TNString& text, bool unikatni,
                                           int32_t hodnota, int32_t typ) {
    if (unikatni) {
        for (int32_t i = 0; i < Pocet(); ++i) {
            if (m_informace[static_cast<size_t>(i)].Typ == typ) {
                return i;
            }
        }
    }
    if (Pocet() >= MaxPocet) {
        return -1;
    }
    TNInformace nova;
    nova.Typ = typ;
    nova.Hodnota = hodnota;
    nova.Titulek = titulek;
    nova.Text = text;
    nova.Cas = SekundyOd1970(TNHodiny::Ted());
    nova.Cislo = m_dalsiCislo++;
    m_informace.push_back(std::move(nova));
    return Pocet() - 1;
}

int32_t TNFrontaInformaci::NejnovejsiIndex() const noexcept {
    int32_t nejnovejsi = -1;
    for (int32_t i = 0; i < Pocet(); ++i) {
        // Strictly greater: of equal times the first one posted wins.
        if (nejnovejsi < 0 ||
            m_informace[static_cast<size_t>(i)].Cas > m_informace[static_cast<size_t>(nejnovejsi)].Cas) {
            nejnovejsi = i;
        }
    }
    return nejnovejsi;
}

bool TNFrontaInformaci::Vymaz(int32_t index) {
    if (!JePlatnyIndex(index)) {
        return false;
    }
    m_informace.erase(m_informace.begin() + index);
    return true;
}

int32_t TNFrontaInformaci::IndexCisla(uint64_t cislo) const noexcept {
    for (int32_t i = 0; i < Pocet(); ++i) {
        if (m_informace[static_cast<size_t>(i)].Cislo == cislo) {
            return i;
        }
    }
    return -1;
}

}  // namespace diskotar
