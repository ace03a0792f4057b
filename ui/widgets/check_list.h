#pragma once

#include <QAbstractListModel>
#include <QListView>

#include <string>
#include <vector>

// A list of items, each with a check box, that a search narrows: the import
// windows show the records of another database in it, every one ticked.
// It knows nothing of records, only texts and ticks.

struct TZaskrtavaciaPolozka {
    // UTF-8, as the data holds it.
    std::string Text;
    // Shown after the text, such as "(už je v databáze)"; may be empty.
    std::string Poznamka;
    bool Zaskrtnuta = true;
};

class TZaskrtavaciModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& rodic = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rola) const override;
    bool setData(const QModelIndex& index, const QVariant& hodnota, int rola) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void NastavPolozky(std::vector<TZaskrtavaciaPolozka> polozky);
    const std::vector<TZaskrtavaciaPolozka>& Polozky() const { return polozky_; }
    // Shows only the items whose text holds `hladany`, compared as names are
    // (without regard to case and accents); all of them for an empty text.
    void Filtruj(const std::string& hladany);
    // The item shown on a row, as an index into Polozky().
    int PolozkaNaRiadku(int riadok) const { return zobrazene_[static_cast<std::size_t>(riadok)]; }
    // Ticks or unticks the items shown.
    void ZaskrtniZobrazene(bool zaskrtnut);
    // The indexes of the ticked items, shown or not, in their order.
    std::vector<int> Zaskrtnute() const;

signals:
    void zaskrtnutieZmenene();

private:
    std::vector<TZaskrtavaciaPolozka> polozky_;
    std::vector<std::string> skladane_;
    std::vector<int> zobrazene_;
};

class TZaskrtavaciZoznam final : public QListView {
    Q_OBJECT
public:
    explicit TZaskrtavaciZoznam(QWidget* rodic = nullptr);
    TZaskrtavaciModel& Model() { return model_; }
    const TZaskrtavaciModel& Model() const { return model_; }

private:
    TZaskrtavaciModel model_;
};
