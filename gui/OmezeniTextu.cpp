#include "gui/OmezeniTextu.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolTip>
#include <algorithm>

#include "gui/TextQt.h"

namespace diskotar {

namespace {

void UkazTip(QWidget& pole, const QString& tip) {
    QToolTip::showText(pole.mapToGlobal(QPoint(0, pole.height())), tip, &pole);
}

// Remembers the memo's last accepted text, so that a refused change can be undone
// whole, whatever it was (typing, pasting over a selection, dropping).
class HlidacMemo : public QObject {
public:
    // The memo becomes the parent, so this object is deleted with it and needs no other owner. The
    // text already present counts as accepted.
    HlidacMemo(QPlainTextEdit& memo, int maxBajtu) : QObject(&memo), m_memo(memo), m_max(maxBajtu) {
        setObjectName(Jmeno);
        m_text = memo.toPlainText();
        connect(&memo, &QPlainTextEdit::textChanged, this, &HlidacMemo::Zmena);
    }

    static constexpr const char* Jmeno = "hlidacMemo";

    // A text the program puts in is taken as it is, even one longer than the limit
    // that an older file holds; the user may shorten it.
    void Nastav(const QString& text) {
        // setPlainText emits textChanged before it returns; the flag makes Zmena ignore that
        // signal.
        m_opravuje = true;
        m_memo.setPlainText(text);
        m_text = text;
        m_opravuje = false;
    }

private:
    void Zmena() {
        if (m_opravuje) {
            return;
        }
        QString text = m_memo.toPlainText();
        const bool nepodporovany = PrvniNepodporovanyZnak(text) >= 0;
        if (nepodporovany) {
            OdeberNepodporovane(text);
            text = m_memo.toPlainText();
        }
        if (DelkaMemo(text) <= m_max || DelkaMemo(text) <= DelkaMemo(m_text)) {
            m_text = text;
            if (nepodporovany) {
                UkazTip(m_memo, Qs(TipNepodporovanyZnak));
            }
            return;
        }
        // Too long: the change goes as a whole, and the caret back to where it began.
        const auto pridano = text.size() - m_text.size();
        const auto kurzor = std::clamp(m_memo.textCursor().position() - pridano, qsizetype{0}, m_text.size());
        m_opravuje = true;
        m_memo.setPlainText(m_text);
        QTextCursor c = m_memo.textCursor();
        c.setPosition(static_cast<int>(kurzor));
        m_memo.setTextCursor(c);
        m_opravuje = false;
        UkazTip(m_memo,
                Qs("Text je delší, než kolik databáze u této položky uloží (nejvýše %1 znaků).").arg(m_max));
    }

    // Only the characters the file cannot hold go; the rest of a paste stays, the caret
    // moves with the text around it, and one undo takes back the change and this together.
    void OdeberNepodporovane(const QString& text) {
        m_opravuje = true;
        QTextCursor c(m_memo.document());
        c.joinPreviousEditBlock();
        for (auto i = text.size(); i-- > 0;) {
            if (PrvniNepodporovanyZnak(QString(text[i])) >= 0) {
                c.setPosition(static_cast<int>(i));
                c.setPosition(static_cast<int>(i + 1), QTextCursor::KeepAnchor);
                c.removeSelectedText();
            }
        }
        c.endEditBlock();
        m_opravuje = false;
    }

    QPlainTextEdit& m_memo;
    const int m_max;
    QString m_text;
    bool m_opravuje = false;
};

}  // namespace

bool OdmitniNepodporovaneZnaky(QLineEdit& pole, const QString& tip) {
    const QString text = pole.text();
    const qsizetype chybny = PrvniNepodporovanyZnak(text);
    if (chybny < 0) {
        return false;
    }
    QString opraveny;
    opraveny.reserve(text.size());
    for (const QChar znak : text) {
        if (PrvniNepodporovanyZnak(QString(znak)) < 0) {
            opraveny += znak;
        }
    }
    // On a field set up by OmezTextovePole this calls the function again through textChanged; the
    // text is clean by then, so the inner call returns at once.
    pole.setText(opraveny);
    // Everything before the first refused character was kept, so its index still fits: for one at
    // index 2 of 5 the caret lands at 2 of 4.
    pole.setCursorPosition(static_cast<int>(std::min(chybny, opraveny.size())));
    UkazTip(pole, tip);
    return true;
}

void OmezTextovePole(QLineEdit& pole, int maxZnaku) {
    pole.setMaxLength(maxZnaku);
    QObject::connect(&pole, &QLineEdit::textChanged, &pole,
                     [&pole] { OdmitniNepodporovaneZnaky(pole, Qs(TipNepodporovanyZnak)); });
}

void OmezMemo(QPlainTextEdit& memo, int maxBajtu) {
    new HlidacMemo(memo, maxBajtu);
}

qsizetype DelkaMemo(const QString& text) {
    // The widget holds a break as a single LF, so "a\nb" counts 3 + 1 = 4.
    return text.size() + text.count(QChar('\n'));
}

TNString TextMemo(const QPlainTextEdit& memo) {
    QString text = memo.toPlainText();
    text.replace(QChar('\n'), QStringLiteral("\r\n"));
    return ZQStringSNahradou(text, '?');
}

void NastavTextMemo(QPlainTextEdit& memo, const TNString& text) {
    QString t = NaQString(text);
    // The pairs must go first; otherwise the next step would turn one CR LF into two breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\r'), QChar('\n'));
    // HlidacMemo has no Q_OBJECT, so it is found by its object name and then cast. No other direct
    // child of a memo may carry that name.
    if (auto* hlidac = memo.findChild<QObject*>(HlidacMemo::Jmeno, Qt::FindDirectChildrenOnly)) {
        static_cast<HlidacMemo*>(hlidac)->Nastav(t);
    } else {
        memo.setPlainText(t);
    }
}

}  // namespace diskotar
