// The desktop's colours: with a dark or a high-contrast palette every window
// is drawn in it and stays readable. Each control that shows text is drawn
// and its text colour compared with its background, as the web's
// accessibility guidelines measure contrast (at least 4.5 : 1).

#include "program_windows_walk.h"
#include "ui/main/MainUnit.h"
#include "ui/platform/program_style.h"
#include "ui/program_fixture.h"
#include "ui/widgets/list_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

double jas(QRgb farba) {
    const auto zlozka = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * zlozka(qRed(farba)) + 0.7152 * zlozka(qGreen(farba)) + 0.0722 * zlozka(qBlue(farba));
}

double kontrast(QRgb a, QRgb b) {
    const double ja = jas(a), jb = jas(b);
    return (std::max(ja, jb) + 0.05) / (std::min(ja, jb) + 0.05);
}

// As drawn: the colour most of the control has is its background, and the
// one farthest from it its text (the cores of the letters, where smoothing
// leaves the full colour).
struct TVykreslenie {
    QRgb pozadie = 0;
    double kontrastTextu = 1;
};

TVykreslenie vykresli(QWidget& w) {
    const QImage obraz = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> pocty;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            ++pocty[obraz.pixel(x, y)];
    TVykreslenie v;
    int najviac = 0;
    for (const auto& [farba, pocet] : pocty)
        if (pocet > najviac) {
            najviac = pocet;
            v.pozadie = farba;
        }
    for (const auto& [farba, pocet] : pocty)
        v.kontrastTextu = std::max(v.kontrastTextu, kontrast(farba, v.pozadie));
    return v;
}

// The controls whose text a user reads; a disabled one is exempt, as the
// guidelines have it.
bool ukazujeText(const QWidget& w) {
    if (!w.isVisible() || !w.isEnabled() || w.width() < 4 || w.height() < 4)
        return false;
    if (const auto* l = qobject_cast<const QLabel*>(&w))
        return !l->text().trimmed().isEmpty();
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w))
        return !b->text().trimmed().isEmpty();
    if (const auto* c = qobject_cast<const QComboBox*>(&w))
        return !c->currentText().isEmpty();
    if (const auto* e = qobject_cast<const QLineEdit*>(&w))
        return !e->text().isEmpty() && !e->parentWidget()->inherits("QComboBox");
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(&w))
        return !t->toPlainText().isEmpty();
    if (const auto* t = qobject_cast<const QTextEdit*>(&w))
        return !t->toPlainText().isEmpty();
    if (const auto* z = qobject_cast<const TZoznamBox*>(&w))
        return z->PocetPoloziek() > 0;
    return false;
}

QPalette tmava() {
    QPalette p;
    const QColor okno(0x2d, 0x2d, 0x30), pole(0x1e, 0x1e, 0x1e), text(0xe6, 0xe6, 0xe6), tlacidlo(0x3c, 0x3c, 0x40);
    p.setColor(QPalette::Window, okno);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, pole);
    p.setColor(QPalette::AlternateBase, okno);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, tlacidlo);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, pole);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    p.setColor(QPalette::Highlight, QColor(0x26, 0x4f, 0x78));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x55));
    p.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x4a));
    p.setColor(QPalette::Mid, QColor(0x25, 0x25, 0x28));
    p.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x1a));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x6c, 0xb4, 0xff));
    return p;
}

// White on black with yellow marks, as the desktops' high-contrast themes.
QPalette vysokyKontrast() {
    QPalette p(Qt::white, Qt::black);
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, Qt::yellow);
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::ToolTipBase, Qt::black);
    p.setColor(QPalette::ToolTipText, Qt::white);
    return p;
}

class SystemColoursTest : public ProgramTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        povodna_ = QApplication::palette();
    }
    void TearDown() override {
        ProgramTest::TearDown();
        QApplication::setPalette(povodna_);
    }

private:
    QPalette povodna_;
};

TEST_P(SystemColoursTest, EveryWindowIsDrawnInTheDesktopsPaletteAndStaysReadable) {
    const QPalette paleta = std::string(GetParam()) == "tmava" ? tmava() : vysokyKontrast();
    QApplication::setPalette(paleta);
    // The program's own style takes the desktop's colours as they are.
    QApplication::setStyle(VytvorStylProgramu());
    ASSERT_EQ(QApplication::palette().color(QPalette::Window), paleta.color(QPalette::Window));
    ASSERT_EQ(QApplication::palette().color(QPalette::Text), paleta.color(QPalette::Text));

    Spusti();
    OtvorUkazku();
    KlikniNaPolozku(Zoznam("JedlaListBox"), 2, false);
    OtvorOknaNaPoziadanie(Hlavne());
    // The selected item is drawn in the highlight's colours: none selected,
    // so that each list shows its text on its own background.
    Zoznam("JedlaListBox")->clearSelection();
    int skontrolovanych = 0;
    for (QWidget* okno : VsetkyOkna()) {
        SCOPED_TRACE(okno->objectName().toStdString());
        // No window sets colours of its own.
        EXPECT_EQ(okno->palette().color(QPalette::Window), paleta.color(QPalette::Window));
        EXPECT_EQ(okno->palette().color(QPalette::Text), paleta.color(QPalette::Text));
        for (QWidget* w : okno->findChildren<QWidget*>()) {
            if (!ukazujeText(*w))
                continue;
            ++skontrolovanych;
            const TVykreslenie v = vykresli(*w);
            EXPECT_GE(v.kontrastTextu, 4.5) << w->metaObject()->className() << " " << w->objectName().toStdString();
            // A hard-coded light background would show here on a dark desktop.
            EXPECT_LT(jas(v.pozadie), 0.2) << w->metaObject()->className() << " " << w->objectName().toStdString();
        }
    }
    EXPECT_GT(skontrolovanych, 40);
}

INSTANTIATE_TEST_SUITE_P(Palettes, SystemColoursTest, testing::Values("tmava", "vysoky_kontrast"));

} // namespace
