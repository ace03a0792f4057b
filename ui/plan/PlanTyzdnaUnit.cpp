/*
 * Shows the database's week plan as a one-column tree: a bold, unselectable item per day with its
 * slots under it. From there the user can cook a selected slot or open a shopping list of the days
 * still to come. vypis rebuilds the tree from scratch each time and stores the day and slot
 * indices in item data roles. jedloNaVarenie maps the selection back to a plan slot and its meal,
 * and obnovTlacidla derives the "Uvariť" button's state from that same lookup. Obnov is the entry
 * point after any change of the data. The shopping-list window is created on first use and kept in
 * NakupnyZoznamForm.
 */
#include "ui/plan/PlanTyzdnaUnit.h"

#include "core/cooking_day.h"
#include "core/database.h"
#include "core/folding.h"
#include "core/week_plan.h"
#include "mealplan/kept_plan.h"
#include "mealplan/list_heading.h"
#include "ui/main/program_context.h"
#include "ui/plan/NakupnyZoznamUnit.h"
#include "ui/plan/window_button.h"
#include "ui/platform/appearance.h"
#include "ui/platform/text_conversion.h"
#include "ui/platform/window_frame.h"
#include "ui/platform/window_keys.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace {

constexpr int okraj = 8;
constexpr int vyskaTlacidla = 25;
constexpr int medzera = 6;
// A slot's item keeps where it stands in the plan.
constexpr int rolaDna = Qt::UserRole;
// Holds the slot index, 0 to ChodovDna - 1. Day items store -1 under rolaDna and nothing under
// this role.
constexpr int rolaChodu = Qt::UserRole + 1;

const TJedlo* jedloChodu(const TDatabaza& db, const TChodPlanu& chod) {
    // An empty slot gives null without a lookup. Otherwise the meal is looked up by its name
    // without diacritics, so null also means the database lacks it.
    return chod.Jedlo.empty() ? nullptr : db.NajdiJedlo(BezDiakritiky(chod.Jedlo));
}

} // namespace

TPlanTyzdnaForm::TPlanTyzdnaForm(TKontextProgramu& program) : QWidget(&program.HlavneOkno()), program_(program) {
    setObjectName(QStringLiteral("PlanTyzdnaForm"));
    setWindowTitle(QStringLiteral("Plán týždňa"));
    setWindowIcon(Ikona(QStringLiteral("jedalny_listok")));
    NastavOknoBezMaximalizacie(*this);

    PlanTree = new QTreeWidget(this);
    PlanTree->setObjectName(QStringLiteral("PlanTree"));
    PlanTree->setFont(Pismo());
    PlanTree->setHeaderHidden(true);
    PlanTree->setColumnCount(1);
    PlanTree->setRootIsDecorated(false);
    PlanTree->setItemsExpandable(false);
    PlanTree->setSelectionMode(QAbstractItemView::SingleSelection);
    PlanTree->setAccessibleName(QStringLiteral("Plán týždňa"));

    UvaritButton = TlacidloOkna(this, "UvaritButton", QStringLiteral("&Uvariť"));
    UvaritButton->setToolTip(QStringLiteral("Uvarí jedlo vybraného riadku plánu a odškrtne ho."));
    NakupnyZoznamButton = TlacidloOkna(this, "NakupnyZoznamButton", QStringLiteral("&Nákupný zoznam"));
    NakupnyZoznamButton->setToolTip(
        QStringLiteral("Čo treba kúpiť na jedlá plánu od dnes, ktoré ešte nie sú uvarené."));
    setTabOrder(PlanTree, UvaritButton);
    setTabOrder(UvaritButton, NakupnyZoznamButton);
    NastavKlavesyOkna(*this);
    connect(UvaritButton, &QPushButton::clicked, this, &TPlanTyzdnaForm::UvaritButtonClick);
    connect(NakupnyZoznamButton, &QPushButton::clicked, this, &TPlanTyzdnaForm::NakupnyZoznamButtonClick);
    connect(PlanTree, &QTreeWidget::itemSelectionChanged, this, &TPlanTyzdnaForm::obnovTlacidla);
    // Activation, such as a double click or Enter, cooks only when the button would, so both paths
    // pass the same checks.
    connect(PlanTree, &QTreeWidget::itemActivated, this, [this] {
        if (UvaritButton->isEnabled())
            UvaritButtonClick();
    });

    setMinimumSize(2 * okraj + UvaritButton->width() + NakupnyZoznamButton->width() + medzera + 40, 200);
    resize(360, 460);
    rozmiestni();
}

