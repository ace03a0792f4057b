#pragma once

#include <QIdentityProxyModel>

// The file dialogs' list of files with its size, type and date columns in
// Slovak whatever the system's language: Qt writes them in the system
// locale's words ("bytes", "Folder", "Dec"), which its Slovak translation
// does not reach.
class TSlovenskyZoznamSuborov final : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int rola) const override;
};
