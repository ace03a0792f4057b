// The units as people type them in a meal's foods, written as the file knows
// them, and why a typed piece could not be read.

#include "core/input_rules.h"
#include "core/unit_spellings.h"
#include "core/unread_reasons.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

// Spellings are matched without regard to case and may end in one dot. Word forms map to the same
// unit, for example "dekagramov" to dag. A second dot, a trailing blank or an unknown word gives
// nullopt.
TEST(UnitSpellings, EverySpellingGivesTheUnitTheFileKnows) {
    const struct {
        const char* zapis;
        std::optional<std::string_view> jednotka;
    } pripady[] = {
        {"g", "g"},
        {"gram", "g"},
        {"gramy", "g"},
        {"gramov", "g"},
        {"G", "g"},
        {"dag", "dag"},
        {"dkg", "dag"},
        {"DKG", "dag"},
        {"dkg.", "dag"},
        {"dekagramov", "dag"},
        {"kg", "kg"},
        {"Kg", "kg"},
        {"kilo", "kg"},
        {"kilogram", "kg"},
        {"kilogramy", "kg"},
        {"kilogramov", "kg"},
        {"kg.", "kg"},
        {"l", "l"},
        {"L", "l"},
        {"liter", "l"},
        {"litre", "l"},
        {"litra", "l"},
        {"litrov", "l"},
        {"Litrov.", "l"},
        {"dl", "dl"},
        {"dl.", "dl"},
        {"deciliter", "dl"},
        {"ml", "ml"},
        {"ml.", "ml"},
        {"ML", "ml"},
        {"ks", "ks"},
        {"KS", "ks"},
        {"ks.", "ks"},
        {"kus", "ks"},
        {"kusy", "ks"},
        {"kusov", "ks"},
        {"Kusov", "ks"},
        // Anything else stays unknown.
        {"hrnček", std::nullopt},
        {"ks..", std::nullopt},
        {".", std::nullopt},
        {"", std::nullopt},
        {"k", std::nullopt},
        {"kgs", std::nullopt},
        {"lyžica", std::nullopt},
        {"dkg ", std::nullopt},
    };
    // The spelling is quoted in the failure message, so empty and blank-ended inputs can be seen.
    for (const auto& p : pripady)
        EXPECT_EQ(JednotkaZoZapisu(p.zapis), p.jednotka) << '"' << p.zapis << '"';
}

// Only a unit word that follows a quantity, which itself follows a name, is replaced. In "Kus mäsa
// 1 kus" only the last word changes. The blanks and the carriage return stay in place.
TEST(UnitSpellings, OnlyTheUnitAfterAQuantityIsRewritten) {
    const struct {
        const char* kus;
        const char* prepisany;
    } pripady[] = {
        {"Múka 20 dkg", "Múka 20 dag"},
        {"Mlieko 1 liter", "Mlieko 1 l"},
        {"Mlieko 0,5 litra", "Mlieko 0,5 l"},
        {"Vajcia 10 kusov", "Vajcia 10 ks"},
        {"Chlieb 2 KS", "Chlieb 2 ks"},
        {"Syr 20 DAG.", "Syr 20 dag"},
        // Blank and control bytes around it stay where they are.
        {"  Múka   20   dkg \r", "  Múka   20   dag \r"},
        // A name that holds a unit's word keeps it.
        {"Kilo chleba 2 ks", "Kilo chleba 2 ks"},
        {"Kus mäsa 1 kus", "Kus mäsa 1 ks"},
        // No quantity before it, or no name before the quantity: not a unit.
        {"Chlieb kus", "Chlieb kus"},
        {"2 kusy", "2 kusy"},
        {"kusy", "kusy"},
        {"Chlieb 2kusy", "Chlieb 2kusy"},
        {"Mlieko 1 hrnček", "Mlieko 1 hrnček"},
        {"", ""},
    };
    // Quoted for the same reason: to show blanks in failures.
    for (const auto& p : pripady)
        EXPECT_EQ(PrepisJednotkuKusu(p.kus), p.prepisany) << '"' << p.kus << '"';
}

// Pieces are split on newlines and commas, and fractions become whole numbers in a smaller unit:
// 0,5 l is 5 dl and 0,25 kg is 25 dag.
TEST(UnitSpellings, TypedFoodsReadWithTheEverydaySpellings) {
    const TNapisanePotraviny v =
        PrecitajNapisanePotraviny("Múka 20 dkg\nMlieko 0,5 litra, Vajcia 3 kusy\nMaslo 0,25 kilo, Soľ 5 gramov");
    EXPECT_EQ(v.Precitane, "Múka 20 dag, Mlieko 5 dl, Vajcia 3 ks, Maslo 25 dag, Soľ 5 g");
    // Every piece was read, so nothing is left unread.
    EXPECT_TRUE(v.Neprecitane.empty());
}

// A word quantity or a negative one counts as missing. "0,5 ks" has no smaller unit to make it
// whole, and 1,2345 kg is 1234,5 g, which is not whole in any of the units.
TEST(UnreadReasons, EachPieceSaysWhyItWasNotRead) {
    // The known units are appended to each reason that concerns a unit.
    const std::string jednotky = "Jednotky: g, dag, kg, ml, dl, l, ks.";
    const struct {
        const char* kus;
        std::string dovod;
    } pripady[] = {
        {"Mlieko 1 hrnček", "Neznáma jednotka „hrnček“. " + jednotky},
        {"Mlieko 1 l polotučné", "Neznáma jednotka „l polotučné“. " + jednotky},
        {"Chlieb", "Chýba množstvo."},
        {"Chlieb dva ks", "Chýba množstvo."},
        {"Chlieb -2 ks", "Chýba množstvo."},
        {"2 ks", "Chýba názov."},
        {"Mlieko 1", "Chýba jednotka. " + jednotky},
        {"Chlieb 2ks", "Medzi množstvom a jednotkou chýba medzera."},
        {"Múka 20dkg", "Medzi množstvom a jednotkou chýba medzera."},
        {"Vajcia 0,5 ks", "Množstvo sa nedá zapísať celým číslom."},
        {"Múka 1,2345 kg", "Množstvo sa nedá zapísať celým číslom."},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(DovodNeprecitania(p.kus), p.dovod) << '"' << p.kus << '"';

    // A unit of a megabyte is named as a name is in a message.
    const std::string dlha = DovodNeprecitania("Mlieko 1 " + std::string(1'000'000, 'x'));
    EXPECT_EQ(dlha, "Neznáma jednotka „" + std::string(79, 'x') + "…“. " + jednotky);
}

TEST(UnreadReasons, TheQuestionGivesTheReasonAfterEachPiece) {
    // The question lists each unread piece with its reason after a dash, then the read foods, then
    // asks whether to save the meal anyway.
    EXPECT_EQ(OtazkaNaNeprecitanePotraviny({"Múka 25 dag", {"Mlieko 1 hrnček", "Chlieb"}}),
              "Niektoré potraviny sa nedali prečítať:\n"
              "Mlieko 1 hrnček – Neznáma jednotka „hrnček“. Jednotky: g, dag, kg, ml, dl, l, ks.\n"
              "Chlieb – Chýba množstvo.\n"
              "\n"
              "Prečítané: Múka 25 dag\n"
              "\n"
              "Uložiť jedlo aj tak?");
}

} // namespace
