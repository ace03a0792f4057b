// Cooking the meals selected in the meal list, from the actions menu and the
// list's context menu, and the context menu itself.

#include "core/database.h"
#include "core/history_texts.h"
#include "core/notice_texts.h"
#include "core/recipe_limits.h"
#include "core/shown_names.h"
#include "core/stock_changes.h"
#include "core/stock_check.h"
#include "core/stock_shortage.h"
#include "ui/main/MainUnit.h"
#include "ui/plan/JedListokUnit.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/left_out_message.h"
#include "ui/platform/text_conversion.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/list_box.h"

#include <QAction>
#include <QMenu>
#include <QSpinBox>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

const QString nadpisVarenia = QStringLiteral("Uvariť jedlo");

// At most this many short foods are listed in the question; a meal of a
// pasted page of foods must not make a box taller than the screen.
constexpr size_t najviacChybajucich = 10;

// The meals selected in the list, in list order. One walk along the visible
// meals, so that a selection of every meal costs what the list holds.
std::vector<TJedlo*> VybraneJedla(const TDatabaza& db, const TZoznamBox& zoznam) {
    return VybraneZaznamy(db.ZobrazeneJedla(), zoznam.VyberPoloziek());
}

// A meal to cook, and for how many portions (0: as its ingredients are
// written).
struct TVarenie {
    const TJedlo* jedlo;
    int porcie;

    // Whether the stock falls short of it, weighed as cooking takes it.
    bool Chyba(const TDatabaza& db) const {
        return porcie > 0 ? !ChybajucePotraviny(db, jedlo->Potraviny, porcie, jedlo->Porcie).empty()
                          : !MaDostatokPotravin(db, jedlo->Potraviny);
    }
};

QString OtazkaNaJedlo(const TDatabaza& db, const TVarenie& varenie) {
    const TJedlo& jedlo = *varenie.jedlo;
    QString text = QStringLiteral("Na jedlo „%1“ nie je doma dosť potravín.").arg(ZUtf8(NazovDoSpravy(jedlo.Nazov)));
    const std::vector<std::string> chybajuce = ChybajucePotraviny(db, jedlo.Potraviny, varenie.porcie, jedlo.Porcie);
    for (size_t i = 0; i < chybajuce.size() && i < najviacChybajucich; ++i)
        text += QLatin1Char('\n') + ZUtf8(chybajuce[i]);
    if (chybajuce.size() > najviacChybajucich)
        text += QStringLiteral("\n… a ďalšie (%1)").arg(chybajuce.size() - najviacChybajucich);
    return text + QStringLiteral("\n\nUvariť ho aj tak? Chýbajúce potraviny budú mať v zásobách 0.");
}

// The questions about the meals the stock does not cover, in one cooking.
// While more such meals are to come, the question offers answers that
// settle them all, and Zrušiť, which stops the cooking there.
class TOtazkyVarenia {
public:
    TOtazkyVarenia(TDialogy& dialogy, QWidget* okno) : dialogy_(dialogy), okno_(okno) {}

    // Whether to cook this meal; nothing when the user stopped the cooking.
    // `dalsie()` tells whether another meal will be asked about; it is asked
    // only while no answer has settled the rest.
    template <typename TDalsie>
    std::optional<bool> Varit(const TDatabaza& db, const TVarenie& varenie, const TDalsie& dalsie) {
        if (preVsetky_ != TPreVsetky::Nerozhodnute)
            return preVsetky_ == TPreVsetky::Varit;
        const QString otazka = OtazkaNaJedlo(db, varenie);
        if (!dalsie())
            return dialogy_.Sprava(okno_, nadpisVarenia, otazka, TIkonaSpravy::Otazka, TTlacidlaSpravy::AnoNie) ==
                   TOdpovedSpravy::Ano;
        const QStringList tlacidla = {QStringLiteral("&Áno"), QStringLiteral("Áno pre &všetky"), QStringLiteral("&Nie"),
                                      QStringLiteral("Nie pre všetk&y"), QStringLiteral("&Zrušiť")};
        switch (dialogy_.Volba(okno_, nadpisVarenia, otazka, TIkonaSpravy::Otazka, tlacidla, 0, 4)) {
        case 0:
            return true;
        case 1:
            preVsetky_ = TPreVsetky::Varit;
            return true;
        case 2:
            return false;
        case 3:
            preVsetky_ = TPreVsetky::Nevarit;
            return false;
        default:
            return std::nullopt;
        }
    }

private:
    TDialogy& dialogy_;
    QWidget* okno_;
    // Whether an answer has settled the meals still to come, and how.
    enum class TPreVsetky { Nerozhodnute, Varit, Nevarit };
    TPreVsetky preVsetky_ = TPreVsetky::Nerozhodnute;
};

