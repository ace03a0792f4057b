#include "ui/widgets/combo_box.h"

#include "ui/platform/text_conversion.h"

#include <QSignalBlocker>

TKategorieBox::TKategorieBox(QWidget* rodic) : QComboBox(rodic) {
    // Long category lists stay usable: the popup scrolls instead of covering
    // the screen.
    setMaxVisibleItems(20);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit zmenenyVyber(); });
}

void TKategorieBox::Vycisti() {
    const QSignalBlocker ticho(this);
    clear();
    if (isEditable())
        clearEditText();
}

void TKategorieBox::PridajPolozku(const std::string& text) {
    const QSignalBlocker ticho(this);
    const int vybrana = currentIndex();
    // The item keeps the record's own bytes: a category read from a file
    // need not be valid UTF-8, and the filters compare bytes.
    addItem(ZUtf8(text), QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    // Qt selects the first item put into an empty box; a fill selects only
    // what it means to, and a box filled without "všetko" shows nothing.
    if (currentIndex() != vybrana)
        NastavVybranyIndex(vybrana);
}

void TKategorieBox::NastavVybranyIndex(int32_t index) {
    const QSignalBlocker ticho(this);
    setCurrentIndex(index);
    if (index < 0 && isEditable())
        clearEditText();
}

std::string TKategorieBox::bajtyPolozky(int i) const {
    const QByteArray bajty = itemData(i).toByteArray();
    return std::string(bajty.constData(), static_cast<size_t>(bajty.size()));
}

std::string TKategorieBox::VybranyText() const {
    const int i = currentIndex();
    if (isEditable() && (i < 0 || currentText() != itemText(i)))
        return Utf8(currentText());
    return i < 0 ? std::string() : bajtyPolozky(i);
}

bool TKategorieBox::VyberText(const std::string& text) {
    for (int i = 0; i < count(); ++i) {
        if (bajtyPolozky(i) == text) {
            NastavVybranyIndex(i);
            return true;
        }
    }
    return false;
}
