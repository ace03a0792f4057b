#include "records_fixture.h"

#include "core/database.h"
#include "storage/paths.h"
#include "ui/JedloUnit.h"
#include "ui/MainUnit.h"
#include "ui/PotravinaUnit.h"
#include "ui/picture_preview.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>

namespace {

const QColor cervena(220, 20, 30);

class PicturePreviewTest : public ZaznamyTest {
protected:
    void SetUp() override {
        ZaznamyTest::SetUp();
        // Pictures live beside the database file, in its "_obr" folder.
        NastavSubor(Db(), CestaUtf8(QStringLiteral("domov.dat")));
        ASSERT_TRUE(QDir(Cesta({})).mkpath(QStringLiteral("domov_obr/ovocie")));
        QImage obrazok(40, 10, QImage::Format_RGB32);
        obrazok.fill(cervena);
        ASSERT_TRUE(obrazok.save(Cesta(QStringLiteral("domov_obr/ovocie/jablko.png"))));
        QFile poskodeny(Cesta(QStringLiteral("domov_obr/poskodeny.png")));
        ASSERT_TRUE(poskodeny.open(QIODevice::WriteOnly));
        QByteArray bajty(512, '\0');
        QRandomGenerator nahoda(7);
        for (char& b : bajty)
            b = static_cast<char>(nahoda.bounded(256));
        poskodeny.write(bajty);
    }

    // The colour drawn at a point of the area.
    static QColor Farba(TNahladObrazku& nahlad, int x, int y) { return nahlad.grab().toImage().pixelColor(x, y); }
};

TEST_F(PicturePreviewTest, MissingValidAndDamagedPictures) {
    const struct {
        const char* obrazok;
        bool nakreslene;
        bool sprava;
    } pripady[] = {
        {"ovocie/jablko.png", true, false},  {"ovocie\\jablko.png", true, false}, // written on Windows
        {"ovocie/hruska.png", false, false}, {"ovocie", false, false},            // a folder is no picture
        {"poskodeny.png", false, true},
    };
    Hlavne().PridatPotravinuButtonClick();
    TPotravinaForm& e = *Hlavne().PotravinaForm;
    for (const auto& p : pripady) {
        // Each preview starts from a drawn picture, so a clear area shows the
        // preview cleared it.
        e.ObrazokEdit->setText(QStringLiteral("ovocie/jablko.png"));
        e.ZobrazitObrazokButton->click();
        ASSERT_FALSE(e.ObrazokImage->JePrazdny());
        dialogy.SkontrolujAVycisti();
        if (p.sprava)
            dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);

        e.ObrazokEdit->setText(QString::fromUtf8(p.obrazok));
        e.ZobrazitObrazokButton->click();
        EXPECT_EQ(!e.ObrazokImage->JePrazdny(), p.nakreslene) << p.obrazok;
        const QColor pozadie = e.ObrazokImage->palette().color(e.ObrazokImage->backgroundRole());
        // Stretched over the whole area, whatever the picture's proportions.
        for (auto [x, y] : {std::pair{0, 0}, std::pair{185, 187}, std::pair{93, 94}})
            EXPECT_EQ(Farba(*e.ObrazokImage, x, y), p.nakreslene ? cervena : pozadie) << p.obrazok;
        EXPECT_EQ(dialogy.Spravy().size(), p.sprava ? 1u : 0u) << p.obrazok;
        if (p.sprava && !dialogy.Spravy().empty()) {
            const auto s = dialogy.Spravy().front();
            EXPECT_EQ(s.nadpis, QStringLiteral("Zelvora"));
            EXPECT_EQ(s.ikona, TIkonaSpravy::Chyba);
            EXPECT_TRUE(s.text.startsWith(QStringLiteral("Obrázok sa nepodarilo načítať!\n\nSúbor: ") +
                                          Cesta(QStringLiteral("domov_obr/poskodeny.png")) +
                                          QStringLiteral("\nDôvod: ")))
                << s.text.toStdString();
            EXPECT_GT(s.text.size(), s.text.indexOf(QStringLiteral("Dôvod: ")) + 7) << "the reader gave no reason";
        }
        // The other fields keep their contents.
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.ObrazokEdit->text(), QString::fromUtf8(p.obrazok));
    }
}

TEST_F(PicturePreviewTest, EditorsDrawARecordsPictureWhenTheyOpen) {
    Potravina("Jablko", "", 1, "ks", "ovocie/jablko.png");
    Jedlo("Pečené jablko", "", "Jablko 2 ks", "ovocie\\jablko.png");
    Vyber(*Hlavne().PotravinyListBox, {0});
    Hlavne().UpravitPotravinuButtonClick();
    TPotravinaForm& potravina = *Hlavne().PotravinaForm;
    ASSERT_TRUE(potravina.isVisible());
    EXPECT_EQ(potravina.ObrazokImage->size(), QSize(186, 188));
    EXPECT_EQ(Farba(*potravina.ObrazokImage, 185, 187), cervena);

    Vyber(*Hlavne().JedlaListBox, {0});
    Hlavne().UpravitJedloButtonClick();
    TJedloForm& jedlo = *Hlavne().JedloForm;
    ASSERT_TRUE(jedlo.isVisible());
    EXPECT_EQ(jedlo.ObrazokImage->size(), QSize(186, 186));
    EXPECT_EQ(Farba(*jedlo.ObrazokImage, 185, 185), cervena);

    // A new opening starts with a clear area.
    jedlo.hide();
    Hlavne().PridatJedloButtonClick();
    EXPECT_TRUE(jedlo.ObrazokImage->JePrazdny());
}

} // namespace
