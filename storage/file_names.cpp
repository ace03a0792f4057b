/*
 * Builds paths from strings alone, without touching the disk: completing a chosen path with a
 * suffix, placing a typed name in its dialog's folder, and naming the copy kept of a database file
 * before a save.
 */
#include "storage/file_names.h"

std::string DoplnPriponu(const std::string& cesta, std::string_view pripona) {
    const auto oddelovac = cesta.find_last_of("/\\");
    const std::string_view nazov = std::string_view(cesta).substr(oddelovac == std::string::npos ? 0 : oddelovac + 1);
    if (nazov.find(pripona) != std::string_view::npos)
        return cesta;
    return cesta + std::string(pripona);
}

std::string CestaNapisanehoNazvu(const std::string& priecinok, const std::string& napisany) {
    if (napisany.starts_with('/') || priecinok.empty())
        return napisany;
    return priecinok.ends_with('/') ? priecinok + napisany : priecinok + '/' + napisany;
}

std::string CestaKopiePovodneho(const std::string& cesta, int poradie) {
    const std::string_view pripona = ".dat";
    // Only "/" separates folders here, while DoplnPriponu also splits at "\".
    const auto oddelovac = cesta.find_last_of('/');
    const std::size_t zaciatokNazvu = oddelovac == std::string::npos ? 0 : oddelovac + 1;
    // ".dat" alone is a hidden file's whole name, not its suffix.
    const bool sPriponou = cesta.size() > zaciatokNazvu + pripona.size() && cesta.ends_with(pripona);
    // For "a/.dat" the name starts at 2 and 6 > 2 + 4 fails, so the whole path is the base and the
    // copy is "a/.dat (pôvodný)".
    const std::string zaklad = sPriponou ? cesta.substr(0, cesta.size() - pripona.size()) : cesta;
    const std::string znacka = poradie > 1 ? " (pôvodný " + std::to_string(poradie) + ")" : " (pôvodný)";
    return zaklad + znacka + (sPriponou ? std::string(pripona) : std::string());
}
