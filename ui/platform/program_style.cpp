#include "ui/platform/program_style.h"

#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <optional>

namespace {

// The style's own icon, fetched when it is first drawn or measured.
class TIkonaStyluNaPoziadanie final : public QIconEngine {
public:
    TIkonaStyluNaPoziadanie(const QStyle* styl, QStyle::StandardPixmap obrazok) : styl_(styl), obrazok_(obrazok) {}

    void paint(QPainter* maliar, const QRect& obdlznik, QIcon::Mode mod, QIcon::State stav) override {
        ikona().paint(maliar, obdlznik, Qt::AlignCenter, mod, stav);
    }
    QSize actualSize(const QSize& velkost, QIcon::Mode mod, QIcon::State stav) override {
        return ikona().actualSize(velkost, mod, stav);
    }
    QPixmap pixmap(const QSize& velkost, QIcon::Mode mod, QIcon::State stav) override {
        return ikona().pixmap(velkost, mod, stav);
    }
    QList<QSize> availableSizes(QIcon::Mode mod, QIcon::State stav) override {
        return ikona().availableSizes(mod, stav);
    }
    // The style has a picture for each icon it defers.
    bool isNull() override { return false; }
    QIconEngine* clone() const override {
        auto* kopia = new TIkonaStyluNaPoziadanie(styl_, obrazok_);
        kopia->ikona_ = ikona_;
        return kopia;
    }

private:
    const QIcon& ikona() {
        if (!ikona_)
            ikona_ = styl_ ? styl_->standardIcon(obrazok_) : QIcon();
        return *ikona_;
    }

    QPointer<const QStyle> styl_;
    QStyle::StandardPixmap obrazok_;
    std::optional<QIcon> ikona_;
};

// Fusion, with two changes. The menu bar's overflow button gets its picture
// only when it is shown: the picture is the first image file a program reads,
// and reading it loads every image-format plugin of the system, a good part of
// the start, for a button that a menu bar as short as ours never shows. And a
// lone Alt reaches the menu bar, which shows which menu the arrows are on.
class TStylProgramu final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap obrazok, const QStyleOption* volba, const QWidget* prvok) const override {
        if (obrazok == SP_ToolBarHorizontalExtensionButton || obrazok == SP_ToolBarVerticalExtensionButton)
            return QIcon(new TIkonaStyluNaPoziadanie(baseStyle(), obrazok));
        return QProxyStyle::standardIcon(obrazok, volba, prvok);
    }

    // A lone Alt press and release puts the focus on the menu bar with its
    // first menu highlighted, as on the desktop the program was first made
    // for: the menus' captions have no access letter, and without this the
    // commands that have no shortcut could not be reached from the keyboard.
    int styleHint(StyleHint hint, const QStyleOption* volba, const QWidget* prvok,
                  QStyleHintReturn* navrat) const override {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, volba, prvok, navrat);
    }

    // Fusion marks a menu of the bar only while it is open. Reached from the
    // keyboard, the bar has the focus and its current menu gets the same
    // mark, or nobody would see where the arrows are.
    void drawControl(ControlElement cast, const QStyleOption* volba, QPainter* maliar,
                     const QWidget* prvok) const override {
        const auto* polozka = qstyleoption_cast<const QStyleOptionMenuItem*>(volba);
        if (cast == CE_MenuBarItem && polozka && prvok && prvok->hasFocus() && (polozka->state & State_Selected)) {
            QStyleOptionMenuItem vybrana(*polozka);
            vybrana.state |= State_Sunken;
            QProxyStyle::drawControl(cast, &vybrana, maliar, prvok);
            return;
        }
        QProxyStyle::drawControl(cast, volba, maliar, prvok);
    }
};

} // namespace

QStyle* VytvorStylProgramu() {
    return new TStylProgramu(QStyleFactory::create(QStringLiteral("Fusion")));
}
