#pragma once

#include "core/list_controls.h"

#include <QComboBox>

#include <string>

// A category combo box, pick-only or with an editable text, that the list
// fills can fill. Only the user's choice announces a change: the fills and
// the program's own selection stay silent, as the handlers expect.
class TKategorieBox final : public QComboBox, public TRozbalovaciZoznam {
    Q_OBJECT
public:
    explicit TKategorieBox(QWidget* rodic = nullptr);

    void Vycisti() override;
    void PridajPolozku(const std::string& text) override;
    void NastavVybranyIndex(int32_t index) override;

    // The text of the selected item, or of the edit field when the box is
    // editable; empty when nothing is selected.
    std::string VybranyText() const;
    // Selects the first item equal to the text byte for byte; false when no
    // item is.
    bool VyberText(const std::string& text);

signals:
    // The user picked another item.
    void zmenenyVyber();

private:
    std::string bajtyPolozky(int i) const;
};
