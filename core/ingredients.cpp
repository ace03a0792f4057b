#include "ingredients.h"

#include "records.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

bool jeBiely(char c) {
    return static_cast<uint8_t>(c) <= 32;
}
bool jeCislica(char c) {
    return c >= '0' && c <= '9';
}

int poziciaJednotky(std::string_view text) {
    for (size_t i = 0; i < JednotkyMnozstva.size(); ++i)
        if (JednotkyMnozstva[i] == text)
            return static_cast<int>(i);
    return -1;
}

} // namespace

bool JeJednotka(std::string_view text) {
    return poziciaJednotky(text) >= 0;
}

std::optional<TJednotkaVRodine> RodinaJednotky(std::string_view jednotka) {
    static constexpr TJednotkaVRodine tabulka[] = {
        {TRodinaJednotiek::Hmotnost, 1000}, {TRodinaJednotiek::Hmotnost, 10}, {TRodinaJednotiek::Hmotnost, 1},
        {TRodinaJednotiek::Objem, 1000},    {TRodinaJednotiek::Objem, 100},   {TRodinaJednotiek::Objem, 1},
        {TRodinaJednotiek::Kusy, 1},
    };
    const int i = poziciaJednotky(jednotka);
    if (i < 0)
        return std::nullopt;
    return tabulka[i];
}

bool JeDostatok(const TPotravina& zasoba, const TPotravina& potreba) {
    const auto s = RodinaJednotky(zasoba.JednotkaMn);
    const auto p = RodinaJednotky(potreba.JednotkaMn);
    if (!s || !p || s->Rodina != p->Rodina)
        return false;
    // 64-bit products: 2147483647 kg is far beyond 32 bits in grams.
    return zasoba.Mnozstvo * s->Nasobok >= potreba.Mnozstvo * p->Nasobok;
}

std::string OrezBiele(std::string_view text) {
    size_t a = 0, b = text.size();
    while (a < b && jeBiely(text[a]))
        ++a;
    while (b > a && jeBiely(text[b - 1]))
        --b;
    return std::string(text.substr(a, b - a));
}

namespace {

// An ingredient text is read as if five passes ran over it: double quotes
// removed; commas and blank or control bytes skipped at the start (never the
// last byte) and dropped after a comma, a trailing comma removed; blank and
// control bytes trimmed from both ends; runs of blanks made one and a blank
// before a comma dropped; each name then put between double quotes (it ends
// at the first blank before a digit, an item at the next comma), and a
// scanner splits the fields at the quotes and blanks. The first four passes
// are one walk into a reused text here, the fifth and the scanner a second
// walk, so a text costs no allocation but its records.

bool jeOddelovac(char c) {
    return c == ',' || jeBiely(c);
}

// A byte that none of the passes treats specially. Looked up in a table, as
// every byte of every name of a file is.
constexpr std::array<bool, 256> ObycajneBajty = [] {
    std::array<bool, 256> t{};
    for (int c = 33; c < 256; ++c)
        t[static_cast<size_t>(c)] = c != ',' && c != '"';
    return t;
}();
bool jeObycajny(char c) {
    return ObycajneBajty[static_cast<uint8_t>(c)];
}

// The first four passes. Trimming the end after the walk gives what the
// passes give: the walk's output differs from theirs only in blank and
// control bytes at its end, and in a comma there that the passes remove.
void normalizuj(std::string_view text, std::string& v) {
    v.clear();
    size_t koniec = text.size();
    while (koniec > 0 && text[koniec - 1] == '"')
        --koniec;
    if (koniec == 0)
        return;
    const size_t posledny = koniec - 1;
    size_t i = 0;
    while (i < posledny && (text[i] == '"' || jeOddelovac(text[i])))
        ++i;
    // The passes only drop bytes, so the text is never longer than this.
    v.resize(koniec - i);
    char* const zaciatok = v.data();
    char* vystup = zaciatok;
    bool poCiarke = false, poMedzere = false;
    char predosly = 0;
    while (i < koniec) {
        const char c = text[i];
        if (!poCiarke && !poMedzere && jeObycajny(c)) {
            // Letters and digits between the separators pass unchanged.
            size_t j = i + 1;
            while (j < koniec && jeObycajny(text[j]))
                ++j;
            std::memcpy(vystup, text.data() + i, j - i);
            vystup += j - i;
            predosly = text[j - 1];
            i = j;
            continue;
        }
        ++i;
        if (c == '"')
            continue;
        if (poCiarke) {
            if (jeOddelovac(c))
                continue;
            poCiarke = false;
        } else {
            poCiarke = c == ',';
        }
        predosly = c;
        if (!poMedzere) {
            *vystup++ = c;
            poMedzere = c == ' ';
        } else if (c != ' ') {
            if (c == ',')
                --vystup;
            *vystup++ = c;
            poMedzere = false;
        }
    }
    if (predosly == ',')
        --vystup;
    while (vystup > zaciatok && jeBiely(vystup[-1]))
        --vystup;
    v.resize(static_cast<size_t>(vystup - zaciatok));
}

// Plain decimal digits that fit 32 bits (leading zeros too); nothing for
// anything else.
std::optional<int32_t> celeMnozstvo(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    uint64_t hodnota = 0;
    for (char c : text) {
        if (!jeCislica(c))
            return std::nullopt;
        hodnota = hodnota * 10 + static_cast<uint64_t>(c - '0');
        if (hodnota > static_cast<uint64_t>(INT32_MAX))
            return std::nullopt;
    }
    return static_cast<int32_t>(hodnota);
}

// Links an ingredient in after the last one of a list being built.
void pripojNaKoniec(TPotravina*& prva, TPotravina*& posledna, TPotravina* p) {
    if (posledna) {
        posledna->Dalsi = p;
        p->Predosly = posledna;
    } else {
        prva = p;
    }
    posledna = p;
}

// The scanner, fed the bytes of the fifth pass one by one.
class TSkener {
public:
    enum Pole { Ziadne, Nazov, Mnozstvo, Jednotka };

