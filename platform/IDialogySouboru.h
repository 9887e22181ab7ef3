#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace diskotar {

// What a file dialog is asked: the texts are UTF-8; the filter is in the program's
// "Název|*.přípona|..." form and the index of the chosen filter starts at 1.
struct TNDotazNaSoubor {
    std::string Titulek;
    std::string Filtr;
    std::filesystem::path PocatecniSlozka;  // empty: the dialog's own choice
    std::string NazevSouboru;
    std::string VychoziPripona;
};

struct TNVybranySoubor {
    std::filesystem::path Cesta;
    int IndexFiltru = 1;
};

// The open and save dialogs of the platform; nothing when the user cancels.
class IDialogySouboru {
public:
    virtual ~IDialogySouboru() = default;
    virtual std::optional<TNVybranySoubor> Otevrit(const TNDotazNaSoubor& dotaz) = 0;
    virtual std::optional<TNVybranySoubor> UlozitJako(const TNDotazNaSoubor& dotaz) = 0;
    // The folder dialog (dotaz.Titulek and dotaz.PocatecniSlozka are used). A platform
    // without one offers nothing, and the folder is typed instead.
    virtual std::optional<std::filesystem::path> VyberSlozku(const TNDotazNaSoubor& dotaz) {
        (void)dotaz;
        return std::nullopt;
    }
};

// The hourglass of long operations; the window shows it while a guard lives.
class IPresypaciHodiny {
public:
    virtual ~IPresypaciHodiny() = default;
    virtual void Zobraz() = 0;
    virtual void Skryj() = 0;
};

class TNPresypaciHodiny {
public:
    explicit TNPresypaciHodiny(IPresypaciHodiny* hodiny) : m_hodiny(hodiny) {
        if (m_hodiny) {
            m_hodiny->Zobraz();
        }
    }
    ~TNPresypaciHodiny() {
        if (m_hodiny) {
            m_hodiny->Skryj();
        }
    }
    TNPresypaciHodiny(const TNPresypaciHodiny&) = delete;
    TNPresypaciHodiny& operator=(const TNPresypaciHodiny&) = delete;

private:
    IPresypaciHodiny* m_hodiny;
};

}  // namespace diskotar