void TPlanTyzdnaForm::Zobraz() {
    vypis();
    ZobrazOkno(*this, program_.HlavneOkno());
}

void TPlanTyzdnaForm::Obnov() {
    if (isVisible())
        vypis();
    // The list may stay open after this window is closed; it follows the
    // data all the same, and a plan undone leaves it nothing to list.
    if (NakupnyZoznamForm && NakupnyZoznamForm->isVisible()) {
        const TDatabaza* db = program_.Databaza();
        // NastavListok is used, not Zobraz, so the open list keeps its heading, count of people,
        // ticks and quantities and is not brought forward.
        NakupnyZoznamForm->NastavListok(db && db->PlanTyzdna() ? ListokZostavajucichDni(*db->PlanTyzdna(), DnesnyDen())
                                                               : std::string());
    }
}

void TPlanTyzdnaForm::vypis() {
    // The selected slot stays selected.
    int vybranyDen = -1, vybranyChod = -1;
    // Read before clear() below deletes the items this pointer refers to.
    if (const QList<QTreeWidgetItem*> vybrane = PlanTree->selectedItems(); !vybrane.isEmpty()) {
        vybranyDen = vybrane.front()->data(0, rolaDna).toInt();
        vybranyChod = vybrane.front()->data(0, rolaChodu).toInt();
    }
    PlanTree->clear();
    const TDatabaza* db = program_.Databaza();
    if (!db || !db->PlanTyzdna()) {
        // With no plan the tree stays empty, and "Nákupný zoznam" is disabled.
        obnovTlacidla();
        return;
    }
    const TPlanTyzdna& plan = *db->PlanTyzdna();
    const int32_t dnes = DnesnyDen();
    QTreeWidgetItem* dnesny = nullptr;
    QTreeWidgetItem* vybrany = nullptr;
    for (std::size_t d = 0; d < plan.Dni.size(); ++d) {
        const int32_t den = plan.Den(d);
        auto* polozkaDna = new QTreeWidgetItem(PlanTree);
        polozkaDna->setText(0, ZUtf8(NadpisDnaPlanu(den)) + (den == dnes ? QStringLiteral(" (dnes)") : QString()));
        // Only enabled, not selectable, so a selection always lands on a slot.
        polozkaDna->setFlags(Qt::ItemIsEnabled);
        QFont pismo = polozkaDna->font(0);
        pismo.setBold(true);
        polozkaDna->setFont(0, pismo);
        polozkaDna->setData(0, rolaDna, -1);
        // The first day in plan order that is not before today.
        if (!dnesny && den >= dnes)
            dnesny = polozkaDna;
        for (int c = 0; c < ChodovDna; ++c) {
            const TChodPlanu& chod = plan.Dni[d][static_cast<std::size_t>(c)];
            QString text = ZUtf8(std::string(NazvyChodov[static_cast<std::size_t>(c)])) + QStringLiteral(": ");
            if (chod.Jedlo.empty())
                text += QStringLiteral("–");
            else
                text += ZUtf8(chod.Jedlo);
            // A meal missing from the database is still listed, with a note. jedloNaVarenie
            // returns null for it, so "Uvariť" stays disabled.
            if (!chod.Jedlo.empty() && !jedloChodu(*db, chod))
                text += QStringLiteral(" (nie je v databáze)");
            auto* polozka = new QTreeWidgetItem(polozkaDna);
            polozka->setText(0, text);
            // Ticked by cooking, never by hand.
            polozka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            polozka->setCheckState(0, chod.Hotovo ? Qt::Checked : Qt::Unchecked);
            polozka->setData(0, rolaDna, static_cast<int>(d));
            polozka->setData(0, rolaChodu, c);
            // The selection is matched by indices, so it survives the rebuild. If the plan no
            // longer has that day, nothing is selected.
            if (static_cast<int>(d) == vybranyDen && c == vybranyChod)
                vybrany = polozka;
        }
    }
    PlanTree->expandAll();
    if (vybrany)
        PlanTree->setCurrentItem(vybrany);
    // Today's day, or the first one to come, opens the view; a plan all gone
    // by shows its last day.
    if (!dnesny)
        dnesny = PlanTree->topLevelItem(PlanTree->topLevelItemCount() - 1);
    // Puts the chosen day at the top of the view rather than merely into view.
    PlanTree->scrollToItem(dnesny, QAbstractItemView::PositionAtTop);
    obnovTlacidla();
}

