#pragma once

#include "storage/lock_file.h"
#include "storage/lock_holder.h"

#include <optional>
#include <string>

// A lock file that this process holds (a database's: ".domov.dat.lock"),
// made only where none is, naming its holder (lock_holder.h), and kept
// locked for the system while held so that no other copy removes it as one
// left behind. Released when this object goes.
class TZamokSuboru {
public:
    explicit TZamokSuboru(std::string cesta, TDrzitelZamku ja = TentoProgram());
    ~TZamokSuboru();
    TZamokSuboru(const TZamokSuboru&) = delete;
    TZamokSuboru& operator=(const TZamokSuboru&) = delete;

    enum class TVysledok {
        Zamknuty,
        // A copy of the program that runs holds it (Drzitel names it).
        DrziInyProgram,
        // No lock can be had here (a folder the user may not write to,
        // something that is no lock in its place): the database is used
        // without one.
        Nedostupny,
    };
    // Takes the lock at once, without waiting, taking over one left behind
    // (lock_file.h); a lock already held is renewed, or taken again when
    // someone removed it meanwhile.
    TVysledok Zamkni();
    bool JeZamknuty() const { return subor_ >= 0; }
    // Gives the held lock's file the present time.
    void Obnov();

    // After DrziInyProgram: the holder its file names.
    const std::optional<TDrzitelZamku>& Drzitel() const { return drzitel_; }
    const std::string& Cesta() const { return cesta_; }

private:
    bool jeStaleNas() const;
    // Removes a lock that was judged left behind, if it still is the file
    // that was judged and nobody holds it; true when its name is free.
    bool odstranOpusteny(const TPohladNaZamok& pohlad);
    bool vytvor(int& chyba);
    void uvolni();

    const std::string cesta_;
    const TDrzitelZamku ja_;
    int subor_ = -1;
    std::optional<TDrzitelZamku> drzitel_;
};
