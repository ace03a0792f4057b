/*
 * Keeps three things in step: `polozky_` holds the list's lines, `riadky_` holds the rows shown
 * (items, headings, blanks, meals not found), built from `polozky_` by RiadkyZoznamu, and
 * `zoZoznamu_` and `zaskrtnute_` hold one entry per line. An item row reaches its line through
 * `Index`, which `polozka` resolves for `data`, `setData` and `flags`. Edits write the new
 * quantity straight into `polozky_`, so Text and Zaskrtnute report what the user changed. Nastav
 * rebuilds everything inside one model reset.
 */
#include "ui/plan/shopping_list_model.h"

#include "mealplan/quantity_text.h"
#include "ui/platform/appearance.h"
#include "ui/platform/text_conversion.h"

#include <map>
#include <utility>

void TModelNakupu::Nastav(TPolozkyNakupu polozky, bool ponechat) {
    // What the user did to the lines, by folded name and family.
    struct Stav {
        int64_t zoZoznamu, zobrazene;
        bool zaskrtnuty;
    };
    // Keyed by folded name and unit family. If two old lines share a key, the later line's state
    // is the one kept.
    std::map<std::pair<std::string, TRodinaJednotiek>, Stav> predosle;
    if (ponechat)
        for (std::size_t i = 0; i < polozky_.Riadky.size(); ++i) {
            const TRiadokNakupu& r = polozky_.Riadky[i];
            // Stores the quantity as listed, the quantity shown (which the user may have edited)
            // and the tick.
            predosle[{r.SkladanyNazov, r.Rodina}] = {zoZoznamu_[i], r.Mnozstvo, zaskrtnute_[i]};
        }
    // The old state must be read before this point, because `polozky_` is replaced just below.
    beginResetModel();
    polozky_ = std::move(polozky);
    // Must come after the move: the rows index into the new `polozky_`.
    riadky_ = RiadkyZoznamu(polozky_);
    zoZoznamu_.assign(polozky_.Riadky.size(), 0);
    zaskrtnute_.assign(polozky_.Riadky.size(), true);
    for (std::size_t i = 0; i < polozky_.Riadky.size(); ++i) {
        TRiadokNakupu& r = polozky_.Riadky[i];
        zoZoznamu_[i] = r.Mnozstvo;
        const auto it = predosle.find({r.SkladanyNazov, r.Rodina});
        // A line keeps the user's state only if its listed quantity is unchanged. For example,
        // listed 500 and edited to 700: if the new list lists 500 again, 700 and the tick are
        // kept; if it lists 600, the line shows 600 and is ticked.
        if (it != predosle.end() && it->second.zoZoznamu == r.Mnozstvo) {
            r.Mnozstvo = it->second.zobrazene;
            zaskrtnute_[i] = it->second.zaskrtnuty;
        }
    }
    endResetModel();
}

std::string TModelNakupu::Text() const {
    return TextNakupnehoZoznamu(polozky_);
}

std::vector<TRiadokNakupu> TModelNakupu::Zaskrtnute() const {
    std::vector<TRiadokNakupu> riadky;
    for (std::size_t i = 0; i < polozky_.Riadky.size(); ++i)
        if (zaskrtnute_[i]) {
            const TRiadokNakupu& r = polozky_.Riadky[i];
            riadky.push_back({r.Nazov, r.SkladanyNazov, r.Rodina, r.Mnozstvo, r.Oddelenie});
        }
    return riadky;
}

// A row out of range is not a heading. Every row kind other than an item counts as one.
bool TModelNakupu::JeNadpis(int riadok) const {
    return riadok >= 0 && static_cast<std::size_t>(riadok) < riadky_.size() &&
           riadky_[static_cast<std::size_t>(riadok)].Druh != TRiadokZoznamu::TDruh::Polozka;
}

int TModelNakupu::rowCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : static_cast<int>(riadky_.size());
}

int TModelNakupu::columnCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : PocetStlpcov;
}

// Returns null for an invalid index, a row out of range or a non-item row. Otherwise the row's
// `Index` points into `polozky_.Riadky`.
const TRiadokZoznamu* TModelNakupu::polozka(const QModelIndex& index) const {
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= riadky_.size())
        return nullptr;
    const TRiadokZoznamu& r = riadky_[static_cast<std::size_t>(index.row())];
    return r.Druh == TRiadokZoznamu::TDruh::Polozka ? &r : nullptr;
}

QVariant TModelNakupu::data(const QModelIndex& index, int rola) const {
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= riadky_.size())
        return {};
    const TRiadokZoznamu& riadok = riadky_[static_cast<std::size_t>(index.row())];
    const TRiadokZoznamu* p = polozka(index);
    // A non-item row has content only in the name column.
    if (!p) {
        if (index.column() != Nazov)
            return {};
        if (rola == Qt::DisplayRole)
            return ZUtf8(TextRiadkuZoznamu(polozky_, riadok));
        // The headings stand out as the program's bold labels do.
        if (rola == Qt::FontRole &&
            (riadok.Druh == TRiadokZoznamu::TDruh::Nadpis || riadok.Druh == TRiadokZoznamu::TDruh::Oddelenie ||
             riadok.Druh == TRiadokZoznamu::TDruh::NadpisNenajdenych))
            return Pismo(ZakladnaVelkostPisma, true);
        return {};
    }
    const TRiadokNakupu& r = polozky_.Riadky[p->Index];
    switch (index.column()) {
    case Nazov:
        if (rola == Qt::DisplayRole)
            return ZUtf8(r.Nazov);
        if (rola == Qt::CheckStateRole)
            return zaskrtnute_[p->Index] ? Qt::Checked : Qt::Unchecked;
        return {};
    case Mnozstvo:
        if (rola == Qt::DisplayRole || rola == Qt::EditRole)
            return ZUtf8(MnozstvoNakupu(r.Mnozstvo, r.Rodina).Cislo);
        if (rola == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Jednotka:
        if (rola == Qt::DisplayRole)
            return ZUtf8(std::string(MnozstvoNakupu(r.Mnozstvo, r.Rodina).Jednotka));
        return {};
    default:
        return {};
    }
}

bool TModelNakupu::setData(const QModelIndex& index, const QVariant& hodnota, int rola) {
    const TRiadokZoznamu* p = polozka(index);
    if (!p)
        return false;
    if (index.column() == Nazov && rola == Qt::CheckStateRole) {
        zaskrtnute_[p->Index] = hodnota.value<Qt::CheckState>() == Qt::Checked;
        emit dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }
    if (index.column() == Mnozstvo && rola == Qt::EditRole) {
        TRiadokNakupu& r = polozky_.Riadky[p->Index];
        // Typed in the unit the row shows.
        const auto mnozstvo =
            NacitajMnozstvoNakupu(Utf8(hodnota.toString()), MnozstvoNakupu(r.Mnozstvo, r.Rodina).Jednotka);
        if (!mnozstvo)
            return false;
        r.Mnozstvo = *mnozstvo;
        // The range covers the unit column as well, because the unit is derived from the new
        // quantity too.
        emit dataChanged(index.siblingAtColumn(Mnozstvo), index.siblingAtColumn(Jednotka));
        return true;
    }
    return false;
}

Qt::ItemFlags TModelNakupu::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Non-item rows are enabled but cannot be selected, ticked or edited.
    if (!polozka(index))
        return Qt::ItemIsEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == Nazov)
        f |= Qt::ItemIsUserCheckable;
    if (index.column() == Mnozstvo)
        f |= Qt::ItemIsEditable;
    return f;
}
