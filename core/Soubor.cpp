#include "core/Soubor.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX  // std::min and std::max, not the macros
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace diskotar {

namespace fs = std::filesystem;

namespace {

std::atomic<const TNSelhaniSouboru*> g_selhani{nullptr};

// The errno a test wants the step to fail with; 0, one load, in the program itself.
int Selhani(TNKrokSouboru krok, const fs::path& cesta) {
    const TNSelhaniSouboru* s = g_selhani.load(std::memory_order_acquire);
    return s ? s->Chyba(krok, cesta) : 0;
}

}  // namespace

TNSelhaniSouboru::TNSelhaniSouboru(TNKrokSouboru krok, int chyba, fs::path slozka)
    : m_krok(krok), m_chyba(chyba), m_slozka(std::move(slozka)), m_predchozi(g_selhani.exchange(this)) {}

TNSelhaniSouboru::~TNSelhaniSouboru() {
    g_selhani.store(m_predchozi);
}

int TNSelhaniSouboru::Chyba(TNKrokSouboru krok, const fs::path& cesta) const {
    if (krok != m_krok) {
        return 0;
    }
    const fs::path uvnitr = cesta.lexically_relative(m_slozka);
    const bool vSlozce = m_slozka.empty() || (!uvnitr.empty() && *uvnitr.begin() != "..");
    return vSlozce ? m_chyba : 0;
}

bool NactiCelySoubor(const fs::path& cesta, std::vector<uint8_t>& data, size_t maxBajtu) {
    data.clear();
    if (const int chyba = Selhani(TNKrokSouboru::OtevreniCteni, cesta)) {
        errno = chyba;
        return false;
    }
    // Only a regular file has an end that is known beforehand: a device such as
    // /dev/zero would fill memory, and a pipe would wait for ever (even to be opened,
    // which is why the file is opened without waiting).
#ifdef _WIN32
    std::FILE* f = _wfopen(cesta.c_str(), L"rb");
    if (!f) {
        return false;
    }
    struct _stat64 st {};
    if (_fstat64(_fileno(f), &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFREG) {
        std::fclose(f);
        return false;
    }
    if (const int chyba = Selhani(TNKrokSouboru::Cteni, cesta)) {
        std::fclose(f);
        errno = chyba;
        return false;
    }
    const size_t n = static_cast<size_t>(std::min<uintmax_t>(static_cast<uintmax_t>(st.st_size), maxBajtu));
    data.resize(n);
    const size_t precteno = n ? std::fread(data.data(), 1, n, f) : 0;
    data.resize(precteno);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
#else
    const int fd = ::open(cesta.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
        ::close(fd);
        return false;
    }
    if (const int chyba = Selhani(TNKrokSouboru::Cteni, cesta)) {
        ::close(fd);
        errno = chyba;
        return false;
    }
    // The size seen when opened; a file that grows meanwhile is read up to it.
    const size_t n = static_cast<size_t>(std::min<uintmax_t>(static_cast<uintmax_t>(st.st_size), maxBajtu));
    data.resize(n);
    size_t precteno = 0;
    bool ok = true;
    while (precteno < n) {
        const ssize_t k = ::read(fd, data.data() + precteno, n - precteno);
        if (k < 0 && errno == EINTR) {
            continue;
        }
        if (k <= 0) {
            ok = k == 0;
            break;
        }
        precteno += static_cast<size_t>(k);
    }
    data.resize(precteno);
    ::close(fd);
    return ok;
#endif
}

TNNacteniSouboru NactiOmezenySoubor(const fs::path& cesta, size_t maxBajtu, std::vector<uint8_t>& data) {
    // A name that cannot even be looked up counts as missing: there is nothing to keep.
    std::error_code chyba;
    if (!fs::exists(cesta, chyba)) {
        data.clear();
        return TNNacteniSouboru::Chybi;
    }
    // One byte past the limit tells a file at the limit from a larger one.
    if (!NactiCelySoubor(cesta, data, maxBajtu == SIZE_MAX ? maxBajtu : maxBajtu + 1)) {
        data.clear();
        return TNNacteniSouboru::Necitelny;
    }
    if (data.size() > maxBajtu) {
        data.clear();
        return TNNacteniSouboru::PrilisVelky;
    }
    return TNNacteniSouboru::Nacteno;
}

namespace {

using Popisovac = TNOtevrenySoubor::Popisovac;

// The file is opened so that others may go on reading, writing, renaming and deleting it
// while it is open: a save of its own name renames a new file over it, and the bytes read
// from it must stay readable after that. A pipe is opened without waiting for a writer.
Popisovac OtevriKeCteni(const fs::path& cesta) noexcept {
#ifdef _WIN32
    HANDLE h =
        ::CreateFileW(cesta.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return h == INVALID_HANDLE_VALUE ? TNOtevrenySoubor::Zadny : h;
#else
    return ::open(cesta.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
#endif
}

void Zavri(Popisovac soubor) noexcept {
#ifdef _WIN32
    ::CloseHandle(soubor);
#else
    ::close(soubor);
#endif
}

// A second descriptor of the same open file, so that it stays open as long as either is.
Popisovac Zdvoj(Popisovac soubor) noexcept {
#ifdef _WIN32
    HANDLE kopie = nullptr;
    const HANDLE proces = ::GetCurrentProcess();
    return ::DuplicateHandle(proces, soubor, proces, &kopie, 0, FALSE, DUPLICATE_SAME_ACCESS)
               ? kopie
               : TNOtevrenySoubor::Zadny;
#else
    return ::fcntl(soubor, F_DUPFD_CLOEXEC, 0);
#endif
}

// The size of a regular file; false for anything else (a folder, a device, a pipe).
bool VelikostBeznehoSouboru(Popisovac soubor, uintmax_t& velikost) noexcept {
#ifdef _WIN32
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(soubor) != FILE_TYPE_DISK || !::GetFileInformationByHandle(soubor, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return false;
    }
    velikost = (uintmax_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
#else
    struct stat st {};
    if (::fstat(soubor, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
        return false;
    }
    velikost = static_cast<uintmax_t>(st.st_size);
#endif
    return true;
}

// Reads at most n bytes from pozice on, whatever the descriptor's position: the copies of
// one descriptor share theirs, and several threads read the same one. The count read, 0
// at the end of the file, -1 when reading fails.
int64_t CtiNaPozici(Popisovac soubor, uint64_t pozice, uint8_t* cil, size_t n) noexcept {
#ifdef _WIN32
    // Through a handle opened for synchronous access the system serialises the reads, each
    // at its own offset.
    OVERLAPPED kde{};
    kde.Offset = static_cast<DWORD>(pozice);
    kde.OffsetHigh = static_cast<DWORD>(pozice >> 32);
    DWORD precteno = 0;
    if (!::ReadFile(soubor, cil, static_cast<DWORD>(std::min<size_t>(n, DWORD{1} << 30)), &precteno, &kde)) {
        return ::GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
    }
    return precteno;
#else
    for (;;) {
        const ssize_t k = ::pread(soubor, cil, n, static_cast<off_t>(pozice));
        if (k >= 0 || errno != EINTR) {
            return k;
        }
    }
#endif
}

}  // namespace

bool TNOtevrenySoubor::Zjisti(Popisovac soubor, Stav& stav) noexcept {
#ifdef _WIN32
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(soubor, &info)) {
        return false;
    }
    // The modification time in 100 ns ticks, so that a change within the same second shows.
    const int64_t tiky = static_cast<int64_t>((uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32) |
                                              info.ftLastWriteTime.dwLowDateTime);
    stav = Stav{static_cast<int64_t>((uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow),
                tiky / 10000000, tiky % 10000000 * 100};
#else
    struct stat st {};
    if (::fstat(soubor, &st) != 0) {
        return false;
    }
    stav = Stav{static_cast<int64_t>(st.st_size), static_cast<int64_t>(st.st_mtim.tv_sec),
                static_cast<int64_t>(st.st_mtim.tv_nsec)};
#endif
    return true;
}

TNOtevrenySoubor::~TNOtevrenySoubor() {
    Zavri(m_soubor);
}

bool TNOtevrenySoubor::Nezmeneny() const noexcept {
    Stav ted;
    return Zjisti(m_soubor, ted) && ted == m_stav;
}

bool TNOtevrenySoubor::PrectiBezOvereni(uint64_t pozice, std::span<uint8_t> cil) const noexcept {
    const auto velikost = static_cast<uint64_t>(m_stav.Velikost);
    if (pozice > velikost || cil.size() > velikost - pozice) {
        return false;
    }
    size_t mame = 0;
    while (mame < cil.size()) {
        const int64_t k = CtiNaPozici(m_soubor, pozice + mame, cil.data() + mame, cil.size() - mame);
        if (k <= 0) {
            return false;
        }
        mame += static_cast<size_t>(k);
    }
    return true;
}

TNVstupZeSouboru::TNVstupZeSouboru(const fs::path& cesta, size_t okno) {
    if (Selhani(TNKrokSouboru::OtevreniCteni, cesta) != 0) {
        return;
    }
    m_selzeCteni = Selhani(TNKrokSouboru::Cteni, cesta) != 0;
    uintmax_t velikost = 0;
    m_soubor = OtevriKeCteni(cesta);
    if (m_soubor == TNOtevrenySoubor::Zadny || !VelikostBeznehoSouboru(m_soubor, velikost) ||
        velikost > SIZE_MAX / 2) {
        return;
    }
    m_celkem = static_cast<size_t>(velikost);
    try {
        m_okno.resize(std::max<size_t>(1, std::min(okno, m_celkem)));
    } catch (const std::bad_alloc&) {
        return;
    }
    m_otevreny = true;
    NastavOkno(m_okno.data(), 0, m_celkem);
    // A descriptor of its own, so that the file stays open as long as anyone needs its
    // bytes. Without one the reader takes in everything at once, as it can.
    const Popisovac kopie = Zdvoj(m_soubor);
    TNOtevrenySoubor::Stav stav;
    if (kopie == TNOtevrenySoubor::Zadny) {
        return;
    }
    if (TNOtevrenySoubor::Zjisti(kopie, stav)) {
        try {
            NastavZdroj(std::shared_ptr<const TNZdrojBajtu>(new TNOtevrenySoubor(kopie, stav)));
            return;
        } catch (const std::bad_alloc&) {
        }
    }
    Zavri(kopie);
}

TNVstupZeSouboru::~TNVstupZeSouboru() {
    if (m_soubor != TNOtevrenySoubor::Zadny) {
        Zavri(m_soubor);
    }
}

bool TNVstupZeSouboru::Dopln(size_t n) noexcept {
    if (!m_otevreny) {
        return false;
    }
    // The unread rest of the window moves to its start; a read that needs more than
    // the window holds (one long text) makes it larger, never beyond what the file has.
    const size_t zbytek = VOkne();
    const size_t za = m_celkem - m_nacteno;
    const size_t potreba = std::min(n, zbytek + za);
    if (potreba > m_okno.size()) {
        try {
            std::vector<uint8_t> vetsi(potreba);
            std::memcpy(vetsi.data(), Ctene(), zbytek);
            m_okno.swap(vetsi);
        } catch (const std::bad_alloc&) {
            m_chybaCteni = true;
            return false;
        }
    } else if (zbytek) {
        std::memmove(m_okno.data(), Ctene(), zbytek);
    }
    size_t mame = zbytek;
    const size_t chceme = std::min(m_okno.size(), zbytek + za);
    if (m_selzeCteni && mame < chceme) {
        m_chybaCteni = true;
        m_celkem = m_nacteno;
        NastavOkno(m_okno.data(), mame, 0);
        return false;
    }
    while (mame < chceme) {
        const int64_t k = CtiNaPozici(m_soubor, m_nacteno, m_okno.data() + mame, chceme - mame);
        if (k <= 0) {
            m_chybaCteni = k < 0;
            break;
        }
        mame += static_cast<size_t>(k);
        m_nacteno += static_cast<size_t>(k);
    }
    // A file that ended early (or failed) has nothing more to give.
    if (mame < chceme) {
        m_celkem = m_nacteno;
    }
    NastavOkno(m_okno.data(), mame, m_celkem - m_nacteno);
    return mame >= n;
}

namespace {

// ".<16 hex digits>.tmp"
constexpr size_t DelkaPriponyDocasneho = 21;
constexpr size_t MaxDelkaJmena = 255;

fs::path SlozkaCile(const fs::path& cil) {
    fs::path slozka = cil.parent_path();
    return slozka.empty() ? fs::path(".") : slozka;
}

fs::path::string_type ZakladDocasneho(const fs::path& cil) {
    fs::path::string_type jmeno = cil.filename().native();
    if (jmeno.size() > MaxDelkaJmena - DelkaPriponyDocasneho) {
        jmeno.resize(MaxDelkaJmena - DelkaPriponyDocasneho);
    }
    return jmeno;
}

bool JeDocasnyCile(const fs::path::string_type& jmeno, const fs::path::string_type& zaklad) {
    if (jmeno.size() != zaklad.size() + DelkaPriponyDocasneho ||
        jmeno.compare(0, zaklad.size(), zaklad) != 0) {
        return false;
    }
    const size_t i = zaklad.size();
    if (jmeno[i] != '.' || jmeno[i + 17] != '.' || jmeno[i + 18] != 't' || jmeno[i + 19] != 'm' ||
        jmeno[i + 20] != 'p') {
        return false;
    }
    return std::all_of(jmeno.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                       jmeno.begin() + static_cast<std::ptrdiff_t>(i) + 17,
                       [](auto z) { return (z >= '0' && z <= '9') || (z >= 'a' && z <= 'f'); });
}

// What an interrupted save of this target left behind is of no use to anyone: the
// target itself was never touched.
void SmazOpusteneDocasne(const fs::path& cil) {
    const fs::path::string_type zaklad = ZakladDocasneho(cil);
    std::error_code ec;
    for (fs::directory_iterator it(SlozkaCile(cil), ec), konec; !ec && it != konec; it.increment(ec)) {
        if (JeDocasnyCile(it->path().filename().native(), zaklad)) {
            std::error_code ec2;
            fs::remove(it->path(), ec2);
        }
    }
}

// More links than this in a row make a loop, as the system itself counts (ELOOP).
constexpr int MaxOdkazu = 40;

// The file a save of cesta is for: where cesta is a symbolic link, the file it names,
// through any chain of links. A save that replaced the link would cut it from the file
// the user meant; one that replaced a device or a pipe (as root, /dev/null itself)
// would break something that is not the program's at all.
TNVysledekUlozeni UrciCil(fs::path& cesta) {
    for (int i = 0; i <= MaxOdkazu; ++i) {
        std::error_code ec;
        const fs::file_status stav = fs::symlink_status(cesta, ec);
        if (stav.type() == fs::file_type::not_found) {
            return {};  // a new name: whether its folder takes it, the opening tells
        }
        if (ec) {
            return {TNChybaUlozeni::Otevreni, ec.value()};
        }
        if (fs::is_regular_file(stav)) {
            return {};
        }
        if (!fs::is_symlink(stav)) {
            return {TNChybaUlozeni::NeniSoubor, fs::is_directory(stav) ? EISDIR : EINVAL};
        }
        const fs::path odkaz = fs::read_symlink(cesta, ec);
        if (ec) {
            return {TNChybaUlozeni::Otevreni, ec.value()};
        }
        cesta = odkaz.is_absolute() ? odkaz : cesta.parent_path() / odkaz;
    }
    return {TNChybaUlozeni::NeniSoubor, ELOOP};
}

uint64_t Nahoda() {
    static thread_local std::mt19937_64 nahoda{std::random_device{}()};
    return nahoda();
}

// Writes all of data. A test's failure (umyslna) lets the first half out before it fails,
// as a disk that fills up does, so that what a half-done write leaves is seen.
#ifdef _WIN32
bool ZapisVse(std::FILE* f, std::span<const uint8_t> data, int umyslna) {
    if (umyslna) {
        (void)ZapisVse(f, data.first(data.size() / 2), 0);
        errno = umyslna;
        return false;
    }
    return data.empty() || std::fwrite(data.data(), 1, data.size(), f) == data.size();
}
#else
bool ZapisVse(int fd, std::span<const uint8_t> data, int umyslna) {
    if (umyslna) {
        (void)ZapisVse(fd, data.first(data.size() / 2), 0);
        errno = umyslna;
        return false;
    }
    size_t zapsano = 0;
    while (zapsano < data.size()) {
        const ssize_t k = ::write(fd, data.data() + zapsano, data.size() - zapsano);
        if (k < 0 && errno == EINTR) {
            continue;
        }
        if (k <= 0) {
            return false;
        }
        zapsano += static_cast<size_t>(k);
    }
    return true;
}

// Where the target exists, what the new file must keep of it.
struct Puvodni {
    bool Existuje = false;
    bool JinyDruh = false;  // something else than a regular file stands there
    mode_t Prava = 0666;
    uid_t Vlastnik = 0;
    gid_t Skupina = 0;
};
#endif

}  // namespace

fs::path BezpecnyZapis::DocasneJmeno(const fs::path& cil, uint64_t nahoda) {
    char pripona[DelkaPriponyDocasneho + 1];
    std::snprintf(pripona, sizeof pripona, ".%016llx.tmp", static_cast<unsigned long long>(nahoda));
    fs::path t = SlozkaCile(cil) / ZakladDocasneho(cil);
    t += pripona;
    return t;
}

#ifdef _WIN32

namespace {

// Replaces the target while someone holds it open, as the rename with POSIX semantics
// does (Windows 10 1607 and later, on NTFS): the handles to the old file go on reading
// its bytes. The class and its flags are given by their values, which not every SDK
// declares.
bool PrejmenujPosixove(const fs::path& docasny, const fs::path& cil) {
    constexpr auto PrejmenovaniEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);  // FileRenameInfoEx
    constexpr DWORD Nahradit = 0x1;                                              // ..._REPLACE_IF_EXISTS
    constexpr DWORD PosixSemantika = 0x2;                                        // ..._POSIX_SEMANTICS
    // Flags shares its place with the older BOOLEAN ReplaceIfExists.
    static_assert(offsetof(FILE_RENAME_INFO, RootDirectory) >= sizeof(DWORD));

    std::error_code ec;
    const std::wstring jmeno = fs::absolute(cil, ec).native();
    const size_t zacatek = offsetof(FILE_RENAME_INFO, FileName);
    const size_t delka = jmeno.size() * sizeof(wchar_t);
    if (ec || delka > MAXDWORD / 2) {
        return false;
    }
    std::vector<unsigned char> info(std::max(sizeof(FILE_RENAME_INFO), zacatek + delka + sizeof(wchar_t)));
    FILE_RENAME_INFO hlava{};
    hlava.RootDirectory = nullptr;
    hlava.FileNameLength = static_cast<DWORD>(delka);
    std::memcpy(info.data(), &hlava, zacatek);
    const DWORD priznaky = Nahradit | PosixSemantika;
    std::memcpy(info.data(), &priznaky, sizeof priznaky);
    std::memcpy(info.data() + zacatek, jmeno.c_str(), delka + sizeof(wchar_t));

    const HANDLE h = ::CreateFileW(docasny.c_str(), DELETE | SYNCHRONIZE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool ok =
        ::SetFileInformationByHandle(h, PrejmenovaniEx, info.data(), static_cast<DWORD>(info.size())) != 0;
    ::CloseHandle(h);
    return ok;
}

// The plain replacing rename (MoveFileExW) is refused while the target is open, even to
// a handle that shares deleting, and the program holds its own database open to read the
// records' parts from it. Where the POSIX rename is unknown (an older system, FAT, some
// network and ReFS volumes), the plain one is all there is: a save over an open file then
// fails and leaves the previous file as it was.
void PrejmenujNaCil(const fs::path& docasny, const fs::path& cil, std::error_code& ec) {
    ec.clear();
    if (PrejmenujPosixove(docasny, cil) ||
        ::MoveFileExW(docasny.c_str(), cil.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return;
    }
    const DWORD chyba = ::GetLastError();
    ec.assign(chyba == ERROR_ACCESS_DENIED || chyba == ERROR_SHARING_VIOLATION ? EACCES : EIO,
              std::generic_category());
}

}  // namespace

BezpecnyZapis::BezpecnyZapis(fs::path cesta) : m_cesta(std::move(cesta)) {
    m_vysledek = UrciCil(m_cesta);
    if (!Ok()) {
        return;
    }
    std::error_code ec;
    const auto stav = fs::status(m_cesta, ec);
    if (!ec && fs::is_regular_file(stav) &&
        (stav.permissions() & fs::perms::owner_write) == fs::perms::none) {
        m_vysledek = {TNChybaUlozeni::Otevreni, EACCES};
        return;
    }
    if (const int chyba = Selhani(TNKrokSouboru::OtevreniZapisu, m_cesta)) {
        m_vysledek = {TNChybaUlozeni::Otevreni, chyba};
        return;
    }
    SmazOpusteneDocasne(m_cesta);
    m_docasny = DocasneJmeno(m_cesta, Nahoda());
    m_soubor = _wfopen(m_docasny.c_str(), L"wbx");
    if (!m_soubor) {
        m_vysledek = {TNChybaUlozeni::Otevreni, errno};
        m_docasny.clear();
    }
}

bool BezpecnyZapis::Zapis(std::span<const uint8_t> data) {
    if (Ok() && (!m_soubor || !ZapisVse(m_soubor, data, Selhani(TNKrokSouboru::Zapis, m_cesta)))) {
        m_vysledek = {TNChybaUlozeni::Zapis, m_soubor ? errno : EBADF};
    }
    return Ok();
}

TNVysledekUlozeni BezpecnyZapis::Dokonci() {
    if (Ok() && !m_soubor) {
        m_vysledek = {TNChybaUlozeni::Zapis, EBADF};
    }
    if (Ok()) {
        bool ok = std::fflush(m_soubor) == 0;
        ok = ok && _commit(_fileno(m_soubor)) == 0;
        int chyba = errno;
        if (const int umyslna = ok ? Selhani(TNKrokSouboru::Synchronizace, m_cesta) : 0) {
            ok = false;
            chyba = umyslna;
        }
        ok = std::fclose(m_soubor) == 0 && ok;
        m_soubor = nullptr;
        if (!ok) {
            m_vysledek = {TNChybaUlozeni::Zapis, chyba};
        }
    }
    if (Ok()) {
        std::error_code ec;
        if (const int chyba = Selhani(TNKrokSouboru::Prejmenovani, m_cesta)) {
            ec.assign(chyba, std::generic_category());
        } else {
            PrejmenujNaCil(m_docasny, m_cesta, ec);
        }
        if (ec) {
            m_vysledek = {TNChybaUlozeni::Prejmenovani, ec.value()};
        } else {
            m_docasny.clear();
        }
    }
    const TNVysledekUlozeni v = m_vysledek;
    Zahod();
    return v;
}

void BezpecnyZapis::Zahod() {
    if (m_soubor) {
        std::fclose(m_soubor);
        m_soubor = nullptr;
    }
    if (!m_docasny.empty()) {
        std::error_code ec;
        fs::remove(m_docasny, ec);
        m_docasny.clear();
    }
}

#else

namespace {

Puvodni& PuvodniCile(const fs::path& cil, Puvodni& p) {
    // The target is a resolved name (UrciCil), so a link found here has been put there
    // since, and counts as something else.
    struct stat st {};
    if (::lstat(cil.c_str(), &st) != 0) {
        return p;
    }
    p.JinyDruh = !S_ISREG(st.st_mode);
    if (!p.JinyDruh) {
        p.Existuje = true;
        p.Prava = st.st_mode & 07777;
        p.Vlastnik = st.st_uid;
        p.Skupina = st.st_gid;
    }
    return p;
}

}  // namespace

BezpecnyZapis::BezpecnyZapis(fs::path cesta) : m_cesta(std::move(cesta)) {
    m_vysledek = UrciCil(m_cesta);
    if (!Ok()) {
        return;
    }
    Puvodni puvodni;
    PuvodniCile(m_cesta, puvodni);
    // A file nobody may write to is one its owner protected; replacing it by a rename
    // would go round that, so the save fails as the file's own write would. The mode
    // bits are checked as well because access() grants everything to root.
    if (puvodni.Existuje && ((puvodni.Prava & 0222) == 0 || ::access(m_cesta.c_str(), W_OK) != 0)) {
        m_vysledek = {TNChybaUlozeni::Otevreni, EACCES};
        return;
    }
    if (const int chyba = Selhani(TNKrokSouboru::OtevreniZapisu, m_cesta)) {
        m_vysledek = {TNChybaUlozeni::Otevreni, chyba};
        return;
    }
    SmazOpusteneDocasne(m_cesta);
    // Until the bytes are in, the file is readable by its owner only; it gets the
    // target's mode just before it takes the target's place.
    const mode_t prava = puvodni.Existuje ? 0600 : 0666;
#ifdef O_TMPFILE
    // An unnamed file cannot be left behind; it gets its name only when complete.
    if (::access("/proc/self/fd", X_OK) == 0) {
        m_fd = ::open(SlozkaCile(m_cesta).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, prava);
    }
#endif
    if (m_fd < 0) {
        m_docasny = DocasneJmeno(m_cesta, Nahoda());
        m_fd = ::open(m_docasny.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, prava);
        if (m_fd < 0) {
            m_vysledek = {TNChybaUlozeni::Otevreni, errno};
            m_docasny.clear();
        }
    }
}

bool BezpecnyZapis::Zapis(std::span<const uint8_t> data) {
    if (Ok() && (m_fd < 0 || !ZapisVse(m_fd, data, Selhani(TNKrokSouboru::Zapis, m_cesta)))) {
        m_vysledek = {TNChybaUlozeni::Zapis, m_fd < 0 ? EBADF : errno};
    }
    return Ok();
}

TNVysledekUlozeni BezpecnyZapis::Dokonci() {
    if (Ok()) {
        Puvodni puvodni;
        if (PuvodniCile(m_cesta, puvodni).JinyDruh) {
            m_vysledek = {TNChybaUlozeni::NeniSoubor, EINVAL};
        } else if (puvodni.Existuje) {
            // Only root may give the file to its owner, and only a member its group; where
            // that is refused the file stays ours.
            const bool skupina = ::fchown(m_fd, puvodni.Vlastnik, puvodni.Skupina) == 0 ||
                                 ::fchown(m_fd, static_cast<uid_t>(-1), puvodni.Skupina) == 0;
            // The group's rights are meant for the target's group, not for whichever
            // group the new file ended up in.
            if (!skupina) {
                puvodni.Prava &= ~mode_t{0070};
            }
            ::fchmod(m_fd, puvodni.Prava);
        }
        if (const int chyba = Ok() ? Selhani(TNKrokSouboru::Synchronizace, m_cesta) : 0) {
            m_vysledek = {TNChybaUlozeni::Zapis, chyba};
        } else if (Ok() && ::fsync(m_fd) != 0) {
            m_vysledek = {TNChybaUlozeni::Zapis, errno};
        }
    }
    if (Ok() && m_docasny.empty()) {
        m_docasny = DocasneJmeno(m_cesta, Nahoda());
        const std::string odkaz = "/proc/self/fd/" + std::to_string(m_fd);
        if (::linkat(AT_FDCWD, odkaz.c_str(), AT_FDCWD, m_docasny.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            m_vysledek = {TNChybaUlozeni::Zapis, errno};
            m_docasny.clear();
        }
    }
    if (Ok()) {
        const int fd = std::exchange(m_fd, -1);
        if (::close(fd) != 0) {
            m_vysledek = {TNChybaUlozeni::Zapis, errno};
        }
    }
    if (Ok()) {
        std::error_code ec;
        if (const int chyba = Selhani(TNKrokSouboru::Prejmenovani, m_cesta)) {
            ec.assign(chyba, std::generic_category());
        } else {
            fs::rename(m_docasny, m_cesta, ec);
        }
        if (ec) {
            m_vysledek = {TNChybaUlozeni::Prejmenovani, ec.value()};
        } else {
            m_docasny.clear();
            // The rename itself must reach the disk before the save counts as done.
            const int dfd = ::open(SlozkaCile(m_cesta).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dfd >= 0) {
                ::fsync(dfd);
                ::close(dfd);
            }
        }
    }
    const TNVysledekUlozeni v = m_vysledek;
    Zahod();
    return v;
}

void BezpecnyZapis::Zahod() {
    if (m_fd >= 0) {
        ::close(std::exchange(m_fd, -1));
    }
    if (!m_docasny.empty()) {
        std::error_code ec;
        fs::remove(m_docasny, ec);
        m_docasny.clear();
    }
    // Whatever happens to the writer from now on, it saves nothing more.
}

#endif

BezpecnyZapis::~BezpecnyZapis() {
    Zahod();
}

TNVysledekUlozeni UlozSouborBezpecne(const fs::path& cesta, std::span<const uint8_t> data) {
    BezpecnyZapis zapis(cesta);
    zapis.Zapis(data);
    return zapis.Dokonci();
}

bool UlozSOdlozenimNenacteneho(const fs::path& cesta, fs::path& nenacteny, const char* pripona,
                               std::span<const uint8_t> data) {
    std::error_code chyba;
    if (!nenacteny.empty() && nenacteny == cesta && fs::exists(cesta, chyba)) {
        fs::path stranou = cesta;
        stranou += pripona;
        fs::rename(cesta, stranou, chyba);
        if (chyba) {
            return false;
        }
    }
    nenacteny.clear();
    return UlozSouborBezpecne(cesta, data).Ok();
}

bool PripojKSouboru(const fs::path& cesta, std::span<const uint8_t> data) {
    if (const int chyba = Selhani(TNKrokSouboru::OtevreniZapisu, cesta)) {
        errno = chyba;
        return false;
    }
#ifdef _WIN32
    std::FILE* f = _wfopen(cesta.c_str(), L"ab");
    if (f == nullptr) {
        return false;
    }
    // Unbuffered, so that nothing of a failed append is written after the file is cut back.
    std::setvbuf(f, nullptr, _IONBF, 0);
    struct _stat64 st {};
    bool ok = _fstat64(_fileno(f), &st) == 0 && (st.st_mode & _S_IFMT) == _S_IFREG;
    if (ok && !ZapisVse(f, data, Selhani(TNKrokSouboru::Zapis, cesta))) {
        const int chyba = errno;
        (void)_chsize_s(_fileno(f), st.st_size);
        errno = chyba;
        ok = false;
    }
    return std::fclose(f) == 0 && ok;
#else
    // Without waiting: a pipe put there in the meantime must not hold the writer.
    const int fd = ::open(
        cesta.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok && !ZapisVse(fd, data, Selhani(TNKrokSouboru::Zapis, cesta))) {
        const int chyba = errno;
        // Should even this fail, the file holds the right bytes in their order; only its
        // size does not end a whole append.
        [[maybe_unused]] const int zkraceni = ::ftruncate(fd, st.st_size);
        errno = chyba;
        ok = false;
    }
    return ::close(fd) == 0 && ok;
#endif
}

std::optional<TNIdentitaSouboru> IdentitaSouboru(const std::filesystem::path& cesta) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(cesta, ec)) {
        return std::nullopt;
    }
    TNIdentitaSouboru identita;
#ifndef _WIN32
    struct stat st {};
    if (::stat(cesta.c_str(), &st) != 0) {
        return std::nullopt;
    }
    identita.Velikost = static_cast<uintmax_t>(st.st_size);
    identita.Zmeneno = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    identita.Zarizeni = static_cast<uint64_t>(st.st_dev);
    identita.Cislo = static_cast<uint64_t>(st.st_ino);
#else
    identita.Velikost = std::filesystem::file_size(cesta, ec);
    if (ec) {
        return std::nullopt;
    }
    const auto cas = std::filesystem::last_write_time(cesta, ec);
    if (ec) {
        return std::nullopt;
    }
    identita.Zmeneno = static_cast<int64_t>(cas.time_since_epoch().count());
#endif
    return identita;
}

}  // namespace diskotar
