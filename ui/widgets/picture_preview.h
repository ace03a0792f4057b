#pragma once

#include <QImage>
#include <QWidget>

class TDatabaza;
class TDialogy;

// The picture area of the two editors. It keeps only the pixels it drew, at
// its own size: the decoded picture is dropped as soon as it is scaled.
class TNahladObrazku final : public QWidget {
    Q_OBJECT
public:
    explicit TNahladObrazku(QWidget* rodic = nullptr);

    // Fills the whole area with its background colour.
    void Vycisti();
    // Draws the picture a record names by its path relative to the database's
    // picture folder, stretched over the whole area. A missing file leaves the
    // area clear without a word; a file that cannot be decoded is reported
    // with the reader's reason, and the area stays clear.
    void Zobraz(const TDatabaza& databaza, const QString& obrazok, TDialogy& dialogy);

    bool JePrazdny() const { return kresba_.isNull(); }
    // Drawn whole, as large as fits and centred, instead of stretched.
    void ZachovajPomerStran() { zachovajPomer_ = true; }

protected:
    void paintEvent(QPaintEvent* udalost) override;

private:
    QImage kresba_;
    bool zachovajPomer_ = false;
};
