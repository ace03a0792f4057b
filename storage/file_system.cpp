#include "storage/file_system.h"

#include "storage/file_identity.h"

#include <cerrno>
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
        // A dangling link has no target to update; the save then replaces it.
        if (::stat(cesta.c_str(), &st) != 0)
            return cesta;
        return SkutocnaCesta(cesta);
    }

    int OverZapis(const std::string& cesta) override {
        struct stat st {};
        // Anything but an existing regular file is left to the steps that
        // follow, which report it with the system's own reason.
        if (::stat(cesta.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            return 0;
        // The superuser may open anything, so only the permission bits say
        // what the file's owner meant: a file nobody may write is kept.
        if (::geteuid() == 0)
            return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) ? 0 : ChybaSuborLenNaCitanie;
        // Anyone else asks the system, which also knows access lists.
        if (::faccessat(AT_FDCWD, cesta.c_str(), W_OK, AT_EACCESS) == 0)
            return 0;
        if (errno == EACCES || errno == EPERM)
            return ChybaSuborLenNaCitanie;
        return errno == EROFS ? EROFS : 0;
    }

    int VytvorBezmenny(const std::string& priecinok, int& subor) override {
#ifdef O_TMPFILE
        subor = ::open(priecinok.empty() ? "." : priecinok.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        return subor < 0 ? errno : 0;
#else
        subor = -1;
        return EOPNOTSUPP;
#endif
    }

    int Pomenuj(int subor, const std::string& cesta) override {
        // Through the descriptor's entry in /proc, which needs no privilege;
        // without /proc mounted, by the descriptor itself, which needs one.
        const std::string vProc = "/proc/self/fd/" + std::to_string(subor);
        if (::linkat(AT_FDCWD, vProc.c_str(), AT_FDCWD, cesta.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        int chyba = errno;
#ifdef AT_EMPTY_PATH
        if (chyba == ENOENT && ::access("/proc/self/fd", F_OK) != 0)
            chyba = ::linkat(subor, "", AT_FDCWD, cesta.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
#endif
        return chyba;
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

    int Synchronizuj(int subor) override {
        return ::fsync(subor) == 0 ? 0 : errno;
    }

    int Zatvor(int subor) override {
        // The descriptor is gone even when close reports an error, so it is
        // never retried; the error itself still fails the save (NFS reports
        // failed writes here).
        return ::close(subor) == 0 ? 0 : errno;
    }

    int Premenuj(const std::string& z, const std::string& na) override {
        return ::rename(z.c_str(), na.c_str()) == 0 ? 0 : errno;
    }

    int Odstran(const std::string& cesta) override {
        return ::unlink(cesta.c_str()) == 0 ? 0 : errno;
    }

    int SynchronizujPriecinok(const std::string& priecinok) override {
        const int p = ::open(priecinok.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (p < 0)
            return errno;
        const int chyba = ::fsync(p) == 0 ? 0 : errno;
        ::close(p);
        return chyba;
    }

    int Prepoj(const std::string& z, const std::string& na) override {
        return ::link(z.c_str(), na.c_str()) == 0 ? 0 : errno;
    }

    int VytvorPriecinok(const std::string& priecinok) override {
        return ::mkdir(priecinok.c_str(), 0777) == 0 ? 0 : errno;
    }
};

// The reasons a user may meet while opening or saving, in words.
const char* znamyPopis(int chyba) {
    switch (chyba) {
    case ChybaNieJeObycajnySubor:
        return "nie je to obyčajný súbor";
    case ChybaSuborLenNaCitanie:
        return "súbor je len na čítanie";
    case ChybaSymbolickyOdkaz:
        return "súbor je symbolický odkaz";
    case ChybaSuborSaZmenil:
        return "súbor medzitým zmenil iný program";
    case ChybaUkladaInyProgram:
        return "súbor práve ukladá iný program Zelvora, skúste to o chvíľu znova";
    case EACCES:
        return "prístup odmietnutý";
    case EPERM:
        return "operácia nie je povolená";
    case ENOENT:
        return "súbor alebo priečinok neexistuje";
    case ENOTDIR:
        return "niektorá časť cesty nie je priečinok";
    case EISDIR:
        return "na tomto mieste je priečinok, nie súbor";
    case EEXIST:
        return "súbor už existuje";
    case ENOTEMPTY:
        return "priečinok nie je prázdny";
    case ENOSPC:
        return "na disku nie je voľné miesto";
    case EDQUOT:
        return "prekročená kvóta disku";
    case EROFS:
        return "disk je iba na čítanie";
    case EFBIG:
        return "súbor je príliš veľký";
    case EOVERFLOW:
        return "súbor je pre tento systém príliš veľký";
    case ENAMETOOLONG:
        return "príliš dlhý názov súboru";
    case EILSEQ:
        return "názov súboru obsahuje neplatný znak";
    case EIO:
        return "chyba pri čítaní alebo zápise na disk";
    case EMFILE:
    case ENFILE:
        return "príliš veľa otvorených súborov";
    case ENOMEM:
        return "nedostatok pamäte";
    case ENOBUFS:
        return "nedostatok systémových prostriedkov";
    case EBUSY:
    case ETXTBSY:
        return "súbor je práve používaný";
    case EAGAIN:
        return "súbor je dočasne nedostupný, skúste to znova";
    case EINTR:
        return "operácia bola prerušená";
    case ECANCELED:
        return "operácia bola zrušená";
    case ELOOP:
        return "príliš veľa symbolických odkazov v ceste";
    case EMLINK:
        return "súbor má príliš veľa odkazov";
    case EXDEV:
        return "súbor nemožno presunúť na iný disk";
    case ENXIO:
    case ENODEV:
        return "zariadenie neexistuje alebo nie je pripojené";
    case EINVAL:
        return "systém odmietol neplatnú požiadavku";
    case ENOSYS:
    case EOPNOTSUPP:
        return "systém túto operáciu nepodporuje";
    case ENOLCK:
        return "súbor sa nedá zamknúť";
    case EDEADLK:
        return "súbor je zamknutý iným programom";
    case EPIPE:
        return "spojenie bolo prerušené";
    case EBADMSG:
        return "údaje sú poškodené";
    case ENODATA:
        return "údaje nie sú k dispozícii";
    case ENETDOWN:
    case ENETUNREACH:
        return "sieť je nedostupná";
    case ENOTCONN:
    case ECONNRESET:
    case ECONNABORTED:
    case ENOLINK:
        return "spojenie so vzdialeným počítačom sa prerušilo";
    case ECONNREFUSED:
        return "vzdialený počítač odmietol spojenie";
    case EHOSTDOWN:
    case EHOSTUNREACH:
        return "vzdialený počítač je nedostupný";
    case ETIMEDOUT:
        return "vypršal čas na odpoveď";
    case ESTALE:
        return "súbor na sieťovom disku už nie je dostupný";
#ifdef EREMOTEIO
    case EREMOTEIO:
        return "chyba pri čítaní alebo zápise na vzdialený disk";
#endif
#ifdef EUCLEAN
    case EUCLEAN:
        return "súborový systém je poškodený";
#endif
#ifdef ENOMEDIUM
    case ENOMEDIUM:
        return "v mechanike nie je médium";
#endif
#ifdef EMEDIUMTYPE
    case EMEDIUMTYPE:
        return "nesprávny druh média";
#endif
    default:
        return nullptr;
    }
}

} // namespace

TSuborovySystem& SystemovySuborovySystem() {
    static TPosixSuborovySystem system;
    return system;
}

std::string PopisChyby(int chyba) {
    // The user reads these in a Slovak message box, so they are in Slovak
    // whatever the system's language. A reason the program has no words for
    // still gets a sentence; its code helps whoever looks into it.
    if (const char* popis = znamyPopis(chyba))
        return popis;
    return "systém ohlásil neočakávanú chybu (kód " + std::to_string(chyba) + ")";
}
