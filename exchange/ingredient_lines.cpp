/*
 * Turns one ingredient line of a recipe, as a person wrote it ("200 g múky", "múka 1½ kg"), into
 * one item in the database's item text, or nothing. PolozkaZRiadkuSuroviny cleans the line, splits
 * it into words and tries the quantity-first form, then the name-first form. Quantities are kept
 * as exact fractions by mnozstvo and cislo, jednotka maps a unit spelling, and polozka turns the
 * fraction into a whole quantity and reads the built text back through NacitajZoznamPotravin, so
 * only an item the database takes whole comes out.
 */
#include "exchange/ingredient_lines.h"

#include "core/ingredients.h"
#include "core/input_rules.h"
#include "core/records.h"
#include "core/typed_text.h"
#include "core/unit_spellings.h"

#include <array>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// Spellings the meal editor does not know, lower case, without a dot.
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> dalsieZapisy = {{
    {"gr", "g"},         {"gramu", "g"},      {"gramů", "g"},      {"grams", "g"},      {"dekagramů", "dag"},
    {"kilogramu", "kg"}, {"kilogramů", "kg"}, {"kilograms", "kg"}, {"mililitrů", "ml"}, {"milliliters", "ml"},
    {"decilitrů", "dl"}, {"litr", "l"},       {"litry", "l"},      {"litrů", "l"},      {"litru", "l"},
    {"liters", "l"},     {"litres", "l"},     {"kusů", "ks"},      {"kusu", "ks"},      {"pc", "ks"},
    {"pcs", "ks"},       {"piece", "ks"},     {"pieces", "ks"},    {"kusa", "ks"},
}};

// The editor's spellings are tried first as written; only then is one final dot dropped and ASCII
// A–Z lowered for the extra table, so "Pcs." becomes "pcs" and maps to "ks".
std::optional<std::string_view> jednotka(std::string_view slovo) {
    if (const std::optional<std::string_view> j = JednotkaZoZapisu(slovo))
        return j;
    if (!slovo.empty() && slovo.back() == '.')
        slovo.remove_suffix(1);
    std::string male(slovo);
    for (char& c : male)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    for (const auto& [zapis, j] : dalsieZapisy)
        if (male == zapis)
            return j;
    return std::nullopt;
}

// A quantity as a fraction.
struct TZlomok {
    // Menovatel stays positive: it comes from the table, from a power of ten, or from a
    // denominator cislo has checked is not zero.
    int64_t Citatel = 0;
    int64_t Menovatel = 1;
};

constexpr std::array<std::pair<std::string_view, TZlomok>, 15> zlomky = {{
    {"½", {1, 2}},
    {"⅓", {1, 3}},
    {"⅔", {2, 3}},
    {"¼", {1, 4}},
    {"¾", {3, 4}},
    {"⅕", {1, 5}},
    {"⅖", {2, 5}},
    {"⅗", {3, 5}},
    {"⅘", {4, 5}},
    {"⅙", {1, 6}},
    {"⅚", {5, 6}},
    {"⅛", {1, 8}},
    {"⅜", {3, 8}},
    {"⅝", {5, 8}},
    {"⅞", {7, 8}},
}};

bool jeCislica(char c) {
    return c >= '0' && c <= '9';
}

// Whole digits at the start of `text`, at most nine of them.
std::optional<int64_t> cislice(std::string_view& text) {
    std::size_t n = 0;
    int64_t hodnota = 0;
    while (n < text.size() && jeCislica(text[n])) {
        // A tenth digit makes the whole number fail instead of being cut, and `text` is left as it
        // was; the value stays under 10^9.
        if (n == 9)
            return std::nullopt;
        hodnota = hodnota * 10 + (text[n] - '0');
        ++n;
    }
    // No digit at all: nothing, and `text` is left as it was.
    if (n == 0)
        return std::nullopt;
    text.remove_prefix(n);
    return hodnota;
}

