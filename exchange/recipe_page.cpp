#include "exchange/recipe_page.h"

#include <gumbo.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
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

bool jeVRozsahu(char c, char od, char po) {
    return c >= od && c <= po;
}

char male(char c) {
    return jeVRozsahu(c, 'A', 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool jePismeno(char c) {
    return jeVRozsahu(c, 'a', 'z') || jeVRozsahu(c, 'A', 'Z');
}

std::string_view::size_type najdiBezVelkosti(std::string_view text, std::string_view hladany, std::size_t od) {
    for (std::size_t i = od; i + hladany.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < hladany.size() && male(text[i + k]) == hladany[k])
            ++k;
        if (k == hladany.size())
            return i;
    }
    return std::string_view::npos;
}

bool jeVZozname(std::string_view nazov, std::initializer_list<std::string_view> zoznam) {
    for (std::string_view z : zoznam)
        if (nazov == z)
            return true;
    return false;
}

} // namespace

TZlozitostStranky ZlozitostStranky(std::string_view html) {
    TZlozitostStranky z;
    // The elements open by the tag names, an estimate of the parser's stack.
    std::vector<std::string> otvorene;
    const std::size_t n = html.size();
    std::size_t i = 0;
    while ((i = html.find('<', i)) != std::string_view::npos) {
        if (html.substr(i, 4) == "<!--") {
            const std::size_t koniec = html.find("-->", i + 4);
            i = koniec == std::string_view::npos ? n : koniec + 3;
            continue;
        }
        const bool koncova = i + 1 < n && html[i + 1] == '/';
        const std::size_t zaciatokMena = i + (koncova ? 2 : 1);
        if (zaciatokMena >= n || !jePismeno(html[zaciatokMena])) {
            // "<!DOCTYPE", "<?xml", a lone "<" in text.
            ++i;
            continue;
        }
        std::size_t k = zaciatokMena;
        std::string nazov;
        while (k < n && html[k] != '>' && html[k] != '/' && html[k] != ' ' && html[k] != '\t' && html[k] != '\n' &&
               html[k] != '\r' && html[k] != '\f')
            nazov += male(html[k++]);
        // The tag's end, past attribute values in quotes.
        char uvodzovka = 0;
        while (k < n && (uvodzovka || html[k] != '>')) {
            if (uvodzovka && html[k] == uvodzovka)
                uvodzovka = 0;
            else if (!uvodzovka && (html[k] == '"' || html[k] == '\''))
                uvodzovka = html[k];
            ++k;
        }
        const bool samostatny = k > 0 && k < n && html[k - 1] == '/';
        i = k < n ? k + 1 : n;
        if (koncova) {
            // Only an element open near the top is closed; any other end tag
            // is passed over, as the parser passes over most of them.
            for (std::size_t hlbka = 0; hlbka < 8 && hlbka < otvorene.size(); ++hlbka)
                if (otvorene[otvorene.size() - 1 - hlbka] == nazov) {
                    otvorene.resize(otvorene.size() - 1 - hlbka);
                    break;
                }
            continue;
        }
        ++z.Znacky;
        z.Praca += otvorene.size();
        if (jeVZozname(nazov,
                       {"script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes", "noscript"})) {
            const std::size_t koniec = najdiBezVelkosti(html, "</" + nazov, i);
            i = koniec == std::string_view::npos ? n : koniec;
            continue;
        }
        // Empty elements, and those the next of their kind closes.
        if (samostatny ||
            jeVZozname(nazov, {"area",   "base",     "br",     "col",   "embed", "hr", "img", "input", "link",
                               "meta",   "param",    "source", "track", "wbr",   "p",  "li",  "dt",    "dd",
                               "option", "optgroup", "tr",     "td",    "th",    "rb", "rt",  "rp"}))
            continue;
        otvorene.push_back(std::move(nazov));
    }
    return z;
}

namespace {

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
