#pragma once

#include <QLineEdit>
#include <QSize>
#include <QString>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "catalogue/TNMediaList.h"
#include "contacts/IHodnotyKontaktu.h"
#include "contacts/TNKontakty.h"
#include "core/TNCommon.h"
#include "dialog/Stranky.h"
#include "dialog/TNOtevreneDialogy.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TNStrankaDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "platform/IDialogySouboru.h"
#include "settings/TNSetup.h"
#include "tests/support/ZaznamZprav.h"

namespace diskotar::test {

// The address book's settings as plain fields; no file is read or written unless a
// test names one.
struct HodnotyKontaktuTestu final : IHodnotyKontaktu {
    std::filesystem::path Soubor;
    std::filesystem::path SouborKontakty() const override { return Soubor; }
    void NastavSouborKontakty(const std::filesystem::path& cesta) override { Soubor = cesta; }
    bool PrvniSouborKontaktyUspesneOtevren() const override { return false; }
    void NastavPrvniSouborKontaktyUspesneOtevren(bool) override {}
    bool PovolitZalohovaniKontaktu() const override { return false; }
    void NastavPovolitZalohovaniKontaktu(bool) override {}
    std::filesystem::path SlozkaZalohovaniKontaktu() const override { return {}; }
    std::filesystem::path SlozkaDat() const override { return {}; }
    bool PrenosnaInstalace() const override { return false; }
};

// The objects the main window owns for its dialogs, with the program's pages and
// room for the pages of a test.
struct ProstrediTestu {
    ProstrediTestu();
    ProstrediTestu(const ProstrediTestu&) = delete;
    ProstrediTestu& operator=(const ProstrediTestu&) = delete;

    TNCommon Common;
    ZaznamZprav Zpravy;
    TNSetup Setup{&Zpravy};
    TNMediaList Db{Common};
    HodnotyKontaktuTestu HodnotyKontaktu;
    TNKontakty Kontakty{Common, HodnotyKontaktu, &Zpravy};
    TNRegistrStranek Stranky = StrankyProgramu();
    TNProstrediDialogu Prostredi{Db, Setup, Zpravy};
    TNOtevreneDialogy Dialogy{Prostredi};
};

// A page of the universal dialog opened without a modal loop, for driving its widgets.
struct OknoStranky {
    OknoStranky(ProstrediTestu& p, const char* stranka, int32_t index, int32_t druh)
        : Dialog(p.Dialogy, stranka, index, druh) {}
    bool Otevri() {
        if (!Dialog.AktivujDialog()) {
            return false;
        }
        Dialog.show();
        return QTest::qWaitForWindowExposed(&Dialog);
    }
    template <class T = QLineEdit>
    T* Pole(const char* jmeno) const {
        T* w = Dialog.findChild<T*>(QString::fromLatin1(jmeno));
        if (!w) {
            qWarning("chybí %s", jmeno);
        }
        return w;
    }
    // Replaces a field's text as typing over it would (insert, so Czech letters go in too).
    void Napis(const char* jmeno, const QString& text) {
        QLineEdit* e = Pole(jmeno);
        e->setFocus();
        e->selectAll();
        e->del();
        e->insert(text);
    }
    TfrmUnidlg Dialog;
};

// How the test page behaves and what was asked of it.
struct ChovaniStranky {
    QString Titulek = QStringLiteral("Testovací okno");
    QString Nadpis = QStringLiteral("Nadpis stránky");
    QString Podnadpis = QStringLiteral("Podnadpis stránky");
    QSize Velikost{300, 200};
    bool ZobrazitNadpis = true;
    bool HlavniMenu = false;
    bool Otevrit = true;
    bool Ulozit = true;
    bool PovolitZavreni = true;
    bool UkoncitProgram = false;
    TNPoUlozeni PoUlozeni = TNPoUlozeni::Nic;
    std::function<void(TNTlacitkaDialogu&, const QString&)> Tlacitka;
    // Runs in the page's activation step, with its dialog.
    std::function<void(TfrmUnidlg&)> PriAktivaci;
    // Runs in the page's opening step.
    std::function<void()> PriOtevreni;

    int Otevreno = 0;
    int Aktivovano = 0;
    int Ukladano = 0;
    int DotazuNaZavreni = 0;
};

// A page that exists only in the tests: a line edit "edit99Text" and whatever
// ChovaniStranky says.
class TestovaciStranka : public TNStrankaDialogu {
    Q_OBJECT
public:
    TestovaciStranka(TfrmUnidlg& dialog, ChovaniStranky& chovani);

    std::string_view Nazev() const override { return "Test"; }
    int Cislo() const override { return 99; }
    QSize VelikostNavrhu() const override { return m_chovani.Velikost; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    bool ZobrazitNadpis() const override { return m_chovani.ZobrazitNadpis; }
    bool ZobrazitHlavniMenu() const override { return m_chovani.HlavniMenu; }
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    bool Otevri() override;
    void Aktivuj() override;
    bool Uloz() override;
    TNPoUlozeni PoUlozeni() const override { return m_chovani.PoUlozeni; }
    bool PovolitZavreni() override;
    bool ZavreniUkonciProgram() const override { return m_chovani.UkoncitProgram; }

    QLineEdit* Edit() const { return m_edit; }

private:
    ChovaniStranky& m_chovani;
    QLineEdit* m_edit;
};

// Registers the test page under a name.
void PridejTestovaciStranku(ProstrediTestu& p, std::string_view nazev, ChovaniStranky& chovani);

// Runs a step once the event loop of the dialog that is being opened is running.
void Pozdeji(QObject* kontext, std::function<void()> krok);

// Closes every open dialog without its page's logic when a test hangs, so that a
// failing test ends instead of waiting forever.
class Hlidac {
public:
    explicit Hlidac(TNOtevreneDialogy& dialogy, int milisekund = 20000);
    bool Zasahl() const { return m_zasahl; }

private:
    TNOtevreneDialogy& m_dialogy;
    QTimer m_casovac;
    bool m_zasahl = false;
};

// The open-dialog hourglass that counts.
class PocitaniHodin final : public IPresypaciHodiny {
public:
    void Zobraz() override {
        ++Zobrazeno;
        ++Hloubka;
    }
    void Skryj() override { --Hloubka; }
    int Zobrazeno = 0;
    int Hloubka = 0;
};

}  // namespace diskotar::test
