#pragma once

#include <QWidget>

#include <cstdint>

class TMainForm;

// The meal editor: adds a new meal or changes the one chosen in the main
// window's meal list.
class TJedloForm final : public QWidget {
    Q_OBJECT
public:
    explicit TJedloForm(TMainForm& hlavne);

    // -1 adds a new meal; otherwise the list position of the meal to edit.
    int32_t IndexJedla = -1;

    // Sets the mode, fills every control for it and shows the window.
    void Otvor(int32_t index);

private:
    TMainForm& hlavne_;
};
