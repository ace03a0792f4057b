#pragma once

#include <QWidget>

class QPushButton;
class TJedlo;
class QTreeWidget;
class TKontextProgramu;
class TNakupnyZoznamForm;
struct TMiestoChodu;

// The week kept in the database, day by day ("Pondelok 21. 12.") with its
// four slots, the cooked ones ticked and today's day first in view. "Uvariť"
// cooks the selected slot's meal as the main window cooks a meal and ticks
// that slot; "Nákupný zoznam" lists what the slots not yet cooked from today
// on need, in a shopping-list window of its own.
class TPlanTyzdnaForm final : public QWidget {
    Q_OBJECT
public:
    explicit TPlanTyzdnaForm(TKontextProgramu& program);

    // Shows the plan as the database keeps it now and brings the window to
    // the front.
    void Zobraz();
    // Shows the plan again after a change of the data, while the window is
    // open, keeping the selected slot; its list follows while it is open,
    // this window open or not.
    void Obnov();

    void UvaritButtonClick();
    void NakupnyZoznamButtonClick();

    // A day per top-level item, its four slots under it.
    QTreeWidget* PlanTree = nullptr;
    // Enabled while a slot not cooked yet, of a meal the database has, is
    // selected.
    QPushButton* UvaritButton = nullptr;
    QPushButton* NakupnyZoznamButton = nullptr;
    // Created when the list is first asked for.
    TNakupnyZoznamForm* NakupnyZoznamForm = nullptr;

protected:
    void resizeEvent(QResizeEvent* udalost) override;

private:
    void vypis();
    void rozmiestni();
    void obnovTlacidla();
    // The meal of the selected slot, with where the slot stands, while it
    // can be cooked: not cooked yet, and of a meal the database has.
    const TJedlo* jedloNaVarenie(TMiestoChodu& miesto) const;

    TKontextProgramu& program_;
};
