#pragma once

#include <QString>

#include <optional>

class QWidget;

// Every modal dialog of the program goes through this interface: the message
// boxes, the text-input box and the file dialogs. The program uses Qt's
// dialogs; the tests answer from a queue and record what was shown, so no
// window code ever blocks a test on a real modal dialog.

enum class TIkonaSpravy { Informacia, Varovanie, Chyba };

enum class TTlacidlaSpravy { Ok, AnoNie };

enum class TOdpovedSpravy { Ok, Ano, Nie };

enum class TDruhSuborovehoDialogu { Otvorit, Ulozit };

class TDialogy {
public:
    virtual ~TDialogy() = default;

    // A question's answer is Ano only when the user pressed Yes: closing the
    // box counts as No.
    virtual TOdpovedSpravy Sprava(QWidget* rodic, const QString& nadpis, const QString& text, TIkonaSpravy ikona,
                                  TTlacidlaSpravy tlacidla) = 0;

    // The typed text after OK; the preset text after Cancel or closing.
    virtual QString ZadajText(QWidget* rodic, const QString& nadpis, const QString& vyzva,
                              const QString& predvolenyText) = 0;

    // The chosen path exactly as typed or picked (no suffix is added), or
    // nothing when the user cancelled. The open dialog also returns a name
    // of a file that does not exist: the caller completes and tests it.
    virtual std::optional<QString> VyberSubor(QWidget* rodic, TDruhSuborovehoDialogu druh, const QString& priecinok,
                                              const QString& filter) = 0;
};

// Qt's own dialogs, with their buttons in Slovak.
class TQtDialogy final : public TDialogy {
public:
    TOdpovedSpravy Sprava(QWidget* rodic, const QString& nadpis, const QString& text, TIkonaSpravy ikona,
                          TTlacidlaSpravy tlacidla) override;
    QString ZadajText(QWidget* rodic, const QString& nadpis, const QString& vyzva,
                      const QString& predvolenyText) override;
    std::optional<QString> VyberSubor(QWidget* rodic, TDruhSuborovehoDialogu druh, const QString& priecinok,
                                      const QString& filter) override;
};
