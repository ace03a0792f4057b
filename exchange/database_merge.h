#pragma once

#include "exchange/database_compare.h"

#include <string>
#include <string_view>
#include <vector>

class TDatabaza;

// Three states of one database: the base (its file as this program last read
// or wrote it), mine (the open database) and theirs (its file as another
// computer saved it since). Record by record, by folded name:
// - the same on both sides: nothing to do;
// - changed (added, deleted) on one side only: that side's change;
// - changed on both sides, differently, or deleted on one and changed on the
//   other: a conflict, for the user to decide (mine unless told otherwise).
// Without a base (it could not be kept) every record counts as new on both
// sides: what only one side has is kept, and what both have differently is
// a conflict, so nothing either side holds is lost.
struct TPlanZlucenia {
    // Theirs to take into mine: a record of theirs, or, where theirs has
    // none, mine to delete.
    std::vector<TRozdielPotraviny> Potraviny;
    std::vector<TRozdielJedla> Jedla;
    // Mine and theirs where both changed.
    std::vector<TRozdielPotraviny> KonfliktyPotravin;
    std::vector<TRozdielJedla> KonfliktyJedal;
    bool MaKonflikty() const { return !KonfliktyPotravin.empty() || !KonfliktyJedal.empty(); }
};

TPlanZlucenia NaplanujZlucenie(const TDatabaza* zaklad, const TDatabaza& moja, const TDatabaza& ich);

// Mine becomes the merge, as one undo step named `popis`: the plan's records
// of theirs, the conflicts whose flag in `ichPotraviny` / `ichJedla` is set
// taken from theirs (the others stay mine), and the database's own data:
// - its name and the order of the shop's sections go by the same rule as a
//   record, a conflict keeping mine;
// - the day each meal was last cooked is the later of the two sides: a day
//   cooked on either computer was cooked, and a day goes back only by undo,
//   which is local;
// - the kept week: when both sides keep the same days with the same meals,
//   a slot cooked on either side is cooked; otherwise the rule of a record.
// `zaklad` and `ich` are not changed.
TPrevzatie Zluc(TDatabaza& moja, const TDatabaza* zaklad, const TDatabaza& ich, const TPlanZlucenia& plan,
                const std::vector<bool>& ichPotraviny, const std::vector<bool>& ichJedla, std::string_view popis);
