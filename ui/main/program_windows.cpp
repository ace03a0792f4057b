#include "ui/main/program_windows.h"

#include "ui/editors/JedloUnit.h"
#include "ui/editors/PotravinaUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/plan/JedListokUnit.h"
#include "ui/platform/accessible_names.h"
#include "ui/platform/appearance.h"
#include "ui/platform/command_line.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/display_scale.h"
#include "ui/platform/program_paths.h"
#include "ui/search/HladatUnit.h"
#include "ui/settings/NastaveniaUnit.h"
#include "ui/settings/OprogrameUnit.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

TOknaProgramu::TOknaProgramu(TDialogy& dialogy, const QString& suborNastaveni)
    : main_(std::make_unique<TMainForm>(dialogy, suborNastaveni)) {
    // The settings of an installed program live in a folder of the user's
    // configuration that may not exist yet; the file is written only at exit,
    // into its folder.
    VytvorPriecinokSuboru(suborNastaveni);
    // Before any window is shown: each is named for screen readers as it
    // comes up, those made later by a command too.
    PomenujOknaPriZobrazeni(*main_);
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

void OtvorSuborZPrikazovehoRiadka(TOknaProgramu& okna, const QString& cesta) {
    // The full path, so that the database's folder is known to the status
    // bar and the file dialogs even when the name was relative.
    okna.MainForm().OtvorSubor(QFileInfo(cesta).absoluteFilePath());
}

namespace {

std::vector<std::string> argumentyProgramu(int argc, char* argv[]) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

// Help and the version on the standard output and status 0, a wrong use on
// the error output and status 2, as command-line programs answer.
int vypisDoTerminalu(const TPrikazovyRiadok& riadok) {
    const bool chyba = JeChybaPouzitia(riadok);
    const std::string text = TextPreTerminal(riadok, ZELVORA_VERSION);
    std::FILE* vystup = chyba ? stderr : stdout;
    std::fwrite(text.data(), 1, text.size(), vystup);
    std::fflush(vystup);
    return chyba ? 2 : 0;
}

} // namespace

int SpustiProgram(int argc, char* argv[]) {
    // Help and the version are answered before the toolkit starts, which it
    // cannot do without a screen. None of its options takes such a word for
    // its value, so they mean the same here as after it took its own.
    if (const TPrikazovyRiadok riadok = RozoberPrikazovyRiadok(argumentyProgramu(argc, argv));
        riadok.Poziadavka == TPoziadavka::Navod || riadok.Poziadavka == TPoziadavka::Verzia)
        return vypisDoTerminalu(riadok);

    // The display size is Qt's scale, which it takes only as it starts. The
    // name first: an installed program's settings are in a folder named
    // after it.
    QApplication::setApplicationName(QStringLiteral("Zelvora"));
    const QString suborNastaveni = CestaKSuboruNastaveni();
    PouziMierkuZobrazenia(suborNastaveni);

    QApplication aplikacia(argc, argv);
    // The toolkit has taken its own options out of the arguments: what is
    // left is the program's.
    const TPrikazovyRiadok riadok = RozoberPrikazovyRiadok(argumentyProgramu(argc, argv));
    if (riadok.Poziadavka != TPoziadavka::Spusti)
        return vypisDoTerminalu(riadok);

    // Lets the desktop match the windows with the launcher entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZELVORA_APP_ID));
    NastavVzhladAplikacie(aplikacia);
    QApplication::setWindowIcon(Ikona(QStringLiteral("zelvora")));

    TQtDialogy dialogy;
    TOknaProgramu okna(dialogy, suborNastaveni);
    okna.Zobraz();
    // From the event loop, so that a message about the file comes over a main
    // window that is already on screen.
    if (!riadok.Databaza.empty()) {
        const QString cesta = QFile::decodeName(QByteArray::fromStdString(riadok.Databaza));
        QTimer::singleShot(0, &okna.MainForm(), [&okna, cesta] { OtvorSuborZPrikazovehoRiadka(okna, cesta); });
    }
    return QApplication::exec();
}
