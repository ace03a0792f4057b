#pragma once

#include <cstddef>
#include <string>

// The program's own reasons for refusing a file, beside the system's errno
// values. They are negative, so they never meet an errno value.
inline constexpr int ChybaNieJeObycajnySubor = -1;
inline constexpr int ChybaSuborLenNaCitanie = -2;
inline constexpr int ChybaSymbolickyOdkaz = -3;
// Someone else wrote the file while a save was writing its new content.
inline constexpr int ChybaSuborSaZmenil = -4;
// Another copy of the program went on saving the file for longer than a save
// waits for it.
inline constexpr int ChybaUkladaInyProgram = -5;

// The few system calls that replacing a file takes, behind an interface so
// that a test can make any one of them fail, or let a write stop midway, and
// check that the file being replaced survives. Every operation returns 0 or
// an errno value (or one of the program's own reasons above).
class TSuborovySystem {
public:
    virtual ~TSuborovySystem() = default;

    // The file a save to this path must replace: a symbolic link is followed,
    // so that saving keeps the link and updates the file it points at.
    virtual std::string Ciel(const std::string& cesta) = 0;
    // ChybaSuborLenNaCitanie when a file is there that the user could not
    // open for writing. Replacing a file only needs the folder to be
    // writable, so without this a protected file would be replaced all the
    // same. No file is no error.
    virtual int OverZapis(const std::string& cesta) = 0;
    // Creates a file without a name in `priecinok` ("" for the working
    // directory); it vanishes when closed unless Pomenuj gives it a name
    // first. EOPNOTSUPP, EISDIR or EINVAL where the system cannot do that.
    virtual int VytvorBezmenny(const std::string& priecinok, int& subor) = 0;
    // Gives a file made by VytvorBezmenny the name `cesta`, which must not
    // exist yet (EEXIST when it does).
    virtual int Pomenuj(int subor, const std::string& cesta) = 0;
    // Creates a file that must not exist yet (EEXIST when it does).
    virtual int VytvorNovy(const std::string& cesta, int& subor) = 0;
    // Gives a new file the permissions of the file it will replace, if any.
    // A file we may not change the permissions of can still be saved, so
    // callers need not treat a failure as fatal.
    virtual int PrevezmiPrava(int subor, const std::string& vzor) = 0;
    // Writes at most `dlzka` bytes; `zapisane` may come back short.
    virtual int Zapis(int subor, const char* data, std::size_t dlzka, std::size_t& zapisane) = 0;
    virtual int Synchronizuj(int subor) = 0;
    virtual int Zatvor(int subor) = 0;
    virtual int Premenuj(const std::string& z, const std::string& na) = 0;
    virtual int Odstran(const std::string& cesta) = 0;
    virtual int SynchronizujPriecinok(const std::string& priecinok) = 0;
    // A second name `na` for the file at `z` (a hard link): no bytes move.
    // EXDEV, EPERM, ENOTSUP, EMLINK… where the file system has no such names.
    virtual int Prepoj(const std::string& z, const std::string& na) = 0;
    // Creates the folder `priecinok`; EEXIST when something is already there.
    virtual int VytvorPriecinok(const std::string& priecinok) = 0;
};

// The operating system's own calls.
TSuborovySystem& SystemovySuborovySystem();

// The reason for an errno value or one of the program's own reasons, as a
// Slovak phrase that follows "Dôvod: " in a message; never a bare number.
std::string PopisChyby(int chyba);
