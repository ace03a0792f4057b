// What a screen reader hears: every control of every window has a name, the
// lists say their items as they are shown, the status bar's panels say what
// they hold, and a message box says its message.

#include "modal_steps.h"
#include "program_windows_walk.h"
#include "ui/main/MainUnit.h"
#include "ui/plan/JedListokUnit.h"
#include "ui/platform/accessible_names.h"
#include "ui/platform/dialogs.h"
#include "ui/program_fixture.h"
#include "ui/recipe/ReceptUnit.h"
#include "ui/settings/NastaveniaUnit.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/status_bar.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using AccessibilityTest = ProgramTest;

QString meno(QObject* objekt) {
    QAccessibleInterface* rozhranie = QAccessible::queryAccessibleInterface(objekt);
    return rozhranie ? rozhranie->text(QAccessible::Name) : QString();
}

// What a screen reader says a control is: the label that labels it (Qt on
// Linux names a combo box by its value and its label by this relation), else
// its name.
QString vyslovene(QObject* objekt) {
    QAccessibleInterface* rozhranie = QAccessible::queryAccessibleInterface(objekt);
    if (!rozhranie)
        return {};
    for (const auto& [label, vztah] : rozhranie->relations(QAccessible::Label))
        if (const QString text = TextNaVyslovenie(label->text(QAccessible::Name)); !text.isEmpty())
            return text;
    return rozhranie->text(QAccessible::Name);
}

QString popis(QObject* objekt) {
    QAccessibleInterface* rozhranie = QAccessible::queryAccessibleInterface(objekt);
    return rozhranie ? rozhranie->text(QAccessible::Description) : QString();
}

TEST_F(AccessibilityTest, EveryReachableControlOfEveryWindowHasANameAndItsHintAsDescription) {
    Spusti();
    OtvorUkazku();
    KlikniNaPolozku(Zoznam("JedlaListBox"), 2, false);
    OtvorOknaNaPoziadanie(Hlavne());
    const std::vector<QWidget*> okna = VsetkyOkna();
    // The seven windows of the start and those opened above at least.
    EXPECT_GE(okna.size(), 10u);
    int ovladacov = 0;
    for (QWidget* okno : okna) {
        SCOPED_TRACE(okno->objectName().toStdString());
        EXPECT_FALSE(meno(okno).isEmpty());
        for (QWidget* w : okno->findChildren<QWidget*>()) {
            if (w->focusPolicy() == Qt::NoFocus || w->focusProxy() || w->window() != okno)
                continue;
            ++ovladacov;
            EXPECT_FALSE(vyslovene(w).trimmed().isEmpty())
                << w->metaObject()->className() << " " << w->objectName().toStdString();
            if (!w->toolTip().isEmpty()) {
                EXPECT_EQ(popis(w), w->toolTip()) << w->objectName().toStdString();
            }
        }
    }
    EXPECT_GE(ovladacov, 50);
}

TEST_F(AccessibilityTest, NamesComeFromLabelsCaptionsAndHints) {
    Spusti();
    const struct {
        const char* ovladac;
        const char* meno;
    } ocakavane[] = {
        {"JedlaListBox", "Zoznam jedál"},
        {"KategoriePotravinComboBox", "Zobraziť podľa kategórie"},
        {"PridatJedloButton", "Pridať"},
        {"ZAJedlaToggleBox", "Z-A"},
        // A caption such as ">" says nothing: the hint says it instead.
        {"ZobrazPotravinyToggleBox",
         "Po aktivovaní tohto tlačidla sa budú v zozname potravín zobrazovať iba tie potraviny, ktoré treba na "
         "prípravu jedla vybratého zo zoznamu jedál."},
    };
    for (const auto& o : ocakavane) {
        QWidget* w = Hlavne().findChild<QWidget*>(QString::fromLatin1(o.ovladac));
        ASSERT_NE(w, nullptr) << o.ovladac;
        EXPECT_EQ(vyslovene(w), QString::fromUtf8(o.meno)) << o.ovladac;
    }
    // Named as it comes up, as the screen reader meets it.
    Vykonaj("NastaveniaProgramuItem");
    EXPECT_EQ(vyslovene(Nastavenia().findChild<QWidget*>(QStringLiteral("VelkostZobrazeniaComboBox"))),
              QStringLiteral("Veľkosť zobrazenia"));
    EXPECT_EQ(popis(Volba("VypisxCheckBox")), Volba("VypisxCheckBox")->toolTip());
}

