// The main window: its controls and menu, the locked and unlocked states, the
// status bar, the settings file and the end of the program. The commands
// behind the menu live in the files named after them.

#include "ui/main/MainUnit.h"

#include "core/cooking_day.h"
#include "core/database.h"
#include "core/folding.h"
#include "core/shown_names.h"
#include "core/text_length.h"
#include "storage/database_size.h"
#include "storage/merge_base.h"
#include "storage/recent_files.h"
#include "storage/settings_file.h"
#include "storage/version_keeping.h"
#include "ui/editors/JedloUnit.h"
#include "ui/editors/PotravinaUnit.h"
#include "ui/main/database_lock.h"
#include "ui/main/database_watch.h"
#include "ui/main/main_sides.h"
#include "ui/main/recent_databases_menu.h"
#include "ui/plan/JedListokUnit.h"
#include "ui/plan/NakupnyZoznamUnit.h"
#include "ui/plan/PlanTyzdnaUnit.h"
#include "ui/plan/PoradieOddeleniUnit.h"
#include "ui/platform/appearance.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/text_conversion.h"
#include "ui/platform/type_size_keys.h"
#include "ui/platform/window_frame.h"
#include "ui/platform/window_keys.h"
#include "ui/recipe/ReceptUnit.h"
#include "ui/search/HladatUnit.h"
#include "ui/settings/NastaveniaUnit.h"
#include "ui/settings/OprogrameUnit.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/notice.h"
#include "ui/widgets/status_bar.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QWindow>

namespace {

// Makes a child widget of type T at a fixed place in the parent's coordinates and gives it an
// object name; the name is taken as Latin-1, so only ASCII names keep their letters.
template <typename T> T* vytvor(QWidget* rodic, const char* meno, int x, int y, int sirka, int vyska) {
    auto* ovladac = new T(rodic);
    ovladac->setObjectName(QString::fromLatin1(meno));
    ovladac->setGeometry(x, y, sirka, vyska);
    return ovladac;
}

QLabel* popis(QWidget* rodic, const char* meno, const QString& text, int x, int y, int sirka, int vyska) {
    auto* label = vytvor<QLabel>(rodic, meno, x, y, sirka, vyska);
    label->setText(text);
    return label;
}

// A plain push button with text, used for the Add, Edit and Delete buttons under both lists.
QPushButton* tlacidlo(QWidget* rodic, const char* meno, const QString& text, int x, int y, int sirka, int vyska) {
    auto* b = vytvor<QPushButton>(rodic, meno, x, y, sirka, vyska);
    b->setText(text);
    return b;
}

// A checkable button whose toggled signal drives the order and cross-filter handlers wired in
// prepojUdalosti.
QPushButton* prepinac(QWidget* rodic, const char* meno, const QString& text, const QString& tip, int x, int y,
                      int sirka, int vyska) {
    auto* b = tlacidlo(rodic, meno, text, x, y, sirka, vyska);
    b->setCheckable(true);
    b->setToolTip(tip);
    return b;
}

// Adds an action to a menu. An empty key sequence leaves it without a shortcut, and an empty icon
// name leaves it without an icon. A window-wide context lets the shortcut fire anywhere in the
// window the action is added to.
QAction* polozka(QMenu* menu, const char* meno, const QString& text, const QKeySequence& skratka = {},
                 const QString& ikona = {}) {
    QAction* a = menu->addAction(text);
    a->setObjectName(QString::fromLatin1(meno));
    a->setShortcut(skratka);
    a->setShortcutContext(Qt::WindowShortcut);
    if (!ikona.isEmpty())
        a->setIcon(Ikona(ikona));
    return a;
}

// The client area in pixels. The status bar spans the full width, and its bottom edge (499 + 23 =
// 522) meets the bottom of the area.
constexpr int sirkaOkna = 608;
constexpr int vyskaOkna = 522;

} // namespace

// The order of the steps matters. The controls must exist before vytvorMenu sets the meal list's
// context menu, and prepojUdalosti needs both the controls and the menu. The two TStrana bundles
// copy the widget pointers, so they can only be built after vytvorOvladacie.
TMainForm::TMainForm(TDialogy& dialogy, QString suborNastaveni, QWidget* rodic)
    : QMainWindow(rodic), dialogy_(dialogy), suborNastaveni_(std::move(suborNastaveni)) {
    // FormCreate: no database yet, and the folding table built before any
    // name is folded.
    PripravTabulkuZnakov();
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Zelvora"));
    setWindowIcon(Ikona(QStringLiteral("zelvora")));
    NastavOknoBezMaximalizacie(*this);
    vytvorOvladacie();
    vytvorMenu();
    PonukaKlavesomF10(*this);
    prepojUdalosti();
    nastavPoradieTabulatora();
    stranaJedal_ = std::make_unique<TStrana>(TStrana::Jedal(*this));
    stranaPotravin_ = std::make_unique<TStrana>(TStrana::Potravin(*this));
    verzie_ = std::make_unique<TUchovavanieVerzii>();
    // The watcher is parented to this window, so Qt deletes it with the window. Its change signal
    // leads to the same check that reactivating the window runs.
    sledovanie_ = new TSledovanieDatabazy(this);
    connect(sledovanie_, &TSledovanieDatabazy::Zmena, this, &TMainForm::skontrolujZmenuNaDisku);
    // The client area is fixed; the menu bar comes on top of it.
    setFixedSize(sirkaOkna, vyskaOkna + menuBar()->sizeHint().height());
    NastavPevneHlavneOkno(*this, *StatusBar);
}

TMainForm::~TMainForm() = default;

