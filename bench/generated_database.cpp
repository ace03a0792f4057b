/*
 * Generates a deterministic, realistic food-and-meal database for benchmarks and hands it out as
 * plain records, as a built database, as file bytes or as a cached temporary file. Names come from
 * mixed-radix combinations of small tables, spread by a bijection so that consecutive records are
 * far apart. A single seeded random stream then draws each record's other fields in a fixed order,
 * so a seed and sizes always give the same records. Meals mostly name foods already generated and
 * sometimes name a combination that no generated food has.
 */
#include "generated_database.h"

#include "core/database.h"
#include "core/folding.h"
#include "storage/database_file.h"
#include "storage/database_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numeric>
#include <random>
#include <stdexcept>
#include <tuple>
#include <unistd.h>

namespace {

// The grammatical gender of a noun decides the ending of its adjective:
// masculine, feminine, or neuter and plural (which share it here).
enum TRod { Muzsky, Zensky, Stredny };
// Unit family of a food, used as the row index into JednotkyRodiny; Hmotnost picks among kg, dag
// and g.
enum TRodina { Hmotnost, Objem, Kusy };

// One base noun: its gender picks the adjective form, its family picks the units, and kategoria
// indexes KategoriePotravin (Maslo's 15 gives "Oleje a tuky").
struct TZakladPotraviny {
    const char* nazov;
    TRod rod;
    TRodina rodina;
    int kategoria;
};

// The masculine, feminine and neuter forms, indexed by TRod in that order.
struct TPridavneMeno {
    const char* tvary[3];
};

// Indexed by TZakladPotraviny::kategoria, so the order of entries must match the numbers in
// ZakladyPotravin.
const char* const KategoriePotravin[] = {
    "Údeniny",    "Syry",          "Mliečne výrobky", "Mäso",    "Ryby",      "Zelenina", "Strukoviny",
    "Obilniny",   "Cestoviny",     "Múka a krupica",  "Pečivo",  "Sladkosti", "Ovocie",   "Orechy a semená",
    "Vajcia",     "Oleje a tuky",  "Koreniny",        "Huby",    "Nápoje",    "Alkohol",  "Čaje",
    "Káva",       "Džemy a medy",  "Konzervy",        "Mrazené", "Omáčky",    "Bylinky",  "Hydina",
    "Polotovary", "Zdravá výživa",
};

const TZakladPotraviny ZakladyPotravin[] = {
    {"Šunka", Zensky, Hmotnost, 0},      {"Syr", Muzsky, Hmotnost, 1},       {"Mlieko", Stredny, Objem, 2},
    {"Maslo", Stredny, Hmotnost, 15},    {"Jogurt", Muzsky, Kusy, 2},        {"Tvaroh", Muzsky, Hmotnost, 2},
    {"Smotana", Zensky, Objem, 2},       {"Bryndza", Zensky, Hmotnost, 1},   {"Klobása", Zensky, Hmotnost, 0},
    {"Slanina", Zensky, Hmotnost, 0},    {"Saláma", Zensky, Hmotnost, 0},    {"Kuracie prsia", Stredny, Hmotnost, 27},
    {"Karé", Stredny, Hmotnost, 3},      {"Hovädzie", Stredny, Hmotnost, 3}, {"Mleté mäso", Stredny, Hmotnost, 3},
    {"Pstruh", Muzsky, Kusy, 4},         {"Losos", Muzsky, Hmotnost, 4},     {"Kapor", Muzsky, Kusy, 4},
    {"Paradajky", Stredny, Hmotnost, 5}, {"Zemiaky", Stredny, Hmotnost, 5},  {"Cibuľa", Zensky, Kusy, 5},
    {"Cesnak", Muzsky, Kusy, 5},         {"Mrkva", Zensky, Hmotnost, 5},     {"Petržlen", Muzsky, Hmotnost, 5},
    {"Kapusta", Zensky, Kusy, 5},        {"Karfiol", Muzsky, Kusy, 5},       {"Brokolica", Zensky, Kusy, 5},
    {"Paprika", Zensky, Kusy, 5},        {"Uhorky", Stredny, Kusy, 5},       {"Šošovica", Zensky, Hmotnost, 6},
    {"Fazuľa", Zensky, Hmotnost, 6},     {"Hrach", Muzsky, Hmotnost, 6},     {"Ryža", Zensky, Hmotnost, 7},
    {"Cestoviny", Stredny, Hmotnost, 8}, {"Múka", Zensky, Hmotnost, 9},      {"Krupica", Zensky, Hmotnost, 9},
    {"Vločky", Stredny, Hmotnost, 7},    {"Chlieb", Muzsky, Kusy, 10},       {"Rožky", Stredny, Kusy, 10},
    {"Cukor", Muzsky, Hmotnost, 11},     {"Med", Muzsky, Hmotnost, 22},      {"Džem", Muzsky, Hmotnost, 22},
    {"Čokoláda", Zensky, Kusy, 11},      {"Jablká", Stredny, Hmotnost, 12},  {"Hrušky", Stredny, Hmotnost, 12},
    {"Slivky", Stredny, Hmotnost, 12},   {"Čerešne", Stredny, Hmotnost, 12}, {"Jahody", Stredny, Hmotnost, 12},
    {"Orechy", Stredny, Hmotnost, 13},   {"Mak", Muzsky, Hmotnost, 13},      {"Vajcia", Stredny, Kusy, 14},
    {"Olej", Muzsky, Objem, 15},         {"Ocot", Muzsky, Objem, 23},        {"Soľ", Zensky, Hmotnost, 16},
    {"Korenie", Stredny, Hmotnost, 16},  {"Huby", Stredny, Hmotnost, 17},    {"Špenát", Muzsky, Hmotnost, 24},
    {"Tekvica", Zensky, Kusy, 5},        {"Kukurica", Zensky, Hmotnost, 23}, {"Čaj", Muzsky, Kusy, 20},
    {"Káva", Zensky, Hmotnost, 21},      {"Víno", Stredny, Objem, 19},       {"Pivo", Stredny, Objem, 19},
    {"Džús", Muzsky, Objem, 18},         {"Kečup", Muzsky, Hmotnost, 25},    {"Pažítka", Zensky, Kusy, 26},
    {"Kačica", Zensky, Kusy, 27},        {"Pizza", Zensky, Kusy, 28},        {"Granola", Zensky, Hmotnost, 29},
};

// Forty adjectives, the middle digit of a food combination.
const TPridavneMeno PridavneMena[] = {
    {{"čerstvý", "čerstvá", "čerstvé"}},
    {{"údený", "údená", "údené"}},
    {{"domáci", "domáca", "domáce"}},
    {{"výberový", "výberová", "výberové"}},
    {{"jemný", "jemná", "jemné"}},
    {{"pikantný", "pikantná", "pikantné"}},
    {{"sušený", "sušená", "sušené"}},
    {{"mrazený", "mrazená", "mrazené"}},
    {{"nízkotučný", "nízkotučná", "nízkotučné"}},
    {{"plnotučný", "plnotučná", "plnotučné"}},
    {{"celozrnný", "celozrnná", "celozrnné"}},
    {{"hladký", "hladká", "hladké"}},
    {{"krájaný", "krájaná", "krájané"}},
    {{"strúhaný", "strúhaná", "strúhané"}},
    {{"mletý", "mletá", "mleté"}},
    {{"sladký", "sladká", "sladké"}},
    {{"kyslý", "kyslá", "kyslé"}},
    {{"slaný", "slaná", "slané"}},
    {{"nakladaný", "nakladaná", "nakladané"}},
    {{"dusený", "dusená", "dusené"}},
    {{"pečený", "pečená", "pečené"}},
    {{"varený", "varená", "varené"}},
    {{"tmavý", "tmavá", "tmavé"}},
    {{"svetlý", "svetlá", "svetlé"}},
    {{"zelený", "zelená", "zelené"}},
    {{"červený", "červená", "červené"}},
    {{"žltý", "žltá", "žlté"}},
    {{"biely", "biela", "biele"}},
    {{"horský", "horská", "horské"}},
    {{"sedliacky", "sedliacka", "sedliacke"}},
    {{"tradičný", "tradičná", "tradičné"}},
    {{"prémiový", "prémiová", "prémiové"}},
    {{"lúčny", "lúčna", "lúčne"}},
    {{"ovčí", "ovčia", "ovčie"}},
    {{"kozí", "kozia", "kozie"}},
    {{"kravský", "kravská", "kravské"}},
    {{"babičkin", "babičkina", "babičkine"}},
    {{"ľahký", "ľahká", "ľahké"}},
    {{"bio", "bio", "bio"}},
    {{"farmársky", "farmárska", "farmárske"}},
};

// Where a food comes from, as shops label it: a region, a town or a maker.
const char* const Povod[] = {
    "Orava",    "Liptov",      "Spiš",     "Tatry",    "Kysuce",   "Záhorie",    "Turiec",  "Gemer",
    "Šariš",    "Zemplín",     "Tekov",    "Hont",     "Novohrad", "Detva",      "Myjava",  "Senica",
    "Nitra",    "Žilina",      "Levoča",   "Poprad",   "Brezno",   "Púchov",     "Trnava",  "Skalica",
    "Modra",    "Pezinok",     "Malacky",  "Bardejov", "Humenné",  "Rožňava",    "Lučenec", "Zvolen",
    "Kremnica", "Štiavnica",   "Piešťany", "Galanta",  "Komárno",  "Levice",     "Čadca",   "Námestovo",
    "Tvrdošín", "Dolný Kubín", "Martin",   "Prešov",   "Košice",   "Michalovce", "Snina",   "Stropkov",
};

// Drawn uniformly for each meal, unrelated to the meal's name.
const char* const KategorieJedal[] = {
    "Raňajky",
    "Polievky",
    "Hlavné jedlá",
    "Večere",
    "Bezmäsité jedlá",
    "Dezerty",
    "Šaláty",
    "Múčniky",
    "Prílohy",
    "Nátierky",
    "Omáčky",
    "Zapekané jedlá",
    "Cestovinové jedlá",
    "Rybie jedlá",
    "Hydinové jedlá",
    "Bravčové jedlá",
    "Hovädzie jedlá",
    "Z mletého mäsa",
    "Zeleninové jedlá",
    "Koláče",
    "Torty",
    "Nápoje",
    "Predjedlá",
    "Grilovanie",
    "Vianočné jedlá",
    "Veľkonočné jedlá",
    "Detské jedlá",
    "Diétne jedlá",
    "Rýchle jedlá",
    "Olovrant",
};

// Sixty meal bases, the lowest digit of a meal combination.
const char* const ZakladyJedal[] = {
    "Kapustnica",
    "Halušky",
    "Guláš",
    "Vyprážaný syr",
    "Rezeň",
    "Pirohy",
    "Palacinky",
    "Lokše",
    "Šúľance",
    "Fazuľovica",
    "Držková",
    "Cesnačka",
    "Hŕstková",
    "Zemiaková placka",
    "Kuracie stehná",
    "Pečená kačica",
    "Sviečková",
    "Rizoto",
    "Špagety",
    "Lasagne",
    "Omeleta",
    "Praženica",
    "Ovsená kaša",
    "Krupicová kaša",
    "Chlebíčky",
    "Koláč",
    "Bábovka",
    "Štrúdľa",
    "Šalát",
    "Pstruh",
    "Bravčové ražniči",
    "Karbonátky",
    "Fašírky",
    "Sekaná",
    "Francúzske zemiaky",
    "Lečo",
    "Paprikáš",
    "Perkelt",
    "Segedín",
    "Zapekané cestoviny",
    "Buchty",
    "Dukátové buchtičky",
    "Knedle",
    "Rezance",
    "Tekvicová polievka",
    "Šošovicová polievka",
    "Hrachová kaša",
    "Hubová omáčka",
    "Paradajková polievka",
    "Brokolicový krém",
    "Špenátové halušky",
    "Kuracie rizoto",
    "Grilovaný losos",
    "Musli",
    "Tvarohová nátierka",
    "Vajíčková nátierka",
    "Jablková žemľovka",
    "Makovník",
    "Orechovník",
    "Medovník",
};

// The middle digit of a meal combination.
const char* const Sposoby[] = {
    "na smotane",   "s cibuľkou",   "so slaninou", "s hubami",   "na masle",  "po domácky", "po slovensky",
    "po záhorácky", "po liptovsky", "po oravsky",  "po spišsky", "s knedľou", "s ryžou",    "so zemiakmi",
    "s kapustou",   "na víne",      "s bryndzou",  "s tvarohom", "s makom",   "s orechmi",  "s džemom",
    "s medom",      "s cesnakom",   "s paprikou",  "na pive",    "s kôprom",  "s pažítkou", "so syrom",
    "so šunkou",    "so špenátom",  "s hráškom",   "s mrkvou",   "na kmíne",  "s jablkami", "s hruškami",
    "so slivkami",  "bez lepku",    "pre deti",    "na grile",   "z rúry",
};

// The highest digit of a meal combination.
const char* const Autori[] = {
    "od Zuzky",  "od Mišky",  "od Janka",  "od Peťa",   "od Katky",  "od Evky",   "od Ďura",    "od Šimona",
    "od Ľuby",   "od Táni",   "od Ivety",  "od Mareka", "od Jožka",  "od Anky",   "od Soni",    "od Ľuda",
    "od babky",  "od deda",   "od mamy",   "od tety",   "od strýka", "od susedy", "od Čaba",    "od Žofky",
    "od Dášky",  "od Vierky", "od Oľgy",   "od Rada",   "od Tibora", "od Ondra",  "od Štefana", "od Pavla",
    "od Heleny", "od Jarky",  "od Zdenky", "od Milana", "od Romana", "od Dušana", "od Ľubice",  "od Miriam",
    "od Niny",   "od Saši",   "od Tomáša", "od Vlada",  "od Igora",  "od Ňaňky",  "od Bety",    "od Stana",
};

// The pieces row repeats one unit, so every family still takes exactly one cislo(3) draw and the
// random stream stays aligned.
constexpr const char* JednotkyRodiny[3][3] = {{"kg", "dag", "g"}, {"l", "dl", "ml"}, {"ks", "ks", "ks"}};

// Element count of an array as int64_t, so the combination arithmetic stays signed 64-bit.
template <typename T, size_t N> constexpr int64_t pocet(const T (&)[N]) {
    return static_cast<int64_t>(N);
}

// 69 bases times 40 adjectives times 48 origins gives 132,480 distinct food names.
constexpr int64_t KombinaciiPotravin = pocet(ZakladyPotravin) * pocet(PridavneMena) * pocet(Povod);
constexpr int64_t KombinaciiJedal = pocet(ZakladyJedal) * pocet(Sposoby) * pocet(Autori);

// A bijection of 0..n-1 that scatters neighbours, so that the n first
// numbers give names from all over the table and records arrive unsorted.
int64_t rozhod(int64_t i, int64_t n, uint32_t semienko) {
    // Starting multiplier; it is stepped by 2 until it shares no factor with n, which makes i*a
    // mod n a permutation of 0..n-1.
    int64_t a = 7919;
    while (std::gcd(a, n) != 1)
        a += 2;
    // Adding the seed only rotates the permutation. With n = 10 and seed 2024: i = 0 gives 4, i =
    // 1 gives 9943 % 10 = 3.
    return (i * a + semienko) % n;
}

struct TPotravinaPlanu {
    int64_t kombinacia;
};

// Reads the combination as mixed-radix digits, base first. Example: 70 gives z = 1 (Syr,
// masculine), p = 70 / 69 % 40 = 1 (údený), o = 0 (Orava), so the name is "Syr údený Orava".
std::string nazovPotraviny(int64_t kombinacia) {
    const int64_t z = kombinacia % pocet(ZakladyPotravin);
    const int64_t p = kombinacia / pocet(ZakladyPotravin) % pocet(PridavneMena);
    const int64_t o = kombinacia / pocet(ZakladyPotravin) / pocet(PridavneMena);
    const TZakladPotraviny& zaklad = ZakladyPotravin[z];
    return std::string(zaklad.nazov) + " " + PridavneMena[p].tvary[zaklad.rod] + " " + Povod[o];
}

// Uses the same lowest digit as nazovPotraviny, so an ingredient's units match its food's family.
const TZakladPotraviny& zakladPotraviny(int64_t kombinacia) {
    return ZakladyPotravin[kombinacia % pocet(ZakladyPotravin)];
}

// Same digit scheme as foods: base, then way of cooking, then author.
std::string nazovJedla(int64_t kombinacia) {
    const int64_t z = kombinacia % pocet(ZakladyJedal);
    const int64_t s = kombinacia / pocet(ZakladyJedal) % pocet(Sposoby);
    const int64_t a = kombinacia / pocet(ZakladyJedal) / pocet(Sposoby);
    return std::string(ZakladyJedal[z]) + " " + Sposoby[s] + " " + Autori[a];
}

// A relative picture path made from the folded name: plain letters, dashes.
std::string obrazok(const char* priecinok, const std::string& nazov, const char* pripona) {
    // The path is folded first and then has blanks turned into dashes, so it has no spaces.
    std::string cesta = std::string(priecinok) + "/";
    for (char c : BezDiakritiky(nazov))
        cesta += c == ' ' ? '-' : c;
    return cesta + pripona;
}

// Calls `potravina` for each food and `jedlo` for each meal, in the order the
// database is built.
template <typename Potravina, typename Jedlo>
void generuj(const TGenerovanaDatabaza& p, Potravina potravina, Jedlo jedlo) {
    // Foods are capped at nine tenths of the combinations so that at least 13,248 names stay free
    // for unknown ingredients and cislo(neznamych) never gets zero. Meals may use every
    // combination because rozhod keeps them distinct.
    if (p.potravin < 0 || p.jedal < 0 || p.potravin > KombinaciiPotravin * 9 / 10 || p.jedal > KombinaciiJedal)
        throw std::invalid_argument("generated database: too many records for the name tables");
    // Every value comes from this one stream in a fixed order, so adding, removing or reordering a
    // draw changes every record after it.
    std::mt19937_64 nahoda(p.semienko);
    // Needs n > 0; the modulo bias is irrelevant for test data.
    const auto cislo = [&nahoda](int64_t n) { return static_cast<int64_t>(nahoda() % static_cast<uint64_t>(n)); };

    // Units of the foods, for ingredients to ask in the same family.
    std::vector<int64_t> kombinacie(static_cast<size_t>(p.potravin));
    // Indices 0..potravin-1 through the bijection give potravin distinct food names.
    for (int64_t i = 0; i < p.potravin; ++i) {
        // Kept so meals can name foods that really exist.
        const int64_t k = rozhod(i, KombinaciiPotravin, p.semienko);
        kombinacie[static_cast<size_t>(i)] = k;
        const TZakladPotraviny& zaklad = zakladPotraviny(k);
        const std::string nazov = nazovPotraviny(k);
        // One food in ten is out of stock; one in twenty has no category;
        // one in ten has a picture.
        const int32_t mnozstvo = cislo(10) == 0 ? 0 : static_cast<int32_t>(1 + cislo(2000));
        // The category follows the base noun, with one food in twenty left without one.
        const std::string kategoria = cislo(20) == 0 ? "" : KategoriePotravin[zaklad.kategoria];
        // One of the three units of the food's family, chosen at random.
        const char* jednotka = JednotkyRodiny[zaklad.rodina][cislo(3)];
        // The picture draw happens for every food, even though only about one in ten gets a path.
        potravina(nazov, kategoria, mnozstvo, jednotka, cislo(10) == 0 ? obrazok("potraviny", nazov, ".jpg") : "");
    }

    // Names that no food of the database has: the combinations after the
    // foods' own in the same scattered order.
    const int64_t neznamych = KombinaciiPotravin - p.potravin;
    // Meals use their own bijection over the meal combinations.
    for (int64_t i = 0; i < p.jedal; ++i) {
        const std::string nazov = nazovJedla(rozhod(i, KombinaciiJedal, p.semienko));
        std::string text;
        const int64_t ingrediencii = 3 + cislo(5);
        for (int64_t j = 0; j < ingrediencii; ++j) {
            // With no foods every ingredient is unknown. Otherwise about 19 in 20 name a generated
            // food.
            const bool znama = p.potravin > 0 && cislo(20) != 0;
            // Unknown names take bijection indices from potravin upwards, which no food used, so
            // they never match a generated food's name.
            const int64_t k = znama ? kombinacie[static_cast<size_t>(cislo(p.potravin))]
                                    : rozhod(p.potravin + cislo(neznamych), KombinaciiPotravin, p.semienko);
            std::string ingrediencia = nazovPotraviny(k);
            // Now and then written without accents or in lower case, as
            // users type; it still folds like the food's name.
            if (cislo(20) == 0)
                ingrediencia = NahradZnaky(ingrediencia);
            else if (cislo(20) == 0 && ingrediencia[0] >= 'A' && ingrediencia[0] <= 'Z')
                ingrediencia[0] = static_cast<char>(ingrediencia[0] + 32);
            // Ingredients are joined as "name amount unit", separated by ", ".
            if (j)
                text += ", ";
            // The amount runs from 1 to 500 in a unit of the ingredient's family.
            text += ingrediencia + " " + std::to_string(1 + cislo(500)) + " " +
                    JednotkyRodiny[zakladPotraviny(k).rodina][cislo(3)];
        }
        const std::string kategoria = cislo(20) == 0 ? "" : KategorieJedal[cislo(pocet(KategorieJedal))];
        // About one meal in ten gets a .png picture under "jedla".
        jedlo(nazov, kategoria, text, cislo(10) == 0 ? obrazok("jedla", nazov, ".png") : "");
    }
}

// Files written by GenerovanySubor, keyed by seed, foods and meals. Destruction at process end
// removes them, using the error_code overload so a missing file cannot throw from the destructor.
struct TDocasneSubory {
    std::map<std::tuple<uint32_t, int64_t, int64_t>, std::string> cesty;
    ~TDocasneSubory() {
        for (const auto& [kluc, cesta] : cesty) {
            std::error_code chyba;
            std::filesystem::remove(cesta, chyba);
        }
    }
};

} // namespace

