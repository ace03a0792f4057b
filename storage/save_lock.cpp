#include "storage/save_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono;

constexpr milliseconds KrokCakania{15};

bool jeTenIsty(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A lock file's time that is more than the age of a left-over lock away from
// now, either way: a clock set back or a file from a computer whose clock is
// far ahead does not keep the lock for ever.
bool jeOpusteny(const struct stat& st) {
    const auto cas = system_clock::time_point(
        duration_cast<system_clock::duration>(seconds(st.st_mtim.tv_sec) + nanoseconds(st.st_mtim.tv_nsec)));
    const auto vek = system_clock::now() - cas;
    return vek > TZamokUkladania::VekOpusteneho || vek < -TZamokUkladania::VekOpusteneho;
}

} // namespace

std::string TZamokUkladania::CestaZamku(const std::string& subor) {
    const auto lomka = subor.rfind('/');
    const std::size_t nazov = lomka == std::string::npos ? 0 : lomka + 1;
    return subor.substr(0, nazov) + '.' + subor.substr(nazov) + ".saving";
}

TZamokUkladania::TZamokUkladania(const std::string& subor, TSuborovySystem& system)
    : cesta_(CestaZamku(subor)), system_(system) {}

TZamokUkladania::~TZamokUkladania() {
    uvolni();
}

bool TZamokUkladania::Zamkni(milliseconds cakanie) {
    if (JeZamknuty())
        return true;
    const auto koniec = steady_clock::now() + cakanie;
    for (;;) {
        int subor = -1;
        const int chyba = system_.VytvorNovy(cesta_, subor);
        if (!chyba) {
            // Held for as long as the save runs, where the file system knows
            // such locks: a save slower than a minute is then never taken
            // for one that was cut off.
            ::flock(subor, LOCK_EX | LOCK_NB);
            subor_ = subor;
            return true;
        }
        if (chyba != EEXIST)
            return true;
        bool pockaj = false;
        switch (pozri()) {
        case TStavCudzieho::Zmizol:
            break;
        case TStavCudzieho::NieJeZamok:
            return true;
        case TStavCudzieho::Opusteny:
            pockaj = !odstranOpusteny();
            break;
        case TStavCudzieho::Drzany:
            pockaj = true;
            break;
        }
        // A name that just became free is tried again at once.
        if (!pockaj)
            continue;
        if (steady_clock::now() >= koniec)
            return false;
        std::this_thread::sleep_for(KrokCakania);
    }
}

TZamokUkladania::TStavCudzieho TZamokUkladania::pozri() const {
    struct stat st {};
    if (::lstat(cesta_.c_str(), &st) != 0)
        return errno == ENOENT ? TStavCudzieho::Zmizol : TStavCudzieho::NieJeZamok;
    // A folder or anything else of that name is nobody's lock, and nothing
    // the program may remove.
    if (!S_ISREG(st.st_mode))
        return TStavCudzieho::NieJeZamok;
    return jeOpusteny(st) ? TStavCudzieho::Opusteny : TStavCudzieho::Drzany;
}

bool TZamokUkladania::odstranOpusteny() const {
    const int subor = ::open(cesta_.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (subor < 0)
        return errno == ENOENT;
    bool volne = false;
    struct stat otvoreny {
    }, teraz{};
    // What was opened is judged again: another copy may have removed the old
    // lock and made its own meanwhile. A save still holding its lock keeps
    // it, however old; once this one holds the old file's lock, nobody else
    // removes it, so the name still leads to it when it goes.
    if (::fstat(subor, &otvoreny) == 0 && S_ISREG(otvoreny.st_mode) && jeOpusteny(otvoreny) &&
        !(::flock(subor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) && otvoreny.st_nlink > 0 &&
        ::lstat(cesta_.c_str(), &teraz) == 0 && jeTenIsty(otvoreny, teraz))
        volne = system_.Odstran(cesta_) == 0;
    ::close(subor);
    return volne;
}

void TZamokUkladania::uvolni() {
    if (subor_ < 0)
        return;
    // Removed while still held, and only while the name still leads to this
    // lock, so that it never takes another copy's lock with it.
    struct stat nas {
    }, teraz{};
    if (::fstat(subor_, &nas) == 0 && ::lstat(cesta_.c_str(), &teraz) == 0 && jeTenIsty(nas, teraz))
        system_.Odstran(cesta_);
    system_.Zatvor(subor_);
    subor_ = -1;
}
