#include "ui/platform/window_frame.h"

#include "ui/platform/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace {

constexpr Qt::WindowFlags ramBezMaximalizacie = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                Qt::WindowCloseButtonHint;

// Keeps a group box's inner area where it belongs whenever the group box
// changes size: inside its 2-pixel frame, below its 16-pixel bold caption.
class TVnutroSkupiny final : public QObject {
public:
    TVnutroSkupiny(QGroupBox& skupina, QWidget& vnutro) : QObject(&skupina), vnutro_(vnutro) {
        skupina.installEventFilter(this);
        umiestni(skupina);
    }

    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (udalost->type() == QEvent::Resize)
            umiestni(*static_cast<QWidget*>(objekt));
        return false;
    }

private:
    static constexpr int okraj = 2;
    static constexpr int nadpis = 16;

    void umiestni(const QWidget& skupina) {
        vnutro_.setGeometry(okraj, nadpis, std::max(0, skupina.width() - 2 * okraj),
                            std::max(0, skupina.height() - nadpis - okraj));
    }

    QWidget& vnutro_;
};

// The frame's margins of a window on screen, once the window system has told
// them; none before.
std::optional<QMargins> znameOkraje(const QWidget& okno) {
    if (!okno.isVisible())
        return std::nullopt;
    const QRect ram = okno.frameGeometry();
    const QRect klient = okno.geometry();
    const QMargins okraje(klient.left() - ram.left(), klient.top() - ram.top(), ram.right() - klient.right(),
                          ram.bottom() - klient.bottom());
    if (okraje.isNull())
        return std::nullopt;
    return okraje;
}

// A window not yet shown has no frame: the program's other windows have the
// same window manager, and their frames are the best guess. With none on
// screen, no frame: the window is fitted again once its own is known.
QMargins okrajeRamu(const QWidget& okno) {
    if (const std::optional<QMargins> vlastne = znameOkraje(okno))
        return *vlastne;
    for (const QWidget* ine : QApplication::topLevelWidgets())
        if (ine != &okno)
            if (const std::optional<QMargins> ich = znameOkraje(*ine))
                return *ich;
    return {};
}

// Long enough for a window manager to draw a new frame.
constexpr std::chrono::milliseconds oneskorenieRamu{300};

QSize velkostOkrajov(const QMargins& m) {
    return QSize(m.left() + m.right(), m.top() + m.bottom());
}

// Keeps a window on its screen: a fixed window's natural size and, on a
// screen too small for it, the scroll area its client area moves into.
class TPrisposobenieOkna final : public QObject {
public:
    explicit TPrisposobenieOkna(QWidget& okno) : QObject(&okno), okno_(okno) {
        setObjectName(QStringLiteral("TPrisposobenieOkna"));
        okno.installEventFilter(this);
    }

    static TPrisposobenieOkna& Pre(QWidget& okno) {
        if (auto* p =
                okno.findChild<TPrisposobenieOkna*>(QStringLiteral("TPrisposobenieOkna"), Qt::FindDirectChildrenOnly))
            return *p;
        return *new TPrisposobenieOkna(okno);
    }

    // `obsah` is the part of the client area that scrolls when it must,
    // `chrom` the parts around it that never do.
    void NastavPevne(QSize obsah, const QMargins& chrom, QWidget* pata) {
        obsah_ = obsah;
        chrom_ = chrom;
        pata_ = pata;
    }

    void ZmenSirku(int sirka) {
        if (!obsah_)
            return;
        obsah_->setWidth(sirka);
        if (posuvnik_)
            posuvnik_->widget()->setFixedSize(*obsah_);
        if (okno_.isVisible() && okno_.screen())
            Prisposob(okno_.screen()->availableGeometry(), okno_.frameGeometry().topLeft());
        else if (!posuvnik_)
            okno_.setFixedSize(*obsah_ + velkostOkrajov(chrom_));
        // Hidden with scroll bars: the next showing fits it.
    }

    // The frame's size the window would like.
    QSize PrirodzenyRam() const {
        const QSize klient = obsah_ ? *obsah_ + velkostOkrajov(chrom_) : okno_.size();
        return klient + velkostOkrajov(okrajeRamu(okno_));
    }

    void Prisposob(const QRect& plocha, QPoint roh) {
        prisposobuje_ = true;
        okraje_ = okrajeRamu(okno_);
        if (obsah_)
            prisposobPevne(plocha, roh);
        else
            prisposobMenitelne(plocha, roh);
        prisposobuje_ = false;
    }

