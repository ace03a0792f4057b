/*
 * Rewrites the display texts of the file dialog's size, type and date columns in Slovak, leaving
 * the name column and every other role to the file-system model underneath.
 */
#include "ui/platform/file_list_texts.h"

#include "storage/database_size.h"
#include "ui/platform/text_conversion.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>

namespace {

// The columns of Qt's file-system model.
enum TStlpec { Nazov, Velkost, Typ, Datum };

QString typSuboru(const QFileInfo& subor) {
    if (subor.isRoot())
        return QStringLiteral("Disková jednotka");
    if (subor.isDir())
        return QStringLiteral("Priečinok");
    const QString pripona = subor.suffix();
    // For report.pdf this gives "Súbor PDF"; a file without a suffix is just "Súbor".
    return pripona.isEmpty() ? QStringLiteral("Súbor") : QStringLiteral("Súbor ") + pripona.toUpper();
}

} // namespace

QVariant TSlovenskyZoznamSuborov::data(const QModelIndex& index, int rola) const {
    const auto* suborovy = qobject_cast<const QFileSystemModel*>(sourceModel());
    // When the source is not a QFileSystemModel, every request falls through, so the proxy changes
    // nothing.
    if (rola != Qt::DisplayRole || !suborovy || !index.isValid() || index.column() == Nazov)
        return QIdentityProxyModel::data(index, rola);
    const QModelIndex zdroj = mapToSource(index);
    const QFileInfo subor = suborovy->fileInfo(zdroj);
    switch (index.column()) {
    case Velkost:
        // Sizes read as in the status bar: "473 B", "1,5 kB".
        return subor.isDir() ? QString() : ZUtf8(TextVelkosti(static_cast<uint64_t>(suborovy->size(zdroj))));
    case Typ:
        return typSuboru(subor);
    case Datum:
        // Slovak short date and time, whatever the system locale is.
        return QLocale(QLocale::Slovak, QLocale::Slovakia)
            .toString(suborovy->lastModified(zdroj), QLocale::ShortFormat);
    default:
        return QIdentityProxyModel::data(index, rola);
    }
}
