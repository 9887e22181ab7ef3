#pragma once

#include <cstdint>
#include <vector>

#include "core/TNString.h"

namespace diskotar {

// One message of the information bar.
struct TNInformace {
    // What the message is and what a click on it does; -1 in an empty entry.
    int32_t Typ = -1;
    // A number for the action (a contact's index for a birthday).
    int32_t Hodnota = 0;
    TNString Titulek;  // shown in the bar
    TNString Text;     // the bar's hint
    // Seconds since 1970 of the model's clock when the message was posted. Kept in
    // 64 bits: the queue is never written to a file, and a 32-bit count would wrap in
    // 2038 and make an old message look like the newest.
    int64_t Cas = 0;
    // Identity of the message within its queue, never reused. Indices move when an
    // earlier message leaves; this lets the bar find the message it acted on again.
    uint64_t Cislo = 0;
};

// The queue of information messages in the order they were posted.
//
// Not thread-safe, on purpose: the queue and the bar belong to the main thread. The
// online and update threads post their messages through queued calls to the main
// window (QMetaObject::invokeMethod with Qt::QueuedConnection), which then calls
// PridejInformaci and shows the message.
class TNFrontaInformaci {
public:
    // No caller posts more than a few messages plus one per contact (at most 5 000);
    // the limit only keeps a misbehaving poster from growing the queue without end.
    static constexpr int32_t MaxPocet = 10000;

    // Appends a message stamped with the current time and returns its index. With the
    // unique flag, a queued message of the same type is returned instead and nothing is
    // added. -1 when the queue is full.
    int32_t PridejInformaci(const TNString& titulek, const TNString& text, bool unikatni, int32_t hodnota,
                            int32_t typ);

    // The most recently posted message: the largest time, the first of equal times;
    // -1 when the queue is empty.
    int32_t NejnovejsiIndex() const noexcept;

    // Removes the message at the index keeping the order of the rest; an index that is
    // not in the queue removes nothing (false).
    bool Vymaz(int32_t index);

    int32_t Pocet() const noexcept { return static_cast<int32_t>(m_informace.size()); }
    bool JePlatnyIndex(int32_t index) const noexcept { return index >= 0 && index < Pocet(); }
    // The message at the index; nullptr when the index is not in the queue.
    const TNInformace* Informace(int32_t index) const noexcept {
        return JePlatnyIndex(index) ? &m_informace[static_cast<size_t>(index)] : nullptr;
    }
    // The index of the message with that identity; -1 when it has left the queue.
    int32_t IndexCisla(uint64_t cislo) const noexcept;

private:
    std::vector<TNInformace> m_informace;
    uint64_t m_dalsiCislo = 1;
};

}  // namespace diskotar
