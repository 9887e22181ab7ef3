#include "mainwindow/seznam/PrehledyObalu.h"

#include <QTimer>
#include <new>
#include <optional>

#include "catalogue/ObrazkyObalu.h"
#include "catalogue/TNDatabaze.h"
#include "catalogue/TNMediaItem.h"
#include "gui/ObrazekObalu.h"

namespace diskotar {

namespace {

QByteArray Bajty(const TNString& text) {
    return QByteArray(text.Data(), text.Delka());
}

}  // namespace

PrehledyObalu::PrehledyObalu(int velikost, int kapacitaKB, QObject* rodic)
    : QObject(rodic), m_velikost(velikost), m_cache(kapacitaKB) {}

void PrehledyObalu::NastavDatabazi(TNDatabaze* databaze) {
    if (databaze != m_databaze) {
        m_databaze = databaze;
        Vymaz();
    }
}

void PrehledyObalu::Vymaz() {
    m_cache.clear();
}

const QImage* PrehledyObalu::Prehled(const TNMediaItem& zaznam, bool vKresleni) {
    if (m_databaze == nullptr || zaznam.Obaly.Pocet() == 0 || zaznam.Obaly[0].Nahled.Prazdny()) {
        return nullptr;
    }
    const TNMediaObal& obal = zaznam.Obaly[0];
    const auto* bajty = reinterpret_cast<const uint8_t*>(obal.Nahled.Data());
    const size_t delka = static_cast<size_t>(obal.Nahled.Delka());
    Klic klic{zaznam.ID, Bajty(obal.Soubor), Bajty(obal.Nazev),
              qHash(QByteArrayView(obal.Nahled.Data(), obal.Nahled.Delka()))};
    if (const QImage* hotovy = m_cache.object(klic)) {
        return hotovy->isNull() ? nullptr : hotovy;
    }
    std::optional<TNObrazekRGB> prehled;
    if (vKresleni) {
        // The same decoding as SlozkaObalu::VytvorPrehled, without its message box,
        // which must not open in the middle of a paint.
        try {
            prehled = ZmensenyObrazek({bajty, delka}, m_velikost);
        } catch (const std::bad_alloc&) {
        }
        if (!prehled) {
            m_chybne.push_back(obal);
            if (!m_ohlaseniNaplanovano) {
                m_ohlaseniNaplanovano = true;
                QTimer::singleShot(0, this, &PrehledyObalu::OhlasChyby);
            }
        }
    } else {
        prehled = m_databaze->Obaly.VytvorPrehled(obal, m_velikost);
    }
    auto* obrazek = new QImage(prehled ? NaQImage(*prehled) : QImage());
    const auto cena = static_cast<qsizetype>(obrazek->sizeInBytes() / 1024 + 1);
    const bool vlozen = m_cache.insert(klic, obrazek, cena);  // the cache owns it from here on
    if (!vlozen) {
        return nullptr;
    }
    const QImage* vysledek = m_cache.object(klic);
    return vysledek == nullptr || vysledek->isNull() ? nullptr : vysledek;
}

void PrehledyObalu::OhlasChyby() {
    m_ohlaseniNaplanovano = false;
    std::vector<TNMediaObal> chybne;
    chybne.swap(m_chybne);
    if (m_databaze == nullptr) {
        return;
    }
    if (!chybne.empty()) {
        // Fails again and shows the program's JPEG message, now outside the paint. One
        // screen of damaged thumbnails gives one message, not a box for every row.
        (void)m_databaze->Obaly.VytvorPrehled(chybne.front(), m_velikost);
    }
}

}  // namespace diskotar
