#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/IDialogySouboru.h"

namespace diskotar {

class TNProstredi;
struct KlicTextu;

// The Yes/No/Cancel question before a command replaces a changed file: Yes saves (uloz),
// No goes on, Cancel stops. False when the command must stop; a No sets *odmitnuto
// when given (the exit command remembers it for the close).
bool ZeptejSeNaUlozeni(TNProstredi& p, bool zmeneno, const char* text, const char* titulek,
                       const std::function<void()>& uloz, bool* odmitnuto);

// One file of the close query: the database or the address book.
struct TNUlozeniPriZavreni {
    bool Zmeneno = false;
    // The user declined saving in the exit command's question.
    bool Odmitnuto = false;
    std::filesystem::path Cesta;
    // Three characters or fewer: the file has never been saved.
    std::string NazevSouboru;
    const char* OtazkaNeulozeno = "";
    const char* TitulekNeulozeno = "";
    // The save dialog for a never-saved file, and the setting the choice goes to.
    TNDotazNaSoubor Dotaz;
    const KlicTextu* KlicCesty = nullptr;
    std::function<bool(const std::filesystem::path&)> Uloz;
    // Asked when the save failed: Yes ends without saving.
    const char* OtazkaPoChybe = "";
};

// Saves one changed file at closing, asking for a file where it has none; false
// refuses closing.
bool UlozPriZavreni(TNProstredi& p, const TNUlozeniPriZavreni& soubor);

}  // namespace diskotar
