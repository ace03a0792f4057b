/*
 * Constants and small builders holding the exact wording of the program's questions, warnings and
 * errors, so tests can compare what a dialog showed against them. Fixed texts are plain QString
 * constants; texts that name a file, a reason, a computer or a time are filled into fixed
 * templates by the inline functions.
 */
#pragma once

#include <QString>
#include <QStringList>

// The main window's texts, letter for letter as the user reads them.

inline const QString OtazkaPredZatvorenim = QStringLiteral("Databáza bola zmenená, chcete ju pred zatvorením uložiť?");
inline const QString OtazkaPriKonci = QStringLiteral("Databáza bola zmenená, chcete ju uložiť?");
inline const QString OtazkaNahradit = QStringLiteral("Prajete si nahradiť existujúci súbor?");
inline const QString NeexistujuciSubor = QStringLiteral("Pokúšate sa otvoriť neexistujúci súbor!");
// The two adjacent literals join into one message at compile time; the text has no line break
// between them.
inline const QString NieJeDatabaza =
    QStringLiteral("Nastala chyba pri čítaní databázy zo súboru: otvorený súbor buď nemá správny formát alebo nie je "
                   "platný súbor databázy Zelvora!");
inline const QString KratkyNazov = QStringLiteral("Názov databázy musí mať minimálne 3 znaky!");
inline const QString NadpisNazvu = QStringLiteral("Názov databázy");
inline const QString VyzvaNazvu = QStringLiteral("Zadajte prosím názov pre novú databázu:");
inline const QString FilterDatabazy = QStringLiteral("Databáza Zelvora (*.dat)");

// The two-argument arg fills %1 and %2 in a single pass, so a path such as "/tmp/%2.dat" keeps its
// "%2" rather than receiving the reason.
inline QString ChybaUkladania(const QString& cesta, const QString& dovod) {
    return QStringLiteral("Nastala chyba pri ukladaní databázy do súboru!\n\nSúbor: %1\nDôvod: %2").arg(cesta, dovod);
}

inline QString ChybaCitania(const QString& cesta, const QString& dovod) {
    return QStringLiteral("Súbor s databázou sa nepodarilo otvoriť na čítanie!\n\nSúbor: %1\nDôvod: %2")
        .arg(cesta, dovod);
}

inline const QString NadpisZmenenehoSuboru = QStringLiteral("Súbor sa zmenil");
// The & marks each button's keyboard letter, and the order must match the enum below.
inline const QStringList TlacidlaZmenenehoSuboru = {QStringLiteral("&Zlúčiť"), QStringLiteral("&Prepísať"),
                                                    QStringLiteral("Uložiť &ako…"), QStringLiteral("&Zrušiť")};
// The buttons of the question, by their place.
namespace TlacidloZmeny {
// Unscoped, so the values convert to the button's index in the list: Zlucit is 0 and Zrusit is 3.
enum : int { Zlucit, Prepisat, UlozitAko, Zrusit };
}

inline QString ZmenenySubor(const QString& cesta) {
    return QStringLiteral("Súbor s databázou medzitým zmenil iný program alebo iný počítač.\n\nSúbor: %1\n\n"
                          "Ak ho prepíšete, zmeny v ňom sa stratia.")
        .arg(cesta);
}

inline const QString NadpisPouzivanejDatabazy = QStringLiteral("Databáza sa používa");
inline const QStringList TlacidlaPouzivanejDatabazy = {QStringLiteral("&Otvoriť aj tak"), QStringLiteral("&Zrušiť")};

// `pocitac` and `odKedy` as the question names them: "na počítači „domov“ od 17. 12. 2026 14:05".
inline QString PouzivanaDatabaza(const QString& pocitac, const QString& odKedy) {
    // Both values go in through one arg call, so a computer name containing "%2" is not replaced
    // by the time.
    return QStringLiteral("Túto databázu má práve otvorenú iný program Zelvora na počítači „%1“ od %2.\n\n"
                          "Ak ju otvoríte aj tu, neskoršie uloženie môže prepísať zmeny toho druhého.")
        .arg(pocitac, odKedy);
}

// After an open that left records out, and at the first save after it.
inline const QString NadpisNenacitanych = QStringLiteral("Otvoriť databázu");
// The lines are joined by concatenation, not arg, so they appear exactly as given and the caller
// supplies their line breaks.
inline QString NenacitaneZaznamy(const QString& riadky) {
    return QStringLiteral("Niektoré záznamy sa nedali načítať a pri uložení by sa stratili:\n\n") + riadky +
           QStringLiteral("\nPred prvým uložením program odloží kópiu pôvodného súboru vedľa neho.");
}
inline QString KopiaPovodneho(const QString& kopia) {
    // The copy's path is the only value filled in, after the fixed explanation.
    return QStringLiteral("Pred uložením program odložil kópiu pôvodného súboru, ktorého niektoré záznamy sa nedali "
                          "načítať:\n\nKópia: %1")
        .arg(kopia);
}
