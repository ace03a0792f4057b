#pragma once

#include "ui/widgets/text_box.h"

#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class TJedlo;
class TKategorieBox;
class TKontextProgramu;
class TNahladObrazku;

// The meal editor: adds a new meal or changes the one chosen in the main
// window's meal list.
class TJedloForm final : public QWidget {
    Q_OBJECT
public:
    explicit TJedloForm(TKontextProgramu& program);

    // -1 adds a new meal; otherwise the list position of the meal to edit.
    int32_t IndexJedla = -1;

    // Sets the mode, fills every control for it and shows the window. The
    // controls are filled here, once per opening, and not whenever Qt shows
    // the window, so that restoring it from the task bar keeps what was typed.
    void Otvor(int32_t index);

    void FormShow();
    void ZobrazitObrazokButtonClick();
    void VybratObrazokButtonClick();
    void OkButtonClick();

    QLabel* NazovLabel = nullptr;
    QLineEdit* NazovEdit = nullptr;
    QLabel* KategoriaLabel = nullptr;
    TKategorieBox* KategoriaComboBox = nullptr;
    QLabel* ObrazokLabel = nullptr;
    QLineEdit* ObrazokEdit = nullptr;
    QLabel* PotravinyLabel = nullptr;
    TTextovyBox* PotravinyMemo = nullptr;
    QPushButton* OkButton = nullptr;
    TNahladObrazku* ObrazokImage = nullptr;
    QPushButton* ZobrazitObrazokButton = nullptr;
    QPushButton* VybratObrazokButton = nullptr;

    static constexpr int PlnaSirka = 483;
    static constexpr int UzkaSirka = 280;

private:
    // The ingredient text to save: what the user typed, read piece by piece,
    // after asking whether to save it without the pieces that could not be
    // read. Nothing when it is not to be saved (the user has been told).
    std::optional<std::string> PripravenePotraviny(const std::string& napisane, const TJedlo* upravovane);

    TKontextProgramu& program_;
    // The folded name of the meal being edited, which identifies it however
    // the main window's lists have changed since the editor was opened.
    std::string upravovane_;
};
