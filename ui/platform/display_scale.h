#pragma once

#include <QByteArray>
#include <QString>

// The display size chosen in the settings window. Qt takes its scale only
// when the application object is created, so the size is applied at the next
// start, before that.

// The value QT_SCALE_FACTOR gets: the scale the user's environment already
// asks for (`zProstredia`, its present value; 1 when it sets none or an
// unusable one), multiplied by the size in percent.
QByteArray NasobokMierky(const QByteArray& zProstredia, int mierka);

// Reads the display size from the settings file and multiplies Qt's scale by
// it. Must run before the QApplication exists; the designed size leaves the
// environment as it was.
void PouziMierkuZobrazenia(const QString& suborNastaveni);

// The display size this run started with, in percent.
int MierkaPriStarte();
