// The editors' "…" button beside the picture path: a picture inside the
// database's picture folder is named by its path there, one from elsewhere is
// copied in first, and a database without a file has no folder for it.

#include "records_fixture.h"

#include "core/database.h"
#include "storage/paths.h"
#include "ui/editors/JedloUnit.h"
#include "ui/editors/PotravinaUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/widgets/picture_preview.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <variant>

namespace {

const QString mimo = QStringLiteral("Obrázok je mimo priečinka s obrázkami databázy. Skopírovať ho tam?");

// One editor as the tests use it: both have the same controls.
struct Editor {
    QWidget* okno;
    QLineEdit* obrazok;
    QPushButton* vybrat;
    QPushButton* zobrazit;
    TNahladObrazku* nahlad;
    int plnaSirka, uzkaSirka;
};

class PictureButtonTest : public ZaznamyTest {
protected:
    void SetUp() override {
        ZaznamyTest::SetUp();
        // A food and a meal without a picture: their editors open narrow.
        Potravina("Jablko", "", 1, "ks");
        Jedlo("Pečené jablko", "", "Jablko 2 ks");
        QImage obrazok(30, 20, QImage::Format_RGB32);
        obrazok.fill(Qt::darkGreen);
        ASSERT_TRUE(obrazok.save(Cesta(QStringLiteral("foto.png"))));
    }

    // The database gets a file in the test's folder, so its picture folder
    // is domov_obr there (not created yet).
    void DajSubor() { NastavSubor(Db(), CestaUtf8(QStringLiteral("domov.dat"))); }

    Editor Otvor(bool jedla) {
        TMainForm& h = Hlavne();
        Vyber(jedla ? *Zoznam("JedlaListBox") : *Zoznam("PotravinyListBox"), {0});
        if (jedla) {
            h.UpravitJedloButtonClick();
            TJedloForm& e = *JedloForm();
            return {&e,
                    e.ObrazokEdit,
                    e.VybratObrazokButton,
                    e.ZobrazitObrazokButton,
                    e.ObrazokImage,
                    TJedloForm::PlnaSirka,
                    TJedloForm::UzkaSirka};
        }
        h.UpravitPotravinuButtonClick();
        TPotravinaForm& e = *PotravinaForm();
        return {&e,
                e.ObrazokEdit,
                e.VybratObrazokButton,
                e.ZobrazitObrazokButton,
                e.ObrazokImage,
                TPotravinaForm::PlnaSirka,
                TPotravinaForm::UzkaSirka};
    }

    // The picture dialog, which must have been the first dialog shown.
    TSkriptovaneDialogy::TZobrazenySubor DialogObrazka() const {
        EXPECT_FALSE(dialogy.Zobrazene().empty());
        if (dialogy.Zobrazene().empty())
            return {};
        const auto* d = std::get_if<TSkriptovaneDialogy::TZobrazenySubor>(&dialogy.Zobrazene().front());
        EXPECT_NE(d, nullptr) << "no file dialog first";
        return d ? *d : TSkriptovaneDialogy::TZobrazenySubor{};
    }
};

TEST_F(PictureButtonTest, ADatabaseWithoutAFileHasNoPictureFolderYet) {
    for (bool jedla : {false, true}) {
        SCOPED_TRACE(jedla ? "meal editor" : "food editor");
        const Editor e = Otvor(jedla);
        e.obrazok->setText(QStringLiteral("stary.png"));
        dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
        e.vybrat->click();
        EXPECT_EQ(dialogy.Spravy(),
                  (std::vector{Oznam(QStringLiteral("Databázu najprv uložte, aby mala priečinok s obrázkami."))}));
        EXPECT_EQ(e.obrazok->text(), QStringLiteral("stary.png"));
        dialogy.SkontrolujAVycisti();
        e.okno->hide();
    }
}

TEST_F(PictureButtonTest, APictureInsideTheFolderIsNamedByItsPathThere) {
    DajSubor();
    ASSERT_TRUE(QDir(Cesta({})).mkpath(QStringLiteral("domov_obr/ovocie")));
    ASSERT_TRUE(QFile::copy(Cesta(QStringLiteral("foto.png")), Cesta(QStringLiteral("domov_obr/ovocie/jablko.png"))));
    for (bool jedla : {false, true}) {
        SCOPED_TRACE(jedla ? "meal editor" : "food editor");
        const Editor e = Otvor(jedla);
        ASSERT_EQ(e.okno->width(), e.uzkaSirka);
        ASSERT_FALSE(e.zobrazit->isEnabled());
        dialogy.VyberSubor(Cesta(QStringLiteral("domov_obr/ovocie/jablko.png")));
        e.vybrat->click();
        const auto d = DialogObrazka();
        EXPECT_EQ(d.druh, TDruhSuborovehoDialogu::Obrazok);
        EXPECT_EQ(QDir(d.priecinok), QDir(Cesta(QStringLiteral("domov_obr"))));
        EXPECT_TRUE(d.filter.startsWith(QStringLiteral("Obrázky (*."))) << d.filter.toStdString();
        for (const char* maska : {"*.png", "*.jpg", "*.jpeg", "*.bmp"})
            EXPECT_TRUE(d.filter.contains(QLatin1String(maska))) << maska;
        EXPECT_EQ(dialogy.Zobrazene().size(), 1u);
        EXPECT_EQ(e.obrazok->text(), QStringLiteral("ovocie/jablko.png"));
        // The picture chosen is shown at once.
        EXPECT_EQ(e.okno->width(), e.plnaSirka);
        EXPECT_TRUE(e.zobrazit->isEnabled());
        EXPECT_FALSE(e.nahlad->JePrazdny());
        dialogy.SkontrolujAVycisti();

        // The next dialog opens where that picture lies; Cancel changes nothing.
        dialogy.ZrusVyberSuboru();
        e.vybrat->click();
        EXPECT_EQ(QDir(DialogObrazka().priecinok), QDir(Cesta(QStringLiteral("domov_obr/ovocie"))));
        EXPECT_EQ(e.obrazok->text(), QStringLiteral("ovocie/jablko.png"));
        dialogy.SkontrolujAVycisti();
        e.okno->hide();
    }
}

TEST_F(PictureButtonTest, APictureFromElsewhereIsCopiedInAfterAQuestion) {
    DajSubor();
    const Editor e = Otvor(false);
    e.obrazok->setText(QStringLiteral("stary.png"));

    // No: the path stays, nothing is copied, and no folder is made. The
    // dialog starts beside the database file while the folder is missing.
    dialogy.VyberSubor(Cesta(QStringLiteral("foto.png")));
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Nie);
    e.vybrat->click();
    EXPECT_EQ(QDir(DialogObrazka().priecinok), QDir(Cesta({})));
    EXPECT_EQ(dialogy.Spravy(), (std::vector{Otazka(mimo)}));
    EXPECT_EQ(e.obrazok->text(), QStringLiteral("stary.png"));
    EXPECT_FALSE(QFileInfo::exists(Cesta(QStringLiteral("domov_obr"))));
    dialogy.SkontrolujAVycisti();

