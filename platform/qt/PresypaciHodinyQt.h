#pragma once

#include "platform/IDialogySouboru.h"

namespace diskotar {

// The hourglass as the application's wait cursor. Guards may nest; a Skryj without a
// matching Zobraz of this object does nothing, so it never pops a cursor that someone
// else put up, and the object takes back what is left when it goes.
class PresypaciHodinyQt final : public IPresypaciHodiny {
public:
    PresypaciHodinyQt() = default;
    ~PresypaciHodinyQt() override;
    PresypaciHodinyQt(const PresypaciHodinyQt&) = delete;
    PresypaciHodinyQt& operator=(const PresypaciHodinyQt&) = delete;

    void Zobraz() override;
    void Skryj() override;
    int Hloubka() const noexcept { return m_hloubka; }

private:
    int m_hloubka = 0;
};

}  // namespace diskotar
