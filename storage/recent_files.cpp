/*
 * Reads, extends and writes the list of databases opened last, kept as one path a line. Reading
 * gives up on anything but a regular file of at most 64 KiB, then splits it into lines, dropping
 * carriage returns, empty lines and any path that JeTenIstySubor matches to one already taken,
 * until five are kept. Adding puts the new path, made absolute, first and drops the older entries
 * JeTenIstySubor matches to it. Writing ends every path with "\n" and hands the text to
 * ZapisSuborBezpecne with TOdkazNaSubor::Nahradit.
 */
#include "storage/recent_files.h"

#include "storage/file_contents.h"
#include "storage/file_identity.h"
#include "storage/safe_file_writer.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace {

// Five paths of the longest a system allows, with room to spare: anything
// larger is no list of this program's.
constexpr off_t najvacsiSubor = 64 * 1024;

bool jeVZozname(const std::vector<std::string>& zoznam, const std::string& cesta) {
    return std::any_of(zoznam.begin(), zoznam.end(),
                       [&cesta](const std::string& c) { return JeTenIstySubor(c, cesta); });
}

} // namespace

std::string CestaNaposledyOtvorenych(const std::string& suborNastaveni) {
    const std::string::size_type lomka = suborNastaveni.rfind('/');
    if (lomka == std::string::npos)
        return SuborNaposledyOtvorenych;
    return suborNastaveni.substr(0, lomka + 1) + SuborNaposledyOtvorenych;
}

std::vector<std::string> PrecitajNaposledyOtvorene(const std::string& cesta) {
    struct stat st {};
    // stat follows links, so a link to a regular file is read, while a folder or device gives an
    // empty list without being opened.
    if (::stat(cesta.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > najvacsiSubor)
        return {};
    std::string obsah;
    if (PrecitajSubor(cesta, obsah) != 0)
        return {};
    std::vector<std::string> zoznam;
    std::string::size_type od = 0;
    // Once five paths are kept, the rest of the file is never looked at.
    while (od < obsah.size() && zoznam.size() < PocetNaposledyOtvorenych) {
        std::string::size_type koniec = obsah.find('\n', od);
        if (koniec == std::string::npos)
            koniec = obsah.size();
        std::string riadok = obsah.substr(od, koniec - od);
        // On the last line without "\n", koniec is the size, so od goes one past it and the loop
        // ends.
        od = koniec + 1;
        if (!riadok.empty() && riadok.back() == '\r')
            riadok.pop_back();
        if (!riadok.empty() && !jeVZozname(zoznam, riadok))
            zoznam.push_back(std::move(riadok));
    }
    return zoznam;
}

std::vector<std::string> PridajNaposledyOtvoreny(const std::vector<std::string>& zoznam, const std::string& subor) {
    if (subor.empty() || subor.find_first_of("\r\n") != std::string::npos)
        return zoznam;
    // The list outlives the working directory the path was relative to.
    std::error_code chyba;
    const std::filesystem::path absolutna = std::filesystem::absolute(subor, chyba);
    // When the absolute path cannot be made, the path as given is kept.
    std::vector<std::string> novy = {chyba ? subor : absolutna.lexically_normal().string()};
    for (const std::string& cesta : zoznam) {
        // The new path takes one of the five places, so at most four older ones follow it.
        if (novy.size() == PocetNaposledyOtvorenych)
            break;
        if (!JeTenIstySubor(cesta, novy.front()))
            novy.push_back(cesta);
    }
    return novy;
}

bool ZapisNaposledyOtvorene(const std::string& cesta, const std::vector<std::string>& zoznam, std::string* dovod) {
    std::string obsah;
    for (const std::string& riadok : zoznam)
        obsah += riadok + '\n';
    return ZapisSuborBezpecne(cesta, obsah, dovod, SystemovySuborovySystem(), TOdkazNaSubor::Nahradit);
}
