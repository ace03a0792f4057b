#pragma once

#include <string>
#include <vector>

class TDatabaza;
class TPotravina;

// What the stock lacks for an ingredient list, one line per need it does not
// cover, in the order of the needs (by folded name, then mass, volume,
// pieces): "Cesnak: treba 2 ks, doma 1 ks", or "Cesnak: treba 2 ks, nie je
// doma" when no food has the name. The needs are summed and weighed as the
// stock check weighs them, so the lines are there exactly when the check
// finds the list short: a food whose unit is of another family, or none of
// the seven, never covers a need.
//
// The need is written in the largest unit, no larger than the largest its
// items were written in, that keeps it whole (250 g stays 250 g, 1 kg and
// 250 g make 125 dag); the stock as the food holds it. Names are shown as
// messages show them (NazovDoSpravy).
//
// For `porcie` portions of a list written for `povodne`, each need is first
// scaled as cooking scales it (NaPorcie, portions.h); with either of them 0
// the needs are as written, and the lines are there exactly when the stock
// check finds the list short.
std::vector<std::string> ChybajucePotraviny(const TDatabaza& databaza, const TPotravina* potraviny, int porcie = 0,
                                            int povodne = 0);
