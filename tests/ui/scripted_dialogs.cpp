/*
 * Supplies dialogs for tests that answer from a queue the test fills in advance and record
 * everything the program showed. Each dialog method first runs the PriDialogu hook, then appends
 * what it showed to zobrazene_, then takes the front of odpovede_ only if that answer is of its
 * own kind. A missing or mismatched answer adds a gtest failure and returns a cancel-like value,
 * so the command under test still runs to its end. Spravy and Volby filter the record for
 * assertions. SkontrolujAVycisti closes a scripted stretch by failing on unused answers and
 * clearing both queues and the hook.
 */
#include "ui/scripted_dialogs.h"

#include <QPrinter>

#include <gtest/gtest.h>

#include <ostream>

// QString has no stream output gtest can use, so it is printed as its UTF-8 text in quotes; this
// makes failed comparisons of captions readable.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Compares all four fields so that EXPECT_EQ can match whole vectors of recorded message boxes
// against expected ones.
bool operator==(const TSkriptovaneDialogy::TZobrazenaSprava& a, const TSkriptovaneDialogy::TZobrazenaSprava& b) {
    return a.nadpis == b.nadpis && a.text == b.text && a.ikona == b.ikona && a.tlacidla == b.tlacidla;
}

void PrintTo(const TSkriptovaneDialogy::TZobrazenaSprava& sprava, std::ostream* os) {
    // The icon is printed by casting it to int and indexing this table, so the table's order must
    // follow TIkonaSpravy's integer values 0 to 3. For buttons, any value other than Ok and AnoNie
    // prints as Yes/No/Cancel.
    static const char* const ikony[] = {"information", "warning", "error", "question"};
    *os << "{\"" << sprava.nadpis.toStdString() << "\", \"" << sprava.text.toStdString() << "\", "
        << ikony[static_cast<int>(sprava.ikona)] << ", "
        << (sprava.tlacidla == TTlacidlaSpravy::Ok       ? "OK"
            : sprava.tlacidla == TTlacidlaSpravy::AnoNie ? "Yes/No"
                                                         : "Yes/No/Cancel")
        << "}";
}

// Builds the record a yes/no question is expected to leave: the main window's caption, the
// information icon and two buttons. Tests compare it with operator== against Spravy().
TSkriptovaneDialogy::TZobrazenaSprava Otazka(const QString& text) {
    return {QStringLiteral("Zelvora"), text, TIkonaSpravy::Informacia, TTlacidlaSpravy::AnoNie};
}

// Differs from Otazka only in the third Zrušiť button.
TSkriptovaneDialogy::TZobrazenaSprava OtazkaSoZrusenim(const QString& text) {
    return {QStringLiteral("Zelvora"), text, TIkonaSpravy::Informacia, TTlacidlaSpravy::AnoNieZrusit};
}

// Oznam, Varovanie and Chyba all have only OK and differ only in their icon.
TSkriptovaneDialogy::TZobrazenaSprava Oznam(const QString& text) {
    return {QStringLiteral("Zelvora"), text, TIkonaSpravy::Informacia, TTlacidlaSpravy::Ok};
}

TSkriptovaneDialogy::TZobrazenaSprava Varovanie(const QString& text) {
    return {QStringLiteral("Zelvora"), text, TIkonaSpravy::Varovanie, TTlacidlaSpravy::Ok};
}

TSkriptovaneDialogy::TZobrazenaSprava Chyba(const QString& text) {
    return {QStringLiteral("Zelvora"), text, TIkonaSpravy::Chyba, TTlacidlaSpravy::Ok};
}

// Every answer setter appends one entry to the back of odpovede_, and the dialogs consume from the
// front. Answers must therefore be queued in the order the program will open the dialogs, before
// the action that opens them.
void TSkriptovaneDialogy::OdpovedzSpravu(TOdpovedSpravy odpoved) {
    odpovede_.emplace_back(odpoved);
}

