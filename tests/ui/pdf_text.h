#pragma once

#include <QString>
#include <QStringList>

// The lines of text in a PDF file as they stand on its pages, read with
// pdftotext (poppler-utils), trimmed, blank lines left out; a test failure
// when it cannot be read.
QStringList TextPdf(const QString& pdf);