// Reserves both vectors from the requested sizes, then appends each record as generuj reports it,
// keeping the scattered order.
TGenerovaneZaznamy GenerujZaznamy(const TGenerovanaDatabaza& parametre) {
    TGenerovaneZaznamy z;
    z.potraviny.reserve(static_cast<size_t>(parametre.potravin));
    z.jedla.reserve(static_cast<size_t>(parametre.jedal));
    generuj(
        parametre,
        [&](const std::string& nazov, const std::string& kategoria, int32_t mnozstvo, const char* jednotka,
            const std::string& obrazok) {
            z.potraviny.push_back({nazov, kategoria, mnozstvo, jednotka, obrazok});
        },
        [&](const std::string& nazov, const std::string& kategoria, const std::string& text,
            const std::string& obrazok) {
            z.jedla.push_back({nazov, kategoria, text, obrazok});
        });
    return z;
}

// Feeds records in their stored order, all foods before any meal, so every build sees the same
// sequence of adds.
void PridajZaznamy(TDatabaza& databaza, const TGenerovaneZaznamy& zaznamy) {
    for (const TGenerovanaPotravina& p : zaznamy.potraviny)
        databaza.PridajPotravinu(p.nazov, p.kategoria, p.mnozstvo, p.jednotka, p.obrazok);
    for (const TGenerovaneJedlo& j : zaznamy.jedla)
        databaza.PridajJedlo(j.nazov, j.kategoria, j.potraviny, j.obrazok, false);
}

