#pragma once

#include "storage/file_system.h"

#include <chrono>
#include <string>

// The lock a save holds beside the file it replaces, from its look at the
// file until its new content has taken the file's name: two copies of the
// program (on this computer or on two sharing the folder) that save one
// database at the same moment then take turns, and the second one sees what
// the first wrote instead of writing over it unseen. It is a hidden file
// named after the saved one (".domov.dat.saving"), made only where none is,
// and gone when the save ends. One that a save cut off left behind is
// ignored once it is a minute old.
class TZamokUkladania {
public:
    static constexpr std::chrono::seconds VekOpusteneho{60};
    // A save of a large database to a network share takes seconds; one that
    // keeps the lock longer than this is reported rather than waited for.
    static constexpr std::chrono::milliseconds NajdlhsieCakanie{10'000};

    explicit TZamokUkladania(const std::string& subor, TSuborovySystem& system = SystemovySuborovySystem());
    ~TZamokUkladania();
    TZamokUkladania(const TZamokUkladania&) = delete;
    TZamokUkladania& operator=(const TZamokUkladania&) = delete;

    // Takes the lock, waiting while another copy's save holds it. False when
    // that save held it for the whole of `cakanie`. Where no lock can be made
    // (a folder the user may not write to, a name too long for one, something
    // else in its place) the save goes on without it, as saves went before
    // there was one: it reports its own failure if it has one.
    bool Zamkni(std::chrono::milliseconds cakanie = NajdlhsieCakanie);
    bool JeZamknuty() const { return subor_ >= 0; }

    static std::string CestaZamku(const std::string& subor);

private:
    enum class TStavCudzieho { Zmizol, Drzany, Opusteny, NieJeZamok };
    TStavCudzieho pozri() const;
    // Removes a lock left behind, unless its file changed hands meanwhile;
    // true when the name is free again.
    bool odstranOpusteny() const;
    void uvolni();

    const std::string cesta_;
    TSuborovySystem& system_;
    int subor_ = -1;
};
