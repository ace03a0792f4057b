#include "exchange/recipe_page.h"

#include <gumbo.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Gumbo frees its tree by recursion, one call per level, which a page nested
// deep enough would take the stack with. Its memory comes from here instead
// and goes at once with the parse; what it frees on the way is only given
// back then.
class TPamatGumbo {
public:
    TPamatGumbo() = default;
    TPamatGumbo(const TPamatGumbo&) = delete;
    TPamatGumbo& operator=(const TPamatGumbo&) = delete;
    ~TPamatGumbo() {
        for (void* blok : bloky_)
            std::free(blok);
    }

    static void* Pridel(void* pamat, size_t velkost) {
        auto& p = *static_cast<TPamatGumbo*>(pamat);
        void* blok = std::malloc(velkost ? velkost : 1);
        if (!blok)
            std::abort();
        p.bloky_.push_back(blok);
        return blok;
    }
    static void Uvolni(void*, void*) {}

private:
    std::vector<void*> bloky_;
};

bool jeTypLdJson(const GumboElement& e) {
    const GumboAttribute* typ = gumbo_get_attribute(&e.attributes, "type");
    if (!typ)
        return false;
    std::string hodnota;
    for (const char* c = typ->value; *c; ++c)
        if (*c != ' ' && *c != '\t' && *c != '\n' && *c != '\r')
            hodnota += static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
    return hodnota == "application/ld+json";
}

} // namespace

std::vector<std::string> BlokyLdJson(std::string_view html) {
    std::vector<std::string> bloky;
    TPamatGumbo pamat;
    GumboOptions volby = kGumboDefaultOptions;
    volby.allocator = &TPamatGumbo::Pridel;
    volby.deallocator = &TPamatGumbo::Uvolni;
    volby.userdata = &pamat;
    // The page's errors are of no interest, only its tree.
    volby.max_errors = 0;
    GumboOutput* vystup = gumbo_parse_with_options(&volby, html.data(), html.size());
    if (!vystup)
        return bloky;
    // The tree in document order, walked without recursion.
    std::vector<const GumboNode*> naRade{vystup->root};
    while (!naRade.empty()) {
        const GumboNode* uzol = naRade.back();
        naRade.pop_back();
        if (uzol->type != GUMBO_NODE_ELEMENT && uzol->type != GUMBO_NODE_TEMPLATE)
            continue;
        const GumboElement& e = uzol->v.element;
        if (e.tag == GUMBO_TAG_SCRIPT && jeTypLdJson(e)) {
            std::string text;
            for (unsigned i = 0; i < e.children.length; ++i) {
                const auto* dieta = static_cast<const GumboNode*>(e.children.data[i]);
                if (dieta->type == GUMBO_NODE_TEXT || dieta->type == GUMBO_NODE_CDATA ||
                    dieta->type == GUMBO_NODE_WHITESPACE)
                    text += dieta->v.text.text;
            }
            bloky.push_back(std::move(text));
            continue;
        }
        for (unsigned i = e.children.length; i > 0; --i)
            naRade.push_back(static_cast<const GumboNode*>(e.children.data[i - 1]));
    }
    // No gumbo_destroy_output: the memory goes with `pamat`.
    return bloky;
}
