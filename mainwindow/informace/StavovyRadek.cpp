/*
 * Builds a bar of four sunken fields whose labels and pictures are placed by hand instead of by a
 * layout. The setters of the action, version and online fields store their values and call a
 * matching method that sets the text, works out the field's width from it and places the contents
 * through RozmistiPole. Because the values are kept, the same methods can run again in the
 * constructor and after a font change. An event filter on the fields repeats the placing when the
 * row layout resizes them. Section texts are kept in an array of their own, and only the active
 * section's text goes on to the label.
 */
#include "mainwindow/informace/StavovyRadek.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "gui/TextQt.h"
#include "mainwindow/informace/IkonyInformaci.h"

namespace diskotar {

namespace {

constexpr int VelikostIkony = 16;
constexpr int LevyOkrajIkony = 6;
// Label left edge with no picture in front of it, and behind a picture.
constexpr int LevyOkrajTextu = 6;
// The picture ends at 6 + 16 = 22, which leaves a gap of 4 pixels before the text.
constexpr int LevyOkrajZaIkonou = 26;
// The update marker keeps this distance from the online field's right edge.
constexpr int OkrajZnacky = 6;

// The line width of 1 is the border that RozmistiPole allows for when it starts labels at y = 1
// and takes 2 off their height.
QFrame* VytvorPole(const char* jmeno, QWidget* rodic) {
    auto* pole = new QFrame(rodic);
    pole->setObjectName(QString::fromLatin1(jmeno));
    pole->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pole->setLineWidth(1);
    return pole;
}

QLabel* VytvorPopisek(const char* jmeno, QWidget* rodic) {
    auto* popisek = new QLabel(rodic);
    popisek->setObjectName(QString::fromLatin1(jmeno));
    // Status texts carry file names and server answers: never markup.
    popisek->setTextFormat(Qt::PlainText);
    popisek->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return popisek;
}

QLabel* VytvorObrazek(const char* jmeno, QWidget* rodic) {
    auto* obrazek = new QLabel(rodic);
    obrazek->setObjectName(QString::fromLatin1(jmeno));
    obrazek->resize(VelikostIkony, VelikostIkony);
    return obrazek;
}

// An image of an image list drawn on a picture cleared to white; an index outside the
// list leaves the picture white.
QPixmap NaBilem(const QImage& ikona) {
    // The format has no alpha channel, so the icon's transparent pixels end up white whatever
    // colour the bar has.
    QImage obraz(VelikostIkony, VelikostIkony, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    p.drawImage(0, 0, ikona);
    // The painter must let go of the image before it is converted to a pixmap.
    p.end();
    return QPixmap::fromImage(obraz);
}

// The width the text needs in the current font, not the width the label has now, so it is right
// even before the label has been placed.
int SirkaPopisku(const QLabel* popisek) {
    return popisek->sizeHint().width();
}

}  // namespace

StavovyRadek::StavovyRadek(QWidget* rodic) : QWidget(rodic) {
    setObjectName(QStringLiteral("pBottom"));
    // The Window colour set below is painted only with this switched on.
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(0xEF, 0xEB, 0xD7));
    setPalette(paleta);

    auto* vnejsi = new QVBoxLayout(this);
    vnejsi->setContentsMargins(0, 0, 0, 0);
    vnejsi->setSpacing(0);
    m_pStatus = new QWidget(this);
    m_pStatus->setObjectName(QStringLiteral("pStatus"));
    vnejsi->addWidget(m_pStatus);

    m_pStatus0 = VytvorPole("pStatus0", m_pStatus);
    m_labelStatusText = VytvorPopisek("labelStatusText", m_pStatus0);

    m_pStatusAkce = VytvorPole("pStatusAkce", m_pStatus);
    m_imgStatusAkce = VytvorObrazek("imgStatusAkce", m_pStatusAkce);
    m_labelStatusAkce = VytvorPopisek("labelStatusAkce", m_pStatusAkce);

    m_pStatusVerze = VytvorPole("pStatusVerze", m_pStatus);
    m_labelStatusVerze = VytvorPopisek("labelStatusVerze", m_pStatusVerze);

    m_pStatusOnline = VytvorPole("pStatusOnline", m_pStatus);
    m_imgStatusOnline = VytvorObrazek("imgStatusOnline", m_pStatusOnline);
    m_labelStatusOnline = VytvorPopisek("labelStatusOnline", m_pStatusOnline);
    m_labelStatusOnlineUpdate = VytvorPopisek("labelStatusOnlineUpdate", m_pStatusOnline);
    m_labelStatusOnlineUpdate->setText(QStringLiteral("*"));
    m_labelStatusOnlineUpdate->setToolTip(Qs("Stahuji data pro automatickou aktualizaci"));
    m_labelStatusOnlineUpdate->resize(m_labelStatusOnlineUpdate->sizeHint());
    m_labelStatusOnlineUpdate->hide();

