#pragma once

#include <QWidget>

#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TKontextProgramu;

// The search window: steps through the names in one of the main window's
// lists that contain a piece of text.
class THladatForm final : public QWidget {
    Q_OBJECT
public:
    explicit THladatForm(TKontextProgramu& program);

    // 0 searches the meals, 1 the foods.
    uint8_t TypHladania = 0;

    // Sets the kind of search, the captions and the focus, and shows the
    // window. The typed text stays from the last search.
    void Otvor(uint8_t typ);

    void FormShow();
    void HladatButtonClick();
    void NazovEditKeyDown(int kluc);

    QGroupBox* HladatGroupBox = nullptr;
    QLabel* NazovLabel = nullptr;
    QLineEdit* NazovEdit = nullptr;
    QPushButton* HladatButton = nullptr;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    TKontextProgramu& program_;
    // The text is to be selected when the focus comes to it after an opening.
    bool oznacitText_ = false;
};
