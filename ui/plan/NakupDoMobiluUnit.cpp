/*
 * Shows a shopping list's text as QR codes, one code at a time, with page controls when there is
 * more than one. Nastav converts the text to UTF-8, splits it with RozdelNaKody into the strings
 * kept in kody_, and shows the first. The two page buttons move strana_ through kody_. ukazStranu
 * encodes the chosen string into the panel and sets the page label and both buttons to match.
 * rozmiestni keeps the panel above a single bottom row, on construction and on every resize.
 */
#include "ui/plan/NakupDoMobiluUnit.h"

#include "mealplan/qr_code.h"
#include "ui/plan/window_button.h"
#include "ui/platform/appearance.h"
#include "ui/platform/text_conversion.h"
#include "ui/platform/window_frame.h"
#include "ui/platform/window_keys.h"
#include "ui/widgets/qr_view.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int okraj = 8;
constexpr int sirkaTlacidla = 100;
constexpr int vyskaTlacidla = 25;
// The code of a full page, 97 modules and the quiet zone, at 4 pixels a
// module: large enough for a phone held at arm's length from the screen.
constexpr int stranaKodu = (97 + 2 * TQrPanel::TichaZona) * 4;

} // namespace

TNakupDoMobiluForm::TNakupDoMobiluForm(QWidget* rodic) : QWidget(rodic, Qt::Window) {
    setObjectName(QStringLiteral("NakupDoMobiluForm"));
    setWindowTitle(QStringLiteral("Nákupný zoznam do mobilu"));
    setWindowIcon(Ikona(QStringLiteral("nakupny_zoznam")));
    NastavOknoBezMaximalizacie(*this);

    KodPanel = new TQrPanel(this);
    KodPanel->setObjectName(QStringLiteral("KodPanel"));
    StranaLabel = new QLabel(this);
    StranaLabel->setObjectName(QStringLiteral("StranaLabel"));
    StranaLabel->setFont(Pismo(ZakladnaVelkostPisma, true));
    StranaLabel->setAlignment(Qt::AlignCenter);
    PredchadzajuciButton = TlacidloOkna(this, "PredchadzajuciButton", QStringLiteral("Predchádzajúci"), sirkaTlacidla);
    DalsiButton = TlacidloOkna(this, "DalsiButton", QStringLiteral("Ďalší"), sirkaTlacidla);
    setTabOrder(PredchadzajuciButton, DalsiButton);
    NastavKlavesyOkna(*this, DalsiButton);
    connect(PredchadzajuciButton, &QPushButton::clicked, this, &TNakupDoMobiluForm::PredchadzajuciButtonClick);
    connect(DalsiButton, &QPushButton::clicked, this, &TNakupDoMobiluForm::DalsiButtonClick);

    // Both buttons plus 80 pixels for the page label between them. Height is 200 for the code plus
    // the button row.
    setMinimumSize(2 * okraj + PredchadzajuciButton->width() + DalsiButton->width() + 80,
                   2 * okraj + 200 + vyskaTlacidla);
    // Sized so that rozmiestni gives the panel exactly stranaKodu by stranaKodu. The panel height
    // works out to h - 3 * okraj - vyskaTlacidla, and its width to w - 2 * okraj.
    resize(stranaKodu + 2 * okraj, stranaKodu + 3 * okraj + vyskaTlacidla);
    rozmiestni();
}

void TNakupDoMobiluForm::Nastav(const QString& text) {
    // Replaces every earlier code. ukazStranu(0) below resets the page.
    kody_ = RozdelNaKody(Utf8(text));
    // An empty list still shows a code, of nothing.
    if (kody_.empty())
        kody_.emplace_back();
    // Safe to index 0: the lines above keep kody_ non-empty.
    ukazStranu(0);
}

void TNakupDoMobiluForm::DalsiButtonClick() {
    // Checked here as well as by the button's enabled state, since the method is public and can be
    // called directly.
    if (strana_ + 1 < static_cast<int>(kody_.size()))
        ukazStranu(strana_ + 1);
}

void TNakupDoMobiluForm::PredchadzajuciButtonClick() {
    if (strana_ > 0)
        ukazStranu(strana_ - 1);
}

void TNakupDoMobiluForm::ukazStranu(int strana) {
    strana_ = strana;
    // Indexes without a check. Each caller keeps strana within 0 to kody_.size() - 1.
    KodPanel->Nastav(ZakodujQr(kody_[static_cast<std::size_t>(strana)]));
    const int pocet = static_cast<int>(kody_.size());
    // One code needs no numbers and nothing to page with.
    for (QWidget* w : {static_cast<QWidget*>(StranaLabel), static_cast<QWidget*>(PredchadzajuciButton),
                       static_cast<QWidget*>(DalsiButton)})
        w->setVisible(pocet > 1);
    // With page 0 of 3 codes the label reads "1/3".
    StranaLabel->setText(QStringLiteral("%1/%2").arg(strana + 1).arg(pocet));
    PredchadzajuciButton->setEnabled(strana > 0);
    // With 3 codes at page 2, "Ďalší" is disabled and "Predchádzajúci" stays enabled.
    DalsiButton->setEnabled(strana + 1 < pocet);
}

void TNakupDoMobiluForm::resizeEvent(QResizeEvent* udalost) {
    QWidget::resizeEvent(udalost);
    rozmiestni();
}

void TNakupDoMobiluForm::rozmiestni() {
    const int w = width();
    const int h = height();
    const int y = h - okraj - vyskaTlacidla;
    // The panel ends one margin above the button row at y.
    KodPanel->setGeometry(okraj, okraj, w - 2 * okraj, y - 2 * okraj);
    PredchadzajuciButton->move(okraj, y);
    DalsiButton->move(w - okraj - DalsiButton->width(), y);
    const int odLabelu = PredchadzajuciButton->x() + PredchadzajuciButton->width() + okraj;
    // The label fills the gap between the buttons, with a margin on each side. At the minimum
    // width that gap is 80 - 2 * 8 = 64 pixels.
    StranaLabel->setGeometry(odLabelu, y, DalsiButton->x() - okraj - odLabelu, vyskaTlacidla);
}
