#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class TDatabaza;
class TJedlo;
class TPotravina;

// Taking one record of another database into ours, its picture with it: the
// import of records and the merges share this.

// The name under which the picture `obrazok` of the other database is in our
// picture folder: the same name when both databases share one folder (a
// newer state of our own file), otherwise a copy under a free name. Empty
// when there is no picture, or it could not be copied; such a picture counts
// in `vynechane`.
std::string PrevezmiObrazok(const TDatabaza& nasa, const TDatabaza& ina, std::string_view obrazok,
                            std::size_t& vynechane);

// Ours becomes the other's food `p` in every field: the one of its folded
// name is changed, or it is added. False when the change is refused.
bool PrevezmiPotravinu(TDatabaza& nasa, const TDatabaza& ina, const TPotravina& p, std::size_t& vynechaneObrazky);
// The same for a meal, its recipe included; no ingredient becomes a food.
bool PrevezmiJedlo(TDatabaza& nasa, const TDatabaza& ina, const TJedlo& j, std::size_t& vynechaneObrazky);
