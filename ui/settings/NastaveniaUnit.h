#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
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

    // The display size in percent: what the box shows, kept in the settings
    // file, and in effect from the next start.
    int Mierka() const;
    void NastavMierku(int mierka);
    void VelkostZobrazeniaComboBoxChange();

    // The client area's height with the display size below the options.
    static constexpr int Vyska = 208;

    QGroupBox* HlavneGroupBox = nullptr;
    QCheckBox* AutoUkladanieCheckBox = nullptr;
    QCheckBox* VypisxCheckBox = nullptr;
    QCheckBox* VypisMnozstvoCheckBox = nullptr;
    QCheckBox* AutoPotravinyCheckBox = nullptr;
    QLabel* VelkostZobrazeniaLabel = nullptr;
    QComboBox* VelkostZobrazeniaComboBox = nullptr;
    // Says that the size chosen takes effect only at the next start; shown
    // while it differs from the one this run started with.
    QLabel* ZmenaMierkyLabel = nullptr;

private:
    TKontextProgramu& program_;
};
