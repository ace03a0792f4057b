#pragma once

#include <QString>

class TDatabaza;

// Where the program looks for things outside the database file. A program in
// a folder the user can write to keeps them beside itself; an installed one
// uses the user's folders (see storage/program_folders.h).

// The folder the file dialogs start in.
QString PociatocnyPriecinokDialogov(const TDatabaza* databaza);

// The settings file read at start and written at exit. Also known before the
// QApplication exists, once the application's name is set.
QString CestaKSuboruNastaveni();

// Creates the folder a file will be written into, when the path names one and
// it does not exist yet.
void VytvorPriecinokSuboru(const QString& cesta);
