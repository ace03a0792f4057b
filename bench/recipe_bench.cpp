// What recipes cost a large database: the generated database of N foods and
// N meals (100,000 unless given), once as generated and once with every meal
// given 4 portions and a method of 500 bytes, so the two files differ only
// by the extra block. Figures:
//
// - the first open of each file in fresh processes (the memory probe
//   zelvora_peak_memory, run once per figure, the four kinds taking turns),
//   and the raw decode of each; the extras' cost is what the open of the
//   file with them takes beyond the open of the file without, their raw read
//   what the raw decode of the one takes beyond the other, and the target
//   is a cost of at most 1.3 times that raw read;
// - the peak memory after each open, above the empty program;
// - the save of each database, its bytes and the whole save (medians of 5,
//   taking turns).
//
// - when valgrind is there, the instructions of each open and raw decode
//   under callgrind, the figure the machine's load does not move.
//
//   zelvora_recipe_bench [N]
//   zelvora_recipe_bench N FOLDER    only writes the two files into FOLDER,
//                                    for measuring by hand

#include "generated_database.h"
#include "probe_runs.h"

#include "core/database.h"
#include "storage/database_file.h"
#include "storage/database_writer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using THodiny = std::chrono::steady_clock;

constexpr int PorcieReceptu = 4;
constexpr std::size_t DlzkaPostupu = 500;
// Fresh processes per figure, and saves per database.
constexpr int PocetProcesov = 9;
constexpr int PocetUlozeni = 5;
constexpr double CielPomeru = 1.3;

// A method of exactly DlzkaPostupu bytes, from sentences a cook writes,
// begun at another sentence for each meal so no two meals share all of it.
std::string postup(int64_t jedlo) {
    static const char* const vety[] = {
        "Cibuľu nakrájame nadrobno a na masti ju opražíme dozlatista. ",
        "Pridáme mäso nakrájané na kocky, osolíme ho a opečieme zo všetkých strán. ",
        "Podlejeme vodou alebo vývarom a dusíme pod pokrievkou do mäkka. ",
        "Zemiaky ošúpeme, nakrájame a uvaríme v osolenej vode. ",
        "Múku rozmiešame v mlieku, aby nevznikli hrudky, a vlejeme ju do hrnca. ",
        "Necháme prejsť varom a dochutíme korením, soľou a čerstvými bylinkami. ",
        "Podávame teplé, posypané petržlenovou vňaťou, s chlebom alebo knedľou. ",
    };
    constexpr std::size_t pocet = std::size(vety);
    std::string text;
    for (std::size_t i = static_cast<std::size_t>(jedlo) % pocet; text.size() < DlzkaPostupu; ++i)
        text += vety[i % pocet];
    // Cut on a letter's first byte, then filled up with blanks.
    std::size_t koniec = DlzkaPostupu;
    while ((static_cast<unsigned char>(text[koniec]) & 0xC0) == 0x80)
        --koniec;
    text.resize(koniec);
    text.resize(DlzkaPostupu, ' ');
    return text;
}

double milisekundy(THodiny::time_point od) {
    return std::chrono::duration<double, std::milli>(THodiny::now() - od).count();
}

