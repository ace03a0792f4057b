#pragma once

#include "storage/file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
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
    std::size_t BajtovNaDisku = std::numeric_limits<std::size_t>::max();
    std::size_t NajviacNaZapis = std::numeric_limits<std::size_t>::max();
    std::vector<std::string> Operacie;

    std::string Ciel(const std::string& cesta) override { return skutocny_.Ciel(cesta); }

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
        Operacie.push_back("Odstran");
        return skutocny_.Odstran(cesta);
    }
    int SynchronizujPriecinok(const std::string& priecinok) override {
        return zlyha("SynchronizujPriecinok") ? EINVAL : skutocny_.SynchronizujPriecinok(priecinok);
    }

private:
    bool zlyha(const char* operacia) {
        Operacie.push_back(operacia);
        return static_cast<int>(Operacie.size()) - 1 == ZlyhajNaOperacii;
    }

    TSuborovySystem& skutocny_ = SystemovySuborovySystem();
};

} // namespace test
