/*
 * Composes the version texts and titles of the product from the version fields and keeps the list
 * of window sections. The window caption builds on TitulekProduktu, so a version suffix shows up
 * there too, while SlozkaProduktu leaves the suffix out and the folder name stays the same.
 */
#include "mainwindow/TNGlobal.h"

#include <cstdio>

namespace diskotar {

std::string TNGlobal::VerzeText() const {
    char text[32];
    // The minor part is padded to two digits: version 1 and 5 gives "1.05", and "105" without the
    // dot.
    std::snprintf(text, sizeof text, "%d.%02d", VerzeHlavni, VerzeVedlejsi);
    return text;
}

std::string TNGlobal::VerzeBezTecky() const {
    char text[32];
    std::snprintf(text, sizeof text, "%d%02d", VerzeHlavni, VerzeVedlejsi);
    return text;
}

std::string TNGlobal::TitulekProduktu(bool sVedlejsiVerzi) const {
    std::string titulek = std::string(NazevProduktu) + " " + std::to_string(VerzeHlavni);
    if (sVedlejsiVerzi) {
        char vedlejsi[16];
        std::snprintf(vedlejsi, sizeof vedlejsi, ".%02d", VerzeVedlejsi);
        titulek += vedlejsi;
    }
    if (!VerzeDodatek.empty()) {
        titulek += " " + VerzeDodatek;
    }
    return titulek;
}

std::string TNGlobal::SlozkaProduktu() const {
    return std::string(NazevProduktu) + " " + std::to_string(VerzeHlavni);
}

std::string TNGlobal::TitulekOkna(const std::string& uzivatel) const {
    std::string titulek = TitulekProduktu(false);
    if (!uzivatel.empty()) {
        titulek += " [" + uzivatel + "]";
    }
    return titulek;
}

int32_t TNGlobal::PridejSekci(std::string titulek, std::string stranka, std::string panel) {
    TNZalozka sekce;
    // The number is taken before the push, so it equals the returned index: 0 for the first
    // section, 1 for the next.
    sekce.Cislo = static_cast<int32_t>(Sekce.size());
    sekce.Titulek = std::move(titulek);
    sekce.Stranka = std::move(stranka);
    sekce.PanelNastroju = std::move(panel);
    Sekce.push_back(std::move(sekce));
    return static_cast<int32_t>(Sekce.size()) - 1;
}

}  // namespace diskotar
