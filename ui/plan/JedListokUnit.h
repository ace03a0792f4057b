#pragma once

#include "mealplan/plan_options.h"

#include <QWidget>

#include <utility>
#include <vector>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TKontextProgramu;
class TNakupnyZoznamForm;

// The meal-plan window: generates a plan from the open database into an
// editable text, saves it as a text file and lists what to buy for it.
// Hiding and showing it keeps the choices and the text.
class TJedListokForm final : public QWidget {
    Q_OBJECT
public:
    explicit TJedListokForm(TKontextProgramu& program);

    void Otvor();

    void GenerovatButtonClick();
    void UlozitButtonClick();
    // Lists what to buy for the plan as the text now reads, edits included,
    // in the shopping-list window.
    void NakupnyZoznamButtonClick();
    // Prints the plan as the text now reads.
    void TlacitButtonClick();
    // Draws the meal of the slot line the cursor stands on again, by the
    // same choices; the rest of the text stays as it is.
    void IneJedloButtonClick();
    // Keeps the plan as the text now reads in the database, laid out on days
    // from the date in the box, in place of any plan kept before.
    void PlanTyzdnaButtonClick();

    QPlainTextEdit* Memo1 = nullptr;
    QGroupBox* GenerovanieGroupBox = nullptr;
    QLabel* ZahrnutLabel = nullptr;
    QCheckBox* RanajkyCheckBox = nullptr;
    QCheckBox* PolievkyCheckBox = nullptr;
    QCheckBox* ObedyCheckBox = nullptr;
    QCheckBox* VecereCheckBox = nullptr;
    // Ticked, a meal comes up again only once the other meals of its slot
    // have had their turn.
    QCheckBox* BezOpakovaniaCheckBox = nullptr;
    // How many people the plan is bought and cooked for; 0, "podľa
    // receptov", takes the meals as their ingredients are written.
    QLabel* PocetOsobLabel = nullptr;
    QSpinBox* PocetOsobSpinBox = nullptr;
    // The meals cooked within this many days leave the draw; 0, "vypnuté",
    // leaves none out.
    QLabel* VynechatDniLabel = nullptr;
    QSpinBox* VynechatDniSpinBox = nullptr;
    QLabel* VynechatDniKoniecLabel = nullptr;
    // Ticked, the meals the stock covers are drawn before the others.
    QCheckBox* NajprvZoDomaCheckBox = nullptr;
    QLabel* PocetDniLabel = nullptr;
    QRadioButton* Dni5RadioButton = nullptr;
    QRadioButton* Dni7RadioButton = nullptr;
    QPushButton* GenerovatButton = nullptr;
    QPushButton* UlozitButton = nullptr;
    QPushButton* NakupnyZoznamButton = nullptr;
    QPushButton* TlacitButton = nullptr;
    // Enabled only while the cursor stands on a slot line.
    QPushButton* IneJedloButton = nullptr;
    // The first day of the week kept by "Použiť ako plán týždňa"; today when
    // the window is made.
    QLabel* PrvyDenLabel = nullptr;
    QDateEdit* PrvyDenDateEdit = nullptr;
    QPushButton* PlanTyzdnaButton = nullptr;

    // Created when the list is first asked for; a window of its own, a child
    // of the main window.
    TNakupnyZoznamForm* NakupnyZoznamForm = nullptr;

protected:
    void resizeEvent(QResizeEvent* udalost) override;

private:
    void rozmiestni();
    // The generator's options as the controls give them, for today.
    TVolbyListka volby() const;

    TKontextProgramu& program_;
    // Controls of the group box that keep their distance from its right edge
    // when the window is resized, each with its distance from the right edge
    // of the window's client area.
    std::vector<std::pair<QWidget*, int>> ukotveneVpravo_;
};
