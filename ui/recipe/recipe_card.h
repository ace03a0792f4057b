#pragma once

#include <QDate>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <memory>

class QTextDocument;
class QWidget;
class TDatabaza;
class TDialogy;

// The recipe card, on A4 in the program's font: the meal's name as the
// heading of every print, over the database's name and the day; its picture,
// at most half the page wide and a third of it high; then the recipe's text
// as the recipe window shows it.
std::unique_ptr<QTextDocument> DokumentReceptu(const QString& nazov, const QString& nazovDatabazy, QDate den,
                                               const QImage& obrazok, QSizeF strana, const QString& text);

// Prints the card through the print dialog. The picture is the file at
// `obrazok` (none when it is empty or cannot be read).
void VytlacRecept(TDialogy& dialogy, const TDatabaza* databaza, QWidget& okno, const QString& nazov,
                  const QString& obrazok, const QString& text);
