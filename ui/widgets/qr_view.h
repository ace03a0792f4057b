#pragma once

#include "mealplan/qr_code.h"

#include <QWidget>

#include <optional>

// Paints a QR code as large as it fits, whole pixels a module so that every
// module is sharp, black on white with a quiet zone of four modules all
// round, whatever the colours of the window around it.
class TQrPanel final : public QWidget {
    Q_OBJECT
public:
    explicit TQrPanel(QWidget* rodic);

    void Nastav(std::optional<TQrKod> kod);
    const std::optional<TQrKod>& Kod() const { return kod_; }
    // Pixels a module as painted now; 0 without a code.
    int BodovModulu() const;

    static constexpr int TichaZona = 4;

protected:
    void paintEvent(QPaintEvent* udalost) override;

private:
    std::optional<TQrKod> kod_;
};
