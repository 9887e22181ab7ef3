/*
 * Streams a catalogue export in the chosen format to the target file. The format writer prints to
 * an ordinary stream, whose buffer passes full blocks to the safe save. A failed block marks the
 * stream bad, and that state is checked once, after the final flush, before the save is completed.
 */
#include "catalogue/UlozeniExportu.h"

#include <array>
#include <ostream>
#include <streambuf>

#include "catalogue/ExportCsv.h"
#include "catalogue/ExportJson.h"
#include "core/Soubor.h"

namespace diskotar {

namespace {

// A stream buffer that hands its bytes to a safe save in blocks.
class BufferZapisu : public std::streambuf {
public:
    explicit BufferZapisu(BezpecnyZapis& zapis) : m_zapis(zapis) {
        setp(m_blok.data(), m_blok.data() + m_blok.size());
    }

protected:
    // Called when the block is full: the block is emptied first, so znak always has room. An eof
    // argument only empties it, and not_eof keeps that success from reading as failure.
    int_type overflow(int_type znak) override {
        if (!Vyprazdni()) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(znak, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(znak);
            pbump(1);
        }
        return traits_type::not_eof(znak);
    }
    int sync() override { return Vyprazdni() ? 0 : -1; }

private:
    bool Vyprazdni() {
        const auto n = static_cast<size_t>(pptr() - pbase());
        const bool ok = n == 0 || m_zapis.Zapis({reinterpret_cast<const uint8_t*>(pbase()), n});
        // The block restarts even after a failed write; those bytes are dropped, and the caller
        // learns of it from the result.
        setp(m_blok.data(), m_blok.data() + m_blok.size());
        return ok;
    }

    BezpecnyZapis& m_zapis;
    std::array<char, 64 * 1024> m_blok;
};

}  // namespace

TNVysledekExportu UlozExport(const TNMediaList& db, std::span<const int32_t> zaznamy, TNFormatExportu format,
                             const std::filesystem::path& cil, const TNPrubehExportu& prubeh) {
    TNVysledekExportu v;
    BezpecnyZapis zapis(cil);
    BufferZapisu buffer(zapis);
    std::ostream vystup(&buffer);
    bool dokonceno = true;
    switch (format) {
        case TNFormatExportu::Csv:
            dokonceno = ExportujCsv(db, zaznamy, vystup, prubeh);
            break;
        case TNFormatExportu::JsonDump:
            dokonceno = ZapisJson(db, zaznamy, vystup, prubeh);
            break;
        case TNFormatExportu::Html:
            dokonceno = ExportujHtml(db, zaznamy, vystup, prubeh);
            break;
    }
    if (!dokonceno) {
        v.Zruseno = true;
        return v;  // the writer goes without Dokonci: the target stays untouched
    }
    // The last, partly filled block leaves only here, as destroying the buffer writes nothing.
    // With a bad stream, Dokonci is not called.
    vystup.flush();
    if (vystup && zapis.Dokonci().Ok()) {
        v.Ok = true;
        return v;
    }
    v.Chyba = "Soubor „" + cil.filename().string() + "“ se nepodařilo zapsat.";
    return v;
}

}  // namespace diskotar
