#pragma once

class TDatabaza;
class TPotravina;

// Whether the foods in stock cover every ingredient of a list: each
// ingredient needs a food of the same folded name, visible or not, whose
// quantity is enough after converting units. An empty list is always covered.
bool MaDostatokPotravin(const TDatabaza& databaza, const TPotravina* potraviny);
