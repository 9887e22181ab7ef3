#include "dialog/volby/StrankaViteZe.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "dialog/Formular.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "dialog/volby/Informace.h"
#include "gui/TextQt.h"
#include "settings/KliceNastaveni.h"
#include "settings/TNSetup.h"

namespace diskotar {

StrankaViteZe::StrankaViteZe(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName("pViteZe");
    informace::StinovanyNadpis(this, "label33Nadpis", 20, 16, 12, 509, 28, QColor(40, 60, 110), Qt::white)
        ->setText(Qs("Líbí se Vám Kavilon Diskotar?"));
    // The heading has a second label, found here by its object name, and both must carry the same
    // text. The lookup depends on StinovanyNadpis having run first.
    findChild<QLabel*>(QStringLiteral("label33NadpisStin"))->setText(Qs("Líbí se Vám Kavilon Diskotar?"));
    informace::Odstavec(
        this,
        "Kavilon Diskotar je zdarma a můžete jej legálně šířit dál. Pokud Vám program pomáhá udržet "
        "pořádek ve sbírce hudby, filmů a knih, nejlépe nás podpoříte tím, že o něm povíte svým "
        "známým.\n\n"
        "Stačí jim předat instalační soubor programu, třeba na flash disku, e-mailem nebo na CD. "
        "Instalační soubor můžete volně kopírovat, nahrát na své webové stránky či přiložit k časopisu, "
        "jen jej prosím neměňte a neprodávejte.\n\n"
        "Známému můžete program doporučit i přímo odsud: v menu Nápověda zvolte "
        "„Doporučit program známému...“ a my mu pošleme e-mail s odkazem ke stažení.\n\n"
        "Děkujeme, že Kavilon Diskotar používáte.",
        16, 52, 509, 260);
    m_check33JizNezobrazovat = formular::Zaskrtavatko(this, "check33JizNezobrazovat",
                                                      "Tento dialog příště nezobrazovat", 16, 336, 300);
    connect(m_check33JizNezobrazovat, &QCheckBox::toggled, this, &StrankaViteZe::check33JizNezobrazovatClick);
}

TNNadpisyStranky StrankaViteZe::Nadpisy(int32_t, int32_t) const {
    return {Qs("Víte, že..."), Qs("Víte, že..."), Qs("...Kavilon Diskotar můžete legálně šířit?")};
}

// Save would have nothing to do, since the check box has already stored its value.
void StrankaViteZe::UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString&) const {
    tlacitka.UlozitZobrazeno = false;
}

void StrankaViteZe::Aktivuj() {
    {
        // Blocks toggled while the stored value is shown; otherwise setChecked could run the click
        // handler and write the value just read back to Setup. The inner braces end the block
        // before the focus moves.
        const QSignalBlocker ticho(m_check33JizNezobrazovat);
        m_check33JizNezobrazovat->setChecked(Prostredi().Setup.Vrat(nastaveni::NezobrazovatViteZe));
    }
    // The button belongs to the dialog, not to this page, so it is looked up by name and the focus
    // stays put if there is none.
    if (auto* zavrit = Dialog().findChild<QPushButton*>(QStringLiteral("btnZavrit"))) {
        zavrit->setFocus();
    }
}

void StrankaViteZe::check33JizNezobrazovatClick() {
    Prostredi().Setup.Nastav(nastaveni::NezobrazovatViteZe, m_check33JizNezobrazovat->isChecked());
}

}  // namespace diskotar
