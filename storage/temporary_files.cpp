/*
 * Makes, recognises and sweeps up the hidden temporary files of a save. NazovDocasnehoSuboru
 * builds a name from a random 64-bit number written as 16 hex digits, and JeNazovDocasnehoSuboru
 * accepts exactly that shape. OdstranStareDocasneSubory uses that check to pick which entries of a
 * folder it may delete.
 */
#include "storage/temporary_files.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view Zaciatok = ".zelvora-";
constexpr std::string_view Koniec = ".tmp";
constexpr std::size_t PocetCifier = 16;
constexpr std::time_t Den = 24 * 60 * 60;

} // namespace

std::string NazovDocasnehoSuboru(const std::string& priecinok) {
    // One generator, seeded once from the system's random source, serves every call.
    static std::mt19937_64 generator{std::random_device{}()};
    char cifry[PocetCifier + 1];
    // Zero-padded to exactly 16 digits, so 255 gives 00000000000000ff and the length check in
    // JeNazovDocasnehoSuboru holds for every name made here.
    std::snprintf(cifry, sizeof cifry, "%016llx", static_cast<unsigned long long>(generator()));
    // Hidden, and with an ending no user picks, so it never meets their files.
    return priecinok + std::string(Zaciatok) + cifry + std::string(Koniec);
}

bool JeNazovDocasnehoSuboru(const std::string& nazov) {
    // ".zelvora-", 16 digits and ".tmp" make 29 bytes; any other length is rejected before the
    // digits are scanned.
    if (nazov.size() != Zaciatok.size() + PocetCifier + Koniec.size() || !nazov.starts_with(Zaciatok) ||
        !nazov.ends_with(Koniec))
        return false;
    for (std::size_t i = Zaciatok.size(); i < Zaciatok.size() + PocetCifier; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(nazov[i])))
            return false;
    return true;
}

void OdstranStareDocasneSubory(const std::string& priecinok) {
    // The folder is opened once, and every lookup and removal below goes relative to this
    // descriptor, so all of them act on the same folder.
    const int p = ::open(priecinok.empty() ? "." : priecinok.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (p < 0)
        return;
    // On success the listing owns the descriptor and closedir closes it; only a failure here
    // leaves it to be closed by hand.
    DIR* zoznam = ::fdopendir(p);
    if (!zoznam) {
        ::close(p);
        return;
    }
    // Files written later than one day (86400 seconds) before now are kept.
    const std::time_t hranica = std::time(nullptr) - Den;
    while (const dirent* polozka = ::readdir(zoznam)) {
        if (!JeNazovDocasnehoSuboru(polozka->d_name))
            continue;
        struct stat st {};
        // A link or a folder of that name, or another user's file, is not
        // one this program left.
        if (::fstatat(p, polozka->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid() || st.st_mtime > hranica)
            continue;
        ::unlinkat(p, polozka->d_name, 0);
    }
    ::closedir(zoznam);
}
