/*
 * Reads schema.org Recipe objects out of a JSON file or out of the ld+json blocks of a saved web
 * page, and writes meals back out in the same form. PrecitajRecepty picks the path by the first
 * non-blank byte. JSON text is depth-checked by HlbkaJson before nlohmann parses it, then
 * najdiRecepty walks the tree and turns each Recipe into a TRecept through recept. Texts lose tags
 * and entities in cistyText and are flattened to one line by riadok. Ingredient lines that
 * PolozkaZRiadkuSuroviny cannot read are placed above the steps in Postup, and ReceptyDoJson
 * writes ordered JSON with one HowToStep per method line.
 */
#include "exchange/recipe_json.h"

#include "core/database.h"
#include "core/ingredients.h"
#include "core/recipe_limits.h"
#include "core/typed_text.h"
#include "exchange/exchange_texts.h"
#include "exchange/ingredient_lines.h"
#include "exchange/recipe_page.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

using json = nlohmann::json;

namespace {

// Deeper than any recipe nests; nlohmann's parser recurses once per level,
// so the depth is checked before it runs.
constexpr int najvacsiaHlbka = 100;

// Entities that pages leave in their JSON texts, and tags some put in
// their steps.
std::string cistyText(std::string_view text) {
    // Only these seven entities are replaced; any other "&" sequence is copied as written. For
    // example "Soľ &amp; korenie<br/>" becomes "Soľ & korenie" followed by a line break.
    static constexpr std::pair<std::string_view, std::string_view> entity[] = {
        {"&amp;", "&"},  {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"},
        {"&nbsp;", " "}, {"&lt;", "<"},    {"&gt;", ">"},
    };
    std::string v;
    v.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // A "<" with no later ">" is not a tag and falls through to be copied as a plain
        // character.
        if (text[i] == '<') {
            const std::size_t koniec = text.find('>', i);
            // A tag ends a line where it stood for one.
            if (koniec != std::string_view::npos) {
                const std::string_view tag = text.substr(i, koniec + 1 - i);
                if (tag.starts_with("<br") || tag.starts_with("</p") || tag.starts_with("</li"))
                    v += '\n';
                // Every other complete tag, such as "<strong>", is dropped without leaving a
                // character.
                i = koniec + 1;
                continue;
            }
        }
        if (text[i] == '&') {
            bool nahradene = false;
            for (const auto& [entita, znak] : entity)
                if (text.substr(i).starts_with(entita)) {
                    v.append(znak);
                    i += entita.size();
                    nahradene = true;
                    break;
                }
            if (nahradene)
                continue;
        }
        v += text[i++];
    }
    return PripravNapisanyText(v);
}

// A text on one line, without blanks at either end.
std::string riadok(std::string_view text) {
    // Breaks and tabs become spaces before the collapse below, so they merge with the spaces
    // around them. For example "a\n\n b" becomes "a   b" and then "a b".
    std::string v = cistyText(text);
    for (char& c : v)
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    std::string bezDvojitych;
    for (char c : v)
        if (!(c == ' ' && !bezDvojitych.empty() && bezDvojitych.back() == ' '))
            bezDvojitych += c;
    return OrezBiele(bezDvojitych);
}

// Null for a missing key lets callers test presence and fall back to another key, as recept does
// with "ingredients".
const json* polozka(const json& objekt, const char* kluc) {
    const auto it = objekt.find(kluc);
    return it == objekt.end() ? nullptr : &*it;
}

// The first text of a value that is a text or an array of them.
std::string prvyText(const json* hodnota) {
    if (!hodnota)
        return {};
    if (hodnota->is_string())
        return riadok(hodnota->get_ref<const std::string&>());
    if (hodnota->is_array())
        for (const json& prvok : *hodnota)
            if (prvok.is_string())
                return riadok(prvok.get_ref<const std::string&>());
    return {};
}

bool jeTyp(const json& objekt, std::string_view typ) {
    const json* t = polozka(objekt, "@type");
    if (!t)
        return false;
    auto zhoda = [&](const json& h) {
        if (!h.is_string())
            return false;
        std::string_view s = h.get_ref<const std::string&>();
        const std::size_t lomka = s.find_last_of("/:");
        if (lomka != std::string_view::npos)
            s.remove_prefix(lomka + 1);
        return s == typ;
    };
    if (t->is_array()) {
        for (const json& h : *t)
            if (zhoda(h))
                return true;
        return false;
    }
    return zhoda(*t);
}

// A number counts if it lies in 1..NajviacPorcii and is truncated, so 4.7 gives 4. An array gives
// its first usable element. In a string the first digit run alone decides: "4 porcie" gives 4,
// "2,5 l" gives 0, and "4-6" gives 4.
int prvePorcie(const json* hodnota) {
    if (!hodnota)
        return 0;
    if (hodnota->is_number()) {
        const double d = hodnota->get<double>();
        return d >= 1 && d <= NajviacPorcii ? static_cast<int>(d) : 0;
    }
    if (hodnota->is_array()) {
        for (const json& prvok : *hodnota)
            if (const int p = prvePorcie(&prvok))
                return p;
        return 0;
    }
    if (!hodnota->is_string())
        return 0;
    const std::string& text = hodnota->get_ref<const std::string&>();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            continue;
        long long cislo = 0;
        // The loop stops once the value passes the limit, so a long digit run cannot overflow.
        // With the limit at 99, "12345" reads 1, 12 and 123, then stops. It returns 0 because a
        // digit follows.
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && cislo <= NajviacPorcii)
            cislo = cislo * 10 + (text[i++] - '0');
        // Only the first whole number counts, also when it is out of range.
        if (i < text.size() && (text[i] == ',' || text[i] == '.') && i + 1 < text.size() && text[i + 1] >= '0' &&
            text[i + 1] <= '9')
            return 0;
        return cislo >= 1 && cislo <= NajviacPorcii && (i == text.size() || text[i] < '0' || text[i] > '9')
                   ? static_cast<int>(cislo)
                   : 0;
    }
    return 0;
}

