#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What the imports tell the user, and the names of their undo steps.

inline constexpr std::string_view TextNieJeTabulka =
    "Súbor nie je tabuľka CSV v kódovaní UTF-8, ktorú by program vedel prečítať.";
inline constexpr std::string_view TextNeznamaHlavicka =
    "Prvý riadok tabuľky nemá známe stĺpce: potraviny potrebujú aspoň stĺpce „Názov“ a „Jednotka“, jedlá "
    "stĺpce „Názov“ a „Potraviny“.";
std::string TextPrilisDlhyRiadok(std::size_t riadok);

inline constexpr std::string_view TextBezReceptu = "V súbore nie je žiadny recept.";
inline constexpr std::string_view TextPrilisVnoreny = "Súbor nie je recept, ktorý by program vedel prečítať: údaje "
                                                      "sú vnorené príliš hlboko.";
inline constexpr std::string_view TextZlozitaStranka =
    "Stránka je príliš rozsiahla alebo vnorená príliš hlboko na to, aby z nej program prečítal recept.";
inline constexpr std::string_view TextNieJeJson = "Súbor nie je recept, ktorý by program vedel prečítať.";

std::string PopisImportuPotravinZTabulky();
std::string PopisImportuJedalZTabulky();
// "import z databázy Domov"
std::string PopisImportuZDatabazy(std::string_view nazovDatabazy);
// The undo steps of a merge: the changes another computer saved into the
// database's own file meanwhile, and a copy a sync program set aside.
inline constexpr std::string_view PopisZluceniaSInymPocitacom = "zlúčenie so zmenami z iného počítača";
inline constexpr std::string_view PopisZluceniaSKopiou = "zlúčenie s konfliktnou kópiou";
// What a merge took from the other side, for the notice after it:
// "Z iného počítača prevzaté: 2 potraviny, 1 jedlo." (or "Z kópie prevzaté:
// …"); only the kinds it took are named, and a merge that took no record
// says "Zlúčené so zmenami z iného počítača." / "Zlúčené s kópiou.".
std::string SpravaOZluceni(bool zKopie, std::size_t potraviny, std::size_t jedla);