// Builds the fixed layout: the meal side on the left (x 48), the food side on the right (x 328),
// and the two cross-filter buttons between them at x 292.
void TMainForm::vytvorOvladacie() {
    auto* plocha = new QWidget(this);
    plocha->setObjectName(QStringLiteral("MainFormPlocha"));
    plocha->setFixedSize(sirkaOkna, vyskaOkna);
    setCentralWidget(plocha);

    EvJedalLabel = popis(plocha, "EvJedalLabel", QStringLiteral("Zoznam jedál"), 48, 16, 85, 17);
    EvJedalLabel->setFont(Pismo(13, true));
    JedKatLabel = popis(plocha, "JedKatLabel", QStringLiteral("Zobraziť podľa kategórie:"), 48, 48, 124, 14);
    KategorieJedalComboBox = vytvor<TKategorieBox>(plocha, "KategorieJedalComboBox", 48, 64, 200, 21);
    ZAJedlaToggleBox = prepinac(plocha, "ZAJedlaToggleBox", QStringLiteral("Z-A"),
                                QStringLiteral("Vypíše jedlá v zozname usporiadané zostupne (Z-A)."), 253, 64, 30, 23);
    JedlaListBox = vytvor<TZoznamBox>(plocha, "JedlaListBox", 48, 88, 235, 344);
    JedlaListBox->setFont(Pismo(15));
    // Each meal row n gets a second text from the n-th shown meal's NaposledyVarene. The lambda
    // looks up Databaza_ at call time, so it follows whichever database is open and gives an empty
    // text when there is none or the row has no meal.
    JedlaListBox->Model().NastavPopis([this](int32_t n) {
        const TJedlo* j = Databaza_ ? Databaza_->ZobrazeneJedlo(n) : nullptr;
        return j ? TextNaposledyVarene(j->NaposledyVarene) : std::string();
    });
    PridatJedloButton = tlacidlo(plocha, "PridatJedloButton", QStringLiteral("Pridať"), 48, 440, 75, 25);
    UpravitJedloButton = tlacidlo(plocha, "UpravitJedloButton", QStringLiteral("Upraviť"), 128, 440, 75, 25);
    OdstranitJedloButton = tlacidlo(plocha, "OdstranitJedloButton", QStringLiteral("Odstrániť"), 208, 440, 75, 25);
    ZobrazPotravinyToggleBox =
        prepinac(plocha, "ZobrazPotravinyToggleBox", QStringLiteral(">"),
                 QStringLiteral("Po aktivovaní tohto tlačidla sa budú v zozname potravín zobrazovať iba tie "
                                "potraviny, ktoré treba na prípravu jedla vybratého zo zoznamu jedál."),
                 292, 224, 28, 25);
    ZobrazJedlaToggleBox =
        prepinac(plocha, "ZobrazJedlaToggleBox", QStringLiteral("<"),
                 QStringLiteral("Po aktivovaní tohto tlačidla sa budú v zozname jedál zobrazovať iba tie jedlá, "
                                "na prípravu ktorých treba potravinu vybratú zo zoznamu potravín."),
                 292, 256, 28, 25);
    Label1 = popis(plocha, "Label1", QStringLiteral("Zoznam potravín"), 328, 16, 109, 17);
    Label1->setFont(Pismo(13, true));
    Label2 = popis(plocha, "Label2", QStringLiteral("Zobraziť podľa kategórie:"), 328, 48, 124, 14);
    KategoriePotravinComboBox = vytvor<TKategorieBox>(plocha, "KategoriePotravinComboBox", 328, 64, 200, 21);
    ZAPotravinyToggleBox =
        prepinac(plocha, "ZAPotravinyToggleBox", QStringLiteral("Z-A"),
                 QStringLiteral("Vypíše potraviny v zozname usporiadané zostupne (Z-A)."), 533, 64, 30, 23);
    PotravinyListBox = vytvor<TZoznamBox>(plocha, "PotravinyListBox", 328, 88, 235, 344);
    PotravinyListBox->setFont(Pismo(15));
    PridatPotravinuButton = tlacidlo(plocha, "PridatPotravinuButton", QStringLiteral("Pridať"), 328, 440, 75, 25);
    UpravitPotravinuButton = tlacidlo(plocha, "UpravitPotravinuButton", QStringLiteral("Upraviť"), 408, 440, 75, 25);
    OdstranitPotravinuButton =
        tlacidlo(plocha, "OdstranitPotravinuButton", QStringLiteral("Odstrániť"), 488, 440, 75, 25);
    StatusBar = vytvor<TStavovyRiadok>(plocha, "StatusBar", 0, 499, sirkaOkna, 23);
    // Over the window's bottom, just clear of the status bar, which ends the
    // window also when a small screen puts the controls in a scroll area.
    OznamenieLabel = new TOznamenie(this, StatusBar->height() + 4);

    // Each list and category box is named by the label over it, for those
    // who hear the window read rather than see it.
    EvJedalLabel->setBuddy(JedlaListBox);
    JedKatLabel->setBuddy(KategorieJedalComboBox);
    Label1->setBuddy(PotravinyListBox);
    Label2->setBuddy(KategoriePotravinComboBox);
    // Larger type for weak eyes, in both lists alike, from either of them.
    for (TZoznamBox* zoznam : {JedlaListBox, PotravinyListBox})
        PridajKlavesyPisma(*zoznam, Qt::WidgetShortcut, [this](int krokov) {
            // Both lists change by the same number of steps, whichever list took the key, so the
            // two always keep one type size.
            JedlaListBox->ZmenVelkostPisma(krokov);
            PotravinyListBox->ZmenVelkostPisma(krokov);
        });
    // The four panels are indexed 0 to 3 in this order. NastavText uses these indexes: 0 for the
    // file, 1 for the database name, 2 for the size and 3 for the counts.
    StatusBar->PomenujPanely(
        {QStringLiteral("Súbor"), QStringLiteral("Databáza"), QStringLiteral("Veľkosť"), QStringLiteral("Počty")});
}

