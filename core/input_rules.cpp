#include "input_rules.h"

#include "ingredients.h"
#include "shown_names.h"
#include "text_length.h"
#include "unit_spellings.h"
#include "unread_reasons.h"

#include <limits>

namespace {

constexpr std::size_t najkratsiVstup = 3;
constexpr std::size_t najkratsiePotraviny = 7;

bool jeCislica(char c) {
    return c >= '0' && c <= '9';
}

bool suCislice(std::string_view text) {
    for (char c : text)
        if (!jeCislica(c))
            return false;
    return !text.empty();
}

// A blank or control byte, as the ingredient parser counts them.
bool jeBiely(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

bool jeLenBiely(std::string_view text) {
    for (char c : text)
        if (!jeBiely(c))
            return false;
    return true;
}

// The largest factor between units of a family is 1000: a fraction of more
// than three digits (after its trailing zeros) is whole in no unit.
constexpr std::size_t najviacDesatinnych = 3;
constexpr int64_t tisic = 1000;

} // namespace

std::optional<int32_t> NacitajMnozstvo(std::string_view text) {
    bool zaporne = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        zaporne = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // The magnitude is gathered in 64 bits and checked at every digit, so any
    // number of digits ends in a refusal rather than an overflow.
    const int64_t hranica =
        zaporne ? -int64_t{std::numeric_limits<int32_t>::min()} : std::numeric_limits<int32_t>::max();
    int64_t hodnota = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        hodnota = hodnota * 10 + (c - '0');
        if (hodnota > hranica)
            return std::nullopt;
    }
    return static_cast<int32_t>(zaporne ? -hodnota : hodnota);
}

bool MaDlzku(std::string_view text, std::size_t minimum) {
    return PocetZnakov(text) >= minimum;
}

bool MaDlzkuAleboJePrazdny(std::string_view text, std::size_t minimum) {
    return text.empty() || MaDlzku(text, minimum);
}

bool SuUdajePotravinySpravne(std::string_view nazov, std::string_view kategoria, std::string_view mnozstvo,
                             bool jednotkaVybrata, std::string_view obrazok) {
    return MaDlzku(nazov, najkratsiVstup) && MaDlzkuAleboJePrazdny(kategoria, najkratsiVstup) &&
           NacitajMnozstvo(mnozstvo).has_value() && jednotkaVybrata && MaDlzkuAleboJePrazdny(obrazok, najkratsiVstup);
}

bool SuUdajeJedlaSpravne(std::string_view nazov, std::string_view kategoria, std::string_view obrazok,
                         std::string_view potraviny) {
    return MaDlzku(nazov, najkratsiVstup) && MaDlzkuAleboJePrazdny(kategoria, najkratsiVstup) &&
           MaDlzkuAleboJePrazdny(obrazok, najkratsiVstup) && MaDlzku(potraviny, najkratsiePotraviny);
}

