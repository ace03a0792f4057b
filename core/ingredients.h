#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TPotravina;

// The seven quantity units, matched byte for byte.
inline constexpr std::array<std::string_view, 7> JednotkyMnozstva = {"kg", "dag", "g", "l", "dl", "ml", "ks"};

bool JeJednotka(std::string_view text);

// The three families of units that convert into each other, each counted in
// its smallest unit: g for mass, ml for volume, pieces for "ks".
enum class TRodinaJednotiek { Hmotnost, Objem, Kusy };

struct TJednotkaVRodine {
    TRodinaJednotiek Rodina;
    // How many of the family's smallest unit one of this unit is.
    int64_t Nasobok;
};

// The family and factor of one of the seven units; nothing for any other
// text (unit texts are matched byte for byte).
std::optional<TJednotkaVRodine> RodinaJednotky(std::string_view jednotka);

// Whether the stock quantity covers the need, across kg/dag/g and l/dl/ml.
// A unit that is none of the seven never covers anything.
bool JeDostatok(const TPotravina& zasoba, const TPotravina& potreba);

// Parses an ingredient text into a new chain of ingredients (owned by the
// caller, to be freed with UvolniZoznamPotravin); nullptr when it yields none.
TPotravina* NacitajZoznamPotravin(std::string_view text);
// The same, telling in `vynechane` whether the chain leaves out some of what
// the text says: an item that yields no ingredient (and the bytes after it
// that went with it), or a quantity that is no whole number of 32 bits and
// reads as 0. A text in the program's own form never does.
TPotravina* NacitajZoznamPotravin(std::string_view text, bool& vynechane);
// For the reader: the text of `dlzka` bytes behind its 4-byte byte count at
// `sPoctom`, in bytes that outlive the list and that nothing reads again. A
// text in the program's own form is read in place: each name moves down over
// the bytes before it, behind a byte count of its own, and its ingredient
// lends it from there. Any other text is read as NacitajZoznamPotravin reads
// it, and is left as it was.
TPotravina* NacitajZoznamPotravinNaMieste(char* sPoctom, size_t dlzka, bool& vynechane);
// The canonical text of a chain.
std::string ZoznamPotravinAkoText(const TPotravina* prva);
// Its length in bytes, without building it: the file size shown after every
// change needs only the length of every meal's text.
size_t DlzkaZoznamuPotravinAkoText(const TPotravina* prva);
// Frees a chain in a loop, so a long list cannot exhaust the stack.
void UvolniZoznamPotravin(TPotravina* prva);

// An ingredient list that no meal holds, freed with its owner.
struct TUvolniZoznamPotravin {
    void operator()(TPotravina* prva) const { UvolniZoznamPotravin(prva); }
};
using TVlastnenyZoznamPotravin = std::unique_ptr<TPotravina, TUvolniZoznamPotravin>;

// The text without blank and control bytes at either end.
std::string OrezBiele(std::string_view text);