std::optional<TZlomok> zlomokZnaku(std::string_view& text) {
    for (const auto& [znak, zlomok] : zlomky)
        if (text.starts_with(znak)) {
            text.remove_prefix(znak.size());
            return zlomok;
        }
    return std::nullopt;
}

// One number at the start of `text`: "2", "0,5", "1.25", "1/2", "½", "1½";
// `text` keeps what follows it.
std::optional<TZlomok> cislo(std::string_view& text) {
    // A fraction character on its own, such as "¾", is the whole number.
    if (std::optional<TZlomok> z = zlomokZnaku(text))
        return z;
    const std::optional<int64_t> cele = cislice(text);
    if (!cele)
        return std::nullopt;
    // A fraction character right after the digits adds to them: "1½" gives 1·2+1 over 2, that is
    // 3/2.
    if (std::optional<TZlomok> z = zlomokZnaku(text))
        return TZlomok{*cele * z->Menovatel + z->Citatel, z->Menovatel};
    // A comma or dot counts only with a digit after it, so "2." reads as 2 and leaves "." in
    // `text`.
    if (text.size() >= 2 && (text[0] == ',' || text[0] == '.') && jeCislica(text[1])) {
        text.remove_prefix(1);
        const std::size_t dlzka = text.size();
        const std::optional<int64_t> desatinne = cislice(text);
        if (!desatinne)
            return std::nullopt;
        int64_t menovatel = 1;
        // The denominator counts the digits taken, not their value: "0,05" takes two digits,
        // giving 5/100; "1.25" gives 125/100.
        for (std::size_t i = 0; i < dlzka - text.size(); ++i)
            menovatel *= 10;
        return TZlomok{*cele * menovatel + *desatinne, menovatel};
    }
    // "3/4" gives 3/4; a denominator of 0 fails the whole number.
    if (text.size() >= 2 && text[0] == '/' && jeCislica(text[1])) {
        text.remove_prefix(1);
        const std::optional<int64_t> menovatel = cislice(text);
        if (!menovatel || *menovatel == 0)
            return std::nullopt;
        return TZlomok{*cele, *menovatel};
    }
    // A plain whole number; whatever follows ("g" of "200g") stays in `text`.
    return TZlomok{*cele, 1};
}

// A hyphen, en dash or em dash at the start is taken off `text`.
bool jePomlcka(std::string_view& text) {
    for (std::string_view p : {std::string_view("-"), std::string_view("–"), std::string_view("—")})
        if (text.starts_with(p)) {
            text.remove_prefix(p.size());
            return true;
        }
    return false;
}

// Splits only on plain blanks, which upravenyRiadok has made of every blank; runs of blanks give
// no empty words.
std::vector<std::string_view> slova(std::string_view text) {
    std::vector<std::string_view> v;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        const std::size_t zaciatok = i;
        while (i < text.size() && text[i] != ' ')
            ++i;
        if (i > zaciatok)
            v.push_back(text.substr(zaciatok, i - zaciatok));
    }
    return v;
}

// The words from `od` up to but not including `po`, joined with one blank.
std::string spoj(const std::vector<std::string_view>& slova, std::size_t od, std::size_t po) {
    std::string v;
    for (std::size_t i = od; i < po; ++i) {
        if (!v.empty())
            v += ' ';
        v.append(slova[i]);
    }
    return v;
}

