/*
 * Reads one password line into a wipeable buffer, either from the controlling terminal with echo
 * off or from a stream. NactiHeslo picks the source. Both readers wipe the buffer first, read to
 * the end of the line and drop the whole text when it outgrows the buffer, so a caller never gets
 * a shortened password. The terminal path shares the saved settings and the earlier signal
 * handlers with ObnovTerminalASkonci through globals, which leaves room for one terminal read at a
 * time.
 */
#include "tools/Heslo.h"

#include <cerrno>
#include <istream>

#include "core/VymazTajne.h"

#if defined(__unix__) || defined(__APPLE__)
#define DISKOTAR_TERMIOS 1
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#endif

namespace diskotar::nastroj {

bool TNTajnyText::Pridej(char znak) {
    if (m_text.size() >= MaxDelka) {
        return false;
    }
    m_text.push_back(znak);
    return true;
}

void TNTajnyText::OdeberPosledni() noexcept {
    if (!m_text.empty()) {
        m_text.back() = '\0';
        m_text.pop_back();
    }
}

void TNTajnyText::Vymaz() noexcept {
    VymazTajne(m_text);
}

namespace {

TNVysledekHesla CtiRadek(std::istream& vstup, TNTajnyText& heslo) {
    heslo.Vymaz();
    char znak;
    bool prilisDlouhe = false;
    // Reading goes on after the limit is hit, so that the rest of an overlong line is not taken
    // for the next one.
    while (vstup.get(znak) && znak != '\n') {
        prilisDlouhe = !heslo.Pridej(znak) || prilisDlouhe;
    }
    if (prilisDlouhe) {
        heslo.Vymaz();
        return TNVysledekHesla::PrilisDlouhe;
    }
    return TNVysledekHesla::Ok;
}

#ifdef DISKOTAR_TERMIOS

// The terminal's settings while echo is off, so that an interrupt does not leave
// the user's terminal silent.
int g_tty = -1;
struct termios g_puvodni;
constexpr int kSignaly[] = {SIGINT, SIGQUIT, SIGTERM};
void (*g_predchozi[3])(int) = {SIG_DFL, SIG_DFL, SIG_DFL};

// Puts the echo back first, then the handler that was there before, and raises the signal again,
// so that it does what it would have done without the password prompt.
extern "C" void ObnovTerminalASkonci(int signal) {
    if (g_tty >= 0) {
        tcsetattr(g_tty, TCSAFLUSH, &g_puvodni);
    }
    for (int i = 0; i < 3; ++i) {
        if (kSignaly[i] == signal) {
            std::signal(signal, g_predchozi[i]);
        }
    }
    std::raise(signal);
}

TNVysledekHesla CtiZTerminalu(std::string_view vyzva, TNTajnyText& heslo) {
    heslo.Vymaz();
    const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0) {
        return TNVysledekHesla::NelzeCist;
    }
    if (!vyzva.empty() && ::write(tty, vyzva.data(), vyzva.size()) < 0) {
        ::close(tty);
        return TNVysledekHesla::NelzeCist;
    }
    struct termios puvodni;
    const bool maNastaveni = tcgetattr(tty, &puvodni) == 0;
    if (maNastaveni) {
        // The settings are stored before g_tty, and both before the handlers, since
        // ObnovTerminalASkonci takes a g_tty of 0 or more as the sign that g_puvodni is filled.
        g_puvodni = puvodni;
        g_tty = tty;
        for (int i = 0; i < 3; ++i) {
            g_predchozi[i] = std::signal(kSignaly[i], ObnovTerminalASkonci);
        }
        struct termios tiche = puvodni;
        tiche.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // ECHONL still echoes the line end, so later output starts on a new line.
        tiche.c_lflag |= ECHONL;
        tcsetattr(tty, TCSAFLUSH, &tiche);
    }
    TNVysledekHesla vysledek = TNVysledekHesla::Ok;
    bool prilisDlouhe = false;
    for (;;) {
        char znak;
        const ssize_t n = ::read(tty, &znak, 1);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0 || znak == '\n') {
            break;
        }
        if (znak != '\r') {
            prilisDlouhe = !heslo.Pridej(znak) || prilisDlouhe;
        }
    }
    if (maNastaveni) {
        tcsetattr(tty, TCSAFLUSH, &puvodni);
        for (int i = 0; i < 3; ++i) {
            std::signal(kSignaly[i], g_predchozi[i]);
        }
        g_tty = -1;
    }
    ::close(tty);
    if (prilisDlouhe) {
        heslo.Vymaz();
        vysledek = TNVysledekHesla::PrilisDlouhe;
    }
    return vysledek;
}

#endif

}  // namespace

TNVysledekHesla NactiHeslo(const TNZdrojHesla& zdroj, std::string_view vyzva, TNTajnyText& heslo) {
#ifdef DISKOTAR_TERMIOS
    if (zdroj.Terminal) {
        return CtiZTerminalu(vyzva, heslo);
    }
#else
    (void)vyzva;
#endif
    if (!zdroj.Vstup) {
        heslo.Vymaz();
        return TNVysledekHesla::NelzeCist;
    }
    const TNVysledekHesla v = CtiRadek(*zdroj.Vstup, heslo);
    // A line written on Windows ends in CR LF; the CR is not part of the password.
    if (!heslo.Pohled().empty() && heslo.Pohled().back() == '\r') {
        heslo.OdeberPosledni();
    }
    return v;
}

}  // namespace diskotar::nastroj
