#include "records_fixture.h"

#include "core/database.h"
#include "storage/paths.h"
#include "ui/editors/JedloUnit.h"
#include "ui/editors/PotravinaUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/widgets/picture_preview.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>

#include <cstdlib>

namespace {

const QColor cervena(220, 20, 30);
const QColor modra(20, 30, 220);

// A PNG file that declares this size and depth of an RGB picture and holds no
// picture: enough for a reader to learn both from its header.
QByteArray hlavickaPng(quint32 sirka, quint32 vyska, char bitov = 8) {
    auto crc = [](const QByteArray& data) {
        quint32 c = 0xFFFFFFFFu;
        for (char b : data) {
            c ^= static_cast<quint8>(b);
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return c ^ 0xFFFFFFFFu;
    };
    auto cislo = [](quint32 n) {
        const char bajty[] = {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
                              static_cast<char>(n)};
        return QByteArray(bajty, 4);
    };
    auto kus = [&](const char* druh, const QByteArray& data) {
        const QByteArray telo = QByteArray(druh) + data;
        return cislo(static_cast<quint32>(data.size())) + telo + cislo(crc(telo));
    };
    return QByteArray("\x89PNG\r\n\x1a\n", 8) +
           kus("IHDR", cislo(sirka) + cislo(vyska) + bitov + QByteArray("\x02\x00\x00\x00", 4)) +
           kus("IDAT", QByteArray("\x78\x9c", 2)) + kus("IEND", {});
}

// Near enough for a picture that went through JPEG.
bool Blizko(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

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
    TPotravinaForm& e = *PotravinaForm();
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
    Vyber(*Zoznam("PotravinyListBox"), {0});
    Hlavne().UpravitPotravinuButtonClick();
    TPotravinaForm& potravina = *PotravinaForm();
    ASSERT_TRUE(potravina.isVisible());
    EXPECT_EQ(potravina.ObrazokImage->size(), QSize(186, 188));
    EXPECT_EQ(Farba(*potravina.ObrazokImage, 185, 187), cervena);

    Vyber(*Zoznam("JedlaListBox"), {0});
    Hlavne().UpravitJedloButtonClick();
    TJedloForm& jedlo = *JedloForm();
    ASSERT_TRUE(jedlo.isVisible());
    EXPECT_EQ(jedlo.ObrazokImage->size(), QSize(186, 186));
    EXPECT_EQ(Farba(*jedlo.ObrazokImage, 185, 185), cervena);

    // A new opening starts with a clear area.
    jedlo.hide();
    Hlavne().PridatJedloButtonClick();
    EXPECT_TRUE(jedlo.ObrazokImage->JePrazdny());
}

// The preview runs once the editor is on screen, so that the message about a
// picture that cannot be decoded comes over the editor, not before it.
TEST_F(PicturePreviewTest, ADamagedPictureIsReportedOverItsEditor) {
    Potravina("Jablko", "", 1, "ks", "poskodeny.png");
    Jedlo("Pečené jablko", "", "Jablko 2 ks", "poskodeny.png");
    for (bool jedla : {false, true}) {
        SCOPED_TRACE(jedla ? "meal editor" : "food editor");
        QWidget* editor = jedla ? static_cast<QWidget*>(JedloForm()) : PotravinaForm();
        bool editorVidno = false;
        QWidget* nad = nullptr;
        dialogy.PriDialogu = [&](QWidget* rodic) {
            editorVidno = editor->isVisible();
            nad = rodic;
        };
        dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
        Vyber(jedla ? *Zoznam("JedlaListBox") : *Zoznam("PotravinyListBox"), {0});
        jedla ? Hlavne().UpravitJedloButtonClick() : Hlavne().UpravitPotravinuButtonClick();
        ASSERT_EQ(dialogy.Spravy().size(), 1u);
        EXPECT_TRUE(dialogy.Spravy()[0].text.startsWith(QStringLiteral("Obrázok sa nepodarilo načítať!")));
        EXPECT_TRUE(editorVidno);
        EXPECT_EQ(nad, editor);
        EXPECT_TRUE(editor->isVisible());
        dialogy.SkontrolujAVycisti();
        editor->hide();
    }
}

// A phone's photo, 8160 x 6120, takes 200 MB decoded whole, more than the
// 128 MB Qt's reader allows by default. The preview decodes it at the size it
// draws it (JPEG) or scales it down at once (PNG); a picture that declares far
// more than any photo is refused with its own reason.
TEST_F(PicturePreviewTest, APhonesPhotoIsShownAndAnImpossiblyLargePictureRefused) {
    {
        QImage fotka(8160, 6120, QImage::Format_RGB32);
        fotka.fill(cervena);
        QPainter(&fotka).fillRect(4080, 0, 4080, 6120, modra);
        ASSERT_TRUE(fotka.save(Cesta(QStringLiteral("domov_obr/fotka.jpg")), "JPEG", 90));
        ASSERT_TRUE(fotka.save(Cesta(QStringLiteral("domov_obr/fotka.png"))));
    }
    // 10 gigapixels; and 150 megapixels at 16 bits a channel, 1.2 GB decoded.
    Zapis(Cesta(QStringLiteral("domov_obr/obrovsky.png")), hlavickaPng(100000, 100000));
    Zapis(Cesta(QStringLiteral("domov_obr/hlboky.png")), hlavickaPng(15000, 10000, 16));
    ASSERT_EQ(QImageReader(Cesta(QStringLiteral("domov_obr/obrovsky.png"))).size(), QSize(100000, 100000));

    Hlavne().PridatPotravinuButtonClick();
    TPotravinaForm& e = *PotravinaForm();
    for (const char* obrazok : {"fotka.jpg", "fotka.png"}) {
        e.ObrazokEdit->setText(QString::fromLatin1(obrazok));
        e.ZobrazitObrazokButton->click();
        ASSERT_FALSE(e.ObrazokImage->JePrazdny()) << obrazok;
        // Stretched over the area: red on the left, blue on the right.
        EXPECT_TRUE(Blizko(Farba(*e.ObrazokImage, 10, 94), cervena)) << obrazok;
        EXPECT_TRUE(Blizko(Farba(*e.ObrazokImage, 175, 94), modra)) << obrazok;
        EXPECT_TRUE(dialogy.Spravy().empty()) << obrazok;
    }
    // The reader's limit is back where it was.
    EXPECT_EQ(QImageReader::allocationLimit(), 128);

    for (const char* obrazok : {"obrovsky.png", "hlboky.png"}) {
        dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
        e.ObrazokEdit->setText(QString::fromLatin1(obrazok));
        e.ZobrazitObrazokButton->click();
        EXPECT_TRUE(e.ObrazokImage->JePrazdny()) << obrazok;
        EXPECT_EQ(dialogy.Spravy(),
                  (std::vector{Chyba(QStringLiteral("Obrázok sa nepodarilo načítať!\n\nSúbor: ") +
                                     Cesta(QStringLiteral("domov_obr/")) + QString::fromLatin1(obrazok) +
                                     QStringLiteral("\nDôvod: Obrázok je príliš veľký."))}))
            << obrazok;
        dialogy.SkontrolujAVycisti();
    }
}

} // namespace
