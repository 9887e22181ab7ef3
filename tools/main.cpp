#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "tools/Nastroj.h"

#ifdef DISKOTAR_TISK
namespace diskotar::nastroj {
// The print command's drawing (TiskNastroje.cpp, only in a build with Qt).
void PridejTisk(TNProstredi& prostredi);
}  // namespace diskotar::nastroj
#endif

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace {

// The folder of the executable; the shipped data lie beside it or in ../share/diskotar.
std::filesystem::path SlozkaProgramu(const char* argv0) {
    std::error_code ec;
#ifdef __linux__
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !exe.empty()) {
        return exe.parent_path();
    }
#endif
    if (argv0 == nullptr) {
        return {};
    }
    const auto cesta = std::filesystem::absolute(argv0, ec);
    return ec ? std::filesystem::path() : cesta.parent_path();
}

bool VstupJeTerminal() {
#if defined(__unix__) || defined(__APPLE__)
    return isatty(STDIN_FILENO) == 1;
#else
    return false;
#endif
}

}  // namespace

// Where the program keeps the key of the passwords in its settings files: the OS
// user's configuration folder, as the program itself finds it.
std::filesystem::path SlozkaKonfigurace() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "Pelmora";
    }
    if (const char* domov = std::getenv("HOME"); domov && *domov) {
        return std::filesystem::path(domov) / ".config" / "Pelmora";
    }
    return {};
}

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> argumenty(argv + (argc > 0 ? 1 : 0), argv + argc);
    diskotar::nastroj::TNProstredi prostredi;
    prostredi.SlozkaProgramu = SlozkaProgramu(argc > 0 ? argv[0] : nullptr);
    prostredi.HesloZTerminalu = VstupJeTerminal();
    prostredi.SlozkaKonfigurace = SlozkaKonfigurace();
#ifdef DISKOTAR_TISK
    diskotar::nastroj::PridejTisk(prostredi);
#endif
    return diskotar::nastroj::Spust(argumenty, std::cin, std::cout, std::cerr, prostredi);
}