// Builds a fresh database on each call. Callers that need it more than once keep it themselves.
std::unique_ptr<TDatabaza> GenerujDatabazu(const TGenerovanaDatabaza& parametre) {
    auto db = std::make_unique<TDatabaza>(true, true, false, "Domáca kuchyňa");
    PridajZaznamy(*db, GenerujZaznamy(parametre));
    return db;
}

// Generates and serializes anew on each call, without touching the cached file.
std::string ObsahGenerovanehoSuboru(const TGenerovanaDatabaza& parametre) {
    return *VytvorObsahSuboru(*GenerujDatabazu(parametre));
}

const std::string& GenerovanySubor(const TGenerovanaDatabaza& parametre) {
    // Static, so files stay cached for the whole process and are removed at normal exit.
    static TDocasneSubory subory;
    // operator[] inserts an empty path on first request; empty means no file has been written yet.
    std::string& cesta = subory.cesty[{parametre.semienko, parametre.potravin, parametre.jedal}];
    if (cesta.empty()) {
        // The process id in the name keeps parallel benchmark processes from overwriting each
        // other's files.
        const std::string nazov = "zelvora-bench-" + std::to_string(::getpid()) + "-" +
                                  std::to_string(parametre.semienko) + "-" + std::to_string(parametre.potravin) + "-" +
                                  std::to_string(parametre.jedal) + ".dat";
        const std::string plna = (std::filesystem::temp_directory_path() / nazov).string();
        std::string dovod;
        // The path is stored only after a successful save, so a failed write leaves the entry
        // empty and the next call retries.
        if (!UlozDoSuboru(*GenerujDatabazu(parametre), plna, &dovod))
            throw std::runtime_error("generated database: cannot write " + plna + ": " + dovod);
        cesta = plna;
    }
    // The reference stays valid because std::map never moves its nodes.
    return cesta;
}