// Builds the menu bar, the Ctrl shortcuts and the meal list's popup menu. The actions are only
// created here; prepojUdalosti connects them.
void TMainForm::vytvorMenu() {
    QMenuBar* menu = menuBar();
    menu->setObjectName(QStringLiteral("MainMenu"));
    DatabazaItem = menu->addMenu(QStringLiteral("Databáza "));
    DatabazaItem->setObjectName(QStringLiteral("DatabazaItem"));
    DatabazaNovaItem = polozka(DatabazaItem, "DatabazaNovaItem", QStringLiteral("&Nová databáza"),
                               QKeySequence(Qt::CTRL | Qt::Key_N), QStringLiteral("nova"));
    DatabazaOtvoritItem = polozka(DatabazaItem, "DatabazaOtvoritItem", QStringLiteral("&Otvoriť databázu"),
                                  QKeySequence(Qt::CTRL | Qt::Key_O), QStringLiteral("otvorit"));
    // The recent-files list is kept in a file whose path is derived from the settings file.
    // Choosing an entry opens it through OtvorSubor, as the Open command does.
    naposledy_ = new TNaposledyOtvorene(*DatabazaItem, *this, ZUtf8(CestaNaposledyOtvorenych(Utf8(suborNastaveni_))),
                                        [this](const QString& cesta) { OtvorSubor(cesta); });
    DatabazaUlozitItem = polozka(DatabazaItem, "DatabazaUlozitItem", QStringLiteral("&Uložiť databázu"),
                                 QKeySequence(Qt::CTRL | Qt::Key_S), QStringLiteral("ulozit"));
    DatabazaUlozitAkoItem = polozka(DatabazaItem, "DatabazaUlozitAkoItem", QStringLiteral("Uložiť databázu &ako..."),
                                    {}, QStringLiteral("ulozit_ako"));
    DatabazaZatvoritItem = polozka(DatabazaItem, "DatabazaZatvoritItem", QStringLiteral("&Zatvoriť databázu"), {},
                                   QStringLiteral("zatvorit"));
    DatabazaObnovitVerziuItem = polozka(DatabazaItem, "DatabazaObnovitVerziuItem",
                                        QStringLiteral("Obnoviť &predchádzajúcu verziu…"), {}, QStringLiteral("spat"));
    DatabazaItem->addSeparator();
    DatabazaImportovatZDatabazyItem =
        polozka(DatabazaItem, "DatabazaImportovatZDatabazyItem", QStringLiteral("&Importovať z databázy…"), {},
                QStringLiteral("importovat"));
    DatabazaImportovatZCsvItem = polozka(DatabazaItem, "DatabazaImportovatZCsvItem",
                                         QStringLiteral("Importovať z &CSV…"), {}, QStringLiteral("importovat"));
    DatabazaExportovatItem = DatabazaItem->addMenu(QStringLiteral("E&xportovať"));
    DatabazaExportovatItem->setObjectName(QStringLiteral("DatabazaExportovatItem"));
    DatabazaExportovatItem->setIcon(Ikona(QStringLiteral("exportovat")));
    DatabazaExportovatPotravinyItem = polozka(DatabazaExportovatItem, "DatabazaExportovatPotravinyItem",
                                              QStringLiteral("&Potraviny do CSV…"), {}, QStringLiteral("exportovat"));
    DatabazaExportovatJedlaItem = polozka(DatabazaExportovatItem, "DatabazaExportovatJedlaItem",
                                          QStringLiteral("&Jedlá do CSV…"), {}, QStringLiteral("exportovat"));
    DatabazaItem->addSeparator();
    DatabazaKoniecItem = polozka(DatabazaItem, "DatabazaKoniecItem", QStringLiteral("Koni&ec"),
                                 QKeySequence(Qt::CTRL | Qt::Key_K), QStringLiteral("koniec"));

    ZaznamyItem = menu->addMenu(QStringLiteral("Záznamy "));
    ZaznamyItem->setObjectName(QStringLiteral("ZaznamyItem"));
    ZaznamyJedlaItem = ZaznamyItem->addMenu(QStringLiteral("Jedlá"));
    ZaznamyJedlaItem->setObjectName(QStringLiteral("ZaznamyJedlaItem"));
    ZaznamyJedlaPridatItem = polozka(ZaznamyJedlaItem, "ZaznamyJedlaPridatItem", QStringLiteral("&Pridať"),
                                     QKeySequence(Qt::CTRL | Qt::Key_J), QStringLiteral("pridat"));
    ZaznamyJedlaUpravitItem = polozka(ZaznamyJedlaItem, "ZaznamyJedlaUpravitItem", QStringLiteral("&Upraviť"),
                                      QKeySequence(Qt::CTRL | Qt::Key_E), QStringLiteral("upravit"));
    ZaznamyJedlaOdstranitItem = polozka(ZaznamyJedlaItem, "ZaznamyJedlaOdstranitItem", QStringLiteral("&Odstrániť"), {},
                                        QStringLiteral("odstranit"));
    ZaznamyJedlaReceptItem = polozka(ZaznamyJedlaItem, "ZaznamyJedlaReceptItem", QStringLiteral("&Recept"),
                                     QKeySequence(Qt::CTRL | Qt::Key_R), QStringLiteral("recept"));
    ZaznamyJedlaItem->addSeparator();
    ZaznamyJedlaImportovatReceptItem = polozka(ZaznamyJedlaItem, "ZaznamyJedlaImportovatReceptItem",
                                               QStringLiteral("&Importovať recept…"), {}, QStringLiteral("importovat"));
    ZaznamyJedlaExportovatReceptItem = polozka(ZaznamyJedlaItem, "ZaznamyJedlaExportovatReceptItem",
                                               QStringLiteral("E&xportovať recept…"), {}, QStringLiteral("exportovat"));
    ZaznamyPotravinyItem = ZaznamyItem->addMenu(QStringLiteral("&Potraviny"));
    ZaznamyPotravinyItem->setObjectName(QStringLiteral("ZaznamyPotravinyItem"));
    ZaznamyPotravinyPridatItem = polozka(ZaznamyPotravinyItem, "ZaznamyPotravinyPridatItem", QStringLiteral("Pridať"),
                                         QKeySequence(Qt::CTRL | Qt::Key_P), QStringLiteral("pridat"));
    ZaznamyPotravinyUpravitItem =
        polozka(ZaznamyPotravinyItem, "ZaznamyPotravinyUpravitItem", QStringLiteral("&Upraviť"),
                QKeySequence(Qt::CTRL | Qt::Key_D), QStringLiteral("upravit"));
    ZaznamyPotravinyOdstranitItem = polozka(ZaznamyPotravinyItem, "ZaznamyPotravinyOdstranitItem",
                                            QStringLiteral("&Odstrániť"), {}, QStringLiteral("odstranit"));
    ZaznamyItem->addSeparator();
    ZaznamySpatItem = polozka(ZaznamyItem, "ZaznamySpatItem", QStringLiteral("&Späť"),
                              QKeySequence(Qt::CTRL | Qt::Key_Z), QStringLiteral("spat"));
    // Ctrl+Y as on most desktops, Ctrl+Shift+Z as on the others.
    ZaznamyZnovaItem = polozka(ZaznamyItem, "ZaznamyZnovaItem", QStringLiteral("&Znova"), {}, QStringLiteral("znova"));
    // This replaces the empty shortcut that polozka set, so either key sequence triggers the
    // action.
    ZaznamyZnovaItem->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    AkcieItem = menu->addMenu(QStringLiteral("Akcie "));
    AkcieItem->setObjectName(QStringLiteral("AkcieItem"));
    AkcieHladatJedloItem = polozka(AkcieItem, "AkcieHladatJedloItem", QStringLiteral("Hľadať &jedlo"),
                                   QKeySequence(Qt::CTRL | Qt::Key_F), QStringLiteral("hladat"));
    AkcieHladatPotravinuItem = polozka(AkcieItem, "AkcieHladatPotravinuItem", QStringLiteral("Hľadať &potravinu"),
                                       QKeySequence(Qt::CTRL | Qt::Key_G), QStringLiteral("hladat"));
    AkcieJedListokItem = polozka(AkcieItem, "AkcieJedListokItem", QStringLiteral("Vytvoriť jedálny &lístok"), {},
                                 QStringLiteral("jedalny_listok"));
    AkciePlanTyzdnaItem =
        polozka(AkcieItem, "AkciePlanTyzdnaItem", QStringLiteral("Plán &týždňa"), {}, QStringLiteral("jedalny_listok"));
    // The one action that changes the data stands apart from those that
    // only look at it.
    AkcieItem->addSeparator();
    AkcieUvaritJedloItem = polozka(AkcieItem, "AkcieUvaritJedloItem", QStringLiteral("&Uvariť jedlo"),
                                   QKeySequence(Qt::CTRL | Qt::Key_U), QStringLiteral("uvarit"));

    NastaveniaItem = menu->addMenu(QStringLiteral("Nastavenia "));
    NastaveniaItem->setObjectName(QStringLiteral("NastaveniaItem"));
    NastaveniaProgramuItem = polozka(NastaveniaItem, "NastaveniaProgramuItem", QStringLiteral("&Nastavenia programu"),
                                     {}, QStringLiteral("nastavenia"));
    NastaveniaPoradieOddeleniItem = polozka(NastaveniaItem, "NastaveniaPoradieOddeleniItem",
                                            QStringLiteral("&Poradie oddelení…"), {}, QStringLiteral("nakupny_zoznam"));

    OprogrameItem = menu->addAction(QStringLiteral("O &programe "));
    OprogrameItem->setObjectName(QStringLiteral("OprogrameItem"));

    // The shortcuts belong to the whole window, whether a menu is open or
    // not; a disabled action's shortcut does nothing.
    addActions({DatabazaNovaItem, DatabazaOtvoritItem, DatabazaUlozitItem, DatabazaKoniecItem, ZaznamyJedlaPridatItem,
                ZaznamyJedlaUpravitItem, ZaznamyJedlaReceptItem, ZaznamyPotravinyPridatItem,
                ZaznamyPotravinyUpravitItem, ZaznamySpatItem, ZaznamyZnovaItem, AkcieHladatJedloItem,
                AkcieHladatPotravinuItem, AkcieUvaritJedloItem});

    // The popup has no shortcuts of its own. Its actions reuse the handlers of the Records and
    // Actions menu items, and UkazPonukuJedal decides which of them are enabled.
    JedlaPopupMenu = new QMenu(this);
    JedlaPopupMenu->setObjectName(QStringLiteral("JedlaPopupMenu"));
    JedlaPopupUvaritItem =
        polozka(JedlaPopupMenu, "JedlaPopupUvaritItem", QStringLiteral("&Uvariť"), {}, QStringLiteral("uvarit"));
    JedlaPopupUpravitItem =
        polozka(JedlaPopupMenu, "JedlaPopupUpravitItem", QStringLiteral("U&praviť"), {}, QStringLiteral("upravit"));
    JedlaPopupOdstranitItem = polozka(JedlaPopupMenu, "JedlaPopupOdstranitItem", QStringLiteral("&Odstrániť"), {},
                                      QStringLiteral("odstranit"));
    JedlaPopupReceptItem =
        polozka(JedlaPopupMenu, "JedlaPopupReceptItem", QStringLiteral("&Recept"), {}, QStringLiteral("recept"));
    // With a custom policy the list emits customContextMenuRequested with a position in viewport
    // coordinates. UkazPonukuJedal maps that position through the viewport.
    JedlaListBox->setContextMenuPolicy(Qt::CustomContextMenu);
}

