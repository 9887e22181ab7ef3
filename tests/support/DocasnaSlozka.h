#pragma once

#include <filesystem>

#include "core/TNDatumCas.h"

namespace diskotar::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class DocasnaSlozka {
public:
    DocasnaSlozka();
    ~DocasnaSlozka();
    DocasnaSlozka(const DocasnaSlozka&) = delete;
    DocasnaSlozka& operator=(const DocasnaSlozka&) = delete;
    const std::filesystem::path& Cesta() const { return m_cesta; }
    std::filesystem::path operator/(const std::filesystem::path& p) const { return m_cesta / p; }

private:
    std::filesystem::path m_cesta;
};

// Fixes the model's clock for the lifetime of the object.
class PevneHodiny {
public:
    explicit PevneHodiny(const TNDatumCas& ted);
    ~PevneHodiny();
    PevneHodiny(const PevneHodiny&) = delete;
    PevneHodiny& operator=(const PevneHodiny&) = delete;
    static void Nastav(const TNDatumCas& ted);
};

// The collation table shipped with the program.
std::filesystem::path TabulkaZnaku();

}  // namespace diskotar::test
