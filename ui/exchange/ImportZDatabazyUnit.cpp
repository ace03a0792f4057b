/*
 * Lists every meal and food of another database to choose from, before anything changes. Each
 * record is walked along its Dalsi chain. Its pointer is kept in jedla_ or potraviny_, and a
 * checklist item is made for it at the same position, noted when our database finds its
 * SkladanyNazov. Vyber() maps the ticked positions back through those pointers and adds the
 * options. The pointers lead into ina_, which the dialog owns, so they hold only while it lives.
 */
#include "ui/exchange/ImportZDatabazyUnit.h"

#include "core/database.h"
#include "ui/exchange/record_choice.h"

#include "ui/platform/window_frame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The note beside a record whose name our database already has.
const std::string uzJeVDatabaze = "(už je v databáze)";

template <typename T> T* pomenuj(T* ovladac, const char* meno) {
    ovladac->setObjectName(QString::fromLatin1(meno));
    return ovladac;
}

} // namespace

// ina_ owns the other database from here on; the loops below read it and not the moved-from
// parameter.
TImportZDatabazyForm::TImportZDatabazyForm(QWidget* rodic, const TDatabaza& nasa, std::unique_ptr<TDatabaza> ina)
    : QDialog(rodic), ina_(std::move(ina)) {
    setObjectName(QStringLiteral("ImportZDatabazyForm"));
    setWindowTitle(QStringLiteral("Import z databázy"));
    NastavOknoBezMaximalizacie(*this);
    VyberZaznamov = new TVyberZaznamov(this);

    std::vector<TZaskrtavaciaPolozka> jedla;
    for (const TJedlo* j = ina_->PrveJedlo(); j; j = j->Dalsi) {
        jedla_.push_back(j);
        // Position i in jedla_ and in the item list is the same record, which Vyber() relies on; a
        // record our database lacks gets an empty note.
        jedla.push_back({std::string(j->Nazov), nasa.NajdiJedlo(j->SkladanyNazov()) ? uzJeVDatabaze : "", true});
    }
    std::vector<TZaskrtavaciaPolozka> potraviny;
    for (const TPotravina* p = ina_->PrvaPotravina(); p; p = p->Dalsi) {
        potraviny_.push_back(p);
        potraviny.push_back(
            {std::string(p->Nazov), nasa.NajdiPotravinu(p->SkladanyNazov()) ? uzJeVDatabaze : "", true});
    }
    // Passes the items on; the widget clears its search and sets its counts.
    VyberZaznamov->NastavPolozky(std::move(jedla), std::move(potraviny));

    RovnakeNazvyLabel = pomenuj(new QLabel(QStringLiteral("Rovnaké názvy:"), this), "RovnakeNazvyLabel");
    PonechatMojeRadioButton =
        pomenuj(new QRadioButton(QStringLiteral("p&onechať moje"), this), "PonechatMojeRadioButton");
    NahraditRadioButton =
        pomenuj(new QRadioButton(QStringLiteral("&nahradiť importovanými"), this), "NahraditRadioButton");
    // Starting choices: taken names keep ours, quantities are not imported, and the foods that
    // ticked meals need are added.
    PonechatMojeRadioButton->setChecked(true);
    auto* skupina = new QButtonGroup(this);
    skupina->addButton(PonechatMojeRadioButton);
    skupina->addButton(NahraditRadioButton);
    MnozstvaCheckBox =
        pomenuj(new QCheckBox(QStringLiteral("Importovať aj &množstvá potravín"), this), "MnozstvaCheckBox");
    PotrebnePotravinyCheckBox =
        pomenuj(new QCheckBox(QStringLiteral("Pridať potraviny, ktoré vybraté jedlá po&trebujú"), this),
                "PotrebnePotravinyCheckBox");
    PotrebnePotravinyCheckBox->setChecked(true);

    auto* tlacidla = new QDialogButtonBox(this);
    OkButton = pomenuj(tlacidla->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole), "OkButton");
    ZrusitButton = pomenuj(tlacidla->addButton(QStringLiteral("Zrušiť"), QDialogButtonBox::RejectRole), "ZrusitButton");
    OkButton->setDefault(true);
    connect(tlacidla, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacidla, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(VyberZaznamov, 1);
    auto* nazvy = new QHBoxLayout;
    nazvy->addWidget(RovnakeNazvyLabel);
    nazvy->addWidget(PonechatMojeRadioButton);
    nazvy->addWidget(NahraditRadioButton);
    nazvy->addStretch(1);
    rozlozenie->addLayout(nazvy);
    rozlozenie->addWidget(MnozstvaCheckBox);
    rozlozenie->addWidget(PotrebnePotravinyCheckBox);
    rozlozenie->addWidget(tlacidla);
    resize(560, 480);
}

// Defaulted here, where core/database.h is included, because deleting ina_ needs the complete
// TDatabaza, which the header only declares.
TImportZDatabazyForm::~TImportZDatabazyForm() = default;

// The ticked indexes are into the lists as they were set, not as filtered, so each picks the
// record at that position: ticks at 0 and 2 give jedla_[0] and jedla_[2].
TVyberImportu TImportZDatabazyForm::Vyber() const {
    TVyberImportu vyber;
    for (int i : VyberZaznamov->ZaskrtnuteJedla())
        vyber.Jedla.push_back(jedla_[static_cast<std::size_t>(i)]);
    for (int i : VyberZaznamov->ZaskrtnutePotraviny())
        vyber.Potraviny.push_back(potraviny_[static_cast<std::size_t>(i)]);
    vyber.Nahradit = NahraditRadioButton->isChecked();
    vyber.SMnozstvami = MnozstvaCheckBox->isChecked();
    vyber.PridatPotrebne = PotrebnePotravinyCheckBox->isChecked();
    return vyber;
}
