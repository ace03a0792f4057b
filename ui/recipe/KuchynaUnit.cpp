#include "ui/recipe/KuchynaUnit.h"

#include "ui/platform/appearance.h"
#include "ui/platform/type_size_keys.h"
#include "ui/platform/window_keys.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Each step of Ctrl+plus or Ctrl+minus.
constexpr int krokPisma = 4;

} // namespace

TKuchynaForm::TKuchynaForm(QWidget* rodic) : QWidget(rodic, Qt::Window) {
    setObjectName(QStringLiteral("KuchynaForm"));
    setWindowTitle(QStringLiteral("Recept v kuchyni"));
    setWindowIcon(Ikona(QStringLiteral("recept")));

    ReceptText = new QTextEdit(this);
    ReceptText->setObjectName(QStringLiteral("ReceptText"));
    ReceptText->setReadOnly(true);
    ReceptText->setFrameShape(QFrame::NoFrame);
    // The keys are the window's: the text has nothing to type.
    ReceptText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A page without a frame across the whole screen, its margins inside it.
    ReceptText->document()->setDocumentMargin(48);
    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->setContentsMargins(0, 0, 0, 0);
    rozlozenie->addWidget(ReceptText);

    const TKlavesyPisma klavesy =
        PridajKlavesyPisma(*this, Qt::WindowShortcut, [this](int krokov) { ZmenVelkost(krokov); });
    VacsiePismoItem = klavesy.Vacsie;
    MensiePismoItem = klavesy.Mensie;
    // Escape closes the view, and the recipe window is under it again.
    NastavKlavesyOkna(*this);
}

void TKuchynaForm::Zobraz(const QString& nazov, const QString& text) {
    Nastav(nazov, text);
    showFullScreen();
    raise();
    activateWindow();
}

void TKuchynaForm::Nastav(const QString& nazov, const QString& text) {
    nazov_ = nazov;
    text_ = text;
    vypis();
}

void TKuchynaForm::ZmenVelkost(int krokov) {
    const int nova = std::clamp(velkost_ + krokov * krokPisma, NajmensiaVelkost, NajvacsiaVelkost);
    if (nova == velkost_)
        return;
    velkost_ = nova;
    vypis();
}

void TKuchynaForm::vypis() {
    ReceptText->clear();
    ReceptText->document()->setDefaultFont(Pismo(velkost_));
    QTextCursor kurzor(ReceptText->document());
    QTextCharFormat nadpis;
    nadpis.setFont(Pismo(velkost_ * 5 / 4, true));
    kurzor.insertText(nazov_, nadpis);
    kurzor.insertBlock();
    // The text as it is: nothing in it is read as markup.
    kurzor.insertText(QStringLiteral("\n") + text_, QTextCharFormat());
    ReceptText->moveCursor(QTextCursor::Start);
}
