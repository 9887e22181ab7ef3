#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace diskotar {

class TNVstup;
class TNVystup;

// Result of TNString::Najdi. The original design keeps the "found" flag inside
// every text; a catalogue holds millions of texts, so the flag travels with the
// result instead.
struct TNNalez {
    bool Nalezeno = false;
    int32_t Pozice = 0;
};

// Owned, length-counted Windows-1250 text. Zero bytes inside the text are
// allowed; the buffer is always followed by two zero bytes.
//
// Records hold tens of texts each and a catalogue 100 000 records, so the object
// is 16 bytes: texts of up to 10 bytes live inside it, longer ones on the heap.
class TNString {
public:
    static constexpr int32_t MaxVnitrni = 10;

    TNString() noexcept { Nuluj(); }
    explicit TNString(std::string_view bajty) {
        Nuluj();
        Prirad(bajty);
    }
    TNString(const TNString& jiny) {
        Nuluj();
        Prirad(jiny);
    }
    TNString(TNString&& jiny) noexcept {
        std::memcpy(m_s, jiny.m_s, sizeof m_s);
        jiny.Nuluj();
    }
    TNString& operator=(const TNString& jiny) {
        if (this != &jiny) {
            Prirad(jiny);
        }
        return *this;
    }
    TNString& operator=(TNString&& jiny) noexcept {
        if (this != &jiny) {
            Vyprazdni();
            std::memcpy(m_s, jiny.m_s, sizeof m_s);
            jiny.Nuluj();
        }
        return *this;
    }
    ~TNString() { Vyprazdni(); }

    // Windows-1250 text from UTF-8 source literals and user input; characters that
    // Windows-1250 cannot hold are refused (false, text unchanged).
    bool PriradUtf8(std::string_view utf8);
    static TNString ZUtf8(std::string_view utf8);
    std::string Utf8() const;

    int32_t Delka() const noexcept {
        int32_t n;
        std::memcpy(&n, m_s, sizeof n);
        return n;
    }
    bool Prazdny() const noexcept { return Delka() == 0; }
    // The bytes, followed by two zero bytes.
    const char* Data() const noexcept { return Delka() <= MaxVnitrni ? Vnitrni() : Halda(); }
    char* Data() noexcept { return Delka() <= MaxVnitrni ? Vnitrni() : Halda(); }
    std::string_view Pohled() const noexcept { return {Data(), static_cast<size_t>(Delka())}; }
    uint8_t Bajt(int32_t i) const noexcept { return static_cast<uint8_t>(Data()[i]); }

    // Resize keeping the first min(old, n) bytes; the new bytes are zero. False
    // (text unchanged) for a negative n or exhausted memory.
    bool NastavDelku(int64_t n);
    bool Prirad(const char* text);
    bool Prirad(std::string_view bajty);
    bool Prirad(const TNString& jiny) { return Prirad(jiny.Pohled()); }
    void Vyprazdni() noexcept {
        if (Delka() > MaxVnitrni && !Pujceny()) {
            std::free(Halda());
        }
        Nuluj();
    }

    // The text on file: an optional 8/16/24/32-bit length prefix and the bytes,
    // each complemented when inverted. Without a prefix the caller gives the length.
    bool Nacti(TNVstup& vstup, bool sPrefixem, int bity, bool invertovany, int32_t delka = 0);
    // Refuses (false, nothing written, the stream's error set) a text longer than its
    // prefix can carry; pole names the field in that error.
    bool Uloz(TNVystup& vystup, bool sPrefixem, int bity, bool invertovany, const char* pole = nullptr) const;

    TNNalez Najdi(const TNString& vzor, int32_t start, bool zaVyskytem, bool velikostPismen) const;
    void OdstranDiakritiku() noexcept;

    friend bool operator==(const TNString& a, const TNString& b) noexcept { return a.Pohled() == b.Pohled(); }

    // Largest length a prefix of the given width in bits can carry.
    static constexpr int64_t MaxDelka(int bity) noexcept {
        switch (bity) {
            case 8:
                return 255;
            case 16:
                return 65535;
            case 24:
                return 16777215;
            case 32:
                return 2147483647;
            default:
                return -1;
        }
    }

private:
    void Nuluj() noexcept { std::memset(m_s, 0, sizeof m_s); }
    char* Vnitrni() noexcept { return reinterpret_cast<char*>(m_s + 4); }
    const char* Vnitrni() const noexcept { return reinterpret_cast<const char*>(m_s + 4); }
    char* Halda() const noexcept {
        char* p;
        std::memcpy(&p, m_s + 8, sizeof p);
        return p;
    }
    void NastavHaldu(char* p) noexcept { std::memcpy(m_s + 8, &p, sizeof p); }
    void NastavDelkuPole(int32_t n) noexcept { std::memcpy(m_s, &n, sizeof n); }
    // The long text's bytes belong to a TNZasobnikTextu, not to this text.
    bool Pujceny() const noexcept { return m_s[4] != 0; }

    // [0..3] length; [4..15] the bytes and their two zeros when the text is short,
    // otherwise [4] 1 when the bytes are borrowed from a TNZasobnikTextu and
    // [8..15] the pointer to a buffer of length + 2 bytes.
    alignas(8) unsigned char m_s[16];
};

static_assert(sizeof(TNString) == 16);

}  // namespace diskotar
