#pragma once

#include <QPlainTextEdit>

class QMimeData;

// A multi-line plain-text box that stays quick with very long lines.
//
// Qt wraps a line at word boundaries and breaks a word wider than the box
// anywhere. To find that a word does not fit, it measures the word to its end
// once for every line it breaks it into, so a run of text with no place to
// break costs time that grows with its square: a pasted line of 1 MB without
// a blank held the window for minutes. While the box holds a run longer than
// `NajdlhsiUsek` characters, every line breaks anywhere instead: the long run
// looks the same either way, and only words at the ends of other lines may be
// split. Once no such run is left, the box wraps at word boundaries again.
//
// A long text is laid out once more whenever the wrapping changes or the
// scroll bar comes or goes, so both are settled before a pasted or filled
// text is laid out, not after.
class TTextovyBox final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TTextovyBox(QWidget* rodic = nullptr);

    // The box's whole text, as setPlainText sets it.
    void NastavText(const QString& text);

    // The longest run without a place to break that the box still wraps at
    // word boundaries: measuring it to its end for each of its lines is
    // cheap.
    static constexpr int NajdlhsiUsek = 1000;

protected:
    void insertFromMimeData(const QMimeData* zdroj) override;

private:
    void pripravNa(const QString& text);
    void nastavPosuvnik(qsizetype dlzka);
    void zmena(int pozicia, int odobrane, int pridane);

    // While the whole text is replaced: the wrapping is already set for it.
    bool nastavuje_ = false;
};
