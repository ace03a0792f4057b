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
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <QRectF>

#include <algorithm>
#include <cmath>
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
        // The text printed, as the window shows it.
        std::function<QString()> text;
    };

    std::vector<TOkno> Okna() {
        return {{"Jedálny lístok", [this] { return static_cast<QWidget*>(&Plan()); },
                 [this] { return Plan().TlacitButton; }, [this] { return Plan().Memo1->toPlainText(); }},
                {"Nákupný zoznam",
                 [this] {
                     Plan().NakupnyZoznamButtonClick();
                     return static_cast<QWidget*>(Plan().NakupnyZoznamForm);
                 },
                 [this] { return Plan().NakupnyZoznamForm->TlacitButton; },
                 [this] { return Plan().NakupnyZoznamForm->Text(); }}};
    }
};

// A word of a PDF as pdftotext reads it, with its box in points from the
// page's top left corner.
struct TSlovoPdf {
    QString text;
    QRectF ramik;
};
struct TStranaPdf {
    double sirka = 0;
    double vyska = 0;
    std::vector<TSlovoPdf> slova;
};

double mmNaBody(double mm) {
    return mm * 72 / 25.4;
}

std::vector<TStranaPdf> SlovaPdf(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                  QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitStatus() != QProcess::NormalExit ||
        pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext (poppler-utils) could not read " << pdf.toStdString();
        return {};
    }
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression znacka(
        QStringLiteral(R"re(<page width="([0-9.]+)" height="([0-9.]+)">|<word xMin="([0-9.]+)" yMin="([0-9.]+)" )re"
                       R"re(xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));
    std::vector<TStranaPdf> strany;
    for (const QRegularExpressionMatch& m : znacka.globalMatch(html)) {
        if (!m.captured(1).isEmpty()) {
            strany.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
            continue;
        }
        if (strany.empty())
            continue;
        const QPointF od(m.captured(3).toDouble(), m.captured(4).toDouble());
        const QPointF po(m.captured(5).toDouble(), m.captured(6).toDouble());
        strany.back().slova.push_back({m.captured(7), QRectF(od, po)});
    }
    return strany;
}

// The lines of a page, top to bottom: words whose boxes share a baseline,
// joined by blanks.
QStringList Riadky(const TStranaPdf& strana) {
    std::vector<TSlovoPdf> slova = strana.slova;
    std::stable_sort(slova.begin(), slova.end(), [](const TSlovoPdf& a, const TSlovoPdf& b) {
        if (std::abs(a.ramik.bottom() - b.ramik.bottom()) > 1)
            return a.ramik.bottom() < b.ramik.bottom();
        return a.ramik.left() < b.ramik.left();
    });
    QStringList riadky;
    double spodok = -1;
    for (const TSlovoPdf& slovo : slova) {
        if (riadky.isEmpty() || std::abs(slovo.ramik.bottom() - spodok) > 1) {
            riadky.append(slovo.text);
            spodok = slovo.ramik.bottom();
        } else {
            riadky.back() += QLatin1Char(' ') + slovo.text;
        }
    }
    return riadky;
}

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
        o.otvor();
        QStringList ocakavane = {QString::fromUtf8(o.nazov) + QStringLiteral(" – Domov"),
                                 poTlaci.toString(QStringLiteral("d. M. yyyy"))};
        for (const QString& riadok : o.text().split(QLatin1Char('\n')))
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

// A print that could not reach its file is reported, also where the file
// opens but nothing can be written into it, as on a full disk: the printer
// itself does not notice that. As root too, which no file's permissions stop.
TEST_F(PrintingTest, APrintThatFailedIsReported) {
    Zapis(Cesta(QStringLiteral("subor")), "not a folder");
    const struct {
        const char* popis;
        QString cesta;
    } ciele[] = {
        {"a folder that does not exist", Cesta(QStringLiteral("chyba/tlac.pdf"))},
        {"a folder that is a file", Cesta(QStringLiteral("subor/tlac.pdf"))},
        {"a device that is always full", QStringLiteral("/dev/full")},
    };
    for (const auto& ciel : ciele) {
        SCOPED_TRACE(ciel.popis);
        for (const TOkno& o : Okna()) {
            SCOPED_TRACE(o.nazov);
            o.otvor();
            dialogy.TlacDoPdf(ciel.cesta);
            dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
            o.tlacidlo()->click();
            EXPECT_EQ(dialogy.Spravy(), (std::vector{Chyba(QStringLiteral("Nastala chyba pri tlači!"))}));
            dialogy.SkontrolujAVycisti();
        }
    }
}

// A long plan on paper: the text at a size a person reads, inside margins,
// its long lines broken to the page, on as many pages as it takes, each
// further one headed by the heading's name, and every page numbered.
TEST_F(PrintingTest, ALongTextFillsReadablePagesInsideTheMargins) {
    QStringList riadky;
    for (int i = 1; i <= 130; ++i)
        riadky.append(QStringLiteral("%1. deň Obed: Guláš").arg(i));
    const QString dlhy = QStringLiteral("Večera: ") + QStringLiteral("zemiaky s tvarohom a cibuľkou ").repeated(12);
    const QString slovo = QString(180, QLatin1Char('x'));
    riadky.insert(40, dlhy);
    riadky.insert(41, slovo);
    Plan().Memo1->setPlainText(riadky.join(QLatin1Char('\n')));
    const QString pdf = Cesta(QStringLiteral("dlhy.pdf"));
    dialogy.TlacDoPdf(pdf);
    Plan().TlacitButton->click();
    ASSERT_TRUE(dialogy.Spravy().empty());
    dialogy.SkontrolujAVycisti();

    const std::vector<TStranaPdf> strany = SlovaPdf(pdf);
    ASSERT_GE(strany.size(), 3u);
    const QString nadpis = QStringLiteral("Jedálny lístok – Domov");
    QString vytlacene;
    for (size_t i = 0; i < strany.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const TStranaPdf& s = strany[i];
        EXPECT_NEAR(s.sirka, 595.3, 1) << "A4";
        for (const TSlovoPdf& slovo : s.slova) {
            EXPECT_GE(slovo.ramik.left(), mmNaBody(15)) << slovo.text.toStdString();
            EXPECT_GE(slovo.ramik.top(), mmNaBody(15)) << slovo.text.toStdString();
            EXPECT_LE(slovo.ramik.right(), s.sirka - mmNaBody(15)) << slovo.text.toStdString();
            EXPECT_LE(slovo.ramik.bottom(), s.vyska - mmNaBody(15)) << slovo.text.toStdString();
            EXPECT_GE(slovo.ramik.height(), mmNaBody(3.5)) << slovo.text.toStdString();
        }
        const QStringList r = Riadky(s);
        ASSERT_GE(r.size(), 3);
        // The first page opens with the heading, the others with its name.
        EXPECT_EQ(r.front(), nadpis);
        EXPECT_EQ(r.back(), QString::number(i + 1));
        for (const QString& riadok : r.mid(i == 0 ? 2 : 1, r.size() - (i == 0 ? 3 : 2)))
            vytlacene += riadok;
    }
    // The first page's heading is the large one.
    const auto vyskaNadpisu = [](const TStranaPdf& s) {
        for (const TSlovoPdf& slovo : s.slova)
            if (slovo.text == QStringLiteral("Jedálny"))
                return slovo.ramik.height();
        return 0.0;
    };
    EXPECT_GT(vyskaNadpisu(strany[0]), vyskaNadpisu(strany[1]) * 1.2);
    // Every line of the plan, in order, none lost at a page's end; the long
    // ones over several lines of the page.
    EXPECT_EQ(vytlacene.remove(QLatin1Char(' ')).toStdString(),
              riadky.join(QString()).remove(QLatin1Char(' ')).toStdString());
    int riadkovDlheho = 0;
    for (const TStranaPdf& s : strany)
        for (const QString& riadok : Riadky(s))
            if (riadok.contains(QStringLiteral("tvarohom")))
                ++riadkovDlheho;
    EXPECT_GE(riadkovDlheho, 2);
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
    // In the program's font set in points, which a printer of any resolution
    // keeps: the text at 11 pt, the heading bold and larger.
    EXPECT_EQ(dokument->defaultFont().family(), Pismo().family());
    EXPECT_EQ(dokument->defaultFont().pointSizeF(), 11);
    EXPECT_EQ(dokument->defaultFont().pixelSize(), -1);
    const QFont hlavicka = dokument->firstBlock().begin().fragment().charFormat().font();
    const QFont text = dokument->firstBlock().next().begin().fragment().charFormat().font();
    EXPECT_EQ(hlavicka.family(), Pismo().family());
    EXPECT_TRUE(hlavicka.bold());
    EXPECT_GT(hlavicka.pointSizeF(), 11);
    EXPECT_EQ(hlavicka.pixelSize(), -1);
    EXPECT_FALSE(text.bold());
}

} // namespace