    // False once the fields have mixed the bytes of several items: from then
    // on nothing the text holds can become an item, and the rest is lost.
    bool Bajt(char c, bool posledny) {
        if (!bajt(c, posledny)) {
            vynechane_ = true;
            return false;
        }
        return true;
    }

    // Bytes that are neither a blank, a comma nor a double quote, none of
    // them the text's last: what Bajt does with each of them, at once.
    void Pripoj(std::string_view bajty) {
        if (aktualne_ != Ziadne)
            polia_[aktualne_].append(bajty);
    }

    void Zacni() {
        for (std::string& pole : polia_)
            pole.clear();
        aktualne_ = Ziadne;
        prva_ = posledna_ = nullptr;
        vynechane_ = false;
    }

    TPotravina* Prva() const { return prva_; }

    // Whether some of the text became no ingredient: an item the scan gave
    // up on, bytes left in the fields at the end, or a quantity that is no
    // whole number and so reads as 0.
    bool Vynechane() const {
        return vynechane_ || !polia_[Nazov].empty() || !polia_[Mnozstvo].empty() || !polia_[Jednotka].empty();
    }

private:
    bool bajt(char c, bool posledny) {
        std::string& nazov = polia_[Nazov];
        std::string& mnozstvo = polia_[Mnozstvo];
        std::string& jednotka = polia_[Jednotka];
        if ((c == ',' || posledny) && !nazov.empty() && !mnozstvo.empty() && (!jednotka.empty() || posledny)) {
            if (posledny && c != ',' && aktualne_ != Ziadne)
                polia_[aktualne_].push_back(c);
            // Only a unit in the unit field of one unmixed item makes an
            // item: after the fields have cycled, the current field may be
            // the name, and a name that happens to read as a unit, or fields
            // that mix several items, would give an item whose canonical text
            // never reads back.
            if (aktualne_ == Jednotka && JeJednotka(jednotka)) {
                // Anything but plain digits reads as 0, and what it said is lost.
                const std::optional<int32_t> cele = celeMnozstvo(mnozstvo);
                if (!cele)
                    vynechane_ = true;
                pridaj(new TPotravina(TPotravina::TPolozkaJedla{}, std::string_view(nazov), cele.value_or(0),
                                      std::string_view(jednotka)));
                nazov.clear();
                mnozstvo.clear();
                jednotka.clear();
            }
            return true;
        }
        if (c == '"' || (c == ' ' && aktualne_ != Nazov)) {
            if (aktualne_ == Jednotka) {
                if (!nazov.empty() || !mnozstvo.empty() || !jednotka.empty())
                    return false;
                aktualne_ = Nazov;
            } else {
                aktualne_ = static_cast<Pole>(aktualne_ + 1);
            }
        } else if (c == ',') {
            if (aktualne_ == Nazov)
                nazov.push_back(c);
        } else if (aktualne_ != Ziadne) {
            polia_[aktualne_].push_back(c);
        }
        return true;
    }

