/*
 * Lets an editor's picture button fill the picture field. VyberObrazokDoPola needs a database,
 * then passes the field's text to VyberObrazok. VyberObrazok refuses a database with no file name
 * and opens the file dialog in the folder chosen by pociatocnyPriecinok. A file inside the picture
 * folder comes back as its path relative to that folder. A file from elsewhere is copied in first,
 * after the user agrees, and its copy's name comes back. Every cancel, refusal or failed copy ends
 * in nothing, so the field keeps its text.
 */
#include "ui/editors/picture_choice.h"

#include "core/database.h"
#include "storage/file_system.h"
#include "storage/paths.h"
#include "storage/picture_folder.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/program_paths.h"
#include "ui/platform/text_conversion.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QStringList>

namespace {

const QString nadpis = QStringLiteral("Zelvora");

// The folder the dialog opens in: that of the picture the field names, else
// the picture folder, else (before the first copy makes it) the folder of the
// database file.
QString pociatocnyPriecinok(const TDatabaza& databaza, const QString& terajsi) {
    if (!terajsi.isEmpty()) {
        // The field holds a path relative to the picture folder, so it is resolved against the
        // database first. The dialog opens in that picture's folder only while the folder still
        // exists.
        const QFileInfo obrazok(ZUtf8(CestaKObrazku(databaza, Utf8(terajsi))));
        if (obrazok.absoluteDir().exists())
            return obrazok.absolutePath();
    }
    // The picture folder is tried first, then the database path. Either one counts only when it is
    // set and is an existing directory.
    for (const std::string* priecinok : {&databaza.KorenovyAdresarObrazkov, &databaza.CestaKSuboru})
        if (!priecinok->empty() && QFileInfo(ZUtf8(*priecinok)).isDir())
            return ZUtf8(*priecinok);
    return PociatocnyPriecinokDialogov(&databaza);
}

} // namespace

// Qt may list one format under several spellings. Lowercasing and then removing duplicates turns
// jpeg, JPG and jpg into the two masks "*.jpeg *.jpg".
QString FilterObrazkov() {
    QStringList masky;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        masky << QStringLiteral("*.") + QString::fromLatin1(format).toLower();
    masky.removeDuplicates();
    masky.sort();
    return QStringLiteral("Obrázky (%1)").arg(masky.join(QLatin1Char(' ')));
}

std::optional<QString> VyberObrazok(QWidget& editor, const TDatabaza& databaza, TDialogy& dialogy,
                                    const QString& terajsi) {
    // A database without a file has no picture folder to put pictures in.
    if (databaza.NazovSuboru.empty()) {
        dialogy.Sprava(&editor, nadpis, QStringLiteral("Databázu najprv uložte, aby mala priečinok s obrázkami."),
                       TIkonaSpravy::Informacia, TTlacidlaSpravy::Ok);
        return std::nullopt;
    }
    const std::optional<QString> vybrany = dialogy.VyberSubor(&editor, TDruhSuborovehoDialogu::Obrazok,
                                                              pociatocnyPriecinok(databaza, terajsi), FilterObrazkov());
    if (!vybrany)
        return std::nullopt;
    const std::string priecinok = databaza.KorenovyAdresarObrazkov;
    // A file already inside the picture folder is used where it is, with no question and no copy.
    if (const std::optional<std::string> relativna = CestaVPriecinkuObrazkov(priecinok, Utf8(*vybrany)))
        return ZUtf8(*relativna);

    if (dialogy.Sprava(&editor, nadpis,
                       QStringLiteral("Obrázok je mimo priečinka s obrázkami databázy. Skopírovať ho tam?"),
                       TIkonaSpravy::Informacia, TTlacidlaSpravy::AnoNie) != TOdpovedSpravy::Ano)
        return std::nullopt;
    const TKopiaObrazka kopia = SkopirujDoPriecinkaObrazkov(priecinok, Utf8(*vybrany));
    // A nonzero Chyba means the copy failed; Cesta and PopisChyby then name the file and the
    // reason in the message.
    if (kopia.Chyba != 0) {
        dialogy.Sprava(
            &editor, nadpis,
            QStringLiteral("Obrázok sa nepodarilo skopírovať do priečinka s obrázkami!\n\nSúbor: %1\nDôvod: %2")
                .arg(ZUtf8(kopia.Cesta), ZUtf8(PopisChyby(kopia.Chyba))),
            TIkonaSpravy::Chyba, TTlacidlaSpravy::Ok);
        return std::nullopt;
    }
    // Nazov is the copy's path as the field is to store it.
    return ZUtf8(kopia.Nazov);
}

bool VyberObrazokDoPola(QWidget& editor, const TDatabaza* databaza, TDialogy& dialogy, QLineEdit& pole) {
    // With no database open the button does nothing and the field is left as it is.
    if (!databaza)
        return false;
    const std::optional<QString> obrazok = VyberObrazok(editor, *databaza, dialogy, pole.text());
    if (!obrazok)
        return false;
    pole.setText(*obrazok);
    return true;
}
