#pragma once

#include <QString>

#include <optional>

class QLineEdit;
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

// The picture button's whole command on an editor's picture field `pole`:
// with a database, lets the user pick and puts the chosen path in the field.
// True when the field got a new path.
bool VyberObrazokDoPola(QWidget& editor, const TDatabaza* databaza, TDialogy& dialogy, QLineEdit& pole);
