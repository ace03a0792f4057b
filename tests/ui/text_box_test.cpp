// The multi-line box of the meal editor: a run of text with no place to break
// makes every line break anywhere, and the box wraps at word boundaries again
// once no such run is left. The text itself is never touched.

#include "ui/widgets/text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

constexpr int hranica = TTextovyBox::NajdlhsiUsek;

QString usek(int dlzka) {
    QString text;
    for (int i = 0; i < dlzka; ++i)
        text += QChar(u'a' + i % 26);
    return text;
}

struct TText {
    const char* popis;
    QString text;
    bool kdekolvek;
    friend void PrintTo(const TText& p, std::ostream* os) { *os << p.popis; }
};

class TextBoxFill : public testing::TestWithParam<TText> {};

INSTANTIATE_TEST_SUITE_P(
    Texts, TextBoxFill,
    testing::Values(TText{"Ingredients", QStringLiteral("Múka 25 dag, Mlieko 5 dl, Vajcia 2 ks"), false},
                    TText{"RunAtTheLimit", QStringLiteral("Múka 25 dag, ") + usek(hranica), false},
                    TText{"RunOverTheLimit", QStringLiteral("Múka 25 dag, ") + usek(hranica + 1), true},
                    TText{"RunInTheMiddle", QStringLiteral("Múka ") + usek(hranica + 1) + QStringLiteral(" 1 kg"),
                          true},
                    // Many short words make a long line that breaks between them.
                    TText{"LongLineOfWords", QStringLiteral("Múka 25 dag, ").repeated(10'000), false},
                    // A no-break space joins its neighbours into one run.
                    TText{"NoBreakSpaces", (usek(400) + QChar(0x00A0)).repeated(3), true},
                    TText{"LongRunOnTheSecondLine", QStringLiteral("Múka 25 dag,\n") + usek(hranica + 1), true},
                    TText{"ManyShortLines", QStringLiteral("Múka 25 dag,\n").repeated(10'000), false}),
    [](const testing::TestParamInfo<TText>& info) { return std::string(info.param.popis); });

TEST_P(TextBoxFill, BreaksAnywhereOnlyWhileALongRunIsThere) {
    TTextovyBox box;
    box.resize(254, 90);
    box.show();
    box.NastavText(GetParam().text);
    // As the document holds it: toPlainText would turn no-break spaces into
    // blanks.
    EXPECT_EQ(box.document()->toRawText(), QString(GetParam().text).replace(u'\n', QChar::ParagraphSeparator));
    EXPECT_EQ(box.wordWrapMode(),
              GetParam().kdekolvek ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A short text after it wraps at word boundaries again.
    box.NastavText(QStringLiteral("Múka 25 dag"));
    EXPECT_EQ(box.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

TEST(TextBox, PasteTypingAndUndoFollowTheLongRun) {
    TTextovyBox box;
    box.resize(254, 90);
    box.show();
    box.NastavText(QStringLiteral("Múka 25 dag,\nMlieko 5 dl"));
    box.moveCursor(QTextCursor::End);

    // Pasted as a paragraph of its own, then joined to the one before.
    const QString dlhy = usek(hranica + 1);
    QApplication::clipboard()->setText(QStringLiteral("\n") + dlhy);
    box.paste();
    EXPECT_EQ(box.toPlainText(), QStringLiteral("Múka 25 dag,\nMlieko 5 dl\n") + dlhy);
    EXPECT_EQ(box.wordWrapMode(), QTextOption::WrapAnywhere);

    // A blank typed into the run splits it into two short ones.
    QTextCursor kurzor = box.textCursor();
    kurzor.setPosition(box.toPlainText().size() - hranica / 2);
    box.setTextCursor(kurzor);
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(box.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

    // Undo brings the run back, and with it the breaking anywhere; undo of
    // the paste takes both away.
    box.undo();
    EXPECT_EQ(box.toPlainText(), QStringLiteral("Múka 25 dag,\nMlieko 5 dl\n") + dlhy);
    EXPECT_EQ(box.wordWrapMode(), QTextOption::WrapAnywhere);
    box.undo();
    EXPECT_EQ(box.toPlainText(), QStringLiteral("Múka 25 dag,\nMlieko 5 dl"));
    EXPECT_EQ(box.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

TEST(TextBox, RemovingTheOnlyLongParagraphElsewhereWrapsAtWordsAgain) {
    TTextovyBox box;
    box.resize(254, 90);
    box.show();
    box.NastavText(usek(hranica + 1) + QStringLiteral("\nMúka 25 dag,\nMlieko 5 dl"));
    ASSERT_EQ(box.wordWrapMode(), QTextOption::WrapAnywhere);
    // Typing in another paragraph leaves the long one where it was.
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, QStringLiteral(", Sol"));
    EXPECT_EQ(box.wordWrapMode(), QTextOption::WrapAnywhere);
    // The first paragraph goes without the change touching the others.
    QTextCursor kurzor(box.document());
    kurzor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    kurzor.removeSelectedText();
    EXPECT_EQ(box.toPlainText(), QStringLiteral("Múka 25 dag,\nMlieko 5 dl, Sol"));
    EXPECT_EQ(box.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

} // namespace
