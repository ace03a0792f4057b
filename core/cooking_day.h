#pragma once

#include <cstdint>
#include <string>

// Days as the database keeps them: one integer YYYYMMDD, 0 for none.

// Today's local date.
int32_t DnesnyDen();

// Whether a day is a date of the calendar (1 January of year 1 or later).
bool JePlatnyDen(int32_t den);

// The day `dni` days after `den` (before it when negative); a valid day in.
int32_t PosunDen(int32_t den, int dni);

// The day of the week, 0 for Monday to 6 for Sunday.
int DenVTyzdni(int32_t den);

// A day as the program writes it: "12. 12. 2026".
std::string TextDna(int32_t den);

// What the lists and the recipe window say of a meal's last cooking:
// "Naposledy varené: 12. 12. 2026", or "ešte nevarené" for 0.
std::string TextNaposledyVarene(int32_t den);
