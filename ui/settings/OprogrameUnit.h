#pragma once

#include <QWidget>

class QLabel;
class TMainForm;

// The about window: the program's icon, name and version, who made it.
class TOprogrameForm final : public QWidget {
    Q_OBJECT
public:
    explicit TOprogrameForm(TMainForm& hlavne);

    void Otvor();

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* VerziaLabel = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

protected:
    void showEvent(QShowEvent* udalost) override;

private:
    TMainForm& hlavne_;
};
