#pragma once

// Tests of files a user may not read or write need a user whom permissions
// bind. The superuser (who runs the tests in CI) is not bound by them, so
// there the steps run in a child process that has become the user "nobody";
// any other user runs them in the test's own process. The child reports its
// assertions back to the test, where they count as the test's own.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

namespace neprivilegovany {

// A result crosses the pipe as its type, line and two byte-counted texts.
inline void PridajCislo(std::string& v, int64_t cislo) {
    v.append(reinterpret_cast<const char*>(&cislo), sizeof cislo);
}

inline void PridajText(std::string& v, std::string_view text) {
    PridajCislo(v, static_cast<int64_t>(text.size()));
    v.append(text);
}

inline std::string Zakoduj(const testing::TestPartResultArray& vysledky) {
    std::string v;
    for (int i = 0; i < vysledky.size(); ++i) {
        const testing::TestPartResult& r = vysledky.GetTestPartResult(i);
        if (r.type() == testing::TestPartResult::kSuccess)
            continue;
        PridajCislo(v, static_cast<int64_t>(r.type()));
        PridajCislo(v, r.line_number());
        PridajText(v, r.file_name() ? r.file_name() : "");
        PridajText(v, r.message() ? r.message() : "");
    }
    return v;
}

class TCitanie {
public:
    explicit TCitanie(std::string_view bajty) : bajty_(bajty) {}
    bool Koniec() const { return bajty_.empty(); }
    bool Cislo(int64_t& cislo) {
        if (bajty_.size() < sizeof cislo)
            return false;
        std::memcpy(&cislo, bajty_.data(), sizeof cislo);
        bajty_.remove_prefix(sizeof cislo);
        return true;
    }
    bool Text(std::string& text) {
        int64_t dlzka = 0;
        if (!Cislo(dlzka) || dlzka < 0 || static_cast<uint64_t>(dlzka) > bajty_.size())
            return false;
        text.assign(bajty_.substr(0, static_cast<size_t>(dlzka)));
        bajty_.remove_prefix(static_cast<size_t>(dlzka));
        return true;
    }

private:
    std::string_view bajty_;
};

// The child's results, reported again in the test that runs the child.
inline void OhlasZnova(std::string_view bajty) {
    TCitanie citanie(bajty);
    std::string preskocene;
    while (!citanie.Koniec()) {
        int64_t typ = 0, riadok = 0;
        std::string subor, sprava;
        if (!citanie.Cislo(typ) || !citanie.Cislo(riadok) || !citanie.Text(subor) || !citanie.Text(sprava)) {
            ADD_FAILURE() << "the unprivileged child sent a broken report";
            return;
        }
        if (typ == testing::TestPartResult::kSkip)
            preskocene = sprava;
        else if (subor.empty())
            ADD_FAILURE() << "as nobody: " << sprava;
        else
            ADD_FAILURE_AT(subor.c_str(), static_cast<int>(riadok)) << "as nobody: " << sprava;
    }
    if (!preskocene.empty())
        GTEST_SKIP() << preskocene;
}

inline bool ZapisVsetko(int fd, std::string_view bajty) {
    while (!bajty.empty()) {
        const ssize_t n = ::write(fd, bajty.data(), bajty.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bajty.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

inline std::string CitajVsetko(int fd) {
    std::string v;
    char kus[4096];
    for (;;) {
        const ssize_t n = ::read(fd, kus, sizeof kus);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return v;
        v.append(kus, static_cast<size_t>(n));
    }
}

// Everything in the folder becomes the user's, as the folder of a test run
// by that user would be.
inline void Odovzdaj(const std::filesystem::path& priecinok, uid_t pouzivatel, gid_t skupina) {
    ::lchown(priecinok.c_str(), pouzivatel, skupina);
    std::error_code ec;
    for (const auto& polozka : std::filesystem::recursive_directory_iterator(priecinok, ec))
        ::lchown(polozka.path().c_str(), pouzivatel, skupina);
}

// The child's part: it drops every privilege, then runs the steps with its
// assertions caught. It never returns into the test program, whose other
// tests belong to the parent.
[[noreturn]] inline void Dieta(int rura, const std::filesystem::path& priecinok, uid_t pouzivatel, gid_t skupina,
                               const std::function<void()>& kroky) {
    testing::TestPartResultArray vysledky;
    {
        testing::ScopedFakeTestPartResultReporter zachytavac(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &vysledky);
        if (::setgroups(0, nullptr) != 0 || ::setgid(skupina) != 0 || ::setuid(pouzivatel) != 0)
            ADD_FAILURE() << "could not become the user nobody: " << std::strerror(errno);
        else if (::geteuid() == 0 || ::setuid(0) == 0)
            ADD_FAILURE() << "the child kept the superuser's rights";
        else if (::access(priecinok.c_str(), R_OK | W_OK | X_OK) != 0)
            ADD_FAILURE() << "the user nobody cannot reach " << priecinok
                          << ": every folder above it must be open to all users (see TMPDIR)";
        else {
            try {
                kroky();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "exception: " << e.what();
            } catch (...) {
                ADD_FAILURE() << "an exception of an unknown type";
            }
        }
    }
    const bool odoslane = ZapisVsetko(rura, Zakoduj(vysledky));
    // No exit handlers, no flushing of the parent's buffered output, no
    // leak check of memory the parent owns.
    std::_Exit(odoslane ? 0 : 3);
}

} // namespace neprivilegovany

// Runs `kroky` as a user whom file permissions bind; `priecinok` is the
// test's scratch folder, which becomes that user's. In a window test the
// child draws on the same platform as the parent, which must be the
// offscreen one (a display connection cannot be shared between processes).
inline void AkoObycajnyPouzivatel(const std::filesystem::path& priecinok, const std::function<void()>& kroky) {
    if (::geteuid() != 0) {
        kroky();
        return;
    }
    const passwd* nikto = ::getpwnam("nobody");
    const uid_t pouzivatel = nikto ? nikto->pw_uid : 65534;
    const gid_t skupina = nikto ? nikto->pw_gid : 65534;
    neprivilegovany::Odovzdaj(priecinok, pouzivatel, skupina);

    int rura[2];
    ASSERT_EQ(::pipe(rura), 0) << std::strerror(errno);
    std::fflush(nullptr);
    const pid_t dieta = ::fork();
    if (dieta == 0) {
        ::close(rura[0]);
        neprivilegovany::Dieta(rura[1], priecinok, pouzivatel, skupina, kroky);
    }
    ::close(rura[1]);
    if (dieta < 0) {
        ::close(rura[0]);
        FAIL() << "fork: " << std::strerror(errno);
    }
    const std::string sprava = neprivilegovany::CitajVsetko(rura[0]);
    ::close(rura[0]);
    int stav = 0;
    while (::waitpid(dieta, &stav, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(stav))
        ADD_FAILURE() << "the unprivileged child died of signal " << WTERMSIG(stav);
    else if (!WIFEXITED(stav) || WEXITSTATUS(stav) != 0)
        ADD_FAILURE() << "the unprivileged child ended with status " << WEXITSTATUS(stav);
    neprivilegovany::OhlasZnova(sprava);
}

} // namespace test
