/*
 * Fixture methods that start the program's windows, find their controls and act as the user would.
 * Spusti builds the windows with the scripted dialogs and a settings file inside the temporary
 * folder, so it must run before any lookup: Hlavne and every finder below go through okna. Finders
 * search the main window, its menu bar or its central widget by object name. Action helpers queue
 * dialog answers in dialogy before triggering the command that shows the dialog. The readers turn
 * lists, category boxes, status panels and files into plain values, and the sample database is
 * built in memory and written through the program's own file code.
 */
#include "ui/program_fixture.h"

#include "core/database.h"
#include "storage/database_file.h"
#include "ui/editors/JedloUnit.h"
#include "ui/editors/PotravinaUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/main/program_windows.h"
#include "ui/plan/JedListokUnit.h"
#include "ui/platform/text_conversion.h"
#include "ui/search/HladatUnit.h"
#include "ui/settings/NastaveniaUnit.h"
#include "ui/settings/OprogrameUnit.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/notice.h"
#include "ui/widgets/status_bar.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

// Only the temporary folder is checked here; the windows are not started, so each test calls
// Spusti when it needs them.
void ProgramTest::SetUp() {
    ASSERT_TRUE(priecinok.isValid());
}

void ProgramTest::TearDown() {
    // The windows go without the closing steps, which a test runs itself when
    // it means to.
    okna.reset();
    // The windows are destroyed first, so anything they show while going away is already recorded
    // when the scripted dialogs are checked.
    dialogy.SkontrolujAVycisti();
}

void ProgramTest::Spusti() {
    // The settings file sits in the temporary folder, so a test never reads or writes the user's
    // own settings; a second call replaces the earlier windows.
    okna = std::make_unique<TOknaProgramu>(dialogy, SuborNastaveni());
    okna->Zobraz();
}

TMainForm& ProgramTest::Hlavne() const {
    // Dereferences okna, which is empty before Spusti and after TearDown.
    return okna->MainForm();
}

QString ProgramTest::Cesta(const QString& nazov) const {
    // Only joins the name to the folder; the file need not exist.
    return priecinok.filePath(nazov);
}

std::string ProgramTest::CestaUtf8(const QString& nazov) const {
    // For calls that take std::string paths, such as the sample database writer.
    return Utf8(Cesta(nazov));
}

namespace {

// The main window's own controls lie in its central widget; searching there
// keeps the other windows' controls of the same name out.
template <typename T> T* najdi(const QObject* v, const char* meno) {
    // findChild searches all descendants; a missing control is recorded as a failure without
    // stopping the test, and the caller gets null.
    T* najdeny = v->findChild<T*>(QString::fromLatin1(meno));
    EXPECT_NE(najdeny, nullptr) << "no control named " << meno;
    return najdeny;
}

} // namespace

TNastaveniaForm& ProgramTest::Nastavenia() const {
    // The result is dereferenced, so the settings form must exist under the main window.
    return *najdi<TNastaveniaForm>(&Hlavne(), "NastaveniaForm");
}

TJedloForm* ProgramTest::JedloForm() const {
    return najdi<TJedloForm>(&Hlavne(), "JedloForm");
}

TPotravinaForm* ProgramTest::PotravinaForm() const {
    return najdi<TPotravinaForm>(&Hlavne(), "PotravinaForm");
}

THladatForm* ProgramTest::HladatForm() const {
    return najdi<THladatForm>(&Hlavne(), "HladatForm");
}

TJedListokForm* ProgramTest::JedListokForm() const {
    return najdi<TJedListokForm>(&Hlavne(), "JedListokForm");
}

TOprogrameForm* ProgramTest::OprogrameForm() const {
    return najdi<TOprogrameForm>(&Hlavne(), "OprogrameForm");
}

QAction* ProgramTest::Akcia(const char* meno) const {
    // Searching the menu bar finds only actions placed under it.
    return najdi<QAction>(Hlavne().menuBar(), meno);
}

