/*
 * Runs pdftotext on the file with its layout kept and UTF-8 text sent to standard output, then
 * returns the lines that are not blank.
 */
#include "pdf_text.h"

#include <gtest/gtest.h>

#include <QProcess>

QStringList TextPdf(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                  QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // A timeout after 30 seconds, a crash or a nonzero exit code adds a test failure and returns
    // an empty list, without stopping the test.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitStatus() != QProcess::NormalExit ||
        pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext (poppler-utils) could not read " << pdf.toStdString() << ": "
                      << pdftotext.errorString().toStdString() << pdftotext.readAllStandardError().toStdString();
        return {};
    }
    QStringList riadky;
    // Form feeds between pages are removed before trimming, so a page break leaves no line of its
    // own.
    for (const QString& riadok : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (const QString r = QString(riadok).remove(QLatin1Char('\f')).trimmed(); !r.isEmpty())
            riadky.append(r);
    return riadky;
}