namespace {

// Walks the record chain through Dalsi and takes the middle record of every step. With 100,000
// records and pocet 10,000, krok is 10, so it picks records 5, 15, 25 and so on.
template <typename T> std::vector<std::string> vybrane(const T* prvy, int64_t vsetkych, int64_t pocet) {
    std::vector<std::string> nazvy;
    if (pocet <= 0 || vsetkych <= 0)
        return nazvy;
    // The floor of 1 covers pocet larger than vsetkych. Then krok / 2 is 0, every record is taken,
    // and fewer than pocet names come back.
    const int64_t krok = std::max<int64_t>(1, vsetkych / pocet);
    int64_t i = 0;
    for (const T* z = prvy; z && static_cast<int64_t>(nazvy.size()) < pocet; z = z->Dalsi, ++i)
        if (i % krok == krok / 2)
            nazvy.push_back(z->Nazov);
    return nazvy;
}

} // namespace

// Meal names in chain order, spread as vybrane describes.
std::vector<std::string> VybraneJedla(const TDatabaza& databaza, int64_t pocet) {
    return vybrane(databaza.PrveJedlo(), databaza.PocetJedal(), pocet);
}

// Food names in chain order, spread as vybrane describes.
std::vector<std::string> VybranePotraviny(const TDatabaza& databaza, int64_t pocet) {
    return vybrane(databaza.PrvaPotravina(), databaza.PocetPotravin(), pocet);
}
