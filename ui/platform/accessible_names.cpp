#include "ui/platform/accessible_names.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTextEdit>
#include <QWidget>

#include <vector>

namespace {

// Marks the names and descriptions this file gave, as opposed to those the
// windows' code set.
constexpr const char* odvodeneMeno = "zelvora_odvodene_meno";
constexpr const char* odvodenyPopis = "zelvora_odvodeny_popis";

bool dosiahnutelny(const QWidget& w) {
    // A widget that hands its focus on is reached as the one it hands it to.
    return w.focusPolicy() != Qt::NoFocus && !w.focusProxy();
}

QString vlastnyNazov(const QWidget& w) {
    if (const auto* tlacidlo = qobject_cast<const QAbstractButton*>(&w))
        return tlacidlo->text();
    if (const auto* skupina = qobject_cast<const QGroupBox*>(&w))
        return skupina->title();
    if (const auto* riadok = qobject_cast<const QLineEdit*>(&w))
        return riadok->placeholderText();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(&w))
        return text->placeholderText();
    return {};
}

// What Qt itself would say for the widget, without anything this file gave.
QString menoOdQt(QWidget& w) {
    QAccessibleInterface* rozhranie = QAccessible::queryAccessibleInterface(&w);
    return rozhranie ? rozhranie->text(QAccessible::Name) : QString();
}

// A box that shows what its window is about: a text or a list of lines.
bool jeObsah(const QWidget& w) {
    return qobject_cast<const QPlainTextEdit*>(&w) || qobject_cast<const QTextEdit*>(&w) ||
           qobject_cast<const QAbstractItemView*>(&w);
}

// A window whose one such box is what it shows (the plan, the shopping list,
// the recipe) names that box after itself.
QString menoPodlaOkna(const QWidget& w, const QWidget& okno) {
    if (!jeObsah(w))
        return {};
    for (const QWidget* iny : okno.findChildren<QWidget*>())
        if (iny != &w && !w.isAncestorOf(iny) && jeObsah(*iny))
            return {};
    return okno.windowTitle();
}

void pomenuj(QWidget& w, const QString& zPopisu, const QWidget& okno) {
    if (w.property(odvodeneMeno).toBool()) {
        w.setAccessibleName(QString());
        w.setProperty(odvodeneMeno, QVariant());
    }
    if (w.property(odvodenyPopis).toBool()) {
        w.setAccessibleDescription(QString());
        w.setProperty(odvodenyPopis, QVariant());
    }
    const QString tip = w.toolTip();
    if (w.accessibleDescription().isEmpty() && !tip.isEmpty()) {
        w.setAccessibleDescription(tip);
        w.setProperty(odvodenyPopis, true);
    }
    if (!w.accessibleName().isEmpty())
        return;
    QString meno = TextNaVyslovenie(zPopisu);
    if (meno.isEmpty())
        meno = TextNaVyslovenie(vlastnyNazov(w));
    // A caption such as ">" says nothing: the hint says what it does.
    if (meno.isEmpty() || !meno.contains(QRegularExpression(QStringLiteral("\\w"))))
        meno = tip.isEmpty() ? meno : tip;
    if (meno.isEmpty() && !menoOdQt(w).isEmpty())
        return;
    if (meno.isEmpty())
        meno = menoPodlaOkna(w, okno);
    if (!meno.isEmpty()) {
        w.setAccessibleName(meno);
        w.setProperty(odvodeneMeno, true);
    }
}

class TMenaPriZobrazeni final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (udalost->type() == QEvent::Show && objekt->isWidgetType()) {
            auto* w = static_cast<QWidget*>(objekt);
            if (w->isWindow())
                PomenujOvladace(*w);
        }
        return false;
    }
};

} // namespace

QString TextNaVyslovenie(const QString& popis) {
    QString text;
    text.reserve(popis.size());
    for (qsizetype i = 0; i < popis.size(); ++i) {
        // "&&" is a written "&"; a lone "&" marks the access letter.
        if (popis[i] == QLatin1Char('&')) {
            if (i + 1 < popis.size() && popis[i + 1] == QLatin1Char('&'))
                text += popis[++i];
            continue;
        }
        text += popis[i];
    }
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

void PomenujOvladace(QWidget& okno) {
    // The labels first: a label names the control it is the buddy of.
    std::vector<std::pair<QPointer<QWidget>, QString>> zPopisov;
    for (QLabel* label : okno.findChildren<QLabel*>())
        if (QWidget* kamarat = label->buddy())
            zPopisov.emplace_back(kamarat, label->text());
    const auto popisPre = [&zPopisov](const QWidget* w) {
        for (const auto& [kamarat, text] : zPopisov)
            if (kamarat == w)
                return text;
        return QString();
    };
    for (QWidget* w : okno.findChildren<QWidget*>())
        if (dosiahnutelny(*w) || w->property(odvodeneMeno).toBool())
            pomenuj(*w, popisPre(w), okno);
}

void PomenujOknaPriZobrazeni(QObject& vlastnik) {
    QApplication::instance()->installEventFilter(new TMenaPriZobrazeni(&vlastnik));
}
