#pragma once

class QObject;
class QString;
class QWidget;

// Names for screen readers. Every control a user can reach says what it is:
// the label that names it (the label's buddy), its own caption, or its hint;
// a control with a hint has it as its description too.

// Names the controls of a window that have no name of their own. A name or
// description the window's code set itself is kept; those this function gave
// earlier are given anew, so that a changed caption or hint is followed.
void PomenujOvladace(QWidget& okno);

// From now on every window of the program, those made later included (its
// own, Qt's message boxes, input boxes and file dialogs), is named by
// PomenujOvladace each time it is shown, before a screen reader hears of it.
// The filter lives as long as `vlastnik`.
void PomenujOknaPriZobrazeni(QObject& vlastnik);

// A caption as said aloud: without its access-letter marks, blanks at its
// ends and a closing colon.
QString TextNaVyslovenie(const QString& popis);
