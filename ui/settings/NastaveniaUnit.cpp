/*
 * Builds the settings window at a fixed size. A bold group box holds three options, a fourth check
 * box lies over it on the window itself, and the display size sits below. Each option's handler
 * writes the box's state into the open database and redraws the lists it affects; with no database
 * open the box still toggles but nothing is written. The display size is only chosen here.
 * NastavMierku selects a value, and a note shows while the choice differs from the size this run
 * started with.
 */
#include "ui/settings/NastaveniaUnit.h"

#include "core/database.h"
#include "storage/settings_text.h"
#include "ui/main/program_context.h"
#include "ui/platform/appearance.h"
#include "ui/platform/display_scale.h"
#include "ui/platform/window_frame.h"
#include "ui/platform/window_keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace {

// Makes one option in the program's font, with its tooltip and first state. SirkaAspon gives the
// width from the box and `sirka`; the height is always 17.
QCheckBox* volba(QWidget* rodic, const char* meno, const QString& text, const QString& tip, int x, int y, int sirka,
                 bool zaskrtnuta) {
    auto* box = new QCheckBox(text, rodic);
    box->setObjectName(QString::fromLatin1(meno));
    box->setFont(Pismo());
    box->setToolTip(tip);
    box->setChecked(zaskrtnuta);
    box->setGeometry(x, y, SirkaAspon(*box, sirka), 17);
    return box;
}

} // namespace

TNastaveniaForm::TNastaveniaForm(TKontextProgramu& program) : QWidget(&program.HlavneOkno()), program_(program) {
    setObjectName(QStringLiteral("NastaveniaForm"));
    setWindowTitle(QStringLiteral("Nastavenia"));
    setWindowIcon(Ikona(QStringLiteral("nastavenia")));
    NastavPevneOkno(*this, 374, Vyska);

    HlavneGroupBox = new QGroupBox(QStringLiteral(" Hlavné nastavenia "), this);
    HlavneGroupBox->setObjectName(QStringLiteral("HlavneGroupBox"));
    HlavneGroupBox->setFont(Pismo(ZakladnaVelkostPisma, true));
    HlavneGroupBox->setGeometry(8, 8, 352, 136);
    QWidget* vnutro = VnutroSkupiny(*HlavneGroupBox);

    // Unlike the other three boxes, this one is connected to no handler here, so toggling it
    // writes nothing into the database.
    AutoUkladanieCheckBox =
        volba(vnutro, "AutoUkladanieCheckBox", QStringLiteral("Automatické ukladanie databázy pri zatváraní programu"),
              QStringLiteral("Keď nie je zaškrtnuté, program sa bude pýtať, či má uložiť databázu, ak bola zmenená."),
              14, 16, 285, false);
    VypisMnozstvoCheckBox = volba(vnutro, "VypisMnozstvoCheckBox",
                                  QStringLiteral("Vypisovať v zozname s potravinami aj ich množstvo na sklade"),
                                  QString(), 14, 63, 312, true);
    AutoPotravinyCheckBox =
        volba(vnutro, "AutoPotravinyCheckBox",
              QStringLiteral("Automaticky pridávať nové potraviny pri pridávaní/úprave jedál"),
              QStringLiteral("Keď je zaškrtnuté, tak automaticky pri pridávaní/úprave jedál sa pridajú do databázy aj "
                             "potraviny potrebné na prípravu týchto jedál, pokiaľ sa v databáze tieto potraviny "
                             "nenachádzajú."),
              14, 87, 323, true);
    // This one lies on the window itself, over the group box.
    VypisxCheckBox =
        volba(this, "VypisxCheckBox", QStringLiteral("Vypisovať v zoznamoch \"!!!\" pokiaľ toho nie je dostatok"),
              QStringLiteral("Keď je zaškrtnuté, program bude v zoznamoch vypisovať !!! pri potravinách "
                             "pokiaľ potravina nie je na sklade, alebo pri jedlách, pokiaľ na ne nie je "
                             "dostatok niektorej potraviny."),
              24, 64, 285, true);
    // raise puts this box above its sibling, the group box, so it is drawn and clicked over it.
    VypisxCheckBox->raise();

    // Below the options, as the window grew for it.
    VelkostZobrazeniaLabel = new QLabel(QStringLiteral("Veľkosť zobrazenia:"), this);
    VelkostZobrazeniaLabel->setObjectName(QStringLiteral("VelkostZobrazeniaLabel"));
    VelkostZobrazeniaLabel->setFont(Pismo());
    VelkostZobrazeniaLabel->setGeometry(16, 157, SirkaAspon(*VelkostZobrazeniaLabel, 110), 17);
    VelkostZobrazeniaComboBox = new QComboBox(this);
    VelkostZobrazeniaComboBox->setObjectName(QStringLiteral("VelkostZobrazeniaComboBox"));
    VelkostZobrazeniaComboBox->setFont(Pismo());
    // Each item carries its percent as data, so Mierka and NastavMierku go by value, not by
    // position in the list.
    for (const int32_t mierka : MierkyZobrazenia)
        VelkostZobrazeniaComboBox->addItem(QStringLiteral("%1 %").arg(mierka), mierka);
    // Placed 9 units right of the label's right edge, so a wider label moves the box along with
    // it.
    VelkostZobrazeniaComboBox->setGeometry(VelkostZobrazeniaLabel->geometry().right() + 9, 154, 80, 22);
    VelkostZobrazeniaLabel->setBuddy(VelkostZobrazeniaComboBox);
    ZmenaMierkyLabel = new QLabel(QStringLiteral("Zmena sa prejaví po novom spustení programu."), this);
    ZmenaMierkyLabel->setObjectName(QStringLiteral("ZmenaMierkyLabel"));
    ZmenaMierkyLabel->setFont(Pismo());
    ZmenaMierkyLabel->setGeometry(16, 183, SirkaAspon(*ZmenaMierkyLabel, 342), 17);
    // The size this run started with; if the list does not offer it, NastavMierku falls back to
    // ZakladnaMierka and the note may show.
    NastavMierku(MierkaPriStarte());

    // Tab follows the options from top to bottom as they appear on screen, although the fourth box
    // is not inside the group box.
    setTabOrder(AutoUkladanieCheckBox, VypisxCheckBox);
    setTabOrder(VypisxCheckBox, VypisMnozstvoCheckBox);
    setTabOrder(VypisMnozstvoCheckBox, AutoPotravinyCheckBox);
    setTabOrder(AutoPotravinyCheckBox, VelkostZobrazeniaComboBox);
    NastavKlavesyOkna(*this);

    // Connected only after the boxes and the size have their first values, so building the window
    // writes nothing into a database.
    connect(VypisxCheckBox, &QCheckBox::toggled, this, &TNastaveniaForm::VypisxCheckBoxChange);
    connect(VypisMnozstvoCheckBox, &QCheckBox::toggled, this, &TNastaveniaForm::VypisMnozstvoCheckBoxChange);
    connect(AutoPotravinyCheckBox, &QCheckBox::toggled, this, &TNastaveniaForm::AutoPotravinyCheckBoxChange);
    connect(VelkostZobrazeniaComboBox, &QComboBox::currentIndexChanged, this,
            &TNastaveniaForm::VelkostZobrazeniaComboBoxChange);
}

