/*
 * Edits one pair of backup settings, a switch and a folder, for either the database or the address
 * book. Otevri picks the pair from the dialog's index and keeps pointers to the two setting keys,
 * which Uloz later writes through, so Otevri must run before Uloz. The folder can be typed or
 * picked with the platform's dialog; either way it only reaches the settings when Uloz accepts it.
 */
#include "dialog/volby/StrankaAutomatickeZalohovani.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <system_error>

#include "dialog/Formular.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "gui/TextQt.h"
#include "platform/IDialogySouboru.h"
#include "platform/IZpravy.h"
#include "settings/KliceNastaveni.h"
#include "settings/TNSetup.h"

namespace diskotar {

namespace {

// Index 1 selects the address book; any other index is treated as the database.
constexpr int32_t IndexKontaktu = 1;

// The folder as the model will use it: the stored text is Windows-1250, the path UTF-8.
std::filesystem::path Cesta(const TNString& slozka) {
    // Going through u8string tells the path that the bytes are UTF-8. A plain char string would be
    // read in the platform's own narrow encoding, which on Windows need not be UTF-8.
    const std::string utf8 = slozka.Utf8();
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

bool SlozkaExistuje(const TNString& slozka) {
    // The error_code overload returns false instead of throwing, so a missing path, a plain file
    // and a folder that cannot be queried all count as not existing.
    std::error_code chyba;
    return std::filesystem::is_directory(Cesta(slozka), chyba);
}

}  // namespace

StrankaAutomatickeZalohovani::StrankaAutomatickeZalohovani(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName("pAutomatickeZalohovani");
    m_check16Povolit = formular::Zaskrtavatko(this, "check16Povolit", "", 8, 8, 337);
    m_diredit16Slozka = formular::Edit(this, "diredit16Slozka", 8, 40, 310, 255);
    m_btn16Slozka = formular::Tlacitko(this, "btn16Slozka", "...", 321, 40, 24, 21);
    m_btn16Slozka->setToolTip(Qs("Vybrat složku"));
    connect(m_btn16Slozka, &QPushButton::clicked, this, &StrankaAutomatickeZalohovani::btn16SlozkaClick);
}

TNNadpisyStranky StrankaAutomatickeZalohovani::Nadpisy(int32_t, int32_t) const {
    return {Qs("Nastavení automatického zálohování"), Qs("Nastavení automatického zálohování"),
            Qs("Zde zadejte složku, kam má být zálohováno")};
}

bool StrankaAutomatickeZalohovani::Otevri() {
    const bool kontakty = Dialog().Index() == IndexKontaktu;
    // Both pointers must switch together, or the switch of one backup would be stored with the
    // folder of the other. They refer to the shared key constants and own nothing.
    m_povolit = kontakty ? &nastaveni::PovolitZalohovaniKontaktu : &nastaveni::PovolitZalohovaniMediaListu;
    m_slozka = kontakty ? &nastaveni::SlozkaZalohovaniKontaktu : &nastaveni::SlozkaZalohovaniMediaListu;
    m_check16Povolit->setText(kontakty ? Qs("Povolit automatické zálohování Adresáře kontaktů")
                                       : Qs("Povolit automatické zálohování databáze Kavilon Diskotar"));
    const TNSetup& setup = Prostredi().Setup;
    m_check16Povolit->setChecked(setup.Vrat(*m_povolit));
    m_diredit16Slozka->setText(NaQString(setup.Vrat(*m_slozka)));
    // Without a folder dialog of the platform the folder is typed.
    m_btn16Slozka->setVisible(Prostredi().DialogySouboru != nullptr);
    return true;
}

void StrankaAutomatickeZalohovani::Aktivuj() {
    m_check16Povolit->setFocus();
}

void StrankaAutomatickeZalohovani::btn16SlozkaClick() {
    IDialogySouboru* dialogy = Prostredi().DialogySouboru;
    if (!dialogy) {
        return;
    }
    TNDotazNaSoubor dotaz;
    dotaz.Titulek = "Složka pro zálohování";
    // A character that the settings' encoding lacks becomes '?', so the existence test sees the
    // same text that Uloz would store.
    const TNString zadana = ZQStringSNahradou(m_diredit16Slozka->text(), '?');
    // The dialog starts in the typed folder only if it exists; otherwise the request keeps its
    // default start.
    if (SlozkaExistuje(zadana)) {
        dotaz.PocatecniSlozka = Cesta(zadana);
    }
    const auto slozka = dialogy->VyberSlozku(dotaz);
    // A cancelled choice leaves the typed text alone.
    if (!slozka) {
        return;
    }
    const auto u8 = slozka->u8string();
    // The bytes are UTF-8 already; the cast only changes char8_t to the char that this call takes.
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(u8.data()), static_cast<qsizetype>(u8.size()));
    if (PrvniNepodporovanyZnak(text) >= 0) {
        // The settings keep the folder in Windows-1250; a folder it cannot name would
        // never be found again.
        Prostredi().Zpravy.Chyba(
            "Název vybrané složky obsahuje znak, který nelze uložit do nastavení.\nVyberte prosím jinou "
            "složku.");
        return;
    }
    m_diredit16Slozka->setText(text);
}

bool StrankaAutomatickeZalohovani::Uloz() {
    return UlozAutomatickeZalohovani();
}

bool StrankaAutomatickeZalohovani::UlozAutomatickeZalohovani() {
    const TNString slozka = ZQStringSNahradou(m_diredit16Slozka->text(), '?');
    // An empty box passes and is stored as empty; only a folder that was filled in has to exist.
    if (!slozka.Prazdny() && !SlozkaExistuje(slozka)) {
        Prostredi().Zpravy.Chyba("Zadaná složka neexistuje!");
        m_diredit16Slozka->setFocus();
        return false;
    }
    TNSetup& setup = Prostredi().Setup;
    // Both settings are written after the check, so a refused folder leaves the stored pair
    // untouched.
    setup.Nastav(*m_povolit, m_check16Povolit->isChecked());
    setup.Nastav(*m_slozka, slozka);
    return true;
}

}  // namespace diskotar
