#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace diskotar::nastroj {

// A password while it is in the tool's hands: one buffer that never reallocates
// (so no stale copy stays behind in freed memory) and is wiped when it goes.
class TNTajnyText {
public:
    static constexpr size_t MaxDelka = 1024;

    TNTajnyText() { m_text.reserve(MaxDelka + 1); }
    ~TNTajnyText() { Vymaz(); }
    TNTajnyText(const TNTajnyText&) = delete;
    TNTajnyText& operator=(const TNTajnyText&) = delete;

    // False when the password would outgrow the buffer.
    bool Pridej(char znak);
    void OdeberPosledni() noexcept;
    void Vymaz() noexcept;
    std::string_view Pohled() const noexcept { return m_text; }

private:
    std::string m_text;
};

// Where passwords come from: the terminal without echo (when the tool runs
// interactively), otherwise one line of the given input, so scripts can pipe it.
struct TNZdrojHesla {
    std::istream* Vstup = nullptr;
    bool Terminal = false;
};

enum class TNVysledekHesla { Ok, PrilisDlouhe, NelzeCist };

// Reads one password line (without its line end) after showing vyzva on the
// terminal; from a plain input no prompt is shown. End of input gives an empty password.
TNVysledekHesla NactiHeslo(const TNZdrojHesla& zdroj, std::string_view vyzva, TNTajnyText& heslo);

}  // namespace diskotar::nastroj
