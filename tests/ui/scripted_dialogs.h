#pragma once

#include "ui/platform/dialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Dialogs that answer from a queue and record what the program showed. A
// dialog the test did not queue an answer for fails the test, so every path
// through a command is stated in its test.
class TSkriptovaneDialogy final : public TDialogy {
public:
    struct TZobrazenaSprava {
        QString nadpis;
        QString text;
        TIkonaSpravy ikona;
        TTlacidlaSpravy tlacidla;
    };
    struct TZobrazenaVolba {
        QString nadpis;
        QString text;
        TIkonaSpravy ikona;
        QStringList tlacidla;
        int predvolene;
        int priZruseni;
    };
    struct TZobrazenyVstup {
        QString nadpis;
        QString vyzva;
        QString predvolenyText;
    };
    struct TZobrazenyCiselnyVstup {
        QString nadpis;
        QString vyzva;
        int predvolene;
        int najmenej;
        int najviac;
    };
    struct TZobrazenySubor {
        TDruhSuborovehoDialogu druh;
        QString priecinok;
        QString filter;
    };
    struct TZobrazenyZoznam {
        QString nadpis;
        QString vyzva;
        QStringList polozky;
    };
    // The print dialog, with the name the program gave the document.
    struct TZobrazenaTlac {
        QString nazovDokumentu;
    };
    using TZobrazene = std::variant<TZobrazenaSprava, TZobrazenaVolba, TZobrazenyVstup, TZobrazenySubor, TZobrazenaTlac,
                                    TZobrazenyCiselnyVstup, TZobrazenyZoznam>;

    // The answers, in the order the dialogs come.
    void OdpovedzSpravu(TOdpovedSpravy odpoved);
    // The index of the button pressed in a question with buttons of its own;
    // ZrusVolbu answers as Escape does.
    void OdpovedzVolbou(int tlacidlo);
    void ZrusVolbu();
    // The text the input box returns; Cancel returns the preset text.
    void OdpovedzText(const QString& text);
    void ZrusVstup();
    // The number the spin box returns (it must lie in its range); Escape.
    void OdpovedzCislom(int cislo);
    void ZrusCiselnyVstup();
    void VyberSubor(const QString& cesta);
    void ZrusVyberSuboru();
    // The item picked from a list, by its index; or the list cancelled.
    void VyberZoZoznamu(int index);
    void ZrusZoznam();
    // The print dialog answered with a PDF file as the printer, so that the
    // program prints into it; or cancelled.
    void TlacDoPdf(const QString& cesta);
    void ZrusTlac();

    // Runs as each dialog comes up, before it is answered, with the window
    // it belongs to: a test looks there at what the user sees behind it.
    std::function<void(QWidget* rodic)> PriDialogu;

    const std::vector<TZobrazene>& Zobrazene() const { return zobrazene_; }
    // The message boxes shown so far, in order.
    std::vector<TZobrazenaSprava> Spravy() const;
    // The questions with buttons of their own shown so far, in order.
    std::vector<TZobrazenaVolba> Volby() const;
    bool ZostaliOdpovede() const { return !odpovede_.empty(); }
    // Forgets what was shown and the hook; fails the test when answers are
    // left over.
    void SkontrolujAVycisti();

    TOdpovedSpravy Sprava(QWidget* rodic, const QString& nadpis, const QString& text, TIkonaSpravy ikona,
                          TTlacidlaSpravy tlacidla) override;
    int Volba(QWidget* rodic, const QString& nadpis, const QString& text, TIkonaSpravy ikona,
              const QStringList& tlacidla, int predvolene, int priZruseni) override;
    std::optional<QString> ZadajText(QWidget* rodic, const QString& nadpis, const QString& vyzva,
                                     const QString& predvolenyText) override;
    std::optional<int> ZadajCislo(QWidget* rodic, const QString& nadpis, const QString& vyzva, int predvolene,
                                  int najmenej, int najviac) override;
    std::optional<int> VyberZoZoznamu(QWidget* rodic, const QString& nadpis, const QString& vyzva,
                                      const QStringList& polozky) override;
    std::optional<QString> VyberSubor(QWidget* rodic, TDruhSuborovehoDialogu druh, const QString& priecinok,
                                      const QString& filter) override;
    bool VyberTlaciaren(QWidget* rodic, QPrinter& tlaciaren) override;

private:
    struct TTextovaOdpoved {
        std::optional<QString> text;
    };
    struct TSuborovaOdpoved {
        std::optional<QString> cesta;
    };
    struct TOdpovedVolbou {
        std::optional<int> tlacidlo;
    };
    struct TOdpovedTlace {
        std::optional<QString> pdf;
    };
    struct TCiselnaOdpoved {
        std::optional<int> cislo;
    };
    struct TOdpovedZoZoznamu {
        std::optional<int> index;
    };
    using TOdpoved = std::variant<TOdpovedSpravy, TTextovaOdpoved, TSuborovaOdpoved, TOdpovedVolbou, TOdpovedTlace,
                                  TCiselnaOdpoved, TOdpovedZoZoznamu>;

    std::deque<TOdpoved> odpovede_;
    std::vector<TZobrazene> zobrazene_;
};

// Readable failures: gtest prints QStrings and records through these.
void PrintTo(const QString& text, std::ostream* os);
bool operator==(const TSkriptovaneDialogy::TZobrazenaSprava& a, const TSkriptovaneDialogy::TZobrazenaSprava& b);
void PrintTo(const TSkriptovaneDialogy::TZobrazenaSprava& sprava, std::ostream* os);

// The main window's message boxes as the user sees them: caption "Zelvora",
// and the icon and buttons that go with the kind of message.
TSkriptovaneDialogy::TZobrazenaSprava Otazka(const QString& text);
// A question whose Zrušiť stops the command that asked.
TSkriptovaneDialogy::TZobrazenaSprava OtazkaSoZrusenim(const QString& text);
TSkriptovaneDialogy::TZobrazenaSprava Oznam(const QString& text);
TSkriptovaneDialogy::TZobrazenaSprava Varovanie(const QString& text);
TSkriptovaneDialogy::TZobrazenaSprava Chyba(const QString& text);
