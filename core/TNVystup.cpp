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
    Odved();
}

void TNVystup::UlozBajty(const void* data, size_t n) {
    const auto* b = static_cast<const uint8_t*>(data);
    m_data.insert(m_data.end(), b, b + n);
    Odved();
}

uint8_t* TNVystup::Pripoj(size_t n) {
    // What is asked for is filled before anything else is written, so the batch
    // goes out before the new bytes are added, never with them half filled.
    Odved();
    const size_t start = m_data.size();
    m_data.resize(start + n);
    return m_data.data() + start;
}

void TNVystup::OdvedDavku() {
    if (!m_odtok) {
        return;
    }
    if (!m_chybaOdtoku && !m_data.empty() && !m_odtok(m_data)) {
        m_chybaOdtoku = true;
    }
    // After a failure the rest is still counted (the caller learns of the failure from
    // Dokonci) but goes nowhere.
    m_odvedeno += m_data.size();
    m_data.clear();
}

bool TNVystup::Dokonci() {
    OdvedDavku();
    return !m_chybaOdtoku;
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
