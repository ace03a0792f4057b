/*
 * Keeps a list box's texts in a flat model whose rows are turned into text or tooltips only when
 * the view asks for them. The box reads its selection back from the selection model's ranges, as a
 * count, a flag per item or sorted positions. It marks the selections it makes itself, so only the
 * user's changes raise its signal. Font steps are clamped to fixed bounds, and key releases are
 * passed on after the view has handled them.
 */
#include "ui/widgets/list_box.h"

#include <QItemSelectionModel>
#include <QKeyEvent>

#include <algorithm>

int TZoznamModel::rowCount(const QModelIndex& rodic) const {
    // A flat list: only the invisible root has rows, and any valid parent has none.
    return rodic.isValid() ? 0 : static_cast<int>(polozky_.size());
}

QVariant TZoznamModel::data(const QModelIndex& index, int rola) const {
    // A row outside the items gives an empty value instead of reading past the vector.
    if (!index.isValid() || index.row() >= static_cast<int>(polozky_.size()))
        return {};
    // The callback runs on each tooltip request; an empty answer gives an empty QVariant, so no
    // tooltip shows.
    if (rola == Qt::ToolTipRole && popis_) {
        const std::string text = popis_(index.row());
        return text.empty() ? QVariant() : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    if (rola != Qt::DisplayRole)
        return {};
    const std::string& text = polozky_[static_cast<size_t>(index.row())];
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void TZoznamModel::NastavPolozky(std::vector<std::string> polozky) {
    // The swap sits between begin and end, so the view never reads rows of the old list against
    // the new size.
    beginResetModel();
    polozky_ = std::move(polozky);
    endResetModel();
}

TZoznamBox::TZoznamBox(QWidget* rodic) : QListView(rodic), model_(this) {
    setModel(&model_);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // VyberLen sets the flag around its own selection, so only the user's changes reach
        // vyberZmeneny.
        if (!vyberajuProgram_)
            emit vyberZmeneny();
    });
}

int32_t TZoznamBox::PocetPoloziek() const {
    return static_cast<int32_t>(model_.Polozky().size());
}

const std::string& TZoznamBox::TextPolozky(int32_t i) const {
    return model_.Polozky().at(static_cast<size_t>(i));
}

bool TZoznamBox::JeVybrana(int32_t i) const {
    return selectionModel()->isRowSelected(i, QModelIndex());
}

int32_t TZoznamBox::PocetVybranych() const {
    int32_t pocet = 0;
    // Each range covers height() rows one after another; rows 2 to 4 add 3.
    for (const QItemSelectionRange& rozsah : selectionModel()->selection())
        pocet += rozsah.height();
    return pocet;
}

std::vector<bool> TZoznamBox::VyberPoloziek() const {
    std::vector<bool> vyber(model_.Polozky().size(), false);
    // The selection is kept as ranges; walking them costs what is selected,
    // not what the list holds.
    for (const QItemSelectionRange& rozsah : selectionModel()->selection())
        for (int r = rozsah.top(); r <= rozsah.bottom(); ++r)
            if (r >= 0 && static_cast<size_t>(r) < vyber.size())
                vyber[static_cast<size_t>(r)] = true;
    return vyber;
}

std::vector<int32_t> TZoznamBox::VybranePozicie() const {
    std::vector<int32_t> pozicie;
    for (const QItemSelectionRange& rozsah : selectionModel()->selection())
        for (int r = rozsah.top(); r <= rozsah.bottom(); ++r)
            pozicie.push_back(r);
    // Ranges come in the order they were selected, not from the top.
    std::sort(pozicie.begin(), pozicie.end());
    // Rows held by two ranges appear once: ranges 5–6 and 2–3 give 5, 6, 2, 3, which sort to 2, 3,
    // 5, 6.
    pozicie.erase(std::unique(pozicie.begin(), pozicie.end()), pozicie.end());
    return pozicie;
}

void TZoznamBox::VyberLen(int32_t i) {
    const QModelIndex index = model_.index(i, 0);
    // The selectionChanged signal fires inside setCurrentIndex, in this thread, so the flag is up
    // while the lambda runs.
    vyberajuProgram_ = true;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    vyberajuProgram_ = false;
    scrollTo(index);
}

void TZoznamBox::VymazPolozky() {
    model_.NastavPolozky({});
}

int TZoznamBox::VelkostPisma() const {
    return font().pixelSize();
}

void TZoznamBox::ZmenVelkostPisma(int krokov) {
    QFont pismo = font();
    // At 13 pixels, two steps up give 17; at 44, one step up gives 46, clamped to 45.
    pismo.setPixelSize(std::clamp(VelkostPisma() + krokov * KrokPisma, NajmensiePismo, NajvacsiePismo));
    setFont(pismo);
}

void TZoznamBox::keyReleaseEvent(QKeyEvent* udalost) {
    // The view handles the key first; releases that key repeat produces are skipped, so a held key
    // is reported once.
    QListView::keyReleaseEvent(udalost);
    if (!udalost->isAutoRepeat())
        emit klavesUvolneny(udalost->key());
}
