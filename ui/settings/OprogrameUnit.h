#pragma once

#include <QWidget>

class QLabel;
class TKontextProgramu;

// The about window: the program's icon, name and version, who made it.
class TOprogrameForm final : public QWidget {
    Q_OBJECT
public:
    explicit TOprogrameForm(TKontextProgramu& program);

    void Otvor();

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* VerziaLabel = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

protected:
    void showEvent(QShowEvent* udalost) override;

private:
    TKontextProgramu& program_;
};
