#include "ui/main/recent_databases_menu.h"

#include "storage/recent_files.h"
#include "ui/platform/program_paths.h"
#include "ui/platform/text_conversion.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>

namespace {

// A long path is shortened in its middle: its start says where it is, its
// end which file.
constexpr int sirkaCesty = 420;

static_assert(PocetNaposledyOtvorenych == 5, "one shortcut Ctrl+1 … Ctrl+5 for each");

} // namespace

TNaposledyOtvorene::TNaposledyOtvorene(QMenu& databaza, QWidget& okno, QString subor,
                                       std::function<void(const QString&)> otvor)
    : QObject(&okno), subor_(std::move(subor)), otvor_(std::move(otvor)) {
    ponuka_ = databaza.addMenu(QStringLiteral("Naposledy otvorené"));
    ponuka_->setObjectName(QStringLiteral("DatabazaNaposledyItem"));
    const Qt::Key cislice[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5};
    for (size_t i = 0; i < polozky_.size(); ++i) {
        QAction* a = ponuka_->addAction(QString());
        a->setObjectName(QStringLiteral("DatabazaNaposledy%1Item").arg(i + 1));
        a->setShortcut(QKeySequence(Qt::CTRL | cislice[i]));
        connect(a, &QAction::triggered, this, [this, i] {
            if (i < zoznam_.size())
                otvor_(ZUtf8(zoznam_[i]));
        });
        polozky_[i] = a;
    }
    // The shortcuts work with the menu closed, as the other commands' do.
    okno.addActions(QList<QAction*>(polozky_.begin(), polozky_.end()));
    connect(&databaza, &QMenu::aboutToShow, this, &TNaposledyOtvorene::Obnov);
    okno.installEventFilter(this);
    Obnov();
}

void TNaposledyOtvorene::Pridaj(const std::string& cesta) {
    const std::string subor = Utf8(subor_);
    // What other copies added meanwhile stays, behind this one.
    zoznam_ = PridajNaposledyOtvoreny(PrecitajNaposledyOtvorene(subor), cesta);
    VytvorPriecinokSuboru(subor_);
    // Only a convenience: a list that cannot be kept is no reason to bother
    // the user, who has just opened or saved a database.
    ZapisNaposledyOtvorene(subor, zoznam_);
    Obnov();
}

void TNaposledyOtvorene::Obnov() {
    zoznam_ = PrecitajNaposledyOtvorene(Utf8(subor_));
    const QFontMetrics metrika(ponuka_->font());
    for (size_t i = 0; i < polozky_.size(); ++i) {
        QAction* a = polozky_[i];
        if (i >= zoznam_.size()) {
            a->setVisible(false);
            a->setEnabled(false);
            continue;
        }
        const QString cesta = ZUtf8(zoznam_[i]);
        QString text = metrika.elidedText(cesta, Qt::ElideMiddle, sirkaCesty);
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        a->setText(QStringLiteral("&%1  %2").arg(i + 1).arg(text));
        a->setToolTip(cesta);
        a->setStatusTip(cesta);
        a->setVisible(true);
        a->setEnabled(QFileInfo(cesta).isFile());
    }
    ponuka_->setEnabled(!zoznam_.empty());
}

bool TNaposledyOtvorene::eventFilter(QObject* objekt, QEvent* udalost) {
    if (udalost->type() == QEvent::WindowActivate)
        Obnov();
    return QObject::eventFilter(objekt, udalost);
}
