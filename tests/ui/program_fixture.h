#pragma once

#include "ui/program_windows.h"
#include "ui/scripted_dialogs.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

class TMainForm;
class TOknaProgramu;

// The whole program's windows, started as the program starts them, with
// scripted dialogs and a temporary folder for its files (its own settings
// file included).
class ProgramTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the seven windows and runs the start-up steps.
    void Spusti();
    TMainForm& Hlavne() const;
    // A path inside the test's temporary folder.
    QString Cesta(const QString& nazov) const;
    std::string CestaUtf8(const QString& nazov) const;
    QString SuborNastaveni() const { return Cesta(QStringLiteral("nastavenia.cfg")); }

    // New database through the menu command, with this name.
    void NovaDatabaza(const QString& nazov = QStringLiteral("Domov"));

    TSkriptovaneDialogy dialogy;
    QTemporaryDir priecinok;
    std::unique_ptr<TOknaProgramu> okna;
};