// Connects every action, button, list, category box and toggle to its handler. Menu items, popup
// items and buttons that mean the same command share one handler.
void TMainForm::prepojUdalosti() {
    connect(DatabazaNovaItem, &QAction::triggered, this, &TMainForm::DatabazaNovaItemClick);
    connect(DatabazaOtvoritItem, &QAction::triggered, this, &TMainForm::DatabazaOtvoritItemClick);
    // The check for conflicting copies runs only when the save reports success.
    connect(DatabazaUlozitItem, &QAction::triggered, this, [this] {
        // A save looks at the folder too: a sync program may have left a
        // copy there since the open.
        if (DatabazaUlozitItemClick())
            skontrolujKonfliktneKopie();
    });
    // The result of Save As is not used here, and no check for conflicting copies follows it.
    connect(DatabazaUlozitAkoItem, &QAction::triggered, this, [this] { DatabazaUlozitAkoItemClick(); });
    connect(DatabazaZatvoritItem, &QAction::triggered, this, &TMainForm::DatabazaZatvoritItemClick);
    connect(DatabazaKoniecItem, &QAction::triggered, this, &TMainForm::DatabazaKoniecItemClick);
    connect(DatabazaObnovitVerziuItem, &QAction::triggered, this, &TMainForm::DatabazaObnovitVerziuItemClick);
    connect(DatabazaImportovatZDatabazyItem, &QAction::triggered, this,
            &TMainForm::DatabazaImportovatZDatabazyItemClick);
    connect(DatabazaImportovatZCsvItem, &QAction::triggered, this, &TMainForm::DatabazaImportovatZCsvItemClick);
    connect(DatabazaExportovatPotravinyItem, &QAction::triggered, this,
            &TMainForm::DatabazaExportovatPotravinyItemClick);
    connect(DatabazaExportovatJedlaItem, &QAction::triggered, this, &TMainForm::DatabazaExportovatJedlaItemClick);
    connect(ZaznamyJedlaImportovatReceptItem, &QAction::triggered, this,
            &TMainForm::ZaznamyJedlaImportovatReceptItemClick);
    connect(ZaznamyJedlaExportovatReceptItem, &QAction::triggered, this,
            &TMainForm::ZaznamyJedlaExportovatReceptItemClick);

    // The Records menu items call the same handlers as the buttons under the lists.
    connect(ZaznamyJedlaPridatItem, &QAction::triggered, this, &TMainForm::PridatJedloButtonClick);
    connect(ZaznamyJedlaUpravitItem, &QAction::triggered, this, &TMainForm::UpravitJedloButtonClick);
    connect(ZaznamyJedlaOdstranitItem, &QAction::triggered, this, &TMainForm::OdstranitJedloButtonClick);
    connect(ZaznamyJedlaReceptItem, &QAction::triggered, this, &TMainForm::ZaznamyJedlaReceptItemClick);
    connect(ZaznamyPotravinyPridatItem, &QAction::triggered, this, &TMainForm::PridatPotravinuButtonClick);
    connect(ZaznamyPotravinyUpravitItem, &QAction::triggered, this, &TMainForm::UpravitPotravinuButtonClick);
    connect(ZaznamyPotravinyOdstranitItem, &QAction::triggered, this, &TMainForm::OdstranitPotravinuButtonClick);
    connect(ZaznamySpatItem, &QAction::triggered, this, &TMainForm::ZaznamySpatItemClick);
    connect(ZaznamyZnovaItem, &QAction::triggered, this, &TMainForm::ZaznamyZnovaItemClick);
    connect(AkcieHladatJedloItem, &QAction::triggered, this, &TMainForm::AkcieHladatJedloItemClick);
    connect(AkcieHladatPotravinuItem, &QAction::triggered, this, &TMainForm::AkcieHladatPotravinuItemClick);
    connect(AkcieJedListokItem, &QAction::triggered, this, &TMainForm::AkcieJedListokItemClick);
    connect(AkciePlanTyzdnaItem, &QAction::triggered, this, &TMainForm::AkciePlanTyzdnaItemClick);
    connect(AkcieUvaritJedloItem, &QAction::triggered, this, &TMainForm::AkcieUvaritJedloItemClick);
    // Cooking from the popup takes the meals selected in the list, just as the Actions menu item
    // does.
    connect(JedlaPopupUvaritItem, &QAction::triggered, this, &TMainForm::AkcieUvaritJedloItemClick);
    connect(JedlaPopupUpravitItem, &QAction::triggered, this, &TMainForm::UpravitJedloButtonClick);
    connect(JedlaPopupOdstranitItem, &QAction::triggered, this, &TMainForm::OdstranitJedloButtonClick);
    connect(JedlaPopupReceptItem, &QAction::triggered, this, &TMainForm::ZaznamyJedlaReceptItemClick);
    connect(JedlaListBox, &QWidget::customContextMenuRequested, this, &TMainForm::UkazPonukuJedal);
    // The cooking item follows the meal list's selection, which a refill
    // clears without a word.
    connect(JedlaListBox->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TMainForm::ObnovUvaritJedlo);
    // A model reset refreshes the cooking item even when no selection signal comes.
    connect(&JedlaListBox->Model(), &QAbstractItemModel::modelReset, this, &TMainForm::ObnovUvaritJedlo);
    connect(NastaveniaProgramuItem, &QAction::triggered, this, &TMainForm::NastaveniaProgramuItemClick);
    connect(NastaveniaPoradieOddeleniItem, &QAction::triggered, this, &TMainForm::UkazPoradieOddeleni);
    connect(OprogrameItem, &QAction::triggered, this, &TMainForm::OprogrameItemClick);

    connect(PridatJedloButton, &QPushButton::clicked, this, &TMainForm::PridatJedloButtonClick);
    connect(UpravitJedloButton, &QPushButton::clicked, this, &TMainForm::UpravitJedloButtonClick);
    connect(OdstranitJedloButton, &QPushButton::clicked, this, &TMainForm::OdstranitJedloButtonClick);
    connect(PridatPotravinuButton, &QPushButton::clicked, this, &TMainForm::PridatPotravinuButtonClick);
    connect(UpravitPotravinuButton, &QPushButton::clicked, this, &TMainForm::UpravitPotravinuButtonClick);
    connect(OdstranitPotravinuButton, &QPushButton::clicked, this, &TMainForm::OdstranitPotravinuButtonClick);

    // Wires each side's controls in one pass. The cross-filter button chosen for each side matches
    // the one in TStrana::Jedal and TStrana::Potravin, so handlers that look up strana(druh) work
    // on the same widgets. Each lambda captures druh by value and keeps its own side.
    for (TDruhZaznamu druh : {TDruhZaznamu::Jedla, TDruhZaznamu::Potraviny}) {
        TZoznamBox* zoznam = druh == TDruhZaznamu::Jedla ? JedlaListBox : PotravinyListBox;
        TKategorieBox* kategorie = druh == TDruhZaznamu::Jedla ? KategorieJedalComboBox : KategoriePotravinComboBox;
        QPushButton* za = druh == TDruhZaznamu::Jedla ? ZAJedlaToggleBox : ZAPotravinyToggleBox;
        QPushButton* krizovy = druh == TDruhZaznamu::Jedla ? ZobrazJedlaToggleBox : ZobrazPotravinyToggleBox;
        connect(zoznam, &TZoznamBox::vyberZmeneny, this, [this, druh] { KlikVZozname(druh); });
        // A double click opens the editor for the record under it.
        connect(zoznam, &QAbstractItemView::doubleClicked, this, [this, druh] { OtvorEditor(druh, true); });
        // The key comes on release, and KlavesVZozname acts only on Delete.
        connect(zoznam, &TZoznamBox::klavesUvolneny, this, [this, druh](int kluc) { KlavesVZozname(druh, kluc); });
        connect(kategorie, &TKategorieBox::zmenenyVyber, this, [this, druh] { ZmenaKategorie(druh); });
        // toggled also fires when the state is set from code. This is why uvolniPrepinace blocks
        // the signals while it resets the buttons.
        connect(za, &QPushButton::toggled, this, [this, druh] { ZmenaPoradia(druh); });
        // When ZmenaKrizovehoFiltra releases the other side's button, that button's toggled signal
        // runs this handler for the other side.
        connect(krizovy, &QPushButton::toggled, this, [this, druh] { ZmenaKrizovehoFiltra(druh); });
    }

    // The status bar reports only an x coordinate, and StatusBarMouseUp picks the panel from it.
    connect(StatusBar, &TStavovyRiadok::mysUvolnena, this, &TMainForm::StatusBarMouseUp);
}