// A caption that changes is said as it reads now, the next time its window
// comes up; a name the window's code set itself is never replaced.
TEST_F(AccessibilityTest, DerivedNamesFollowTheCaptionAndSetNamesStay) {
    QWidget okno;
    auto* tlacidlo = new QPushButton(QStringLiteral("&Uložiť"), &okno);
    auto* pevne = new QPushButton(QStringLiteral("X"), &okno);
    pevne->setAccessibleName(QStringLiteral("Zavrieť"));
    PomenujOvladace(okno);
    EXPECT_EQ(meno(tlacidlo), QStringLiteral("Uložiť"));
    tlacidlo->setText(QStringLiteral("Uložiť &ako"));
    tlacidlo->setToolTip(QStringLiteral("Do nového súboru"));
    PomenujOvladace(okno);
    EXPECT_EQ(meno(tlacidlo), QStringLiteral("Uložiť ako"));
    EXPECT_EQ(popis(tlacidlo), QStringLiteral("Do nového súboru"));
    EXPECT_EQ(meno(pevne), QStringLiteral("Zavrieť"));

    const struct {
        const char* popis;
        const char* vyslovene;
    } texty[] = {{"&Nová databáza", "Nová databáza"},
                 {"Veľkosť zobrazenia:", "Veľkosť zobrazenia"},
                 {" Hlavné nastavenia ", "Hlavné nastavenia"},
                 {"Soľ && korenie", "Soľ & korenie"},
                 {"", ""}};
    for (const auto& t : texty)
        EXPECT_EQ(TextNaVyslovenie(QString::fromUtf8(t.popis)), QString::fromUtf8(t.vyslovene)) << t.popis;
}

TEST_F(AccessibilityTest, MenusAreNamedInTheMenuBarsTree) {
    Spusti();
    QAccessibleInterface* lista = QAccessible::queryAccessibleInterface(Hlavne().menuBar());
    ASSERT_NE(lista, nullptr);
    std::vector<QString> mena;
    for (int i = 0; i < lista->childCount(); ++i)
        mena.push_back(lista->child(i)->text(QAccessible::Name));
    EXPECT_EQ(mena,
              (std::vector<QString>{QStringLiteral("Databáza "), QStringLiteral("Záznamy "), QStringLiteral("Akcie "),
                                    QStringLiteral("Nastavenia "), QStringLiteral("O programe ")}));
}

TEST_F(AccessibilityTest, ListsSayTheirItemsWithTheirMarks) {
    Spusti();
    OtvorUkazku();
    for (const auto& [zoznam, polozky] :
         {std::pair{"JedlaListBox", UkazkaJedla}, std::pair{"PotravinyListBox", UkazkaPotraviny}}) {
        QAccessibleInterface* rozhranie = QAccessible::queryAccessibleInterface(Zoznam(zoznam));
        ASSERT_NE(rozhranie, nullptr);
        EXPECT_EQ(rozhranie->role(), QAccessible::List);
        ASSERT_EQ(rozhranie->childCount(), static_cast<int>(polozky.size()));
        for (size_t i = 0; i < polozky.size(); ++i)
            EXPECT_EQ(rozhranie->child(static_cast<int>(i))->text(QAccessible::Name),
                      QString::fromStdString(polozky[i]));
    }
}

TEST_F(AccessibilityTest, StatusBarPanelsSayWhatTheyHold) {
    Spusti();
    OtvorUkazku();
    const char* mena[] = {"Súbor", "Databáza", "Veľkosť", "Počty"};
    for (int i = 0; i < 4; ++i) {
        auto* panel = StavovyRiadok()->findChild<QLabel*>(QStringLiteral("StatusBarPanel%1").arg(i));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(meno(panel), QString::fromUtf8(mena[i]));
        // What the panel holds is read after its name.
        EXPECT_EQ(popis(panel), panel->text().trimmed());
        EXPECT_FALSE(panel->text().trimmed().isEmpty());
    }
}

// Qt's real message box, as the program shows it: its caption is its name and
// its message is what is read after it.
TEST_F(AccessibilityTest, AMessageBoxIsReadWithItsText) {
    QString nazov, sprava;
    TKrokyDialogov kroky({[&](QDialog& dialog) {
        nazov = meno(&dialog);
        sprava = popis(&dialog);
        dialog.accept();
    }});
    TQtDialogy dialogy;
    dialogy.Sprava(nullptr, QStringLiteral("Zelvora"), QStringLiteral("Databáza bola zmenená.\nUložiť?"),
                   TIkonaSpravy::Otazka, TTlacidlaSpravy::AnoNie);
    EXPECT_TRUE(kroky.VsetkyVykonane());
    EXPECT_EQ(nazov, QStringLiteral("Zelvora"));
    EXPECT_EQ(sprava, QStringLiteral("Databáza bola zmenená.\nUložiť?"));
}

} // namespace