    void pridaj(TPotravina* p) { pripojNaKoniec(prva_, posledna_, p); }

    std::string polia_[4];
    Pole aktualne_ = Ziadne;
    TPotravina* prva_ = nullptr;
    TPotravina* posledna_ = nullptr;
    bool vynechane_ = false;
};

// The fifth pass over the normalized text, straight into the scanner. The
// normalized text holds no double quote, so only blanks and commas are more
// than a byte of the current field.
void skenuj(std::string_view t, TSkener& skener) {
    const size_t dlzka = t.size();
    bool neparny = true;
    if (!skener.Bajt('"', dlzka == 0))
        return;
    size_t i = 0;
    while (i < dlzka) {
        const char c = t[i];
        if (c != ' ' && c != ',') {
            size_t j = i + 1;
            while (j < dlzka && t[j] != ' ' && t[j] != ',')
                ++j;
            // The text's last byte may end an item: it goes on its own.
            const size_t koniecBehu = j == dlzka ? j - 1 : j;
            if (koniecBehu > i) {
                skener.Pripoj(t.substr(i, koniecBehu - i));
                i = koniecBehu;
                continue;
            }
        }
        const bool posledny = i + 1 == dlzka;
        bool pokracuj;
        if (neparny && c == ' ' && !posledny && jeCislica(t[i + 1])) {
            pokracuj = skener.Bajt('"', false);
            neparny = false;
        } else if (!neparny && c == ',') {
            pokracuj = skener.Bajt(',', false) && skener.Bajt('"', posledny);
            neparny = true;
        } else {
            pokracuj = skener.Bajt(c, posledny);
        }
        if (!pokracuj)
            return;
        ++i;
    }
}

// Reused from text to text: after the first few meals, reading a text
// allocates nothing but its records.
struct TCitacPotravin {
    std::string text;
    TSkener skener;
};
constexpr size_t VelkyText = 1 << 16;

} // namespace

namespace {

// A text as the program writes it: items "name quantity unit" joined by ", ",
// each name of plain bytes and single blanks, with no blank before a digit,
// the quantity of digits alone, the unit one of the seven. The passes leave
// such a text as it is but for the blank after each comma, and the scanner
// then takes exactly these fields, so it reads in one walk, straight into its
// records. Every text of a file the program saved is one. The walk gives
// each item's name (where it starts, its length), quantity and unit, and
// false at the first byte that does not fit the form; any other text goes
// through the passes.
template <typename Polozka> bool prejdiPresnyText(std::string_view t, Polozka&& polozka) {
    const size_t n = t.size();
    size_t i = 0;
    while (true) {
        // The name: plain runs joined by single blanks, up to a blank
        // before a digit.
        size_t j = i;
        while (true) {
            const size_t beh = j;
            while (j < n && jeObycajny(t[j]))
                ++j;
            if (j == beh || j + 1 >= n || t[j] != ' ')
                return false;
            if (jeCislica(t[j + 1]))
                break;
            ++j;
        }
        size_t k = j + 1;
        while (k < n && jeCislica(t[k]))
            ++k;
        if (k + 1 >= n || t[k] != ' ')
            return false;
        const std::string_view mnozstvo = t.substr(j + 1, k - j - 1);
        size_t m = k + 1;
        while (m < n && jeObycajny(t[m]))
            ++m;
        const int jednotka = poziciaJednotky(t.substr(k + 1, m - k - 1));
        if (jednotka < 0)
            return false;
        // Digits too many for 32 bits read as 0: the passes tell that loss.
        const std::optional<int32_t> cele = celeMnozstvo(mnozstvo);
        if (!cele)
            return false;
        polozka(i, j - i, *cele, static_cast<size_t>(jednotka));
        if (m == n)
            return true;
        if (t[m] != ',' || m + 2 >= n || t[m + 1] != ' ')
            return false;
        i = m + 2;
    }
}

// Links the items one after another, freeing them all when one fails.
class TNovyZoznam {
public:
    TNovyZoznam() = default;
    TNovyZoznam(const TNovyZoznam&) = delete;
    TNovyZoznam& operator=(const TNovyZoznam&) = delete;
    ~TNovyZoznam() { UvolniZoznamPotravin(prva_); }

