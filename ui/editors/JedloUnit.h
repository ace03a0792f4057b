#pragma once

#include "ui/editors/record_editor.h"
#include "ui/widgets/text_box.h"

#include <optional>
#include <string>

class QSpinBox;
class TJedlo;

// The meal editor: adds a new meal or changes the one chosen in the main
// window's meal list.
class TJedloForm final : public TEditorZaznamu {
    Q_OBJECT
public:
    explicit TJedloForm(TKontextProgramu& program);

    // Opens the editor on a new meal filled in from a recipe read elsewhere,
    // for the user to check and save as any new meal.
    struct TPredvyplnene {
        QString Nazov;
        QString Kategoria;
        QString Potraviny;
        int Porcie = 0;
        QString Postup;
    };
    void OtvorPredvyplnene(const TPredvyplnene& jedlo);

    QLabel* PotravinyLabel = nullptr;
    TTextovyBox* PotravinyMemo = nullptr;
    // The recipe, below the fields above: the portions (0 shows as
    // "neuvedené") and the method, which spans the picture column as well
    // when the window is at its full width.
    QLabel* PorcieLabel = nullptr;
    QSpinBox* PorcieSpinBox = nullptr;
    QLabel* PostupLabel = nullptr;
    TTextovyBox* PostupMemo = nullptr;

    static constexpr int PlnaSirka = 483;
    static constexpr int UzkaSirka = 280;
    // The fields above end at 241, as the window did before the recipe came.
    static constexpr int Vyska = 448;

private:
    bool MaZaznam(const TDatabaza& db, int32_t index) const override;
    void VypisVolby(const TDatabaza& db) override;
    void VycistiPolia() override;
    TSpolocnePolia VyplnPolia(const TDatabaza& db, int32_t index) override;
    bool Uloz(TDatabaza& db, const TZadanePolia& zadane) override;
    void ZmenaSirky(bool sObrazkom) override;
    // Adds or changes the meal; the message that says why it was refused, or
    // nothing.
    QString ulozJedlo(TDatabaza& db, const TZadanePolia& zadane, const std::string& potraviny, TJedlo* upravovane);

    // The ingredient text to save: what the user typed, read piece by piece,
    // after asking whether to save it without the pieces that could not be
    // read. Nothing when it is not to be saved (the user has been told).
    std::optional<std::string> PripravenePotraviny(const std::string& napisane, const TJedlo* upravovane);
};