std::optional<TCeleMnozstvo> PrevedDesatinneMnozstvo(std::string_view cislo, std::string_view jednotka) {
    const auto rodina = RodinaJednotky(jednotka);
    if (!rodina)
        return std::nullopt;
    bool zaporne = false;
    if (!cislo.empty() && (cislo.front() == '+' || cislo.front() == '-')) {
        zaporne = cislo.front() == '-';
        cislo.remove_prefix(1);
    }
    const std::size_t ciarka = cislo.find_first_of(",.");
    if (ciarka == std::string_view::npos)
        return std::nullopt;
    const std::string_view cela = cislo.substr(0, ciarka);
    std::string_view desatinna = cislo.substr(ciarka + 1);
    if (!suCislice(cela) || !suCislice(desatinna))
        return std::nullopt;
    while (!desatinna.empty() && desatinna.back() == '0')
        desatinna.remove_suffix(1);
    if (desatinna.size() > najviacDesatinnych)
        return std::nullopt;
    // The whole part bounds the result from below (a smaller unit only makes
    // the number larger), so one beyond 32 bits ends the reading early.
    int64_t celych = 0;
    for (char c : cela) {
        celych = celych * 10 + (c - '0');
        if (celych > -int64_t{std::numeric_limits<int32_t>::min()})
            return std::nullopt;
    }
    int64_t tisiciny = 0;
    for (std::size_t i = 0; i < najviacDesatinnych; ++i)
        tisiciny = tisiciny * 10 + (i < desatinna.size() ? desatinna[i] - '0' : 0);
    // In thousandths of the family's smallest unit: below 2^31 * 10^6, far
    // within 64 bits.
    const int64_t tisicinyNajmensej = (celych * tisic + tisiciny) * rodina->Nasobok;
    if (tisicinyNajmensej % tisic != 0)
        return std::nullopt;
    const int64_t vNajmensej = tisicinyNajmensej / tisic;
    // Nothing is whole in every unit: it stays in the one it was written in.
    if (vNajmensej == 0) {
        for (std::string_view u : JednotkyMnozstva)
            if (u == jednotka)
                return TCeleMnozstvo{0, u};
    }
    // The units of a family stand in the table from the largest down, and the
    // smallest (factor 1) takes any whole number.
    for (std::string_view u : JednotkyMnozstva) {
        const auto r = RodinaJednotky(u);
        if (r->Rodina != rodina->Rodina || vNajmensej % r->Nasobok != 0)
            continue;
        const int64_t mnozstvo = (zaporne ? -vNajmensej : vNajmensej) / r->Nasobok;
        if (mnozstvo < std::numeric_limits<int32_t>::min() || mnozstvo > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return TCeleMnozstvo{static_cast<int32_t>(mnozstvo), u};
    }
    return std::nullopt;
}

std::vector<std::string_view> KusyPotravin(std::string_view text) {
    std::vector<std::string_view> kusy;
    const std::size_t n = text.size();
    std::size_t zaciatok = 0;
    for (std::size_t i = 0; i <= n; ++i) {
        const bool oddelovac =
            i == n || text[i] == '\n' ||
            (text[i] == ',' && !(i > 0 && i + 1 < n && jeCislica(text[i - 1]) && jeCislica(text[i + 1])));
        if (!oddelovac)
            continue;
        // A CR before the LF stays in the piece: it is a control character,
        // which the piece's reading and its display both drop at the end.
        const std::string_view kus = text.substr(zaciatok, i - zaciatok);
        if (!jeLenBiely(kus))
            kusy.push_back(kus);
        zaciatok = i + 1;
    }
    return kusy;
}

std::string PrevedDesatinneMnozstva(std::string_view text) {
    std::string v;
    const std::size_t n = text.size();
    std::size_t skopirovane = 0, k = 0;
    while (k < n) {
        // A quantity, as the parser takes it, begins with a digit after a blank.
        if (k == 0 || text[k - 1] != ' ' || !jeCislica(text[k])) {
            ++k;
            continue;
        }
        std::size_t a = k;
        while (a < n && jeCislica(text[a]))
            ++a;
        if (a + 1 < n && (text[a] == ',' || text[a] == '.') && jeCislica(text[a + 1])) {
            std::size_t b = a + 1;
            while (b < n && jeCislica(text[b]))
                ++b;
            std::size_t c = b;
            while (c < n && text[c] == ' ')
                ++c;
            std::size_t d = c;
            while (d < n && text[d] != ',' && !jeBiely(text[d]))
                ++d;
            const auto cele =
                c > b ? PrevedDesatinneMnozstvo(text.substr(k, b - k), text.substr(c, d - c)) : std::nullopt;
            if (cele) {
                v.append(text.substr(skopirovane, k - skopirovane));
                v += std::to_string(cele->Mnozstvo);
                v.append(text.substr(b, c - b));
                v.append(cele->Jednotka);
                skopirovane = k = d;
                continue;
            }
        }
        k = a;
    }
    v.append(text.substr(skopirovane));
    return v;
}

TNapisanePotraviny PrecitajNapisanePotraviny(std::string_view text) {
    TNapisanePotraviny vysledok;
    for (std::string_view kus : KusyPotravin(text)) {
        // A piece holds no separator, so it yields one item at most.
        const TVlastnenyZoznamPotravin polozky(NacitajZoznamPotravin(PrevedDesatinneMnozstva(PrepisJednotkuKusu(kus))));
        if (!polozky) {
            vysledok.Neprecitane.push_back(OrezBiele(kus));
            continue;
        }
        if (!vysledok.Precitane.empty())
            vysledok.Precitane += ", ";
        vysledok.Precitane += ZoznamPotravinAkoText(polozky.get());
    }
    return vysledok;
}

std::string OtazkaNaNeprecitanePotraviny(const TNapisanePotraviny& potraviny) {
    // A pasted page of text must not make a box taller than the screen.
    constexpr std::size_t najviacKusov = 10;
    constexpr std::size_t znakovKusu = 80;
    constexpr std::size_t znakovPrecitanych = 500;
    std::string text = "Niektoré potraviny sa nedali prečítať:\n";
    const std::size_t pocet = potraviny.Neprecitane.size();
    for (std::size_t i = 0; i < pocet && i < najviacKusov; ++i) {
        text += SkratenyText(potraviny.Neprecitane[i], znakovKusu);
        const std::string dovod = DovodNeprecitania(potraviny.Neprecitane[i]);
        if (!dovod.empty())
            text += " – " + dovod;
        text += '\n';
    }
    if (pocet > najviacKusov)
        text += "… a ďalšie (" + std::to_string(pocet - najviacKusov) + ")\n";
    text += "\nPrečítané: " + SkratenyText(potraviny.Precitane, znakovPrecitanych) + "\n\nUložiť jedlo aj tak?";
    return text;
}
