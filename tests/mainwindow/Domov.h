#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mainwindow/TNProstredi.h"
#include "platform/IDialogySouboru.h"
#include "platform/OchranaDatSodium.h"
#include "settings/KliceNastaveni.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/support/PametovyRegistr.h"
#include "tests/support/ZaznamZprav.h"

namespace diskotar::test {

// Answers the file dialogs with scripted choices (cancel when none is left).
struct SkriptovaneDialogy final : IDialogySouboru {
    std::deque<std::optional<TNVybranySoubor>> odpovedi;
    std::vector<TNDotazNaSoubor> dotazy;
    std::optional<TNVybranySoubor> Otevrit(const TNDotazNaSoubor& d) override { return Odpovez(d); }
    std::optional<TNVybranySoubor> UlozitJako(const TNDotazNaSoubor& d) override { return Odpovez(d); }
    std::optional<TNVybranySoubor> Odpovez(const TNDotazNaSoubor& d) {
        dotazy.push_back(d);
        if (odpovedi.empty()) {
            return std::nullopt;
        }
        auto o = odpovedi.front();
        odpovedi.pop_front();
        return o;
    }
};

// One home of one OS user: the program folder of the build, a temporary data folder,
// recorded messages and file dialogs, an in-memory registry.
struct Domov {
    DocasnaSlozka slozka;
    ZaznamZprav zpravy;
    SkriptovaneDialogy dialogy;
    PametovyRegistr registr;
    OchranaDatSodium ochrana{slozka / "config"};
    std::vector<std::string> otevreneAdresy;

    // With jine the program's messages go there instead of the recorder.
    std::unique_ptr<TNProstredi> Prostredi(IZpravy* jine = nullptr) {
        TNPlatforma p;
        p.Zpravy = jine ? jine : &zpravy;
        p.Dialogy = &dialogy;
        p.Registr = &registr;
        p.Ochrana = &ochrana;
        p.SlozkaProgramu = DISKOTAR_PROGRAM_DIR;
        p.SlozkaAplikacnichDat = slozka / "data";
        p.OtevriAdresu = [this](const std::string& a) {
            otevreneAdresy.push_back(a);
            return true;
        };
        auto prostredi = std::make_unique<TNProstredi>(std::move(p));
        // The tips page at exit would wait for a click in every test that closes the
        // window; a missing settings file leaves this value as it is, and the test of
        // the page switches it back on.
        prostredi->Setup.Nastav(nastaveni::NezobrazovatViteZe, true);
        return prostredi;
    }
};

}  // namespace diskotar::test
