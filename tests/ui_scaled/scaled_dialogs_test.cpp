// Qt's own dialogs, as the program opens them, on 1024 x 768 at scale 2: each
// lies on the screen with all its buttons, the file dialogs shrunk to it.

#include "modal_steps.h"
#include "program_fixture.h"

#include "ui/main/MainUnit.h"
#include "ui/platform/dialogs.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QPrinter>

#include <functional>

namespace {

const QRect plocha(0, 0, 512, 384);

using ScaledDialogsTest = ProgramTest;

TEST_F(ScaledDialogsTest, EveryDialogFitsTheScreenWithItsButtons) {
    Spusti();
    TQtDialogy skutocne;
    QWidget* h = &Hlavne();
    const QString dlhyText =
        QStringLiteral("Súbor s databázou medzitým zmenil iný program alebo iný počítač.\n\nSúbor: ") +
        Cesta(QStringLiteral("moja veľmi dlhá cesta/ku kuchynskej databáze/domov.dat")) +
        QStringLiteral("\n\nAk ho prepíšete, zmeny v ňom sa stratia.");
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
                            {QStringLiteral("&Prepísať"), QStringLiteral("Uložiť &ako…"), QStringLiteral("&Zrušiť")}, 2,
                            2);
         }},
        {"input", [&] { skutocne.ZadajText(h, QStringLiteral("Názov databázy"), dlhyText, QString()); }},
        {"print",
         [&] {
             QPrinter tlaciaren;
             skutocne.VyberTlaciaren(h, tlaciaren);
         }},
    };
    for (const auto& d : dialogy_) {
        SCOPED_TRACE(d.popis);
        int tlacidiel = 0;
        TKrokyDialogov kroky({[&](QDialog& dialog) {
            EXPECT_TRUE(plocha.contains(dialog.frameGeometry()))
                << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y() << " "
                << dialog.frameGeometry().width() << "x" << dialog.frameGeometry().height();
            for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
                if (!b->isVisibleTo(&dialog) || b->text().isEmpty())
                    continue;
                ++tlacidiel;
                const QRect kde(b->mapToGlobal(QPoint(0, 0)), b->size());
                EXPECT_TRUE(plocha.contains(kde)) << b->text().toStdString();
            }
            dialog.reject();
        }});
        d.otvor();
        EXPECT_TRUE(kroky.VsetkyVykonane());
        EXPECT_GE(tlacidiel, 1);
    }
}

} // namespace
