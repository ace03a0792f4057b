/*
 * Converts days kept as YYYYMMDD integers to and from `std::chrono` calendar dates, so shifting
 * and weekdays follow the civil calendar. For example, 20261212 splits into year 2026, month 12,
 * day 12.
 */
#include "cooking_day.h"

#include <chrono>
#include <ctime>

namespace {

std::chrono::year_month_day naDatum(int32_t den) {
    return std::chrono::year_month_day{std::chrono::year{den / 10000},
                                       std::chrono::month{static_cast<unsigned>(den / 100 % 100)},
                                       std::chrono::day{static_cast<unsigned>(den % 100)}};
}

int32_t zDatumu(std::chrono::year_month_day d) {
    return static_cast<int32_t>(int(d.year()) * 10000 + static_cast<int>(unsigned(d.month())) * 100 +
                                static_cast<int>(unsigned(d.day())));
}

} // namespace

int32_t DnesnyDen() {
    const std::time_t teraz = std::time(nullptr);
    std::tm miestny{};
    // `tm_year` counts from 1900 and `tm_mon` from 0, hence the corrections below.
    localtime_r(&teraz, &miestny);
    return (miestny.tm_year + 1900) * 10000 + (miestny.tm_mon + 1) * 100 + miestny.tm_mday;
}

bool JePlatnyDen(int32_t den) {
    // 10101 is 1 January of year 1; `ok()` rejects dates such as 20260230.
    return den >= 10101 && naDatum(den).ok();
}

int32_t PosunDen(int32_t den, int dni) {
    // Going through `sys_days` carries over months and years: 20261231 plus 1 gives 20270101.
    return zDatumu(std::chrono::sys_days{naDatum(den)} + std::chrono::days{dni});
}

int DenVTyzdni(int32_t den) {
    // `iso_encoding` gives Monday 1 through Sunday 7, so subtracting 1 yields 0 to 6.
    return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{naDatum(den)}}.iso_encoding()) - 1;
}

std::string TextDna(int32_t den) {
    return std::to_string(den % 100) + ". " + std::to_string(den / 100 % 100) + ". " + std::to_string(den / 10000);
}

std::string TextNaposledyVarene(int32_t den) {
    return den > 0 ? "Naposledy varené: " + TextDna(den) : "ešte nevarené";
}
