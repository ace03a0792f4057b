#pragma once

#include "core/file_stamp.h"

#include <memory>
#include <string>

class TDatabaza;

// The database's file as this program last read or wrote it, kept for a
// merge with what another computer saved over it since. It is kept as an
// open handle on that file rather than as its bytes: a save of anyone's
// writes a new file and renames it into the file's place, which leaves the
// old one whole for a handle still open on it, so the base costs neither
// memory nor a copy however large the database. The stamp's hash proves at
// the merge that the bytes are still those: a file written over in place,
// or a file system that does not keep a replaced file for its readers,
// gives no base, and the merge then asks about every difference instead.
class TZakladZlucenia {
public:
    // The file at `cesta` while it is still the one `odtlacok` describes
    // (the same device, node and size); nothing when it cannot be opened or
    // is another file already.
    static std::unique_ptr<TZakladZlucenia> Zapamataj(const std::string& cesta, const TOdtlacokSuboru& odtlacok);
    ~TZakladZlucenia();
    TZakladZlucenia(const TZakladZlucenia&) = delete;
    TZakladZlucenia& operator=(const TZakladZlucenia&) = delete;

    // The base read as a database, its picture folder that of `cesta`;
    // nothing when its bytes are not those the stamp hashed any more.
    std::unique_ptr<TDatabaza> Precitaj(const std::string& cesta) const;

private:
    TZakladZlucenia(int subor, TOdtlacokSuboru odtlacok) : subor_(subor), odtlacok_(std::move(odtlacok)) {}
    int subor_;
    TOdtlacokSuboru odtlacok_;
};
