#pragma once

#include <cstddef>
#include <vector>

namespace diskotar {

// Storage for the long texts of a catalogue read from a file. Reading 100 000
// records fills millions of texts; taking them from a few large blocks instead of
// one heap allocation each makes opening a database markedly faster and the
// loaded catalogue smaller.
//
// A text that takes its bytes from here only borrows them (TNString never frees
// them): the owner keeps the pool alive for as long as such texts exist and
// empties it only after destroying them. Copies of such texts own their bytes.
class TNZasobnikTextu {
public:
    TNZasobnikTextu() = default;
    ~TNZasobnikTextu();
    TNZasobnikTextu(const TNZasobnikTextu&) = delete;
    TNZasobnikTextu& operator=(const TNZasobnikTextu&) = delete;

    // n bytes, or nullptr on exhausted memory.
    char* Alokuj(size_t n) noexcept;
    // About how many bytes are coming (a file being read): the blocks are made that large
    // at once, up to the largest block, instead of growing from small ones.
    void Ocekavej(size_t n) noexcept { m_ocekavano = n; }
    // Releases every block; no text may borrow from the pool any more.
    void Vymaz() noexcept;
    size_t Obsazeno() const noexcept { return m_obsazeno; }

    // While an object of this class lives, TNString::Nacti on this thread takes the
    // bytes of long texts from the pool.
    class Aktivni {
    public:
        explicit Aktivni(TNZasobnikTextu& zasobnik) noexcept;
        ~Aktivni();
        Aktivni(const Aktivni&) = delete;
        Aktivni& operator=(const Aktivni&) = delete;

    private:
        TNZasobnikTextu* m_predchozi;
    };
    static TNZasobnikTextu* Aktualni() noexcept;

private:
    static constexpr size_t kPrvniBlok = 1 << 14;
    static constexpr size_t kBlok = size_t{8} << 20;

    std::vector<char*> m_bloky;
    char* m_volne = nullptr;
    size_t m_zbyva = 0;
    size_t m_obsazeno = 0;
    size_t m_ocekavano = 0;
};

}  // namespace diskotar
