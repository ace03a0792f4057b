#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QPushButton;
class TQrPanel;

// The shopping list as QR codes that a phone's camera reads as plain text:
// no server, no account. A list too long for one code is cut between lines
// into numbered codes, "1/2", "2/2", paged with "Predchádzajúci" and "Ďalší".
class TNakupDoMobiluForm final : public QWidget {
    Q_OBJECT
public:
    explicit TNakupDoMobiluForm(QWidget* rodic);

    // The list's text, lines separated by LF; shows its first code.
    void Nastav(const QString& text);

    void DalsiButtonClick();
    void PredchadzajuciButtonClick();

    // What each code says, as the phone reads it.
    const std::vector<std::string>& Kody() const { return kody_; }
    int Strana() const { return strana_; }

    TQrPanel* KodPanel = nullptr;
    QLabel* StranaLabel = nullptr;
    QPushButton* PredchadzajuciButton = nullptr;
    QPushButton* DalsiButton = nullptr;

protected:
    void resizeEvent(QResizeEvent* udalost) override;

private:
    void ukazStranu(int strana);
    void rozmiestni();

    std::vector<std::string> kody_;
    int strana_ = 0;
};
