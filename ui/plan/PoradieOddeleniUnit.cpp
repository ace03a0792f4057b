/*
 * An application-modal window in which the user reorders the shop categories kept in the database.
 * Zobraz loads the shown categories into a list and keeps their order in povodne_. Rows move by
 * drag and drop, by "Vyššie"/"Nižšie", or by Alt with an arrow key; all but drag go through posun.
 * OkButtonClick reads the list back and writes a new order only if it differs from povodne_, then
 * asks the program to refresh. Zrušiť just closes, and the next Zobraz reloads from the database.
 */
#include "ui/plan/PoradieOddeleniUnit.h"

#include "core/database.h"
#include "core/shop_sections.h"
#include "ui/main/program_context.h"
#include "ui/plan/window_button.h"
#include "ui/platform/appearance.h"
#include "ui/platform/text_conversion.h"
#include "ui/platform/window_frame.h"
#include "ui/platform/window_keys.h"

#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

namespace {

constexpr int okraj = 8;
constexpr int vyskaTlacidla = 25;
constexpr int medzera = 6;
constexpr int sirkaZoznamu = 220;
constexpr int vyskaZoznamu = 260;

} // namespace

TPoradieOddeleniForm::TPoradieOddeleniForm(TKontextProgramu& program)
    : QWidget(&program.HlavneOkno(), Qt::Window), program_(program) {
    setObjectName(QStringLiteral("PoradieOddeleniForm"));
    setWindowTitle(QStringLiteral("Poradie oddelení"));
    setWindowIcon(Ikona(QStringLiteral("nastavenia")));
    // The order is settled before anything else is done with the data.
    setWindowModality(Qt::ApplicationModal);

    OddeleniaListBox = new QListWidget(this);
    OddeleniaListBox->setObjectName(QStringLiteral("OddeleniaListBox"));
    OddeleniaListBox->setFont(Pismo());
    OddeleniaListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    // Dragging moves items within this list only. Zobrazene reads the order back from the items,
    // so drags count the same as button moves.
    OddeleniaListBox->setDragDropMode(QAbstractItemView::InternalMove);
    OddeleniaListBox->setDefaultDropAction(Qt::MoveAction);
    OddeleniaListBox->setGeometry(okraj, okraj, sirkaZoznamu, vyskaZoznamu);

    VyssieButton = TlacidloOkna(this, "VyssieButton", QStringLiteral("Vyššie"));
    NizsieButton = TlacidloOkna(this, "NizsieButton", QStringLiteral("Nižšie"));
    OkButton = TlacidloOkna(this, "OkButton", QStringLiteral("Ok"));
    ZrusitButton = TlacidloOkna(this, "ZrusitButton", QStringLiteral("Zrušiť"));
    // A column of buttons right of the list: the move buttons at the top, "Zrušiť" level with the
    // list's bottom and "Ok" above it.
    const int x = okraj + sirkaZoznamu + okraj;
    VyssieButton->move(x, okraj);
    NizsieButton->move(x, okraj + vyskaTlacidla + medzera);
    ZrusitButton->move(x, okraj + vyskaZoznamu - vyskaTlacidla);
    OkButton->move(x, ZrusitButton->y() - medzera - vyskaTlacidla);
    const int sirkaTlacidiel =
        std::max({VyssieButton->width(), NizsieButton->width(), OkButton->width(), ZrusitButton->width()});
    // Fixed size. The column is as wide as the widest button.
    NastavPevneOkno(*this, x + sirkaTlacidiel + okraj, vyskaZoznamu + 2 * okraj);

    setTabOrder(OddeleniaListBox, VyssieButton);
    setTabOrder(VyssieButton, NizsieButton);
    setTabOrder(NizsieButton, OkButton);
    setTabOrder(OkButton, ZrusitButton);
    NastavKlavesyOkna(*this, OkButton);
    connect(VyssieButton, &QPushButton::clicked, this, &TPoradieOddeleniForm::VyssieButtonClick);
    connect(NizsieButton, &QPushButton::clicked, this, &TPoradieOddeleniForm::NizsieButtonClick);
    connect(OkButton, &QPushButton::clicked, this, &TPoradieOddeleniForm::OkButtonClick);
    // Closes without touching the database; what was moved is dropped.
    connect(ZrusitButton, &QPushButton::clicked, this, &QWidget::close);
    connect(OddeleniaListBox, &QListWidget::currentRowChanged, this, &TPoradieOddeleniForm::obnovTlacidla);
    // Alt with an arrow moves the selected category wherever the focus is in
    // the window.
    for (const auto& [klaves, o] : {std::pair{Qt::Key_Up, -1}, std::pair{Qt::Key_Down, 1}}) {
        auto* skratka = new QShortcut(QKeySequence(Qt::ALT | klaves), this);
        skratka->setContext(Qt::WindowShortcut);
        // o is captured by value: -1 for Up, +1 for Down.
        connect(skratka, &QShortcut::activated, this, [this, o] { posun(o); });
    }
}

