#pragma once

#include <QString>
#include <QWidget>

#include <array>

class QLabel;

// The main window's status bar: four sunken panels of fixed widths side by
// side from its left edge, so that a mouse position tells the panel exactly.
class TStavovyRiadok final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::array<int, 4> SirkyPanelov = {120, 100, 130, 175};

    explicit TStavovyRiadok(QWidget* rodic = nullptr);

    QString Text(int panel) const;
    // What a screen reader says each panel holds, before its text.
    void PomenujPanely(const std::array<QString, 4>& mena);
    void NastavText(int panel, const QString& text);

signals:
    // A mouse button was released over the bar, x from its left edge.
    void mysUvolnena(int x);

protected:
    void mouseReleaseEvent(QMouseEvent* udalost) override;

private:
    std::array<QLabel*, 4> panely_{};
};
