#pragma once

#include <QString>

// The main window's texts, letter for letter as the user reads them.

inline const QString OtazkaPredZatvorenim = QStringLiteral("Databáza bola zmenená, chcete ju pred zatvorením uložiť?");
inline const QString OtazkaPriKonci = QStringLiteral("Databáza bola zmenená, chcete ju uložiť?");
inline const QString OtazkaNahradit = QStringLiteral("Prajete si nahradiť existujúci súbor?");
inline const QString NeexistujuciSubor = QStringLiteral("Pokúšate sa otvoriť neexistujúci súbor!");
inline const QString NieJeDatabaza =
    QStringLiteral("Nastala chyba pri čítaní databázy zo súboru: otvorený súbor buď nemá správny formát alebo nie je "
                   "platný súbor databázy Zelvora!");
inline const QString KratkyNazov = QStringLiteral("Názov databázy musí mať minimálne 3 znaky!");
inline const QString NadpisNazvu = QStringLiteral("Názov databázy");
inline const QString VyzvaNazvu = QStringLiteral("Zadajte prosím názov pre novú databázu:");
inline const QString FilterDatabazy = QStringLiteral("Databáza Zelvora (*.dat)");

inline QString ChybaUkladania(const QString& cesta, const QString& dovod) {
    return QStringLiteral("Nastala chyba pri ukladaní databázy do súboru!\n\nSúbor: %1\nDôvod: %2").arg(cesta, dovod);
}

inline QString ChybaCitania(const QString& cesta, const QString& dovod) {
    return QStringLiteral("Súbor s databázou sa nepodarilo otvoriť na čítanie!\n\nSúbor: %1\nDôvod: %2")
        .arg(cesta, dovod);
}
