#include "dialog/zaznam/StrankaAutomatickyZaznam.h"

#include <QPlainTextEdit>

#include "dialog/TNProstrediDialogu.h"
#include "gui/TextQt.h"

namespace diskotar {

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
    // The summary keeps the server's line ends; the memo wants plain ones.
    QString text = QString::fromStdString(Prostredi().NalezenyZaznam.Nahled);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_memo22Text->setPlainText(text);
    return true;
}

void StrankaAutomatickyZaznam::Aktivuj() {
    m_memo22Text->setFocus();
}

bool StrankaAutomatickyZaznam::Uloz() {
    Prostredi().VysledekDialogu.PouzitNalezenyZaznam = true;
    return true;
}

}  // namespace diskotar
