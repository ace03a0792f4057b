#pragma once

#include <string>
#include <vector>

class TDatabaza;

// The filters set the Zobrazit flag of every record of one chain; the caller
// refills the list afterwards.
//
// The category is the exact text of a category (or the all-categories item,
// which passes every record); it is compared byte for byte, so a record
// without a category never passes a named one. With no names the category
// alone decides.

// With meal names, a food passes when one of the named meals needs it. A name
// refers to the visible meal of that folded name; a name that matches no
// visible meal needs nothing.
void FiltrujPotravinyPodlaJedla(TDatabaza& databaza, const std::string& kategoria,
                                const std::vector<std::string>& jedla);

// With food names, a meal passes when one of its ingredients folds like one of
// the names, whether or not a food of that name exists.
void FiltrujJedlaPodlaPotraviny(TDatabaza& databaza, const std::string& kategoria,
                                const std::vector<std::string>& potraviny);

// The names the filters take from a list's selection: those of the visible
// records whose flag is set, flag i standing for the list's i-th item, as the
// records hold them. They come from the records, not from the items' texts,
// so a name that holds " | " or " !!!" itself comes whole.
std::vector<std::string> NazvyVybranychJedal(const TDatabaza& databaza, const std::vector<bool>& vyber);
std::vector<std::string> NazvyVybranychPotravin(const TDatabaza& databaza, const std::vector<bool>& vyber);
