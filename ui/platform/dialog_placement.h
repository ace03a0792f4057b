#pragma once

class QDialog;

// Qt's dialogs come up as large as they like: the file dialogs alone are
// wider and taller than a small screen at scale 2, and their buttons end up
// out of reach. A dialog fitted here is treated as the program's own windows
// are (window_frame.h): each time it is shown it is centred over the window
// it belongs to (over its screen when it belongs to none), shrunk to the
// screen's available area where it can be, and moved onto it, title bar
// first. One that is larger than the screen even at its least size shows its
// contents in a scroll area, with its row of buttons below it. Every dialog
// that Qt opens over it while it is up, such as the print dialog's properties
// or a question of the file dialog, is fitted the same way.
void PrisposobDialogObrazovke(QDialog& dialog);
