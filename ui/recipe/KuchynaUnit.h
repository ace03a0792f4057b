#pragma once

#include <QString>
#include <QWidget>

class QAction;
class QTextEdit;

// The kitchen view: one recipe over the whole screen in large type, for
// reading at the stove. Escape returns to the recipe window; Ctrl+plus and
// Ctrl+minus make the type larger and smaller.
class TKuchynaForm final : public QWidget {
    Q_OBJECT
public:
    explicit TKuchynaForm(QWidget* rodic);

    // Shows the recipe, its name as the heading, over the whole screen.
    void Zobraz(const QString& nazov, const QString& text);
    // The recipe again, for a view already shown.
    void Nastav(const QString& nazov, const QString& text);

    // The type's size in pixels.
    int VelkostPisma() const { return velkost_; }
    void ZmenVelkost(int krokov);

    static constexpr int PociatocnaVelkost = 32;
    static constexpr int NajmensiaVelkost = 16;
    static constexpr int NajvacsiaVelkost = 128;

    QTextEdit* ReceptText = nullptr;
    QAction* VacsiePismoItem = nullptr;
    QAction* MensiePismoItem = nullptr;

private:
    void vypis();

    QString nazov_;
    QString text_;
    int velkost_ = PociatocnaVelkost;
};
