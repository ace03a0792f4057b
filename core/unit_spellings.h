#pragma once

#include <optional>
#include <string>
#include <string_view>

// The ways people write the seven units when they type a meal's foods, and
// the unit the database file knows for each: "dkg" and "dekagramov" are
// "dag", "kusy" and "ks." are "ks", "Kg" and "kilo" are "kg". Case does not
// matter, and a dot may end any of them. Nothing for any other word.
std::optional<std::string_view> JednotkaZoZapisu(std::string_view zapis);

// A piece of typed ingredient text ("Múka 20 dkg") with its unit written as
// the file knows it ("Múka 20 dag"). The unit is the piece's last word, and
// counts as one only after a word that begins with a digit (its quantity);
// every other byte stays, so a piece without such a unit comes back as it
// was.
std::string PrepisJednotkuKusu(std::string_view kus);
