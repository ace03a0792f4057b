/*
 * Shows the records that differ between two states of a database as table rows, foods first and
 * meals after. Each row has the record's name and kind, both sides' texts and an unchecked tick.
 * Which pair of states it is, a set-aside copy or changes made on both sides, picks the title, the
 * description and the column headers. The counts of each kind are kept so that VziatPotraviny and
 * VziatJedla can split the tick column back into two vectors in the order the differences came.
 * Nothing is applied here.
 */
#include "ui/exchange/PorovnanieUnit.h"

#include "core/records.h"
#include "exchange/compare_texts.h"
#include "ui/platform/dialog_placement.h"
#include "ui/platform/text_conversion.h"
#include "ui/platform/window_frame.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column order; PocetStlpcov closes the enum, so it equals the number of columns, four.
enum Stlpec { Zaznam, Nase, Ine, Vziat, PocetStlpcov };

// A read-only cell: it can be selected and read but not edited.
QTableWidgetItem* bunka(const QString& text) {
    auto* polozka = new QTableWidgetItem(text);
    polozka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // The whole text where the column cuts it.
    polozka->setToolTip(text);
    return polozka;
}

} // namespace

TPorovnanieForm::TPorovnanieForm(QWidget* rodic, TDruh druh, std::vector<TRozdielPotraviny> potraviny,
                                 std::vector<TRozdielJedla> jedla)
    : QDialog(rodic), pocetPotravin_(potraviny.size()), pocetJedal_(jedla.size()) {
    setObjectName(QStringLiteral("PorovnanieForm"));
    const bool kopia = druh == TDruh::Kopia;
    setWindowTitle(kopia ? QStringLiteral("Porovnanie s kópiou databázy")
                         : QStringLiteral("Zlúčenie so zmenami z iného počítača"));
    NastavOknoBezMaximalizacie(*this);

    PopisLabel = new QLabel(
        kopia ? QStringLiteral("Tieto záznamy sa v kópii líšia od databázy. Zaškrtnite tie, ktoré sa majú vziať z "
                               "kópie; ostatné zostanú, ako sú v databáze.")
              : QStringLiteral("Tieto záznamy ste zmenili vy aj iný počítač, každý inak. Zaškrtnite tie, ktoré sa "
                               "majú vziať z iného počítača; ostatné zostanú vaše."),
        this);
    PopisLabel->setObjectName(QStringLiteral("PopisLabel"));
    PopisLabel->setWordWrap(true);

    RozdielyTable = new QTableWidget(static_cast<int>(pocetPotravin_ + pocetJedal_), PocetStlpcov, this);
    RozdielyTable->setObjectName(QStringLiteral("RozdielyTable"));
    RozdielyTable->setAccessibleName(QStringLiteral("Záznamy, ktoré sa líšia"));
    RozdielyTable->setHorizontalHeaderLabels(
        {QStringLiteral("Záznam"), kopia ? QStringLiteral("v databáze") : QStringLiteral("moje"),
         kopia ? QStringLiteral("v kópii") : QStringLiteral("z iného počítača"),
         kopia ? QStringLiteral("vziať z kópie") : QStringLiteral("vziať z iného počítača")});
    RozdielyTable->verticalHeader()->hide();
    RozdielyTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    RozdielyTable->setSelectionMode(QAbstractItemView::SingleSelection);
    RozdielyTable->setWordWrap(false);
    // Rows are filled in call order: the lambda holds riadok by reference and moves it on after
    // each row.
    int riadok = 0;
    const auto pridajRiadok = [&](const std::string& nazov, const QString& druhZaznamu, const std::string& nase,
                                  const std::string& ine) {
        // For example "Mlieko (potravina)"; the kind tells a food and a meal of the same name
        // apart.
        RozdielyTable->setItem(riadok, Zaznam, bunka(ZUtf8(nazov) + QStringLiteral(" (") + druhZaznamu + ')'));
        RozdielyTable->setItem(riadok, Nase, bunka(ZUtf8(nase)));
        RozdielyTable->setItem(riadok, Ine, bunka(ZUtf8(ine)));
        // The tick cell repeats its column's header as its text, so the cell itself says what
        // ticking does, for example "vziať z kópie".
        auto* vziat = new QTableWidgetItem(RozdielyTable->horizontalHeaderItem(Vziat)->text());
        vziat->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        vziat->setCheckState(Qt::Unchecked);
        RozdielyTable->setItem(riadok, Vziat, vziat);
        ++riadok;
    };
    for (const TRozdielPotraviny& r : potraviny)
        pridajRiadok(std::string(r.Nasa ? r.Nasa->Nazov : r.Ina->Nazov), QStringLiteral("potravina"),
                     TextPotravinyNaPorovnanie(r.Nasa), TextPotravinyNaPorovnanie(r.Ina));
    for (const TRozdielJedla& r : jedla)
        pridajRiadok(std::string(r.Nase ? r.Nase->Nazov : r.Ine->Nazov), QStringLiteral("jedlo"),
                     TextJedlaNaPorovnanie(r.Nase), TextJedlaNaPorovnanie(r.Ine));
    // Columns first fit their contents; the name column is then capped at 260 pixels so it cannot
    // crowd the values.
    RozdielyTable->resizeColumnsToContents();
    RozdielyTable->setColumnWidth(Zaznam, std::min(RozdielyTable->columnWidth(Zaznam), 260));
    // The two values are what the user weighs: they share the room the name
    // and the tick leave, and a value cut short shows whole in its tooltip.
    QHeaderView* hlavicka = RozdielyTable->horizontalHeader();
    // Off, so the tick column keeps its content width instead of taking the spare room.
    hlavicka->setStretchLastSection(false);
    hlavicka->setSectionResizeMode(Nase, QHeaderView::Stretch);
    hlavicka->setSectionResizeMode(Ine, QHeaderView::Stretch);
    // The current cell starts on the first tick; an empty table has no row 0 to go to.
    if (riadok > 0)
        RozdielyTable->setCurrentCell(0, Vziat);

    auto* tlacidla = new QDialogButtonBox(this);
    OkButton = tlacidla->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    ZrusitButton = tlacidla->addButton(QStringLiteral("Zrušiť"), QDialogButtonBox::RejectRole);
    ZrusitButton->setObjectName(QStringLiteral("ZrusitButton"));
    OkButton->setDefault(true);
    connect(tlacidla, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacidla, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(PopisLabel);
    rozlozenie->addWidget(RozdielyTable, 1);
    rozlozenie->addWidget(tlacidla);
    resize(760, 420);
    // Long values and large type make it wider than a small screen; its
    // buttons must stay in reach.
    PrisposobDialogObrazovke(*this);
}

// Reads pocet ticks from row od down. With 3 foods and 2 meals, foods fill rows 0 to 2 and meals
// rows 3 and 4, so VziatPotraviny reads (0, 3) and VziatJedla reads (3, 2).
std::vector<bool> TPorovnanieForm::zaskrtnute(int od, std::size_t pocet) const {
    std::vector<bool> vziat(pocet);
    for (std::size_t i = 0; i < pocet; ++i)
        vziat[i] = RozdielyTable->item(od + static_cast<int>(i), Vziat)->checkState() == Qt::Checked;
    return vziat;
}

std::vector<bool> TPorovnanieForm::VziatPotraviny() const {
    return zaskrtnute(0, pocetPotravin_);
}

std::vector<bool> TPorovnanieForm::VziatJedla() const {
    return zaskrtnute(static_cast<int>(pocetPotravin_), pocetJedal_);
}
