/*
 * Lists a folder's entries through opendir and readdir, skipping "." and ".."; a folder that
 * cannot be opened gives an empty list.
 */
#include "storage/folder_names.h"

#include <dirent.h>

std::vector<std::string> NazvyVPriecinku(const std::string& priecinok) {
    std::vector<std::string> nazvy;
    DIR* d = ::opendir(priecinok.c_str());
    if (!d)
        return nazvy;
    while (const dirent* polozka = ::readdir(d)) {
        const std::string_view nazov = polozka->d_name;
        if (nazov != "." && nazov != "..")
            nazvy.emplace_back(nazov);
    }
    ::closedir(d);
    return nazvy;
}