// Tab moves through both lists first, then both category boxes, the meal buttons, the food buttons
// and finally the four toggles.
void TMainForm::nastavPoradieTabulatora() {
    QWidget* poradie[] = {JedlaListBox,
                          PotravinyListBox,
                          KategorieJedalComboBox,
                          KategoriePotravinComboBox,
                          PridatJedloButton,
                          UpravitJedloButton,
                          OdstranitJedloButton,
                          PridatPotravinuButton,
                          UpravitPotravinuButton,
                          OdstranitPotravinuButton,
                          ZAJedlaToggleBox,
                          ZAPotravinyToggleBox,
                          ZobrazPotravinyToggleBox,
                          ZobrazJedlaToggleBox};
    // Each call links a widget to the next one; stopping at i + 1 < size gives 13 links for the 14
    // widgets and never reads past the end.
    for (size_t i = 0; i + 1 < std::size(poradie); ++i)
        setTabOrder(poradie[i], poradie[i + 1]);
}

// Only stores the pointers. PlanTyzdnaForm, ReceptForm and PoradieOddeleniForm are not set here,
// and every use of these windows in this file checks for null first.
void TMainForm::NastavOkna(TJedloForm* jedlo, TPotravinaForm* potravina, TJedListokForm* jedListok,
                           TNastaveniaForm* nastavenia, TOprogrameForm* oprograme, THladatForm* hladat) {
    JedloForm = jedlo;
    PotravinaForm = potravina;
    JedListokForm = jedListok;
    NastaveniaForm = nastavenia;
    OprogrameForm = oprograme;
    HladatForm = hladat;
}