    bool eventFilter(QObject*, QEvent* udalost) override {
        switch (udalost->type()) {
        case QEvent::Show:
            // While it is being shown, the window's position is not settled.
            QMetaObject::invokeMethod(this, &TPrisposobenieOkna::skontrolujRam, Qt::QueuedConnection);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            skontrolujRam();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The frame becomes known once the window is on screen, and takes its
    // room from the client area: the window is fitted again with it.
    void skontrolujRam() {
        if (!okraje_ || prisposobuje_)
            return;
        const std::optional<QMargins> skutocne = znameOkraje(okno_);
        if (skutocne && *skutocne != *okraje_ && okno_.screen())
            Prisposob(okno_.screen()->availableGeometry(), okno_.frameGeometry().topLeft());
    }

    void prisposobPevne(const QRect& plocha, QPoint roh) {
        const int hrubka = okno_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &okno_);
        const TMiestoOkna m = UmiestniNaPlochu(plocha, *obsah_, *okraje_ + chrom_, hrubka, roh);
        const QSize chrom = velkostOkrajov(chrom_);
        if (m.Posuvniky) {
            if (!posuvnik_)
                zabal();
            okno_.setMinimumSize(NajmensiObsah.boundedTo(*obsah_) + chrom);
            okno_.setMaximumSize(m.NajvacsiObsah + chrom);
            okno_.resize(m.Obsah + chrom);
        } else {
            okno_.setFixedSize(*obsah_ + chrom);
        }
        // The frame of a resizable window differs on some systems; changing
        // it takes a window off the screen and back, so a window on screen
        // keeps its frame until it is next shown.
        if (pevnyRam_ && !okno_.isVisible())
            okno_.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, !m.Posuvniky);
        okno_.move(m.Ram.topLeft());
        // A window manager may frame a window the user can resize otherwise
        // (with a grip along its bottom edge), and tells of the new frame
        // only after a while, with no event for the window: it is looked at
        // again then.
        if (okno_.isVisible() && m.Posuvniky != posuvny_)
            QTimer::singleShot(oneskorenieRamu, this, &TPrisposobenieOkna::skontrolujRam);
        posuvny_ = m.Posuvniky;
    }

    void prisposobMenitelne(const QRect& plocha, QPoint roh) {
        const TMiestoOkna m = UmiestniNaPlochu(plocha, okno_.size(), *okraje_, 0, roh);
        // Never below the least size at which its controls stay apart.
        const QSize velkost = m.Obsah.expandedTo(okno_.minimumSize());
        if (velkost != okno_.size())
            okno_.resize(velkost);
        okno_.move(PolohaNaPloche(plocha, velkost.grownBy(*okraje_), roh));
    }

    // Moves the client area into a scroll area, once: the controls keep
    // their places and sizes inside it.
    void zabal() {
        QWidget* zameranie = okno_.focusWidget();
        posuvnik_ = new QScrollArea;
        posuvnik_->setObjectName(okno_.objectName() + QStringLiteral("Posuvnik"));
        posuvnik_->setFrameShape(QFrame::NoFrame);
        // Tab goes from control to control as before, and the area scrolls
        // to the one that takes the focus.
        posuvnik_->setFocusPolicy(Qt::NoFocus);
        auto* rozlozenie = new QVBoxLayout;
        rozlozenie->setContentsMargins(0, 0, 0, 0);
        rozlozenie->setSpacing(0);
        rozlozenie->addWidget(posuvnik_);
        QWidget* plocha = nullptr;
        QWidget* stred = nullptr;
        if (auto* hlavne = qobject_cast<QMainWindow*>(&okno_)) {
            // The menu bar stays the main window's; the status bar leaves the
            // central widget for a place below the scroll bars.
            plocha = hlavne->takeCentralWidget();
            stred = new QWidget;
            stred->setObjectName(okno_.objectName() + QStringLiteral("Stred"));
            stred->setLayout(rozlozenie);
            if (pata_) {
                pata_->setFixedHeight(pata_->height());
                rozlozenie->addWidget(pata_);
            }
            posuvnik_->setWidget(plocha);
            hlavne->setCentralWidget(stred);
        } else {
            const QList<QWidget*> deti = okno_.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            okno_.setLayout(rozlozenie);
            plocha = new QWidget;
            plocha->setObjectName(okno_.objectName() + QStringLiteral("Plocha"));
            posuvnik_->setWidget(plocha);
            for (QWidget* w : deti) {
                if (w->isWindow())
                    continue;
                const bool skryty = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
                w->setParent(plocha);
                // A new parent hides a widget; those that were to be seen are
                // seen again.
                if (!skryty)
                    w->show();
            }
        }
        plocha->setFixedSize(*obsah_);
        // A layout shows its new widgets only later; a window on screen
        // shows them at once.
        for (QWidget* w : {plocha, static_cast<QWidget*>(posuvnik_), stred, pata_})
            if (w)
                w->show();
        if (zameranie)
            zameranie->setFocus();
    }

