/*
 * Keeps an open descriptor on the database file as a merge base and later reads it back as a
 * database. Zapamataj opens the path and checks through fstat that the file it got is a regular
 * one with the stamp's device, node and size. Precitaj reads exactly that many bytes, compares
 * their hash with the stamp's, and only then parses them.
 */
#include "storage/merge_base.h"

#include "core/database.h"
#include "storage/database_reader.h"
#include "storage/file_stamping.h"
#include "storage/paths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::unique_ptr<TZakladZlucenia> TZakladZlucenia::Zapamataj(const std::string& cesta, const TOdtlacokSuboru& odtlacok) {
    // O_NONBLOCK keeps the open from waiting when a pipe or device stands at the path; the S_ISREG
    // test then refuses it.
    const int subor = ::open(cesta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (subor < 0)
        return nullptr;
    struct stat st {};
    if (::fstat(subor, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_dev) != odtlacok.Zariadenie ||
        static_cast<uint64_t>(st.st_ino) != odtlacok.Uzol || static_cast<uint64_t>(st.st_size) != odtlacok.Velkost) {
        ::close(subor);
        return nullptr;
    }
    return std::unique_ptr<TZakladZlucenia>(new TZakladZlucenia(subor, odtlacok));
}

TZakladZlucenia::~TZakladZlucenia() {
    ::close(subor_);
}

std::unique_ptr<TDatabaza> TZakladZlucenia::Precitaj(const std::string& cesta) const {
    std::string bajty(odtlacok_.Velkost, '\0');
    std::size_t precitane = 0;
    while (precitane < bajty.size()) {
        // pread reads at an explicit offset and leaves the descriptor's position alone, so every
        // call of Precitaj starts again at byte zero.
        const ssize_t n =
            ::pread(subor_, bajty.data() + precitane, bajty.size() - precitane, static_cast<off_t>(precitane));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return nullptr;
        precitane += static_cast<std::size_t>(n);
    }
    if (HashObsahu(bajty) != odtlacok_.Hash)
        return nullptr;
    auto zaklad = std::make_unique<TDatabaza>(false, false, false, std::string());
    if (!NacitajZBajtov(*zaklad, std::move(bajty)))
        return nullptr;
    NastavSubor(*zaklad, cesta);
    return zaklad;
}
