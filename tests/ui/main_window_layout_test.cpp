// The windows as drawn: every control's name, place, size, caption, hint and
// font, the tab order, the menu with its captions and shortcuts, and the
// window frames.

#include "ui/main/MainUnit.h"
#include "ui/program_fixture.h"
#include "ui/settings/NastaveniaUnit.h"
#include "ui/settings/OprogrameUnit.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

using LayoutTest = ProgramTest;

// One expected control: its object name, its rectangle in the client area, its caption (null skips
// the caption check) and its tooltip (null means the control must have none).
struct TMiesto {
    const char* meno;
    QRect miesto;
    const char* text;
    const char* tip;
};

// Client-area rectangles; `sirkaAspon` allows a control widened for its text.
void OcakavajMiesta(const QWidget& plocha, const std::vector<TMiesto>& miesta, bool sirkaAspon = false) {
    // Every entry is checked on its own, so one wrong control does not hide the others.
    for (const TMiesto& m : miesta) {
        // SCOPED_TRACE tags every failure from the shared checks below with the control's name, so
        // the report points at the table entry, not at this helper.
        SCOPED_TRACE(m.meno);
        // findChild searches all descendants, so controls nested inside a group box are found from
        // the window as well.
        const auto* w = plocha.findChild<QWidget*>(QString::fromLatin1(m.meno));
        // An ASSERT in a void helper returns from the helper only: a missing control stops the
        // remaining entries, but the calling test goes on.
        ASSERT_NE(w, nullptr);
        // mapTo turns the control's own origin into coordinates of the reference widget, so a
        // nested control is compared by its place in the whole area, not by its place in its
        // parent.
        const QRect kde(w->mapTo(&plocha, QPoint(0, 0)), w->size());
        // Position and height must match exactly in every case; only the width has the looser rule
        // below.
        EXPECT_EQ(kde.topLeft(), m.miesto.topLeft());
        EXPECT_EQ(kde.height(), m.miesto.height());
        // Only the controls widened for their text may be wider.
        EXPECT_TRUE(sirkaAspon ? kde.width() >= m.miesto.width() : kde.width() == m.miesto.width())
            << "width " << kde.width();
        // Only labels, buttons and group boxes supply a caption; for any other widget skutocny
        // stays empty, so giving a caption for it makes the check fail.
        if (m.text) {
            const QString text = QString::fromUtf8(m.text);
            QString skutocny;
            if (const auto* l = qobject_cast<const QLabel*>(w))
                skutocny = l->text();
            else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
                skutocny = b->text();
            else if (const auto* g = qobject_cast<const QGroupBox*>(w))
                skutocny = g->title();
            // The comparison is exact, including leading and trailing spaces and the & mnemonic
            // marks.
            EXPECT_EQ(skutocny, text);
        }
        // A null tip is compared as an empty string, so a control without a listed hint must carry
        // no tooltip at all.
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(m.tip ? m.tip : ""));
    }
}

