#include "core/TNVystup.h"

namespace diskotar {

std::string ZpravaHodnoty(const TNChybaZapisu& chyba) {
    if (chyba.Text) {
        return "Text položky " + chyba.Pole + " je příliš dlouhý, soubor pojme nejvýše " +
               std::to_string(chyba.Maximum) + " bajtů.";
    }
    return "Hodnota položky " + chyba.Pole + " je příliš velká, soubor pojme nejvýše " +
           std::to_string(chyba.Maximum) + ".";
}

void TNVystup::UlozCislo(int64_t hodnota, int sirka) {
    const uint64_t v = static_cast<uint64_t>(hodnota);
    for (int i = 0; i < sirka; ++i) {
        m_data.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}

void TNVystup::UlozBajty(const void* data, size_t n) {
    const auto* b = static_cast<const uint8_t*>(data);
    m_data.insert(m_data.end(), b, b + n);
}

bool TNVystup::UlozPole(int64_t hodnota, int sirka, const char* pole) {
    if (sirka < 4) {
        const int64_t maximum = (int64_t{1} << (8 * sirka)) - 1;
        if (hodnota < 0 || hodnota > maximum) {
            NastavChybu(pole, maximum, false);
            // Keep the layout intact for whoever looks at the buffer; it is never saved.
            UlozCislo(0, sirka);
            return false;
        }
    } else if (hodnota < INT32_MIN || hodnota > UINT32_MAX) {
        NastavChybu(pole, INT32_MAX, false);
        UlozCislo(0, sirka);
        return false;
    }
    UlozCislo(hodnota, sirka);
    return true;
}

void TNVystup::NastavChybu(const char* pole, int64_t maximum, bool text) {
    if (m_chyba) {
        return;
    }
    m_chyba = true;
    m_chybaZapisu = TNChybaZapisu{pole ? pole : "", maximum, text};
}

}  // namespace diskotar