// The index is not checked here; Volba checks it against the button list of the question that
// actually comes.
void TSkriptovaneDialogy::OdpovedzVolbou(int tlacidlo) {
    odpovede_.emplace_back(TOdpovedVolbou{tlacidlo});
}

// The empty optional makes Volba return that question's own priZruseni value.
void TSkriptovaneDialogy::ZrusVolbu() {
    odpovede_.emplace_back(TOdpovedVolbou{std::nullopt});
}

void TSkriptovaneDialogy::OdpovedzText(const QString& text) {
    odpovede_.emplace_back(TTextovaOdpoved{text});
}

// The empty text makes ZadajText return std::nullopt.
void TSkriptovaneDialogy::ZrusVstup() {
    odpovede_.emplace_back(TTextovaOdpoved{std::nullopt});
}

void TSkriptovaneDialogy::OdpovedzCislom(int cislo) {
    odpovede_.emplace_back(TCiselnaOdpoved{cislo});
}

// A cancelled number is returned as std::nullopt and is not range-checked.
void TSkriptovaneDialogy::ZrusCiselnyVstup() {
    odpovede_.emplace_back(TCiselnaOdpoved{std::nullopt});
}

void TSkriptovaneDialogy::VyberSubor(const QString& cesta) {
    odpovede_.emplace_back(TSuborovaOdpoved{cesta});
}

void TSkriptovaneDialogy::ZrusVyberSuboru() {
    odpovede_.emplace_back(TSuborovaOdpoved{std::nullopt});
}

void TSkriptovaneDialogy::VyberZoZoznamu(int index) {
    odpovede_.emplace_back(TOdpovedZoZoznamu{index});
}

void TSkriptovaneDialogy::ZrusZoznam() {
    odpovede_.emplace_back(TOdpovedZoZoznamu{std::nullopt});
}

// VyberTlaciaren later turns this path into the printer's PDF output file.
void TSkriptovaneDialogy::TlacDoPdf(const QString& cesta) {
    odpovede_.emplace_back(TOdpovedTlace{cesta});
}

void TSkriptovaneDialogy::ZrusTlac() {
    odpovede_.emplace_back(TOdpovedTlace{std::nullopt});
}

// Copies out only the message-box records, in the order they were shown, and skips every other
// kind. A new vector is built on each call.
std::vector<TSkriptovaneDialogy::TZobrazenaSprava> TSkriptovaneDialogy::Spravy() const {
    std::vector<TZobrazenaSprava> spravy;
    for (const TZobrazene& z : zobrazene_)
        if (const auto* s = std::get_if<TZobrazenaSprava>(&z))
            spravy.push_back(*s);
    return spravy;
}

std::vector<TSkriptovaneDialogy::TZobrazenaVolba> TSkriptovaneDialogy::Volby() const {
    std::vector<TZobrazenaVolba> volby;
    for (const TZobrazene& z : zobrazene_)
        if (const auto* v = std::get_if<TZobrazenaVolba>(&z))
            volby.push_back(*v);
    return volby;
}

// Leftover answers mean a dialog the test expected never came. The failure is non-fatal, so both
// queues and the hook are still cleared, and the next stretch of a test starts empty.
void TSkriptovaneDialogy::SkontrolujAVycisti() {
    EXPECT_TRUE(odpovede_.empty()) << odpovede_.size() << " queued answer(s) were never asked for";
    odpovede_.clear();
    zobrazene_.clear();
    PriDialogu = nullptr;
}