TEST_F(LayoutTest, MainWindowControlsSitWhereTheyWereDrawn) {
    Spusti();
    // Places are measured in the central widget, so the menu bar above it does not shift them.
    const QWidget& plocha = *Hlavne().centralWidget();
    // The status bar listed below sits at y 499 and is 23 high, and 499 + 23 = 522, so it fills
    // the bottom edge of this area.
    EXPECT_EQ(plocha.size(), QSize(608, 522));
    // Each column holds three buttons 80 pixels apart (48, 128, 208), which with a width of 75
    // leaves 5 pixels between them; the list ends at 88 + 344 = 432, 8 pixels above the buttons at
    // 440.
    OcakavajMiesta(
        plocha,
        {{"EvJedalLabel", {48, 16, 85, 17}, "Zoznam jedál", nullptr},
         {"JedKatLabel", {48, 48, 124, 14}, "Zobraziť podľa kategórie:", nullptr},
         {"KategorieJedalComboBox", {48, 64, 200, 21}, nullptr, nullptr},
         {"ZAJedlaToggleBox", {253, 64, 30, 23}, "Z-A", "Vypíše jedlá v zozname usporiadané zostupne (Z-A)."},
         {"JedlaListBox", {48, 88, 235, 344}, nullptr, nullptr},
         {"PridatJedloButton", {48, 440, 75, 25}, "Pridať", nullptr},
         {"UpravitJedloButton", {128, 440, 75, 25}, "Upraviť", nullptr},
         {"OdstranitJedloButton", {208, 440, 75, 25}, "Odstrániť", nullptr},
         {"ZobrazPotravinyToggleBox",
          {292, 224, 28, 25},
          ">",
          "Po aktivovaní tohto tlačidla sa budú v zozname potravín zobrazovať iba tie potraviny, ktoré treba na "
          "prípravu jedla vybratého zo zoznamu jedál."},
         {"ZobrazJedlaToggleBox",
          {292, 256, 28, 25},
          "<",
          "Po aktivovaní tohto tlačidla sa budú v zozname jedál zobrazovať iba tie jedlá, na prípravu ktorých treba "
          "potravinu vybratú zo zoznamu potravín."},
         {"Label1", {328, 16, 109, 17}, "Zoznam potravín", nullptr},
         {"Label2", {328, 48, 124, 14}, "Zobraziť podľa kategórie:", nullptr},
         {"KategoriePotravinComboBox", {328, 64, 200, 21}, nullptr, nullptr},
         {"ZAPotravinyToggleBox", {533, 64, 30, 23}, "Z-A", "Vypíše potraviny v zozname usporiadané zostupne (Z-A)."},
         {"PotravinyListBox", {328, 88, 235, 344}, nullptr, nullptr},
         {"PridatPotravinuButton", {328, 440, 75, 25}, "Pridať", nullptr},
         {"UpravitPotravinuButton", {408, 440, 75, 25}, "Upraviť", nullptr},
         {"OdstranitPotravinuButton", {488, 440, 75, 25}, "Odstrániť", nullptr},
         {"StatusBar", {0, 499, 608, 23}, nullptr, nullptr}});

    // Font expectations for a few controls, given as pixel size and boldness; controls that are
    // not listed are not checked.
    const struct {
        const char* meno;
        int pixely;
        bool tucne;
    } pisma[] = {{"EvJedalLabel", 13, true},      {"Label1", 13, true},
                 {"JedKatLabel", 11, false},      {"JedlaListBox", 15, false},
                 {"PotravinyListBox", 15, false}, {"PridatJedloButton", 11, false}};
    for (const auto& p : pisma) {
        // pixelSize() returns -1 for a font whose size was set in points, so these checks also
        // require sizes to be given in pixels.
        const QFont pismo = plocha.findChild<QWidget*>(p.meno)->font();
        EXPECT_EQ(pismo.pixelSize(), p.pixely) << p.meno;
        EXPECT_EQ(pismo.bold(), p.tucne) << p.meno;
    }
    // All four toggles must be checkable, so each one stays down after a click until it is clicked
    // again.
    for (const char* prepinac :
         {"ZAJedlaToggleBox", "ZAPotravinyToggleBox", "ZobrazPotravinyToggleBox", "ZobrazJedlaToggleBox"})
        EXPECT_TRUE(plocha.findChild<QAbstractButton*>(prepinac)->isCheckable()) << prepinac;
}

TEST_F(LayoutTest, TabGoesThroughTheControlsInTheirOrder) {
    Spusti();
    NovaDatabaza();
    const QWidget& plocha = *Hlavne().centralWidget();
    const std::vector<QString> poradie = {"JedlaListBox",
                                          "PotravinyListBox",
                                          "KategorieJedalComboBox",
                                          "KategoriePotravinComboBox",
                                          "PridatJedloButton",
                                          "UpravitJedloButton",
                                          "OdstranitJedloButton",
                                          "PridatPotravinuButton",
                                          "UpravitPotravinuButton",
                                          "OdstranitPotravinuButton",
                                          "ZAJedlaToggleBox",
                                          "ZAPotravinyToggleBox",
                                          "ZobrazPotravinyToggleBox",
                                          "ZobrazJedlaToggleBox"};
    // The walk starts at the first expected control and records exactly as many names as the list
    // holds.
    std::vector<QString> cesta;
    QWidget* w = plocha.findChild<QWidget*>(poradie.front());
    for (size_t i = 0; i < poradie.size(); ++i) {
        // The current control is recorded before moving on, so the first entry is always the
        // starting control itself.
        cesta.push_back(w->objectName());
        // The next control that takes the focus by Tab.
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || w->objectName().isEmpty());
    }
    // Comparing the whole sequence at once shows the first control that is out of place.
    EXPECT_EQ(cesta, poradie);
}

