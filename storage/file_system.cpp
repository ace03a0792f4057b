#include "storage/file_system.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class TPosixSuborovySystem final : public TSuborovySystem {
public:
    std::string Ciel(const std::string& cesta) override {
        struct stat st {};
        if (::lstat(cesta.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return cesta;
        char skutocna[PATH_MAX];
        // A dangling link has no target to update; the save then replaces it.
        if (!::realpath(cesta.c_str(), skutocna))
            return cesta;
        return skutocna;
    }

    int VytvorNovy(const std::string& cesta, int& subor) override {
        subor = ::open(cesta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return subor < 0 ? errno : 0;
    }

    int PrevezmiPrava(int subor, const std::string& vzor) override {
        struct stat st {};
        if (::stat(vzor.c_str(), &st) != 0)
            return errno;
        return ::fchmod(subor, st.st_mode & 07777) == 0 ? 0 : errno;
    }

    int Zapis(int subor, const char* data, std::size_t dlzka, std::size_t& zapisane) override {
        zapisane = 0;
        for (;;) {
            const ssize_t n = ::write(subor, data, dlzka);
            if (n >= 0) {
                zapisane = static_cast<std::size_t>(n);
                return 0;
            }
            if (errno != EINTR)
                return errno;
        }
    }

    int Synchronizuj(int subor) override { return ::fsync(subor) == 0 ? 0 : errno; }

    int Zatvor(int subor) override {
        // The descriptor is gone even when close reports an error, so it is
        // never retried; the error itself still fails the save (NFS reports
        // failed writes here).
        return ::close(subor) == 0 ? 0 : errno;
    }

    int Premenuj(const std::string& z, const std::string& na) override {
        return ::rename(z.c_str(), na.c_str()) == 0 ? 0 : errno;
    }

    int Odstran(const std::string& cesta) override { return ::unlink(cesta.c_str()) == 0 ? 0 : errno; }

    int SynchronizujPriecinok(const std::string& priecinok) override {
        const int p = ::open(priecinok.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (p < 0)
            return errno;
        const int chyba = ::fsync(p) == 0 ? 0 : errno;
        ::close(p);
        return chyba;
    }
};

} // namespace

TSuborovySystem& SystemovySuborovySystem() {
    static TPosixSuborovySystem system;
    return system;
}

std::string PopisChyby(int chyba) {
    // The user reads these in a Slovak message box, so the common reasons are
    // in Slovak whatever the system's language; any other keeps its number.
    switch (chyba) {
    case EACCES:
    case EPERM:
        return "prístup odmietnutý";
    case ENOENT:
        return "súbor alebo priečinok neexistuje";
    case ENOTDIR:
        return "niektorá časť cesty nie je priečinok";
    case EISDIR:
        return "na tomto mieste je priečinok, nie súbor";
    case ENOSPC:
        return "na disku nie je voľné miesto";
    case EDQUOT:
        return "prekročená kvóta disku";
    case EROFS:
        return "disk je iba na čítanie";
    case EFBIG:
        return "súbor je príliš veľký";
    case ENAMETOOLONG:
        return "príliš dlhý názov súboru";
    case EIO:
        return "chyba pri čítaní alebo zápise na disk";
    case EMFILE:
    case ENFILE:
        return "príliš veľa otvorených súborov";
    case ENOMEM:
        return "nedostatok pamäte";
    case EBUSY:
    case ETXTBSY:
        return "súbor je práve používaný";
    case ELOOP:
        return "príliš veľa symbolických odkazov v ceste";
    case EXDEV:
        return "súbor nemožno presunúť na iný disk";
    default:
        return "systémová chyba č. " + std::to_string(chyba);
    }
}
