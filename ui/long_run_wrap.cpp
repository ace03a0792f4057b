#include "ui/long_run_wrap.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>

namespace {

// Kept in each paragraph's user state, which nothing else in the box uses.
constexpr int bezDlhehoUseku = 0;
constexpr int sDlhymUsekom = 1;

bool maDlhyUsek(const QString& text) {
    if (text.size() <= NajdlhsiUsek)
        return false;
    // The places where a line may break are those Qt's own layout uses.
    QTextBoundaryFinder zlomy(QTextBoundaryFinder::Line, text);
    qsizetype predchadzajuci = 0;
    for (qsizetype zlom = zlomy.toNextBoundary(); zlom != -1; zlom = zlomy.toNextBoundary()) {
        if (zlom - predchadzajuci > NajdlhsiUsek)
            return true;
        predchadzajuci = zlom;
    }
    return text.size() - predchadzajuci > NajdlhsiUsek;
}

class TZalamovanie final : public QObject {
public:
    explicit TZalamovanie(QPlainTextEdit& pole) : QObject(&pole), pole_(pole) {
        // The change is seen before the box lays the changed text out, so a
        // long run is never laid out word by word.
        connect(pole.document(), &QTextDocument::contentsChange, this, &TZalamovanie::zmena);
        zmena(0, 0, pole.document()->characterCount());
    }

private:
    void zmena(int pozicia, int, int pridane) {
        const QTextDocument& dokument = *pole_.document();
        bool dlhy = false;
        const QTextBlock koniec = dokument.findBlock(pozicia + pridane).next();
        for (QTextBlock odsek = dokument.findBlock(pozicia); odsek.isValid() && odsek != koniec; odsek = odsek.next()) {
            const bool tento = maDlhyUsek(odsek.text());
            odsek.setUserState(tento ? sDlhymUsekom : bezDlhehoUseku);
            dlhy = dlhy || tento;
        }
        // A long run elsewhere in the box may also have just gone; the
        // paragraphs are walked only while the box breaks anywhere.
        if (!dlhy && pole_.wordWrapMode() == QTextOption::WrapAnywhere)
            for (QTextBlock odsek = dokument.begin(); odsek.isValid() && !dlhy; odsek = odsek.next())
                dlhy = odsek.userState() == sDlhymUsekom;
        const QTextOption::WrapMode mod = dlhy ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
        if (pole_.wordWrapMode() != mod)
            pole_.setWordWrapMode(mod);
    }

    QPlainTextEdit& pole_;
};

} // namespace

void ZalamujDlheUsekyKdekolvek(QPlainTextEdit& pole) {
    new TZalamovanie(pole);
}
