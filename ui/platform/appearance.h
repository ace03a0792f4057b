#pragma once

#include <QFont>
#include <QIcon>
#include <QString>

class QApplication;

// The program looks and reads the same on every machine: its own font,
// one widget style, and Qt's own texts in Slovak whatever the system's
// language.
void NastavVzhladAplikacie(QApplication& aplikacia);

// The shipped font at a pixel size; the whole geometry of the windows was
// drawn for it.
inline constexpr int ZakladnaVelkostPisma = 11;
QFont Pismo(int pixely = ZakladnaVelkostPisma, bool tucne = false);

// One of the program's own icons, drawn from its SVG at every size a window,
// menu or task bar asks for.
QIcon Ikona(const QString& nazov);
