#pragma once

// The rows that stock and meal tables of the shopping-list and buying tests
// are written in, and what they compare the list after buying with.

#include "core/ingredients.h"
#include "mealplan/quantity_text.h"

#include <cstdint>
#include <random>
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

// A line of Vynechane, "name 150 dag", with its quantity as the list writes
// it: "name 1,5 kg".
inline std::string AkoVZozname(const std::string& riadok) {
    const size_t jednotka = riadok.rfind(' ');
    const size_t cislo = riadok.rfind(' ', jednotka - 1);
    const auto j = RodinaJednotky(std::string_view(riadok).substr(jednotka + 1));
    const int64_t mnozstvo = std::stoll(riadok.substr(cislo + 1, jednotka - cislo - 1)) * j->Nasobok;
    return riadok.substr(0, cislo + 1) + TextMnozstvaNakupu(mnozstvo, j->Rodina);
}

// What the list says after buying, built from what the buying left out: its
// lines, then the meals the list could not find, as the list writes them.
inline std::string ZoznamZVynechanych(const std::vector<std::string>& vynechane, const std::string& zoznamPred) {
    std::string text;
    for (const std::string& r : vynechane)
        text += AkoVZozname(r) + "\r\n";
    const std::string nenajdene = "Nenájdené jedlá:\r\n";
    const size_t kde = zoznamPred.find(nenajdene);
    if (kde != std::string::npos)
        text += (text.empty() ? "" : "\r\n") + zoznamPred.substr(kde);
    return text.empty() ? "Všetko potrebné je doma.\r\n" : text;
}

// Random stocks, ingredient lists and plans for the property tests, from one
// seed: names that fold alike, all seven units and one that is none, zero,
// negative and huge amounts.
class TNahodnaKuchyna {
public:
    explicit TNahodnaKuchyna(uint32_t semienko) : g_(semienko) {}

    int Cislo(int od, int po) { return std::uniform_int_distribution<int>(od, po)(g_); }
    // 0, negative, at the 32-bit top, or an everyday amount.
    int32_t Mnozstvo() {
        switch (Cislo(0, 5)) {
        case 0:
            return 0;
        case 1:
            return -Cislo(1, 50);
        case 2:
            return 2147483647 - Cislo(0, 2);
        default:
            return Cislo(1, 3000);
        }
    }
    const std::string& Nazov() { return nazvy_[static_cast<size_t>(Cislo(0, 8))]; }
    // One of the seven units; with `ajInu` also one that is none of them.
    const std::string& Jednotka(bool ajInu = false) { return jednotky_[static_cast<size_t>(Cislo(0, ajInu ? 7 : 6))]; }
    // Up to six foods, in any unit.
    std::vector<Zasoba> Zasoby() {
        std::vector<Zasoba> zasoby;
        for (int i = Cislo(0, 6); i > 0; --i) {
            Zasoba z;
            z.nazov = Nazov();
            z.mnozstvo = Mnozstvo();
            z.jednotka = Jednotka(true);
            zasoby.push_back(z);
        }
        return zasoby;
    }
    // One to five ingredients in the seven units, each quantity from
    // `mnozstvo`.
    template <typename TMnozstvo> std::string Potraviny(TMnozstvo mnozstvo) {
        std::string potraviny;
        for (int k = Cislo(1, 5); k > 0; --k) {
            potraviny += (potraviny.empty() ? "" : ", ") + Nazov();
            potraviny += " " + std::to_string(mnozstvo());
            potraviny += " " + Jednotka();
        }
        return potraviny;
    }
    // Up to eight slot lines naming "jedlo 0" to "jedlo 3", or now and then
    // a Pizza that no meal is.
    std::string Listok() {
        std::string listok;
        for (int i = Cislo(0, 8); i > 0; --i) {
            listok += Cislo(0, 5) == 0 ? "Obed: Pizza " : "Večera: jedlo ";
            listok += std::to_string(Cislo(0, 3)) + "\r\n";
        }
        return listok;
    }

private:
    std::mt19937 g_;
    const std::vector<std::string> nazvy_ = {"Múka", "muka", "MÚKA", "Cukor", "Čaj", "caj", "Soľ", "Mlieko", "Vajcia"};
    const std::vector<std::string> jednotky_ = {"kg", "dag", "g", "l", "dl", "ml", "ks", "fľaše"};
};
