#pragma once

#include <string>
#include <string_view>

// Why a piece of typed ingredient text reads as no item, as one short
// sentence for the question before the meal is saved without it: a missing
// name, quantity or unit, a unit that is none of the seven (named, with the
// seven listed), a blank missing between the quantity and its unit, or a
// quantity that is whole in no unit. Empty when the piece fails for none of
// these.
std::string DovodNeprecitania(std::string_view kus);
