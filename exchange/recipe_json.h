#pragma once

#include <string>
#include <string_view>
#include <vector>

class TJedlo;

// Recipes as the web and other recipe programs write them: schema.org
// `Recipe` objects in JSON.

// A recipe read for the meal editor, which opens with it for the user to
// check.
struct TRecept {
    std::string Nazov;
    std::string Kategoria;
    // 1 to 99; 0 when the recipe gives none.
    int Porcie = 0;
    // The steps one a line; under "Ďalšie suroviny:" at its top, the
    // ingredient lines that are no item of the database's form.
    std::string Postup;
    // The items read, in the database's own form, joined by ", ".
    std::string Potraviny;
};

struct TPrecitaneRecepty {
    std::vector<TRecept> Recepty;
    // Why nothing could be read, in Slovak; empty when there are recipes.
    std::string Chyba;
};

// The recipes of a JSON file (a `Recipe` object, an array of them, a
// `@graph` or any object that holds them) or of a web page saved from a
// browser (its `<script type="application/ld+json">` blocks), in the order
// they come. Mapping: `name`; the first `recipeCategory`; the first whole
// number 1-99 of `recipeYield`; `recipeInstructions` as text, `HowToStep`s
// and `HowToSection`s, one step a line; `recipeIngredient` lines read by
// PolozkaZRiadkuSuroviny. Names are composed and without direction controls.
TPrecitaneRecepty PrecitajRecepty(std::string_view bajty);

// The meals as schema.org `Recipe` JSON: one object for one meal, an array
// for more. Ingredients as "quantity unit name" lines, the method one
// `HowToStep` a line, portions as `recipeYield`.
std::string ReceptyDoJson(const std::vector<const TJedlo*>& jedla);

// How deep a JSON text nests its arrays and objects, counted without parsing
// it (strings are skipped); stops counting past `najviac`.
int HlbkaJson(std::string_view text, int najviac);
