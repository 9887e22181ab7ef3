/*
 * Shows a record found in the internet database as a read-only preview and lets the user accept
 * it. If a query is waiting, Aktivuj starts the search and puts the dialog into a waiting state;
 * Hotovo takes the answer and either closes the dialog or fills the page. Without a query, the
 * preview set by Otevri stays. Uloz merely marks the found record for use, and closing the dialog
 * cancels a running search.
 */
#include "dialog/zaznam/StrankaAutomatickyZaznam.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <utility>

#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "gui/TextQt.h"
#include "platform/IZpravy.h"

namespace diskotar {

namespace {

// Found by object name, so the result may be null and the callers test it.
QPushButton* Zavrit(TfrmUnidlg& dialog) {
    return dialog.findChild<QPushButton*>(QStringLiteral("btnZavrit"));
}

}  // namespace

StrankaAutomatickyZaznam::StrankaAutomatickyZaznam(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName("AutomatickyZaznam");
    m_memo22Text = new QPlainTextEdit(this);
    m_memo22Text->setObjectName("memo22Text");
    m_memo22Text->setGeometry(8, 8, 621, 393);
    m_memo22Text->setReadOnly(true);
}

TNNadpisyStranky StrankaAutomatickyZaznam::Nadpisy(int32_t, int32_t) const {
    return {Qs("Byl nalezen záznam v internetové databázi"), Qs("Byl nalezen záznam v internetové databázi"),
            Qs("Pokud Vám načtené informace vyhovují, klikněte na tlačítko Použít")};
}

void StrankaAutomatickyZaznam::UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString&) const {
    tlacitka.UlozitTitulek = Qs("Použít");
}

bool StrankaAutomatickyZaznam::Otevri() {
    Zobraz();
    return true;
}

void StrankaAutomatickyZaznam::Zobraz() {
    // The summary keeps the server's line ends; the memo wants plain ones.
    QString text = QString::fromStdString(Prostredi().NalezenyZaznam.Nahled);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_memo22Text->setPlainText(text);
}

void StrankaAutomatickyZaznam::Aktivuj() {
    m_memo22Text->setFocus();
    TNProstrediDialogu& p = Prostredi();
    if (!p.DotazVyhledani || p.Vyhledavani == nullptr) {
        return;
    }
    // Started once the page is shown, so that its answer finds the page ready.
    m_memo22Text->setPlainText(Qs(TextDotazu));
    // Nothing is found yet: neither the band nor the window's title may say so.
    Dialog().setWindowTitle(Qs("Vyhledávání v internetové databázi"));
    Dialog().NastavNadpis(Qs("Vyhledávání v internetové databázi"), Qs(TextDotazu), ZobrazitNadpis());
    // There is nothing to accept until Hotovo enables the button again; Uloz refuses as well while
    // the query runs.
    Dialog().TlacitkoUlozit()->setEnabled(false);
    if (QPushButton* zavrit = Zavrit(Dialog())) {
        zavrit->setText(Qs("Zrušit"));
    }
    // The page may be deleted before the answer comes; the pointer then turns null and the answer
    // is dropped.
    QPointer<StrankaAutomatickyZaznam> strana(this);
    m_zruseni = p.Vyhledavani->Vyhledej(std::move(*p.DotazVyhledani), [strana](TNOdpovedVyhledani odpoved) {
        if (strana) {
            strana->Hotovo(std::move(odpoved));
        }
    });
    // A moved-from optional still holds a value, so without the reset the next Aktivuj would
    // search again with an emptied query.
    p.DotazVyhledani.reset();
}

void StrankaAutomatickyZaznam::Hotovo(TNOdpovedVyhledani odpoved) {
    // Released before the dialog can close, so that a later Zrus has nothing to cancel.
    m_zruseni.reset();
    TNProstrediDialogu& p = Prostredi();
    // A hit with Vysledek below 1 also ends here, and closes without a message, as no branch below
    // matches it.
    if (odpoved.Stav != TNStavVyhledani::Nalezeno || odpoved.Nalezeny.Vysledek < 1) {
        // Nothing to show: the page goes, and says why unless the answer said nothing usable.
        Dialog().btnZavritClick();
        if (odpoved.Stav == TNStavVyhledani::NicNenalezeno) {
            p.Zpravy.Zobraz(TextNicNenalezeno, TitulekNicNenalezeno, TNIkona::Informace, TNTlacitka::OK);
        } else if (odpoved.Stav == TNStavVyhledani::BezServeru) {
            p.Zpravy.Zobraz(TextBezServeru, TitulekBezServeru, TNIkona::Informace, TNTlacitka::OK);
        } else if (odpoved.Stav == TNStavVyhledani::Nespojeno) {
            p.Zpravy.Chyba(TextNespojeno);
        }
        return;
    }
    // Must come before Zobraz, which reads the preview from there.
    p.NalezenyZaznam = std::move(odpoved.Nalezeny);
    const TNNadpisyStranky nadpisy = Nadpisy(Dialog().Index(), Dialog().Druh());
    Dialog().setWindowTitle(nadpisy.TitulekOkna);
    Dialog().NastavNadpis(nadpisy.Nadpis, nadpisy.Podnadpis, ZobrazitNadpis());
    Zobraz();
    Dialog().TlacitkoUlozit()->setEnabled(true);
    if (QPushButton* zavrit = Zavrit(Dialog())) {
        zavrit->setText(Qs("Zavřít"));
    }
}

void StrankaAutomatickyZaznam::Zrus() {
    if (m_zruseni) {
        // Raised before the page lets go of the flag; a second call finds none and does nothing.
        m_zruseni->store(true);
        m_zruseni.reset();
    }
}

bool StrankaAutomatickyZaznam::Uloz() {
    if (Dotazuje()) {
        return false;
    }
    Prostredi().VysledekDialogu.PouzitNalezenyZaznam = true;
    return true;
}

void StrankaAutomatickyZaznam::PoZavreni(bool) {
    Zrus();
}

}  // namespace diskotar
