/*
 * Brings every window of the program into being and then gathers them, for checks that must hold
 * across all windows. OtvorOknaNaPoziadanie drives the main window as a user would, triggering
 * menu actions and clicking buttons. Each step is guarded by findChild and, for actions, by
 * isEnabled, so a step whose window or command is absent is skipped. It must run before
 * VsetkyOkna, which finds windows only among the application's top-level widgets and shows each
 * one it keeps.
 */
#include "program_windows_walk.h"

#include "core/database.h"
#include "ui/exchange/PorovnanieUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/plan/JedListokUnit.h"
#include "ui/plan/NakupnyZoznamUnit.h"
#include "ui/plan/PlanTyzdnaUnit.h"
#include "ui/recipe/ReceptUnit.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

void OtvorOknaNaPoziadanie(TMainForm& hlavne) {
    if (auto* recept = hlavne.findChild<QAction*>(QStringLiteral("ZaznamyJedlaReceptItem"));
        recept && recept->isEnabled())
        recept->trigger();
    // This form is present only if the recipe action above made it; its button opens the kitchen
    // view.
    if (auto* receptForm = hlavne.findChild<TReceptForm*>(QStringLiteral("ReceptForm")))
        if (auto* doKuchyne = receptForm->findChild<QPushButton*>(QStringLiteral("DoKuchyneButton")))
            doKuchyne->click();
    if (auto* plan = hlavne.findChild<TJedListokForm*>(QStringLiteral("JedListokForm"))) {
        // Gives the plan a text that names a meal, so the shopping list made from it has something
        // to list.
        plan->Memo1->setPlainText(QStringLiteral("1. deň\nObed: Palacinky"));
        plan->NakupnyZoznamButtonClick();
        // Checked because the click does not assure that the list window was made.
        if (plan->NakupnyZoznamForm)
            plan->NakupnyZoznamForm->DoMobiluButtonClick();
        // The kept week and its list of the days left.
        plan->PlanTyzdnaButtonClick();
    }
    if (auto* tyzden = hlavne.findChild<QAction*>(QStringLiteral("AkciePlanTyzdnaItem")); tyzden && tyzden->isEnabled())
        tyzden->trigger();
    if (auto* tyzden = hlavne.findChild<TPlanTyzdnaForm*>(QStringLiteral("PlanTyzdnaForm")))
        tyzden->NakupnyZoznamButtonClick();
    if (auto* oddelenia = hlavne.findChild<QAction*>(QStringLiteral("NastaveniaPoradieOddeleniItem"));
        oddelenia && oddelenia->isEnabled())
        oddelenia->trigger();
    if (auto* verzie = hlavne.findChild<QAction*>(QStringLiteral("DatabazaObnovitVerziuItem"));
        verzie && verzie->isEnabled())
        verzie->trigger();
    // The comparison window, made for a merge or a copy as needed, here over
    // records of the open database each as if the other side had none.
    if (const TDatabaza* db = hlavne.Databaza(); db && db->PrvaPotravina() && db->PrveJedlo()) {
        auto* porovnanie = new TPorovnanieForm(&hlavne, TPorovnanieForm::TDruh::Kopia, {{db->PrvaPotravina(), nullptr}},
                                               {{nullptr, db->PrveJedlo()}});
        // Freed when it is closed, so the walk leaves this window alive no longer than it stays
        // open.
        porovnanie->setAttribute(Qt::WA_DeleteOnClose);
    }
}

std::vector<QWidget*> VsetkyOkna() {
    std::vector<QWidget*> okna;
    for (QWidget* okno : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMenu*>(okno) || okno->windowType() == Qt::ToolTip || okno->windowType() == Qt::Popup)
            continue;
        okno->show();
        okna.push_back(okno);
    }
    // Lets the show events run, so each window is laid out before the checks read it.
    QCoreApplication::processEvents();
    return okna;
}
