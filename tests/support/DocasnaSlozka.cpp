/*
 * Supplies tests with a temporary folder, a fixed clock and the path of the collation table.
 */
#include "tests/support/DocasnaSlozka.h"

#include <random>
#include <string>

namespace diskotar::test {

namespace fs = std::filesystem;

DocasnaSlozka::DocasnaSlozka() {
    std::random_device rd;
    for (;;) {
        fs::path p = fs::temp_directory_path() / ("diskotar-test-" + std::to_string(rd()));
        // False means the folder already exists, so another number is drawn; a real error throws.
        if (fs::create_directory(p)) {
            m_cesta = p;
            break;
        }
    }
}

DocasnaSlozka::~DocasnaSlozka() {
    std::error_code ec;
    // The error_code form reports failures without throwing filesystem_error out of the
    // destructor.
    fs::remove_all(m_cesta, ec);
}

namespace {
TNDatumCas g_ted;
TNDatumCas PevnyCas() {
    return g_ted;
}
}  // namespace

PevneHodiny::PevneHodiny(const TNDatumCas& ted) {
    Nastav(ted);
}
PevneHodiny::~PevneHodiny() {
    TNHodiny::Nastav(nullptr);
}
void PevneHodiny::Nastav(const TNDatumCas& ted) {
    g_ted = ted;
    TNHodiny::Nastav(&PevnyCas);
}

fs::path TabulkaZnaku() {
    return fs::path(DISKOTAR_SOURCE_DIR) / "data" / "znaky.dat";
}

}  // namespace diskotar::test
