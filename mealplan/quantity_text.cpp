/*
 * Writes a quantity counted in its family's smallest unit in the largest unit that shows it
 * exactly with at most two decimals. It also reads a typed quantity back into the smallest unit.
 */
#include "quantity_text.h"

#include "core/input_rules.h"

namespace {

// Hundredths: two decimals at most.
constexpr int64_t sto = 100;

} // namespace

TMnozstvoNakupu MnozstvoNakupu(int64_t mnozstvo, TRodinaJednotiek rodina) {
    // The table lists each family from its largest unit down to its smallest.
    std::string_view jednotka;
    int64_t nasobok = 1;
    for (std::string_view u : JednotkyMnozstva) {
        const TJednotkaVRodine j = *RodinaJednotky(u);
        if (j.Rodina != rodina)
            continue;
        jednotka = u;
        nasobok = j.Nasobok;
        // The remainder times a hundred stays far within 64 bits, whatever
        // the quantity.
        if (mnozstvo >= j.Nasobok && mnozstvo % j.Nasobok * sto % j.Nasobok == 0)
            break;
    }
    std::string cislo = std::to_string(mnozstvo / nasobok);
    if (const int64_t zvysok = mnozstvo % nasobok; zvysok != 0) {
        // Exact because of the unit chosen above. 750 of 1000 gives 75, written ",75"; 500 gives
        // 50, written ",5", since a trailing zero is dropped.
        const int64_t stotiny = zvysok * sto / nasobok;
        cislo += ',';
        cislo += static_cast<char>('0' + stotiny / 10);
        if (stotiny % 10 != 0)
            cislo += static_cast<char>('0' + stotiny % 10);
    }
    return {std::move(cislo), jednotka};
}

std::string TextMnozstvaNakupu(int64_t mnozstvo, TRodinaJednotiek rodina) {
    TMnozstvoNakupu m = MnozstvoNakupu(mnozstvo, rodina);
    m.Cislo += ' ';
    m.Cislo += m.Jednotka;
    return std::move(m.Cislo);
}

std::optional<int64_t> NacitajMnozstvoNakupu(std::string_view text, std::string_view jednotka) {
    const auto j = RodinaJednotky(jednotka);
    if (!j)
        return std::nullopt;
    if (const auto cele = NacitajMnozstvo(text))
        return *cele < 0 ? std::nullopt : std::optional<int64_t>(int64_t{*cele} * j->Nasobok);
    const auto desatinne = PrevedDesatinneMnozstvo(text, jednotka);
    if (!desatinne || desatinne->Mnozstvo < 0)
        return std::nullopt;
    // The decimal reading may switch units ("0,5" kg becomes 50 dag), so the multiple comes from
    // the unit it returns, not from j.
    return int64_t{desatinne->Mnozstvo} * RodinaJednotky(desatinne->Jednotka)->Nasobok;
}