// The whole text is cleaned first so that "<br>", "</p>" and "</li>" become line breaks before the
// split. Lines that are empty after flattening are dropped.
void pridajRiadky(std::string_view text, std::vector<std::string>& kroky) {
    const std::string cisty = cistyText(text);
    std::size_t zaciatok = 0;
    // The "<=" also takes the piece after the last break. Setting zaciatok to size+1 then ends the
    // loop.
    while (zaciatok <= cisty.size()) {
        std::size_t koniec = cisty.find('\n', zaciatok);
        if (koniec == std::string::npos)
            koniec = cisty.size();
        std::string r = riadok(std::string_view(cisty).substr(zaciatok, koniec - zaciatok));
        if (!r.empty())
            kroky.push_back(std::move(r));
        zaciatok = koniec + 1;
    }
}

// The steps of `recipeInstructions`, in order: texts, HowToStep, and
// HowToSection or ItemList with their items after the section's name. The
// nesting is bounded by the depth checked before parsing.
void pridajKroky(const json& hodnota, std::vector<std::string>& kroky) {
    // An object with itemListElement is a section: its name becomes a step line of its own before
    // its items. Other objects give their "text", or "name" when "text" is not a string.
    if (hodnota.is_string()) {
        pridajRiadky(hodnota.get_ref<const std::string&>(), kroky);
    } else if (hodnota.is_array()) {
        for (const json& prvok : hodnota)
            pridajKroky(prvok, kroky);
    } else if (hodnota.is_object()) {
        if (const json* prvky = polozka(hodnota, "itemListElement")) {
            if (const std::string nazov = prvyText(polozka(hodnota, "name")); !nazov.empty())
                kroky.push_back(nazov);
            pridajKroky(*prvky, kroky);
            return;
        }
        const json* text = polozka(hodnota, "text");
        if (!text || !text->is_string())
            text = polozka(hodnota, "name");
        if (text && text->is_string())
            pridajRiadky(text->get_ref<const std::string&>(), kroky);
    }
}