QPushButton* ProgramTest::Tlacidlo(const char* meno) const {
    return najdi<QPushButton>(Hlavne().centralWidget(), meno);
}

TZoznamBox* ProgramTest::Zoznam(const char* meno) const {
    return najdi<TZoznamBox>(Hlavne().centralWidget(), meno);
}

TKategorieBox* ProgramTest::Kategorie(const char* meno) const {
    return najdi<TKategorieBox>(Hlavne().centralWidget(), meno);
}

TStavovyRiadok* ProgramTest::StavovyRiadok() const {
    return najdi<TStavovyRiadok>(Hlavne().centralWidget(), "StatusBar");
}

QLabel* ProgramTest::Popis(const char* meno) const {
    return najdi<QLabel>(Hlavne().centralWidget(), meno);
}

QMenu* ProgramTest::Menu(const char* meno) const {
    // Searched over the whole main window rather than the menu bar, so the meal list's context
    // menu is found too.
    return najdi<QMenu>(&Hlavne(), meno);
}

QAction* ProgramTest::PolozkaPonukyJedal(const char* meno) const {
    return najdi<QAction>(Menu("JedlaPopupMenu"), meno);
}

QCheckBox* ProgramTest::Volba(const char* meno) const {
    return najdi<QCheckBox>(&Nastavenia(), meno);
}

void ProgramTest::Vykonaj(const char* akcia) {
    QAction* a = Akcia(akcia);
    ASSERT_NE(a, nullptr);
    // A failed ASSERT leaves only this helper; the calling test keeps running unless it checks for
    // fatal failures.
    ASSERT_TRUE(a->isEnabled()) << akcia << " is disabled";
    a->trigger();
}

void ProgramTest::NovaDatabaza(const QString& nazov) {
    // The answer is queued before the command, because the name prompt opens while the action
    // runs.
    dialogy.OdpovedzText(nazov);
    Vykonaj("DatabazaNovaItem");
}

void ProgramTest::Otvor(const QString& cesta, std::optional<TOdpovedSpravy> sprava) {
    dialogy.VyberSubor(cesta);
    // The message answer is queued only when the caller expects a message box after the file is
    // picked.
    if (sprava)
        dialogy.OdpovedzSpravu(*sprava);
    Vykonaj("DatabazaOtvoritItem");
}

void ProgramTest::OtvorUkazku(const QString& nazov) {
    UlozUkazkovuDatabazu(CestaUtf8(nazov));
    Otvor(Cesta(nazov));
    ASSERT_NE(Hlavne().Databaza(), nullptr);
}

void ProgramTest::ZmenDatabazu() {
    // Without Ctrl the click selects only the first food, so the delete button removes exactly
    // that one, and the database must then be marked unsaved.
    KlikniNaPolozku(Zoznam("PotravinyListBox"), 0, false);
    QTest::mouseClick(Tlacidlo("OdstranitPotravinuButton"), Qt::LeftButton);
    ASSERT_NE(Hlavne().Databaza(), nullptr);
    ASSERT_FALSE(Hlavne().Databaza()->Ulozena);
}

void ProgramTest::KlikniNaPolozku(TZoznamBox* zoznam, int i, bool sCtrl) {
    // Row i of column 0; the index is invalid when i is past the last row, which fails the assert
    // below.
    const QModelIndex index = zoznam->model()->index(i, 0);
    ASSERT_TRUE(index.isValid());
    // Scrolling first keeps the item's rectangle inside the viewport, so the click lands on it and
    // not on empty space.
    zoznam->scrollTo(index);
    QTest::mouseClick(zoznam->viewport(), Qt::LeftButton, sCtrl ? Qt::ControlModifier : Qt::NoModifier,
                      zoznam->visualRect(index).center());
}

void ProgramTest::VyberKategoriu(TKategorieBox* box, const char* text) {
    // findText matches the whole text, case-sensitively, and gives -1 when no item matches.
    const int i = box->findText(QString::fromUtf8(text));
    ASSERT_GE(i, 0) << "no category " << text;
    // setCurrentIndex emits currentIndexChanged but not activated, so only code that listens for
    // the change sees this pick.
    box->setCurrentIndex(i);
}