const TJedlo* TPlanTyzdnaForm::jedloNaVarenie(TMiestoChodu& miesto) const {
    const TDatabaza* db = program_.Databaza();
    const QList<QTreeWidgetItem*> vybrane = PlanTree->selectedItems();
    if (!db || !db->PlanTyzdna() || vybrane.isEmpty())
        return nullptr;
    const int d = vybrane.front()->data(0, rolaDna).toInt();
    const int c = vybrane.front()->data(0, rolaChodu).toInt();
    // A day's own item stands at day -1.
    if (d < 0 || static_cast<std::size_t>(d) >= db->PlanTyzdna()->Dni.size() || c < 0 || c >= ChodovDna)
        return nullptr;
    // miesto is written only for a valid slot; otherwise the caller's value stays as it was.
    miesto = {static_cast<std::size_t>(d), c};
    const TChodPlanu& chod = db->PlanTyzdna()->Dni[miesto.Den][static_cast<std::size_t>(c)];
    // A cooked slot gives null as well, which disables "Uvariť".
    return chod.Hotovo ? nullptr : jedloChodu(*db, chod);
}

void TPlanTyzdnaForm::obnovTlacidla() {
    const TDatabaza* db = program_.Databaza();
    NakupnyZoznamButton->setEnabled(db && db->PlanTyzdna());
    // Only whether a meal is found matters here; the slot is discarded.
    TMiestoChodu miesto{};
    UvaritButton->setEnabled(jedloNaVarenie(miesto) != nullptr);
}

void TPlanTyzdnaForm::UvaritButtonClick() {
    TMiestoChodu miesto{};
    if (const TJedlo* jedlo = jedloNaVarenie(miesto))
        program_.UvarJedloPlanu(*jedlo, miesto);
}

void TPlanTyzdnaForm::NakupnyZoznamButtonClick() {
    const TDatabaza* db = program_.Databaza();
    if (!db || !db->PlanTyzdna())
        return;
    if (!NakupnyZoznamForm)
        NakupnyZoznamForm = new TNakupnyZoznamForm(program_);
    const int osoby = program_.PocetOsob();
    // The list covers the plan from today. The heading passed here replaces the default one built
    // from the count of people.
    NakupnyZoznamForm->Zobraz(ListokZostavajucichDni(*db->PlanTyzdna(), DnesnyDen()), osoby,
                              NadpisZostavajucichDni(osoby));
}

void TPlanTyzdnaForm::resizeEvent(QResizeEvent* udalost) {
    QWidget::resizeEvent(udalost);
    rozmiestni();
}

void TPlanTyzdnaForm::rozmiestni() {
    const int w = width();
    const int h = height();
    const int y = h - okraj - vyskaTlacidla;
    PlanTree->setGeometry(okraj, okraj, w - 2 * okraj, y - 2 * okraj);
    NakupnyZoznamButton->move(w - okraj - NakupnyZoznamButton->width(), y);
    // Both buttons keep to the right, "Uvariť" a gap of medzera left of "Nákupný zoznam".
    UvaritButton->move(NakupnyZoznamButton->x() - medzera - UvaritButton->width(), y);
}
