#include "exchange/database_compare.h"

#include "core/database.h"
#include "exchange/record_transfer.h"

namespace {

bool rovnakePolozky(const TPotravina* a, const TPotravina* b) {
    for (; a && b; a = a->Dalsi, b = b->Dalsi)
        if (a->Nazov != b->Nazov || a->Mnozstvo != b->Mnozstvo || a->JednotkaMn != b->JednotkaMn)
            return false;
    return !a && !b;
}

} // namespace

bool RovnakePotraviny(const TPotravina& a, const TPotravina& b) {
    return a.Nazov == b.Nazov && a.Kategoria == b.Kategoria && a.Mnozstvo == b.Mnozstvo &&
           a.JednotkaMn == b.JednotkaMn && a.Obrazok == b.Obrazok;
}

bool RovnakeJedla(const TJedlo& a, const TJedlo& b) {
    return a.Nazov == b.Nazov && a.Kategoria == b.Kategoria && a.Obrazok == b.Obrazok && a.Porcie == b.Porcie &&
           a.Postup == b.Postup && rovnakePolozky(a.Potraviny, b.Potraviny);
}

bool RovnakePotraviny(const TPotravina* a, const TPotravina* b) {
    return a && b ? RovnakePotraviny(*a, *b) : a == b;
}

bool RovnakeJedla(const TJedlo* a, const TJedlo* b) {
    return a && b ? RovnakeJedla(*a, *b) : a == b;
}

TPorovnanieDatabaz PorovnajDatabazy(const TDatabaza& nasa, const TDatabaza& ina) {
    TPorovnanieDatabaz porovnanie;
    for (const TPotravina* p = nasa.PrvaPotravina(); p; p = p->Dalsi) {
        const TPotravina* jej = ina.NajdiPotravinu(p->SkladanyNazov());
        if (!RovnakePotraviny(p, jej))
            porovnanie.Potraviny.push_back({p, jej});
    }
    for (const TPotravina* p = ina.PrvaPotravina(); p; p = p->Dalsi)
        if (!nasa.NajdiPotravinu(p->SkladanyNazov()))
            porovnanie.Potraviny.push_back({nullptr, p});
    for (const TJedlo* j = nasa.PrveJedlo(); j; j = j->Dalsi) {
        const TJedlo* jej = ina.NajdiJedlo(j->SkladanyNazov());
        if (!RovnakeJedla(j, jej))
            porovnanie.Jedla.push_back({j, jej});
    }
    for (const TJedlo* j = ina.PrveJedlo(); j; j = j->Dalsi)
        if (!nasa.NajdiJedlo(j->SkladanyNazov()))
            porovnanie.Jedla.push_back({nullptr, j});
    return porovnanie;
}

TPrevzatie PrevezmiRozdiely(TDatabaza& nasa, const TDatabaza& ina, const std::vector<TRozdielPotraviny>& potraviny,
                            const std::vector<TRozdielJedla>& jedla) {
    TPrevzatie prevzatie;
    // The takes below may replace a record of ours (a change of the name's
    // case is a new record), so ours are looked up anew by name each time,
    // and the deletes go first while the pointers given still hold.
    for (const TRozdielPotraviny& r : potraviny)
        if (!r.Ina && r.Nasa) {
            nasa.OdstranPotravinu(*nasa.NajdiPotravinu(r.Nasa->SkladanyNazov()));
            ++prevzatie.Potraviny;
        }
    for (const TRozdielJedla& r : jedla)
        if (!r.Ine && r.Nase) {
            nasa.OdstranJedlo(*nasa.NajdiJedlo(r.Nase->SkladanyNazov()));
            ++prevzatie.Jedla;
        }
    // Taken with their own setting off: a meal brings no foods of its
    // ingredients here, the other side's foods come as records of their own.
    const bool autoPotraviny = nasa.AutoPotraviny;
    nasa.AutoPotraviny = false;
    for (const TRozdielPotraviny& r : potraviny)
        if (r.Ina && PrevezmiPotravinu(nasa, ina, *r.Ina, prevzatie.VynechaneObrazky))
            ++prevzatie.Potraviny;
    for (const TRozdielJedla& r : jedla)
        if (r.Ine && PrevezmiJedlo(nasa, ina, *r.Ine, prevzatie.VynechaneObrazky))
            ++prevzatie.Jedla;
    nasa.AutoPotraviny = autoPotraviny;
    return prevzatie;
}
