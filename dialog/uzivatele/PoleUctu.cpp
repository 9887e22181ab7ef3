/*
 * Small helpers for the pages that work with accounts and passwords: they build password boxes and
 * coloured notes, read a box and send the focus back to it. An adapter also puts an open catalogue
 * behind the password interface.
 */
#include "dialog/uzivatele/PoleUctu.h"

#include <QLabel>
#include <QLineEdit>

#include "catalogue/TNMediaList.h"
#include "dialog/Formular.h"
#include "gui/TextQt.h"
#include "settings/HesloDatabaze.h"

namespace diskotar::poleuctu {

namespace {

class HesloKataloguImpl final : public IHesloDatabaze {
public:
    explicit HesloKataloguImpl(TNMediaList& db) : m_db(db) {}
    bool JeChranena() const override { return m_db.ChranenaHeslem; }
    bool OverHeslo(std::string_view heslo) const override { return m_db.JeHeslo(heslo); }
    void NastavHeslo(std::string_view heslo) override {
        // The catalogue is marked changed only when it reports the password as set.
        if (m_db.NastavHeslo(heslo)) {
            m_db.NastavZmeny(false, true);
        }
    }

private:
    // Held by reference, so the catalogue must outlive the object HesloKatalogu returns.
    TNMediaList& m_db;
};

}  // namespace

std::unique_ptr<IHesloDatabaze> HesloKatalogu(TNMediaList& db) {
    return std::make_unique<HesloKataloguImpl>(db);
}

QLineEdit* Heslo(QWidget* rodic, const char* jmeno, int x, int y, int sirka, int maxZnaku) {
    QLineEdit* e = formular::Edit(rodic, jmeno, x, y, sirka, maxZnaku);
    // Only the display is masked; text() still returns what was typed.
    e->setEchoMode(QLineEdit::Password);
    // The style's own mask is a dot on some platforms; the pages show stars.
    e->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    return e;
}

QLabel* Poznamka(QWidget* rodic, const char* text, int x, int y, int sirka, int vyska, const QColor& barva) {
    auto* l = new QLabel(Qs(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), rodic);
    l->setGeometry(x, y, sirka, vyska);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, barva);
    l->setPalette(p);
    return l;
}

std::string Text(const QLineEdit& pole) {
    return pole.text().toStdString();
}

void Zamer(QLineEdit* pole) {
    // A null box is allowed and does nothing.
    if (pole) {
        pole->setFocus();
        pole->selectAll();
    }
}

}  // namespace diskotar::poleuctu