void TMainForm::FormShow() {
    // Qt shows a window again when it is restored from the task bar; the
    // start-up steps belong to the program's start only.
    if (zobrazene_)
        return;
    zobrazene_ = true;
    // The window starts locked, with nothing in the lists, before the settings fill the other
    // windows' controls and place this window.
    ZablokujInterface();
    NacitajNastavenia();
}

// Enables or disables the actions that need an open database. New, Open, Exit, the program
// settings and the About item are not in these lists and keep their state.
void TMainForm::nastavPristupnost(bool pristupne) {
    for (QAction* a : {DatabazaUlozitItem, DatabazaUlozitAkoItem, DatabazaZatvoritItem, AkcieHladatJedloItem,
                       AkcieHladatPotravinuItem, AkcieJedListokItem, AkciePlanTyzdnaItem, NastaveniaPoradieOddeleniItem,
                       DatabazaImportovatZDatabazyItem, DatabazaImportovatZCsvItem, DatabazaObnovitVerziuItem})
        a->setEnabled(pristupne);
    // A disabled submenu leaves its actions and their shortcuts alive, so
    // every action is disabled itself.
    for (QMenu* m : {ZaznamyJedlaItem, ZaznamyPotravinyItem, DatabazaExportovatItem}) {
        m->setEnabled(pristupne);
        for (QAction* a : m->actions())
            a->setEnabled(pristupne);
    }
    // odomknute_ must be set before ObnovUvaritJedlo, which enables the cooking item from it.
    odomknute_ = pristupne;
    ObnovSpatZnova();
    ObnovUvaritJedlo();
}