// A quantity made of the words from `i` on: a number, a whole number and a
// fraction ("1 1/2"), or a range ("2-3", "2 - 3"), whose upper bound counts.
// `i` moves past it; `zvysok` is what the last word has after the number
// ("200g" leaves "g").
std::optional<TZlomok> mnozstvo(const std::vector<std::string_view>& s, std::size_t& i, std::string_view& zvysok) {
    if (i >= s.size())
        return std::nullopt;
    std::string_view text = s[i];
    std::optional<TZlomok> z = cislo(text);
    if (!z)
        return std::nullopt;
    ++i;
    // "1 1/2", "1 ½"
    if (text.empty() && z->Menovatel == 1 && i < s.size()) {
        std::string_view dalsie = s[i];
        const std::optional<TZlomok> zlomok = cislo(dalsie);
        if (zlomok && zlomok->Menovatel > 1 && zlomok->Citatel < zlomok->Menovatel && dalsie.empty() &&
            s[i].find_first_of(",.") == std::string_view::npos) {
            z = TZlomok{z->Citatel * zlomok->Menovatel + zlomok->Citatel, zlomok->Menovatel};
            ++i;
        }
    }
    // "2-3", "2- 3", "2 -3", "2 - 3"
    std::string_view zaPomlckou = text;
    std::size_t j = i;
    bool pomlcka = false;
    // A dash stuck to the number's word ("2-3", "2- 3"); otherwise a dash that begins the next
    // word ("2 -3", "2 - 3"), with `j` past that word.
    if (!text.empty()) {
        pomlcka = jePomlcka(zaPomlckou);
    } else if (i < s.size()) {
        zaPomlckou = s[i];
        pomlcka = jePomlcka(zaPomlckou);
        j = i + 1;
    }
    if (pomlcka) {
        // A dash standing alone in its word: the upper bound is the next word.
        if (zaPomlckou.empty() && j < s.size())
            zaPomlckou = s[j++];
        // Taken only when a number follows the dash: it replaces the lower one, `i` moves past it,
        // and a unit stuck to it ("2-3kg") stays in `zvysok`; otherwise `i` and `text` are left as
        // they were.
        if (const std::optional<TZlomok> horna = cislo(zaPomlckou)) {
            z = horna;
            i = j;
            text = zaPomlckou;
        }
    }
    zvysok = text;
    return z;
}

// The quantity whole in its unit, or in the largest unit of its family in
// which it is.
std::optional<std::pair<int32_t, std::string_view>> celeMnozstvo(TZlomok z, std::string_view jednotka) {
    // A whole fraction needs no conversion: 6/2 gives 3 in the unit given.
    if (z.Citatel % z.Menovatel == 0) {
        const int64_t cele = z.Citatel / z.Menovatel;
        if (cele > INT32_MAX)
            return std::nullopt;
        return std::pair{static_cast<int32_t>(cele), jednotka};
    }
    // Exact in thousandths, as the editor's decimal rule reads them.
    const int64_t delitel = std::gcd(z.Citatel, z.Menovatel);
    const int64_t citatel = z.Citatel / delitel;
    const int64_t menovatel = z.Menovatel / delitel;
    // The denominator must divide 1000: 5/4 passes, 1/3 gives nothing.
    if (1000 % menovatel != 0 || citatel / menovatel > INT32_MAX)
        return std::nullopt;
    const int64_t tisiciny = citatel * (1000 / menovatel);
    std::string desatinne = std::to_string(tisiciny % 1000);
    // Padded to three digits: 1/20 gives 50 thousandths, written "0,050"; 5/4 gives "1,250", which
    // PrevedDesatinneMnozstvo turns into a whole quantity and unit.
    desatinne.insert(0, 3 - desatinne.size(), '0');
    const std::optional<TCeleMnozstvo> prevedene =
        PrevedDesatinneMnozstvo(std::to_string(tisiciny / 1000) + "," + desatinne, jednotka);
    if (!prevedene)
        return std::nullopt;
    return std::pair{prevedene->Mnozstvo, prevedene->Jednotka};
}

// The name without a note after a comma.
std::string nazov(std::string text) {
    // A note after the first comma is dropped: "múka, preosiata" gives "múka".
    const std::size_t ciarka = text.find(',');
    if (ciarka != std::string::npos)
        text.resize(ciarka);
    return OrezBiele(text);
}

