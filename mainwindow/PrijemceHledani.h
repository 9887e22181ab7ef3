#pragma once

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <vector>

#include "catalogue/THledani.h"

namespace diskotar {

// Carries the search thread's reports to the main thread, queued to a widget of the
// window. The thread is stopped before the window goes, and calls queued to a
// destroyed widget are dropped.
class PrijemceHledani final : public IPrijemceHledani {
public:
    explicit PrijemceHledani(QObject& okno) : m_okno(okno) {}
    std::function<void(int32_t)> Zacatek;
    std::function<void(int32_t)> Prubeh;
    std::function<void(std::vector<int32_t>)> Konec;

    void ZacatekHledani(int32_t maximum) override {
        QMetaObject::invokeMethod(
            &m_okno, [this, maximum] { Zacatek(maximum); }, Qt::QueuedConnection);
    }
    void PrubehHledani(int32_t pozice) override {
        QMetaObject::invokeMethod(
            &m_okno, [this, pozice] { Prubeh(pozice); }, Qt::QueuedConnection);
    }
    void KonecHledani(std::vector<int32_t> ids) override {
        QMetaObject::invokeMethod(
            &m_okno, [this, ids = std::move(ids)]() mutable { Konec(std::move(ids)); }, Qt::QueuedConnection);
    }
    void ChybaHledani() override {
        QMetaObject::invokeMethod(
            &m_okno, [this] { Prubeh(-1); }, Qt::QueuedConnection);
    }

private:
    QObject& m_okno;
};

}  // namespace diskotar