// One expected menu entry: the object name, the caption with its & mnemonic, and the shortcut (an
// empty sequence when there is none).
struct TPolozka {
    const char* meno;
    const char* text;
    QKeySequence skratka;
};

void OcakavajPolozky(const QMenu* menu, const std::vector<TPolozka>& polozky) {
    ASSERT_NE(menu, nullptr);
    // Separators are left out, so positions in the expected list count only real entries.
    std::vector<const QAction*> akcie;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            akcie.push_back(a);
    // The count is asserted before the loop, so the indexing below never runs past either list.
    ASSERT_EQ(akcie.size(), polozky.size()) << menu->objectName().toStdString();
    for (size_t i = 0; i < polozky.size(); ++i) {
        const QAction* a = akcie[i];
        // For an entry that opens a submenu, the name checked is the submenu's own object name
        // rather than the action's.
        const QString meno = a->menu() ? a->menu()->objectName() : a->objectName();
        EXPECT_EQ(meno, QString::fromLatin1(polozky[i].meno));
        EXPECT_EQ(a->text(), QString::fromUtf8(polozky[i].text)) << polozky[i].meno;
        EXPECT_EQ(a->shortcut(), polozky[i].skratka) << polozky[i].meno;
        // Every plain item must carry an icon; only entries that open a submenu are excused.
        EXPECT_TRUE(a->menu() || !a->icon().isNull()) << polozky[i].meno << " has no picture";
    }
}

