#pragma once

#include <QString>

class QPlainTextEdit;
class QWidget;
class TDialogy;

// The meal plan and the shopping list are saved the same way: a save dialog
// for text files starting in `priecinok`, ".txt" added to a name
// without it, a question before an existing file is replaced, and the box's
// text written through the safe writer in UTF-8 without a byte-order mark,
// each line break as CR LF and nothing added at the end. A write that fails
// is reported in a box over `okno`, `chybaUkladania` followed by the file and
// the reason; the text stays in the box either way.
void UlozTextDoSuboru(TDialogy& dialogy, const QString& priecinok, QWidget& okno, const QPlainTextEdit& pole,
                      const QString& chybaUkladania);
// The same for a text that is no box's, lines separated by LF.
void UlozTextDoSuboru(TDialogy& dialogy, const QString& priecinok, QWidget& okno, const QString& text,
                      const QString& chybaUkladania);

// The text exactly as the box holds it, lines separated by LF.
QString TextPola(const QPlainTextEdit& pole);
