#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace diskotar {

class TfrmUnidlg;
class TNStrankaDialogu;

using TovarnaStranky = std::function<std::unique_ptr<TNStrankaDialogu>(TfrmUnidlg& dialog)>;

// Pages by name. The program's own table is built once in Stranky.cpp; a copy with
// more pages can be given to a dialog environment (TNProstrediDialogu::Stranky).
class TNRegistrStranek {
public:
    // Adds a page, or replaces the factory of a page of the same name.
    void Pridej(std::string_view nazev, TovarnaStranky tovarna);
    // Null for a name no page has.
    const TovarnaStranky* Najdi(std::string_view nazev) const;
    bool Obsahuje(std::string_view nazev) const { return Najdi(nazev) != nullptr; }

private:
    struct Zaznam {
        std::string Nazev;
        TovarnaStranky Tovarna;
    };
    std::vector<Zaznam> m_stranky;
};

// The pages the program has.
const TNRegistrStranek& StrankyProgramu();
// Whether the program has the page; commands of pages not built yet stay disabled.
bool JeStrankaRegistrovana(std::string_view nazev);

}  // namespace diskotar
