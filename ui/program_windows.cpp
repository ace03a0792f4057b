#include "ui/program_windows.h"

#include "mealplan/JedListokUnit.h"
#include "ui/HladatUnit.h"
#include "ui/JedloUnit.h"
#include "ui/MainUnit.h"
#include "ui/NastaveniaUnit.h"
#include "ui/OprogrameUnit.h"
#include "ui/PotravinaUnit.h"
#include "ui/appearance.h"
#include "ui/dialogs.h"
#include "ui/program_paths.h"

#include <QApplication>

TOknaProgramu::TOknaProgramu(TDialogy& dialogy, const QString& suborNastaveni)
    : main_(std::make_unique<TMainForm>(dialogy, suborNastaveni)) {
    // Children of the main window: it frees them, and closing it ends the
    // program.
    auto* jedlo = new TJedloForm(*main_);
    auto* potravina = new TPotravinaForm(*main_);
    auto* jedListok = new TJedListokForm(*main_);
    auto* nastavenia = new TNastaveniaForm(*main_);
    auto* oprograme = new TOprogrameForm(*main_);
    auto* hladat = new THladatForm(*main_);
    main_->NastavOkna(jedlo, potravina, jedListok, nastavenia, oprograme, hladat);
}

TOknaProgramu::~TOknaProgramu() = default;

void TOknaProgramu::Zobraz() {
    main_->FormShow();
    main_->show();
}

int SpustiProgram(int argc, char* argv[]) {
    QApplication aplikacia(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvora"));
    NastavVzhladAplikacie(aplikacia);
    QApplication::setWindowIcon(Ikona(QStringLiteral("zelvora")));

    TQtDialogy dialogy;
    TOknaProgramu okna(dialogy, CestaKSuboruNastaveni());
    okna.Zobraz();
    return QApplication::exec();
}
