#pragma once

#include <QDate>
#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QTextDocument;
class QWidget;
class TDatabaza;
class TDialogy;

// The meal plan and the shopping list are printed the same way: the print
// dialog (through the program's dialogs) picks the printer, and the text is
// printed as plain text in the program's font under a heading that names
// what it is, the open database and the day. A printer that fails is
// reported in a box over `okno`. Nothing is printed without a database.
void VytlacText(TDialogy& dialogy, const TDatabaza* databaza, QWidget& okno, const QString& nazov, const QString& text);

// The document to print, made once the printer is chosen: for the open
// database's name, the day, and the size of the whole page in the
// document's units (pixels at 96 an inch).
using TTvorbaDokumentu =
    std::function<std::unique_ptr<QTextDocument>(const QString& nazovDatabazy, QDate den, QSizeF strana)>;

// Prints a document as VytlacText prints its text: the print dialog, the
// document, the message of a printer that fails. `velkost` preselects a
// paper size in the dialog.
void VytlacDokument(TDialogy& dialogy, const TDatabaza* databaza, QWidget& okno, const QString& nazov,
                    const TTvorbaDokumentu& tvorba, std::optional<QPageSize> velkost = std::nullopt);

// The document that goes to the printer: the heading "<nazov> – <database>",
// the date as "17. 12. 2026" under it, an empty line, then the text.
std::unique_ptr<QTextDocument> DokumentNaTlac(const QString& nazov, const QString& nazovDatabazy, QDate datum,
                                              const QString& text);
