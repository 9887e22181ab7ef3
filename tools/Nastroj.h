#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace diskotar {
class TNMediaList;
}

namespace diskotar::nastroj {

// Exit codes of the tool.
enum : int { KodOk = 0, KodChyba = 1, KodPouziti = 2 };

struct TNProstredi {
    // The folder of the executable, from which the collation table "znaky.dat" is found.
    std::filesystem::path SlozkaProgramu;
    // Ask for passwords on the terminal without echo; otherwise read one line
    // from the input stream (a pipe or a file).
    bool HesloZTerminalu = false;
    // The OS user's configuration folder of the program, which holds the key of the
    // passwords kept in the settings file; empty: those passwords cannot be read.
    std::filesystem::path SlozkaKonfigurace;
    // Writes the list report of a read database as a PDF (false with a Czech message).
    // Drawing needs Qt, which the model layers do without: the executable gives it, and a
    // build without the window leaves it empty, so that "print" says it cannot print.
    std::function<bool(TNMediaList& db, const std::filesystem::path& pdf, std::string& chyba)> TiskSeznamu;
};

// Runs one command of diskotar-cli. argumenty are the command-line arguments
// without the program name; data goes to vystup, messages (Czech) to chyby.
int Spust(const std::vector<std::string>& argumenty, std::istream& vstup, std::ostream& vystup,
          std::ostream& chyby, const TNProstredi& prostredi);

// The Czech help text of --help.
std::string Napoveda();

}  // namespace diskotar::nastroj
