/*
 * Builds the page that introduces the program: a shadowed title, a version badge, a description
 * and a link to the home page. The constructor lays out the fixed parts, and Otevri fills in the
 * title and version from the product data. The link takes its address from the settings instead,
 * and opens it through a callback of the environment.
 */
#include "dialog/volby/StrankaOProgramu.h"

#include <QLabel>

#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "dialog/volby/Informace.h"
#include "gui/OdkazLabel.h"
#include "gui/TextQt.h"
#include "settings/KliceNastaveni.h"
#include "settings/TNSetup.h"

namespace diskotar {

StrankaOProgramu::StrankaOProgramu(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName("pOProgramu");
    m_label1Nadpis =
        informace::StinovanyNadpis(this, "label1Nadpis", 24, 16, 12, 397, 32, QColor(40, 60, 110), Qt::white);
    // The shadow is looked up once and kept for Otevri, which uses the pointer without a test. The
    // name must therefore stay that of the heading plus "Stin".
    m_label1NadpisStin = findChild<QLabel*>(QStringLiteral("label1NadpisStin"));

    m_label1Verze = new QLabel(this);
    m_label1Verze->setObjectName("label1Verze");
    m_label1Verze->setGeometry(16, 50, 200, 18);
    // Without this the label would not paint its own background, and the blue set in the palette
    // below would not show.
    m_label1Verze->setAutoFillBackground(true);
    QPalette paleta = m_label1Verze->palette();
    paleta.setColor(QPalette::Window, QColor(127, 157, 185));
    paleta.setColor(QPalette::WindowText, Qt::white);
    m_label1Verze->setPalette(paleta);
    QFont tucne = m_label1Verze->font();
    tucne.setBold(true);
    m_label1Verze->setFont(tucne);

    informace::Odstavec(
        this,
        "Diskotar je katalog Vaší domácí sbírky: hudebních alb, filmů a knih. Ke každému "
        "záznamu si poznamenáte interprety, skladby, herce, kapitoly, obaly i místo, kde médium "
        "máte uložené.\n\n"
        "Program hlídá půjčky a jejich vrácení, vede adresář kontaktů, umí záznamy vyhledávat "
        "a třídit, doplní údaje o titulu z internetové databáze a pravidelně zálohuje Vaše "
        "data. Na jednom počítači jej může používat více lidí, každý pod svým účtem.",
        16, 84, 397, 150);
    m_label0Homepage = informace::Odkaz(this, "label0Homepage", "Domovská stránka programu", 16, 250, 200);
    m_label0Homepage->adjustSize();
    connect(m_label0Homepage, &OdkazLabel::Kliknuto, this, &StrankaOProgramu::label0HomepageClick);
}

TNNadpisyStranky StrankaOProgramu::Nadpisy(int32_t, int32_t) const {
    const TNOProduktu& produkt = Prostredi().Produkt;
    // The window title, the heading and the line below it; all three come from the product data,
    // so a renamed product needs no change here.
    return {Qs("O programu ") + QString::fromStdString(produkt.Nazev), QString::fromStdString(produkt.Nazev),
            QString::fromStdString(produkt.RadekVyrobce)};
}

void StrankaOProgramu::UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const {
    // The hint names the window that will close, so it is put together from the title passed in.
    tlacitka.ZavritNapoveda = Qs("Zavře okno ") + titulekOkna;
    tlacitka.UlozitZobrazeno = false;
}

bool StrankaOProgramu::Otevri() {
    const TNOProduktu& produkt = Prostredi().Produkt;
    m_label1Nadpis->setText(QString::fromStdString(produkt.Titulek));
    // The two labels draw the same words with a small shift, so they must change together.
    m_label1NadpisStin->setText(m_label1Nadpis->text());
    // The spaces on both sides act as padding inside the coloured badge: version 1.2 becomes "
    // verze 1.2  ". The size is fitted afterwards, so the colour covers just this text.
    m_label1Verze->setText(Qs("  verze ") + QString::fromStdString(produkt.Verze) + Qs("  "));
    m_label1Verze->adjustSize();
    return true;
}

void StrankaOProgramu::label0HomepageClick() {
    // Without the callback the click is ignored.
    if (Prostredi().OtevriAdresu) {
        Prostredi().OtevriAdresu(std::string(Prostredi().Setup.Vrat(nastaveni::Homepage).Pohled()), true);
    }
}

}  // namespace diskotar
