#pragma once

#include <QWidget>

#include <string>

class QPlainTextEdit;
class QPushButton;
class TKontextProgramu;

// The shopping list of a meal plan: shows what to buy, saves and prints it
// as the meal plan is saved and printed, and puts what was bought into the
// stock. The list belongs to the plan's text as it was when the list was
// asked for.
class TNakupnyZoznamForm final : public QWidget {
    Q_OBJECT
public:
    explicit TNakupnyZoznamForm(TKontextProgramu& program);

    // Shows the list of this plan text, bought for `osoby` people (0: the
    // meals as written), and brings the window to the front; a hidden window
    // comes up centred over the main window. A count above 0 heads the text
    // with a line that names it, so the printed and saved list tells it too.
    void Zobraz(const std::string& jedalnyListok, int osoby = 0);
    // Lists again against the stock as it is now, while the window is open:
    // after every change of the data, so that what it shows, prints and
    // saves is never a list of a stock that is gone.
    void Obnov();

    void UlozitButtonClick();
    // After a Yes, the stock as if the list had been bought; then the list
    // of what is still missing.
    void NakupeneButtonClick();
    void TlacitButtonClick();

    QPlainTextEdit* ZoznamMemo = nullptr;
    QPushButton* TlacitButton = nullptr;
    QPushButton* NakupeneButton = nullptr;
    QPushButton* UlozitButton = nullptr;

protected:
    void resizeEvent(QResizeEvent* udalost) override;

private:
    void rozmiestni();
    // Fills the box with the list of the plan against the stock as it is now.
    void vypisZoznam();

    TKontextProgramu& program_;
    std::string jedalnyListok_;
    int osoby_ = 0;
};