// Ingredients come from recipeIngredient, or from "ingredients" only when the first key is absent.
// Read items are joined into Potraviny with ", ".
TRecept recept(const json& objekt) {
    TRecept r;
    r.Nazov = prvyText(polozka(objekt, "name"));
    r.Kategoria = prvyText(polozka(objekt, "recipeCategory"));
    r.Porcie = prvePorcie(polozka(objekt, "recipeYield"));

    std::vector<std::string> ostatne;
    const json* suroviny = polozka(objekt, "recipeIngredient");
    if (!suroviny)
        suroviny = polozka(objekt, "ingredients");
    if (suroviny) {
        auto pridaj = [&](const json& riadokSuroviny) {
            if (!riadokSuroviny.is_string())
                return;
            const std::string text = riadok(riadokSuroviny.get_ref<const std::string&>());
            if (text.empty())
                return;
            if (const std::optional<std::string> p = PolozkaZRiadkuSuroviny(text)) {
                if (!r.Potraviny.empty())
                    r.Potraviny += ", ";
                r.Potraviny += *p;
            } else {
                ostatne.push_back(text);
            }
        };
        if (suroviny->is_array())
            for (const json& s : *suroviny)
                pridaj(s);
        else
            pridaj(*suroviny);
    }

    std::vector<std::string> kroky;
    if (const json* postup = polozka(objekt, "recipeInstructions"))
        pridajKroky(*postup, kroky);
    // With one unread line "štipka soli" and steps A and B, Postup becomes "Ďalšie
    // suroviny:\nštipka soli\n\nA\nB". The blank line appears only when there are steps.
    if (!ostatne.empty()) {
        r.Postup = "Ďalšie suroviny:";
        for (const std::string& s : ostatne)
            r.Postup += "\n" + s;
        if (!kroky.empty())
            r.Postup += "\n\n";
    }
    for (std::size_t i = 0; i < kroky.size(); ++i) {
        if (i > 0)
            r.Postup += '\n';
        r.Postup += kroky[i];
    }
    return r;
}

// Every Recipe object in the document, in its order, wherever it is nested.
void najdiRecepty(const json& koren, std::vector<TRecept>& recepty) {
    // The walk uses an explicit stack instead of recursion. Once a Recipe is found, its insides
    // are not searched, so a recipe nested in another is not read separately.
    std::vector<const json*> naRade{&koren};
    while (!naRade.empty()) {
        const json* h = naRade.back();
        naRade.pop_back();
        if (h->is_object() && jeTyp(*h, "Recipe")) {
            recepty.push_back(recept(*h));
            continue;
        }
        if (!h->is_structured())
            continue;
        const std::size_t od = naRade.size();
        for (const json& prvok : *h)
            naRade.push_back(&prvok);
        // The children are pushed in order and then reversed, so the first child is popped first
        // and the recipes keep document order.
        std::reverse(naRade.begin() + static_cast<std::ptrdiff_t>(od), naRade.end());
    }
}

// `chyba` gets why the text could not be read.
void citajJson(std::string_view text, std::vector<TRecept>& recepty, std::string& chyba) {
    // HlbkaJson stops counting just past the limit, so even a very deep text is rejected after a
    // short scan.
    if (HlbkaJson(text, najvacsiaHlbka) > najvacsiaHlbka) {
        chyba = TextPrilisVnoreny;
        return;
    }
    // With exceptions off, invalid JSON gives a discarded value instead of throwing.
    const json dokument = json::parse(text, nullptr, false);
    if (dokument.is_discarded()) {
        chyba = TextNieJeJson;
        return;
    }
    najdiRecepty(dokument, recepty);
}

// Any other first byte, or a text of blanks only, sends the bytes to the page path.
bool jeJson(std::string_view bajty) {
    for (char c : bajty) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        return c == '{' || c == '[';
    }
    return false;
}

} // namespace

// Brackets inside strings are skipped, and a backslash skips the next character, so an escaped
// quote does not end the string. For example {"a":[1,"]["]} gives 2.
int HlbkaJson(std::string_view text, int najviac) {
    int hlbka = 0;
    int najhlbsie = 0;
    bool vTexte = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (vTexte) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                vTexte = false;
        } else if (c == '"') {
            vTexte = true;
        } else if (c == '[' || c == '{') {
            if (++hlbka > najhlbsie) {
                najhlbsie = hlbka;
                if (najhlbsie > najviac)
                    return najhlbsie;
            }
        } else if (c == ']' || c == '}') {
            --hlbka;
        }
    }
    return najhlbsie;
}

