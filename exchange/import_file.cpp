#include "exchange/import_file.h"

#include "storage/file_contents.h"
#include "storage/file_system.h"

#include <sys/stat.h>

#include <cerrno>

TSuborNaImport PrecitajSuborNaImport(const std::string& cesta) {
    TSuborNaImport subor;
    // The size is looked at first, so a huge file costs nothing; the reading
    // itself stops at the same limit, for a file that grows meanwhile.
    struct stat udaje {};
    if (::stat(cesta.c_str(), &udaje) == 0 && S_ISREG(udaje.st_mode) &&
        static_cast<std::uint64_t>(udaje.st_size) > NajvacsiSuborNaImport) {
        subor.Chyba = "Súbor je príliš veľký na import.";
        return subor;
    }
    if (const int chyba = PrecitajSubor(cesta, subor.Obsah)) {
        subor.Obsah.clear();
        subor.Chyba = "Súbor sa nepodarilo prečítať.\n\nSúbor: " + cesta + "\nDôvod: " + PopisChyby(chyba);
        return subor;
    }
    if (subor.Obsah.size() > NajvacsiSuborNaImport) {
        subor.Obsah.clear();
        subor.Chyba = "Súbor je príliš veľký na import.";
    }
    return subor;
}
