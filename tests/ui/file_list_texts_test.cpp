// The file dialogs' columns read in Slovak whatever the system's language.

#include "ui/platform/file_list_texts.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Three entries are made: a 10-byte file with an extension, an empty file without one, and a
// folder.
TEST(FileListTexts, SizeTypeAndDateCarryNoForeignWords) {
    QTemporaryDir priecinok;
    ASSERT_TRUE(priecinok.isValid());
    QFile subor(priecinok.filePath(QStringLiteral("domov.dat")));
    ASSERT_TRUE(subor.open(QIODevice::WriteOnly));
    subor.write("0123456789");
    subor.close();
    QFile bezPripony(priecinok.filePath(QStringLiteral("poznamky")));
    ASSERT_TRUE(bezPripony.open(QIODevice::WriteOnly));
    bezPripony.close();
    ASSERT_TRUE(QDir(priecinok.path()).mkdir(QStringLiteral("obrazky")));

    QFileSystemModel model;
    // QFileSystemModel loads the folder in the background, so the row count is trusted only after
    // directoryLoaded arrives, within 5 seconds.
    QSignalSpy nacitany(&model, &QFileSystemModel::directoryLoaded);
    const QModelIndex koren = model.setRootPath(priecinok.path());
    ASSERT_TRUE(nacitany.wait(5000));
    ASSERT_EQ(model.rowCount(koren), 3);
    TSlovenskyZoznamSuborov zoznam;
    zoznam.setSourceModel(&model);

    // Each source index is mapped through the proxy, so the text checked is what the proxy shows.
    const auto text = [&](const QString& nazov, int stlpec) {
        const QModelIndex i = model.index(priecinok.filePath(nazov), stlpec);
        return zoznam.data(zoznam.mapFromSource(i), Qt::DisplayRole).toString();
    };
    EXPECT_EQ(text(QStringLiteral("domov.dat"), 0), QStringLiteral("domov.dat"));
    EXPECT_EQ(text(QStringLiteral("domov.dat"), 1), QStringLiteral("10 B"));
    EXPECT_EQ(text(QStringLiteral("domov.dat"), 2), QStringLiteral("Súbor DAT"));
    // A file without an extension is just "Súbor". The folder's size column is empty.
    EXPECT_EQ(text(QStringLiteral("poznamky"), 2), QStringLiteral("Súbor"));
    EXPECT_EQ(text(QStringLiteral("obrazky"), 1), QString());
    EXPECT_EQ(text(QStringLiteral("obrazky"), 2), QStringLiteral("Priečinok"));
    // Digits and separators only: no month names of any language.
    const QRegularExpression lenCisla(QStringLiteral("^[0-9. :]+$"));
    EXPECT_TRUE(lenCisla.match(text(QStringLiteral("domov.dat"), 3)).hasMatch())
        << text(QStringLiteral("domov.dat"), 3).toStdString();
}

} // namespace
