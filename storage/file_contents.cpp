#include "storage/file_contents.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t VelkostKusu = 1 << 16;

int precitajOtvoreny(int subor, std::string& obsah) {
    struct stat st {};
    if (::fstat(subor, &st) == 0 && S_ISREG(st.st_mode))
        obsah.reserve(static_cast<std::size_t>(st.st_size) + VelkostKusu);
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
    // Non-blocking, so that a pipe picked by mistake cannot hang the program;
    // it makes no difference to a regular file.
    const int subor = ::open(cesta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (subor < 0)
        return errno;
    int chyba;
    try {
        chyba = precitajOtvoreny(subor, obsah);
    } catch (const std::bad_alloc&) {
        // A file larger than memory is a file we cannot read, not a crash.
        chyba = ENOMEM;
    }
    ::close(subor);
    if (chyba) {
        obsah.clear();
        obsah.shrink_to_fit();
    }
    return chyba;
}