TEST_F(LayoutTest, MenuHasItsCaptionsShortcutsAndPictures) {
    Spusti();
    const QMenuBar* lista = Hlavne().menuBar();
    // The bar's own object name is part of the expected layout.
    EXPECT_EQ(lista->objectName(), QStringLiteral("MainMenu"));
    std::vector<QString> hore;
    for (const QAction* a : lista->actions())
        hore.push_back(a->text());
    // Every top-level caption ends with a space, and "O &programe " is the only one of them with a
    // mnemonic.
    EXPECT_EQ(hore,
              (std::vector<QString>{QStringLiteral("Databáza "), QStringLiteral("Záznamy "), QStringLiteral("Akcie "),
                                    QStringLiteral("Nastavenia "), QStringLiteral("O &programe ")}));
    // The last entry is checked by its action's name; it is not among the menus looked up and
    // checked below.
    EXPECT_EQ(lista->actions().back()->objectName(), QStringLiteral("OprogrameItem"));
    // findChild on the bar also finds nested submenus such as ZaznamyJedlaItem under ZaznamyItem,
    // so every menu is looked up from the same place.
    const auto menu = [&](const char* meno) { return lista->findChild<QMenu*>(QString::fromLatin1(meno)); };
    // A default-constructed QKeySequence is empty, which is what shortcut() returns for an action
    // without one.
    const QKeySequence ziadna;
    OcakavajPolozky(menu("DatabazaItem"),
                    {{"DatabazaNovaItem", "&Nová databáza", QKeySequence(Qt::CTRL | Qt::Key_N)},
                     {"DatabazaOtvoritItem", "&Otvoriť databázu", QKeySequence(Qt::CTRL | Qt::Key_O)},
                     {"DatabazaNaposledyItem", "Naposledy otvorené", ziadna},
                     {"DatabazaUlozitItem", "&Uložiť databázu", QKeySequence(Qt::CTRL | Qt::Key_S)},
                     {"DatabazaUlozitAkoItem", "Uložiť databázu &ako...", ziadna},
                     {"DatabazaZatvoritItem", "&Zatvoriť databázu", ziadna},
                     {"DatabazaObnovitVerziuItem", "Obnoviť &predchádzajúcu verziu…", ziadna},
                     {"DatabazaImportovatZDatabazyItem", "&Importovať z databázy…", ziadna},
                     {"DatabazaImportovatZCsvItem", "Importovať z &CSV…", ziadna},
                     {"DatabazaExportovatItem", "E&xportovať", ziadna},
                     {"DatabazaKoniecItem", "Koni&ec", QKeySequence(Qt::CTRL | Qt::Key_K)}});
    // Jedlá and Potraviny open the nested submenus that are checked next; Späť and Znova use
    // Ctrl+Z and Ctrl+Y.
    OcakavajPolozky(menu("ZaznamyItem"), {{"ZaznamyJedlaItem", "Jedlá", ziadna},
                                          {"ZaznamyPotravinyItem", "&Potraviny", ziadna},
                                          {"ZaznamySpatItem", "&Späť", QKeySequence(Qt::CTRL | Qt::Key_Z)},
                                          {"ZaznamyZnovaItem", "&Znova", QKeySequence(Qt::CTRL | Qt::Key_Y)}});
    OcakavajPolozky(menu("ZaznamyJedlaItem"),
                    {{"ZaznamyJedlaPridatItem", "&Pridať", QKeySequence(Qt::CTRL | Qt::Key_J)},
                     {"ZaznamyJedlaUpravitItem", "&Upraviť", QKeySequence(Qt::CTRL | Qt::Key_E)},
                     {"ZaznamyJedlaOdstranitItem", "&Odstrániť", ziadna},
                     {"ZaznamyJedlaReceptItem", "&Recept", QKeySequence(Qt::CTRL | Qt::Key_R)},
                     {"ZaznamyJedlaImportovatReceptItem", "&Importovať recept…", ziadna},
                     {"ZaznamyJedlaExportovatReceptItem", "E&xportovať recept…", ziadna}});
    OcakavajPolozky(menu("DatabazaExportovatItem"), {{"DatabazaExportovatPotravinyItem", "&Potraviny do CSV…", ziadna},
                                                     {"DatabazaExportovatJedlaItem", "&Jedlá do CSV…", ziadna}});
    // Unlike the Pridať item in the meal submenu, this Pridať has no mnemonic.
    OcakavajPolozky(menu("ZaznamyPotravinyItem"),
                    {{"ZaznamyPotravinyPridatItem", "Pridať", QKeySequence(Qt::CTRL | Qt::Key_P)},
                     {"ZaznamyPotravinyUpravitItem", "&Upraviť", QKeySequence(Qt::CTRL | Qt::Key_D)},
                     {"ZaznamyPotravinyOdstranitItem", "&Odstrániť", ziadna}});
    OcakavajPolozky(menu("AkcieItem"),
                    {{"AkcieHladatJedloItem", "Hľadať &jedlo", QKeySequence(Qt::CTRL | Qt::Key_F)},
                     {"AkcieHladatPotravinuItem", "Hľadať &potravinu", QKeySequence(Qt::CTRL | Qt::Key_G)},
                     {"AkcieJedListokItem", "Vytvoriť jedálny &lístok", ziadna},
                     {"AkciePlanTyzdnaItem", "Plán &týždňa", ziadna},
                     {"AkcieUvaritJedloItem", "&Uvariť jedlo", QKeySequence(Qt::CTRL | Qt::Key_U)}});
    OcakavajPolozky(menu("NastaveniaItem"), {{"NastaveniaProgramuItem", "&Nastavenia programu", ziadna},
                                             {"NastaveniaPoradieOddeleniItem", "&Poradie oddelení…", ziadna}});
}

