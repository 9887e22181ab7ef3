/*
 * Lays out one record's cover, names, rating and description in a scrolled inner panel and refills
 * it on request. The constructor builds the widgets once; Zobraz then only changes their texts and
 * pictures, copies three texts into white shadow labels and has PrizpusobVnitrek compute the inner
 * panel's size. The rating lies outside the grid, so UmistiHodnoceni places it by hand and
 * reserves room for it beside the name. An event filter repeats the sizing and placing when the
 * viewport or inner panel is resized, and keeps two of the shadows behind their labels.
 */
#include "mainwindow/seznam/PanelNahledu.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "catalogue/TNMediaItem.h"
#include "gui/Obrazky.h"
#include "gui/OdkazLabel.h"
#include "gui/TextQt.h"
#include "mainwindow/seznam/PrehledyObalu.h"

namespace diskotar {

namespace {

const QColor kPozadi(0xEF, 0xEB, 0xD7);
const QColor kPopisky(0x5A, 0x5A, 0x50);
// Both the grid's margin and the rating's top position use this value, so the rating starts level
// with the name.
constexpr int kOkraj = 8;
constexpr int kStranaObrazku = 135;
// Room for a few hundred 135-pixel previews (73 kB each).
constexpr int KapacitaPrehleduKB = 8 * 1024;

QFont Pismo(int pixelu, bool tucne) {
    QFont pismo(QStringLiteral("Arial"));
    pismo.setPixelSize(pixelu);
    pismo.setBold(tucne);
    return pismo;
}

// A hint from a text of the catalogue: always shown as the text it is, never as markup.
QString Napoveda(const QString& text) {
    // A tool tip has no text format to set and would guess at markup, so the text is escaped into
    // rich text first. An empty text is passed on as empty, because the conversion would wrap it
    // in tags and no longer leave it empty.
    return text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

}  // namespace

PanelNahledu::PanelNahledu(QWidget* rodic)
    : QWidget(rodic), m_prehledy(new PrehledyObalu(kStranaObrazku, KapacitaPrehleduKB, this)) {
    setObjectName(QStringLiteral("p2Detail"));
    setFont(Pismo(11, false));
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, kPozadi);
    setPalette(paleta);

    auto* obal = new QVBoxLayout(this);
    obal->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrollNahled"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area must not size the inner panel itself; PrizpusobVnitrek sets its width and
    // height.
    m_scroll->setWidgetResizable(false);
    obal->addWidget(m_scroll);

    // Created without a parent: setWidget below hands it over to the scroll area, which then owns
    // it.
    m_vnitrek = new QWidget;
    m_vnitrek->setObjectName(QStringLiteral("p2Detail0"));
    m_vnitrek->setAutoFillBackground(true);
    m_vnitrek->setPalette(paleta);

    m_mrizka = new QGridLayout(m_vnitrek);
    m_mrizka->setContentsMargins(kOkraj, kOkraj, kOkraj, kOkraj);
    m_mrizka->setHorizontalSpacing(8);
    m_mrizka->setVerticalSpacing(3);
    m_mrizka->setSizeConstraint(QLayout::SetNoConstraint);

    m_obrazek = new QLabel(m_vnitrek);
    m_obrazek->setObjectName(QStringLiteral("imgNahled"));
    // The two extra pixels hold the 1-pixel border on each side: 135 + 2 = 137.
    m_obrazek->setFixedSize(kStranaObrazku + 2, kStranaObrazku + 2);
    m_obrazek->setAlignment(Qt::AlignCenter);
    m_obrazek->setStyleSheet(
        QStringLiteral("QLabel#imgNahled { border: 1px solid #C4C4BC; background: white; }"));
    m_mrizka->addWidget(m_obrazek, 0, 0, 9, 1, Qt::AlignTop | Qt::AlignLeft);

    m_nazev = Popisek("labelNahledNazev", 14, true);
    // With the width hint ignored, a long name cannot widen its column; it is cut at the space the
    // grid gives it. The value labels and the description below use the same policy.
    m_nazev->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_mrizka->addWidget(m_nazev, 0, 1, 1, 2);

    auto* radekTypu = new QHBoxLayout;
    radekTypu->setSpacing(4);
    m_ikonaTypu = new QLabel(m_vnitrek);
    m_ikonaTypu->setObjectName(QStringLiteral("imgNahledTyp"));
    m_ikonaTypu->setFixedSize(Obrazky::VelikostTypu, Obrazky::VelikostTypu);
    m_typ = Popisek("labelNahledTyp", 11, true);
    radekTypu->addWidget(m_ikonaTypu);
    radekTypu->addWidget(m_typ, 1);
    m_mrizka->addLayout(radekTypu, 1, 1, 1, 2);