std::vector<std::string> ProgramTest::Polozky(const TZoznamBox* zoznam) {
    std::vector<std::string> polozky;
    for (int32_t i = 0; i < zoznam->PocetPoloziek(); ++i)
        polozky.push_back(zoznam->TextPolozky(i));
    return polozky;
}

std::vector<std::string> ProgramTest::Polozky(const TKategorieBox* box) {
    std::vector<std::string> polozky;
    for (int i = 0; i < box->count(); ++i)
        polozky.push_back(Utf8(box->itemText(i)));
    return polozky;
}

std::vector<std::string> ProgramTest::VybranePolozky(const TZoznamBox* zoznam) {
    std::vector<std::string> polozky;
    // The texts come in the order VybranePozicie gives the positions.
    for (int32_t i : zoznam->VybranePozicie())
        polozky.push_back(zoznam->TextPolozky(i));
    return polozky;
}

std::vector<QString> ProgramTest::Panely() const {
    std::vector<QString> panely;
    // Always the four panels 0 to 3, whatever the status line holds.
    for (int i = 0; i < 4; ++i)
        panely.push_back(StavovyRiadok()->Text(i));
    return panely;
}

TOznamenie* ProgramTest::Oznamenie() const {
    return najdi<TOznamenie>(&Hlavne(), "OznamenieLabel");
}

std::optional<QString> ProgramTest::ZobrazeneOznamenie() const {
    const TOznamenie* oznamenie = Oznamenie();
    // A missing notice and a hidden one both give nullopt, so a test cannot tell them apart.
    if (!oznamenie || !oznamenie->isVisible())
        return std::nullopt;
    return oznamenie->CelyText();
}

QByteArray ProgramTest::Obsah(const QString& cesta) {
    QFile subor(cesta);
    // When the file cannot be opened the failure is recorded and readAll returns an empty array.
    EXPECT_TRUE(subor.open(QIODevice::ReadOnly)) << cesta.toStdString();
    return subor.readAll();
}

void ProgramTest::Zapis(const QString& cesta, const QByteArray& obsah) {
    QFile subor(cesta);
    // Truncate keeps an older, longer file from leaving its tail behind the new content.
    ASSERT_TRUE(subor.open(QIODevice::WriteOnly | QIODevice::Truncate)) << cesta.toStdString();
    // write returns the number of bytes written, or -1 on error, so a short or failed write fails
    // here.
    ASSERT_EQ(subor.write(obsah), obsah.size());
}

namespace {

// The menu items usable only while a database is open; a submenu counts by
// its item in the parent menu.
const char* const polozkyDatabazy[] = {"DatabazaUlozitItem",
                                       "DatabazaUlozitAkoItem",
                                       "DatabazaZatvoritItem",
                                       "DatabazaObnovitVerziuItem",
                                       "AkcieHladatJedloItem",
                                       "AkcieHladatPotravinuItem",
                                       "AkcieJedListokItem",
                                       "ZaznamyJedlaPridatItem",
                                       "ZaznamyJedlaUpravitItem",
                                       "ZaznamyJedlaOdstranitItem",
                                       "ZaznamyPotravinyPridatItem",
                                       "ZaznamyPotravinyUpravitItem",
                                       "ZaznamyPotravinyOdstranitItem",
                                       "ZaznamyJedlaReceptItem",
                                       "DatabazaImportovatZDatabazyItem",
                                       "DatabazaImportovatZCsvItem",
                                       "DatabazaExportovatPotravinyItem",
                                       "DatabazaExportovatJedlaItem",
                                       "ZaznamyJedlaImportovatReceptItem",
                                       "ZaznamyJedlaExportovatReceptItem"};
// These entries are submenus, checked through their menu actions in the parent menu.
const char* const podmenuDatabazy[] = {"ZaznamyJedlaItem", "ZaznamyPotravinyItem", "DatabazaExportovatItem"};
const char* const vzdyPristupne[] = {"DatabazaNovaItem", "DatabazaOtvoritItem", "DatabazaKoniecItem",
                                     "NastaveniaProgramuItem", "OprogrameItem"};
// Looked up in the central widget only, apart from the menu items.
const char* const ovladaceDatabazy[] = {
    "KategorieJedalComboBox", "KategoriePotravinComboBox", "ZAJedlaToggleBox",         "ZAPotravinyToggleBox",
    "JedlaListBox",           "PotravinyListBox",          "ZobrazPotravinyToggleBox", "ZobrazJedlaToggleBox",
    "PridatJedloButton",      "UpravitJedloButton",        "OdstranitJedloButton",     "PridatPotravinuButton",
    "UpravitPotravinuButton", "OdstranitPotravinuButton"};

} // namespace

