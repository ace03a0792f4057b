// The reasons shown after "Dôvod: " in the program's messages.

#include "storage/file_system.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>
#include <vector>

namespace {

// Each reason a user may meet, with the words it is shown in; reasons that
// mean the same to a user share their words.
struct TDovod {
    // These are the error codes that read alike to a user and so share one text.
    std::vector<int> chyby;
    const char* popis;
};

// The first five entries are the program's own codes and the rest are errno values. Each text is
// compared exactly, including the advice to retry that two of them carry.
const std::vector<TDovod> ZnameDovody = {
    {{ChybaNieJeObycajnySubor}, "nie je to obyčajný súbor"},
    {{ChybaSuborLenNaCitanie}, "súbor je len na čítanie"},
    {{ChybaSymbolickyOdkaz}, "súbor je symbolický odkaz"},
    {{ChybaSuborSaZmenil}, "súbor medzitým zmenil iný program"},
    {{ChybaUkladaInyProgram}, "súbor práve ukladá iný program Zelvora, skúste to o chvíľu znova"},
    {{EACCES}, "prístup odmietnutý"},
    {{EPERM}, "operácia nie je povolená"},
    {{ENOENT}, "súbor alebo priečinok neexistuje"},
    {{ENOTDIR}, "niektorá časť cesty nie je priečinok"},
    {{EISDIR}, "na tomto mieste je priečinok, nie súbor"},
    {{EEXIST}, "súbor už existuje"},
    {{ENOTEMPTY}, "priečinok nie je prázdny"},
    {{ENOSPC}, "na disku nie je voľné miesto"},
    {{EDQUOT}, "prekročená kvóta disku"},
    {{EROFS}, "disk je iba na čítanie"},
    {{EFBIG}, "súbor je príliš veľký"},
    {{EOVERFLOW}, "súbor je pre tento systém príliš veľký"},
    {{ENAMETOOLONG}, "príliš dlhý názov súboru"},
    {{EILSEQ}, "názov súboru obsahuje neplatný znak"},
    {{EIO}, "chyba pri čítaní alebo zápise na disk"},
    {{EMFILE, ENFILE}, "príliš veľa otvorených súborov"},
    {{ENOMEM}, "nedostatok pamäte"},
    {{ENOBUFS}, "nedostatok systémových prostriedkov"},
    {{EBUSY, ETXTBSY}, "súbor je práve používaný"},
    {{EAGAIN}, "súbor je dočasne nedostupný, skúste to znova"},
    {{EINTR}, "operácia bola prerušená"},
    {{ECANCELED}, "operácia bola zrušená"},
    {{ELOOP}, "príliš veľa symbolických odkazov v ceste"},
    {{EMLINK}, "súbor má príliš veľa odkazov"},
    {{EXDEV}, "súbor nemožno presunúť na iný disk"},
    {{ENXIO, ENODEV}, "zariadenie neexistuje alebo nie je pripojené"},
    {{EINVAL}, "systém odmietol neplatnú požiadavku"},
    {{ENOSYS, EOPNOTSUPP}, "systém túto operáciu nepodporuje"},
    {{ENOLCK}, "súbor sa nedá zamknúť"},
    {{EDEADLK}, "súbor je zamknutý iným programom"},
    {{EPIPE}, "spojenie bolo prerušené"},
    {{EBADMSG}, "údaje sú poškodené"},
    {{ENODATA}, "údaje nie sú k dispozícii"},
    {{ENETDOWN, ENETUNREACH}, "sieť je nedostupná"},
    {{ENOTCONN, ECONNRESET, ECONNABORTED, ENOLINK}, "spojenie so vzdialeným počítačom sa prerušilo"},
    {{ECONNREFUSED}, "vzdialený počítač odmietol spojenie"},
    {{EHOSTDOWN, EHOSTUNREACH}, "vzdialený počítač je nedostupný"},
    {{ETIMEDOUT}, "vypršal čas na odpoveď"},
    {{ESTALE}, "súbor na sieťovom disku už nie je dostupný"},
    {{EREMOTEIO}, "chyba pri čítaní alebo zápise na vzdialený disk"},
    {{EUCLEAN}, "súborový systém je poškodený"},
    {{ENOMEDIUM}, "v mechanike nie je médium"},
    {{EMEDIUMTYPE}, "nesprávny druh média"},
};

// Every code without its own words gets this sentence with its number, written as std::to_string
// writes it, so 0 and -6 appear as "kód 0" and "kód -6".
std::string Nahradny(int chyba) {
    return "systém ohlásil neočakávanú chybu (kód " + std::to_string(chyba) + ")";
}

// Every code of an entry must give the entry's text. No two entries may give the same text, so
// codes that should read alike belong in one entry's list.
TEST(StorageErrorReasons, EachKnownReasonHasItsOwnWords) {
    std::set<std::string> popisy;
    for (const TDovod& d : ZnameDovody) {
        SCOPED_TRACE(d.popis);
        for (int chyba : d.chyby)
            EXPECT_EQ(PopisChyby(chyba), d.popis) << chyba;
        EXPECT_TRUE(popisy.insert(d.popis).second) << "two reasons read alike";
    }
}

// A reason the program has no words for still reads as a sentence, and its
// number tells whoever looks into it which one it was.
TEST(StorageErrorReasons, AnyOtherReasonNamesItsNumber) {
    // The codes tested for the fallback are 0, a negative one, 1000, and each number from 1 to 133
    // that no entry lists.
    std::set<int> zname;
    for (const TDovod& d : ZnameDovody)
        zname.insert(d.chyby.begin(), d.chyby.end());
    std::vector<int> ostatne = {0, -6, 1000};
    for (int chyba = 1; chyba <= 133; ++chyba)
        if (!zname.contains(chyba))
            ostatne.push_back(chyba);
    for (int chyba : ostatne)
        EXPECT_EQ(PopisChyby(chyba), Nahradny(chyba));
}

} // namespace