    // Left to right in the layout; the text field takes what the others leave.
    auto* radek = new QHBoxLayout(m_pStatus);
    radek->setContentsMargins(2, 2, 2, 2);
    radek->setSpacing(2);
    radek->addWidget(m_pStatus0, 1);
    radek->addWidget(m_pStatusAkce);
    radek->addWidget(m_pStatusVerze);
    radek->addWidget(m_pStatusOnline);

    // The layout changes the fields' height, and the text field's width, without going through any
    // setter, so each resize has to be caught here to keep the contents in place.
    for (QFrame* pole : {m_pStatus0, m_pStatusAkce, m_pStatusVerze, m_pStatusOnline}) {
        pole->installEventFilter(this);
    }

    // Fields start hidden until the window fills them.
    PouzijAkci();
    PouzijVerzi();
    PouzijOnline();
    Zobraz(true);
}

// Both heights are fixed, so the surrounding layout can neither stretch nor squeeze the bar.
// Hiding changes only the heights: the texts and field states stay and can still be updated
// meanwhile.
void StavovyRadek::Zobraz(bool zobrazit) {
    m_zobrazen = zobrazit;
    const int vyska = zobrazit ? Vyska : 0;
    m_pStatus->setFixedHeight(vyska);
    setFixedHeight(vyska);
}

void StavovyRadek::NastavAkci(const QString& text, bool viditelna, int ikona) {
    m_akce = {text, viditelna, ikona};
    PouzijAkci();
}

// Sets the label's left edge and the field's width from the stored action. For a text 100 pixels
// wide the field gets 6 * 2 + 100 + 2 = 114 without a picture and 26 + 100 + 15 = 141 with one. A
// hidden action goes through the second branch too, where its picture is hidden, and then its
// width is replaced by the narrow strip.
void StavovyRadek::PouzijAkci() {
    m_labelStatusAkce->setText(m_akce.Text);
    m_labelStatusAkce->setVisible(m_akce.Viditelna);
    int sirka;
    if (m_akce.Viditelna && m_akce.Ikona < 0) {
        m_imgStatusAkce->setVisible(false);
        m_labelStatusAkce->move(LevyOkrajTextu, m_labelStatusAkce->y());
        sirka = LevyOkrajTextu * 2 + SirkaPopisku(m_labelStatusAkce) + 2;
    } else {
        m_imgStatusAkce->setVisible(m_akce.Viditelna);
        m_labelStatusAkce->move(LevyOkrajZaIkonou, m_labelStatusAkce->y());
        sirka = LevyOkrajZaIkonou + SirkaPopisku(m_labelStatusAkce) + 15;
        if (m_akce.Ikona >= 0) {
            m_imgStatusAkce->setPixmap(NaBilem(IkonaAkce(m_akce.Ikona)));
        }
    }
    if (!m_akce.Viditelna) {
        sirka = SirkaSkryteho;
    }
    m_pStatusAkce->setFixedWidth(sirka);
    // Qt sends no resize event when the width stays the same and delays it while the widget is
    // hidden, so the placing cannot be left to the event filter. The label must have been moved
    // before this call, because RozmistiPole keeps its x.
    RozmistiPole(m_pStatusAkce);
}

void StavovyRadek::NastavVerzi(bool viditelna, int hlavni, int vedlejsi) {
    m_verze = {viditelna, hlavni, vedlejsi};
    PouzijVerzi();
}

// The minor number is padded with a zero to two digits, so 1 and 5 give "Verze 1.05". The text is
// set first because the width is measured from it.
void StavovyRadek::PouzijVerzi() {
    m_labelStatusVerze->setText(
        QStringLiteral("Verze %1.%2").arg(m_verze.Hlavni).arg(m_verze.Vedlejsi, 2, 10, QLatin1Char('0')));
    m_labelStatusVerze->setVisible(m_verze.Viditelna);
    m_labelStatusVerze->move(LevyOkrajTextu, m_labelStatusVerze->y());
    m_pStatusVerze->setFixedWidth(
        m_verze.Viditelna ? LevyOkrajTextu * 2 + SirkaPopisku(m_labelStatusVerze) + 2 : SirkaSkryteho);
    RozmistiPole(m_pStatusVerze);
}

void StavovyRadek::NastavOnline(bool pripojeno, bool viditelne) {
    m_online.Pripojeno = pripojeno;
    m_online.Viditelne = viditelne;
    PouzijOnline();
}

void StavovyRadek::NastavBezServeru(bool bezServeru) {
    m_online.BezServeru = bezServeru;
    PouzijOnline();
}

// Being connected wins over the missing server: the server text and its hint appear only while not
// connected, and an empty tool tip removes the hint again. The 20 pixels added behind the text
// hold the update marker. A text 60 pixels wide gives a field of 26 + 60 + 20 = 106, with the text
// ending at 86 and the marker at 100.
void StavovyRadek::PouzijOnline() {
    const bool bezServeru = m_online.BezServeru && !m_online.Pripojeno;
    m_labelStatusOnline->setText(m_online.Pripojeno ? Qs("Připojeno")
                                 : bezServeru       ? Qs("Server nenastaven")
                                                    : Qs("Nepřipojeno"));
    m_pStatusOnline->setToolTip(
        bezServeru ? Qs("Adresu serveru online služeb zadáte v nabídce Nastavení, položka Proxy server...")
                   : QString());
    m_labelStatusOnline->setVisible(m_online.Viditelne);
    m_imgStatusOnline->setVisible(m_online.Viditelne);
    m_labelStatusOnline->move(LevyOkrajZaIkonou, m_labelStatusOnline->y());
    if (m_online.Viditelne) {
        m_pStatusOnline->setFixedWidth(LevyOkrajZaIkonou + SirkaPopisku(m_labelStatusOnline) + 20);
        m_imgStatusOnline->setPixmap(NaBilem(IkonaOnline(m_online.Pripojeno ? 1 : 0)));
    } else {
        m_pStatusOnline->setFixedWidth(SirkaSkryteho);
    }
    RozmistiPole(m_pStatusOnline);
}

// The marker's visibility does not depend on the field's. In a hidden field, 6 pixels wide, the
// marker's x comes out as minus its own width, so the field clips it away.
void StavovyRadek::NastavStahovaniAktualizace(bool stahuje) {
    m_labelStatusOnlineUpdate->setVisible(stahuje);
}

void StavovyRadek::NastavStatusSekce(const QString& text, int sekce, int aktivniSekce) {
    if (sekce < 0 || sekce >= PocetSekci) {
        return;
    }
    m_textySekci[static_cast<size_t>(sekce)] = text;
    // A text for another section is only stored; StatusSekce hands it out when it is needed.
    if (sekce == aktivniSekce) {
        m_labelStatusText->setText(text);
    }
}

QString StavovyRadek::StatusSekce(int sekce) const {
    return sekce >= 0 && sekce < PocetSekci ? m_textySekci[static_cast<size_t>(sekce)] : QString();
}

// The text is not stored for any section, so StatusSekce does not return it and the next text set
// for the active section replaces it.
void StavovyRadek::NastavText(const QString& text) {
    m_labelStatusText->setText(text);
}

// Labels fill the field's height inside its border and are as wide as their text;
// the text field's label takes the whole inner width.
void StavovyRadek::RozmistiPole(QFrame* pole) {
    // In the open bar a field is 27 - 2 * 2 = 23 high, which gives labels 21 high and pictures at
    // y = (23 - 16) / 2 = 3. In a closed bar the height may drop to 0, and the lower limit keeps
    // the label's height from going negative.
    const int vyska = std::max(0, pole->height() - 2);
    const int yIkony = (pole->height() - VelikostIkony) / 2;
    if (pole == m_pStatus0) {
        m_labelStatusText->setGeometry(LevyOkrajTextu, 1, std::max(0, pole->width() - 2 * LevyOkrajTextu),
                                       vyska);
    } else if (pole == m_pStatusAkce) {
        m_imgStatusAkce->move(LevyOkrajIkony, yIkony);
        m_labelStatusAkce->setGeometry(m_labelStatusAkce->x(), 1, SirkaPopisku(m_labelStatusAkce), vyska);
    } else if (pole == m_pStatusVerze) {
        m_labelStatusVerze->setGeometry(m_labelStatusVerze->x(), 1, SirkaPopisku(m_labelStatusVerze), vyska);
    } else if (pole == m_pStatusOnline) {
        m_imgStatusOnline->move(LevyOkrajIkony, yIkony);
        m_labelStatusOnline->setGeometry(m_labelStatusOnline->x(), 1, SirkaPopisku(m_labelStatusOnline),
                                         vyska);
        pStatusOnlineResize();
    }
}

void StavovyRadek::pStatusOnlineResize() {
    const int sirka = SirkaPopisku(m_labelStatusOnlineUpdate);
    m_labelStatusOnlineUpdate->setGeometry(m_pStatusOnline->width() - OkrajZnacky - sirka, 1, sirka,
                                           std::max(0, m_pStatusOnline->height() - 2));
}

// Placing the contents changes only the field's children, never the field itself, so it causes no
// further resize of the field. The event is passed on, and the field still handles it.
bool StavovyRadek::eventFilter(QObject* objekt, QEvent* udalost) {
    if (udalost->type() == QEvent::Resize) {
        for (QFrame* pole : {m_pStatus0, m_pStatusAkce, m_pStatusVerze, m_pStatusOnline}) {
            if (objekt == pole) {
                RozmistiPole(pole);
            }
        }
    }
    return QWidget::eventFilter(objekt, udalost);
}

void StavovyRadek::changeEvent(QEvent* udalost) {
    // The text field is left out because its label takes the field's inner width, whatever the
    // font.
    if (udalost->type() == QEvent::FontChange) {
        PouzijAkci();
        PouzijVerzi();
        PouzijOnline();
    }
    QWidget::changeEvent(udalost);
}

}  // namespace diskotar
