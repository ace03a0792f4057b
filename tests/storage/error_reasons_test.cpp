// The reasons shown after "Dôvod: " in the program's messages.

#include "storage/file_system.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

// Every reason is words, whatever the system reports: a number alone tells
// the user nothing.
TEST(StorageErrorReasons, EveryErrnoValueGetsASlovakSentence) {
    for (int chyba = 1; chyba <= 133; ++chyba) {
        SCOPED_TRACE(chyba);
        const std::string popis = PopisChyby(chyba);
        ASSERT_FALSE(popis.empty());
        // The words come first; a number may only follow them.
        EXPECT_TRUE((popis[0] >= 'a' && popis[0] <= 'z') || static_cast<unsigned char>(popis[0]) >= 0x80) << popis;
        EXPECT_EQ(popis.find("č. "), std::string::npos) << popis;
    }
    EXPECT_EQ(PopisChyby(1000), "systém ohlásil neočakávanú chybu (kód 1000)");
}

// The reasons a user meets when opening or saving have words of their own,
// and so do the program's own.
TEST(StorageErrorReasons, CommonReasonsHaveTheirOwnWords) {
    const struct {
        int chyba;
        const char* popis;
    } pripady[] = {
        {ChybaNieJeObycajnySubor, "nie je to obyčajný súbor"},
        {ChybaSuborLenNaCitanie, "súbor je len na čítanie"},
        {ChybaSymbolickyOdkaz, "súbor je symbolický odkaz"},
        {EACCES, "prístup odmietnutý"},
        {ENOENT, "súbor alebo priečinok neexistuje"},
        {EISDIR, "na tomto mieste je priečinok, nie súbor"},
        {ENOSPC, "na disku nie je voľné miesto"},
        {EAGAIN, "súbor je dočasne nedostupný, skúste to znova"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(PopisChyby(p.chyba), p.popis) << p.chyba;

    for (int chyba : {EAGAIN, EISDIR,  ENOENT, EACCES, EPERM,     EROFS,   ENOSPC, EDQUOT,    EIO,        ENAMETOOLONG,
                      ELOOP,  ENOTDIR, EMFILE, ENFILE, EBUSY,     ETXTBSY, EXDEV,  EFBIG,     ENOMEM,     EEXIST,
                      EINVAL, EINTR,   ENXIO,  ENODEV, EOVERFLOW, EILSEQ,  ESTALE, ETIMEDOUT, EOPNOTSUPP, ENOSYS})
        EXPECT_EQ(PopisChyby(chyba).find("kód"), std::string::npos) << chyba << ": " << PopisChyby(chyba);
}

} // namespace
