/*
 * Carries out the editing commands (undo, copy, cut, paste, delete, select all) and the web search
 * on whichever control has the focus. Each command first maps the focused widget to the control it
 * belongs to with Prvek, sorts that control into a kind with UrciDruh, and then branches on the
 * kind, because line edits, spin boxes, date pickers, combo boxes, memos and lists each need other
 * calls. The same functions serve the menu built by MenuUpravy, which asks for the focus when a
 * command runs, and the text pop-up, which NastavTextovePopupMenu attaches to every text control
 * under a root widget. The state kept between calls is a mark on each widget that already has the
 * pop-up.
 */
#include "dialog/PrikazyUprav.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include "dialog/TNPopupText.h"
#include "gui/Prikaz.h"
#include "gui/TextQt.h"
#include "platform/IZpravy.h"

namespace diskotar::PrikazyUprav {

namespace {

// Marks a control that already has the text pop-up menu.
constexpr const char* ZnackaPopupu = "diskotarPopupText";

void DoSchranky(const QString& text) {
    QApplication::clipboard()->setText(text);
}

QString ZeSchranky() {
    return QApplication::clipboard()->text();
}

// QAbstractSpinBox keeps its lineEdit() protected, so the inner edit is looked up among the
// children. Only direct children count; null when there is none.
QLineEdit* VnitrniEdit(QWidget* prvek) {
    return prvek->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

// A password never goes to the clipboard or to a web search.
bool JeHeslo(const QLineEdit* e) {
    // Any mode but Normal counts, so a field that shows nothing at all, or shows its characters
    // only while they are typed, is treated as a password too.
    return e->echoMode() != QLineEdit::Normal;
}

// Selected text of a memo with the line breaks as the user sees them.
template <class Memo>
QString VybranyText(const Memo* m) {
    // QTextCursor gives the selection with U+2029 between paragraphs and U+2028 for line breaks
    // inside one; other programs and a search expect a plain newline.
    QString t = m->textCursor().selectedText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return t;
}

// Line edits and the line edit inside a spin box; zamceno: the owner is read-only.
void EditZpet(QLineEdit* e, bool zamceno) {
    if (!zamceno) {
        e->undo();
    }
}
void EditKopirovat(QLineEdit* e) {
    if (!JeHeslo(e) && e->hasSelectedText()) {
        e->copy();
    }
}
void EditVyjmout(QLineEdit* e, bool zamceno) {
    if (JeHeslo(e) || !e->hasSelectedText()) {
        return;
    }
    // In a read-only field cutting falls back to copying: the text reaches the clipboard and the
    // field stays as it is.
    if (zamceno) {
        e->copy();
    } else {
        e->cut();
    }
}
void EditVlozit(QLineEdit* e, bool zamceno) {
    if (!zamceno) {
        e->paste();
    }
}
void EditOdstranit(QLineEdit* e, bool zamceno) {
    // del() without a selection would take the character after the cursor.
    if (!zamceno && e->hasSelectedText()) {
        e->del();
    }
}
// A selection is returned and also put on the clipboard; without one the whole text is returned
// and the clipboard is left alone. A password gives an empty text, which VyhledatGooglem reports
// as nothing to search for.
QString EditTextKVyhledani(QLineEdit* e) {
    if (JeHeslo(e)) {
        return {};
    }
    if (e->hasSelectedText()) {
        const QString vyber = e->selectedText();
        DoSchranky(vyber);
        return vyber;
    }
    return e->text();
}

template <class Memo>
void MemoOdstranit(Memo* m) {
    if (m->isReadOnly()) {
        return;
    }
    // textCursor() hands out a copy, so after the removal the cursor is set back on the memo.
    // Without a selection nothing is deleted, as with line edits.
    QTextCursor kurzor = m->textCursor();
    if (kurzor.hasSelection()) {
        kurzor.removeSelectedText();
        m->setTextCursor(kurzor);
    }
}
template <class Memo>
QString MemoTextKVyhledani(Memo* m) {
    // Follows the rule of EditTextKVyhledani: a selection also goes to the clipboard, the whole
    // text does not.
    if (m->textCursor().hasSelection()) {
        const QString vyber = VybranyText(m);
        DoSchranky(vyber);
        return vyber;
    }
    return m->toPlainText();
}

// The program's date form; the time picker gives the time.
QString TextData(const QDateTimeEdit* d) {
    // No date section on display means a time picker. Five past seven gives "7:05:00"; a picker
    // with any date section gives only its date, such as "03.11.2024", even if it shows the time
    // as well.
    const bool jenCas = (d->displayedSections() & QDateTimeEdit::DateSections_Mask) == 0;
    return jenCas ? d->time().toString(QStringLiteral("H:mm:ss"))
                  : d->date().toString(QStringLiteral("dd.MM.yyyy"));
}

void ComboKopirovat(QComboBox* c) {
    // An editable box gives only what is selected in its edit, any other box its whole current
    // item. An empty result leaves the earlier clipboard content in place.
    const QString text = c->isEditable() && c->lineEdit() ? c->lineEdit()->selectedText() : c->currentText();
    if (!text.isEmpty()) {
        DoSchranky(text);
    }
}

// The control kinds the commands know.
enum class Druh { Jiny, Edit, Spin, Datum, Combo, TextEdit, PlainText, Seznam };

Druh UrciDruh(QWidget* p) {
    // Null is accepted and falls under Jiny, so the commands do nothing when no widget has the
    // focus.
    if (!p) {
        return Druh::Jiny;
    }
    if (qobject_cast<QLineEdit*>(p)) {
        return Druh::Edit;
    }
    // Must come before the QAbstractSpinBox test: QDateTimeEdit derives from it, and a picker
    // would otherwise be handled as a plain spin box.
    if (qobject_cast<QDateTimeEdit*>(p)) {
        return Druh::Datum;
    }
    if (qobject_cast<QAbstractSpinBox*>(p)) {
        return Druh::Spin;
    }
    if (qobject_cast<QComboBox*>(p)) {
        return Druh::Combo;
    }
    if (qobject_cast<QTextEdit*>(p)) {
        return Druh::TextEdit;
    }
    if (qobject_cast<QPlainTextEdit*>(p)) {
        return Druh::PlainText;
    }
    if (qobject_cast<QAbstractItemView*>(p)) {
        return Druh::Seznam;
    }
    return Druh::Jiny;
}

// The line edit inside a spin box with its read-only state; null for other controls.
QLineEdit* SpinEdit(QWidget* p) {
    auto* spin = qobject_cast<QAbstractSpinBox*>(p);
    return spin ? VnitrniEdit(spin) : nullptr;
}

// The line edit of an editable combo box; null otherwise.
QLineEdit* ComboEdit(QComboBox* c) {
    return c->isEditable() ? c->lineEdit() : nullptr;
}

}  // namespace

// Qt gives the focus to the line edit inside a spin box or an editable combo box, while the
// commands need the outer control for its kind and its read-only state. Any other widget, null
// included, comes back unchanged. Mapping an already mapped control changes nothing, so callers
// may pass either one.
QWidget* Prvek(QWidget* fokus) {
    if (auto* e = qobject_cast<QLineEdit*>(fokus)) {
        QWidget* rodic = e->parentWidget();
        if (qobject_cast<QAbstractSpinBox*>(rodic)) {
            return rodic;
        }
        // The comparison admits only the box's own edit; some other line edit placed in a combo
        // box stays a control of its own.
        if (auto* c = qobject_cast<QComboBox*>(rodic); c && c->lineEdit() == e) {
            return rodic;
        }
    }
    return fokus;
}

bool JeTextovyPrvek(QWidget* prvek) {
    // Like the other switches over Druh here, this one names every kind and has no default, so a
    // compiler that warns about unhandled enumerators points to each place a new kind must be
    // decided.
    switch (UrciDruh(prvek)) {
        case Druh::Edit:
        case Druh::Spin:
        case Druh::Datum:
        case Druh::Combo:
        case Druh::TextEdit:
        case Druh::PlainText:
            return true;
        case Druh::Jiny:
        case Druh::Seznam:
            break;
    }
    return false;
}

void Zpet(QWidget* fokus) {
    QWidget* p = Prvek(fokus);
    // The static casts in the branches rely on UrciDruh having just tested the type with
    // qobject_cast; a kind and its cast must be changed together.
    switch (UrciDruh(p)) {
        case Druh::Edit: {
            auto* e = static_cast<QLineEdit*>(p);
            EditZpet(e, e->isReadOnly());
            break;
        }
        case Druh::Spin:
            if (QLineEdit* e = SpinEdit(p)) {
                // The read-only state is taken from the spin box, the control the user sees, and
                // not from its inner edit.
                EditZpet(e, static_cast<QAbstractSpinBox*>(p)->isReadOnly());
            }
            break;
        case Druh::TextEdit:
            if (!static_cast<QTextEdit*>(p)->isReadOnly()) {
                static_cast<QTextEdit*>(p)->undo();
            }
            break;
        case Druh::PlainText:
            if (!static_cast<QPlainTextEdit*>(p)->isReadOnly()) {
                static_cast<QPlainTextEdit*>(p)->undo();
            }
            break;
        // Undo is not offered for pickers and combo boxes, an editable one included.
        case Druh::Datum:
        case Druh::Combo:
        case Druh::Seznam:
        case Druh::Jiny:
            break;
    }
}

void Kopirovat(QWidget* fokus) {
    QWidget* p = Prvek(fokus);
    switch (UrciDruh(p)) {
        case Druh::Edit:
            EditKopirovat(static_cast<QLineEdit*>(p));
            break;
        case Druh::Spin:
            if (QLineEdit* e = SpinEdit(p)) {
                EditKopirovat(e);
            }
            break;
        case Druh::Datum:
            // The whole date or time is copied, whatever section is selected in the picker.
            DoSchranky(TextData(static_cast<QDateTimeEdit*>(p)));
            break;
        case Druh::Combo:
            ComboKopirovat(static_cast<QComboBox*>(p));
            break;
        case Druh::TextEdit:
            static_cast<QTextEdit*>(p)->copy();
            break;
        case Druh::PlainText:
            static_cast<QPlainTextEdit*>(p)->copy();
            break;
        case Druh::Seznam:
        case Druh::Jiny:
            break;
    }
}

void Vyjmout(QWidget* fokus) {
    QWidget* p = Prvek(fokus);
    switch (UrciDruh(p)) {
        case Druh::Edit: {
            auto* e = static_cast<QLineEdit*>(p);
            EditVyjmout(e, e->isReadOnly());
            break;
        }
        case Druh::Spin:
            if (QLineEdit* e = SpinEdit(p)) {
                EditVyjmout(e, static_cast<QAbstractSpinBox*>(p)->isReadOnly());
            }
            break;
        case Druh::Datum:
            // A picker always holds a date, so there is nothing to take out: cutting only copies.
            DoSchranky(TextData(static_cast<QDateTimeEdit*>(p)));
            break;
        case Druh::Combo: {
            auto* c = static_cast<QComboBox*>(p);
            // Copying comes first, because EditOdstranit removes the very selection that
            // ComboKopirovat reads. A box that is not editable has no inner edit and is only
            // copied; a read-only edit keeps its text as well.
            ComboKopirovat(c);
            if (QLineEdit* e = ComboEdit(c)) {
                EditOdstranit(e, e->isReadOnly());
            }
            break;
        }
        case Druh::TextEdit: {
            auto* m = static_cast<QTextEdit*>(p);
            if (m->isReadOnly()) {
                m->copy();
            } else {
                m->cut();
            }
            break;
        }
        case Druh::PlainText: {
            auto* m = static_cast<QPlainTextEdit*>(p);
            if (m->isReadOnly()) {
                m->copy();
            } else {
                m->cut();
            }
            break;
        }
        case Druh::Seznam:
        case Druh::Jiny:
            break;
    }
}

void Vlozit(QWidget* fokus) {
    QWidget* p = Prvek(fokus);
    switch (UrciDruh(p)) {
        case Druh::Edit: {
            auto* e = static_cast<QLineEdit*>(p);
            EditVlozit(e, e->isReadOnly());
            break;
        }
        case Druh::Spin:
            if (QLineEdit* e = SpinEdit(p)) {
                EditVlozit(e, static_cast<QAbstractSpinBox*>(p)->isReadOnly());
            }
            break;
        case Druh::Combo:
            // insert() replaces the selection, or adds the text at the cursor when there is none.
            // It writes even into a read-only edit, so the state is checked here.
            if (QLineEdit* e = ComboEdit(static_cast<QComboBox*>(p)); e && !e->isReadOnly()) {
                e->insert(ZeSchranky());
            }
            break;
        case Druh::TextEdit:
            if (!static_cast<QTextEdit*>(p)->isReadOnly()) {
                static_cast<QTextEdit*>(p)->paste();
            }
            break;
        case Druh::PlainText:
            if (!static_cast<QPlainTextEdit*>(p)->isReadOnly()) {
                static_cast<QPlainTextEdit*>(p)->paste();
            }
            break;
        // Pasting leaves a picker's date and a list's rows unchanged.
        case Druh::Datum:
        case Druh::Seznam:
        case Druh::Jiny:
            break;
    }
}

void Odstranit(QWidget* fokus) {
    QWidget* p = Prvek(fokus);
    switch (UrciDruh(p)) {
        case Druh::Edit: {
            auto* e = static_cast<QLineEdit*>(p);
            EditOdstranit(e, e->isReadOnly());
            break;
        }
        case Druh::Spin:
            if (QLineEdit* e = SpinEdit(p)) {
                EditOdstranit(e, static_cast<QAbstractSpinBox*>(p)->isReadOnly());
            }
            break;
        case Druh::Combo:
            // A box that is not editable yields null, so its chosen item cannot be deleted this
            // way.
            if (QLineEdit* e = ComboEdit(static_cast<QComboBox*>(p))) {
                EditOdstranit(e, e->isReadOnly());
            }
            break;
        case Druh::TextEdit:
            MemoOdstranit(static_cast<QTextEdit*>(p));
            break;
        case Druh::PlainText:
            MemoOdstranit(static_cast<QPlainTextEdit*>(p));
            break;
        case Druh::Datum:
        case Druh::Seznam:
        case Druh::Jiny:
            break;
    }
}

void VybratVse(QWidget* fokus) {
    QWidget* p = Prvek(fokus);
    switch (UrciDruh(p)) {
        case Druh::Edit:
            static_cast<QLineEdit*>(p)->selectAll();
            break;
        case Druh::Spin:
            if (QLineEdit* e = SpinEdit(p)) {
                e->selectAll();
            }
            break;
        case Druh::Combo:
            if (QLineEdit* e = ComboEdit(static_cast<QComboBox*>(p))) {
                e->selectAll();
            }
            break;
        case Druh::TextEdit:
            static_cast<QTextEdit*>(p)->selectAll();
            break;
        case Druh::PlainText:
            static_cast<QPlainTextEdit*>(p)->selectAll();
            break;
        case Druh::Seznam: {
            auto* v = static_cast<QAbstractItemView*>(p);
            const auto rezim = v->selectionMode();
            // Only views that allow several selected rows go on; in the other modes selecting
            // everything has no meaning.
            if (rezim == QAbstractItemView::NoSelection || rezim == QAbstractItemView::SingleSelection ||
                !v->selectionModel()) {
                break;
            }
            // Selecting every row must not move the caret row or scroll the list.
            const QModelIndex aktualni = v->currentIndex();
            // The item at the top left corner of the viewport marks the scroll position. It is
            // invalid for an empty list, and then no scrolling back takes place.
            const QModelIndex horni = v->indexAt(QPoint(1, 1));
            v->selectAll();
            if (aktualni.isValid()) {
                // NoUpdate moves only the current index and keeps the selection just made; the
                // default way of setting it would reduce the selection to one row.
                v->selectionModel()->setCurrentIndex(aktualni, QItemSelectionModel::NoUpdate);
            }
            if (horni.isValid()) {
                // Done last, since setting the current index can itself scroll the view to that
                // row.
                v->scrollTo(horni, QAbstractItemView::PositionAtTop);
            }
            break;
        }
        case Druh::Datum:
        case Druh::Jiny:
            break;
    }
}

// The order matters: Kopirovat takes the selection that VybratVse has just made, and that
// selection stays afterwards. Pickers and combo boxes that are not editable need no selection and
// give their whole value. A password gets selected but is still not copied.
void KopirovatVse(QWidget* fokus) {
    VybratVse(fokus);
    Kopirovat(fokus);
}

// fokus is called anew each time a command runs, so the commands follow the focus as it moves. It
// may return null but must itself be callable.
std::vector<TNPrikaz> MenuUpravy(const std::function<QWidget*()>& fokus) {
    // Capturing by reference is enough here, as this helper is used only during the call.
    const auto radek = [&fokus](const char* jmeno, const char* titulek, QKeyCombination zkratka,
                                void (*prikaz)(QWidget*), std::optional<TNIkonaNastroje> ikona = std::nullopt,
                                bool oddelovac = false) {
        TNPrikaz p;
        p.Jmeno = jmeno;
        p.Titulek = titulek;
        p.Zkratka = QKeySequence(zkratka);
        p.Ikona = ikona;
        // The handler outlives this call, so it holds its own copy of fokus; a reference would
        // dangle once the caller's function object is gone.
        p.Obsluha = [fokus, prikaz] { prikaz(fokus()); };
        p.OddelovacPred = oddelovac;
        return p;
    };
    using I = TNIkonaNastroje;
    return {
        radek("mnuZpet", "&Zpět", Qt::CTRL | Qt::Key_Z, Zpet),
        radek("mnuKopirovat", "&Kopírovat", Qt::CTRL | Qt::Key_C, Kopirovat, I::Kopirovat, true),
        radek("mnuVyjmout", "V&yjmout", Qt::CTRL | Qt::Key_X, Vyjmout, I::Vyjmout),
        radek("mnuVlozit", "&Vložit", Qt::CTRL | Qt::Key_V, Vlozit, I::Vlozit),
        radek("mnuOdstranit", "&Odstranit", Qt::CTRL | Qt::Key_Delete, Odstranit, I::Odstranit),
        radek("mnuVybratVse", "Vy&brat vše", Qt::CTRL | Qt::Key_A, VybratVse, std::nullopt, true),
        radek("mnuKopirovatVse", "Kopírovat vš&e", Qt::CTRL | Qt::Key_B, KopirovatVse),
    };
}

// Empty for a password, a list, an unknown control or no focus at all. Selected text in an edit or
// a memo is also copied to the clipboard on the way.
QString TextKVyhledani(QWidget* fokus) {
    QWidget* p = Prvek(fokus);
    switch (UrciDruh(p)) {
        case Druh::Edit:
            return EditTextKVyhledani(static_cast<QLineEdit*>(p));
        case Druh::Spin:
            if (QLineEdit* e = SpinEdit(p)) {
                return EditTextKVyhledani(e);
            }
            break;
        case Druh::Datum:
            return TextData(static_cast<QDateTimeEdit*>(p));
        case Druh::Combo: {
            auto* c = static_cast<QComboBox*>(p);
            if (QLineEdit* e = ComboEdit(c)) {
                return EditTextKVyhledani(e);
            }
            return c->currentText();
        }
        case Druh::TextEdit:
            return MemoTextKVyhledani(static_cast<QTextEdit*>(p));
        case Druh::PlainText:
            return MemoTextKVyhledani(static_cast<QPlainTextEdit*>(p));
        case Druh::Seznam:
        case Druh::Jiny:
            break;
    }
    return {};
}

// Returns false only when there is no text, after telling the user so.
bool VyhledatGooglem(QWidget* fokus, IZpravy& zpravy, const std::function<void(const QString&)>& vyhledat) {
    const QString text = TextKVyhledani(fokus);
    if (text.isEmpty()) {
        zpravy.Chyba(
            "Není zadán text k vyhledání!\nNejprve vepište do pole libovolný text, který může být použit "
            "celý "
            "(nebo jeho označená část) pro hledání.");
        return false;
    }
    // The search handler may be empty; the text was found, so the result is still true.
    if (vyhledat) {
        vyhledat(text);
    }
    return true;
}

namespace {

// prijemce receives the pointer's request; prvek is the control the commands act on
// (the spin or combo box around an inner line edit).
void Pripoj(QWidget* prijemce, QWidget* prvek, TNPopupText* popupText) {
    // The mark lets NastavTextovePopupMenu run again over the same form, for example after
    // controls were added. A second connection would open the pop-up twice for one request.
    if (prijemce->property(ZnackaPopupu).toBool()) {
        return;
    }
    prijemce->setProperty(ZnackaPopupu, true);
    // With this policy Qt emits customContextMenuRequested in place of showing the control's
    // built-in menu.
    prijemce->setContextMenuPolicy(Qt::CustomContextMenu);
    // popupText is the context object, so Qt drops the connection when it is destroyed. The
    // captured prvek is prijemce itself or its parent widget.
    QObject::connect(prijemce, &QWidget::customContextMenuRequested, popupText,
                     [prijemce, prvek, popupText](const QPoint& pozice) {
                         // Scroll areas report the point in their viewport.
                         QWidget* soustava = prijemce;
                         // Mapping a memo's point from the memo itself would shift the menu by the
                         // frame and margins around the viewport.
                         if (auto* plocha = qobject_cast<QAbstractScrollArea*>(prijemce)) {
                             soustava = plocha->viewport();
                         }
                         popupText->OtevriPro(prvek, soustava->mapToGlobal(pozice));
                     });
}

}  // namespace

void NastavTextovePopupMenu(QWidget* koren, TNPopupText* popupText) {
    if (!koren || !popupText) {
        return;
    }
    // findChildren goes through all levels but leaves out koren, which is therefore added by hand.
    // Controls created later are not covered until the function is called again.
    QList<QWidget*> prvky = koren->findChildren<QWidget*>();
    prvky.prepend(koren);
    for (QWidget* w : prvky) {
        // A spin box and its inner edit are both visited and both connected, since either may
        // receive the request; each passes the spin box on as the control to act on. Lists, labels
        // and the viewports of memos are no text controls and are passed over.
        QWidget* prvek = Prvek(w);
        if (JeTextovyPrvek(prvek)) {
            Pripoj(w, prvek, popupText);
        }
    }
}

}  // namespace diskotar::PrikazyUprav
