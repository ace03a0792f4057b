#pragma once

#include <QWidget>

#include <string>

class QPushButton;
class TKontextProgramu;
class TNakupDoMobiluForm;
class TZoznamNakupuView;

// The shopping list of a meal plan: shows what to buy section by section in
// the order of the household's shop, to be ticked off and its quantities
// changed; saves, prints, copies it and shows it to a phone; and puts what
// was bought into the stock. The list belongs to the plan's text as it was
// when the list was asked for.
class TNakupnyZoznamForm final : public QWidget {
    Q_OBJECT
public:
    explicit TNakupnyZoznamForm(TKontextProgramu& program);

    // Shows the list of this plan text, bought for `osoby` people (0: the
    // meals as written), every line ticked, and brings the window to the
    // front; a hidden window comes up centred over the main window. A count
    // above 0 heads the list with a line that names it, so the printed,
    // saved and copied list tells it too.
    void Zobraz(const std::string& jedalnyListok, int osoby = 0);
    // The same with a heading of its own, which the list always opens with.
    void Zobraz(const std::string& jedalnyListok, int osoby, std::string nadpis);
    // Lists this plan text, changed or not, against the stock as it is now,
    // while the window is open, keeping the ticks and quantities as Obnov
    // does.
    void NastavListok(const std::string& jedalnyListok);
    // Lists again against the stock as it is now, while the window is open:
    // after every change of the data, so that what it shows, prints and
    // saves is never a list of a stock that is gone. A line still listed as
    // it was keeps its tick and the quantity the user gave it.
    void Obnov();

    void UlozitButtonClick();
    // After a Yes, the stock as if the ticked lines had been bought, each
    // with its quantity; then the list of what is still missing.
    void NakupeneButtonClick();
    void TlacitButtonClick();
    void OddeleniaButtonClick();
    // The list as plain text on the clipboard.
    void KopirovatButtonClick();
    void DoMobiluButtonClick();

    // The list as shown, lines separated by LF: what is saved, printed,
    // copied and shown to a phone.
    QString Text() const;

    TZoznamNakupuView* ZoznamMemo = nullptr;
    QPushButton* TlacitButton = nullptr;
    QPushButton* NakupeneButton = nullptr;
    QPushButton* UlozitButton = nullptr;
    QPushButton* OddeleniaButton = nullptr;
    QPushButton* KopirovatButton = nullptr;
    QPushButton* DoMobiluButton = nullptr;
    // Null until the list is first shown to a phone.
    TNakupDoMobiluForm* NakupDoMobiluForm = nullptr;

protected:
    void resizeEvent(QResizeEvent* udalost) override;
    void hideEvent(QHideEvent* udalost) override;

private:
    void rozmiestni();
    // Fills the list of the plan against the stock as it is now.
    void vypisZoznam(bool ponechat);

    TKontextProgramu& program_;
    std::string jedalnyListok_;
    int osoby_ = 0;
    // Empty: the heading of the count of people.
    std::string nadpis_;
};
