#include "storage/file_stamping.h"

#include "storage/file_identity.h"
#include "storage/file_system.h"

#include <xxhash.h>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t VelkostKusu = 1 << 16;

TOdtlacokSuboru zoStat(const struct stat& st) {
    TOdtlacokSuboru odtlacok;
    odtlacok.Velkost = static_cast<uint64_t>(st.st_size);
    odtlacok.CasZmeny = static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    odtlacok.CasZmenyStavu = static_cast<int64_t>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    odtlacok.Zariadenie = static_cast<uint64_t>(st.st_dev);
    odtlacok.Uzol = static_cast<uint64_t>(st.st_ino);
    return odtlacok;
}

struct TUvolniStav {
    void operator()(XXH3_state_t* stav) const { XXH3_freeState(stav); }
};

// The hash of what remains to be read from an open file, the same as
// HashObsahu of those bytes.
int hashOtvoreneho(int subor, uint64_t& hash) {
    const std::unique_ptr<XXH3_state_t, TUvolniStav> stav(XXH3_createState());
    if (!stav || XXH3_64bits_reset(stav.get()) == XXH_ERROR)
        return ENOMEM;
    const auto kus = std::make_unique<char[]>(VelkostKusu);
    for (;;) {
        const ssize_t n = ::read(subor, kus.get(), VelkostKusu);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            break;
        XXH3_64bits_update(stav.get(), kus.get(), static_cast<std::size_t>(n));
    }
    hash = XXH3_64bits_digest(stav.get());
    return 0;
}

// A file gone from a folder that is still there was removed or renamed by
// someone; a folder that went with it is a save's own failure to report.
TZmenaSuboru zmiznuty(const std::string& cesta) {
    const auto lomka = cesta.find_last_of('/');
    const std::string priecinok = lomka == std::string::npos ? "." : cesta.substr(0, lomka + 1);
    struct stat st {};
    return ::stat(priecinok.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? TZmenaSuboru::Zmeneny
                                                                      : TZmenaSuboru::Nezistitelna;
}

} // namespace

uint64_t HashObsahu(std::string_view obsah) {
    return XXH3_64bits(obsah.data(), obsah.size());
}

std::optional<TOdtlacokSuboru> VlastnostiSuboru(const std::string& cesta) {
    struct stat st {};
    if (::stat(cesta.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    TOdtlacokSuboru odtlacok = zoStat(st);
    odtlacok.CielOdkazu = CielOdkazu(cesta);
    return odtlacok;
}

std::optional<TOdtlacokSuboru> ZistiOdtlacok(const std::string& cesta, int* chyba) {
    int dovod = 0;
    std::optional<TOdtlacokSuboru> odtlacok;
    // Non-blocking, so that a pipe put in the file's place cannot hang the
    // program; what was opened is checked before a byte is read.
    const int subor = ::open(cesta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (subor < 0) {
        dovod = errno;
    } else {
        struct stat st {};
        if (::fstat(subor, &st) != 0)
            dovod = errno;
        else if (!S_ISREG(st.st_mode))
            dovod = S_ISDIR(st.st_mode) ? EISDIR : ChybaNieJeObycajnySubor;
        else {
            uint64_t hash = 0;
            dovod = hashOtvoreneho(subor, hash);
            if (!dovod) {
                odtlacok = zoStat(st);
                odtlacok->Hash = hash;
                odtlacok->CielOdkazu = CielOdkazu(cesta);
            }
        }
        ::close(subor);
    }
    if (chyba)
        *chyba = dovod;
    return odtlacok;
}

TZmenaSuboru PorovnajSoSuborom(const TOdtlacokSuboru& zapamatany, const std::string& cesta) {
    struct stat st {};
    if (::stat(cesta.c_str(), &st) != 0)
        return errno == ENOENT ? zmiznuty(cesta) : TZmenaSuboru::Nezistitelna;
    if (!S_ISREG(st.st_mode))
        return TZmenaSuboru::Zmeneny;
    TOdtlacokSuboru teraz = zoStat(st);
    teraz.Hash = zapamatany.Hash;
    teraz.CielOdkazu = CielOdkazu(cesta);
    if (teraz == zapamatany)
        return TZmenaSuboru::Nezmeneny;
    // The same bytes behind a link someone put in the file's place are still
    // not the file this program read: a save would write through the link.
    if (teraz.CielOdkazu != zapamatany.CielOdkazu)
        return TZmenaSuboru::Zmeneny;
    int chyba = 0;
    const auto precitany = ZistiOdtlacok(cesta, &chyba);
    if (!precitany)
        return chyba == ENOENT                                       ? zmiznuty(cesta)
               : chyba == EISDIR || chyba == ChybaNieJeObycajnySubor ? TZmenaSuboru::Zmeneny
                                                                     : TZmenaSuboru::Nezistitelna;
    return precitany->Velkost == zapamatany.Velkost && precitany->Hash == zapamatany.Hash ? TZmenaSuboru::Nezmeneny
                                                                                          : TZmenaSuboru::Zmeneny;
}
