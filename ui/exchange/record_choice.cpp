/*
 * Puts a search field over two check lists and keeps each list's label counting its ticked items.
 * Typing filters both models with the same UTF-8 text. A tick change in either model refreshes the
 * labels and is passed on as zaskrtnutieZmenene. NastavPolozky replaces both sets of items, clears
 * the search and recounts.
 */
#include "ui/exchange/record_choice.h"

#include "ui/platform/text_conversion.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TVyberZaznamov::TVyberZaznamov(QWidget* rodic) : QWidget(rodic) {
    setObjectName(QStringLiteral("VyberZaznamov"));
    HladatLabel = new QLabel(QStringLiteral("&Hľadať:"), this);
    HladatLabel->setObjectName(QStringLiteral("HladatLabel"));
    HladatEdit = new QLineEdit(this);
    HladatEdit->setObjectName(QStringLiteral("HladatEdit"));
    HladatEdit->setClearButtonEnabled(true);
    HladatLabel->setBuddy(HladatEdit);
    JedlaLabel = new QLabel(this);
    JedlaLabel->setObjectName(QStringLiteral("JedlaLabel"));
    JedlaZoznam = new TZaskrtavaciZoznam(this);
    JedlaZoznam->setObjectName(QStringLiteral("JedlaZoznam"));
    JedlaLabel->setBuddy(JedlaZoznam);
    PotravinyLabel = new QLabel(this);
    PotravinyLabel->setObjectName(QStringLiteral("PotravinyLabel"));
    PotravinyZoznam = new TZaskrtavaciZoznam(this);
    PotravinyZoznam->setObjectName(QStringLiteral("PotravinyZoznam"));
    PotravinyLabel->setBuddy(PotravinyZoznam);

    auto* mriezka = new QGridLayout(this);
    // No margins: the widget sits inside another window's layout, which gives its own.
    mriezka->setContentsMargins(0, 0, 0, 0);
    auto* hladanie = new QHBoxLayout;
    hladanie->addWidget(HladatLabel);
    hladanie->addWidget(HladatEdit, 1);
    mriezka->addLayout(hladanie, 0, 0, 1, 2);
    mriezka->addWidget(JedlaLabel, 1, 0);
    mriezka->addWidget(PotravinyLabel, 1, 1);
    mriezka->addWidget(JedlaZoznam, 2, 0);
    mriezka->addWidget(PotravinyZoznam, 2, 1);
    // The lists take any spare height.
    mriezka->setRowStretch(2, 1);

    connect(HladatEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        JedlaZoznam->Model().Filtruj(Utf8(text));
        PotravinyZoznam->Model().Filtruj(Utf8(text));
        obnovPopisy();
    });
    for (TZaskrtavaciZoznam* zoznam : {JedlaZoznam, PotravinyZoznam})
        connect(&zoznam->Model(), &TZaskrtavaciModel::zaskrtnutieZmenene, this, [this] {
            obnovPopisy();
            emit zaskrtnutieZmenene();
        });
}

void TVyberZaznamov::NastavPolozky(std::vector<TZaskrtavaciaPolozka> jedla,
                                   std::vector<TZaskrtavaciaPolozka> potraviny) {
    JedlaZoznam->Model().NastavPolozky(std::move(jedla));
    PotravinyZoznam->Model().NastavPolozky(std::move(potraviny));
    // When the search held text, clearing it runs the filter on the new items with an empty text.
    HladatEdit->clear();
    // Recounted here too, since clearing an empty search emits no textChanged.
    obnovPopisy();
}

// Builds, for example, "&Jedlá (vybraté 3 z 10):"; the & makes Alt+J go to the label's buddy list.
void TVyberZaznamov::obnovPopisy() {
    auto popis = [](const QString& nazov, const TZaskrtavaciModel& model) {
        return QStringLiteral("%1 (vybraté %2 z %3):")
            .arg(nazov)
            .arg(model.Zaskrtnute().size())
            .arg(model.Polozky().size());
    };
    JedlaLabel->setText(popis(QStringLiteral("&Jedlá"), JedlaZoznam->Model()));
    PotravinyLabel->setText(popis(QStringLiteral("&Potraviny"), PotravinyZoznam->Model()));
}
