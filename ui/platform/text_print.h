#pragma once

#include <QDate>
#include <QFont>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QPrinter;
class QTextDocument;
class QWidget;
class TDatabaza;
class TDialogy;

// Paper is measured in millimetres and type in points, never in the
// printer's pixels: a page reads the same from a 300 dpi printer as from a
// 1200 dpi one, and from a PDF file.

// The bare paper left on every side of a page at least; more where the
// printer itself cannot print that near the edge.
inline constexpr double OkrajStranyMm = 20;
// The printed text, and the heading over it.
inline constexpr double PismoTlaceBody = 11;
inline constexpr double PismoNadpisuTlaceBody = 15;

// The program's font for paper, its size in points.
QFont PismoTlace(double body = PismoTlaceBody, bool tucne = false);

// A document for the printer: `nadpis` large and bold, under it each of
// `riadky` as a paragraph of its own in the program's font (an empty one
// leaves a line free). Every character is text: nothing is read as markup.
// A caller may add to it with a QTextCursor, in fonts from PismoTlace.
std::unique_ptr<QTextDocument> DokumentNaTlac(const QString& nadpis, const QStringList& riadky);

// Lays `dokument` out onto the printer's pages and paints them: lines broken
// to the width of the page, a further page wherever one is full, on every
// page after the first `zahlavie` at the top, and each page's number at its
// foot. The document is laid out for this printer from here on. The number of
// pages printed; 0 when the printer failed.
int VytlacDokument(QPrinter& tlaciaren, QTextDocument& dokument, const QString& zahlavie);

// The print command of a window: the print dialog (through the program's
// dialogs, the document named `nazov`) picks the printer, the document is
// printed with `zahlavie` over its further pages, and a print that failed,
// the printer's or the file's it wrote into, says so in a box over `okno`.
// `velkost` preselects a paper size in the dialog.
void Vytlac(TDialogy& dialogy, QWidget& okno, const QString& nazov, QTextDocument& dokument, const QString& zahlavie,
            std::optional<QPageSize> velkost = std::nullopt);

// The meal plan and the shopping list are printed this way: the text as
// plain lines under a heading that names what it is, the open database and
// the day. Nothing is printed without a database.
void VytlacText(TDialogy& dialogy, const TDatabaza* databaza, QWidget& okno, const QString& nazov, const QString& text);

// The document VytlacText prints: the heading "<nazov> – <database>", the
// date as "17. 12. 2026" under it, an empty line, then the text line by line.
std::unique_ptr<QTextDocument> DokumentNaTlac(const QString& nazov, const QString& nazovDatabazy, QDate datum,
                                              const QString& text);
