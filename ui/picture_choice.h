#pragma once

#include <QString>

#include <optional>

class QWidget;
class TDatabaza;
class TDialogy;

// The editors' picture button: the user picks a picture file, which a record
// can name only by its path inside the database's picture folder.

// The picture dialog's filter: every format the preview can read here.
QString FilterObrazkov();

// Lets the user pick the picture for the path now in the editor's picture
// field (`terajsi`). The path to put in the field, relative to the picture
// folder; nothing when the field is to stay as it is: the user cancelled or
// declined to copy a picture from elsewhere, or has been told why not.
std::optional<QString> VyberObrazok(QWidget& editor, const TDatabaza& databaza, TDialogy& dialogy,
                                    const QString& terajsi);
