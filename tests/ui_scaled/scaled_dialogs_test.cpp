// Qt's own dialogs, as the program opens them, on 1024 x 768 at scale 2: each
// lies on the screen with all its buttons, the file dialogs shrunk to it.

#include "modal_steps.h"
#include "program_fixture.h"

#include "ui/main/MainUnit.h"
#include "ui/platform/dialogs.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace {

// The usable area in device-independent pixels: 1024 x 768 divided by scale 2 gives 512 x 384,
// with its origin at the screen's origin.
const QRect plocha(0, 0, 512, 384);

using ScaledDialogsTest = ProgramTest;

// For each entry a single step is handed to TKrokyDialogov before the dialog opens; the step
// checks the dialog and rejects it, and afterwards the step must have run and have counted at
// least one labelled button.
TEST_F(ScaledDialogsTest, EveryDialogFitsTheScreenWithItsButtons) {
    Spusti();
    TQtDialogy skutocne;
    QWidget* h = &Hlavne();
    // Shared by the message, question, input and number dialogs, so each must hold a long body of
    // several paragraphs with a long path on the small screen.
    const QString dlhyText =
        QStringLiteral("Súbor s databázou medzitým zmenil iný program alebo iný počítač.\n\nSúbor: ") +
        Cesta(QStringLiteral("moja veľmi dlhá cesta/ku kuchynskej databáze/domov.dat")) +
        QStringLiteral("\n\nAk ho prepíšete, zmeny v ňom sa stratia.");
    // popis labels failures through SCOPED_TRACE; otvor makes the same call the program makes.
    const struct {
        const char* popis;
        std::function<void()> otvor;
    } dialogy_[] = {
        {"open", [&] { skutocne.VyberSubor(h, TDruhSuborovehoDialogu::Otvorit, Cesta({}), QStringLiteral("*.dat")); }},
        {"save", [&] { skutocne.VyberSubor(h, TDruhSuborovehoDialogu::Ulozit, Cesta({}), QStringLiteral("*.dat")); }},
        {"picture",
         [&] { skutocne.VyberSubor(h, TDruhSuborovehoDialogu::Obrazok, Cesta({}), QStringLiteral("*.png")); }},
        {"message",
         [&] {
             skutocne.Sprava(h, QStringLiteral("Zelvora"), dlhyText, TIkonaSpravy::Chyba,
                             TTlacidlaSpravy::AnoNieZrusit);
         }},
        {"question",
         [&] {
             skutocne.Volba(h, QStringLiteral("Súbor sa zmenil"), dlhyText, TIkonaSpravy::Varovanie,
                            {QStringLiteral("&Zlúčiť"), QStringLiteral("&Prepísať"), QStringLiteral("Uložiť &ako…"),
                             QStringLiteral("&Zrušiť")},
                            0, 3);
         }},
        {"input", [&] { skutocne.ZadajText(h, QStringLiteral("Názov databázy"), dlhyText, QString()); }},
        {"number", [&] { skutocne.ZadajCislo(h, QStringLiteral("Uvariť jedlo"), dlhyText, 4, 1, 99); }},
        {"print",
         [&] {
             // The printer is default-constructed and lives only for this one call.
             QPrinter tlaciaren;
             skutocne.VyberTlaciaren(h, tlaciaren);
         }},
    };
    // Each dialog as it comes up, and the print dialog once more with its
    // options shown, which make it taller.
    const auto naPloche = [&](QDialog& dialog, int& tlacidiel) {
        // The frame geometry includes the title bar, so the whole window must lie inside plocha;
        // on failure its position and size are printed.
        EXPECT_TRUE(plocha.contains(dialog.frameGeometry()))
            << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y() << " " << dialog.frameGeometry().width()
            << "x" << dialog.frameGeometry().height();
        // Hidden buttons and buttons without a label are neither checked nor counted.
        for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(&dialog) || b->text().isEmpty())
                continue;
            ++tlacidiel;
            // The button's own rectangle moved to screen coordinates, comparable with plocha
            // because that starts at the screen origin.
            const QRect kde(b->mapToGlobal(QPoint(0, 0)), b->size());
            EXPECT_TRUE(plocha.contains(kde)) << b->text().toStdString();
        }
    };
    for (const auto& d : dialogy_) {
        SCOPED_TRACE(d.popis);
        int tlacidiel = 0;
        TKrokyDialogov kroky({[&](QDialog& dialog) {
            naPloche(dialog, tlacidiel);
            // Only a dialog with this button gets the second check: clicking it makes the dialog
            // taller, so the test waits up to 2 s for the frame to fit again, then for the tab
            // widget to appear (default timeout), and checks and counts the buttons again.
            for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
                if (b->text() == QStringLiteral("M&ožnosti >>")) {
                    b->click();
                    EXPECT_TRUE(QTest::qWaitFor([&] { return plocha.contains(dialog.frameGeometry()); }, 2000));
                    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.findChildren<QTabWidget*>().isEmpty(); }));
                    naPloche(dialog, tlacidiel);
                }
            // Rejecting ends the dialog without a choice, so the next entry can open its own.
            dialog.reject();
        }});
        d.otvor();
        // A step that never ran means the dialog never appeared.
        EXPECT_TRUE(kroky.VsetkyVykonane());
        EXPECT_GE(tlacidiel, 1);
    }
}

// The print dialog's properties are taller than this screen even at their
// least: they scroll between the title bar and their buttons.
TEST_F(ScaledDialogsTest, ThePrintDialogsPropertiesScrollAboveTheirButtons) {
    Spusti();
    TQtDialogy skutocne;
    QPrinter tlaciaren(QPrinter::HighResolution);
    QStringList tlacidla;
    // The first step clicks the print dialog's properties button and then rejects it; the second
    // checks the dialog that appears next.
    TKrokyDialogov kroky({
        [&](QDialog& dialog) {
            auto* vlastnosti = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
            ASSERT_NE(vlastnosti, nullptr);
            vlastnosti->click();
            dialog.reject();
        },
        [&](QDialog& dialog) {
            // The properties dialog may be resized after it shows, so its frame gets up to 2 s to
            // fit; its size is printed on failure.
            EXPECT_TRUE(QTest::qWaitFor([&] { return plocha.contains(dialog.frameGeometry()); }, 2000))
                << dialog.frameGeometry().width() << "x" << dialog.frameGeometry().height();
            // Only buttons inside button boxes are collected, each checked whether visible or not.
            for (const QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
                for (const QAbstractButton* b : box->buttons()) {
                    tlacidla.append(b->text());
                    EXPECT_TRUE(plocha.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())))
                        << b->text().toStdString();
                }
            // The properties must sit in a scroll area, since they cannot fit even at their
            // smallest.
            EXPECT_NE(dialog.findChild<QScrollArea*>(), nullptr);
            dialog.reject();
        },
    });
    skutocne.VyberTlaciaren(&Hlavne(), tlaciaren);
    EXPECT_TRUE(kroky.VsetkyVykonane());
    // The Slovak Cancel label must be among the collected buttons; on failure all labels are
    // printed joined by |.
    EXPECT_TRUE(tlacidla.contains(QStringLiteral("Zrušiť"))) << tlacidla.join(QLatin1Char('|')).toStdString();
}

} // namespace
