#pragma once

#include "core/database.h"

#include <memory>
#include <optional>
#include <string>

// A database of a few records to export and import, with what makes a
// table hard: line breaks, quotes, separators, formula-like names and every
// Slovak letter.
inline std::unique_ptr<TDatabaza> UkazkovaDatabaza(bool autoPotraviny = false) {
    auto d = std::make_unique<TDatabaza>(false, false, autoPotraviny, "Ukážka");
    // A starting point, as a database just opened: nothing to undo.
    std::optional<TDatabaza::TBezHistorie> bezHistorie(std::in_place, *d);
    d->PridajPotravinu("Múka hladká", "Pečivo; múka", 2, "kg", "múka.jpg");
    d->PridajPotravinu("=SUM(A1)", "-Vzorce", -3, "ks", "");
    d->PridajPotravinu("Mlieko \"plnotučné\"", "", 0, "l", "obrázky/mlieko.png");
    d->PridajPotravinu("áäčďéíĺľňóôŕšťúýž ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ", "Abeceda", 7, "g", "");
    d->PridajPotravinu("Vrecúško", "Iné", 1, "bal", "");
    d->PridajJedlo("Palacinky", "Sladké", "Múka hladká 25 dag, Mlieko \"plnotučné\" 5 dl, Vajcia 2 ks", "pal.jpg",
                   false);
    d->UpravRecept(*d->NajdiJedlo("palacinky"), 4, "Zmiešať \"všetko\";\nupiecť.\r\n\nPodávať s džemom");
    d->PridajJedlo("@Vzorec", "+Plus", "Voda 1 l", "", false);
    d->PridajJedlo("Šťavnatý ďatľový koláč", "", "Ďatle 20 dag", "", false);
    d->UpravRecept(*d->NajdiJedlo("stavnaty datlovy kolac"), 0, "=1+1");
    bezHistorie.reset();
    d->OznacUlozenu();
    return d;
}
