#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "mainwindow/informace/TNFrontaInformaci.h"

namespace diskotar {

// One page of the main window (the program registers one).
struct TNZalozka {
    int32_t Cislo = 0;
    std::string Titulek;
    std::string Stranka;
    std::string PanelNastroju;
    int32_t Stav = 0;
};

// The application logic shared by the window's parts: the version and title of the
// product, the sections of the window and their status texts, the online state and
// the folder of the last file dialog. Texts are UTF-8 (program literals).
class TNGlobal {
public:
    static constexpr int32_t PocetSekci = 16;
    static constexpr int32_t CisloProduktu = 4;
    static constexpr const char* PredponaAplikace = "diskotar1";
    static constexpr const char* NazevProduktu = "Diskotar";
    static constexpr const char* NazevAplikace = "Kavilon Diskotar";
    // The edition the about page names, the maker and its line under the title.
    static constexpr const char* Edice = "Freeware";
    static constexpr const char* Vyrobce = "Pelmora";
    static constexpr const char* RadekVyrobce = "Pelmora – programy pro domácnost";

    int32_t VerzeHlavni = 1;
    int32_t VerzeVedlejsi = 10;
    std::string VerzeDodatek;

    // "1.10", "110" and 110.
    std::string VerzeText() const;
    std::string VerzeBezTecky() const;
    int32_t VerzeCislo() const noexcept { return VerzeHlavni * 100 + VerzeVedlejsi; }
    // "Diskotar 1", with the minor part "Diskotar 1.10"; a suffix follows after a blank.
    std::string TitulekProduktu(bool sVedlejsiVerzi) const;
    // The product folder name: product name, blank, major version.
    std::string SlozkaProduktu() const;
    // The main window's caption: the title, and " [user]" while a user is logged in.
    std::string TitulekOkna(const std::string& uzivatel) const;

    // Sections of the window and the active one.
    std::vector<TNZalozka> Sekce;
    int32_t AktivniSekce = -1;
    int32_t PridejSekci(std::string titulek, std::string stranka, std::string panel);

    bool Online = false;
    // The messages waiting for the information bar.
    TNFrontaInformaci Informace;

    // The maker's web addresses; the server base address is a setting of this build.
    std::string AdresaServeru = "https://diskotar.example/diskotar1/";
    std::string AdresaProduktu = "https://diskotar.example/";
    std::string AdresaFora = "https://diskotar.example/forum/";
    std::string AdresaVyrobce = "https://pelmora.example/";

    std::string PosledniCestaDialogu;
};

}  // namespace diskotar