void TPoradieOddeleniForm::Zobraz() {
    const TDatabaza* db = program_.Databaza();
    if (!db)
        return;
    // The baseline OkButtonClick compares against to tell whether anything moved.
    povodne_ = ZobrazeneOddelenia(*db);
    OddeleniaListBox->clear();
    for (const std::string& o : povodne_)
        OddeleniaListBox->addItem(ZUtf8(o));
    // With a first row selected the buttons work at once. An empty list gives -1, which disables
    // both move buttons.
    OddeleniaListBox->setCurrentRow(povodne_.empty() ? -1 : 0);
    obnovTlacidla();
    ZobrazOkno(*this, program_.HlavneOkno());
    OddeleniaListBox->setFocus();
}

std::vector<std::string> TPoradieOddeleniForm::Zobrazene() const {
    std::vector<std::string> oddelenia;
    for (int i = 0; i < OddeleniaListBox->count(); ++i)
        oddelenia.push_back(Utf8(OddeleniaListBox->item(i)->text()));
    return oddelenia;
}

void TPoradieOddeleniForm::VyssieButtonClick() {
    posun(-1);
}

void TPoradieOddeleniForm::NizsieButtonClick() {
    posun(1);
}

void TPoradieOddeleniForm::posun(int o) {
    const int z = OddeleniaListBox->currentRow();
    const int na = z + o;
    // For example, row 0 moving up gives na = -1 and does nothing; with no selection z is -1.
    if (z < 0 || na < 0 || na >= OddeleniaListBox->count())
        return;
    // takeItem removes the item without deleting it, and insertItem puts that same item back at
    // its new row.
    QListWidgetItem* polozka = OddeleniaListBox->takeItem(z);
    OddeleniaListBox->insertItem(na, polozka);
    // Setting the row emits currentRowChanged, which updates the buttons. For example, row 2 of 4
    // moved down lands on row 3, and "Nižšie" turns off.
    OddeleniaListBox->setCurrentRow(na);
}

void TPoradieOddeleniForm::obnovTlacidla() {
    const int z = OddeleniaListBox->currentRow();
    VyssieButton->setEnabled(z > 0);
    // With 4 rows, z = 3 disables "Nižšie" and z = 0 disables "Vyššie".
    NizsieButton->setEnabled(z >= 0 && z + 1 < OddeleniaListBox->count());
}

void TPoradieOddeleniForm::OkButtonClick() {
    TDatabaza* db = program_.Databaza();
    const std::vector<std::string> zobrazene = Zobrazene();
    // Nothing moved, nothing set: the categories not yet ordered stay A-Z
    // among themselves as new ones come.
    if (db && zobrazene != povodne_) {
        // The new stored order is built from the current one together with the shown list.
        db->NastavPoradieOddeleni(NovePoradieOddeleni(db->PoradieOddeleni(), zobrazene));
        program_.ObnovPoZmene();
    }
    // Closes in every case, including when no database is open or nothing was changed.
    close();
}
