#pragma once

#include <QWidget>

#include <cstdint>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TKategorieBox;
class TKontextProgramu;
class TNahladObrazku;

// The food editor: adds a new food or changes the one chosen in the main
// window's food list.
class TPotravinaForm final : public QWidget {
    Q_OBJECT
public:
    explicit TPotravinaForm(TKontextProgramu& program);

    // -1 adds a new food; otherwise the list position of the food to edit.
    int32_t IndexPotraviny = -1;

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
    QLabel* MnozstvoLabel = nullptr;
    QLineEdit* MnozstvoEdit = nullptr;
    QComboBox* JednotkaMnComboBox = nullptr;
    QLabel* ObrazokLabel = nullptr;
    QLineEdit* ObrazokEdit = nullptr;
    QPushButton* OkButton = nullptr;
    TNahladObrazku* ObrazokImage = nullptr;
    QPushButton* ZobrazitObrazokButton = nullptr;
    QPushButton* VybratObrazokButton = nullptr;

    static constexpr int PlnaSirka = 390;
    static constexpr int UzkaSirka = 192;

private:
    TKontextProgramu& program_;
    // The folded name of the food being edited, which identifies it however
    // the main window's lists have changed since the editor was opened.
    std::string upravovana_;
};