TPrecitaneRecepty PrecitajRecepty(std::string_view bajty) {
    TPrecitaneRecepty vysledok;
    // The UTF-8 byte order mark is removed so that jeJson sees the "{" or "[" behind it.
    if (bajty.starts_with("\xEF\xBB\xBF"))
        bajty.remove_prefix(3);
    std::string chyba;
    if (jeJson(bajty)) {
        citajJson(bajty, vysledok.Recepty, chyba);
    } else {
        // A page: a block that cannot be read leaves the others to be read.
        const TZlozitostStranky zlozitost = ZlozitostStranky(bajty);
        // The page's size and nesting are estimated before gumbo builds a tree of it.
        if (zlozitost.Znacky > NajviacZnaciek || zlozitost.Praca > NajviacPrace) {
            vysledok.Chyba = TextZlozitaStranka;
            return vysledok;
        }
        for (const std::string& blok : BlokyLdJson(bajty)) {
            std::string chybaBloku;
            citajJson(blok, vysledok.Recepty, chybaBloku);
            // chyba keeps the first non-empty block error. It is reported only if no block gave a
            // recipe.
            if (chyba.empty())
                chyba = chybaBloku;
        }
    }
    if (vysledok.Recepty.empty())
        vysledok.Chyba = chyba.empty() ? std::string(TextBezReceptu) : chyba;
    return vysledok;
}

namespace {

// Keys in the order a reader expects them, "@context" first.
using ojson = nlohmann::ordered_json;

// Ingredients are written as "Mnozstvo JednotkaMn Nazov", the "quantity unit name" order that
// PolozkaZRiadkuSuroviny reads back. recipeYield is written as a string and only when Porcie is
// positive.
ojson receptJson(const TJedlo& jedlo) {
    ojson r = ojson::object();
    r["@context"] = "https://schema.org";
    r["@type"] = "Recipe";
    r["name"] = std::string(jedlo.Nazov);
    if (!jedlo.Kategoria.empty())
        r["recipeCategory"] = std::string(jedlo.Kategoria);
    if (jedlo.Porcie > 0)
        r["recipeYield"] = std::to_string(jedlo.Porcie);
    ojson suroviny = ojson::array();
    for (const TPotravina* p = jedlo.Potraviny; p; p = p->Dalsi)
        suroviny.push_back(std::to_string(p->Mnozstvo) + " " + std::string(p->JednotkaMn) + " " +
                           std::string(p->Nazov));
    r["recipeIngredient"] = std::move(suroviny);
    ojson kroky = ojson::array();
    const std::string_view postup = jedlo.Postup;
    std::size_t zaciatok = 0;
    // The method is split on line breaks, each piece trimmed, and blank pieces dropped.
    // recipeInstructions is left out when no step remains.
    while (zaciatok <= postup.size()) {
        std::size_t koniec = postup.find('\n', zaciatok);
        if (koniec == std::string_view::npos)
            koniec = postup.size();
        const std::string krok = OrezBiele(postup.substr(zaciatok, koniec - zaciatok));
        if (!krok.empty())
            kroky.push_back({{"@type", "HowToStep"}, {"text", krok}});
        zaciatok = koniec + 1;
    }
    if (!kroky.empty())
        r["recipeInstructions"] = std::move(kroky);
    return r;
}

} // namespace

std::string ReceptyDoJson(const std::vector<const TJedlo*>& jedla) {
    ojson v;
    // A single meal gives a bare object; any other count, including none, gives an array, so an
    // empty list writes "[]". The output is indented by two spaces and ends with a newline.
    if (jedla.size() == 1) {
        v = receptJson(*jedla.front());
    } else {
        v = ojson::array();
        for (const TJedlo* j : jedla)
            v.push_back(receptJson(*j));
    }
    // Texts that are not valid UTF-8 (a file may hold any bytes) are
    // written with the replacement character rather than refused.
    return v.dump(2, ' ', false, ojson::error_handler_t::replace) + "\n";
}
