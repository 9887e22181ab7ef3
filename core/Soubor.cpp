#include "core/Soubor.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace diskotar {

namespace fs = std::filesystem;

bool NactiCelySoubor(const fs::path& cesta, std::vector<uint8_t>& data, size_t maxBajtu) {
    data.clear();
    std::FILE* f = std::fopen(cesta.string().c_str(), "rb");
    if (!f) {
        return false;
    }
    std::error_code ec;
    if (fs::is_directory(cesta, ec)) {
        std::fclose(f);
        return false;
    }
    const auto velikost = fs::file_size(cesta, ec);
    bool ok = true;
    if (!ec) {
        // One read of the whole file; a file that grows meanwhile is read up to the size seen.
        const size_t n = static_cast<size_t>(std::min<uintmax_t>(velikost, maxBajtu));
        data.resize(n);
        const size_t precteno = n ? std::fread(data.data(), 1, n, f) : 0;
        data.resize(precteno);
        ok = !std::ferror(f);
    } else {
        uint8_t buf[65536];
        size_t k;
        while (data.size() < maxBajtu &&
               (k = std::fread(buf, 1, std::min(sizeof buf, maxBajtu - data.size()), f)) > 0) {
            data.insert(data.end(), buf, buf + k);
        }
        ok = !std::ferror(f);
    }
    std::fclose(f);
    return ok;
}

namespace {

fs::path DocasneJmeno(const fs::path& cil) {
    static thread_local std::mt19937_64 nahoda{std::random_device{}()};
    char pripona[32];
    std::snprintf(pripona, sizeof pripona, ".%016llx.tmp", static_cast<unsigned long long>(nahoda()));
    fs::path t = cil;
    t += pripona;
    return t;
}

}  // namespace

TNVysledekUlozeni UlozSouborBezpecne(const fs::path& cesta, std::span<const uint8_t> data) {
    const fs::path docasny = DocasneJmeno(cesta);
#ifdef _WIN32
    std::FILE* f = _wfopen(docasny.c_str(), L"wbx");
    if (!f) {
        return {TNChybaUlozeni::Otevreni, errno};
    }
    bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), f) == data.size();
    ok = std::fflush(f) == 0 && ok;
    ok = _commit(_fileno(f)) == 0 && ok;
    const int chyba = errno;
    ok = std::fclose(f) == 0 && ok;
#else
    const int fd = ::open(docasny.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return {TNChybaUlozeni::Otevreni, errno};
    }
    bool ok = true;
    size_t zapsano = 0;
    while (ok && zapsano < data.size()) {
        const ssize_t k = ::write(fd, data.data() + zapsano, data.size() - zapsano);
        if (k < 0 && errno == EINTR) {
            continue;
        }
        ok = k > 0;
        if (ok) {
            zapsano += static_cast<size_t>(k);
        }
    }
    ok = ok && ::fsync(fd) == 0;
    const int chyba = errno;
    ok = ::close(fd) == 0 && ok;
#endif
    if (!ok) {
        std::error_code ec;
        fs::remove(docasny, ec);
        return {TNChybaUlozeni::Zapis, chyba};
    }
    std::error_code ec;
    fs::rename(docasny, cesta, ec);
    if (ec) {
        std::error_code ec2;
        fs::remove(docasny, ec2);
        return {TNChybaUlozeni::Prejmenovani, ec.value()};
    }
#ifndef _WIN32
    // The rename itself must reach the disk before the save counts as done.
    fs::path slozka = cesta.parent_path();
    if (slozka.empty()) {
        slozka = ".";
    }
    const int dfd = ::open(slozka.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
#endif
    return {};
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

}  // namespace diskotar
