#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class TKontextProgramu;

// The settings window: four options that take effect at once on the open
// database's lists. The check boxes are where the options live while the
// program runs; the settings file is read into them and written from them.
class TNastaveniaForm final : public QWidget {
    Q_OBJECT
public:
    explicit TNastaveniaForm(TKontextProgramu& program);

    void Otvor();

    void VypisxCheckBoxChange();
    void VypisMnozstvoCheckBoxChange();
    void AutoPotravinyCheckBoxChange();

    QGroupBox* HlavneGroupBox = nullptr;
    QCheckBox* AutoUkladanieCheckBox = nullptr;
    QCheckBox* VypisxCheckBox = nullptr;
    QCheckBox* VypisMnozstvoCheckBox = nullptr;
    QCheckBox* AutoPotravinyCheckBox = nullptr;

private:
    TKontextProgramu& program_;
};
