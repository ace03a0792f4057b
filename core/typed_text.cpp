#include "typed_text.h"

#include "shown_names.h"
#include "text_arena.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

namespace {

// Letters below U+0300, which every Slovak and Czech letter is, are in
// their composed form already, and nothing composes with them but a
// combining mark, which starts at U+0300; the direction controls lie higher
// still. Such a text (lead bytes up to 0xCB) is ready as it is.
bool jeHotovy(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0xCC)
            return false;
    return true;
}

struct TUvolniC {
    void operator()(utf8proc_uint8_t* p) const { std::free(p); }
};

} // namespace

std::string PripravNapisanyText(std::string_view text) {
    if (jeHotovy(text))
        return std::string(text);
    std::string bezRiadiacich = BezRiadiacichZnakovSmeru(text);
    utf8proc_uint8_t* vysledok = nullptr;
    const utf8proc_ssize_t dlzka = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(bezRiadiacich.data()),
                                                static_cast<utf8proc_ssize_t>(bezRiadiacich.size()), &vysledok,
                                                static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    const std::unique_ptr<utf8proc_uint8_t, TUvolniC> vlastny(vysledok);
    if (dlzka < 0)
        return bezRiadiacich;
    return std::string(reinterpret_cast<const char*>(vysledok), static_cast<std::size_t>(dlzka));
}

TText PripravNapisanyText(std::string_view text, TPamatTextov& pamat) {
    return jeHotovy(text) ? pamat.Uloz(text) : pamat.Uloz(PripravNapisanyText(text));
}
