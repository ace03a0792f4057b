#pragma once

#include "ui/editors/record_editor.h"
#include "ui/widgets/text_box.h"

#include <optional>
#include <string>

class TJedlo;

// The meal editor: adds a new meal or changes the one chosen in the main
// window's meal list.
class TJedloForm final : public TEditorZaznamu {
    Q_OBJECT
public:
    explicit TJedloForm(TKontextProgramu& program);

    QLabel* PotravinyLabel = nullptr;
    TTextovyBox* PotravinyMemo = nullptr;

    static constexpr int PlnaSirka = 483;
    static constexpr int UzkaSirka = 280;

private:
    bool MaZaznam(const TDatabaza& db, int32_t index) const override;
    void VypisVolby(const TDatabaza& db) override;
    void VycistiPolia() override;
    TSpolocnePolia VyplnPolia(const TDatabaza& db, int32_t index) override;
    bool Uloz(TDatabaza& db, const TZadanePolia& zadane) override;

    // The ingredient text to save: what the user typed, read piece by piece,
    // after asking whether to save it without the pieces that could not be
    // read. Nothing when it is not to be saved (the user has been told).
    std::optional<std::string> PripravenePotraviny(const std::string& napisane, const TJedlo* upravovane);
};
