/*
 * Keeps registry records in a map of maps that lives as long as the object. The typed reads go
 * through Najdi, which answers null both for a missing record and for a missing value. The
 * subscript operator creates a record that is not there, so merely naming one through it makes
 * Existuje true.
 */
#pragma once

#include <map>
#include <string>

#include "platform/IRegistr.h"

namespace diskotar::test {

// The registry record in memory: records by name, values by name.
class PametovyRegistr final : public IRegistr {
public:
    using Zaznam = std::map<std::string, std::variant<std::string, int32_t>, std::less<>>;

    bool Existuje(std::string_view zaznam) const override { return m_zaznamy.contains(std::string(zaznam)); }
    std::optional<std::string> CtiText(std::string_view zaznam, std::string_view nazev) const override {
        const auto* h = Najdi(zaznam, nazev);
        // get_if gives null when the value is held as the other type, so a number read as text
        // counts as missing.
        const auto* t = h ? std::get_if<std::string>(h) : nullptr;
        return t ? std::optional<std::string>(*t) : std::nullopt;
    }
    std::optional<int32_t> CtiCislo(std::string_view zaznam, std::string_view nazev) const override {
        const auto* h = Najdi(zaznam, nazev);
        const auto* c = h ? std::get_if<int32_t>(h) : nullptr;
        return c ? std::optional<int32_t>(*c) : std::nullopt;
    }
    bool Zapis(std::string_view zaznam, std::span<const TNHodnotaRegistru> hodnoty) override {
        // The record is created even when hodnoty is empty; values not named in hodnoty keep their
        // old content.
        Zaznam& z = m_zaznamy[std::string(zaznam)];
        for (const auto& h : hodnoty) {
            z[h.Nazev] = h.Hodnota;
        }
        return true;
    }
    const std::map<std::string, Zaznam>& Zaznamy() const { return m_zaznamy; }
    Zaznam& operator[](const std::string& zaznam) { return m_zaznamy[zaznam]; }

private:
    const std::variant<std::string, int32_t>* Najdi(std::string_view zaznam, std::string_view nazev) const {
        const auto z = m_zaznamy.find(std::string(zaznam));
        if (z == m_zaznamy.end()) {
            return nullptr;
        }
        const auto h = z->second.find(nazev);
        return h == z->second.end() ? nullptr : &h->second;
    }
    std::map<std::string, Zaznam> m_zaznamy;
};

}  // namespace diskotar::test
