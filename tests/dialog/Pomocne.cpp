/*
 * Supplies the dialog tests with a wired environment, a scripted page and a watchdog for hangs.
 * The page takes its answers from a ChovaniStranky owned by the test and counts calls there, so
 * the test can change behaviour while a dialog is open. That object must outlive the pages and the
 * registered factory, which hold it by reference.
 */
#include "tests/dialog/Pomocne.h"

#include <QDialog>

namespace diskotar::test {

ProstrediTestu::ProstrediTestu() {
    Prostredi.Stranky = &Stranky;
    Prostredi.Kontakty = &Kontakty;
}

TestovaciStranka::TestovaciStranka(TfrmUnidlg& dialog, ChovaniStranky& chovani)
    : TNStrankaDialogu(dialog), m_chovani(chovani), m_edit(new QLineEdit(this)) {
    m_edit->setObjectName("edit99Text");
    m_edit->setGeometry(8, 8, 200, 21);
}

TNNadpisyStranky TestovaciStranka::Nadpisy(int32_t, int32_t) const {
    return {m_chovani.Titulek, m_chovani.Nadpis, m_chovani.Podnadpis};
}

void TestovaciStranka::UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const {
    if (m_chovani.Tlacitka) {
        m_chovani.Tlacitka(tlacitka, titulekOkna);
    }
}

bool TestovaciStranka::Otevri() {
    ++m_chovani.Otevreno;
    if (m_chovani.PriOtevreni) {
        m_chovani.PriOtevreni();
    }
    // Read after the hook, so PriOtevreni can still change the answer.
    return m_chovani.Otevrit;
}

void TestovaciStranka::Aktivuj() {
    ++m_chovani.Aktivovano;
    m_edit->setFocus();
    if (m_chovani.PriAktivaci) {
        m_chovani.PriAktivaci(Dialog());
    }
}

bool TestovaciStranka::Uloz() {
    // Counted before answering, so refused saves count too.
    ++m_chovani.Ukladano;
    return m_chovani.Ulozit;
}

bool TestovaciStranka::PovolitZavreni() {
    ++m_chovani.DotazuNaZavreni;
    return m_chovani.PovolitZavreni;
}

void PridejTestovaciStranku(ProstrediTestu& p, std::string_view nazev, ChovaniStranky& chovani) {
    p.Stranky.Pridej(nazev, [&chovani](TfrmUnidlg& d) -> std::unique_ptr<TNStrankaDialogu> {
        return std::make_unique<TestovaciStranka>(d, chovani);
    });
}

void Pozdeji(QObject* kontext, std::function<void()> krok) {
    // Zero delay still waits for the event loop; if kontext is destroyed first, the step never
    // runs.
    QTimer::singleShot(0, kontext, std::move(krok));
}

Hlidac::Hlidac(TNOtevreneDialogy& dialogy, int milisekund) : m_dialogy(dialogy) {
    QObject::connect(&m_casovac, &QTimer::timeout, [this] {
        m_zasahl = true;
        // From now on, keep closing whatever a hanging test opens next.
        m_casovac.setInterval(100);
        for (int i = TNOtevreneDialogy::MaxDialogu - 1; i >= 0; --i) {
            if (TfrmUnidlg* d = m_dialogy.Dialog(i)) {
                // The qualified call bypasses virtual dispatch, so no override of done can stop
                // the closing.
                d->QDialog::done(QDialog::Rejected);
            }
        }
    });
    // The timer repeats: by default it fires after 20000 ms, then every 100 ms.
    m_casovac.start(milisekund);
}

}  // namespace diskotar::test
