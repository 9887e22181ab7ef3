/*
 * Asks for the password of a protected database and, once it is accepted, opens the database
 * again. Otevri resets the shared result flag, Aktivuj loads the remembered choice, and Uloz
 * checks the password, raises the flag and reopens the file. The caller learns the outcome from
 * VysledekDialogu.HesloDatabazePrijato, while PovolitZavreni guards leaving without a password.
 */
#include "dialog/uzivatele/StrankaZadatHesloDatabaze.h"

#include <QCheckBox>
#include <QLineEdit>

#include "catalogue/TNDatabaze.h"
#include "catalogue/TNMediaList.h"
#include "core/VymazTajne.h"
#include "dialog/Formular.h"
#include "dialog/NazvyStranek.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "dialog/uzivatele/PoleUctu.h"
#include "gui/TextQt.h"
#include "platform/IDialogySouboru.h"
#include "settings/HesloDatabaze.h"
#include "settings/TNSetup.h"

namespace diskotar {

StrankaZadatHesloDatabaze::StrankaZadatHesloDatabaze(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName(stranka::ZadatHesloDatabaze);
    poleuctu::Poznamka(this,
                       "Přístup do tohoto databázového souboru je chráněn heslem.\r\nPro otevření souboru "
                       "zadejte heslo.",
                       8, 8, 297, 32, QColor(0, 0, 0));
    formular::Popisek(this, "Heslo:", 8, 50, 60);
    m_edit12Heslo =
        poleuctu::Heslo(this, "edit12Heslo", 70, 50, 235, static_cast<int>(MaxDelkaHeslaDatabaze));
    m_check12PamatovatHeslo =
        formular::Zaskrtavatko(this, "check12PamatovatHeslo", "Pamatovat heslo", 70, 80, 235);
}

TNNadpisyStranky StrankaZadatHesloDatabaze::Nadpisy(int32_t, int32_t) const {
    return {Qs("Databáze je chráněna heslem"), Qs("Databáze je chráněna heslem"),
            Qs("Zadejte heslo pro přístup do databáze")};
}

void StrankaZadatHesloDatabaze::UpravTlacitka(TNTlacitkaDialogu& t, const QString&) const {
    t.UlozitTitulek = Qs("OK");
}

bool StrankaZadatHesloDatabaze::Otevri() {
    // The result lives in the shared environment, so a true left by an earlier showing must be
    // cleared before this one starts.
    Prostredi().VysledekDialogu.HesloDatabazePrijato = false;
    PripravDotazNaHeslo(Prostredi().Setup);
    return true;
}

void StrankaZadatHesloDatabaze::Aktivuj() {
    m_check12PamatovatHeslo->setChecked(Prostredi().Setup.Vrat(nastaveni::PamatovatHesloDB));
    m_edit12Heslo->setFocus();
}

bool StrankaZadatHesloDatabaze::Uloz() {
    const auto heslo = poleuctu::HesloKatalogu(Prostredi().Db);
    // This copy is not const because it is wiped after the check, before the branch, so a wrong
    // password is erased as well as a right one.
    std::string text = poleuctu::Text(*m_edit12Heslo);
    const bool sedi = PotvrdHesloDatabaze(Prostredi().Setup, *heslo, text,
                                          m_check12PamatovatHeslo->isChecked(), Prostredi().Zpravy);
    VymazTajne(text);
    if (!sedi) {
        poleuctu::Zamer(m_edit12Heslo);
        return false;
    }
    // The flag records that the password was accepted, not that the file opened: it stays true
    // even if OtevriZnovu fails below.
    Prostredi().VysledekDialogu.HesloDatabazePrijato = true;
    // With no database object there is nothing to reopen, and confirming the password is the whole
    // job.
    if (TNDatabaze* databaze = Prostredi().Databaze) {
        // The result is declared outside the inner block so that the hourglass ends with that
        // block, before a message can appear.
        TNVysledekOtevreni otevreni;
        {
            TNPresypaciHodiny hodiny(Prostredi().PresypaciHodiny);
            otevreni = databaze->OtevriZnovu();
        }
        // A failed open is told here; the window shows the new catalogue once the page closes.
        otevreni.ZobrazZpravu(Prostredi().Zpravy);
    }
    return true;
}

bool StrankaZadatHesloDatabaze::PovolitZavreni() {
    if (ZavritBezHesla(Prostredi().Zpravy)) {
        return true;
    }
    // The user chose to stay, so typing can go on at once in the password box.
    m_edit12Heslo->setFocus();
    return false;
}

}  // namespace diskotar
