#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The notices the main window shows after a command, which say what it did.
// A single record is named (as messages show names), several are counted.

// "Odstránené: Maslo (Ctrl+Z vráti)." or "Odstránené: 3 potraviny (Ctrl+Z
// vráti).".
std::string OznamOdstraneniaPotravin(int64_t pocet, std::string_view nazovJedinej);
std::string OznamOdstraneniaJedal(int64_t pocet, std::string_view nazovJedineho);

// "Uvarené: Palacinky – zásoby sa zmenili (Ctrl+Z vráti)." or "Uvarené: 3
// jedlá – …"; when no food changed (each need was left out), "… – zásoby sa
// nezmenili.", with no step to undo.
std::string OznamVarenia(int64_t pocet, std::string_view nazovJedineho, bool zasobyZmenene);

// With no meal selected.
inline constexpr std::string_view OznamVyberteJedlo = "Vyberte jedlo, ktoré chcete uvariť.";

// A save that could not keep the file it replaced as a version; said once a
// run. "Uložené, ale predchádzajúca verzia sa neodložila: <dôvod>."
std::string OznamVerziaNeodlozena(std::string_view dovod);

// The open database, without unsaved changes, read again after someone else
// wrote its file.
inline constexpr std::string_view OznamNacitanaZnova = "Databáza bola zmenená na inom počítači a načítala sa znova.";
