#pragma once

#include <QString>

#include "core/TNString.h"

class QLineEdit;
class QPlainTextEdit;

namespace diskotar {

// The database keeps texts in Windows-1250, one byte per character, behind a length
// prefix of a fixed width. Every field that edits such a text refuses at once what
// the file could not hold, instead of failing later at Save or at the next write.

// Shown beside a field whose typed character was refused.
inline constexpr const char* TipNepodporovanyZnak = "Tento znak nelze v databázi uložit.";

// Removes every character Windows-1250 cannot hold from the field, keeps the caret
// where the first one was and shows the tip beside the field. False when the text
// was fine as it was.
bool OdmitniNepodporovaneZnaky(QLineEdit& pole, const QString& tip);

// A line edit of at most maxZnaku characters, none of them outside Windows-1250.
void OmezTextovePole(QLineEdit& pole, int maxZnaku);

// A memo of at most maxBajtu bytes as stored: a line break is stored as CR LF, two
// bytes. A character Windows-1250 cannot hold is refused alone, with the tip, and the
// rest of what was typed or pasted stays; a change that would go over the limit is
// undone as a whole, with its own tip.
void OmezMemo(QPlainTextEdit& memo, int maxBajtu);

// The memo's text as the model stores it (line breaks CR LF), and back.
TNString TextMemo(const QPlainTextEdit& memo);
void NastavTextMemo(QPlainTextEdit& memo, const TNString& text);
// Stored length of a memo text: each line break counts as the two bytes of CR LF.
qsizetype DelkaMemo(const QString& text);

}  // namespace diskotar
