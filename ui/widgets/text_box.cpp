#include "ui/widgets/text_box.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

// Kept in each paragraph's user state, which nothing else in the box uses:
// whether it holds a long run, and whether it is long enough to keep its
// glyphs.
constexpr int sDlhymUsekom = 1;
constexpr int dlhyOdsek = 2;

int stav(const QTextBlock& odsek) {
    return std::max(odsek.userState(), 0);
}

// A text this long fills many more lines than the box shows, whatever its
// letters: its scroll bar is shown from the start rather than when the text
// turns out to need it, which would lay it all out again at the new width.
constexpr qsizetype dlhyText = 2000;

bool maDlhyUsek(const QString& text) {
    if (text.size() <= TTextovyBox::NajdlhsiUsek)
        return false;
    // The places where a line may break are those Qt's own layout uses.
    QTextBoundaryFinder zlomy(QTextBoundaryFinder::Line, text);
    qsizetype predchadzajuci = 0;
    for (qsizetype zlom = zlomy.toNextBoundary(); zlom != -1; zlom = zlomy.toNextBoundary()) {
        if (zlom - predchadzajuci > TTextovyBox::NajdlhsiUsek)
            return true;
        predchadzajuci = zlom;
    }
    return text.size() - predchadzajuci > TTextovyBox::NajdlhsiUsek;
}

} // namespace

TTextovyBox::TTextovyBox(QWidget* rodic) : QPlainTextEdit(rodic) {
    // The change is seen before the box lays the changed text out.
    connect(document(), &QTextDocument::contentsChange, this, &TTextovyBox::zmena);
}

void TTextovyBox::NastavText(const QString& text) {
    // Emptied first, so that the wrapping and the scroll bar change over
    // nothing, then set for the new text before it is laid out.
    nastavuje_ = true;
    clear();
    nastavPosuvnik(text.size());
    setWordWrapMode(maDlhyUsek(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    setPlainText(text);
    nastavuje_ = false;
}

void TTextovyBox::insertFromMimeData(const QMimeData* zdroj) {
    if (zdroj)
        pripravNa(zdroj->text());
    QPlainTextEdit::insertFromMimeData(zdroj);
}

// Before a text comes in: what it will need, while the box still holds less.
void TTextovyBox::pripravNa(const QString& text) {
    if (document()->characterCount() + text.size() > dlhyText)
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (maDlhyUsek(text))
        setWordWrapMode(QTextOption::WrapAnywhere);
}

void TTextovyBox::nastavPosuvnik(qsizetype dlzka) {
    const Qt::ScrollBarPolicy posuvnik = dlzka > dlhyText ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
    if (verticalScrollBarPolicy() != posuvnik)
        setVerticalScrollBarPolicy(posuvnik);
}

// After any change, typing and undo included: the paragraphs it touched are
// looked at again.
void TTextovyBox::zmena(int pozicia, int, int pridane) {
    const QTextDocument& dokument = *document();
    bool dlhy = false;
    const QTextBlock koniec = dokument.findBlock(pozicia + pridane).next();
    for (QTextBlock odsek = dokument.findBlock(pozicia); odsek.isValid() && odsek != koniec; odsek = odsek.next()) {
        // Most paragraphs are short: their text is not even copied.
        const bool dlhyText = odsek.length() > NajdlhsiUsek;
        const bool tento = dlhyText && maDlhyUsek(odsek.text());
        const int novy = (tento ? sDlhymUsekom : 0) | (dlhyText ? dlhyOdsek : 0);
        // Qt drops a paragraph's shaped glyphs after laying it out and shapes
        // it all again to place the cursor or paint a single line: a long
        // paragraph keeps them while it is unchanged.
        if ((novy ^ stav(odsek)) & dlhyOdsek)
            odsek.layout()->setCacheEnabled(dlhyText);
        odsek.setUserState(novy);
        dlhy = dlhy || tento;
    }
    if (nastavuje_)
        return;
    // A long run elsewhere may have just gone; the paragraphs are walked only
    // while the box breaks anywhere.
    if (!dlhy && wordWrapMode() == QTextOption::WrapAnywhere)
        for (QTextBlock odsek = dokument.begin(); odsek.isValid() && !dlhy; odsek = odsek.next())
            dlhy = stav(odsek) & sDlhymUsekom;
    const QTextOption::WrapMode zalamovanie =
        dlhy ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != zalamovanie)
        setWordWrapMode(zalamovanie);
    nastavPosuvnik(dokument.characterCount());
}
