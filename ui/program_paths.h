#pragma once

#include <QString>

class TDatabaza;

// Where the program looks for things outside the database file.

// The folder the file dialogs start in.
QString PociatocnyPriecinokDialogov(const TDatabaza* databaza);

// The settings file read at start and written at exit.
QString CestaKSuboruNastaveni();
