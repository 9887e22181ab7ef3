#include "mainwindow/Pracovnici.h"

#include <QMetaObject>
#include <QObject>
#include <utility>

#include "sluzby/Pracovnik.h"
#include "sluzby/TOnline.h"
#include "sluzby/Vyhledani.h"

namespace diskotar {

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
