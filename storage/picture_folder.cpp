/*
 * Places pictures in a database's picture folder. CestaVPriecinkuObrazkov tells whether a file
 * already lies inside the folder and by which relative path. SkopirujDoPriecinkaObrazkov opens the
 * source, refuses anything but a regular file, creates the folder, then tries NazovKopie names in
 * turn with exclusive creation and copies the bytes over through prenes. On a failure it closes
 * both descriptors and removes the partial copy.
 */
#include "storage/picture_folder.h"

#include "storage/file_system.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The folder without the separator it ends with, which would otherwise count
// as an empty last folder name.
fs::path bezKoncovehoOddelovaca(const std::string& priecinok) {
    std::string cesta = priecinok;
    // The loop stops at one character, so a root "/" stays "/", while "obr//" becomes "obr".
    while (cesta.size() > 1 && cesta.back() == '/')
        cesta.pop_back();
    return cesta;
}

std::optional<std::string> relativna(const fs::path& priecinok, const fs::path& subor) {
    const fs::path cesta = subor.lexically_relative(priecinok);
    // An empty result means the paths do not relate, "." means the file is the folder itself, and
    // a leading ".." means it lies outside: folder /a/b and file /a/c/x.jpg give "../c/x.jpg",
    // which is refused.
    if (cesta.empty() || cesta == "." || *cesta.begin() == "..")
        return std::nullopt;
    return cesta.generic_string();
}

// Each name is tried with O_EXCL, so a file that appears meanwhile is never
// overwritten: the next name is tried instead.
constexpr int najviacPokusov = 10000;

int zavri(int subor) {
    return ::close(subor) == 0 || errno == EINTR ? 0 : errno;
}

// Copies what is left to read from one descriptor into the other.
int prenes(int z, int do_) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t precitane = ::read(z, buffer, sizeof buffer);
        if (precitane < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (precitane == 0)
            return 0;
        for (ssize_t zapisane = 0; zapisane < precitane;) {
            const ssize_t kus = ::write(do_, buffer + zapisane, static_cast<size_t>(precitane - zapisane));
            if (kus < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            zapisane += kus;
        }
    }
}

} // namespace

std::optional<std::string> CestaVPriecinkuObrazkov(const std::string& priecinok, const std::string& subor) {
    std::error_code chybaKorena, chybaCesty;
    const fs::path koren = fs::absolute(bezKoncovehoOddelovaca(priecinok), chybaKorena).lexically_normal();
    const fs::path cesta = fs::absolute(subor, chybaCesty).lexically_normal();
    if (chybaKorena || chybaCesty)
        return std::nullopt;
    std::error_code chyba;
    // The lexical test needs no access to the disk; only when it fails are links resolved, as for
    // a file chosen as /data/obr/x.jpg when the folder is a link to /data/obr.
    if (auto v = relativna(koren, cesta))
        return v;
    const fs::path skutocnyKoren = fs::weakly_canonical(koren, chyba);
    if (chyba)
        return std::nullopt;
    const fs::path skutocnaCesta = fs::weakly_canonical(cesta, chyba);
    if (chyba)
        return std::nullopt;
    return relativna(skutocnyKoren, skutocnaCesta);
}

std::string NazovKopie(const std::string& nazov, int poradie) {
    if (poradie <= 1)
        return nazov;
    const fs::path p(nazov);
    return p.stem().string() + " (" + std::to_string(poradie) + ")" + p.extension().string();
}

TKopiaObrazka SkopirujDoPriecinkaObrazkov(const std::string& priecinok, const std::string& subor) {
    const int zdroj = ::open(subor.c_str(), O_RDONLY | O_CLOEXEC);
    if (zdroj < 0)
        return {errno, subor, {}};
    struct stat st {};
    const int chybaZdroja = ::fstat(zdroj, &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : ChybaNieJeObycajnySubor;
    if (chybaZdroja != 0) {
        ::close(zdroj);
        return {chybaZdroja, subor, {}};
    }

    const fs::path koren = bezKoncovehoOddelovaca(priecinok);
    std::error_code chyba;
    fs::create_directories(koren, chyba);
    if (chyba) {
        ::close(zdroj);
        return {chyba.value(), koren.string(), {}};
    }

    const std::string nazov = fs::path(subor).filename().string();
    for (int poradie = 1; poradie <= najviacPokusov; ++poradie) {
        const std::string meno = NazovKopie(nazov, poradie);
        const std::string ciel = (koren / meno).string();
        // With O_EXCL the open fails with EEXIST whenever the name exists, even as a dangling
        // link, so nothing is replaced; EEXIST moves on to the next name, any other error ends the
        // copy.
        const int kopia = ::open(ciel.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (kopia < 0) {
            if (errno == EEXIST)
                continue;
            const int dovod = errno;
            ::close(zdroj);
            return {dovod, ciel, {}};
        }
        int dovod = prenes(zdroj, kopia);
        // The close is checked too, since a failed close of a written file can mean its data is
        // lost; the copy's first error is the one reported.
        const int priZatvoreni = zavri(kopia);
        if (dovod == 0)
            dovod = priZatvoreni;
        ::close(zdroj);
        if (dovod != 0) {
            ::unlink(ciel.c_str());
            return {dovod, ciel, {}};
        }
        return {0, ciel, meno};
    }
    ::close(zdroj);
    // After 10000 taken names it gives up with EEXIST, reporting the path under the picture's own
    // name.
    return {EEXIST, (koren / nazov).string(), {}};
}
