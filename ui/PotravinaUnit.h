#pragma once

#include <QWidget>

#include <cstdint>

class TMainForm;

// The food editor: adds a new food or changes the one chosen in the main
// window's food list.
class TPotravinaForm final : public QWidget {
    Q_OBJECT
public:
    explicit TPotravinaForm(TMainForm& hlavne);

    // -1 adds a new food; otherwise the list position of the food to edit.
    int32_t IndexPotraviny = -1;

    // Sets the mode, fills every control for it and shows the window.
    void Otvor(int32_t index);

private:
    TMainForm& hlavne_;
};
