#pragma once

// The rows that stock and meal tables of the shopping-list and buying tests
// are written in, and what they compare the list after buying with.

#include <cstdint>
#include <string>
#include <vector>

struct Zasoba {
    std::string nazov;
    int32_t mnozstvo;
    std::string jednotka;
};

struct Jedlo {
    std::string nazov;
    std::string potraviny;
};

// What the list says after buying, built from what the buying left out: its
// lines, then the meals the list could not find, as the list writes them.
inline std::string ZoznamZVynechanych(const std::vector<std::string>& vynechane, const std::string& zoznamPred) {
    std::string text;
    for (const std::string& r : vynechane)
        text += r + "\r\n";
    const std::string nenajdene = "Nenájdené jedlá:\r\n";
    const size_t kde = zoznamPred.find(nenajdene);
    if (kde != std::string::npos)
        text += (text.empty() ? "" : "\r\n") + zoznamPred.substr(kde);
    return text.empty() ? "Všetko potrebné je doma.\r\n" : text;
}
