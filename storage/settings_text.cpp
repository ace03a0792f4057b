/*
 * Reads and writes the settings text, entries of the form "key = value;". NacitajNastavenie finds
 * a key anywhere in the text and parses the integer after the next "="; hodnota and volba turn its
 * not-found value into an empty optional, and NajdiNastavenia also drops values out of their
 * range. TextNastaveni writes one CRLF-ended line a setting, leaving out the scale, persons, days
 * and home-first setting while they hold their defaults, so they read back as absent.
 */
#include "storage/settings_text.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace {

// A stored -2 therefore reads the same as a missing key.
constexpr int32_t Nenajdene = -2;

std::optional<int32_t> hodnota(std::string_view text, std::string_view kluc) {
    const int32_t v = NacitajNastavenie(text, kluc);
    return v == Nenajdene ? std::nullopt : std::optional<int32_t>(v);
}

std::optional<bool> volba(std::string_view text, std::string_view kluc) {
    const auto v = hodnota(text, kluc);
    // Only the low byte counts: 1 or -1 is true, 0 or 256 is false.
    return v ? std::optional<bool>(*v % 256 != 0) : std::nullopt;
}

std::string riadok(std::string_view kluc, int32_t hodnota) {
    return std::string(kluc) + " = " + std::to_string(hodnota) + ";\r\n";
}

} // namespace

bool JeMierkaZobrazenia(int32_t mierka) {
    return std::find(std::begin(MierkyZobrazenia), std::end(MierkyZobrazenia), mierka) != std::end(MierkyZobrazenia);
}

int32_t NacitajNastavenie(std::string_view text, std::string_view kluc) {
    // The first occurrence wins, even one inside a longer key or a value.
    const auto kde = text.find(kluc);
    if (kde == std::string_view::npos)
        return Nenajdene;
    text.remove_prefix(kde + kluc.size());
    const auto rovnaSa = text.find('=');
    if (rovnaSa == std::string_view::npos)
        return Nenajdene;
    text.remove_prefix(rovnaSa + 1);
    const auto prvy = text.find_first_not_of(' ');
    text.remove_prefix(prvy == std::string_view::npos ? text.size() : prvy);
    // The value runs up to the first ";", or to the end when there is none.
    text = text.substr(0, text.find(';'));

    // A "+" is accepted as a sign the way "-" is; from_chars knows only "-".
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    int32_t v = 0;
    const auto [koniec, chyba] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Every remaining character must be part of the number: "12;" gives 12, but "12 ;" or a value
    // beyond int32_t gives not found.
    if (text.empty() || chyba != std::errc() || koniec != text.data() + text.size())
        return Nenajdene;
    return v;
}

TNajdeneNastavenia NajdiNastavenia(std::string_view text) {
    TNajdeneNastavenia n;
    n.AutoUkladanie = volba(text, "auto_ukladanie_pri_zatvarani");
    n.Vypisx = volba(text, "vypis_x");
    n.VypisMnozstvo = volba(text, "vypis_mnozstvo");
    n.AutoPotraviny = volba(text, "auto_pridavanie_potravin");
    n.PozX = hodnota(text, "poz_x");
    n.PozY = hodnota(text, "poz_y");
    // A scale not listed in MierkyZobrazenia stays unset rather than clamped.
    if (const auto mierka = hodnota(text, "mierka"); mierka && JeMierkaZobrazenia(*mierka))
        n.Mierka = mierka;
    // Persons are kept only from 0 to 20, the days to skip below only from 0 to 60.
    if (const auto osoby = hodnota(text, "pocet_osob"); osoby && *osoby >= 0 && *osoby <= 20)
        n.PocetOsob = osoby;
    if (const auto dni = hodnota(text, "vynechat_dni"); dni && *dni >= 0 && *dni <= 60)
        n.VynechatDni = dni;
    n.NajprvZoDoma = volba(text, "najprv_z_domu");
    return n;
}

std::string TextNastaveni(const TNastavenia& n) {
    // Booleans are written as 0 or 1 through the int32_t parameter.
    return riadok("auto_ukladanie_pri_zatvarani", n.AutoUkladanie) + riadok("vypis_x", n.Vypisx) +
           riadok("auto_pridavanie_potravin", n.AutoPotraviny) + riadok("vypis_mnozstvo", n.VypisMnozstvo) +
           riadok("poz_x", n.PozX) + riadok("poz_y", n.PozY) +
           (n.Mierka != ZakladnaMierka ? riadok("mierka", n.Mierka) : std::string()) +
           (n.PocetOsob != 0 ? riadok("pocet_osob", n.PocetOsob) : std::string()) +
           (n.VynechatDni != 0 ? riadok("vynechat_dni", n.VynechatDni) : std::string()) +
           (n.NajprvZoDoma ? riadok("najprv_z_domu", n.NajprvZoDoma) : std::string());
}
