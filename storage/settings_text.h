#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The settings kept between runs: four options of the settings window, the
// main window's position, the display size, the meal plan's count of
// people and its choices of the meals cooked lately and of what is at home.
// The display sizes the settings window offers, in percent.
inline constexpr int32_t ZakladnaMierka = 100;
inline constexpr int32_t MierkyZobrazenia[] = {100, 125, 150, 175, 200};
bool JeMierkaZobrazenia(int32_t mierka);

struct TNastavenia {
    bool AutoUkladanie = false;
    bool Vypisx = true;
    bool VypisMnozstvo = true;
    bool AutoPotraviny = true;
    int32_t PozX = 0;
    int32_t PozY = 0;
    // Percent of the windows' designed size; written only when not 100.
    int32_t Mierka = ZakladnaMierka;
    // The meal plan's count of people, 0 to 20; 0 is not written, so a file
    // of a program that has no such count stays as that program wrote it.
    int32_t PocetOsob = 0;
    // The meal plan's days of meals cooked lately to leave out, 0 to 60, and
    // whether it draws the meals the stock covers first; written only when
    // not 0 and not off, for the same reason.
    int32_t VynechatDni = 0;
    bool NajprvZoDoma = false;
};

// The settings a settings text gives; a missing one keeps its current value.
struct TNajdeneNastavenia {
    std::optional<bool> AutoUkladanie;
    std::optional<bool> Vypisx;
    std::optional<bool> VypisMnozstvo;
    std::optional<bool> AutoPotraviny;
    std::optional<int32_t> PozX;
    std::optional<int32_t> PozY;
    // Only a size the settings window offers.
    std::optional<int32_t> Mierka;
    // Only a value from 0 to 20 is found.
    std::optional<int32_t> PocetOsob;
    // Only a value from 0 to 60 is found.
    std::optional<int32_t> VynechatDni;
    std::optional<bool> NajprvZoDoma;
};

// The value of one key in a settings text, or -2 when it gives none: the
// first occurrence of the key anywhere in the text, then the next "=",
// blanks, and up to the next ";" or the end a decimal 32-bit integer with
// nothing after it. A stored -2 therefore reads as missing too.
int32_t NacitajNastavenie(std::string_view text, std::string_view kluc);

// All the settings of a text whose line ends have been dropped. An option is
// on when its value modulo 256 is not 0, as a byte-sized flag would store it.
TNajdeneNastavenia NajdiNastavenia(std::string_view text);

// The lines of the settings file, each ended by CR LF: the six that every
// file has, then the display size when it is not 100, "pocet_osob = N;"
// when the count is not 0, "vynechat_dni = N;" when the days are not 0 and
// "najprv_z_domu = 1;" when that choice is on.
std::string TextNastaveni(const TNastavenia& nastavenia);
