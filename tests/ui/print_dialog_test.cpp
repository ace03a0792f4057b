// The real print dialog, as the program opens it: in Slovak, its buttons and
// its options, and the properties dialog it opens.

#include "modal_steps.h"
#include "program_fixture.h"

#include "ui/main/MainUnit.h"
#include "ui/platform/dialogs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPrinter>
#include <QPushButton>
#include <QTranslator>

#include <set>
#include <string>
#include <tuple>

namespace {

// Notes every text Qt asks to have translated and answers none of them, so
// that the translations installed before it answer as usual.
class TZapisovacPrekladov final : public QTranslator {
public:
    QString translate(const char* kontext, const char* text, const char* rozlisenie, int) const override {
        if (kontext && text)
            vyziadane.emplace(kontext, text, rozlisenie ? rozlisenie : "");
        return {};
    }
    bool isEmpty() const override { return false; }

    mutable std::set<std::tuple<std::string, std::string, std::string>> vyziadane;
};

QStringList TextyTlacidiel(const QDialog& dialog) {
    QStringList texty;
    for (const QDialogButtonBox* tlacidla : dialog.findChildren<QDialogButtonBox*>())
        for (const QAbstractButton* b : tlacidla->buttons())
            if (b->window() == &dialog)
                texty.append(b->text());
    return texty;
}

using PrintDialogTest = ProgramTest;

TEST_F(PrintDialogTest, SpeaksSlovakWithItsPropertiesToo) {
    Spusti();
    TZapisovacPrekladov zapisovac;
    QCoreApplication::installTranslator(&zapisovac);
    // A new translation retranslates the buttons of a dialog that is up:
    // that is over before the dialog comes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    TQtDialogy skutocne;
    QPrinter tlaciaren(QPrinter::HighResolution);
    QStringList tlacidla;
    QStringList tlacidlaVlastnosti;
    QString nadpisVlastnosti;
    TKrokyDialogov kroky({
        [&](QDialog& dialog) {
            tlacidla = TextyTlacidiel(dialog);
            auto* vlastnosti = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
            if (vlastnosti && vlastnosti->isEnabled())
                vlastnosti->click();
            else
                ADD_FAILURE() << "no properties button";
            dialog.reject();
        },
        [&](QDialog& dialog) {
            nadpisVlastnosti = dialog.windowTitle();
            tlacidlaVlastnosti = TextyTlacidiel(dialog);
            dialog.reject();
        },
    });
    EXPECT_FALSE(skutocne.VyberTlaciaren(&Hlavne(), tlaciaren));
    QCoreApplication::removeTranslator(&zapisovac);
    EXPECT_TRUE(kroky.VsetkyVykonane());

    EXPECT_TRUE(tlacidla.contains(QStringLiteral("&Tlačiť"))) << tlacidla.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(tlacidla.contains(QStringLiteral("Zrušiť"))) << tlacidla.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(nadpisVlastnosti, QStringLiteral("Vlastnosti tlačiarne"));
    EXPECT_TRUE(tlacidlaVlastnosti.contains(QStringLiteral("Zrušiť")));

    // Every text of the two dialogs that Qt asked for reads in Slovak, but
    // the paper sizes' names and the few that are written alike.
    const std::set<std::string> rovnake = {"OK",       "1 (1x1)",  "2 (2x1)",    "4 (2x2)",     "6 (2x3)", "9 (3x3)",
                                           "16 (4x4)", "Pica (P̸)", "Didot (DD)", "Cicero (CC)", "mm"};
    int pocet = 0;
    for (const auto& [kontext, text, rozlisenie] : zapisovac.vyziadane) {
        if (kontext == "QPageSize" || rovnake.contains(text))
            continue;
        ++pocet;
        EXPECT_NE(QCoreApplication::translate(kontext.c_str(), text.c_str(),
                                              rozlisenie.empty() ? nullptr : rozlisenie.c_str()),
                  QString::fromStdString(text))
            << kontext << ": " << text;
    }
    EXPECT_GT(pocet, 40) << "the dialogs asked for their texts";
}

} // namespace
