#pragma once

#include <QWidget>

#include <string>
#include <string_view>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class TJedlo;
class TKontextProgramu;
class TKuchynaForm;
class TNahladObrazku;
class TTextovyBox;

// The recipe window: a meal as a cook reads it. Its name, its picture, its
// portions with a spin box that rescales the quantities shown, the
// ingredients one a line with " !!!" where the home has too little for those
// portions, the method, and the day the meal was last cooked. It prints the recipe as a card and shows it in
// the kitchen view. It follows the data: after any change it shows the meal
// as it now is, and closes when the meal is gone.
class TReceptForm final : public QWidget {
    Q_OBJECT
public:
    explicit TReceptForm(TKontextProgramu& program);

    // Shows the meal of this folded name at its own portions, and brings
    // the window to the front; a hidden window comes up centred over the
    // main window.
    void Otvor(std::string_view skladanyNazov);
    // The meal again as the data now is: the portions chosen stay unless the
    // meal's own changed. Nothing while the window is hidden.
    void Obnov();

    void TlacitButtonClick();
    void DoKuchyneButtonClick();

    QLabel* NazovLabel = nullptr;
    TNahladObrazku* ObrazokImage = nullptr;
    QLabel* PorcieLabel = nullptr;
    QSpinBox* PorcieSpinBox = nullptr;
    QLabel* PotravinyLabel = nullptr;
    QPlainTextEdit* PotravinyMemo = nullptr;
    QLabel* PostupLabel = nullptr;
    TTextovyBox* PostupMemo = nullptr;
    QPushButton* TlacitButton = nullptr;
    QPushButton* DoKuchyneButton = nullptr;
    QLabel* NaposledyVareneLabel = nullptr;
    // Made when first asked for.
    TKuchynaForm* KuchynaForm = nullptr;

    static constexpr int Sirka = 560;
    static constexpr int Vyska = 519;

protected:
    // The kitchen view goes with the window.
    void hideEvent(QHideEvent* udalost) override;

private:
    const TJedlo* jedlo() const;
    // Every control from the meal; `porcie` from its own portions.
    void vypis(const TJedlo& j, bool porcieJedla);
    void vypisPotraviny();
    QString textReceptu() const;

    TKontextProgramu& program_;
    std::string skladany_;
    // The meal's own portions when last shown.
    int porcieJedla_ = 0;
};
