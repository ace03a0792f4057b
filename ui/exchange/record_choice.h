#pragma once

#include "ui/widgets/check_list.h"

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;

// The meals and foods of another database to choose from: a search field
// over two lists with check boxes, meals on the left, foods on the right.
// It holds texts and ticks only; the window around it says what the items
// are and what to do with the ticked ones, so that another window can show
// other pairs of records the same way.
class TVyberZaznamov final : public QWidget {
    Q_OBJECT
public:
    explicit TVyberZaznamov(QWidget* rodic = nullptr);

    void NastavPolozky(std::vector<TZaskrtavaciaPolozka> jedla, std::vector<TZaskrtavaciaPolozka> potraviny);
    // The ticked items of each list, as indexes into what was set.
    std::vector<int> ZaskrtnuteJedla() const { return JedlaZoznam->Model().Zaskrtnute(); }
    std::vector<int> ZaskrtnutePotraviny() const { return PotravinyZoznam->Model().Zaskrtnute(); }

    QLabel* HladatLabel = nullptr;
    QLineEdit* HladatEdit = nullptr;
    QLabel* JedlaLabel = nullptr;
    TZaskrtavaciZoznam* JedlaZoznam = nullptr;
    QLabel* PotravinyLabel = nullptr;
    TZaskrtavaciZoznam* PotravinyZoznam = nullptr;

signals:
    void zaskrtnutieZmenene();

private:
    void obnovPopisy();
};
