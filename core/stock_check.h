#pragma once

#include <span>

class TDatabaza;
class TJedlo;
class TPotravina;

// Whether the foods in stock cover every ingredient of a list: each
// ingredient needs a food of the same folded name, visible or not. The items
// of one food are summed in the smallest unit of its family (g, ml, pieces)
// and the sum compared with its stock; an item whose unit is none of the
// seven, or of another family than the stock's, is never covered. An empty
// list is always covered.
bool MaDostatokPotravin(const TDatabaza& databaza, const TPotravina* potraviny);

// The answer for each of several lists at once, pokryte[i] for zoznamy[i]
// (spans of one length). Faster than list by list: the memory waits of the
// lookups of several lists overlap.
void MaDostatokPotravin(const TDatabaza& databaza, std::span<const TPotravina* const> zoznamy, std::span<bool> pokryte);

// Whether the stock covers each meal, pokryte[i] for jedla[i], as above. The
// answer is remembered on each meal until the database next changes, so a
// list filled again or a plan drawn after it asks again for next to nothing.
// The meals must be the database's own: a mark means something only in the
// database that made it.
void MozuSaUvarit(const TDatabaza& databaza, std::span<const TJedlo* const> jedla, std::span<bool> pokryte);
