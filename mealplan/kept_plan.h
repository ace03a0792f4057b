#pragma once

#include "core/week_plan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TDatabaza;

// The plan of a meal-plan text laid out on days from `prvyDen` on, to be
// kept in the database. Lines are split at LF, a CR before it dropped. A
// day's heading ("3. deň": digits, then ". deň") opens a new day; a slot line
// (slot_labels.h) fills its slot of the day, and opens a new day itself when
// there is none yet or its slot is filled already, so a text whose headings
// the user deleted still gives its days. A slot names the meal the line names
// as the shopping list finds it (plan_meals.h), by the meal's own name; a
// name no meal has is kept trimmed of blanks at its ends, and an empty one
// leaves the slot empty. Days after the last slot line are dropped. None when
// no slot line names anything, or the plan would be longer than the file
// keeps.
std::optional<TPlanTyzdna> PlanZListka(const TDatabaza& databaza, std::string_view text, int32_t prvyDen);

// The slot lines of the kept plan still to cook: the unticked slots dated
// `dnes` or later, each "label name", LF between them. The shopping list
// reads it as it reads a plan text.
std::string ListokZostavajucichDni(const TPlanTyzdna& plan, int32_t dnes);