// Puts the window into its no-database state. The watcher is given an empty path, all four status
// panels are cleared, the category boxes and lists are emptied and disabled together with every
// button, and the other windows are hidden.
void TMainForm::ZablokujInterface() {
    nastavPristupnost(false);
    // The check allows this to run before the constructor has made the watcher.
    if (sledovanie_)
        sledovanie_->Sleduj(QString());
    for (int i = 0; i < 4; ++i)
        StatusBar->NastavText(i, QString());
    KategorieJedalComboBox->Vycisti();
    KategoriePotravinComboBox->Vycisti();
    for (QWidget* w : {static_cast<QWidget*>(KategorieJedalComboBox), static_cast<QWidget*>(KategoriePotravinComboBox),
                       static_cast<QWidget*>(ZAJedlaToggleBox), static_cast<QWidget*>(ZAPotravinyToggleBox)})
        w->setEnabled(false);
    JedlaListBox->VymazPolozky();
    PotravinyListBox->VymazPolozky();
    for (QWidget* w : {static_cast<QWidget*>(JedlaListBox), static_cast<QWidget*>(PotravinyListBox),
                       static_cast<QWidget*>(ZobrazPotravinyToggleBox), static_cast<QWidget*>(ZobrazJedlaToggleBox),
                       static_cast<QWidget*>(PridatJedloButton), static_cast<QWidget*>(UpravitJedloButton),
                       static_cast<QWidget*>(OdstranitJedloButton), static_cast<QWidget*>(PridatPotravinuButton),
                       static_cast<QWidget*>(UpravitPotravinuButton), static_cast<QWidget*>(OdstranitPotravinuButton)})
        w->setEnabled(false);
    SkryOkna();
}

// Enables the same controls ZablokujInterface disabled and fills panels 0 to 3, each text after a
// leading space. The lists and category boxes are not filled here.
void TMainForm::SpristupniInterface(const QString& t0, const QString& t1, const QString& t2, const QString& t3) {
    nastavPristupnost(true);
    StatusBar->NastavText(0, QLatin1Char(' ') + t0);
    StatusBar->NastavText(1, QLatin1Char(' ') + t1);
    StatusBar->NastavText(2, QLatin1Char(' ') + t2);
    StatusBar->NastavText(3, QLatin1Char(' ') + t3);
    for (QWidget* w : {static_cast<QWidget*>(KategorieJedalComboBox), static_cast<QWidget*>(KategoriePotravinComboBox),
                       static_cast<QWidget*>(ZAJedlaToggleBox), static_cast<QWidget*>(ZAPotravinyToggleBox),
                       static_cast<QWidget*>(JedlaListBox), static_cast<QWidget*>(PotravinyListBox),
                       static_cast<QWidget*>(ZobrazPotravinyToggleBox), static_cast<QWidget*>(ZobrazJedlaToggleBox),
                       static_cast<QWidget*>(PridatJedloButton), static_cast<QWidget*>(UpravitJedloButton),
                       static_cast<QWidget*>(OdstranitJedloButton), static_cast<QWidget*>(PridatPotravinuButton),
                       static_cast<QWidget*>(UpravitPotravinuButton), static_cast<QWidget*>(OdstranitPotravinuButton)})
        w->setEnabled(true);
}

void TMainForm::SkryOkna() {
    // A minimised window is still open: it is hidden all the same. The
    // meal plan creates its shopping list when first asked for one.
    QWidget* nakupnyZoznam = JedListokForm ? JedListokForm->NakupnyZoznamForm : nullptr;
    QWidget* zostavajuce = PlanTyzdnaForm ? PlanTyzdnaForm->NakupnyZoznamForm : nullptr;
    for (QWidget* okno :
         {static_cast<QWidget*>(JedloForm), static_cast<QWidget*>(PotravinaForm), static_cast<QWidget*>(HladatForm),
          static_cast<QWidget*>(JedListokForm), nakupnyZoznam, static_cast<QWidget*>(ReceptForm),
          static_cast<QWidget*>(PoradieOddeleniForm), static_cast<QWidget*>(PlanTyzdnaForm), zostavajuce})
        if (okno && okno->isVisible())
            okno->hide();
}

// Panel 1, the database name, is not touched here; SpristupniInterface and StatusBarMouseUp set
// it. Panel 0 keeps its text when the database has no file name yet.
void TMainForm::ObnovStavovyRiadok() {
    if (!Databaza_)
        return;
    // Every change to the data ends here, and so may have made a step and
    // changed what an open shopping list lacks.
    ObnovSpatZnova();
    if (JedListokForm && JedListokForm->NakupnyZoznamForm)
        JedListokForm->NakupnyZoznamForm->Obnov();
    if (PlanTyzdnaForm)
        PlanTyzdnaForm->Obnov();
    // An unsaved database shows a trailing "*" after the file name, for example " menu.db*", and
    // loses it once Ulozena is true.
    if (!Databaza_->NazovSuboru.empty())
        StatusBar->NastavText(0, QLatin1Char(' ') + ZUtf8(Databaza_->NazovSuboru) +
                                     (Databaza_->Ulozena ? QString() : QStringLiteral("*")));
    StatusBar->NastavText(2, QStringLiteral(" veľkosť: ") + ZUtf8(VelkostDatabazy(*Databaza_)));
    StatusBar->NastavText(
        3, QStringLiteral(" jedlá: %1, potraviny: %2").arg(Databaza_->PocetJedal()).arg(Databaza_->PocetPotravin()));
    if (ReceptForm)
        ReceptForm->Obnov();
}

void TMainForm::UkazOznamenie(const QString& text) {
    OznamenieLabel->Ukaz(text);
}