    struct Radek {
        const char* Popisek;
        const char* Jmeno;
        const char* Text;
    };
    // The order fixes the grid rows from 2 on and the slots of hodnoty, which are handed to the
    // members by position after the loop. A row inserted here shifts both.
    const Radek radky[] = {
        {"labelNahledInterpretPopisek", "labelNahledInterpret", "Interpret:"},
        {"labelNahledPuvodniNazevPopisek", "labelNahledPuvodniNazev", "Původní název:"},
        {"labelNahledRokPopisek", "labelNahledRok", "Rok:"},
        {"labelNahledJazykPopisek", "labelNahledJazyk", "Jazyk:"},
        {"labelNahledZemePuvoduPopisek", "labelNahledZemePuvodu", "Země:"},
        {"labelNahledWwwPopisek", "labelNahledWww", "Www:"},
    };
    QLabel* hodnoty[5] = {};
    int radek = 2;
    for (const Radek& r : radky) {
        QLabel* popisek = Popisek(r.Popisek, 11, false);
        popisek->setText(Qs(r.Text));
        QPalette p = popisek->palette();
        p.setColor(QPalette::WindowText, kPopisky);
        popisek->setPalette(p);
        m_mrizka->addWidget(popisek, radek, 1, Qt::AlignLeft | Qt::AlignTop);
        // Rows 2 to 6 get a plain value label in slots 0 to 4. The sixth entry, in row 7, gets
        // only its caption, because its value is the clickable label added there after the loop.
        if (radek - 2 < 5) {
            QLabel* hodnota = Popisek(r.Jmeno, 11, radek == 2);
            hodnota->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            m_mrizka->addWidget(hodnota, radek, 2);
            hodnoty[radek - 2] = hodnota;
        }
        ++radek;
    }
    m_interpret = hodnoty[0];
    m_puvodniNazev = hodnoty[1];
    m_rok = hodnoty[2];
    m_jazyk = hodnoty[3];
    m_zeme = hodnoty[4];
    m_www = new OdkazLabel(QString(), m_vnitrek);
    m_www->setObjectName(QStringLiteral("labelNahledWww"));
    m_www->setTextFormat(Qt::PlainText);
    // The label grows no wider than its text, so the empty space to the right of a short address
    // is not part of the link.
    m_www->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_mrizka->addWidget(m_www, 7, 2, Qt::AlignLeft);
    connect(m_www, &OdkazLabel::Kliknuto, this, [this] {
        if (!m_www->text().isEmpty()) {
            emit OdkazKliknut(m_www->text());
        }
    });
    // Row 8 holds nothing but the end of the picture's nine-row span. It takes up the spare
    // height, so the text rows above stay close together.
    m_mrizka->setRowStretch(8, 1);

    m_popis = Popisek("labelNahledPopis", 11, false);
    m_popis->setWordWrap(true);
    m_popis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_popis->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_mrizka->addWidget(m_popis, 9, 0, 1, 3);
    m_mrizka->setColumnStretch(2, 1);
    m_mrizka->setRowMinimumHeight(9, 0);

    // The rating stands at the right edge of the inner panel, outside the grid.
    m_hodnoceni2 = Popisek("labelNahledHodnoceni2", 11, false);
    m_hodnoceni2->setText(Qs("Hodnocení:"));
    m_hodnoceni = Popisek("labelNahledHodnoceni", 14, true);
    // Stin copies the font and alignment at the time of the call, so each label has to be set up
    // fully before its shadow is made.
    m_hodnoceniStin = Stin(m_hodnoceni, "labelNahledHodnoceniStin");
    m_nazevStin = Stin(m_nazev, "labelNahledNazevStin");
    m_interpretStin = Stin(m_interpret, "labelNahledInterpretStin");

