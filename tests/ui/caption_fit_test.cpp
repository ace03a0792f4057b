// Every caption of the main, settings, about and meal-plan windows fits its
// control in the control's own font, and every control lies inside its window: a
// caption that no longer fits fails here rather than in a user's eye.

#include "ui/main/MainUnit.h"
#include "ui/plan/JedListokUnit.h"
#include "ui/program_fixture.h"
#include "ui/settings/NastaveniaUnit.h"
#include "ui/settings/OprogrameUnit.h"
#include "ui/widgets/status_bar.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace {

using CaptionFitTest = ProgramTest;

// The room a label gives its text: inside its frame and margin, less the
// indent Qt adds beside a frame.
int miestoNaText(const QLabel& l) {
    int odsadenie = l.indent();
    if (odsadenie < 0)
        odsadenie =
            l.frameWidth() > 0 ? QFontMetrics(l.font()).horizontalAdvance(QLatin1Char('x')) / 2 - l.margin() : 0;
    return l.contentsRect().width() - 2 * l.margin() - std::max(odsadenie, 0);
}

int miestoNaText(const QPushButton& b) {
    QStyleOptionButton moznosti;
    moznosti.initFrom(&b);
    moznosti.text = b.text();
    return b.style()->subElementRect(QStyle::SE_PushButtonContents, &moznosti, &b).width();
}

QString meno(const QWidget& w) {
    return w.window()->objectName() + QLatin1Char('.') + w.objectName();
}

// A widened control must still lie inside what holds it: its group box and
// its window.
void OcakavajVOkne(const QWidget& ovladac, const QWidget& plocha) {
    const QRect kde(ovladac.mapTo(&plocha, QPoint(0, 0)), ovladac.size());
    EXPECT_TRUE(plocha.rect().contains(kde)) << meno(ovladac).toStdString() << " sticks out of its window";
    EXPECT_TRUE(ovladac.parentWidget()->rect().contains(ovladac.geometry()))
        << meno(ovladac).toStdString() << " sticks out of " << ovladac.parentWidget()->objectName().toStdString();
}

// Checks the captions of every label, button, check box and group box below
// `plocha`, the window's client area.
void OcakavajZmestene(const QWidget& plocha) {
    int pocet = 0;
    for (const QLabel* l : plocha.findChildren<QLabel*>()) {
        if (l->text().isEmpty())
            continue;
        ++pocet;
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), miestoNaText(*l))
            << meno(*l).toStdString() << " \"" << l->text().toStdString() << "\" at " << l->font().pixelSize() << " px";
        OcakavajVOkne(*l, plocha);
    }
    for (const QPushButton* b : plocha.findChildren<QPushButton*>()) {
        ++pocet;
        EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), miestoNaText(*b))
            << meno(*b).toStdString() << " \"" << b->text().toStdString() << "\"";
        OcakavajVOkne(*b, plocha);
    }
    for (const QCheckBox* c : plocha.findChildren<QCheckBox*>()) {
        ++pocet;
        // Indicator, spacing and text, as the style measures them.
        EXPECT_LE(c->sizeHint().width(), c->width()) << meno(*c).toStdString();
        OcakavajVOkne(*c, plocha);
    }
    for (const QGroupBox* g : plocha.findChildren<QGroupBox*>()) {
        ++pocet;
        QStyleOptionGroupBox moznosti;
        moznosti.initFrom(g);
        moznosti.text = g->title();
        moznosti.textAlignment = g->alignment();
        moznosti.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect popis = g->style()->subControlRect(QStyle::CC_GroupBox, &moznosti, QStyle::SC_GroupBoxLabel, g);
        EXPECT_GE(popis.width(), QFontMetrics(g->font()).horizontalAdvance(g->title())) << meno(*g).toStdString();
        EXPECT_TRUE(g->rect().contains(popis)) << meno(*g).toStdString() << " caption sticks out";
        OcakavajVOkne(*g, plocha);
    }
    EXPECT_GT(pocet, 0) << "no captions found";
}

TEST_F(CaptionFitTest, MainWindowCaptionsFitWithANewDatabase) {
    Spusti();
    NovaDatabaza(QStringLiteral("abc"));
    OcakavajZmestene(*Hlavne().centralWidget());
}

TEST_F(CaptionFitTest, MainWindowCaptionsFitWithAnOpenDatabase) {
    Spusti();
    OtvorUkazku();
    OcakavajZmestene(*Hlavne().centralWidget());
}

TEST_F(CaptionFitTest, StatusPanelsHoldTheProgramsOwnTextsAtLargeCounts) {
    Spusti();
    TStavovyRiadok* riadok = StavovyRiadok();
    // A database of ten thousand records of each kind, near 10 MB.
    riadok->NastavText(0, QStringLiteral(" neuložené"));
    riadok->NastavText(2, QStringLiteral(" veľkosť: 9999,99 kB"));
    riadok->NastavText(3, QStringLiteral(" jedlá: 10000, potraviny: 10000"));
    OcakavajZmestene(*riadok);
}

TEST_F(CaptionFitTest, SettingsWindowCaptionsFit) {
    Spusti();
    Vykonaj("NastaveniaProgramuItem");
    OcakavajZmestene(Nastavenia());
}

TEST_F(CaptionFitTest, AboutWindowCaptionsFit) {
    Spusti();
    Vykonaj("OprogrameItem");
    auto* oprograme = Hlavne().findChild<TOprogrameForm*>(QStringLiteral("OprogrameForm"));
    ASSERT_NE(oprograme, nullptr);
    OcakavajZmestene(*oprograme);
}

TEST_F(CaptionFitTest, MealPlanWindowCaptionsFit) {
    Spusti();
    OtvorUkazku();
    Vykonaj("AkcieJedListokItem");
    TJedListokForm* jedListok = JedListokForm();
    ASSERT_NE(jedListok, nullptr);
    ASSERT_TRUE(jedListok->isVisible());
    OcakavajZmestene(*jedListok);
}

} // namespace
