/*
 * Copies one food or meal record from another database into ours, bringing its picture along.
 * PrevezmiObrazok settles the picture name first. It keeps the same name when both databases share
 * a picture folder, copies the file otherwise, or gives an empty name and counts the picture as
 * skipped. The record functions then change the record that has the same folded name, or add a new
 * one.
 */
#include "exchange/record_transfer.h"

#include "core/database.h"
#include "storage/paths.h"
#include "storage/picture_folder.h"

#include <sys/stat.h>

std::string PrevezmiObrazok(const TDatabaza& nasa, const TDatabaza& ina, std::string_view obrazok,
                            std::size_t& vynechane) {
    if (obrazok.empty())
        return {};
    // Both folders are set and equal, so the file is already where our records look: the name is
    // kept, nothing is copied and nothing is counted.
    if (!nasa.KorenovyAdresarObrazkov.empty() && nasa.KorenovyAdresarObrazkov == ina.KorenovyAdresarObrazkov)
        return std::string(obrazok);
    const std::string zdroj = CestaKObrazku(ina, std::string(obrazok));
    struct stat udaje {};
    // A missing folder on either side, a source that stat cannot read, or a source that is not a
    // regular file each count as one skipped picture and give an empty name.
    if (ina.KorenovyAdresarObrazkov.empty() || nasa.KorenovyAdresarObrazkov.empty() ||
        ::stat(zdroj.c_str(), &udaje) != 0 || !S_ISREG(udaje.st_mode)) {
        ++vynechane;
        return {};
    }
    const TKopiaObrazka kopia = SkopirujDoPriecinkaObrazkov(nasa.KorenovyAdresarObrazkov, zdroj);
    if (kopia.Chyba != 0) {
        ++vynechane;
        return {};
    }
    return kopia.Nazov;
}

bool PrevezmiPotravinu(TDatabaza& nasa, const TDatabaza& ina, const TPotravina& p, std::size_t& vynechaneObrazky) {
    // The picture is settled before the lookup, so a skipped picture is counted even when the
    // change of the record is then refused.
    const std::string obrazok = PrevezmiObrazok(nasa, ina, p.Obrazok, vynechaneObrazky);
    if (TPotravina* nasa_ = nasa.NajdiPotravinu(p.SkladanyNazov()))
        return nasa.UpravPotravinu(*nasa_, std::string(p.Nazov), std::string(p.Kategoria), p.Mnozstvo,
                                   std::string(p.JednotkaMn), obrazok);
    return nasa.PridajPotravinu(std::string(p.Nazov), std::string(p.Kategoria), p.Mnozstvo, std::string(p.JednotkaMn),
                                obrazok);
}

bool PrevezmiJedlo(TDatabaza& nasa, const TDatabaza& ina, const TJedlo& j, std::size_t& vynechaneObrazky) {
    const std::string obrazok = PrevezmiObrazok(nasa, ina, j.Obrazok, vynechaneObrazky);
    const std::string potraviny = j.PotravinyAkoText();
    TJedlo* nase = nasa.NajdiJedlo(j.SkladanyNazov());
    const bool ulozene =
        nase ? nasa.UpravJedlo(*nase, std::string(j.Nazov), std::string(j.Kategoria), potraviny, obrazok)
             : nasa.PridajJedlo(std::string(j.Nazov), std::string(j.Kategoria), potraviny, obrazok, false);
    if (!ulozene)
        return false;
    // The meal is found again by its folded name after saving, because the add branch gives no
    // pointer; portions and method are then set on whichever record now has that name.
    if (TJedlo* nove = nasa.NajdiJedlo(j.SkladanyNazov()))
        nasa.UpravRecept(*nove, j.Porcie, j.Postup);
    return true;
}