TEST_F(LayoutTest, SettingsWindowControlsSitWhereTheyWereDrawn) {
    Spusti();
    Vykonaj("NastaveniaProgramuItem");
    TNastaveniaForm& okno = Nastavenia();
    // Grown below the options for the display size; nothing above moved.
    EXPECT_EQ(okno.size(), QSize(374, TNastaveniaForm::Vyska));
    // Inside the group box, places count from its inner area (2 pixels in,
    // 16 below the top): the four boxes stand one below another at x = 24.
    OcakavajMiesta(
        okno,
        {{"HlavneGroupBox", {8, 8, 352, 136}, " Hlavné nastavenia ", nullptr},
         {"AutoUkladanieCheckBox",
          {24, 40, 285, 17},
          "Automatické ukladanie databázy pri zatváraní programu",
          "Keď nie je zaškrtnuté, program sa bude pýtať, či má uložiť databázu, ak bola zmenená."},
         {"VypisxCheckBox",
          {24, 64, 285, 17},
          "Vypisovať v zoznamoch \"!!!\" pokiaľ toho nie je dostatok",
          "Keď je zaškrtnuté, program bude v zoznamoch vypisovať !!! pri potravinách pokiaľ potravina nie je na "
          "sklade, alebo pri jedlách, pokiaľ na ne nie je dostatok niektorej potraviny."},
         {"VypisMnozstvoCheckBox",
          {24, 87, 312, 17},
          "Vypisovať v zozname s potravinami aj ich množstvo na sklade",
          nullptr},
         {"AutoPotravinyCheckBox",
          {24, 111, 323, 17},
          "Automaticky pridávať nové potraviny pri pridávaní/úprave jedál",
          "Keď je zaškrtnuté, tak automaticky pri pridávaní/úprave jedál sa pridajú do databázy aj potraviny "
          "potrebné na prípravu týchto jedál, pokiaľ sa v databáze tieto potraviny nenachádzajú."}},
        true);
    // Only the group box caption is bold.
    EXPECT_TRUE(okno.HlavneGroupBox->font().bold());
    // In Qt, children take on their parent's font, so this passes only if the boxes inside the
    // bold group box have their own regular fonts.
    for (const QCheckBox* c : okno.findChildren<QCheckBox*>())
        EXPECT_FALSE(c->font().bold()) << c->objectName().toStdString();
    // Top to bottom is also the tab order.
    EXPECT_EQ(okno.AutoUkladanieCheckBox->nextInFocusChain(), okno.VypisxCheckBox);
    EXPECT_EQ(okno.VypisxCheckBox->nextInFocusChain(), okno.VypisMnozstvoCheckBox);
    EXPECT_EQ(okno.VypisMnozstvoCheckBox->nextInFocusChain(), okno.AutoPotravinyCheckBox);
}

TEST_F(LayoutTest, AboutWindowShowsIconNameVersionCreditAndFreeware) {
    Spusti();
    Vykonaj("OprogrameItem");
    // The About window is looked up by name among the main window's children.
    auto* okno = Hlavne().findChild<TOprogrameForm*>(QStringLiteral("OprogrameForm"));
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->size(), QSize(260, 118));
    // Both the label and the picture it shows are 32 pixels square.
    EXPECT_EQ(okno->Image1->geometry(), QRect(16, 16, 32, 32));
    EXPECT_EQ(okno->Image1->pixmap().size(), QSize(32, 32));
    // Expected place and text for each label; Label2 has no fixed text here, only the non-empty
    // check further down.
    const struct {
        const QLabel* label;
        QPoint kde;
        const char* text;
    } popisy[] = {{okno->Label1, {64, 20}, "Zelvora"},
                  {okno->VerziaLabel, {201, 28}, "v1.0"},
                  {okno->Label2, {16, 64}, nullptr},
                  {okno->Label3, {16, 88}, "Freeware"}};
    for (const auto& p : popisy) {
        EXPECT_EQ(p.label->pos(), p.kde) << p.label->objectName().toStdString();
        if (p.text) {
            EXPECT_EQ(p.label->text(), QString::fromUtf8(p.text));
        }
    }
    // The credit text is not pinned, but it must be present.
    EXPECT_FALSE(okno->Label2->text().isEmpty());
    // The program name is drawn at 19 pixels and bold, while the credit below it is regular.
    EXPECT_EQ(okno->Label1->font().pixelSize(), 19);
    EXPECT_TRUE(okno->Label1->font().bold());
    EXPECT_FALSE(okno->Label2->font().bold());
}

TEST_F(LayoutTest, WindowsAreFixedWithCloseAndMinimiseOnly) {
    Spusti();
    const struct {
        const char* meno;
        const char* nadpis;
    } okna[] = {{"MainForm", "Zelvora"}, {"NastaveniaForm", "Nastavenia"}, {"OprogrameForm", "O programe"}};
    for (const auto& o : okna) {
        SCOPED_TRACE(o.meno);
        // The main window is the object itself; the other two windows are looked up among its
        // children.
        const QWidget* w = QString::fromLatin1(o.meno) == QStringLiteral("MainForm")
                               ? static_cast<const QWidget*>(&Hlavne())
                               : Hlavne().findChild<QWidget*>(QString::fromLatin1(o.meno));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isWindow());
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(o.nadpis));
        // A minimum size equal to the maximum size means the window cannot be resized.
        EXPECT_EQ(w->minimumSize(), w->maximumSize());
        const Qt::WindowFlags f = w->windowFlags();
        // Each window offers close and minimise buttons but no maximise button.
        EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(f & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
    }
}

} // namespace
