#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QListWidget;
class QPushButton;
class TKontextProgramu;

// The order of the sections of the household's shop: the categories of its
// foods, moved up and down by "Vyššie" and "Nižšie", Alt+Up and Alt+Down,
// or dragged. "Ok" keeps the order as the database's, one undo step;
// "Zrušiť" and Escape leave it as it was.
class TPoradieOddeleniForm final : public QWidget {
    Q_OBJECT
public:
    explicit TPoradieOddeleniForm(TKontextProgramu& program);

    // Lists the open database's categories in its order, the first one
    // selected, and brings the window to the front.
    void Zobraz();

    void VyssieButtonClick();
    void NizsieButtonClick();
    void OkButtonClick();

    // The categories as the list shows them now.
    std::vector<std::string> Zobrazene() const;

    QListWidget* OddeleniaListBox = nullptr;
    QPushButton* VyssieButton = nullptr;
    QPushButton* NizsieButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* ZrusitButton = nullptr;

private:
    // Moves the selected category by `o` places.
    void posun(int o);
    void obnovTlacidla();

    TKontextProgramu& program_;
    // As the window listed them, to tell whether anything moved.
    std::vector<std::string> povodne_;
};
