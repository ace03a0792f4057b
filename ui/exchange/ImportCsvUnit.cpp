/*
 * Shows what importing a table already read would do, before anything changes. NahladImportu
 * counts, on a const database, the rows of the table's kind that are new and those whose name is
 * taken, and the dialog lists each unreadable row. The counts are taken once and do not follow the
 * radio buttons. The table is kept so that, after accept, the caller reads it through Tabulka()
 * and the choice for taken names through Nahradit().
 */
#include "ui/exchange/ImportCsvUnit.h"

#include "ui/platform/text_conversion.h"

#include "ui/platform/window_frame.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Sets the object name a control is found by and returns the control, so making and naming it fit
// in one expression.
template <typename T> T* pomenuj(T* ovladac, const char* meno) {
    ovladac->setObjectName(QString::fromLatin1(meno));
    return ovladac;
}

} // namespace

// The table is moved into tabulka_ before the body runs, so the body must read tabulka_ and not
// the emptied parameter.
TImportCsvForm::TImportCsvForm(QWidget* rodic, const TDatabaza& databaza, TTabulkaNaImport tabulka,
                               const QString& nazovSuboru)
    : QDialog(rodic), tabulka_(std::move(tabulka)) {
    setObjectName(QStringLiteral("ImportCsvForm"));
    setWindowTitle(QStringLiteral("Import z CSV"));
    const bool jedla = tabulka_.Druh == TDruhTabulky::Jedla;
    const TImport nahlad = NahladImportu(databaza, tabulka_, false);
    // Only the count for the table's own kind is shown: a meal table shows PridaneJedla, any other
    // table PridanePotraviny.
    const std::size_t nove = jedla ? nahlad.PridaneJedla : nahlad.PridanePotraviny;

    SuborLabel = pomenuj(
        new QLabel(QStringLiteral("Súbor „%1“: %2")
                       .arg(nazovSuboru, jedla ? QStringLiteral("tabuľka jedál") : QStringLiteral("tabuľka potravín")),
                   this),
        "SuborLabel");
    NoveLabel = pomenuj(new QLabel(QStringLiteral("Nové riadky: %1").arg(nove), this), "NoveLabel");
    RovnakeLabel =
        pomenuj(new QLabel(QStringLiteral("Riadky s názvom, ktorý už v databáze je: %1").arg(nahlad.Ponechane), this),
                "RovnakeLabel");
    RovnakeNazvyLabel = pomenuj(new QLabel(QStringLiteral("Rovnaké názvy:"), this), "RovnakeNazvyLabel");
    PonechatMojeRadioButton =
        pomenuj(new QRadioButton(QStringLiteral("p&onechať moje"), this), "PonechatMojeRadioButton");
    NahraditRadioButton =
        pomenuj(new QRadioButton(QStringLiteral("&nahradiť importovanými"), this), "NahraditRadioButton");
    // The group keeps the pair exclusive. Keep mine starts checked, so Nahradit() is false unless
    // the user picks the other button.
    PonechatMojeRadioButton->setChecked(true);
    auto* skupina = new QButtonGroup(this);
    skupina->addButton(PonechatMojeRadioButton);
    skupina->addButton(NahraditRadioButton);

    ChybyLabel =
        pomenuj(new QLabel(tabulka_.Chyby.empty()
                               ? QStringLiteral("Všetky riadky sa dajú prečítať.")
                               : QStringLiteral("Riadky, ktoré sa nedajú prečítať (%1):").arg(tabulka_.Chyby.size()),
                           this),
                "ChybyLabel");
    ChybyList = pomenuj(new QListWidget(this), "ChybyList");
    // All rows are one height, so the list need not measure each one.
    ChybyList->setUniformItemSizes(true);
    for (const TChybaRiadku& chyba : tabulka_.Chyby)
        ChybyList->addItem(ZUtf8(chyba.Text));
    // With no unreadable row the list is hidden, and the stretch added below takes its room,
    // keeping the buttons at the bottom.
    ChybyList->setVisible(!tabulka_.Chyby.empty());
    ChybyLabel->setBuddy(ChybyList);

    auto* tlacidla = new QDialogButtonBox(this);
    OkButton = pomenuj(tlacidla->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole), "OkButton");
    ZrusitButton = pomenuj(tlacidla->addButton(QStringLiteral("Zrušiť"), QDialogButtonBox::RejectRole), "ZrusitButton");
    OkButton->setDefault(true);
    // A table of no readable row has nothing to import.
    OkButton->setEnabled(nove + nahlad.Ponechane > 0);
    connect(tlacidla, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacidla, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* rozlozenie = new QVBoxLayout(this);
    SuborLabel->setWordWrap(true);
    rozlozenie->addWidget(SuborLabel);
    rozlozenie->addWidget(NoveLabel);
    rozlozenie->addWidget(RovnakeLabel);
    auto* nazvy = new QHBoxLayout;
    nazvy->addWidget(RovnakeNazvyLabel);
    nazvy->addWidget(PonechatMojeRadioButton);
    nazvy->addWidget(NahraditRadioButton);
    nazvy->addStretch(1);
    rozlozenie->addLayout(nazvy);
    rozlozenie->addWidget(ChybyLabel);
    rozlozenie->addWidget(ChybyList, 1);
    if (tabulka_.Chyby.empty())
        rozlozenie->addStretch(1);
    rozlozenie->addWidget(tlacidla);
    // The window is taller only when there is an error list to show.
    resize(520, tabulka_.Chyby.empty() ? 200 : 400);
}

// Read when called, so it gives the choice as it stands once the dialog has been accepted.
bool TImportCsvForm::Nahradit() const {
    return NahraditRadioButton->isChecked();
}