    m_scroll->setWidget(m_vnitrek);
    m_scroll->viewport()->installEventFilter(this);
    m_vnitrek->installEventFilter(this);
    // The empty state comes last, since it writes to the labels and shadows and measures the
    // finished grid.
    Zobraz(nullptr);
}

QLabel* PanelNahledu::Popisek(const char* jmeno, int pixelu, bool tucne) {
    auto* popisek = new QLabel(m_vnitrek);
    popisek->setObjectName(QString::fromLatin1(jmeno));
    // Texts of the catalogue are shown as they are, never as markup.
    popisek->setTextFormat(Qt::PlainText);
    popisek->setFont(Pismo(pixelu, tucne));
    return popisek;
}

// Makes a white twin of a label, stacked below it and ignored by the mouse. The text is not
// linked: Zobraz copies it over after each change. The filter installed here lets eventFilter see
// the label move or change size.
QLabel* PanelNahledu::Stin(QLabel* popisek, const char* jmeno) {
    auto* stin = new QLabel(m_vnitrek);
    stin->setObjectName(QString::fromLatin1(jmeno));
    stin->setTextFormat(Qt::PlainText);
    stin->setFont(popisek->font());
    stin->setAlignment(popisek->alignment());
    QPalette p = stin->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    stin->setPalette(p);
    stin->setAttribute(Qt::WA_TransparentForMouseEvents);
    stin->stackUnder(popisek);
    // The shadow follows its label one pixel lower right.
    popisek->installEventFilter(this);
    stin->setGeometry(popisek->geometry().translated(1, 1));
    return stin;
}

void PanelNahledu::NastavDatabazi(TNDatabaze* databaze) {
    m_prehledy->NastavDatabazi(databaze);
}

void PanelNahledu::ZapomenNahledy() {
    m_prehledy->Vymaz();
}

// A missing record and a kind other than the three listed both end in the neutral caption that
// names both actions.
QString PanelNahledu::TextTlacitkaPujcky(const TNMediaItem* zaznam) {
    if (zaznam != nullptr) {
        switch (zaznam->Typ) {
            case TypAudio:
                return zaznam->Pujceno ? Qs("Vrátit audio") : Qs("Půjčit audio");
            case TypVideo:
                return zaznam->Pujceno ? Qs("Vrátit video") : Qs("Půjčit video");
            case TypKniha:
                return zaznam->Pujceno ? Qs("Vrátit knihu") : Qs("Půjčit knihu");
            default:
                break;
        }
    }
    return Qs("Půjčit / Vrátit");
}

void PanelNahledu::NastavObrazek(const QImage& obrazek, const QString& napoveda) {
    m_obrazek->setPixmap(QPixmap::fromImage(obrazek));
    m_obrazek->setToolTip(Napoveda(napoveda));
}

void PanelNahledu::Zobraz(const TNMediaItem* zaznam) {
    if (zaznam != nullptr) {
        const QImage* prehled = m_prehledy->Prehled(*zaznam, false);
        if (prehled != nullptr) {
            NastavObrazek(*prehled, NaQString(zaznam->Obaly[0].Nazev));
        } else {
            NastavObrazek(Obrazky::BezObalu(), Qs("Obal není"));
        }
        // A null icon also decides the caption: the kind's text is then left empty and the icon
        // label hidden.
        const QImage& ikona = Obrazky::Typ(zaznam->Typ);
        const char* typy[] = {"", "AUDIO", "VIDEO", "KNIHA"};
        m_typ->setText(ikona.isNull() ? QString() : Qs(typy[zaznam->Typ]));
        m_ikonaTypu->setPixmap(ikona.isNull() ? QPixmap() : QPixmap::fromImage(ikona));
        m_ikonaTypu->setVisible(!ikona.isNull());
        m_hodnoceni->setText(QString::number(zaznam->Hodnoceni) + QLatin1Char('%'));
        m_hodnoceni2->show();
        m_nazev->setText(NaQString(zaznam->Nazev));
        m_interpret->setText(NaQString(zaznam->Interpret));
        m_puvodniNazev->setText(NaQString(zaznam->PuvodniNazev));
        // Year 0 counts as not given and shows an empty field instead of "0".
        m_rok->setText(zaznam->DatumVydani.Rok == 0 ? QString() : QString::number(zaznam->DatumVydani.Rok));
        m_jazyk->setText(NaQString(zaznam->Jazyk));
        m_zeme->setText(NaQString(zaznam->ZemePuvodu));
        m_www->setText(NaQString(zaznam->Homepage));
        m_popis->setText(NaQString(zaznam->Popis));
    } else {
        NastavObrazek(Obrazky::BezObalu(), Qs("Obal není"));
        m_hodnoceni2->hide();
        m_hodnoceni->clear();
        m_typ->clear();
        m_ikonaTypu->clear();
        m_ikonaTypu->hide();
        m_interpret->clear();
        m_puvodniNazev->clear();
        m_rok->clear();
        m_jazyk->clear();
        m_zeme->clear();
        m_www->clear();
        m_popis->clear();
        m_nazev->setText(Qs("Bez názvu"));
    }
    // Runs after both branches, so the shadows also follow the cleared texts and "Bez názvu".
    m_hodnoceniStin->setText(m_hodnoceni->text());
    m_nazevStin->setText(m_nazev->text());
    m_interpretStin->setText(m_interpret->text());
    // The texts have to be in place first, because the height of the wrapped description depends
    // on them. The scroll position is reset afterwards, so a new record starts at its top.
    PrizpusobVnitrek();
    m_scroll->verticalScrollBar()->setValue(0);
}

void PanelNahledu::UmistiHodnoceni() {
    // Both labels are outside the grid and keep their old size when their text changes, so they
    // are fitted to it before their widths are used.
    m_hodnoceni->adjustSize();
    m_hodnoceni2->adjustSize();
    const int y = kOkraj;
    const int x = m_vnitrek->width() - m_hodnoceni->width() - 16;
    m_hodnoceni->move(x, y);
    m_hodnoceniStin->setGeometry(m_hodnoceni->geometry().translated(1, 1));
    // The caption ends 4 pixels left of the rating and is centred on it: heights of 18 and 14 put
    // it 2 pixels lower than the rating.
    m_hodnoceni2->move(x - 4 - m_hodnoceni2->width(),
                       y + (m_hodnoceni->height() - m_hodnoceni2->height()) / 2);
    // The name keeps clear of the rating that shares its line.
    const int rezerva = m_hodnoceni2->isVisibleTo(m_vnitrek)
                            ? m_vnitrek->width() - m_hodnoceni2->x() - kOkraj + 8
                            : m_vnitrek->width() - x - kOkraj + 8;
    // With an inner width of 400, a rating 40 wide and a caption 60 wide, the rating starts at 344
    // and the caption at 280. The reserve is 400 - 280 - 8 + 8 = 120; the name's cell ends at 392,
    // so its text stops at 272, 8 pixels before the caption. Without the caption the reserve is
    // measured from the rating.
    m_nazev->setContentsMargins(0, 0, std::max(0, rezerva), 0);
    m_nazevStin->setContentsMargins(m_nazev->contentsMargins());
}

void PanelNahledu::PrizpusobVnitrek() {
    // The scroll bar's share is taken off whether or not the bar is shown, so its appearing does
    // not change the width and wrap the description anew. A scroll box 400 wide gives 383.
    const int sirka = std::max(1, m_scroll->width() - RezervaPosuvniku);
    const int obsah = m_mrizka->hasHeightForWidth() ? m_mrizka->totalHeightForWidth(sirka)
                                                    : m_mrizka->totalMinimumSize().height();
    // The panel fills at least the viewport: content of 180 in a viewport of 250 gives 250, while
    // content of 400 gives 400 and can be scrolled.
    const int vyska = std::max(m_scroll->viewport()->height(), obsah);
    m_vnitrek->resize(sirka, vyska);
    // Called directly as well, because a resize to the same size sends no event although the
    // rating's text may have changed.
    UmistiHodnoceni();
}

// Reacts to events of watched widgets without consuming them. A resized viewport leads to
// PrizpusobVnitrek, a resized inner panel to UmistiHodnoceni, and a moved or resized name or
// Interpret label takes its shadow along, offset by one pixel. The rating is watched too but
// matches no case here, since UmistiHodnoceni places its shadow.
bool PanelNahledu::eventFilter(QObject* objekt, QEvent* udalost) {
    const QEvent::Type typ = udalost->type();
    if (objekt == m_scroll->viewport() && typ == QEvent::Resize) {
        PrizpusobVnitrek();
    } else if (objekt == m_vnitrek && typ == QEvent::Resize) {
        UmistiHodnoceni();
    } else if (typ == QEvent::Move || typ == QEvent::Resize) {
        QLabel* stin = objekt == m_nazev ? m_nazevStin : objekt == m_interpret ? m_interpretStin : nullptr;
        if (stin != nullptr) {
            stin->setGeometry(static_cast<QWidget*>(objekt)->geometry().translated(1, 1));
        }
    }
    return QWidget::eventFilter(objekt, udalost);
}

}  // namespace diskotar
