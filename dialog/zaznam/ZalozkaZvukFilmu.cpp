/*
 * Sets up three check lists side by side, tying each to one code list and one vector of numbers in
 * the working record's video part. The constructor wires all three from one table, Zobraz fills
 * them for the current record, and the button slots go through Uprav, which opens a page and then
 * lists again. Both ends are reached through lambdas that look them up on every call.
 */
#include "dialog/zaznam/ZalozkaZvukFilmu.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "catalogue/TNMediaList.h"
#include "dialog/Formular.h"
#include "dialog/NazvyStranek.h"
#include "dialog/zaznam/PrvkyPodseznamu.h"
#include "dialog/zaznam/SeznamCiselniku.h"
#include "dialog/zaznam/TNKontextEditoru.h"

namespace diskotar {

using namespace formular;

ZalozkaZvukFilmu::ZalozkaZvukFilmu(TNKontextEditoru& k, QWidget* tab) : QObject(tab), m_k(k) {
    // Three columns of the same shape: caption, check list, the button under it.
    // The code lists are members of their own classes; reach each through a lambda.
    const auto ciselnik = [this](int i) -> const TNCiselnik& {
        TNMediaList& db = m_k.Prostredi.Db;
        // The conditional operator needs one common type, hence the casts to the shared base.
        return i == 0   ? static_cast<const TNCiselnik&>(db.Zvuky)
               : i == 1 ? static_cast<const TNCiselnik&>(db.Titulky)
                        : static_cast<const TNCiselnik&>(db.Regiony);
    };
    const struct {
        const char* Popisek;
        const char* Seznam;
        const char* Tlacitko;
        const char* TextTlacitka;
        std::vector<int32_t> TNMediaVideo::*Id;
        void (ZalozkaZvukFilmu::*Klik)();
    } sloupce[] = {
        {"Zvukové stopy:", "chlist15VideoZvuky", "btn15VideoUpravitZvuky", "Upravit zvukové stopy",
         &TNMediaVideo::Zvuky, &ZalozkaZvukFilmu::btn15VideoUpravitZvukyClick},
        {"Titulky:", "chlist15VideoTitulky", "btn15VideoUpravitTitulky", "Upravit titulky",
         &TNMediaVideo::Titulky, &ZalozkaZvukFilmu::btn15VideoUpravitTitulkyClick},
        {"DVD regiony:", "chlist15VideoRegiony", "btn15VideoUpravitRegiony", "Upravit regiony",
         &TNMediaVideo::Regiony, &ZalozkaZvukFilmu::btn15VideoUpravitRegionyClick},
    };
    // Same order as sloupce and the indexes in ciselnik; the three pointers have no value until
    // the loop sets them.
    SeznamCiselniku** cile[] = {&m_zvuky, &m_titulky, &m_regiony};
    constexpr int Sirka = 172;
    for (int i = 0; i < 3; ++i) {
        const auto& s = sloupce[i];
        // Columns start at x = 8, 188 and 368.
        const int x = 8 + i * (Sirka + 8);
        Popisek(tab, s.Popisek, x, 4, Sirka);
        QListWidget* seznam = Seznam(tab, s.Seznam, x, 24, Sirka, 232);
        *cile[i] = new SeznamCiselniku(
            *seznam, [ciselnik, i]() -> const TNCiselnik& { return ciselnik(i); },
            [this, id = s.Id]() -> std::vector<int32_t>& {
                // The member pointer is captured by value because the table ends with the
                // constructor. Without a video part all three lists get m_zadne.
                TNMediaVideo* v = m_k.Zaznam().UpravVideo();
                return v != nullptr ? v->*id : m_zadne;
            });
        connect(Tlacitko(tab, s.Tlacitko, s.TextTlacitka, x, 262, Sirka), &QPushButton::clicked, this,
                s.Klik);
    }
}

void ZalozkaZvukFilmu::Zobraz() {
    for (SeznamCiselniku* s : {m_zvuky, m_titulky, m_regiony}) {
        if (m_k.Zaznam().Video()) {
            s->Vypis();
        } else {
            // Clears rows left from a record that had a video part.
            s->Seznam().clear();
        }
    }
}

// Relisting relies on OtevriVnorenou returning only after the nested dialog has closed. Calling an
// empty std::function would throw, hence the test.
void ZalozkaZvukFilmu::Uprav(const char* stranka, SeznamCiselniku& seznam) {
    if (m_k.OtevriVnorenou) {
        m_k.OtevriVnorenou(stranka);
    }
    if (m_k.Zaznam().Video()) {
        seznam.Vypis();
    }
}

// Page and list must match, since Uprav refreshes only the list it is given.
void ZalozkaZvukFilmu::btn15VideoUpravitZvukyClick() {
    Uprav(stranka::SeznamZvuku, *m_zvuky);
}

void ZalozkaZvukFilmu::btn15VideoUpravitTitulkyClick() {
    Uprav(stranka::SeznamTitulku, *m_titulky);
}

void ZalozkaZvukFilmu::btn15VideoUpravitRegionyClick() {
    Uprav(stranka::SeznamRegionu, *m_regiony);
}

}  // namespace diskotar
