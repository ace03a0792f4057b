#pragma once

#include "ui/editors/record_editor.h"

class QComboBox;

// The food editor: adds a new food or changes the one chosen in the main
// window's food list.
class TPotravinaForm final : public TEditorZaznamu {
    Q_OBJECT
public:
    explicit TPotravinaForm(TKontextProgramu& program);

    QLabel* MnozstvoLabel = nullptr;
    QLineEdit* MnozstvoEdit = nullptr;
    QComboBox* JednotkaMnComboBox = nullptr;

    static constexpr int PlnaSirka = 390;
    static constexpr int Vyska = 251;
    static constexpr int UzkaSirka = 192;

private:
    bool MaZaznam(const TDatabaza& db, int32_t index) const override;
    void VypisVolby(const TDatabaza& db) override;
    void VycistiPolia() override;
    TSpolocnePolia VyplnPolia(const TDatabaza& db, int32_t index) override;
    bool Uloz(TDatabaza& db, const TZadanePolia& zadane) override;
};
