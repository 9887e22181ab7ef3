#include "mainwindow/Pracovnici.h"

#include <QMetaObject>
#include <QObject>
#include <atomic>
#include <utility>

#include "catalogue/THledani.h"
#include "sluzby/Pracovnik.h"
#include "sluzby/TOnline.h"
#include "sluzby/Vyhledani.h"

namespace diskotar {

namespace {

// Carries the search thread's reports to the window's thread as queued calls; it never
// waits there, as the thread reports while it holds the catalogue's read lock.
class PrijemceHledani final : public IPrijemceHledani {
public:
    PrijemceHledani(const PracovniciOkna& pracovnici, TNVysledkyHledani vysledky)
        : m_pracovnici(pracovnici), m_vysledky(std::move(vysledky)) {}

    void ZacatekHledani(int32_t maximum) override {
        m_pracovnici.NaHlavnimVlakne([this, maximum] { m_vysledky.Zacatek(maximum); });
    }
    // The window draws the progress bar at once for every report it takes, so reports
    // that queue up while it draws would hold the result back behind them: one report
    // waits at a time, and it shows the newest position when its turn comes.
    void PrubehHledani(int32_t pozice) override {
        m_pozice.store(pozice);
        if (!m_prubehCeka.exchange(true)) {
            m_pracovnici.NaHlavnimVlakne([this] {
                m_prubehCeka.store(false);
                m_vysledky.Prubeh(m_pozice.load());
            });
        }
    }
    void KonecHledani(std::vector<int32_t> ids) override {
        m_pracovnici.NaHlavnimVlakne(
            [this, ids = std::move(ids)]() mutable { m_vysledky.Konec(std::move(ids)); });
    }
    void ChybaHledani() override {
        m_pracovnici.NaHlavnimVlakne([this] { m_vysledky.Prubeh(-1); });
    }

private:
    const PracovniciOkna& m_pracovnici;
    TNVysledkyHledani m_vysledky;
    std::atomic<int32_t> m_pozice{0};
    std::atomic<bool> m_prubehCeka{false};
};

}  // namespace

PracovniciOkna::PracovniciOkna(QObject& okno)
    : m_okno(okno),
      m_pracovnik(
          std::make_unique<TNPracovnik>([this](std::function<void()> f) { NaHlavnimVlakne(std::move(f)); })),
      m_vyhledavani(std::make_unique<TNVyhledavani>(*m_pracovnik)) {}

PracovniciOkna::~PracovniciOkna() {
    Ukonci();
}

void PracovniciOkna::NaHlavnimVlakne(std::function<void()> f) const {
    QMetaObject::invokeMethod(&m_okno, std::move(f), Qt::QueuedConnection);
}

void PracovniciOkna::Spust() {
    m_pracovnik->Spust();
    SpustHledani();
}

void PracovniciOkna::NastavHledani(const TNMediaList& db, TNVysledkyHledani vysledky) {
    m_db = &db;
    m_prijemceHledani = std::make_unique<PrijemceHledani>(*this, std::move(vysledky));
}

void PracovniciOkna::SpustHledani() {
    if (m_ukonceno || !m_db) {
        return;
    }
    if (!m_hledani) {
        m_hledani = std::make_unique<THledani>(*m_db, *m_prijemceHledani);
    }
    m_hledani->Spust();
}

void PracovniciOkna::HlidejHledani() {
    if (m_hledani && m_hledani->ChceRestart()) {
        SpustHledani();
    }
}

void PracovniciOkna::SpustRelaci(const std::function<std::unique_ptr<TOnline>()>& vytvor) {
    if (!m_relace) {
        m_relace = vytvor();
    }
    m_relace->Spust();
}

void PracovniciOkna::SpustAktualizaci(std::function<void()> prace) {
    if (m_vlaknoAktualizace.joinable() || m_konecAktualizace.load()) {
        return;
    }
    m_vlaknoAktualizace = std::thread(std::move(prace));
}

void PracovniciOkna::Ukonci() {
    m_ukonceno = true;
    if (m_hledani) {
        m_hledani->Zastav();
    }
    if (m_relace) {
        m_relace->Ukonci();
        m_relace.reset();
    }
    m_konecAktualizace = true;
    if (m_vlaknoAktualizace.joinable()) {
        m_vlaknoAktualizace.join();
    }
    m_pracovnik->Ukonci();
}

}  // namespace diskotar
