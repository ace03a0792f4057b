/*
 * Builds the Slovak menu texts for undo steps and counts by joining a fixed phrase with a record's
 * name or a number. The count helpers choose the noun's form from the count's value.
 */
#include "history_texts.h"

namespace {

// Reserves both lengths first, so the join allocates only once.
std::string spoj(std::string_view zaciatok, std::string_view nazov) {
    std::string text;
    text.reserve(zaciatok.size() + nazov.size());
    text.append(zaciatok).append(nazov);
    return text;
}

// Exactly 1 takes the first form and 2 to 4 the second. Every other value takes the third,
// including 0 and negative counts: 0 gives "0 porcií" and 5 gives "5 porcií".
std::string pocetSlovom(int64_t pocet, std::string_view jeden, std::string_view dvaAzStyri, std::string_view inak) {
    std::string text = std::to_string(pocet);
    text += ' ';
    text += pocet == 1 ? jeden : pocet >= 2 && pocet <= 4 ? dvaAzStyri : inak;
    return text;
}

} // namespace

std::string PopisPridaniaPotraviny(std::string_view nazov) {
    return spoj("pridanie potraviny ", nazov);
}

std::string PopisPridaniaJedla(std::string_view nazov) {
    return spoj("pridanie jedla ", nazov);
}

std::string PopisUpravyPotraviny(std::string_view nazov) {
    return spoj("úprava potraviny ", nazov);
}

std::string PopisUpravyJedla(std::string_view nazov) {
    return spoj("úprava jedla ", nazov);
}

std::string PopisUpravyReceptu(std::string_view nazov) {
    return spoj("úprava receptu ", nazov);
}

// Any count other than 1, including 0, is counted rather than named, and the name passed in is
// ignored.
std::string PopisOdstraneniaPotravin(int64_t pocet, std::string_view nazovJedinej) {
    return pocet == 1 ? spoj("odstránenie potraviny ", nazovJedinej) : spoj("odstránenie ", TextPoctuPotravin(pocet));
}

std::string PopisOdstraneniaJedal(int64_t pocet, std::string_view nazovJedineho) {
    return pocet == 1 ? spoj("odstránenie jedla ", nazovJedineho) : spoj("odstránenie ", TextPoctuJedal(pocet));
}

std::string PopisPremenovaniaDatabazy() {
    return "premenovanie databázy";
}

std::string PopisPoradiaOddeleni() {
    return "poradie oddelení";
}

std::string PopisPlanuTyzdna() {
    return "plán týždňa";
}

// With several meals, both the name and the portions are ignored. A portion count of 0 or below
// adds no parenthesis.
std::string PopisVareniaJedal(int64_t pocet, std::string_view nazovJedineho, int64_t porcie) {
    if (pocet != 1)
        return spoj("varenie ", TextPoctuJedal(pocet));
    std::string text = spoj("varenie jedla ", nazovJedineho);
    if (porcie > 0)
        text += " (" + PocetPorciiSlovom(porcie) + ')';
    return text;
}

std::string PopisNakupu() {
    return "nákup podľa jedálneho lístka";
}

// Uses no form choice, so 1 gives "1 potravín"; callers pass it only counts other than one.
std::string TextPoctuPotravin(int64_t pocet) {
    return std::to_string(pocet) + " potravín";
}

std::string TextPoctuJedal(int64_t pocet) {
    return std::to_string(pocet) + " jedál";
}

std::string PocetPotravinSlovom(int64_t pocet) {
    return pocetSlovom(pocet, "potravina", "potraviny", "potravín");
}

std::string PocetJedalSlovom(int64_t pocet) {
    return pocetSlovom(pocet, "jedlo", "jedlá", "jedál");
}

std::string PocetPorciiSlovom(int64_t pocet) {
    return pocetSlovom(pocet, "porcia", "porcie", "porcií");
}

// The forms here are accusative because they follow "pre".
std::string PocetOsobPoPre(int64_t pocet) {
    return "pre " + pocetSlovom(pocet, "osobu", "osoby", "osôb");
}
