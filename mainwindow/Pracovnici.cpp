#include "mainwindow/Pracovnici.h"

#include <QMetaObject>
#include <QObject>
#include <utility>

#include "sluzby/Pracovnik.h"
#include "sluzby/Vyhledani.h"

namespace diskotar {

PracovniciOkna::PracovniciOkna(QObject& okno)
    : m_pracovnik(std::make_unique<TNPracovnik>([&okno](std::function<void()> f) {
          QMetaObject::invokeMethod(&okno, std::move(f), Qt::QueuedConnection);
      })),
      m_vyhledavani(std::make_unique<TNVyhledavani>(*m_pracovnik)) {}

PracovniciOkna::~PracovniciOkna() {
    Ukonci();
}

void PracovniciOkna::Spust() {
    m_pracovnik->Spust();
}

void PracovniciOkna::Ukonci() {
    m_pracovnik->Ukonci();
}

}  // namespace diskotar
