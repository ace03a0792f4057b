/*
 * Builds the notices shown after a command from a count and the name of a single record: one
 * record is named, any other count is put into words. The removal and cooking notices also say
 * whether Ctrl+Z undoes them.
 */
#include "notice_texts.h"

#include "history_texts.h"
#include "shown_names.h"

namespace {

// A count of exactly 1 shows the name; every other count, 0 included, goes to the counting
// function passed in.
std::string nazovAleboPocet(int64_t pocet, std::string_view nazov, std::string (*slovom)(int64_t)) {
    return pocet == 1 ? NazovDoSpravy(nazov) : slovom(pocet);
}

} // namespace

std::string OznamOdstraneniaPotravin(int64_t pocet, std::string_view nazovJedinej) {
    return "Odstránené: " + nazovAleboPocet(pocet, nazovJedinej, PocetPotravinSlovom) + " (Ctrl+Z vráti).";
}

std::string OznamOdstraneniaJedal(int64_t pocet, std::string_view nazovJedineho) {
    return "Odstránené: " + nazovAleboPocet(pocet, nazovJedineho, PocetJedalSlovom) + " (Ctrl+Z vráti).";
}

std::string OznamVarenia(int64_t pocet, std::string_view nazovJedineho, bool zasobyZmenene) {
    return "Uvarené: " + nazovAleboPocet(pocet, nazovJedineho, PocetJedalSlovom) +
           (zasobyZmenene ? " – zásoby sa zmenili (Ctrl+Z vráti)." : " – zásoby sa nezmenili.");
}

std::string OznamVerziaNeodlozena(std::string_view dovod) {
    return "Uložené, ale predchádzajúca verzia sa neodložila: " + std::string(dovod) + ".";
}
