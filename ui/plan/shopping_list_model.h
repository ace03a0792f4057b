#pragma once

#include "mealplan/shopping_lines.h"

#include <QAbstractTableModel>

#include <string>
#include <vector>

// The shopping list as rows of three columns: the name, with a check box on
// each line to buy; the quantity, which the user may change; the unit. The
// headings, the empty rows between sections and the meals not found fill a
// row each, their text in the first column.
class TModelNakupu final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TStlpec { Nazov, Mnozstvo, Jednotka, PocetStlpcov };

    using QAbstractTableModel::QAbstractTableModel;

    // A new list: every line ticked, with its quantity as listed. A line
    // that was on the list before, with the same quantity listed, keeps its
    // tick and the quantity the user gave it, when `ponechat` says so.
    void Nastav(TPolozkyNakupu polozky, bool ponechat);

    // The list as the rows show it, quantities as the user left them, every
    // row ending in CR LF.
    std::string Text() const;
    // The ticked lines with their shown quantities, in the list's order.
    std::vector<TRiadokNakupu> Zaskrtnute() const;
    // Whether a row's first column spans the row.
    bool JeNadpis(int riadok) const;

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int rola) const override;
    bool setData(const QModelIndex& index, const QVariant& hodnota, int rola) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // The line of the list a row shows, or nullptr.
    const TRiadokZoznamu* polozka(const QModelIndex& index) const;

    TPolozkyNakupu polozky_;
    std::vector<TRiadokZoznamu> riadky_;
    // By line of polozky_: its quantity as listed, and whether it is ticked.
    std::vector<int64_t> zoZoznamu_;
    std::vector<bool> zaskrtnute_;
};
