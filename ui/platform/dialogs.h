#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;
class QWidget;

// Every modal dialog of the program goes through this interface: the message
// boxes, the text-input box and the file dialogs. The program uses Qt's
// dialogs; the tests answer from a queue and record what was shown, so no
// window code ever blocks a test on a real modal dialog.

enum class TIkonaSpravy { Informacia, Varovanie, Chyba, Otazka };

// AnoNieZrusit: Áno is the default; Escape and the box's close button give
// Zrusit, so a stray key never answers a question that discards work.
enum class TTlacidlaSpravy { Ok, AnoNie, AnoNieZrusit };

enum class TOdpovedSpravy { Ok, Ano, Nie, Zrusit };

// Obrazok picks an existing picture to use: an open dialog that returns only
// files that exist.
enum class TDruhSuborovehoDialogu { Otvorit, Ulozit, Obrazok };

class TDialogy {
public:
    virtual ~TDialogy() = default;

    // A question's answer is Ano only when the user pressed Yes: closing the
    // box counts as No, or as Zrusit where the box offers Zrušiť.
    virtual TOdpovedSpravy Sprava(QWidget* rodic, const QString& nadpis, const QString& text, TIkonaSpravy ikona,
                                  TTlacidlaSpravy tlacidla) = 0;

    // A question with buttons of its own (captions with their access
    // letters): the index of the button pressed; Escape and the box's close
    // button give `priZruseni`.
    virtual int Volba(QWidget* rodic, const QString& nadpis, const QString& text, TIkonaSpravy ikona,
                      const QStringList& tlacidla, int predvolene, int priZruseni) = 0;

    // The typed text after OK; nothing after Cancel or closing (callers that
    // keep a preset text use it then).
    virtual std::optional<QString> ZadajText(QWidget* rodic, const QString& nadpis, const QString& vyzva,
                                             const QString& predvolenyText) = 0;

    // A whole number from `najmenej` to `najviac` in a spin box preset to
    // `predvolene`; nothing after Cancel, Escape or closing.
    virtual std::optional<int> ZadajCislo(QWidget* rodic, const QString& nadpis, const QString& vyzva, int predvolene,
                                          int najmenej, int najviac) = 0;
    // One item picked from a list (the first is preselected): its index, or
    // nothing after Cancel or closing.
    virtual std::optional<int> VyberZoZoznamu(QWidget* rodic, const QString& nadpis, const QString& vyzva,
                                              const QStringList& polozky) = 0;

    // The chosen path exactly as typed or picked (no suffix is added), or
    // nothing when the user cancelled. The open dialog also returns a name
    // of a file that does not exist: the caller completes and tests it.
    virtual std::optional<QString> VyberSubor(QWidget* rodic, TDruhSuborovehoDialogu druh, const QString& priecinok,
                                              const QString& filter) = 0;

    // The print dialog: the user picks the printer and its options, which
    // go into `tlaciaren`; false when the user cancelled.
    virtual bool VyberTlaciaren(QWidget* rodic, QPrinter& tlaciaren) = 0;
};

// Qt's own dialogs, with their buttons in Slovak, each fitted to the screen
// it opens on (dialog_placement.h).
class TQtDialogy final : public TDialogy {
public:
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
};
