#pragma once

#include "list_controls.h"

class TDatabaza;

// Fills of the main window's controls from a database. They read the records
// and the display flags and change nothing in the database.

// The food or meal category names in list order; with sVsetkymi the
// all-categories item follows them and is selected, else nothing is selected.
void VypisKategoriePotravin(const TDatabaza& databaza, TRozbalovaciZoznam& zoznam, bool sVsetkymi);
void VypisKategorieJedal(const TDatabaza& databaza, TRozbalovaciZoznam& zoznam, bool sVsetkymi);

// One item per visible record, in display order (A-Z or Z-A by the order
// flag). A food shows its stock when VypisMnozstvo is on; with Vypisx on, a
// food with exactly 0 in stock and a meal that the stock does not cover end
// in " !!!". A name or unit that holds direction controls shows without them
// (the record keeps them), so they cannot reorder what follows it.
void VypisPotraviny(const TDatabaza& databaza, TZoznamPoloziek& zoznam);
void VypisJedla(const TDatabaza& databaza, TZoznamPoloziek& zoznam);
