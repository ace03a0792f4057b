#include "ui/program_fixture.h"

#include "ui/MainUnit.h"
#include "ui/combo_box.h"
#include "ui/program_windows.h"

void ProgramTest::SetUp() {
    ASSERT_TRUE(priecinok.isValid());
}

void ProgramTest::TearDown() {
    // The windows go without the closing steps, which a test runs itself when
    // it means to.
    okna.reset();
    dialogy.SkontrolujAVycisti();
}

void ProgramTest::Spusti() {
    okna = std::make_unique<TOknaProgramu>(dialogy, SuborNastaveni());
    okna->Zobraz();
}

TMainForm& ProgramTest::Hlavne() const {
    return okna->MainForm();
}

QString ProgramTest::Cesta(const QString& nazov) const {
    return priecinok.filePath(nazov);
}

std::string ProgramTest::CestaUtf8(const QString& nazov) const {
    return Utf8(Cesta(nazov));
}

void ProgramTest::NovaDatabaza(const QString& nazov) {
    dialogy.OdpovedzText(nazov);
    Hlavne().DatabazaNovaItemClick();
}
