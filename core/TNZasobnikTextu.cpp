#include "core/TNZasobnikTextu.h"

#include <algorithm>
#include <new>

namespace diskotar {

namespace {
thread_local TNZasobnikTextu* g_aktualni = nullptr;
}  // namespace

char* TNZasobnikTextu::Alokuj(size_t n) noexcept {
    if (n > m_zbyva) {
        // A text larger than a quarter block gets a block of its own, so the rest
        // of the current block is not wasted.
        const bool vlastni = n > kBlok / 4;
        // Blocks grow with the pool: a small file never pays for touching a whole
        // large block, and a large one soon gets large blocks.
        const size_t dalsi = std::min(kBlok, std::max({kPrvniBlok, m_obsazeno, m_ocekavano}));
        const size_t velikost = vlastni || n > dalsi ? n : dalsi;
        try {
            m_bloky.reserve(m_bloky.size() + 1);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        char* blok = static_cast<char*>(::operator new(velikost, std::nothrow));
        if (!blok) {
            return nullptr;
        }
        m_bloky.push_back(blok);
        m_obsazeno += velikost;
        if (vlastni) {
            return blok;
        }
        m_volne = blok;
        m_zbyva = velikost;
    }
    char* p = m_volne;
    m_volne += n;
    m_zbyva -= n;
    return p;
}

TNZasobnikTextu::~TNZasobnikTextu() {
    Vymaz();
}

void TNZasobnikTextu::Vymaz() noexcept {
    for (char* b : m_bloky) {
        ::operator delete(b);
    }
    m_bloky.clear();
    m_bloky.shrink_to_fit();
    m_volne = nullptr;
    m_zbyva = 0;
    m_obsazeno = 0;
    m_ocekavano = 0;
}

TNZasobnikTextu::Aktivni::Aktivni(TNZasobnikTextu& zasobnik) noexcept : m_predchozi(g_aktualni) {
    g_aktualni = &zasobnik;
}

TNZasobnikTextu::Aktivni::~Aktivni() {
    g_aktualni = m_predchozi;
}

TNZasobnikTextu* TNZasobnikTextu::Aktualni() noexcept {
    return g_aktualni;
}

}  // namespace diskotar
