#pragma once

#include <QWidget>

#include <string>

class QPlainTextEdit;
class QPushButton;
class TMainForm;

// The shopping list of a meal plan: shows what to buy and saves it as a text
// file, as the meal plan is saved. The list is a snapshot of the plan's text
// at the moment it was asked for.
class TNakupnyZoznamForm final : public QWidget {
    Q_OBJECT
public:
    explicit TNakupnyZoznamForm(TMainForm& hlavne);

    // Shows this list, CR LF or LF between its lines, and brings the window
    // to the front; a hidden window comes up centred over the main window.
    void Zobraz(const std::string& zoznam);

    void UlozitButtonClick();

    QPlainTextEdit* ZoznamMemo = nullptr;
    QPushButton* UlozitButton = nullptr;

protected:
    void resizeEvent(QResizeEvent* udalost) override;

private:
    void rozmiestni();

    TMainForm& hlavne_;
};
