#pragma once

#include "storage/file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace test {

// The real file system, except that one chosen operation fails, the writes
// stop after a budget of bytes as on a full disk, and each write may move
// fewer bytes than asked. It records the operations it was asked to make.
class ChybnySystem : public TSuborovySystem {
public:
    // Operation number (from 0) that fails; -1 for none.
    int ZlyhajNaOperacii = -1;
    // Operation number at which the process ends at once, as when it is
    // killed; -1 for none. Only for a child process.
    int SkonciNaOperacii = -1;
    // A file system without files that have no name.
    bool BezBezmennych = false;
    // A file system without hard links (FAT, some network shares).
    bool BezOdkazov = false;
    std::size_t BajtovNaDisku = std::numeric_limits<std::size_t>::max();
    std::size_t NajviacNaZapis = std::numeric_limits<std::size_t>::max();
    std::vector<std::string> Operacie;

    std::string Ciel(const std::string& cesta) override { return skutocny_.Ciel(cesta); }

    int OverZapis(const std::string& cesta) override {
        return zlyha("OverZapis") ? EACCES : skutocny_.OverZapis(cesta);
    }
    int VytvorBezmenny(const std::string& priecinok, int& subor) override {
        subor = -1;
        if (zlyha("VytvorBezmenny"))
            return EACCES;
        return BezBezmennych ? EOPNOTSUPP : skutocny_.VytvorBezmenny(priecinok, subor);
    }
    int Pomenuj(int subor, const std::string& cesta) override {
        return zlyha("Pomenuj") ? ENOENT : skutocny_.Pomenuj(subor, cesta);
    }

    int VytvorNovy(const std::string& cesta, int& subor) override {
        return zlyha("VytvorNovy") ? EACCES : skutocny_.VytvorNovy(cesta, subor);
    }
    int PrevezmiPrava(int subor, const std::string& vzor) override {
        return zlyha("PrevezmiPrava") ? EPERM : skutocny_.PrevezmiPrava(subor, vzor);
    }
    int Zapis(int subor, const char* data, std::size_t dlzka, std::size_t& zapisane) override {
        zapisane = 0;
        if (zlyha("Zapis"))
            return EIO;
        if (BajtovNaDisku == 0)
            return ENOSPC;
        dlzka = std::min({dlzka, BajtovNaDisku, NajviacNaZapis});
        const int chyba = skutocny_.Zapis(subor, data, dlzka, zapisane);
        BajtovNaDisku -= zapisane;
        return chyba;
    }
    int Synchronizuj(int subor) override { return zlyha("Synchronizuj") ? EIO : skutocny_.Synchronizuj(subor); }
    int Zatvor(int subor) override {
        // Like close(2): the descriptor is gone even when it reports an error.
        const int chyba = skutocny_.Zatvor(subor);
        return zlyha("Zatvor") ? EIO : chyba;
    }
    int Premenuj(const std::string& z, const std::string& na) override {
        return zlyha("Premenuj") ? EXDEV : skutocny_.Premenuj(z, na);
    }
    int Odstran(const std::string& cesta) override {
        zlyha("Odstran");
        return skutocny_.Odstran(cesta);
    }
    int SynchronizujPriecinok(const std::string& priecinok) override {
        return zlyha("SynchronizujPriecinok") ? EINVAL : skutocny_.SynchronizujPriecinok(priecinok);
    }
    int Prepoj(const std::string& z, const std::string& na) override {
        if (zlyha("Prepoj"))
            return EXDEV;
        return BezOdkazov ? EPERM : skutocny_.Prepoj(z, na);
    }
    int VytvorPriecinok(const std::string& priecinok) override {
        return zlyha("VytvorPriecinok") ? EACCES : skutocny_.VytvorPriecinok(priecinok);
    }

private:
    bool zlyha(const char* operacia) {
        if (static_cast<int>(Operacie.size()) == SkonciNaOperacii)
            std::_Exit(0);
        Operacie.push_back(operacia);
        return static_cast<int>(Operacie.size()) - 1 == ZlyhajNaOperacii;
    }

    TSuborovySystem& skutocny_ = SystemovySuborovySystem();
};

} // namespace test