void ProgramTest::OcakavajPristupnost(bool pristupne) const {
    const TMainForm& h = Hlavne();
    for (const char* meno : polozkyDatabazy)
        EXPECT_EQ(h.menuBar()->findChild<QAction*>(meno)->isEnabled(), pristupne) << meno;
    for (const char* meno : podmenuDatabazy)
        EXPECT_EQ(h.menuBar()->findChild<QMenu*>(meno)->menuAction()->isEnabled(), pristupne) << meno;
    for (const char* meno : vzdyPristupne)
        EXPECT_TRUE(h.menuBar()->findChild<QAction*>(meno)->isEnabled()) << meno;
    for (const char* meno : ovladaceDatabazy)
        EXPECT_EQ(h.centralWidget()->findChild<QWidget*>(meno)->isEnabled(), pristupne) << meno;
}

void UlozUkazkovuDatabazu(const std::string& cesta) {
    TDatabaza db(true, true, false, "Domov");
    // Stock against needs: Palacinky asks for Mlieko 1 l with 0 l in stock, and Zemiaková polievka
    // asks for Cibuľa 1 ks with 0 ks, so these are the two meals short of a food; Mrkvový šalát
    // needs 3 of the 4 carrots and Chlieb s maslom 5 of the 25 dag of butter.
    ASSERT_TRUE(db.PridajPotravinu("Cibuľa", "zelenina", 0, "ks", ""));
    ASSERT_TRUE(db.PridajPotravinu("Maslo", "mliečne", 25, "dag", ""));
    ASSERT_TRUE(db.PridajPotravinu("Mlieko", "mliečne", 0, "l", ""));
    ASSERT_TRUE(db.PridajPotravinu("Mrkva", "zelenina", 4, "ks", ""));
    ASSERT_TRUE(db.PridajPotravinu("Múka", "suroviny", 2, "kg", ""));
    ASSERT_TRUE(db.PridajPotravinu("Zemiaky", "zelenina", 3, "kg", ""));
    ASSERT_TRUE(db.PridajJedlo("Chlieb s maslom", "raňajky", "Maslo 5 dag", "", false));
    ASSERT_TRUE(db.PridajJedlo("Mrkvový šalát", "šaláty", "Mrkva 3 ks", "", false));
    ASSERT_TRUE(db.PridajJedlo("Palacinky", "sladké", "Múka 1 kg, Mlieko 1 l", "", false));
    ASSERT_TRUE(db.PridajJedlo("Zemiaková polievka", "polievky", "Zemiaky 1 kg, Mrkva 2 ks, Cibuľa 1 ks", "", false));
    // A failed assert returns from this helper only; the caller goes on unless it checks for fatal
    // failures.
    ASSERT_TRUE(UlozDoSuboru(db, cesta));
}

std::unique_ptr<TDatabaza> PrecitajDatabazu(const QString& cesta) {
    auto db = std::make_unique<TDatabaza>(true, true, false, "názov");
    // Any failure to load the file gives null rather than a partly read database.
    if (!NacitajZoSuboru(*db, Utf8(cesta)))
        return nullptr;
    return db;
}
