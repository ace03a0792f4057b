// Printing the meal plan and the shopping list: the print dialog through the
// program's dialogs, and the text printed under its heading, here into a PDF
// file as a printer the user picked would take it, read back with pdftotext.

#include "pdf_text.h"
#include "records_fixture.h"

#include "ui/main/MainUnit.h"
#include "ui/plan/JedListokUnit.h"
#include "ui/plan/NakupnyZoznamUnit.h"
#include "ui/platform/appearance.h"
#include "ui/platform/text_print.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <functional>

namespace {

class PrintingTest : public ZaznamyTest {
protected:
    void SetUp() override {
        ZaznamyTest::SetUp();
        Jedlo("Guláš", "", "Mäso 50 dag, Cibuľa 2 ks");
        Hlavne().AkcieJedListokItemClick();
        Plan().Memo1->setPlainText(QStringLiteral("1. deň\n---------\nObed: Guláš"));
    }

    TJedListokForm& Plan() const { return *JedListokForm(); }

    struct TOkno {
        const char* nazov;
        std::function<QWidget*()> otvor;
        std::function<QPushButton*()> tlacidlo;
        // The box whose text is printed.
        const char* text;
    };

    std::vector<TOkno> Okna() {
        return {{"Jedálny lístok", [this] { return static_cast<QWidget*>(&Plan()); },
                 [this] { return Plan().TlacitButton; }, "Memo1"},
                {"Nákupný zoznam",
                 [this] {
                     Plan().NakupnyZoznamButtonClick();
                     return static_cast<QWidget*>(Plan().NakupnyZoznamForm);
                 },
                 [this] { return Plan().NakupnyZoznamForm->TlacitButton; }, "ZoznamMemo"}};
    }
};

TEST_F(PrintingTest, PrintsEachWindowsTextIntoTheFileThePrintDialogChose) {
    for (const TOkno& o : Okna()) {
        SCOPED_TRACE(o.nazov);
        ASSERT_TRUE(o.otvor()->isVisible());
        QPushButton* tlacidlo = o.tlacidlo();
        EXPECT_EQ(tlacidlo->text(), QStringLiteral("Tlačiť"));
        const QString pdf = Cesta(QString::fromUtf8(o.nazov) + QStringLiteral(".pdf"));
        dialogy.TlacDoPdf(pdf);
        const QDate den = QDate::currentDate();
        tlacidlo->click();
        const QDate poTlaci = QDate::currentDate();
        ASSERT_EQ(dialogy.Zobrazene().size(), 1u);
        const auto* dialog = std::get_if<TSkriptovaneDialogy::TZobrazenaTlac>(&dialogy.Zobrazene().front());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->nazovDokumentu, QString::fromUtf8(o.nazov));
        EXPECT_TRUE(Obsah(pdf).startsWith("%PDF-"));

        // On the page: the heading, the day, then the window's text line by
        // line; after it only page numbers.
        const auto* box = o.otvor()->findChild<QPlainTextEdit*>(QString::fromLatin1(o.text));
        ASSERT_NE(box, nullptr);
        QStringList ocakavane = {QString::fromUtf8(o.nazov) + QStringLiteral(" – Domov"),
                                 poTlaci.toString(QStringLiteral("d. M. yyyy"))};
        for (const QString& riadok : box->toPlainText().split(QLatin1Char('\n')))
            if (!riadok.trimmed().isEmpty())
                ocakavane.append(riadok.trimmed());
        ASSERT_GT(ocakavane.size(), 2) << "the window has no text to print";
        QStringList vytlacene = TextPdf(pdf);
        // The print may have crossed midnight.
        if (den != poTlaci && vytlacene.size() > 1 && vytlacene[1] == den.toString(QStringLiteral("d. M. yyyy")))
            vytlacene[1] = ocakavane[1];
        EXPECT_EQ(vytlacene.mid(0, ocakavane.size()), ocakavane);
        for (const QString& riadok : vytlacene.mid(ocakavane.size()))
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+$")).match(riadok).hasMatch())
                << riadok.toStdString();
        dialogy.SkontrolujAVycisti();

        // Cancelled, nothing is printed.
        QFile::remove(pdf);
        dialogy.ZrusTlac();
        tlacidlo->click();
        EXPECT_FALSE(QFileInfo::exists(pdf));
        dialogy.SkontrolujAVycisti();
    }
}

TEST_F(PrintingTest, APrinterThatFailsIsReported) {
    for (const TOkno& o : Okna()) {
        SCOPED_TRACE(o.nazov);
        o.otvor();
        dialogy.TlacDoPdf(Cesta(QStringLiteral("chyba/tlac.pdf")));
        dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
        o.tlacidlo()->click();
        EXPECT_EQ(dialogy.Spravy(), (std::vector{Chyba(QStringLiteral("Nastala chyba pri tlači!"))}));
        dialogy.SkontrolujAVycisti();
    }
}

TEST_F(PrintingTest, MealPlanButtonNeedsAText) {
    Plan().Memo1->clear();
    EXPECT_FALSE(Plan().TlacitButton->isEnabled());
    Plan().Memo1->setPlainText(QStringLiteral("x"));
    EXPECT_TRUE(Plan().TlacitButton->isEnabled());
}

TEST(PrintedDocument, HeadingNamesWhatItIsTheDatabaseAndTheDayAboveTheTextAsTyped) {
    const auto dokument = DokumentNaTlac(QStringLiteral("Nákupný zoznam"), QStringLiteral("Chata <b>"),
                                         QDate(2026, 3, 7), QStringLiteral("Mäso 50 dag\n<i>Cibuľa</i> 2 ks"));
    EXPECT_EQ(dokument->toPlainText(),
              QStringLiteral("Nákupný zoznam – Chata <b>\n7. 3. 2026\n\nMäso 50 dag\n<i>Cibuľa</i> 2 ks"));
    // In the program's font, the heading bold and larger.
    EXPECT_EQ(dokument->defaultFont().family(), Pismo().family());
    const QFont hlavicka = dokument->firstBlock().begin().fragment().charFormat().font();
    const QFont text = dokument->firstBlock().next().begin().fragment().charFormat().font();
    EXPECT_EQ(hlavicka.family(), Pismo().family());
    EXPECT_TRUE(hlavicka.bold());
    EXPECT_FALSE(text.bold());
}

} // namespace
