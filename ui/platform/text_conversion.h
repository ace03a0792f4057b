#pragma once

#include <QString>

#include <string>

// The model keeps its texts as UTF-8 bytes, Qt as QString: the two meet here.
std::string Utf8(const QString& text);
QString ZUtf8(const std::string& text);