    QWidget& okno_;
    const bool pevnyRam_ = okno_.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint);
    std::optional<QSize> obsah_;
    QMargins chrom_;
    QWidget* pata_ = nullptr;
    QScrollArea* posuvnik_ = nullptr;
    // The frame's margins the last fit took; none before the first.
    std::optional<QMargins> okraje_;
    bool prisposobuje_ = false;
    // Whether the last fit gave scroll bars.
    bool posuvny_ = false;
};

} // namespace

void NastavPevneOkno(QWidget& okno, int sirka, int vyska) {
    okno.setWindowFlags(ramBezMaximalizacie | Qt::MSWindowsFixedSizeDialogHint);
    okno.setFixedSize(sirka, vyska);
    TPrisposobenieOkna::Pre(okno).NastavPevne(QSize(sirka, vyska), {}, nullptr);
}

void ZmenSirkuPevnehoOkna(QWidget& okno, int sirka) {
    TPrisposobenieOkna::Pre(okno).ZmenSirku(sirka);
}

void NastavPevneHlavneOkno(QMainWindow& okno, QWidget& pata) {
    const QSize plocha = okno.centralWidget()->size();
    const QMargins chrom(0, okno.height() - plocha.height(), 0, pata.height());
    TPrisposobenieOkna::Pre(okno).NastavPevne(QSize(plocha.width(), plocha.height() - pata.height()), chrom, &pata);
}

void NastavOknoBezMaximalizacie(QWidget& okno) {
    okno.setWindowFlags(ramBezMaximalizacie);
}

void PrisposobPloche(QWidget& okno, const QRect& plocha, QPoint roh) {
    TPrisposobenieOkna::Pre(okno).Prisposob(plocha, roh);
}

void UmiestniNaObrazovke(QWidget& okno, QPoint roh) {
    const QList<QScreen*> obrazovky = QGuiApplication::screens();
    std::vector<QRect> plochy;
    for (const QScreen* obrazovka : obrazovky)
        plochy.push_back(obrazovka->availableGeometry());
    const int i = NajlepsiaPlocha(plochy, roh, TPrisposobenieOkna::Pre(okno).PrirodzenyRam());
    if (i < 0)
        okno.move(roh);
    else
        PrisposobPloche(okno, plochy[static_cast<size_t>(i)], roh);
}

void VycentrujNad(QWidget& okno, const QWidget& nad) {
    QRect novy(QPoint(), TPrisposobenieOkna::Pre(okno).PrirodzenyRam());
    novy.moveCenter(nad.frameGeometry().center());
    if (const QScreen* obrazovka = nad.screen())
        PrisposobPloche(okno, obrazovka->availableGeometry(), novy.topLeft());
    else
        okno.move(novy.topLeft());
}

void VycentrujNaPlochu(QWidget& okno, const QRect& plocha) {
    QRect novy(QPoint(), TPrisposobenieOkna::Pre(okno).PrirodzenyRam());
    novy.moveCenter(plocha.center());
    PrisposobPloche(okno, plocha, novy.topLeft());
}

void ZobrazOkno(QWidget& okno, const QWidget& nad) {
    if (!okno.isVisible()) {
        VycentrujNad(okno, nad);
        okno.show();
    } else if (okno.isMinimized()) {
        okno.showNormal();
    }
    okno.raise();
    okno.activateWindow();
}

QWidget* VnutroSkupiny(QGroupBox& skupina) {
    auto* vnutro = new QWidget(&skupina);
    vnutro->setObjectName(skupina.objectName() + QStringLiteral("Vnutro"));
    // Placed by hand: a layout would add the style's own group-box margins to
    // these and push every control down and in.
    new TVnutroSkupiny(skupina, *vnutro);
    return vnutro;
}

int SirkaAspon(const QWidget& ovladac, int sirka) {
    return std::max(sirka, ovladac.sizeHint().width());
}
