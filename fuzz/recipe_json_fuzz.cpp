// Feeds arbitrary bytes to the recipe reader, which takes them for JSON when
// they begin with "{" or "[" and for a saved page otherwise. Besides what the sanitizers catch, it
// checks that the reader gives recipes or a reason, never both or neither,
// and that every recipe fits the meal editor: portions 0-99 and ingredients
// in the database's own form.

#include "core/ingredients.h"
#include "core/recipe_limits.h"
#include "exchange/recipe_json.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bajty(reinterpret_cast<const char*>(data), size);
    const TPrecitaneRecepty precitane = PrecitajRecepty(bajty);
    if (precitane.Recepty.empty() == precitane.Chyba.empty())
        std::abort();
    for (const TRecept& r : precitane.Recepty) {
        if (r.Porcie < 0 || r.Porcie > NajviacPorcii)
            std::abort();
        if (r.Potraviny.empty())
            continue;
        bool vynechane = false;
        const TVlastnenyZoznamPotravin polozky(NacitajZoznamPotravin(r.Potraviny, vynechane));
        if (!polozky || vynechane || ZoznamPotravinAkoText(polozky.get()) != r.Potraviny)
            std::abort();
    }
    return 0;
}