// Picks the action from x. For 121–219 the database is renamed; for 1–119 the file details are
// shown when the database has a file. Exactly 0, 120 and anything from 220 on do nothing.
void TMainForm::StatusBarMouseUp(int x) {
    if (!Databaza_)
        return;
    if (x > 120 && x < 220) {
        // A cancelled box gives back the current name through value_or.
        const QString predvoleny = ZUtf8(Databaza_->Nazov);
        const QString text = dialogy_
                                 .ZadajText(this, QStringLiteral("Názov databázy"),
                                            QStringLiteral("Zadajte prosím názov pre novú databázu:"), predvoleny)
                                 .value_or(predvoleny);
        const std::string nazov = Utf8(text);
        // A name of fewer than 3 characters, as PocetZnakov counts them, is refused. For example
        // "ab" gets the warning, while an empty text is dropped without one.
        if (PocetZnakov(nazov) >= 3) {
            // A new name is a change like any other, or it would be lost at
            // exit without a question.
            Databaza_->PremenujDatabazu(nazov);
            StatusBar->NastavText(1, QLatin1Char(' ') + text);
            ObnovStavovyRiadok();
        } else if (!text.isEmpty()) {
            dialogy_.Sprava(this, QStringLiteral("Zelvora"),
                            QStringLiteral("Názov databázy musí mať minimálne 3 znaky!"), TIkonaSpravy::Varovanie,
                            TTlacidlaSpravy::Ok);
        }
        return;
    }
    if (x > 0 && x < 120 && !Databaza_->NazovSuboru.empty()) {
        const QString text = QStringLiteral("Názov súboru s databázou: \"%1\"\nCesta k tomuto súboru: \"%2\"\n"
                                            "Koreňový adresár obrázkov: \"%3\"")
                                 .arg(ZUtf8(NazovDoSpravy(Databaza_->NazovSuboru)), ZUtf8(Databaza_->CestaKSuboru),
                                      ZUtf8(Databaza_->KorenovyAdresarObrazkov));
        dialogy_.Sprava(this, QStringLiteral("Zelvora"), text, TIkonaSpravy::Informacia, TTlacidlaSpravy::Ok);
    }
}

// Each setting found in the file replaces the control's state. A setting that is absent, or a
// window that was not handed over, leaves the control as it was built.
void TMainForm::NacitajNastavenia() {
    TNajdeneNastavenia najdene;
    // A settings file that cannot be read counts as none: the program starts
    // with its designed settings rather than not at all.
    PrecitajSuborNastaveni(Utf8(suborNastaveni_), najdene);
    if (NastaveniaForm) {
        // The pairs hold references into najdene, which lives past the loop, so no optional is
        // copied.
        const std::pair<const std::optional<bool>&, QCheckBox*> volby[] = {
            {najdene.AutoUkladanie, NastaveniaForm->AutoUkladanieCheckBox},
            {najdene.Vypisx, NastaveniaForm->VypisxCheckBox},
            {najdene.VypisMnozstvo, NastaveniaForm->VypisMnozstvoCheckBox},
            {najdene.AutoPotraviny, NastaveniaForm->AutoPotravinyCheckBox},
        };
        for (const auto& [hodnota, box] : volby)
            if (hodnota)
                box->setChecked(*hodnota);
        if (najdene.Mierka)
            NastaveniaForm->NastavMierku(*najdene.Mierka);
    }
    if (JedListokForm && najdene.PocetOsob)
        JedListokForm->PocetOsobSpinBox->setValue(*najdene.PocetOsob);
    if (JedListokForm && najdene.VynechatDni)
        JedListokForm->VynechatDniSpinBox->setValue(*najdene.VynechatDni);
    if (JedListokForm && najdene.NajprvZoDoma)
        JedListokForm->NajprvZoDomaCheckBox->setChecked(*najdene.NajprvZoDoma);
    // Centred on the desktop unless the file gives a position; each edge the
    // file gives replaces the centred one. Either way the whole window ends
    // up on a screen, which a position left by a larger or a lost screen
    // would not give.
    QRect ram(QPoint(0, 0), size());
    if (const QScreen* obrazovka = QGuiApplication::primaryScreen())
        ram.moveCenter(obrazovka->availableGeometry().center());
    QPoint roh = ram.topLeft();
    if (najdene.PozX)
        roh.setX(*najdene.PozX);
    if (najdene.PozY)
        roh.setY(*najdene.PozY);
    UmiestniNaObrazovke(*this, roh);
}

// Takes every value from the live controls. The fields of a window that was never handed over keep
// TNastavenia's own values, while the position always comes from this window.
void TMainForm::UlozNastavenia() {
    TNastavenia nastavenia;
    if (NastaveniaForm) {
        nastavenia.AutoUkladanie = NastaveniaForm->AutoUkladanieCheckBox->isChecked();
        nastavenia.Vypisx = NastaveniaForm->VypisxCheckBox->isChecked();
        nastavenia.VypisMnozstvo = NastaveniaForm->VypisMnozstvoCheckBox->isChecked();
        nastavenia.AutoPotraviny = NastaveniaForm->AutoPotravinyCheckBox->isChecked();
        nastavenia.Mierka = NastaveniaForm->Mierka();
    }
    nastavenia.PozX = pos().x();
    nastavenia.PozY = pos().y();
    if (JedListokForm) {
        nastavenia.PocetOsob = JedListokForm->PocetOsobSpinBox->value();
        nastavenia.VynechatDni = JedListokForm->VynechatDniSpinBox->value();
        nastavenia.NajprvZoDoma = JedListokForm->NajprvZoDomaCheckBox->isChecked();
    }
    // The settings are not worth keeping the program open for: a file that
    // cannot be written keeps its previous content, and the program ends.
    ZapisSuborNastaveni(Utf8(suborNastaveni_), nastavenia);
}

// When FormCloseOtazka refuses, the event is ignored and nothing is saved or released. Otherwise
// the settings are written while the other windows still exist, because their controls are read.
// The database goes before zamok_, and the folding table is released after both, pairing with
// PripravTabulkuZnakov in the constructor.
void TMainForm::closeEvent(QCloseEvent* udalost) {
    if (!FormCloseOtazka()) {
        udalost->ignore();
        return;
    }
    UlozNastavenia();
    Databaza_.reset();
    zamok_.reset();
    UvolniTabulkuZnakov();
    // The other windows go with this one.
    for (QWidget* okno :
         {static_cast<QWidget*>(JedloForm), static_cast<QWidget*>(PotravinaForm), static_cast<QWidget*>(JedListokForm),
          static_cast<QWidget*>(NastaveniaForm), static_cast<QWidget*>(OprogrameForm),
          static_cast<QWidget*>(HladatForm), static_cast<QWidget*>(ReceptForm),
          static_cast<QWidget*>(PoradieOddeleniForm), static_cast<QWidget*>(PlanTyzdnaForm)})
        if (okno)
            okno->hide();
    udalost->accept();
}