TOdpovedSpravy TSkriptovaneDialogy::Sprava(QWidget* rodic, const QString& nadpis, const QString& text,
                                           TIkonaSpravy ikona, TTlacidlaSpravy tlacidla) {
    // The hook runs before anything is recorded or answered, even for an unscripted box. A test
    // can therefore look at the parent window in the state it has while the box is up.
    if (PriDialogu)
        PriDialogu(rodic);
    // The box is recorded even when it was not expected, so Spravy() and the failure both show it.
    zobrazene_.emplace_back(TZobrazenaSprava{nadpis, text, ikona, tlacidla});
    // Only the front answer is examined. An answer of another kind at the front stays queued, and
    // SkontrolujAVycisti will report it as well.
    if (odpovede_.empty() || !std::holds_alternative<TOdpovedSpravy>(odpovede_.front())) {
        ADD_FAILURE() << "unexpected message box \"" << nadpis.toStdString() << "\": " << text.toStdString();
        // An unscripted OK-only box returns Ok, and any question returns Nie, so an unexpected
        // question takes its negative path.
        return tlacidla == TTlacidlaSpravy::Ok ? TOdpovedSpravy::Ok : TOdpovedSpravy::Nie;
    }
    const TOdpovedSpravy odpoved = std::get<TOdpovedSpravy>(odpovede_.front());
    odpovede_.pop_front();
    // An OK-only box must be answered Ok, and a question anything but Ok. A failed check still
    // returns the queued answer.
    if (tlacidla == TTlacidlaSpravy::Ok)
        EXPECT_EQ(odpoved, TOdpovedSpravy::Ok) << "a box with only OK was answered otherwise: " << text.toStdString();
    else
        EXPECT_NE(odpoved, TOdpovedSpravy::Ok) << "a question was answered OK: " << text.toStdString();
    // Example: an AnoNie box answered Zrusit returns Nie, while an AnoNieZrusit box passes Zrusit
    // through unchanged.
    if (tlacidla == TTlacidlaSpravy::AnoNie && odpoved == TOdpovedSpravy::Zrusit) {
        // A box without Zrušiť: Escape and its close button answer No.
        return TOdpovedSpravy::Nie;
    }
    return odpoved;
}

int TSkriptovaneDialogy::Volba(QWidget* rodic, const QString& nadpis, const QString& text, TIkonaSpravy ikona,
                               const QStringList& tlacidla, int predvolene, int priZruseni) {
    if (PriDialogu)
        PriDialogu(rodic);
    zobrazene_.emplace_back(TZobrazenaVolba{nadpis, text, ikona, tlacidla, predvolene, priZruseni});
    if (odpovede_.empty() || !std::holds_alternative<TOdpovedVolbou>(odpovede_.front())) {
        ADD_FAILURE() << "unexpected question \"" << nadpis.toStdString() << "\": " << text.toStdString();
        // An unscripted question returns the same value a cancelled one does.
        return priZruseni;
    }
    const TOdpovedVolbou odpoved = std::get<TOdpovedVolbou>(odpovede_.front());
    odpovede_.pop_front();
    // A cancelled answer skips the index checks.
    if (!odpoved.tlacidlo)
        return priZruseni;
    // For a question with three buttons, 0 to 2 pass. An out-of-range index fails non-fatally and
    // is still returned.
    EXPECT_GE(*odpoved.tlacidlo, 0);
    EXPECT_LT(*odpoved.tlacidlo, tlacidla.size()) << "no such button in: " << text.toStdString();
    return *odpoved.tlacidlo;
}

std::optional<QString> TSkriptovaneDialogy::ZadajText(QWidget* rodic, const QString& nadpis, const QString& vyzva,
                                                      const QString& predvolenyText) {
    if (PriDialogu)
        PriDialogu(rodic);
    // The preset text is only recorded and never returned: the queued answer alone decides the
    // result.
    zobrazene_.emplace_back(TZobrazenyVstup{nadpis, vyzva, predvolenyText});
    if (odpovede_.empty() || !std::holds_alternative<TTextovaOdpoved>(odpovede_.front())) {
        ADD_FAILURE() << "unexpected input box \"" << nadpis.toStdString() << "\"";
        return std::nullopt;
    }
    const TTextovaOdpoved odpoved = std::get<TTextovaOdpoved>(odpovede_.front());
    odpovede_.pop_front();
    return odpoved.text;
}

