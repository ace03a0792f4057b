#pragma once

#include <QWidget>

#include <cstdint>

class TMainForm;

// The search window: steps through the names in one of the main window's
// lists that contain a piece of text.
class THladatForm final : public QWidget {
    Q_OBJECT
public:
    explicit THladatForm(TMainForm& hlavne);

    // 0 searches the meals, 1 the foods.
    uint8_t TypHladania = 0;

    // Sets the kind of search and shows the window.
    void Otvor(uint8_t typ);

private:
    TMainForm& hlavne_;
};
