#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Folding of Slovak and Czech names: the 36 accented letters become plain
// letters, then ASCII capitals become lower case. Every name comparison,
// sort order, duplicate test and search of the program works on folded text.

// The 36 accented letters (two UTF-8 bytes each) and their plain letters.
inline constexpr std::string_view ZnakySDiakritikou = "áäčéěíďľňóôřšťůúýžÁÄČÉĚÍĎĽŇÓÔŘŠŤŮÚÝŽ";
inline constexpr std::string_view ZnakyBezDiakritiky = "aaceeidlnoorstuuyzAACEEIDLNOORSTUUYZ";

// Builds the open-addressing letter table. Folding builds it on demand too,
// so code that folds before start-up (tests, tools) still gets the same table.
void PripravTabulkuZnakov();
// Empties the table again; the next fold rebuilds it.
void UvolniTabulkuZnakov();

// Read access to the table, for inspection.
const std::vector<int32_t>& KodyZnakov();
const std::vector<int32_t>& TabulkaZnakov();
const std::vector<uint8_t>& NahradneZnaky();

// Slot of a letter code (first byte + 256 * second byte) in the table.
int32_t HashZnaku(int32_t kod);

// Replaces the table's accented letters by plain ones, keeping case.
std::string NahradZnaky(std::string_view text);
// The folded form: NahradZnaky, then ASCII lower case.
std::string BezDiakritiky(std::string_view text);
// The same folded form, written over `ciel`: loops that fold many names reuse
// one text instead of building a new one per name.
void SkladajDo(std::string_view text, std::string& ciel);
// The folded form written to `ciel`, which has room for text.size() bytes
// (folding never lengthens a text); returns its length.
size_t SkladajDo(std::string_view text, char* ciel);
// Whether the folded text equals the folded form of an item of the list.
bool JeVZozname(std::string_view text, const std::vector<std::string>& zoznam);
