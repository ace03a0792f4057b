/*
 * Converts between QString and UTF-8 std::string using explicit lengths, so embedded zero bytes
 * survive both ways.
 */
#include "ui/platform/text_conversion.h"

#include <QByteArray>

std::string Utf8(const QString& text) {
    const QByteArray bajty = text.toUtf8();
    return std::string(bajty.constData(), static_cast<size_t>(bajty.size()));
}

QString ZUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
