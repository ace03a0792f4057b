#pragma once

#include <string>
#include <vector>

// What the program's arguments ask for. The program knows two options of its
// own, -h or --help and --version; the toolkit's (-platform, -style …) have
// been taken out before the rest is read. Every other argument names the
// database to open, also one that starts with "-", and so does every argument
// after "--"; an unknown option is one that starts with "--".
enum class TPoziadavka {
    Spusti,      // start, opening `Databaza` when it is not empty
    Navod,       // print the usage and end
    Verzia,      // print the version and end
    ChybnaVolba, // an unknown option: the usage as an error
    VelaDatabaz, // more than one database named: the usage as an error
};

struct TPrikazovyRiadok {
    TPoziadavka Poziadavka = TPoziadavka::Spusti;
    // The file's name as given, in the bytes the system passed.
    std::string Databaza;
    // What made the arguments wrong: the unknown option, or every database
    // named.
    std::vector<std::string> Chybne;
};

// `argumenty` come without the program's name. Asking for help or the
// version wins over anything wrong beside it. Empty arguments are no names.
TPrikazovyRiadok RozoberPrikazovyRiadok(const std::vector<std::string>& argumenty);

// The text to print for a request that ends the program at once, UTF-8,
// ending with a line break; empty for `Spusti`.
std::string TextPreTerminal(const TPrikazovyRiadok& riadok, const std::string& verzia);

// Whether the arguments are a wrong use: the text then goes to the error
// output and the program ends with status 2; help and the version go to the
// standard output with status 0.
bool JeChybaPouzitia(const TPrikazovyRiadok& riadok);