std::optional<int> TSkriptovaneDialogy::ZadajCislo(QWidget* rodic, const QString& nadpis, const QString& vyzva,
                                                   int predvolene, int najmenej, int najviac) {
    if (PriDialogu)
        PriDialogu(rodic);
    zobrazene_.emplace_back(TZobrazenyCiselnyVstup{nadpis, vyzva, predvolene, najmenej, najviac});
    // The preset is checked before the queue is looked at, so even an unscripted number box
    // reports a preset outside its range. Example: preset 5 with range 1 to 4 fails.
    EXPECT_TRUE(predvolene >= najmenej && predvolene <= najviac) << "the preset is out of the spin box's range";
    if (odpovede_.empty() || !std::holds_alternative<TCiselnaOdpoved>(odpovede_.front())) {
        ADD_FAILURE() << "unexpected number box \"" << nadpis.toStdString() << "\": " << vyzva.toStdString();
        return std::nullopt;
    }
    const TCiselnaOdpoved odpoved = std::get<TCiselnaOdpoved>(odpovede_.front());
    odpovede_.pop_front();
    // Only a given number is range-checked. A number outside the range is reported but still
    // returned.
    if (odpoved.cislo) {
        EXPECT_GE(*odpoved.cislo, najmenej);
        EXPECT_LE(*odpoved.cislo, najviac);
    }
    return odpoved.cislo;
}

std::optional<int> TSkriptovaneDialogy::VyberZoZoznamu(QWidget* rodic, const QString& nadpis, const QString& vyzva,
                                                       const QStringList& polozky) {
    if (PriDialogu)
        PriDialogu(rodic);
    zobrazene_.emplace_back(TZobrazenyZoznam{nadpis, vyzva, polozky});
    if (odpovede_.empty() || !std::holds_alternative<TOdpovedZoZoznamu>(odpovede_.front())) {
        ADD_FAILURE() << "unexpected list \"" << nadpis.toStdString() << "\"";
        return std::nullopt;
    }
    const TOdpovedZoZoznamu odpoved = std::get<TOdpovedZoZoznamu>(odpovede_.front());
    odpovede_.pop_front();
    // The index is returned without a check against the number of items in polozky.
    return odpoved.index;
}

std::optional<QString> TSkriptovaneDialogy::VyberSubor(QWidget* rodic, TDruhSuborovehoDialogu druh,
                                                       const QString& priecinok, const QString& filter) {
    if (PriDialogu)
        PriDialogu(rodic);
    // The kind, folder and filter are only recorded; the answer alone gives the path.
    zobrazene_.emplace_back(TZobrazenySubor{druh, priecinok, filter});
    if (odpovede_.empty() || !std::holds_alternative<TSuborovaOdpoved>(odpovede_.front())) {
        ADD_FAILURE() << "unexpected file dialog";
        return std::nullopt;
    }
    const TSuborovaOdpoved odpoved = std::get<TSuborovaOdpoved>(odpovede_.front());
    odpovede_.pop_front();
    return odpoved.cesta;
}

bool TSkriptovaneDialogy::VyberTlaciaren(QWidget* rodic, QPrinter& tlaciaren) {
    if (PriDialogu)
        PriDialogu(rodic);
    // Only the document name the program set on the printer is recorded.
    zobrazene_.emplace_back(TZobrazenaTlac{tlaciaren.docName()});
    if (odpovede_.empty() || !std::holds_alternative<TOdpovedTlace>(odpovede_.front())) {
        ADD_FAILURE() << "unexpected print dialog";
        return false;
    }
    const TOdpovedTlace odpoved = std::get<TOdpovedTlace>(odpovede_.front());
    odpovede_.pop_front();
    // On cancel the printer is left untouched and false tells the program not to print.
    if (!odpoved.pdf)
        return false;
    // The printer is pointed at the queued PDF file, so whatever the program prints lands where
    // the test can read it.
    tlaciaren.setOutputFormat(QPrinter::PdfFormat);
    tlaciaren.setOutputFileName(*odpoved.pdf);
    return true;
}
