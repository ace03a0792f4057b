// Feeds arbitrary bytes to the reader of saved pages. Besides what the
// sanitizers catch, it checks that the estimate of a page's cost counts each
// start tag once at most, and that the blocks found are texts the recipe
// reader takes or tells why not.

#include "exchange/recipe_json.h"
#include "exchange/recipe_page.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view html(reinterpret_cast<const char*>(data), size);
    const TZlozitostStranky zlozitost = ZlozitostStranky(html);
    std::size_t menejNez = 0;
    for (char c : html)
        menejNez += c == '<';
    if (zlozitost.Znacky > menejNez)
        std::abort();
    if (zlozitost.Znacky > NajviacZnaciek || zlozitost.Praca > NajviacPrace)
        return 0;
    for (const std::string& blok : BlokyLdJson(html)) {
        const TPrecitaneRecepty precitane = PrecitajRecepty(blok);
        if (precitane.Recepty.empty() == precitane.Chyba.empty())
            std::abort();
    }
    return 0;
}
