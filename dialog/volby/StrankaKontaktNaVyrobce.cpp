/*
 * Builds a page that presents the maker, with a drawn logo, a shadowed name and a link. The
 * constructor creates the widgets and paints the logo, while Otevri fills in the name and the
 * address from the product data. A click on the link passes the address to a callback of the
 * environment, and the page itself stores nothing.
 */
#include "dialog/volby/StrankaKontaktNaVyrobce.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "dialog/TNProstrediDialogu.h"
#include "dialog/volby/Informace.h"
#include "gui/OdkazLabel.h"
#include "gui/TextQt.h"

namespace diskotar {

namespace {

constexpr int VelikostLoga = 64;

// The maker's mark: its initial on a rounded tile in the colours of the title band.
QPixmap Logo(const QString& vyrobce) {
    QPixmap obraz(VelikostLoga, VelikostLoga);
    // A new pixmap has undefined content, and the corners outside the rounded tile are never
    // painted, so they must be cleared first.
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient prechod(0, 0, 0, VelikostLoga);
    prechod.setColorAt(0, QColor(127, 157, 185));
    prechod.setColorAt(1, QColor(40, 60, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(prechod);
    // Inset by 2 pixels on each side, from 2 to 62 of the 64, so the smoothed edge is not cut off.
    p.drawRoundedRect(QRectF(2, 2, VelikostLoga - 4, VelikostLoga - 4), 12, 12);
    QFont pismo(QStringLiteral("Arial"));
    pismo.setPixelSize(40);
    pismo.setBold(true);
    p.setFont(pismo);
    p.setPen(Qt::white);
    // An empty name gives an empty string here, and the tile is drawn without a letter.
    p.drawText(QRect(0, 0, VelikostLoga, VelikostLoga), Qt::AlignCenter, vyrobce.left(1));
    return obraz;
}

}  // namespace

StrankaKontaktNaVyrobce::StrankaKontaktNaVyrobce(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName("pKontaktNaVyrobce");
    auto* logo = new QLabel(this);
    logo->setObjectName("image4Logo");
    logo->setGeometry(12, 12, VelikostLoga, VelikostLoga);
    // Painted once, when the page is built; Otevri renews the texts but not this picture.
    logo->setPixmap(Logo(QString::fromStdString(Prostredi().Produkt.Vyrobce)));

    m_label4Vyrobce = informace::StinovanyNadpis(this, "label4Vyrobce", 20, 92, 10, 340, 26,
                                                 QColor(40, 60, 110), Qt::white);
    informace::Odstavec(this,
                        "• programy pro domácnost a malé firmy\n"
                        "• podpora uživatelů a odpovědi na Vaše dotazy\n"
                        "• úpravy programů na přání a internetové služby k nim",
                        92, 42, 345, 54);
    informace::Odstavec(this, "Napište nám nebo navštivte naše stránky, rádi Vám pomůžeme.", 92, 104, 345,
                        18);
    m_label4Homepage = informace::Odkaz(this, "label4Homepage", "", 92, 134, 345);
    connect(m_label4Homepage, &OdkazLabel::Kliknuto, this, &StrankaKontaktNaVyrobce::label4HomepageClick);
}

TNNadpisyStranky StrankaKontaktNaVyrobce::Nadpisy(int32_t, int32_t) const {
    return {Qs("Kontakt na výrobce"), Qs("Kontakt na výrobce"), Qs("Kontaktujte nás, rádi Vám pomůžeme")};
}

void StrankaKontaktNaVyrobce::UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString&) const {
    tlacitka.UlozitZobrazeno = false;
}

bool StrankaKontaktNaVyrobce::Otevri() {
    const TNOProduktu& produkt = Prostredi().Produkt;
    m_label4Vyrobce->setText(QString::fromStdString(produkt.Vyrobce));
    // The shadow is a second label with its own text, found by the name of the heading plus
    // "Stin". It must be given the same text, or the old one would show behind the new.
    if (auto* stin = findChild<QLabel*>(QStringLiteral("label4VyrobceStin"))) {
        stin->setText(m_label4Vyrobce->text());
    }
    m_label4Homepage->setText(QString::fromStdString(produkt.AdresaVyrobce));
    // The link was created with an empty text, so its size is fitted once the address is known.
    m_label4Homepage->adjustSize();
    return true;
}

void StrankaKontaktNaVyrobce::label4HomepageClick() {
    // The callback is optional and the address may be empty; in either case the click does
    // nothing.
    if (Prostredi().OtevriAdresu && !Prostredi().Produkt.AdresaVyrobce.empty()) {
        Prostredi().OtevriAdresu(Prostredi().Produkt.AdresaVyrobce, true);
    }
}

}  // namespace diskotar
