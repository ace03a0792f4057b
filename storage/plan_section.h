#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class TDatabaza;

// The kept week (core/week_plan.h) in the extra block (extra_block.h): the
// first day (YYYYMMDD), the number of days, then for each day its four slots
// in turn, each the meal's name (empty for no meal) and its done flag, 0 or
// 1.

inline constexpr std::string_view ZnackaPlanu = "PLAN";

// The section's bytes; 0 when the database keeps no plan.
uint64_t VelkostPlanu(const TDatabaza& db);

// Whether the section's bytes are whole: the first and the last day are dates
// of the calendar, there are 1 to NajviacDniPlanu days, every text fits the
// bytes, every flag is 0 or 1 and a slot without a meal is not done, and
// nothing is left over.
bool JePlanCely(std::span<const char> obsah);

// Keeps the plan of whole bytes in the database.
void PouziPlan(TDatabaza& db, std::span<const char> obsah);

// Appends the section's content.
void ZapisPlan(const TDatabaza& db, std::string& obsah);
