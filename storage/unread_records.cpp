#include "storage/unread_records.h"

#include "core/shown_names.h"

namespace {

// A line each: a name or text cut to a readable length, and line breaks and
// other control bytes of a hand-written file shown as blanks.
constexpr std::size_t ZnakovNazvu = 50;
constexpr std::size_t ZnakovTextu = 80;

std::string naRiadok(std::string_view text, std::size_t znakov) {
    std::string v = SkratenyText(text, znakov);
    for (char& c : v)
        if (static_cast<unsigned char>(c) < 32)
            c = ' ';
    return v;
}

} // namespace

void TNenacitaneZaznamy::Pridaj(std::string_view nazov, std::string_view text) {
    ++Pocet;
    if (UkazeDalsi())
        Ukazane.push_back({std::string(nazov), std::string(text)});
}

std::string SpravaONenacitanychZaznamoch(const TNenacitaneZaznamy& zaznamy) {
    std::string v = "Niektoré záznamy sa nedali načítať a pri uložení by sa stratili:\n\n";
    for (const auto& z : zaznamy.Ukazane)
        v += naRiadok(z.Nazov, ZnakovNazvu) + ": " + naRiadok(z.Text, ZnakovTextu) + '\n';
    if (zaznamy.Pocet > zaznamy.Ukazane.size())
        v += "… a ďalšie (" + std::to_string(zaznamy.Pocet - zaznamy.Ukazane.size()) + ")\n";
    v += "\nPred prvým uložením program odloží kópiu pôvodného súboru vedľa neho.";
    return v;
}