    template <typename... Argumenty> void Pridaj(Argumenty&&... argumenty) {
        pripojNaKoniec(prva_, posledna_,
                       new TPotravina(TPotravina::TPolozkaJedla{}, std::forward<Argumenty>(argumenty)...));
    }
    TPotravina* Vezmi() { return std::exchange(prva_, nullptr); }

private:
    TPotravina* prva_ = nullptr;
    TPotravina* posledna_ = nullptr;
};

TPotravina* citajPresnyText(std::string_view t) {
    TNovyZoznam zoznam;
    const bool presny = prejdiPresnyText(t, [&](size_t od, size_t dlzka, int32_t mnozstvo, size_t jednotka) {
        zoznam.Pridaj(t.substr(od, dlzka), mnozstvo, JednotkyMnozstva[jednotka]);
    });
    return presny ? zoznam.Vezmi() : nullptr;
}

} // namespace

TPotravina* NacitajZoznamPotravin(std::string_view vstup) {
    bool vynechane = false;
    return NacitajZoznamPotravin(vstup, vynechane);
}

TPotravina* NacitajZoznamPotravin(std::string_view vstup, bool& vynechane) {
    vynechane = false;
    if (TPotravina* prva = citajPresnyText(vstup))
        return prva;
    thread_local TCitacPotravin citac;
    normalizuj(vstup, citac.text);
    citac.skener.Zacni();
    try {
        skenuj(citac.text, citac.skener);
    } catch (...) {
        UvolniZoznamPotravin(citac.skener.Prva());
        throw;
    }
    TPotravina* prva = citac.skener.Prva();
    vynechane = citac.skener.Vynechane();
    // A huge text pasted once should not keep its buffer for good.
    if (citac.text.capacity() > VelkyText)
        citac = TCitacPotravin();
    return prva;
}

TPotravina* NacitajZoznamPotravinNaMieste(char* sPoctom, size_t dlzka, bool& vynechane) {
    vynechane = false;
    char* const text = sPoctom + sizeof(uint32_t);
    const std::string_view t(text, dlzka);
    // The items are noted in one walk and made only once the whole text
    // has proved to be in the program's form, as the bytes are then moved.
    struct TPolozka {
        size_t od, dlzka;
        int32_t mnozstvo;
        size_t jednotka;
    };
    thread_local std::vector<TPolozka> polozky;
    polozky.clear();
    if (!prejdiPresnyText(t, [](size_t od, size_t dlzkaNazvu, int32_t mnozstvo, size_t jednotka) {
            polozky.push_back({od, dlzkaNazvu, mnozstvo, jednotka});
        }))
        return NacitajZoznamPotravin(t, vynechane);
    // Each name moves down right behind the one before (the first stays
    // where it is, behind the text's own count): the separators, quantity and
    // unit that follow a name leave room for the next one's count, so a name
    // is only ever written over bytes already read.
    char* miesto = sPoctom;
    TNovyZoznam zoznam;
    for (const TPolozka& p : polozky) {
        TText jednotka = TextJednotkyNaPoradi(p.jednotka);
        std::memmove(miesto + sizeof(uint32_t), text + p.od, p.dlzka);
        const auto n = static_cast<uint32_t>(p.dlzka);
        std::memcpy(miesto, &n, sizeof n);
        zoznam.Pridaj(TText::Pozicany(miesto), p.mnozstvo, std::move(jednotka));
        miesto += sizeof n + p.dlzka;
    }
    return zoznam.Vezmi();
}

std::string ZoznamPotravinAkoText(const TPotravina* prva) {
    std::string v;
    for (const TPotravina* p = prva; p; p = p->Dalsi) {
        if (p != prva)
            v += ", ";
        v += p->Nazov;
        v += ' ';
        v += std::to_string(p->Mnozstvo);
        v += ' ';
        v += p->JednotkaMn;
    }
    return v;
}

size_t DlzkaZoznamuPotravinAkoText(const TPotravina* prva) {
    size_t dlzka = 0;
    for (const TPotravina* p = prva; p; p = p->Dalsi) {
        if (p != prva)
            dlzka += 2;
        char cifry[16];
        const auto [koniec, chyba] = std::to_chars(std::begin(cifry), std::end(cifry), p->Mnozstvo);
        dlzka += p->Nazov.size() + 1 + static_cast<size_t>(koniec - cifry) + 1 + p->JednotkaMn.size();
    }
    return dlzka;
}

void UvolniZoznamPotravin(TPotravina* prva) {
    while (prva) {
        TPotravina* dalsi = prva->Dalsi;
        delete prva;
        prva = dalsi;
    }
}
