#pragma once

#include "core/week_plan.h"
#include "ui/main/record_kind.h"

#include <cstdint>
#include <string>
#include <string_view>

class QString;
class QWidget;
class TDatabaza;
class TDialogy;
class TJedlo;

// What the windows beside the main one need from it: the open database, the
// program's dialogs, and the two lists, which they refill after a change and
// select a record in. The main window gives it; the other windows know the
// main window only through it.
class TKontextProgramu {
public:
    // The window the others are children of and come up centred over.
    virtual QWidget& HlavneOkno() = 0;
    // Null while no database is open.
    virtual TDatabaza* Databaza() const = 0;
    virtual TDialogy& Dialogy() const = 0;

    // The category chosen in this kind's box, empty when the box is empty.
    virtual std::string VybranaKategoria(TDruhZaznamu druh) const = 0;
    // Refills the lists after an editor saved a record of this kind: the
    // category boxes, the category filters, both lists and the status bar.
    // `kategoria` is the category that was chosen in this kind's box before
    // the save.
    virtual void ObnovPoUlozeni(TDruhZaznamu druh, const std::string& kategoria) = 0;
    // Refills everything that shows the data after a change that no editor
    // made, as after an edit.
    virtual void ObnovPoZmene() = 0;
    // Refills one list as it stands, after a setting changed how its lines
    // read.
    virtual void Vypis(TDruhZaznamu druh) = 0;
    // Selects the record of this folded name alone and scrolls it into view;
    // nothing when the list does not show it.
    virtual void UkazZaznam(TDruhZaznamu druh, std::string_view skladanyNazov) = 0;
    // Cooks the meal of a slot of the kept plan as the main window cooks a
    // selected meal, with the same questions, and ticks that slot in the same
    // step.
    virtual void UvarJedloPlanu(const TJedlo& jedlo, TMiestoChodu chod) = 0;
    // The count of people the meal plan is bought and cooked for; 0 for the
    // meals as written.
    virtual int PocetOsob() const = 0;
    // Shows the window that orders the sections of the household's shop.
    virtual void UkazPoradieOddeleni() = 0;
    // Tells in a notice over the bottom of the main window what was done; it
    // fades by itself and asks nothing.
    virtual void UkazOznamenie(const QString& text) = 0;

    // The search: the first position selected in the list (-1 when none),
    // and the position it found, selected alone. Only the selection moves:
    // no list handler runs, so no filter follows it.
    virtual int32_t PrvaVybranaPozicia(TDruhZaznamu druh) const = 0;
    virtual void VyberLen(TDruhZaznamu druh, int32_t pozicia) = 0;

protected:
    ~TKontextProgramu() = default;
};
