/*
 * Stands in for every dialog of the program with one that ends the process. A window benchmark
 * that reaches any message, question, input, file or printer choice stops at once instead of
 * waiting offscreen for an answer.
 */
#pragma once

#include "ui/platform/dialogs.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

// Any dialog means a window benchmark went wrong: no question may come up.
class TZiadneDialogy final : public TDialogy {
public:
    // Messages and questions first print their text to stderr, so the failed run shows which one
    // came up.
    TOdpovedSpravy Sprava(QWidget*, const QString&, const QString& text, TIkonaSpravy, TTlacidlaSpravy) override {
        std::fprintf(stderr, "unexpected message: %s\n", text.toUtf8().constData());
        std::abort();
    }
    int Volba(QWidget*, const QString&, const QString& text, TIkonaSpravy, const QStringList&, int, int) override {
        std::fprintf(stderr, "unexpected question: %s\n", text.toUtf8().constData());
        std::abort();
    }
    std::optional<QString> ZadajText(QWidget*, const QString&, const QString&, const QString&) override {
        std::abort();
    }
    std::optional<int> ZadajCislo(QWidget*, const QString&, const QString&, int, int, int) override { std::abort(); }

    std::optional<int> VyberZoZoznamu(QWidget*, const QString&, const QString&, const QStringList&) override {
        std::abort();
    }
    std::optional<QString> VyberSubor(QWidget*, TDruhSuborovehoDialogu, const QString&, const QString&) override {
        std::abort();
    }
    bool VyberTlaciaren(QWidget*, QPrinter&) override { std::abort(); }
};