    // Yes: the folder is made and the picture copied under its own name,
    // then under a numbered one while the name is taken.
    for (const QString& kopia :
         {QStringLiteral("foto.png"), QStringLiteral("foto (2).png"), QStringLiteral("foto (3).png")}) {
        dialogy.VyberSubor(Cesta(QStringLiteral("foto.png")));
        dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
        e.vybrat->click();
        EXPECT_EQ(dialogy.Spravy(), (std::vector{Otazka(mimo)}));
        EXPECT_EQ(e.obrazok->text(), kopia);
        EXPECT_EQ(Obsah(Cesta(QStringLiteral("domov_obr/")) + kopia), Obsah(Cesta(QStringLiteral("foto.png"))));
        EXPECT_FALSE(e.nahlad->JePrazdny());
        dialogy.SkontrolujAVycisti();
    }
    EXPECT_EQ(QDir(Cesta(QStringLiteral("domov_obr"))).entryList(QDir::Files).size(), 3);
}

TEST_F(PictureButtonTest, AFailedCopyIsReportedAndKeepsThePath) {
    DajSubor();
    // The picture folder's place is taken by a file.
    Zapis(Cesta(QStringLiteral("domov_obr")), "not a folder");
    const Editor e = Otvor(true);
    e.obrazok->setText(QStringLiteral("stary.png"));
    dialogy.VyberSubor(Cesta(QStringLiteral("foto.png")));
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    e.vybrat->click();
    ASSERT_EQ(dialogy.Spravy().size(), 2u);
    const auto chyba = dialogy.Spravy()[1];
    EXPECT_EQ(chyba.nadpis, QStringLiteral("Zelvora"));
    EXPECT_EQ(chyba.ikona, TIkonaSpravy::Chyba);
    EXPECT_TRUE(
        chyba.text.startsWith(QStringLiteral("Obrázok sa nepodarilo skopírovať do priečinka s obrázkami!\n\nSúbor: ") +
                              Cesta(QStringLiteral("domov_obr")) + QStringLiteral("\nDôvod: ")))
        << chyba.text.toStdString();
    EXPECT_FALSE(chyba.text.contains(QStringLiteral("kód"))) << "a reason without words";
    EXPECT_EQ(e.obrazok->text(), QStringLiteral("stary.png"));
}

// The button sits beside the picture field without covering any control,
// inside the editor at both widths, and its "…" fits it.
TEST_F(PictureButtonTest, TheButtonFitsBesideThePictureField) {
    for (bool jedla : {false, true}) {
        SCOPED_TRACE(jedla ? "meal editor" : "food editor");
        const Editor e = Otvor(jedla);
        ASSERT_EQ(e.okno->width(), e.uzkaSirka);
        const QRect tlacidlo = e.vybrat->geometry();
        EXPECT_TRUE(e.okno->rect().contains(tlacidlo));
        EXPECT_TRUE(e.vybrat->isVisible());
        EXPECT_EQ(tlacidlo.right(), e.obrazok->geometry().right());
        EXPECT_EQ(tlacidlo.height(), e.obrazok->height());
        for (const QWidget* w : e.okno->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w == e.vybrat || w->isWindow())
                continue;
            EXPECT_FALSE(w->geometry().intersects(tlacidlo)) << w->objectName().toStdString();
        }
        QStyleOptionButton moznosti;
        moznosti.initFrom(e.vybrat);
        moznosti.text = e.vybrat->text();
        EXPECT_LE(QFontMetrics(e.vybrat->font()).horizontalAdvance(e.vybrat->text()),
                  e.vybrat->style()->subElementRect(QStyle::SE_PushButtonContents, &moznosti, e.vybrat).width());
        EXPECT_EQ(e.vybrat->text(), QStringLiteral("…"));
        EXPECT_FALSE(e.vybrat->toolTip().isEmpty());
        e.okno->hide();
    }
}

} // namespace