void TNastaveniaForm::Otvor() {
    ZobrazOkno(*this, program_.HlavneOkno());
}

// The "!!!" marks appear in both lists, on foods and on meals, so both are redrawn.
void TNastaveniaForm::VypisxCheckBoxChange() {
    TDatabaza* db = program_.Databaza();
    if (!db)
        return;
    db->Vypisx = VypisxCheckBox->isChecked();
    program_.Vypis(TDruhZaznamu::Potraviny);
    program_.Vypis(TDruhZaznamu::Jedla);
}

void TNastaveniaForm::AutoPotravinyCheckBoxChange() {
    TDatabaza* db = program_.Databaza();
    if (!db)
        return;
    db->AutoPotraviny = AutoPotravinyCheckBox->isChecked();
    program_.Vypis(TDruhZaznamu::Potraviny);
    program_.Vypis(TDruhZaznamu::Jedla);
}

// The stock quantity is shown only in the foods list, so only that list is redrawn.
void TNastaveniaForm::VypisMnozstvoCheckBoxChange() {
    TDatabaza* db = program_.Databaza();
    if (!db)
        return;
    db->VypisMnozstvo = VypisMnozstvoCheckBox->isChecked();
    program_.Vypis(TDruhZaznamu::Potraviny);
}

// When no item is current, the empty data converts to 0.
int TNastaveniaForm::Mierka() const {
    return VelkostZobrazeniaComboBox->currentData().toInt();
}

// findData gives -1 for a size that is not offered. For example, asking for 137 when the list
// lacks it selects ZakladnaMierka instead. The note is updated by a direct call because selecting
// the index that is already current emits no signal, and because the constructor calls this before
// the signal is connected.
void TNastaveniaForm::NastavMierku(int mierka) {
    const int index = VelkostZobrazeniaComboBox->findData(mierka);
    VelkostZobrazeniaComboBox->setCurrentIndex(index < 0 ? VelkostZobrazeniaComboBox->findData(ZakladnaMierka) : index);
    VelkostZobrazeniaComboBoxChange();
}

// The note shows only while the choice differs from the size this run started with.
void TNastaveniaForm::VelkostZobrazeniaComboBoxChange() {
    ZmenaMierkyLabel->setVisible(Mierka() != MierkaPriStarte());
}
