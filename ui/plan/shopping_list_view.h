#pragma once

#include "mealplan/shopping_lines.h"

#include <QString>
#include <QTreeView>

#include <string>
#include <vector>

class TModelNakupu;

// The shopping list to tick off: a check box on each line to buy (all
// ticked at first), its quantity changed by a double click or F2 on any
// column of the line. The headings span the row.
class TZoznamNakupuView final : public QTreeView {
    Q_OBJECT
public:
    explicit TZoznamNakupuView(QWidget* rodic);

    // See TModelNakupu::Nastav.
    void Nastav(TPolozkyNakupu polozky, bool ponechat);
    // The list as shown, lines separated by LF, the last one too.
    QString toPlainText() const;
    // The list as shown, every line ending in CR LF.
    std::string Text() const;
    std::vector<TRiadokNakupu> Zaskrtnute() const;
    TModelNakupu& Model() const { return *model_; }

protected:
    // The quantity is what a line has to edit, whichever column the click or
    // the key was on.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* udalost) override;

private:
    void rozpriestriNadpisy();

    TModelNakupu* model_;
};
