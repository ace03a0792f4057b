#pragma once

#include <cstddef>
#include <string>

// The few system calls that replacing a file takes, behind an interface so
// that a test can make any one of them fail, or let a write stop midway, and
// check that the file being replaced survives. Every operation returns 0 or
// an errno value.
class TSuborovySystem {
public:
    virtual ~TSuborovySystem() = default;

    // The file a save to this path must replace: a symbolic link is followed,
    // so that saving keeps the link and updates the file it points at.
    virtual std::string Ciel(const std::string& cesta) = 0;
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
};

// The operating system's own calls.
TSuborovySystem& SystemovySuborovySystem();

// The system's text for an errno value.
std::string PopisChyby(int chyba);
