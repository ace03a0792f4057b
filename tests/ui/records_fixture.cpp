/*
 * Fixture for tests on records. SetUp starts the program, opens a new database and clears the
 * dialogs shown so far. The helpers then add foods and meals straight through the database and
 * refresh the main window as after an editor's save, and they read its lists and message boxes
 * back. Db dereferences the open database, which SetUp has asserted is present.
 */
#include "records_fixture.h"

#include "core/database.h"
#include "ui/main/MainUnit.h"
#include "ui/widgets/list_box.h"

#include <QItemSelectionModel>

void ZaznamyTest::SetUp() {
    ProgramTest::SetUp();
    Spusti();
    NovaDatabaza();
    ASSERT_NE(Hlavne().Databaza(), nullptr);
    // Each test reads back only the dialogs of its own steps.
    dialogy.SkontrolujAVycisti();
}

TDatabaza& ZaznamyTest::Db() const {
    return *Hlavne().Databaza();
}

void ZaznamyTest::Potravina(const std::string& nazov, const std::string& kategoria, int32_t mnozstvo,
                            const std::string& jednotka, const std::string& obrazok) {
    ASSERT_TRUE(Db().PridajPotravinu(nazov, kategoria, mnozstvo, jednotka, obrazok)) << nazov;
    Hlavne().ObnovPoUlozeni(TDruhZaznamu::Potraviny, "");
}

void ZaznamyTest::Jedlo(const std::string& nazov, const std::string& kategoria, const std::string& potraviny,
                        const std::string& obrazok) {
    ASSERT_TRUE(Db().PridajJedlo(nazov, kategoria, potraviny, obrazok, true)) << nazov;
    Hlavne().ObnovPoUlozeni(TDruhZaznamu::Jedla, "");
}

std::vector<std::string> ZaznamyTest::Polozky(const TZoznamBox& zoznam) {
    std::vector<std::string> polozky;
    for (int32_t i = 0; i < zoznam.PocetPoloziek(); ++i)
        polozky.push_back(zoznam.TextPolozky(i));
    return polozky;
}

std::vector<int32_t> ZaznamyTest::Vybrane(const TZoznamBox& zoznam) {
    return zoznam.VybranePozicie();
}

void ZaznamyTest::Vyber(TZoznamBox& zoznam, const std::vector<int32_t>& riadky) {
    QItemSelectionModel& model = *zoznam.selectionModel();
    // Cleared first, so rows not named are deselected and an empty list of rows leaves nothing
    // selected.
    model.clearSelection();
    for (int32_t r : riadky)
        model.select(zoznam.model()->index(r, 0), QItemSelectionModel::Select);
}

std::vector<QString> ZaznamyTest::TextySprav() const {
    std::vector<QString> texty;
    for (const auto& s : dialogy.Spravy())
        texty.push_back(s.text);
    return texty;
}