double megabajty(double bajty) {
    return bajty / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    const int64_t n = argc > 1 ? std::atoll(argv[1]) : 100'000;
    const bool lenSubory = argc > 2;
    const std::filesystem::path priecinok =
        lenSubory ? std::filesystem::path(argv[2]) : std::filesystem::temp_directory_path();
    const std::string meno = lenSubory ? "recepty" : "zelvora-recipes-" + std::to_string(::getpid());
    const std::string bez = (priecinok / (meno + "-bez.dat")).string();
    const std::string s = (priecinok / (meno + "-s.dat")).string();
    const std::string sonda =
        VUvodzovkach((std::filesystem::path(argv[0]).parent_path() / "zelvora_peak_memory").string());

    const auto dbBez = GenerujDatabazu({2024, n, n});
    const auto dbS = GenerujDatabazu({2024, n, n});
    int64_t i = 0;
    for (TJedlo* j = dbS->PrveJedlo(); j; j = j->Dalsi)
        if (!dbS->UpravRecept(*j, PorcieReceptu, postup(i++)))
            return 1;
    std::vector<double> ulozenieBez, ulozenieS, bajtyBez, bajtyS;
    if (lenSubory)
        return UlozDoSuboru(*dbBez, bez) && UlozDoSuboru(*dbS, s) ? 0 : 1;
    for (int r = 0; r < PocetUlozeni; ++r)
        for (auto [db, cesta, casy, bajty] :
             {std::tuple{dbBez.get(), &bez, &ulozenieBez, &bajtyBez}, {dbS.get(), &s, &ulozenieS, &bajtyS}}) {
            auto od = THodiny::now();
            if (!VytvorObsahSuboru(*db))
                return 1;
            bajty->push_back(milisekundy(od));
            od = THodiny::now();
            if (!UlozDoSuboru(*db, *cesta))
                return 1;
            casy->push_back(milisekundy(od));
        }
    const double velkostBez = static_cast<double>(std::filesystem::file_size(bez));
    const double velkostS = static_cast<double>(std::filesystem::file_size(s));

    // The four kinds take turns, so that the machine's load falls on all alike.
    std::map<std::string, std::vector<double>> casy, cpu, pamat;
    std::vector<double> prazdne;
    for (int r = 0; r < PocetProcesov; ++r) {
        prazdne.push_back(SpustiSondu(sonda)["VmHWM_kB"]);
        for (const auto& [kluc, prikaz] : {std::pair{std::string("open without"), sonda + " " + VUvodzovkach(bez)},
                                           {std::string("open with"), sonda + " " + VUvodzovkach(s)},
                                           {std::string("raw without"), sonda + " --raw " + VUvodzovkach(bez)},
                                           {std::string("raw with"), sonda + " --raw " + VUvodzovkach(s)}}) {
            auto v = SpustiSondu(prikaz);
            casy[kluc].push_back((v.count("read_us") ? v["read_us"] : v["raw_us"]) / 1e3);
            cpu[kluc].push_back(v["cpu_ms"]);
            pamat[kluc].push_back(v["VmHWM_kB"]);
        }
    }
    std::map<std::string, double> instr;
    if (MaValgrind()) {
        instr["open without"] = InstrukcieSondy(sonda, "NacitajZoSuboru*", VUvodzovkach(bez));
        instr["open with"] = InstrukcieSondy(sonda, "NacitajZoSuboru*", VUvodzovkach(s));
        instr["raw without"] = InstrukcieSondy(sonda, "PrecitajADekoduj*", "--raw " + VUvodzovkach(bez));
        instr["raw with"] = InstrukcieSondy(sonda, "PrecitajADekoduj*", "--raw " + VUvodzovkach(s));
    }
    std::filesystem::remove(bez);
    std::filesystem::remove(s);

    const auto ms = [&](const std::string& k) { return Median(casy[k]); };
    const double prazdny = Median(prazdne);
    const auto mb = [&](const std::string& k) { return (Median(pamat[k]) - prazdny) / 1e3; };
    const double otvorenie = ms("open with") - ms("open without");
    const double surove = ms("raw with") - ms("raw without");
    const double pomer = otvorenie / surove;

    std::printf("Recipes in a database of %lld foods and %lld meals, every meal %d portions and a method of %zu "
                "bytes\n",
                static_cast<long long>(n), static_cast<long long>(n), PorcieReceptu, DlzkaPostupu);
    std::printf("  file without extras %.1f MB, with them %.1f MB: the block %.1f MB\n", megabajty(velkostBez),
                megabajty(velkostS), megabajty(velkostS - velkostBez));
    std::printf("\nFirst open in fresh processes, medians of %d, ms\n", PocetProcesov);
    std::printf("  %-26s %9s %9s %9s\n", "", "without", "with", "extras");
    std::printf("  %-26s %9.1f %9.1f %9.1f\n", "open", ms("open without"), ms("open with"), otvorenie);
    std::printf("  %-26s %9.1f %9.1f %9.1f\n", "raw decode", ms("raw without"), ms("raw with"), surove);
    std::printf("  open with / open without: %.2f\n", ms("open with") / ms("open without"));
    std::printf("  the extras' open / their raw read: %.2f  (<= %.1f: %s)\n", pomer, CielPomeru,
                pomer <= CielPomeru ? "holds" : "DOES NOT HOLD");
    const auto c = [&](const std::string& k) { return Median(cpu[k]); };
    std::printf("\nCPU time of the same processes, start and exit included, medians, ms\n");
    std::printf("  %-26s %9.1f %9.1f %9.1f\n", "open", c("open without"), c("open with"),
                c("open with") - c("open without"));
    std::printf("  %-26s %9.1f %9.1f %9.1f\n", "raw decode", c("raw without"), c("raw with"),
                c("raw with") - c("raw without"));
    std::printf("  the extras' open / their raw read: %.2f\n",
                (c("open with") - c("open without")) / (c("raw with") - c("raw without")));
    if (!instr.empty()) {
        const double io = instr["open with"] - instr["open without"];
        const double ir = instr["raw with"] - instr["raw without"];
        std::printf("\nInstructions (callgrind), millions\n");
        std::printf("  %-26s %9.1f %9.1f %9.1f\n", "open", instr["open without"] / 1e6, instr["open with"] / 1e6,
                    io / 1e6);
        std::printf("  %-26s %9.1f %9.1f %9.1f\n", "raw decode", instr["raw without"] / 1e6, instr["raw with"] / 1e6,
                    ir / 1e6);
        std::printf("  the extras' open / their raw read: %.2f\n", io / ir);
    }
    std::printf("\nPeak memory after the open above the empty program (VmHWM), MB\n");
    std::printf("  open without %.1f, with %.1f: the extras %.1f for a block of %.1f MB\n", mb("open without"),
                mb("open with"), mb("open with") - mb("open without"), megabajty(velkostS - velkostBez));
    std::printf("  raw decode without %.1f, with %.1f\n", mb("raw without"), mb("raw with"));
    std::printf("\nSave, medians of %d, ms (the file with extras is %.2f times the size)\n", PocetUlozeni,
                velkostS / velkostBez);
    std::printf("  the file's bytes: without %.1f, with %.1f: with / without %.2f\n", Median(bajtyBez), Median(bajtyS),
                Median(bajtyS) / Median(bajtyBez));
    std::printf("  the whole save (new file, sync, rename): without %.1f, with %.1f: with / without %.2f\n",
                Median(ulozenieBez), Median(ulozenieS), Median(ulozenieS) / Median(ulozenieBez));
    return 0;
}
