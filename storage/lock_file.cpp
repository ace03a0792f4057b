/*
 * Looks at a lock file and judges it. PozriZamok takes the file's kind, change time and identity
 * and, for a small regular file, the holder it names. PosudZamok then weighs that look against
 * this program's own holder and the present time, to say whether the lock is free, held, left
 * behind or no lock at all.
 */
#include "storage/lock_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int64_t nanosekundy(const struct timespec& cas) {
    return static_cast<int64_t>(cas.tv_sec) * 1'000'000'000 + cas.tv_nsec;
}

// At most NajvacsiZamok bytes of an open regular file; nothing when it holds
// more, or a read fails.
std::optional<std::string> precitajMaly(int subor) {
    // One byte beyond the limit is asked for, so a file that fills the buffer proves to be larger
    // than NajvacsiZamok.
    std::string obsah(NajvacsiZamok + 1, '\0');
    std::size_t precitane = 0;
    while (precitane < obsah.size()) {
        const ssize_t n = ::read(subor, obsah.data() + precitane, obsah.size() - precitane);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (n == 0)
            break;
        precitane += static_cast<std::size_t>(n);
    }
    if (precitane > NajvacsiZamok)
        return std::nullopt;
    obsah.resize(precitane);
    return obsah;
}

} // namespace

TPohladNaZamok PozriZamok(const std::string& cesta) {
    TPohladNaZamok pohlad;
    struct stat st {};
    if (::lstat(cesta.c_str(), &st) != 0) {
        pohlad.Druh = errno == ENOENT ? TPohladNaZamok::TDruh::Ziadny : TPohladNaZamok::TDruh::Cudzi;
        return pohlad;
    }
    if (!S_ISREG(st.st_mode)) {
        pohlad.Druh = TPohladNaZamok::TDruh::Cudzi;
        return pohlad;
    }
    pohlad.Druh = TPohladNaZamok::TDruh::Subor;
    pohlad.CasZmeny = nanosekundy(st.st_mtim);
    pohlad.Zariadenie = static_cast<uint64_t>(st.st_dev);
    pohlad.Uzol = static_cast<uint64_t>(st.st_ino);
    // A file that is too large keeps no holder, and PosudZamok then judges it by its age alone.
    if (static_cast<uint64_t>(st.st_size) > NajvacsiZamok)
        return pohlad;
    // Not blocking and not following a link: a pipe or a link put in its
    // place since the look above opens at once, or not at all, and is
    // caught by its kind below.
    const int subor = ::open(cesta.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (subor < 0)
        return pohlad;
    struct stat otvoreny {};
    // The opened file must be the one lstat saw, with the same device and inode, so a file swapped
    // in between is not read as this lock's holder.
    if (::fstat(subor, &otvoreny) == 0 && S_ISREG(otvoreny.st_mode) && otvoreny.st_dev == st.st_dev &&
        otvoreny.st_ino == st.st_ino)
        if (const auto obsah = precitajMaly(subor))
            pohlad.Drzitel = PrecitajDrzitela(*obsah);
    ::close(subor);
    return pohlad;
}

TPosudokZamku PosudZamok(const TPohladNaZamok& pohlad, const TDrzitelZamku& ja, int64_t teraz, bool drziTentoProces) {
    switch (pohlad.Druh) {
    case TPohladNaZamok::TDruh::Ziadny:
        return TPosudokZamku::Volny;
    case TPohladNaZamok::TDruh::Cudzi:
        return TPosudokZamku::NieJeZamok;
    case TPohladNaZamok::TDruh::Subor:
        break;
    }
    const int64_t den = std::chrono::duration_cast<std::chrono::nanoseconds>(VekOpustenehoZamku).count();
    const int64_t vek = teraz - pohlad.CasZmeny;
    // A change time more than VekOpustenehoZamku away in either direction, one in the future
    // included, counts as old.
    const bool stary = vek > den || vek < -den;
    if (!pohlad.Drzitel)
        return stary ? TPosudokZamku::Opusteny : TPosudokZamku::NieJeZamok;
    const TDrzitelZamku& drzitel = *pohlad.Drzitel;
    if (!JeNaTomPocitaci(drzitel, ja))
        return stary ? TPosudokZamku::Opusteny : TPosudokZamku::Drzany;
    // For the same process number on this computer, the caller's drziTentoProces alone decides
    // whether the lock is held.
    if (drzitel.Proces == ja.Proces)
        return drziTentoProces ? TPosudokZamku::Drzany : TPosudokZamku::Opusteny;
    return Bezi(drzitel, ja) ? TPosudokZamku::Drzany : TPosudokZamku::Opusteny;
}
