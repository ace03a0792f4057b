/*
 * A check-list model with a text filter, and the list view that shows it. NastavPolozky stores the
 * items, folds each text once with BezDiakritiky, and shows them all. Filtruj keeps the rows whose
 * folded text contains the folded search text. zobrazene_ holds, for each visible row, the index
 * of its item, so a check made through the view changes the right item and stays set while the
 * item is hidden. Zaskrtnute returns item indexes, hidden items included.
 */
#include "ui/widgets/check_list.h"

#include "core/folding.h"

int TZaskrtavaciModel::rowCount(const QModelIndex& rodic) const {
    // A flat list: a valid parent has no rows.
    return rodic.isValid() ? 0 : static_cast<int>(zobrazene_.size());
}

QVariant TZaskrtavaciModel::data(const QModelIndex& index, int rola) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TZaskrtavaciaPolozka& p = polozky_[static_cast<std::size_t>(PolozkaNaRiadku(index.row()))];
    switch (rola) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        QString text = QString::fromUtf8(p.Text.data(), static_cast<qsizetype>(p.Text.size()));
        // The note follows the text after a space. Only the text is folded, so the filter never
        // matches the note.
        if (!p.Poznamka.empty())
            text += QLatin1Char(' ') + QString::fromUtf8(p.Poznamka.data(), static_cast<qsizetype>(p.Poznamka.size()));
        return text;
    }
    case Qt::CheckStateRole:
        return p.Zaskrtnuta ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

bool TZaskrtavaciModel::setData(const QModelIndex& index, const QVariant& hodnota, int rola) {
    if (!index.isValid() || index.row() >= rowCount() || rola != Qt::CheckStateRole)
        return false;
    // Any state other than Checked, partial included, counts as unchecked.
    polozky_[static_cast<std::size_t>(PolozkaNaRiadku(index.row()))].Zaskrtnuta =
        hodnota.value<Qt::CheckState>() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit zaskrtnutieZmenene();
    return true;
}

Qt::ItemFlags TZaskrtavaciModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

void TZaskrtavaciModel::NastavPolozky(std::vector<TZaskrtavaciaPolozka> polozky) {
    beginResetModel();
    polozky_ = std::move(polozky);
    skladane_.clear();
    skladane_.reserve(polozky_.size());
    for (const TZaskrtavaciaPolozka& p : polozky_)
        skladane_.push_back(BezDiakritiky(p.Text));
    // Every item is shown again in its own order: three items give the rows 0, 1 and 2, dropping
    // any earlier filter.
    zobrazene_.resize(polozky_.size());
    for (std::size_t i = 0; i < polozky_.size(); ++i)
        zobrazene_[i] = static_cast<int>(i);
    endResetModel();
}

void TZaskrtavaciModel::Filtruj(const std::string& hladany) {
    // An empty search is found in every text, so it shows every item.
    const std::string skladany = BezDiakritiky(hladany);
    beginResetModel();
    zobrazene_.clear();
    for (std::size_t i = 0; i < polozky_.size(); ++i)
        if (skladane_[i].find(skladany) != std::string::npos)
            zobrazene_.push_back(static_cast<int>(i));
    endResetModel();
}

// Only the visible items change; hidden ones keep their state. The change signal is still sent
// when no item is visible.
void TZaskrtavaciModel::ZaskrtniZobrazene(bool zaskrtnut) {
    for (int i : zobrazene_)
        polozky_[static_cast<std::size_t>(i)].Zaskrtnuta = zaskrtnut;
    if (!zobrazene_.empty())
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
    emit zaskrtnutieZmenene();
}

std::vector<int> TZaskrtavaciModel::Zaskrtnute() const {
    std::vector<int> v;
    for (std::size_t i = 0; i < polozky_.size(); ++i)
        if (polozky_[i].Zaskrtnuta)
            v.push_back(static_cast<int>(i));
    return v;
}

TZaskrtavaciZoznam::TZaskrtavaciZoznam(QWidget* rodic) : QListView(rodic), model_(this) {
    setModel(&model_);
    setUniformItemSizes(true);
    // Single selection only moves the highlight; checking goes through each row's check box.
    setSelectionMode(QAbstractItemView::SingleSelection);
}
