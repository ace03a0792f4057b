/*
 * Finds and drops the Unicode direction controls in UTF-8 text, and cuts texts to a number of
 * characters. Controls are matched as whole three-byte sequences. Characters are counted by their
 * first bytes, so a cut never splits a character and continuation bytes are carried along
 * uncounted.
 */
#include "shown_names.h"

namespace {

// The direction controls all lie in U+2000 to U+206F, whose UTF-8 begins
// with E2 80 or E2 81; the third byte tells which character it is.
constexpr unsigned char UvodnyBajt = 0xE2;

std::size_t dlzkaRiadiacehoZnaku(std::string_view text, std::size_t i) {
    // Three bytes must remain from i. For example, U+202E is E2 80 AE, which lies in the AA to AE
    // range and gives 3.
    if (i + 2 >= text.size() || static_cast<unsigned char>(text[i]) != UvodnyBajt)
        return 0;
    const auto druhy = static_cast<unsigned char>(text[i + 1]);
    const auto treti = static_cast<unsigned char>(text[i + 2]);
    const bool riadiaci = (druhy == 0x80 && (treti == 0x8E || treti == 0x8F || (treti >= 0xAA && treti <= 0xAE))) ||
                          (druhy == 0x81 && treti >= 0xA6 && treti <= 0xA9);
    return riadiaci ? 3 : 0;
}

bool jeZaciatokZnaku(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

} // namespace

bool MaRiadiaceZnakySmeru(std::string_view text) {
    for (std::size_t i = text.find(static_cast<char>(UvodnyBajt)); i != std::string_view::npos;
         i = text.find(static_cast<char>(UvodnyBajt), i + 1))
        if (dlzkaRiadiacehoZnaku(text, i))
            return true;
    return false;
}

std::string BezRiadiacichZnakovSmeru(std::string_view text) {
    std::string v;
    v.reserve(text.size());
    std::size_t skopirovane = 0;
    for (std::size_t i = text.find(static_cast<char>(UvodnyBajt)); i != std::string_view::npos;
         i = text.find(static_cast<char>(UvodnyBajt), i + 1)) {
        const std::size_t dlzka = dlzkaRiadiacehoZnaku(text, i);
        if (!dlzka)
            continue;
        v.append(text.substr(skopirovane, i - skopirovane));
        skopirovane = i + dlzka;
        // The loop then adds 1, so the next search starts right after the removed control. For
        // example, "a", U+200E, "b" becomes "ab".
        i = skopirovane - 1;
    }
    v.append(text.substr(skopirovane));
    return v;
}

std::string SkratenyText(std::string_view text, std::size_t znakov) {
    // The ellipsis takes the place of the last character kept; a long text
    // is read only up to the cut.
    std::size_t pocet = 0, rez = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!jeZaciatokZnaku(text[i]))
            continue;
        // rez marks where the znakov-th character starts, and the cut happens at the next start.
        // For example, "abcdef" with 4 gives "abc…", while a text of exactly 4 characters is
        // returned whole.
        if (pocet + 1 == znakov)
            rez = i;
        if (pocet++ == znakov)
            return std::string(text.substr(0, rez)) + "…";
    }
    return std::string(text);
}

std::string NazovDoSpravy(std::string_view nazov) {
    std::string v;
    std::size_t pocet = 0, rez = 0;
    for (std::size_t i = 0; i < nazov.size();) {
        // Controls are skipped before counting, so they take no place among the characters
        // allowed. rez is measured in bytes of v.
        if (const std::size_t dlzka = dlzkaRiadiacehoZnaku(nazov, i)) {
            i += dlzka;
            continue;
        }
        if (jeZaciatokZnaku(nazov[i])) {
            if (pocet + 1 == NajdlhsiNazovVSprave)
                rez = v.size();
            if (pocet++ == NajdlhsiNazovVSprave) {
                v.resize(rez);
                return v + "…";
            }
        }
        v += nazov[i++];
    }
    return v;
}
