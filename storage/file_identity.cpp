/*
 * Decides which file a path names. The path is resolved with std::filesystem::canonical, and when
 * that fails, the lexically normalized absolute path is used instead.
 */
#include "storage/file_identity.h"

#include <filesystem>
#include <sys/stat.h>
#include <system_error>

std::string SkutocnaCesta(const std::string& cesta) {
    namespace fs = std::filesystem;
    std::error_code chyba;
    fs::path skutocna = fs::canonical(cesta, chyba);
    if (chyba)
        skutocna = fs::absolute(cesta, chyba).lexically_normal();
    // When even making the path absolute fails, the path is returned exactly as given.
    return chyba ? cesta : skutocna.string();
}

bool JeTenIstySubor(const std::string& a, const std::string& b) {
    return SkutocnaCesta(a) == SkutocnaCesta(b);
}

std::string CielOdkazu(const std::string& cesta) {
    struct stat st {};
    // lstat looks at the link itself rather than its target.
    if (::lstat(cesta.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return {};
    return SkutocnaCesta(cesta);
}
