#pragma once

#include <QTranslator>

// Slovak for Qt's own texts that its Slovak translation leaves in English:
// the standard buttons of its dialogs ("Cancel" of the print dialog) and
// the print dialog's options. Installed before Qt's translation, it is asked
// only for what that one does not know.
class TDoplnkyPrekladu final : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* kontext, const char* text, const char* rozlisenie = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};
