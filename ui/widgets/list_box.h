#pragma once

#include "core/list_controls.h"

#include <QAbstractListModel>
#include <QListView>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The texts of a record list. The texts stay in UTF-8 as the fills produce
// them and become QStrings only when the view draws a row, so a refill of a
// hundred thousand items costs little more than building the texts.
class TZoznamModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& rodic = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rola) const override;

    const std::vector<std::string>& Polozky() const { return polozky_; }
    // Replaces every item in one reset; the selection goes with it.
    void NastavPolozky(std::vector<std::string> polozky);
    // The tooltip of the item at a row, asked for only when one is shown;
    // none when not set or when it answers an empty text.
    void NastavPopis(std::function<std::string(int32_t)> popis) { popis_ = std::move(popis); }

private:
    std::function<std::string(int32_t)> popis_;
    std::vector<std::string> polozky_;
};

// A list box with several selectable items, over a light model.
class TZoznamBox final : public QListView {
    Q_OBJECT
public:
    explicit TZoznamBox(QWidget* rodic = nullptr);

    int32_t PocetPoloziek() const;
    const std::string& TextPolozky(int32_t i) const;
    bool JeVybrana(int32_t i) const;
    int32_t PocetVybranych() const;
    // Positions of the selected items, from the top.
    std::vector<int32_t> VybranePozicie() const;
    // One flag per item, set for the selected ones.
    std::vector<bool> VyberPoloziek() const;
    // Selects this item alone and scrolls it into view, without announcing a
    // change of the selection (a search moves the selection, it is no click).
    void VyberLen(int32_t i);
    void VymazPolozky();

    // The type's size in pixels; a step of Ctrl+plus or Ctrl+minus changes
    // it by KrokPisma, within the bounds, for as long as the program runs.
    int VelkostPisma() const;
    void ZmenVelkostPisma(int krokov);
    static constexpr int KrokPisma = 2;
    static constexpr int NajmensiePismo = 9;
    static constexpr int NajvacsiePismo = 45;

    TZoznamModel& Model() { return model_; }

signals:
    // The user changed the selection, by mouse or keyboard.
    void vyberZmeneny();
    // A key was released while the list had the focus.
    void klavesUvolneny(int kluc);

protected:
    void keyReleaseEvent(QKeyEvent* udalost) override;

private:
    TZoznamModel model_;
    bool vyberajuProgram_ = false;
};

// A fill of a list box: the fills add their texts here, and the box takes
// them all at once when the fill ends.
class TPlnenieZoznamu final : public TZoznamPoloziek {
public:
    explicit TPlnenieZoznamu(TZoznamBox& box) : box_(box) {}
    TPlnenieZoznamu(const TPlnenieZoznamu&) = delete;
    TPlnenieZoznamu& operator=(const TPlnenieZoznamu&) = delete;
    ~TPlnenieZoznamu() override { box_.Model().NastavPolozky(std::move(polozky_)); }

    void VymazPolozky() override { polozky_.clear(); }
    void PridajPolozku(const std::string& text) override { polozky_.push_back(text); }
    void PridajPolozku(std::string&& text) override { polozky_.push_back(std::move(text)); }

private:
    TZoznamBox& box_;
    std::vector<std::string> polozky_;
};
