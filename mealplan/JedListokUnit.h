#pragma once

#include <QWidget>

class TMainForm;

// The meal-plan window: generates a plan from the open database into an
// editable text and saves it as a text file.
class TJedListokForm final : public QWidget {
    Q_OBJECT
public:
    explicit TJedListokForm(TMainForm& hlavne);

    void Otvor();

private:
    TMainForm& hlavne_;
};
