#include "storage/lock_holder.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The first `najviac` bytes of a small system file; empty when it cannot be
// read.
std::string prvychBajtov(const char* cesta, std::size_t najviac) {
    const int subor = ::open(cesta, O_RDONLY | O_CLOEXEC);
    if (subor < 0)
        return {};
    std::string v(najviac, '\0');
    const ssize_t n = ::read(subor, v.data(), najviac);
    ::close(subor);
    v.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return v;
}

// The computer's id where the system keeps it: dbus's copy first, as the
// toolkit's older copies of the program read it.
std::string idPocitaca() {
    for (const char* cesta : {"/var/lib/dbus/machine-id", "/etc/machine-id", "/usr/local/var/lib/dbus/machine-id"}) {
        std::string id = prvychBajtov(cesta, 32);
        if (!id.empty())
            return id;
    }
    return {};
}

std::string idSpustenia() {
    std::string id = prvychBajtov("/proc/sys/kernel/random/boot_id", 36);
    return id.size() == 36 ? id : std::string();
}

std::string menoPocitaca() {
    char meno[HOST_NAME_MAX + 1] = {};
    if (::gethostname(meno, sizeof meno - 1) != 0)
        return {};
    return meno;
}

std::string_view nazovSuboru(std::string_view cesta) {
    const auto lomka = cesta.rfind('/');
    return lomka == std::string_view::npos ? cesta : cesta.substr(lomka + 1);
}

// The file name of the program a process runs; empty when it cannot be
// told.
std::string programProcesu(int64_t proces) {
    const std::string odkaz = "/proc/" + std::to_string(proces) + "/exe";
    char ciel[PATH_MAX];
    const ssize_t n = ::readlink(odkaz.c_str(), ciel, sizeof ciel);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof ciel)
        return {};
    std::string_view program(ciel, static_cast<std::size_t>(n));
    // A program replaced on the disk since it started still runs.
    constexpr std::string_view zmazany = " (deleted)";
    if (program.ends_with(zmazany))
        program.remove_suffix(zmazany.size());
    return std::string(nazovSuboru(program));
}

// The lines of a lock file; a line break at its end ends the last line.
std::string_view riadok(std::string_view& obsah) {
    const auto koniec = obsah.find('\n');
    std::string_view r = obsah.substr(0, koniec);
    obsah.remove_prefix(koniec == std::string_view::npos ? obsah.size() : koniec + 1);
    if (r.ends_with('\r'))
        r.remove_suffix(1);
    return r;
}

} // namespace

TDrzitelZamku TentoProgram() {
    TDrzitelZamku ja;
    ja.Proces = ::getpid();
    ja.Program = programProcesu(ja.Proces);
    ja.Pocitac = menoPocitaca();
    ja.IdPocitaca = idPocitaca();
    ja.IdSpustenia = idSpustenia();
    return ja;
}

std::string ObsahZamku(const TDrzitelZamku& d) {
    return std::to_string(d.Proces) + '\n' + d.Program + '\n' + d.Pocitac + '\n' + d.IdPocitaca + '\n' + d.IdSpustenia +
           '\n';
}

std::optional<TDrzitelZamku> PrecitajDrzitela(std::string_view obsah) {
    TDrzitelZamku d;
    const std::string_view proces = riadok(obsah);
    const auto [koniec, chyba] = std::from_chars(proces.data(), proces.data() + proces.size(), d.Proces);
    if (proces.empty() || chyba != std::errc() || koniec != proces.data() + proces.size() || d.Proces <= 0)
        return std::nullopt;
    d.Program = riadok(obsah);
    d.Pocitac = riadok(obsah);
    if (d.Pocitac.empty())
        return std::nullopt;
    d.IdPocitaca = riadok(obsah);
    d.IdSpustenia = riadok(obsah);
    return d;
}

bool JeNaTomPocitaci(const TDrzitelZamku& drzitel, const TDrzitelZamku& ja) {
    if (!drzitel.IdPocitaca.empty() && !ja.IdPocitaca.empty())
        return drzitel.IdPocitaca == ja.IdPocitaca;
    return drzitel.Pocitac == ja.Pocitac;
}

bool Bezi(const TDrzitelZamku& drzitel, const TDrzitelZamku& ja) {
    // The computer has started again since: nothing of before runs.
    if (!drzitel.IdSpustenia.empty() && !ja.IdSpustenia.empty() && drzitel.IdSpustenia != ja.IdSpustenia)
        return false;
    if (drzitel.Proces > INT_MAX || (::kill(static_cast<pid_t>(drzitel.Proces), 0) != 0 && errno == ESRCH))
        return false;
    const std::string program = programProcesu(drzitel.Proces);
    return program.empty() || program == nazovSuboru(drzitel.Program);
}
