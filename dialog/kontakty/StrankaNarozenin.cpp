/*
 * Fills a small notice with one contact's name and today's date, and offers a button that leads to
 * editing that contact. Opening checks the dialog's index against the address book before the
 * labels are filled. The same filling runs again after the edit call, so a changed name shows on
 * return.
 */
#include "dialog/kontakty/StrankaNarozenin.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "catalogue/TextBunky.h"
#include "contacts/TNKontakty.h"
#include "dialog/Formular.h"
#include "dialog/NazvyStranek.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "gui/TextQt.h"

namespace diskotar {

namespace {

using namespace formular;

}  // namespace

StrankaNarozenin::StrankaNarozenin(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName(stranka::Narozeniny);
    auto* obrazek = new QLabel(this);
    obrazek->setObjectName("img10Obrazek");
    obrazek->setGeometry(16, 20, 64, 64);
    obrazek->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    m_label10CeleJmeno = new QLabel(this);
    m_label10CeleJmeno->setObjectName("label10CeleJmeno");
    m_label10CeleJmeno->setGeometry(96, 24, 289, 28);
    QFont velke = m_label10CeleJmeno->font();
    velke.setPixelSize(20);
    velke.setBold(true);
    m_label10CeleJmeno->setFont(velke);
    QLabel* ma = Popisek(this, "má dnes narozeniny!", 96, 56, 289);
    ma->setObjectName("label10MaNarozeniny");
    m_label10Dnes = Popisek(this, "", 96, 92, 289);
    m_label10Dnes->setObjectName("label10Dnes");
    QPushButton* upravit = Tlacitko(this, "btn10UpravitKontakt", "Upravit kontakt", 96, 150, 130, 25);
    connect(upravit, &QPushButton::clicked, this, &StrankaNarozenin::btn10UpravitKontaktClick);
}

TNNadpisyStranky StrankaNarozenin::Nadpisy(int32_t, int32_t) const {
    return {Qs("Připomenutí narozenin"), Qs("Připomenutí narozenin"),
            Qs("Osoba z Vašeho adresáře má narozeniny, pošlete mu SMS!")};
}

// Nothing is edited on the page itself, so the Save button has nothing to store and is hidden.
void StrankaNarozenin::UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString&) const {
    tlacitka.UlozitZobrazeno = false;
}

bool StrankaNarozenin::Otevri() {
    const TNKontakty* k = Prostredi().Kontakty;
    const int32_t index = Dialog().Index();
    // With 3 contacts, indexes 0 to 2 open the page, while -1 and 3 refuse it. The pointer is
    // tested first because the count is read through it.
    if (!k || index < 0 || index >= k->Pocet()) {
        return false;
    }
    Zobraz();
    return true;
}

void StrankaNarozenin::Zobraz() {
    const TNKontakty& k = *Prostredi().Kontakty;
    const int32_t index = Dialog().Index();
    // The range is tested again because this also runs after an edit, when the address book may
    // differ. For an index out of range the name label keeps its former text.
    if (index >= 0 && index < k.Pocet()) {
        m_label10CeleJmeno->setText(NaQString(k.Kontakty[static_cast<size_t>(index)].CeleJmeno));
    }
    const TNDatumCas dnes = TNHodiny::Dnes();
    m_label10Dnes->setText(Qs("Dnes je ") + NaQString(FormatujDatum(dnes, KratkyFormatDatumu)));
}

void StrankaNarozenin::btn10UpravitKontaktClick() {
    Dialog().UniDialog(stranka::NovyKontakt, &Dialog(), Dialog().Index(), 0);
    Zobraz();
}

}  // namespace diskotar
