#include "storage/file_lock.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// How often a lock that vanished or changed hands while being taken is tried
// again before the database goes without one.
constexpr int PocetPokusov = 4;

// The lock files this process holds, by device and file number: a lock file
// that names this process is one of its own only when it is among them;
// otherwise an earlier process of the same id left it.
class TDrzaneZamky {
public:
    void Pridaj(uint64_t zariadenie, uint64_t uzol) {
        const std::lock_guard zamok(mutex_);
        subory_.insert({zariadenie, uzol});
    }
    void Odober(uint64_t zariadenie, uint64_t uzol) {
        const std::lock_guard zamok(mutex_);
        subory_.erase({zariadenie, uzol});
    }
    bool Obsahuje(uint64_t zariadenie, uint64_t uzol) {
        const std::lock_guard zamok(mutex_);
        return subory_.contains({zariadenie, uzol});
    }

private:
    std::mutex mutex_;
    std::set<std::pair<uint64_t, uint64_t>> subory_;
};

TDrzaneZamky& drzaneZamky() {
    static TDrzaneZamky zamky;
    return zamky;
}

int64_t teraz() {
    struct timespec cas {};
    ::clock_gettime(CLOCK_REALTIME, &cas);
    return static_cast<int64_t>(cas.tv_sec) * 1'000'000'000 + cas.tv_nsec;
}

bool jeTo(const struct stat& st, const TPohladNaZamok& pohlad) {
    return static_cast<uint64_t>(st.st_dev) == pohlad.Zariadenie && static_cast<uint64_t>(st.st_ino) == pohlad.Uzol;
}

int zapisVsetko(int subor, const std::string& obsah) {
    std::size_t zapisane = 0;
    while (zapisane < obsah.size()) {
        const ssize_t n = ::write(subor, obsah.data() + zapisane, obsah.size() - zapisane);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC;
        zapisane += static_cast<std::size_t>(n);
    }
    return 0;
}

} // namespace

TZamokSuboru::TZamokSuboru(std::string cesta, TDrzitelZamku ja) : cesta_(std::move(cesta)), ja_(std::move(ja)) {}

TZamokSuboru::~TZamokSuboru() {
    uvolni();
}

TZamokSuboru::TVysledok TZamokSuboru::Zamkni() {
    drzitel_.reset();
    if (JeZamknuty()) {
        if (jeStaleNas()) {
            Obnov();
            return TVysledok::Zamknuty;
        }
        uvolni();
    }
    for (int pokus = 0; pokus < PocetPokusov; ++pokus) {
        int chyba = 0;
        if (vytvor(chyba))
            return TVysledok::Zamknuty;
        if (chyba != EEXIST)
            return TVysledok::Nedostupny;
        const TPohladNaZamok pohlad = PozriZamok(cesta_);
        switch (PosudZamok(pohlad, ja_, teraz(), drzaneZamky().Obsahuje(pohlad.Zariadenie, pohlad.Uzol))) {
        case TPosudokZamku::Volny:
            break;
        case TPosudokZamku::Drzany:
            drzitel_ = pohlad.Drzitel;
            return TVysledok::DrziInyProgram;
        case TPosudokZamku::NieJeZamok:
            return TVysledok::Nedostupny;
        case TPosudokZamku::Opusteny:
            if (odstranOpusteny(pohlad))
                break;
            // Held after all, by a copy that keeps it locked: a holder it
            // names is asked about like any other.
            return drzitel_ ? TVysledok::DrziInyProgram : TVysledok::Nedostupny;
        }
    }
    return TVysledok::Nedostupny;
}

void TZamokSuboru::Obnov() {
    if (JeZamknuty())
        ::futimens(subor_, nullptr);
}

bool TZamokSuboru::jeStaleNas() const {
    struct stat nas {
    }, teraz{};
    return ::fstat(subor_, &nas) == 0 && ::lstat(cesta_.c_str(), &teraz) == 0 && nas.st_dev == teraz.st_dev &&
           nas.st_ino == teraz.st_ino;
}

bool TZamokSuboru::odstranOpusteny(const TPohladNaZamok& pohlad) {
    struct stat st {};
    const int subor = ::open(cesta_.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (subor < 0) {
        if (errno == ENOENT)
            return true;
        // A lock this user may not read still goes: its folder decides that.
        return errno == EACCES && ::lstat(cesta_.c_str(), &st) == 0 && jeTo(st, pohlad) &&
               ::unlink(cesta_.c_str()) == 0;
    }
    bool volne = false;
    // Only the file that was judged, and only while nobody holds it: once
    // this process holds it, no other copy removes it, so the name still
    // leads to it when it goes.
    if (::fstat(subor, &st) == 0 && S_ISREG(st.st_mode) && jeTo(st, pohlad)) {
        if (::flock(subor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            drzitel_ = pohlad.Drzitel;
        else if (st.st_nlink > 0 && ::lstat(cesta_.c_str(), &st) == 0 && jeTo(st, pohlad))
            volne = ::unlink(cesta_.c_str()) == 0;
    }
    ::close(subor);
    return volne;
}

bool TZamokSuboru::vytvor(int& chyba) {
    const int subor = ::open(cesta_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (subor < 0) {
        chyba = errno;
        return false;
    }
    // Locked for the system as long as it is held, as older copies lock
    // theirs: they never remove a lock that is locked.
    ::flock(subor, LOCK_EX | LOCK_NB);
    struct stat st {};
    chyba = zapisVsetko(subor, ObsahZamku(ja_));
    if (!chyba && ::fstat(subor, &st) != 0)
        chyba = errno;
    if (chyba) {
        // A lock that names nobody would stand in everyone's way.
        ::unlink(cesta_.c_str());
        ::close(subor);
        return false;
    }
    ::fdatasync(subor);
    subor_ = subor;
    drzaneZamky().Pridaj(static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino));
    return true;
}

void TZamokSuboru::uvolni() {
    if (subor_ < 0)
        return;
    struct stat st {};
    const bool mamStav = ::fstat(subor_, &st) == 0;
    // Removed while still locked, and only while the name still leads to
    // this lock, so that another copy's new lock never goes with it.
    if (jeStaleNas())
        ::unlink(cesta_.c_str());
    ::close(subor_);
    subor_ = -1;
    if (mamStav)
        drzaneZamky().Odober(static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino));
}