std::optional<std::string> polozka(const std::string& nazovPolozky, TZlomok z, std::string_view jednotkaPolozky) {
    // A name that was only a note, or blanks, gives no item.
    if (nazovPolozky.empty())
        return std::nullopt;
    const auto cele = celeMnozstvo(z, jednotkaPolozky);
    if (!cele)
        return std::nullopt;
    const std::string text = nazovPolozky + " " + std::to_string(cele->first) + " " + std::string(cele->second);
    // Read back as the database reads it, so that only an item it takes
    // whole comes out.
    bool vynechane = false;
    const TVlastnenyZoznamPotravin polozky(NacitajZoznamPotravin(text, vynechane));
    // Exactly one item, with nothing left out while reading, is required; anything else gives
    // nothing.
    if (!polozky || vynechane || polozky->Dalsi)
        return std::nullopt;
    return ZoznamPotravinAkoText(polozky.get());
}

// Blanks of every kind as one plain blank, and no blank or bullet at either
// end.
std::string upravenyRiadok(std::string_view riadok) {
    // PripravNapisanyText comes first; tabs and line breaks then become blanks.
    std::string text = PripravNapisanyText(riadok);
    std::string v;
    v.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\t' || c == '\r' || c == '\n') {
            v += ' ';
        } else if (text.compare(i, 2, "\xC2\xA0") == 0) {
            v += ' ';
            i += 1;
        } else if (text.compare(i, 3, "\xE2\x80\x89") == 0 || text.compare(i, 3, "\xE2\x80\xAF") == 0) {
            v += ' ';
            i += 2;
        } else {
            v += static_cast<char>(c);
        }
    }
    v = OrezBiele(v);
    // Trimmed first, so a bullet after leading blanks is still found; only one bullet is removed,
    // and only when a blank follows it.
    for (std::string_view odrazka : {std::string_view("• "), std::string_view("- "), std::string_view("* ")})
        if (v.starts_with(odrazka))
            v = OrezBiele(std::string_view(v).substr(odrazka.size()));
    return v;
}

} // namespace

std::optional<std::string> PolozkaZRiadkuSuroviny(std::string_view riadok) {
    const std::string text = upravenyRiadok(riadok);
    const std::vector<std::string_view> s = slova(text);
    // Fewer than two words cannot hold both a quantity and a name.
    if (s.size() < 2)
        return std::nullopt;

    // "quantity unit name", the unit also stuck to the number ("200g").
    std::size_t i = 0;
    std::string_view zvysok;
    if (const std::optional<TZlomok> z = mnozstvo(s, i, zvysok)) {
        std::optional<std::string_view> j;
        // The unit is either stuck to the quantity ("200g múky" leaves "g") or the next word; a
        // name must remain after it. If polozka gives nothing, the name-first form is still tried.
        if (!zvysok.empty()) {
            j = jednotka(zvysok);
        } else if (i < s.size()) {
            j = jednotka(s[i]);
            ++i;
        }
        if (j && i < s.size())
            if (std::optional<std::string> p = polozka(nazov(spoj(s, i, s.size())), *z, *j))
                return p;
    }

    // "name quantity unit"
    if (const std::optional<std::string_view> j = jednotka(s.back())) {
        // The name is the words before `od`, at least one; at least one word is left for the
        // quantity between the name and the unit.
        for (std::size_t od = 1; od + 1 < s.size(); ++od) {
            std::size_t k = od;
            std::string_view zv;
            const std::optional<TZlomok> z = mnozstvo(s, k, zv);
            // The quantity must end right before the unit with nothing stuck to it: "múka 1 1/2
            // kg" at `od` 1 reads 3/2 and ends at the last word. The first start that fits
            // decides, even when polozka then gives nothing.
            if (z && zv.empty() && k == s.size() - 1)
                return polozka(nazov(spoj(s, 0, od)), *z, *j);
        }
    }
    return std::nullopt;
}
