#pragma once

#include <vector>

class QWidget;
class TMainForm;

// Walks of every window of the program, for checks that hold for all of them
// (names for screen readers, colours).

// Opens the windows that the program makes only when first asked for. A
// window made at start is found by VsetkyOkna without being named here; one
// that a later command makes belongs in this function. Needs the sample
// database open with a meal selected.
void OtvorOknaNaPoziadanie(TMainForm& hlavne);

// Every window of the program except menus (walked through the menu bar),
// each shown, so that it is as the user meets it.
std::vector<QWidget*> VsetkyOkna();
