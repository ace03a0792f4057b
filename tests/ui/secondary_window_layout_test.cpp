#include "records_fixture.h"

#include "ui/editors/JedloUnit.h"
#include "ui/editors/PotravinaUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/plan/JedListokUnit.h"
#include "ui/plan/NakupDoMobiluUnit.h"
#include "ui/plan/NakupnyZoznamUnit.h"
#include "ui/plan/PoradieOddeleniUnit.h"
#include "ui/recipe/ReceptUnit.h"
#include "ui/search/HladatUnit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

// Every caption of the editor, search, meal-plan and shopping-list windows
// fits its control in the shipped font, and no two controls cover each other,
// so a longer text or a moved control shows up here rather than on a user's
// screen.

namespace {

class WindowLayoutTest : public ZaznamyTest {
protected:
    // The program's own controls: those it named. Qt's inner parts of a
    // control (a combo box's text field, a scroll area's bars) are left out,
    // and so are the windows a window owns and what is in them.
    static std::vector<const QWidget*> Ovladace(const QWidget& okno) {
        std::vector<const QWidget*> ovladace;
        for (const QWidget* w : okno.findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")) &&
                w->window() == &okno)
                ovladace.push_back(w);
        return ovladace;
    }

    static void SkontrolujOkno(const QWidget& okno) {
        const std::vector<const QWidget*> ovladace = Ovladace(okno);
        for (const QWidget* w : ovladace) {
            const std::string kto = (okno.objectName() + QLatin1Char('.') + w->objectName()).toStdString();
            if (const auto* b = qobject_cast<const QPushButton*>(w)) {
                // The style asks for 80 pixels whatever the text: a narrower
                // button with a short text is not too narrow for it.
                EXPECT_LE(b->sizeHint().width(), std::max(b->width(), 80)) << kto;
            } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
                EXPECT_LE(b->sizeHint().width(), b->width()) << kto;
            }
            if (const auto* l = qobject_cast<const QLabel*>(w)) {
                EXPECT_LE(l->sizeHint().width(), l->width()) << kto;
            }
            if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
                EXPECT_LT(QFontMetrics(g->font()).horizontalAdvance(g->title()) + 16, g->width()) << kto;
            }
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
                << kto << " " << w->geometry().x() << "," << w->geometry().y() << " " << w->width() << "x"
                << w->height() << " in " << w->parentWidget()->width() << "x" << w->parentWidget()->height();
            for (const QWidget* s : ovladace) {
                if (s != w && s->parentWidget() == w->parentWidget() && s->objectName() < w->objectName()) {
                    EXPECT_FALSE(s->geometry().intersects(w->geometry()))
                        << kto << " covers " << s->objectName().toStdString();
                }
            }
        }
    }
};

TEST_F(WindowLayoutTest, EveryCaptionFitsAndNoControlCoversAnother) {
    TMainForm& h = Hlavne();
    Jedlo("Palacinky", "", "Múka 20 dag");
    Vyber(*Zoznam("JedlaListBox"), {0});
    h.ZaznamyJedlaReceptItemClick();
    h.PridatJedloButtonClick();
    h.PridatPotravinuButtonClick();
    h.AkcieHladatPotravinuItemClick();
    h.AkcieJedListokItemClick();
    JedListokForm()->GenerovatButtonClick();
    JedListokForm()->NakupnyZoznamButtonClick();
    JedListokForm()->NakupnyZoznamForm->DoMobiluButtonClick();
    h.UkazPoradieOddeleni();
    for (const QWidget* okno : {static_cast<QWidget*>(JedloForm()), static_cast<QWidget*>(PotravinaForm()),
                                static_cast<QWidget*>(HladatForm()), static_cast<QWidget*>(JedListokForm()),
                                static_cast<QWidget*>(JedListokForm()->NakupnyZoznamForm),
                                static_cast<QWidget*>(JedListokForm()->NakupnyZoznamForm->NakupDoMobiluForm),
                                static_cast<QWidget*>(h.findChild<TPoradieOddeleniForm*>()),
                                h.findChild<QWidget*>(QStringLiteral("ReceptForm"))}) {
        ASSERT_NE(okno, nullptr);
        ASSERT_TRUE(okno->isVisible()) << okno->objectName().toStdString();
        SkontrolujOkno(*okno);
    }
}

TEST_F(WindowLayoutTest, MealPlanControlsStayApartAtEverySize) {
    TMainForm& h = Hlavne();
    h.AkcieJedListokItemClick();
    JedListokForm()->GenerovatButtonClick();
    TJedListokForm& okno = *JedListokForm();
    // Its least size, each way alone, and the drawn width with the least
    // height: the buttons anchored right come nearest to the choices there.
    const QSize najmensia = okno.minimumSize();
    for (const QSize velkost :
         {najmensia, QSize(najmensia.width(), 478), QSize(522, najmensia.height()), QSize(480, 348), QSize(800, 600)}) {
        SCOPED_TRACE(std::to_string(velkost.width()) + "x" + std::to_string(velkost.height()));
        okno.resize(velkost);
        ASSERT_EQ(okno.size(), velkost);
        SkontrolujOkno(okno);
    }
}

TEST_F(WindowLayoutTest, ShoppingListButtonsStayApartAtItsLeastSize) {
    TMainForm& h = Hlavne();
    h.AkcieJedListokItemClick();
    JedListokForm()->GenerovatButtonClick();
    JedListokForm()->NakupnyZoznamButtonClick();
    TNakupnyZoznamForm& okno = *JedListokForm()->NakupnyZoznamForm;
    okno.resize(okno.minimumSize());
    ASSERT_EQ(okno.size(), okno.minimumSize());
    SkontrolujOkno(okno);
}

TEST_F(WindowLayoutTest, EditorsLabelsAreBoldAndEndBeforeTheirFields) {
    // The labels take their size when their window is first shown.
    Hlavne().PridatJedloButtonClick();
    TJedloForm& jedlo = *JedloForm();
    for (QLabel* l : {jedlo.NazovLabel, jedlo.KategoriaLabel, jedlo.ObrazokLabel, jedlo.PotravinyLabel,
                      jedlo.PorcieLabel, jedlo.PostupLabel}) {
        EXPECT_TRUE(l->font().bold()) << l->objectName().toStdString();
        EXPECT_LT(l->geometry().right(), 120) << l->objectName().toStdString();
    }
    TPotravinaForm& potravina = *PotravinaForm();
    for (QLabel* l : {potravina.NazovLabel, potravina.KategoriaLabel, potravina.MnozstvoLabel, potravina.ObrazokLabel})
        EXPECT_TRUE(l->font().bold()) << l->objectName().toStdString();
    EXPECT_FALSE(HladatForm()->NazovLabel->font().bold());
    EXPECT_TRUE(HladatForm()->HladatGroupBox->font().bold());
    EXPECT_FALSE(JedListokForm()->ZahrnutLabel->font().bold());
}

} // namespace
