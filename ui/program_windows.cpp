#include "ui/program_windows.h"

#include "ui/HladatUnit.h"
#include "ui/JedListokUnit.h"
#include "ui/JedloUnit.h"
#include "ui/MainUnit.h"
#include "ui/NastaveniaUnit.h"
#include "ui/OprogrameUnit.h"
#include "ui/PotravinaUnit.h"
#include "ui/appearance.h"
#include "ui/dialogs.h"
#include "ui/program_paths.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

TOknaProgramu::TOknaProgramu(TDialogy& dialogy, const QString& suborNastaveni)
    : main_(std::make_unique<TMainForm>(dialogy, suborNastaveni)) {
    // The settings of an installed program live in a folder of the user's
    // configuration that may not exist yet; the file is written only at exit,
    // into its folder.
    VytvorPriecinokSuboru(suborNastaveni);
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

bool OtvorSuborZPrikazovehoRiadka(TOknaProgramu& okna, const QStringList& argumenty) {
    QStringList cesty;
    bool volby = true;
    for (qsizetype i = 1; i < argumenty.size(); ++i) {
        const QString& argument = argumenty[i];
        if (volby && argument == QLatin1String("--"))
            volby = false;
        else if (argument.isEmpty() || (volby && argument.size() > 1 && argument.startsWith(QLatin1Char('-'))))
            continue;
        else
            cesty.append(argument);
    }
    if (cesty.size() != 1)
        return false;
    // The full path, so that the database's folder is known to the status
    // bar and the file dialogs even when the name was relative.
    okna.MainForm().OtvorSubor(QFileInfo(cesty.front()).absoluteFilePath());
    return true;
}

int SpustiProgram(int argc, char* argv[]) {
    QApplication aplikacia(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvora"));
    // Lets the desktop match the windows with the launcher entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZELVORA_APP_ID));
    NastavVzhladAplikacie(aplikacia);
    QApplication::setWindowIcon(Ikona(QStringLiteral("zelvora")));

    TQtDialogy dialogy;
    TOknaProgramu okna(dialogy, CestaKSuboruNastaveni());
    okna.Zobraz();
    // From the event loop, so that a message about the file comes over a main
    // window that is already on screen.
    QTimer::singleShot(0, &okna.MainForm(),
                       [&okna] { OtvorSuborZPrikazovehoRiadka(okna, QCoreApplication::arguments()); });
    return QApplication::exec();
}