// The portions of each meal that gives them, asked one meal after another
// before anything is cooked: nothing when the user cancelled one, and then
// nothing is cooked. The meal plan's count of people comes preset when it
// is set, else the meal's own portions. With several meals the box names the
// one it asks about.
std::optional<std::vector<TVarenie>> OpytajPorcie(TDialogy& dialogy, QWidget* okno, const std::vector<TJedlo*>& jedla,
                                                  int osoby) {
    std::vector<TVarenie> varenia;
    varenia.reserve(jedla.size());
    for (const TJedlo* jedlo : jedla) {
        varenia.push_back({jedlo, 0});
        if (jedlo->Porcie <= 0)
            continue;
        QString vyzva = QStringLiteral("Počet porcií:");
        if (jedla.size() > 1)
            vyzva.prepend(QStringLiteral("Jedlo „%1“\n").arg(ZUtf8(NazovDoSpravy(jedlo->Nazov))));
        const std::optional<int> porcie =
            dialogy.ZadajCislo(okno, nadpisVarenia, vyzva, osoby > 0 ? osoby : jedlo->Porcie, 1, NajviacPorcii);
        if (!porcie)
            return std::nullopt;
        varenia.back().porcie = *porcie;
    }
    return varenia;
}

} // namespace

void TMainForm::ObnovUvaritJedlo() {
    // Usable with no meal selected too: it then says what it needs.
    AkcieUvaritJedloItem->setEnabled(odomknute_ && Databaza_);
}

void TMainForm::AkcieUvaritJedloItemClick() {
    if (!odomknute_ || !Databaza_)
        return;
    TDatabaza& db = *Databaza_;
    const std::vector<TJedlo*> jedla = VybraneJedla(db, *JedlaListBox);
    if (jedla.empty()) {
        UkazOznamenie(ZUtf8(std::string(OznamVyberteJedlo)));
        return;
    }
    UvarJedla(jedla);
}

void TMainForm::UvarJedloPlanu(const TJedlo& jedlo, TMiestoChodu chod) {
    if (!odomknute_ || !Databaza_)
        return;
    // The record is one of the open database's: the cooking takes it as the
    // meal list gives it.
    UvarJedla({Databaza_->NajdiJedlo(jedlo.SkladanyNazov())}, chod);
}

void TMainForm::UvarJedla(const std::vector<TJedlo*>& jedla, std::optional<TMiestoChodu> chod) {
    if (!Databaza_ || jedla.empty() || !jedla.front())
        return;
    TDatabaza& db = *Databaza_;
    const std::optional<std::vector<TVarenie>> varenia = OpytajPorcie(dialogy_, this, jedla, PocetOsob());
    if (!varenia)
        return;
    // Each meal is weighed against the stock the meals before it left, so a
    // meal that the earlier ones leave short is asked about too. The step is
    // named at its end, by the meals that were cooked.
    std::vector<std::string> vynechane;
    int64_t uvarene = 0;
    bool zmenene = false;
    std::string prveUvarene;
    int prvePorcie = 0;
    TOtazkyVarenia otazky(dialogy_, this);
    {
        TDatabaza::TSkupinaZmien skupina(db, std::string());
        for (size_t i = 0; i < varenia->size(); ++i) {
            const TVarenie& varenie = (*varenia)[i];
            const TJedlo& jedlo = *varenie.jedlo;
            if (varenie.Chyba(db)) {
                // Cooking only takes from the stock: a later meal short now
                // will be asked about too, so an answer may settle it.
                const auto dalsie = [&] {
                    return std::any_of(varenia->begin() + static_cast<std::ptrdiff_t>(i) + 1, varenia->end(),
                                       [&](const TVarenie& d) { return d.Chyba(db); });
                };
                const std::optional<bool> varit = otazky.Varit(db, varenie, dalsie);
                // Zrušiť: the meals cooked so far stay cooked.
                if (!varit)
                    break;
                if (!*varit)
                    continue;
            }
            TZmenaZasob zmena =
                chod ? UvarChodPlanu(db, jedlo, *chod, varenie.porcie) : UvarJedlo(db, jedlo, varenie.porcie);
            zmenene = zmenene || zmena.Zmenene;
            vynechane.insert(vynechane.end(), std::make_move_iterator(zmena.Vynechane.begin()),
                             std::make_move_iterator(zmena.Vynechane.end()));
            if (uvarene++ == 0) {
                prveUvarene = std::string(std::string_view(jedlo.Nazov));
                prvePorcie = varenie.porcie;
            }
        }
        if (uvarene == 0)
            return;
        skupina.Popis(PopisVareniaJedal(uvarene, prveUvarene, prvePorcie));
    }
    ObnovPoZmene();
    UkazOznamenie(ZUtf8(OznamVarenia(uvarene, prveUvarene, zmenene)));
    UkazVynechane(dialogy_, this, nadpisVarenia, QStringLiteral("Tieto potraviny sa nedali odpočítať zo zásob:"),
                  vynechane);
}

void TMainForm::UkazPonukuJedal(const QPoint& kde) {
    if (!odomknute_ || !Databaza_)
        return;
    // A right click selects the item under it, or keeps a selection it falls
    // in; on empty space with nothing selected there is nothing to offer.
    const int32_t vybrane = JedlaListBox->PocetVybranych();
    if (vybrane == 0)
        return;
    JedlaPopupUvaritItem->setEnabled(true);
    JedlaPopupUpravitItem->setEnabled(vybrane == 1);
    JedlaPopupOdstranitItem->setEnabled(true);
    JedlaPopupReceptItem->setEnabled(vybrane == 1);
    JedlaPopupMenu->popup(JedlaListBox->viewport()->mapToGlobal(kde));
}
