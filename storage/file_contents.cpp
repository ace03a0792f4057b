#include "storage/file_contents.h"

#include "storage/file_system.h"

#include "core/huge_pages.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t VelkostKusu = 1 << 16;

// Only a regular file has an end that comes at once: a device can give bytes
// for ever (/dev/zero) and a pipe none until its writer sends them.
int overDruh(const struct stat& st) {
    if (S_ISREG(st.st_mode))
        return 0;
    return S_ISDIR(st.st_mode) ? EISDIR : ChybaNieJeObycajnySubor;
}

int precitajOtvoreny(int subor, std::size_t velkost, std::string& obsah) {
    obsah.reserve(velkost + VelkostKusu);
    // A large database is read into pages that nothing has touched yet.
    PoradVelkeStranky(obsah.data(), obsah.capacity());
    for (;;) {
        const std::size_t doteraz = obsah.size();
        obsah.resize(doteraz + VelkostKusu);
        const ssize_t n = ::read(subor, obsah.data() + doteraz, VelkostKusu);
        if (n < 0) {
            obsah.resize(doteraz);
            if (errno == EINTR)
                continue;
            return errno;
        }
        obsah.resize(doteraz + static_cast<std::size_t>(n));
        if (n == 0)
            return 0;
    }
}

} // namespace

int PrecitajSubor(const std::string& cesta, std::string& obsah) {
    obsah.clear();
    // Looked at before it is opened, because opening some devices already
    // does something (a tape rewinds).
    struct stat st {};
    if (::stat(cesta.c_str(), &st) != 0)
        return errno;
    if (const int chyba = overDruh(st))
        return chyba;
    // Non-blocking, so that a pipe put in the file's place meanwhile cannot
    // hang the program; it makes no difference to a regular file.
    const int subor = ::open(cesta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (subor < 0)
        return errno;
    // What counts is what was opened, not what the name meant a moment ago.
    int chyba = ::fstat(subor, &st) == 0 ? overDruh(st) : errno;
    if (!chyba) {
        try {
            chyba = precitajOtvoreny(subor, static_cast<std::size_t>(st.st_size), obsah);
        } catch (const std::bad_alloc&) {
            // A file larger than memory is a file we cannot read, not a crash.
            chyba = ENOMEM;
        } catch (const std::length_error&) {
            chyba = ENOMEM;
        }
    }
    ::close(subor);
    if (chyba) {
        obsah.clear();
        obsah.shrink_to_fit();
    }
    return chyba;
}
