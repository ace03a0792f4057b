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
