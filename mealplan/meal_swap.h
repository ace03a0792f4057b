#pragma once

#include "plan_options.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TDatabaza;
class TNahoda;

// One meal of a plan drawn again, the rest of the text as it stands.
//
// Lines are split at LF (a CR before it stays with its line). A slot line
// starts with one of the four slot labels byte for byte, as the shopping
// list reads the plan (plan_meals.h). Its new meal is drawn from that slot's
// pool as the generator makes it with the same options, among the meals the
// plan's slot lines do not name (the meals it names, as the text now reads,
// count as used, with the cookable ones first under `najprvZoDoma`); only
// when every candidate is named does the draw take the whole pool again.

// The slot line `riadok` (counted from 0) with a new meal: its label and the
// meal's name. None when that line is no slot line or its slot has no
// candidate.
std::optional<std::string> NovyRiadokChodu(const TDatabaza& databaza, std::string_view text, int32_t riadok,
                                           const TVolbyListka& volby, TNahoda& nahoda);

// Whether the line `riadok` of the text is a slot line.
bool JeRiadokChodu(std::string_view text, int32_t riadok);

// The whole text with that one line replaced, every other byte as it was;
// none where NovyRiadokChodu gives none.
std::optional<std::string> VymenJedloVListku(const TDatabaza& databaza, std::string_view text, int32_t riadok,
                                             const TVolbyListka& volby, TNahoda& nahoda);
