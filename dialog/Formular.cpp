#include "dialog/Formular.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "gui/OmezeniTextu.h"
#include "gui/TextQt.h"

namespace diskotar::formular {

namespace {

constexpr int VyskaPole = 21;
// Set while a picker shows today's date in place of a stored date no calendar has;
// such a date is given back unchanged unless the user picks another one.
constexpr const char* NahradniDatum = "nahradniDatum";

}  // namespace

QLabel* Popisek(QWidget* rodic, const char* text, int x, int y, int sirka) {
    auto* l = new QLabel(Qs(text), rodic);
    // Level with the text of a field at the same y.
    l->setGeometry(x, y + 3, sirka, 15);
    return l;
}

QLabel* Nadpis(QWidget* rodic, const char* text, int x, int y, int sirka) {
    QLabel* l = Popisek(rodic, text, x, y, sirka);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLineEdit* Edit(QWidget* rodic, const char* jmeno, int x, int y, int sirka, int maxZnaku) {
    auto* e = new QLineEdit(rodic);
    e->setObjectName(jmeno);
    e->setGeometry(x, y, sirka, VyskaPole);
    OmezTextovePole(*e, maxZnaku);
    return e;
}

QPlainTextEdit* Memo(QWidget* rodic, const char* jmeno, int x, int y, int sirka, int vyska, int maxBajtu) {
    auto* m = new QPlainTextEdit(rodic);
    m->setObjectName(jmeno);
    m->setGeometry(x, y, sirka, vyska);
    // Tab moves on to the next field, as in every other field of the form.
    m->setTabChangesFocus(true);
    OmezMemo(*m, maxBajtu);
    return m;
}

QPushButton* Tlacitko(QWidget* rodic, const char* jmeno, const char* text, int x, int y, int sirka,
                      int vyska) {
    auto* b = new QPushButton(Qs(text), rodic);
    b->setObjectName(jmeno);
    b->setGeometry(x, y, sirka, vyska);
    // Enter anywhere in the form is the dialog's Save, never a button of the page.
    b->setAutoDefault(false);
    return b;
}

QCheckBox* Zaskrtavatko(QWidget* rodic, const char* jmeno, const char* text, int x, int y, int sirka) {
    auto* c = new QCheckBox(Qs(text), rodic);
    c->setObjectName(jmeno);
    c->setGeometry(x, y, sirka, VyskaPole);
    return c;
}

QComboBox* Vyber(QWidget* rodic, const char* jmeno, const QStringList& polozky, int x, int y, int sirka) {
    auto* c = new QComboBox(rodic);
    c->setObjectName(jmeno);
    c->setGeometry(x, y, sirka, VyskaPole);
    c->addItems(polozky);
    c->setMaxVisibleItems(16);
    return c;
}

QComboBox* Vyber(QWidget* rodic, const char* jmeno, std::initializer_list<const char*> polozky, int x, int y,
                 int sirka) {
    QStringList texty;
    for (const char* p : polozky) {
        texty << Qs(p);
    }
    return Vyber(rodic, jmeno, texty, x, y, sirka);
}

QListWidget* Seznam(QWidget* rodic, const char* jmeno, int x, int y, int sirka, int vyska) {
    auto* s = new QListWidget(rodic);
    s->setObjectName(jmeno);
    s->setSelectionMode(QAbstractItemView::SingleSelection);
    s->setUniformItemSizes(true);
    s->setGeometry(x, y, sirka, vyska);
    return s;
}

QDateEdit* Datum(QWidget* rodic, const char* jmeno, int x, int y, int sirka) {
    auto* d = new QDateEdit(rodic);
    d->setObjectName(jmeno);
    d->setGeometry(x, y, sirka, VyskaPole);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The widest range a date edit holds (it ignores an earlier minimum and keeps its
    // own of 1752); a stored date before it stays as stored, as one no calendar has.
    d->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    QObject::connect(d, &QDateEdit::userDateChanged, d, [d] {
        d->setProperty(NahradniDatum, false);
        d->setSpecialValueText(QString());
    });
    return d;
}

void NastavDatum(QDateEdit& pole, const TNDatumCas& datum) {
    const QDate d(datum.Rok, datum.Mesic, datum.Den);
    const bool platne = d.isValid() && datum.Rok > 0;
    const bool vRozsahu = platne && d >= pole.minimumDate() && d <= pole.maximumDate();
    pole.setDate(vRozsahu ? d : platne ? pole.minimumDate() : QDate::currentDate());
    // A calendar date before the picker's first year is shown as its own text, which the
    // picker shows on its first day (its minimum) until the user picks another date.
    // Set after the date, whose change signal clears it.
    pole.setSpecialValueText(platne && !vRozsahu
                                 ? QString::asprintf("%02u.%02u.%04u", unsigned{datum.Den},
                                                     unsigned{datum.Mesic}, unsigned{datum.Rok})
                                 : QString());
    pole.setProperty(NahradniDatum, !vRozsahu);
}

TNDatumCas VratDatum(const QDateEdit& pole, const TNDatumCas& puvodni) {
    TNDatumCas d = puvodni;
    if (pole.property(NahradniDatum).toBool()) {
        return d;
    }
    const QDate q = pole.date();
    d.Den = static_cast<uint16_t>(q.day());
    d.Mesic = static_cast<uint16_t>(q.month());
    d.Rok = static_cast<uint16_t>(q.year());
    return d;
}

TNString TextPole(const QLineEdit& pole) {
    return ZQStringSNahradou(pole.text(), '?');
}

void ZobrazText(QLineEdit& pole, const TNString& text) {
    pole.setText(NaQString(text));
    pole.setCursorPosition(0);
}

}  // namespace diskotar::formular
