/*
 * Lists the kept versions of a database file in a dialog. Each version returned by ZoznamVerzii is
 * read for its contents, and a row is built with its time, computer, size and record counts, or a
 * mark that it is damaged. Each row's path is stored in cesty_ in the same order as the rows, and
 * VybranaVerzia maps the current row back through that order. The two action buttons close the
 * dialog as accepted and hand the chosen path on through a signal. With no row selected, both
 * buttons are disabled and do nothing.
 */
#include "ui/versions/ObnovitVerziuUnit.h"

#include "storage/database_size.h"
#include "storage/version_list.h"
#include "ui/platform/text_conversion.h"
#include "ui/platform/window_frame.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Names the control and returns the same pointer with its own type, so it can be made, named and
// stored in one expression.
template <typename T> T* pomenuj(T* ovladac, const char* meno) {
    ovladac->setObjectName(QString::fromLatin1(meno));
    return ovladac;
}

// Seconds are capped at 59 because QTime rejects 60 and an invalid time prints as empty; a stamp
// of 23:59:60 shows as 23:59:59.
QString casVerzie(const TNazovVerzie& v) {
    return QStringLiteral("%1 %2").arg(
        QDate(v.Rok, v.Mesiac, v.Den).toString(QStringLiteral("d. M. yyyy")),
        QTime(v.Hodina, v.Minuta, std::min(v.Sekunda, 59)).toString(QStringLiteral("H:mm:ss")));
}

} // namespace

TObnovitVerziuForm::TObnovitVerziuForm(QWidget* rodic, const std::string& cestaDatabazy) : QDialog(rodic) {
    setObjectName(QStringLiteral("ObnovitVerziuForm"));
    setWindowTitle(QStringLiteral("Obnoviť predchádzajúcu verziu"));
    NastavOknoBezMaximalizacie(*this);

    VerzieLabel = pomenuj(new QLabel(QStringLiteral("&Verzie databázy, najnovšia prvá:"), this), "VerzieLabel");
    VerzieListView = pomenuj(new QTreeWidget(this), "VerzieListView");
    VerzieListView->setRootIsDecorated(false);
    VerzieListView->setUniformRowHeights(true);
    VerzieListView->setAllColumnsShowFocus(true);
    VerzieListView->setHeaderLabels({QStringLiteral("Dátum a čas"), QStringLiteral("Počítač"),
                                     QStringLiteral("Veľkosť"), QStringLiteral("Potraviny"), QStringLiteral("Jedlá")});
    VerzieListView->setAccessibleName(QStringLiteral("Verzie databázy"));
    VerzieLabel->setBuddy(VerzieListView);
    ZiadneVerzieLabel =
        pomenuj(new QLabel(QStringLiteral("Táto databáza zatiaľ nemá uložené žiadne predchádzajúce verzie."), this),
                "ZiadneVerzieLabel");

    // Read when the window is shown, so a version damaged since shows so.
    for (const TVerziaDatabazy& v : ZoznamVerzii(cestaDatabazy)) {
        const TObsahVerzie obsah = PrecitajObsahVerzie(v.Cesta);
        auto* riadok = new QTreeWidgetItem(VerzieListView);
        riadok->setText(0, casVerzie(v.Nazov));
        riadok->setText(1, ZUtf8(v.Nazov.Pocitac));
        riadok->setText(2, ZUtf8(TextVelkosti(v.Velkost)));
        // A damaged version gets the mark in the foods column and leaves the meals column empty.
        if (obsah.Poskodena) {
            riadok->setText(3, QStringLiteral("poškodená"));
        } else {
            riadok->setText(3, QString::number(obsah.Potraviny));
            riadok->setText(4, QString::number(obsah.Jedla));
        }
        for (int stlpec : {2, 3, 4})
            riadok->setTextAlignment(stlpec, Qt::AlignRight | Qt::AlignVCenter);
        // Rows are added in the same order and never sorted, so the path of row i is always
        // cesty_[i].
        cesty_.push_back(v.Cesta);
    }
    // The spare width goes to the computer's name, so that the counts stay
    // beside their headings instead of at the far edge of the last column.
    QHeaderView* hlavicka = VerzieListView->header();
    // Only the computer column stretches; the others take the width of their contents.
    hlavicka->setStretchLastSection(false);
    for (int stlpec = 0; stlpec < VerzieListView->columnCount(); ++stlpec)
        hlavicka->setSectionResizeMode(stlpec, stlpec == 1 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    ZiadneVerzieLabel->setVisible(cesty_.empty());
    // Selecting the first row lets Enter or Otvoriť act at once.
    if (!cesty_.empty())
        VerzieListView->setCurrentItem(VerzieListView->topLevelItem(0));

    auto* tlacidla = new QDialogButtonBox(this);
    OtvoritButton =
        pomenuj(tlacidla->addButton(QStringLiteral("&Otvoriť"), QDialogButtonBox::ActionRole), "OtvoritButton");
    VybratZaznamyButton = pomenuj(tlacidla->addButton(QStringLiteral("Vybrať &záznamy…"), QDialogButtonBox::ActionRole),
                                  "VybratZaznamyButton");
    ZavrietButton =
        pomenuj(tlacidla->addButton(QStringLiteral("Zavrieť"), QDialogButtonBox::RejectRole), "ZavrietButton");
    OtvoritButton->setDefault(true);
    connect(tlacidla, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // With nothing selected nothing happens. Otherwise the dialog is accepted before the signal,
    // so it is already closed with its result set when the receivers run.
    connect(OtvoritButton, &QPushButton::clicked, this, [this] {
        const QString cesta = ZUtf8(VybranaVerzia());
        if (cesta.isEmpty())
            return;
        accept();
        emit Otvorit(cesta);
    });
    connect(VybratZaznamyButton, &QPushButton::clicked, this, [this] {
        const QString cesta = ZUtf8(VybranaVerzia());
        if (cesta.isEmpty())
            return;
        accept();
        emit VybratZaznamy(cesta);
    });
    // A double-click or Enter on a row clicks Otvoriť, which runs the same handler; a disabled
    // button ignores click.
    connect(VerzieListView, &QTreeWidget::itemActivated, OtvoritButton, &QPushButton::click);
    connect(VerzieListView, &QTreeWidget::currentItemChanged, this, &TObnovitVerziuForm::obnovTlacidla);

    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(VerzieLabel);
    rozlozenie->addWidget(VerzieListView, 1);
    rozlozenie->addWidget(ZiadneVerzieLabel);
    rozlozenie->addWidget(tlacidla);
    // Called by hand because the first row was selected before the buttons existed and before
    // currentItemChanged was connected.
    obnovTlacidla();
    resize(620, 400);
}

// Gives an empty path for no current row or for an index outside cesty_.
std::string TObnovitVerziuForm::VybranaVerzia() const {
    QTreeWidgetItem* riadok = VerzieListView->currentItem();
    if (!riadok)
        return {};
    const int index = VerzieListView->indexOfTopLevelItem(riadok);
    return index >= 0 && static_cast<std::size_t>(index) < cesty_.size() ? cesty_[static_cast<std::size_t>(index)]
                                                                         : std::string();
}

void TObnovitVerziuForm::obnovTlacidla() {
    const bool vybrana = !VybranaVerzia().empty();
    OtvoritButton->setEnabled(vybrana);
    VybratZaznamyButton->setEnabled(vybrana);
}
