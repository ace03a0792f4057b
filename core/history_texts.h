#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The descriptions of undo steps, as the menu names them after "Späť: " and
// "Znova: ". Every operation that makes a step takes its text from here.

std::string PopisPridaniaPotraviny(std::string_view nazov);
std::string PopisPridaniaJedla(std::string_view nazov);
std::string PopisUpravyPotraviny(std::string_view nazov);
std::string PopisUpravyJedla(std::string_view nazov);
std::string PopisUpravyReceptu(std::string_view nazov);
// One record is named; several are counted ("odstránenie 3 potravín").
std::string PopisOdstraneniaPotravin(int64_t pocet, std::string_view nazovJedinej);
std::string PopisOdstraneniaJedal(int64_t pocet, std::string_view nazovJedineho);
std::string PopisPremenovaniaDatabazy();
std::string PopisPoradiaOddeleni();
std::string PopisPlanuTyzdna();
// Cooking several meals as one step counts them ("varenie 3 jedál"). One meal
// cooked for a count of portions above 0 says it: "varenie jedla Palacinky
// (6 porcií)".
std::string PopisVareniaJedal(int64_t pocet, std::string_view nazovJedineho, int64_t porcie = 0);
std::string PopisNakupu();

// A count with the genitive plural that follows a noun of action
// ("odstránenie 2 jedál", "varenie 5 jedál"): the same form for every count
// from 2 on.
std::string TextPoctuPotravin(int64_t pocet);
std::string TextPoctuJedal(int64_t pocet);

// A count with its noun as the subject of a sentence ("Odstránené: 3
// potraviny"): the singular for one, the nominative plural for two to four,
// the genitive plural for every other count ("1 potravina", "3 potraviny",
// "5 potravín"; "1 jedlo", "2 jedlá", "7 jedál").
std::string PocetPotravinSlovom(int64_t pocet);
std::string PocetJedalSlovom(int64_t pocet);
std::string PocetPorciiSlovom(int64_t pocet);
// A count of people after "pre": "pre 1 osobu", "pre 3 osoby", "pre 6 osôb".
std::string PocetOsobPoPre(int64_t pocet);
