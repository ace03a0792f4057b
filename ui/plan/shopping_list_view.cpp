/*
 * A tree view set up as a flat, single-selection table over a TModelNakupu that it creates and
 * owns. Nastav, Text and Zaskrtnute pass straight through to that model. After every model reset
 * the view recomputes which rows span all columns. The edit override sends every edit request to
 * the quantity column.
 */
#include "ui/plan/shopping_list_view.h"

#include "ui/plan/shopping_list_model.h"
#include "ui/platform/appearance.h"
#include "ui/platform/text_conversion.h"

#include <QFontMetrics>
#include <QHeaderView>

// The model is parented to the view and is deleted with it.
TZoznamNakupuView::TZoznamNakupuView(QWidget* rodic) : QTreeView(rodic), model_(new TModelNakupu(this)) {
    setFont(Pismo());
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The quantity and its unit keep to the right, the name takes the rest.
    const QFontMetrics m(font());
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(TModelNakupu::Nazov, QHeaderView::Stretch);
    header()->setSectionResizeMode(TModelNakupu::Mnozstvo, QHeaderView::Fixed);
    header()->setSectionResizeMode(TModelNakupu::Jednotka, QHeaderView::Fixed);
    // The fixed columns are measured from sample text in the view's font, plus 12 pixels of
    // padding.
    header()->resizeSection(TModelNakupu::Mnozstvo, m.horizontalAdvance(QStringLiteral("0000,00")) + 12);
    header()->resizeSection(TModelNakupu::Jednotka, m.horizontalAdvance(QStringLiteral("dag")) + 12);
    // A reset replaces every row, so the spans have to be set again. The connection is made here
    // so that the first Nastav is covered too.
    connect(model_, &QAbstractItemModel::modelReset, this, &TZoznamNakupuView::rozpriestriNadpisy);
}

void TZoznamNakupuView::Nastav(TPolozkyNakupu polozky, bool ponechat) {
    model_->Nastav(std::move(polozky), ponechat);
}

QString TZoznamNakupuView::toPlainText() const {
    return ZUtf8(Text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string TZoznamNakupuView::Text() const {
    return model_->Text();
}

std::vector<TRiadokNakupu> TZoznamNakupuView::Zaskrtnute() const {
    return model_->Zaskrtnute();
}

bool TZoznamNakupuView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* udalost) {
    // Heading rows are left to the base call, and their flags deny editing.
    if (index.isValid() && index.column() != TModelNakupu::Mnozstvo &&
        (trigger == DoubleClicked || trigger == EditKeyPressed) && !model_->JeNadpis(index.row()))
        return QTreeView::edit(index.siblingAtColumn(TModelNakupu::Mnozstvo), trigger, udalost);
    return QTreeView::edit(index, trigger, udalost);
}

void TZoznamNakupuView::rozpriestriNadpisy() {
    // Item rows are explicitly set to not spanned, which clears any span left over from earlier
    // rows.
    for (int r = 0; r < model_->rowCount(); ++r)
        setFirstColumnSpanned(r, QModelIndex(), model_->JeNadpis(r));
}
