/*
 * Parsing makes one pass over the arguments, collecting the help and version flags, unknown
 * options and database names. It then picks a single request by precedence. TextPreTerminal turns
 * that request into the text to print, and JeChybaPouzitia sorts it as an error or not.
 */
#include "ui/platform/command_line.h"

namespace {

const std::string pouzitie = "Použitie: zelvora [voľby] [databáza]\n"
                             "\n"
                             "Spustí program Zelvora a otvorí v ňom databázu zo zadaného súboru\n"
                             "(príponu „.dat“ netreba písať).\n"
                             "\n"
                             "Voľby:\n"
                             "  -h, --help   vypíše tento návod a skončí\n"
                             "  --version    vypíše verziu programu a skončí\n"
                             "  --           čo nasleduje, je názov súboru, aj keď sa začína „-“\n"
                             "\n"
                             "Program prijme aj voľby knižnice Qt, napríklad -platform xcb.\n";

std::string vUvodzovkach(const std::string& text) {
    return "„" + text + "“";
}

} // namespace

TPrikazovyRiadok RozoberPrikazovyRiadok(const std::vector<std::string>& argumenty) {
    // Turns false at the first "--". From then on every argument, even "--help", is taken as a
    // database name.
    bool volby = true;
    bool navod = false;
    bool verzia = false;
    std::vector<std::string> nezname;
    std::vector<std::string> databazy;
    for (const std::string& argument : argumenty) {
        if (argument.empty())
            continue;
        if (volby && argument == "--")
            volby = false;
        else if (volby && (argument == "-h" || argument == "--help"))
            navod = true;
        else if (volby && argument == "--version")
            verzia = true;
        else if (volby && argument.starts_with("--"))
            nezname.push_back(argument);
        else
            databazy.push_back(argument);
    }

    TPrikazovyRiadok riadok;
    // The order of precedence is help, version, unknown option, too many databases, then one
    // database. For example, ["--foo", "--help"] gives Navod.
    if (navod) {
        riadok.Poziadavka = TPoziadavka::Navod;
    } else if (verzia) {
        riadok.Poziadavka = TPoziadavka::Verzia;
    } else if (!nezname.empty()) {
        riadok.Poziadavka = TPoziadavka::ChybnaVolba;
        // Only the first unknown option is reported.
        riadok.Chybne = {nezname.front()};
    } else if (databazy.size() > 1) {
        riadok.Poziadavka = TPoziadavka::VelaDatabaz;
        // Every name given is kept, so the message can list them all.
        riadok.Chybne = std::move(databazy);
    } else if (!databazy.empty()) {
        riadok.Databaza = databazy.front();
    }
    return riadok;
}

std::string TextPreTerminal(const TPrikazovyRiadok& riadok, const std::string& verzia) {
    switch (riadok.Poziadavka) {
    case TPoziadavka::Spusti:
        return {};
    case TPoziadavka::Navod:
        return pouzitie;
    case TPoziadavka::Verzia:
        return "Zelvora " + verzia + "\n";
    case TPoziadavka::ChybnaVolba:
        return "zelvora: neznáma voľba " + vUvodzovkach(riadok.Chybne.front()) + "\n\n" + pouzitie;
    case TPoziadavka::VelaDatabaz: {
        std::string zoznam;
        for (const std::string& nazov : riadok.Chybne)
            zoznam += (zoznam.empty() ? "" : ", ") + vUvodzovkach(nazov);
        return "zelvora: naraz sa dá otvoriť iba jedna databáza, zadané sú " + zoznam + "\n\n" + pouzitie;
    }
    }
    // Reached only by a value outside the enumerators the switch covers.
    return {};
}

bool JeChybaPouzitia(const TPrikazovyRiadok& riadok) {
    return riadok.Poziadavka == TPoziadavka::ChybnaVolba || riadok.Poziadavka == TPoziadavka::VelaDatabaz;
}
