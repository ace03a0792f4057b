#include "ui/platform/dialogs.h"

#include "storage/file_names.h"
#include "ui/platform/dialog_placement.h"
#include "ui/platform/file_list_texts.h"
#include "ui/platform/text_conversion.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTreeView>

#include <vector>

namespace {

QMessageBox::Icon qtIkona(TIkonaSpravy ikona) {
    switch (ikona) {
    case TIkonaSpravy::Informacia:
        return QMessageBox::Information;
    case TIkonaSpravy::Varovanie:
        return QMessageBox::Warning;
    case TIkonaSpravy::Chyba:
        return QMessageBox::Critical;
    case TIkonaSpravy::Otazka:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// A short text gives a narrow box, and the window manager then cuts its
// caption to make room for the frame's buttons ("C..." for "Chyba"). The box
// is made wide enough for its caption, those buttons and the frame's icon.
void rozsirPodlaNadpisu(QMessageBox& box, const QString& nadpis) {
    QFont pismo = box.font();
    pismo.setBold(true);
    const int sirka = QFontMetrics(pismo).horizontalAdvance(nadpis) * 3 / 2 + 140;
    if (auto* mriezka = qobject_cast<QGridLayout*>(box.layout()))
        mriezka->addItem(new QSpacerItem(sirka, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), mriezka->rowCount(), 0,
                         1, mriezka->columnCount());
}

// A message box of the program's look: plain text (the texts carry file
// names the user chose, never read as markup) and wide enough for its caption.
void pripravBox(QMessageBox& box, const QString& nadpis) {
    box.setObjectName("SpravaBox");
    rozsirPodlaNadpisu(box, nadpis);
    box.setTextFormat(Qt::PlainText);
    // A screen reader says the caption and then this: the message itself.
    box.setAccessibleDescription(box.text());
    PrisposobDialogObrazovke(box);
}

// Qt's dialog reads double quotes in a typed name as marks around several
// names and keeps what stands between the first two, so `Mamin "najlepsi"
// recept` would save "najlepsi". The program picks one file at a time, so a
// name with quotes is taken whole, in the dialog's folder.
class TDialogSuboru final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // The path of a name with quotes, once accepted.
    const std::optional<QString>& NazovSUvodzovkami() const { return nazovSUvodzovkami_; }

protected:
    void accept() override {
        auto* pole = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!pole || !pole->text().contains(QLatin1Char('"'))) {
            QFileDialog::accept();
            return;
        }
        const QString cesta = ZUtf8(CestaNapisanehoNazvu(Utf8(directory().absolutePath()), Utf8(pole->text())));
        // As Qt does with a folder's name: it opens the folder.
        if (QFileInfo(cesta).isDir()) {
            setDirectory(cesta);
            pole->clear();
            return;
        }
        nazovSUvodzovkami_ = cesta;
        QDialog::accept();
    }

private:
    std::optional<QString> nazovSUvodzovkami_;
};

// Shows an input box with its caption, prompt and Slovak buttons; whether
// the user pressed OK.
bool vykonajVstup(QInputDialog& dialog, const QString& nadpis, const QString& vyzva) {
    dialog.setWindowTitle(nadpis);
    dialog.setLabelText(vyzva);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Zrušiť"));
    // A long prompt breaks into lines rather than widen the box past the
    // screen.
    for (QLabel* vyzvaBoxu : dialog.findChildren<QLabel*>())
        vyzvaBoxu->setWordWrap(true);
    PrisposobDialogObrazovke(dialog);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

TOdpovedSpravy TQtDialogy::Sprava(QWidget* rodic, const QString& nadpis, const QString& text, TIkonaSpravy ikona,
                                  TTlacidlaSpravy tlacidla) {
    QMessageBox box(qtIkona(ikona), nadpis, text, QMessageBox::NoButton, rodic);
    pripravBox(box, nadpis);
    // Qt's Slovak translation leaves the standard buttons in English, so they
    // get their texts here.
    if (tlacidla == TTlacidlaSpravy::AnoNie || tlacidla == TTlacidlaSpravy::AnoNieZrusit) {
        QPushButton* ano = box.addButton(QMessageBox::Yes);
        ano->setText(QStringLiteral("Áno"));
        QPushButton* nie = box.addButton(QMessageBox::No);
        nie->setText(QStringLiteral("Nie"));
        QPushButton* zrusit = nullptr;
        if (tlacidla == TTlacidlaSpravy::AnoNieZrusit) {
            zrusit = box.addButton(QMessageBox::Cancel);
            zrusit->setText(QStringLiteral("Zrušiť"));
        }
        box.setDefaultButton(ano);
        box.setEscapeButton(zrusit ? zrusit : nie);
        box.exec();
        if (box.clickedButton() == ano)
            return TOdpovedSpravy::Ano;
        if (box.clickedButton() == nie)
            return TOdpovedSpravy::Nie;
        return zrusit ? TOdpovedSpravy::Zrusit : TOdpovedSpravy::Nie;
    }
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    ok->setText(QStringLiteral("OK"));
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return TOdpovedSpravy::Ok;
}

int TQtDialogy::Volba(QWidget* rodic, const QString& nadpis, const QString& text, TIkonaSpravy ikona,
                      const QStringList& tlacidla, int predvolene, int priZruseni) {
    QMessageBox box(qtIkona(ikona), nadpis, text, QMessageBox::NoButton, rodic);
    pripravBox(box, nadpis);
    std::vector<QPushButton*> tlacidlaBoxu;
    for (qsizetype i = 0; i < tlacidla.size(); ++i) {
        // The roles only order the buttons as the platform does; the answer
        // is the button itself.
        const auto rola = i == priZruseni ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        tlacidlaBoxu.push_back(box.addButton(tlacidla[i], rola));
    }
    if (predvolene >= 0 && predvolene < static_cast<int>(tlacidlaBoxu.size()))
        box.setDefaultButton(tlacidlaBoxu[static_cast<size_t>(predvolene)]);
    if (priZruseni >= 0 && priZruseni < static_cast<int>(tlacidlaBoxu.size()))
        box.setEscapeButton(tlacidlaBoxu[static_cast<size_t>(priZruseni)]);
    box.exec();
    for (size_t i = 0; i < tlacidlaBoxu.size(); ++i)
        if (box.clickedButton() == tlacidlaBoxu[i])
            return static_cast<int>(i);
    return priZruseni;
}

std::optional<QString> TQtDialogy::ZadajText(QWidget* rodic, const QString& nadpis, const QString& vyzva,
                                             const QString& predvolenyText) {
    QInputDialog dialog(rodic);
    dialog.setObjectName("VstupBox");
    dialog.setTextValue(predvolenyText);
    if (!vykonajVstup(dialog, nadpis, vyzva))
        return std::nullopt;
    return dialog.textValue();
}

std::optional<int> TQtDialogy::ZadajCislo(QWidget* rodic, const QString& nadpis, const QString& vyzva, int predvolene,
                                          int najmenej, int najviac) {
    QInputDialog dialog(rodic);
    dialog.setObjectName("CisloBox");
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(najmenej, najviac);
    dialog.setIntValue(predvolene);
    if (!vykonajVstup(dialog, nadpis, vyzva))
        return std::nullopt;
    return dialog.intValue();
}

std::optional<int> TQtDialogy::VyberZoZoznamu(QWidget* rodic, const QString& nadpis, const QString& vyzva,
                                              const QStringList& polozky) {
    QInputDialog dialog(rodic);
    dialog.setObjectName("ZoznamBox");
    dialog.setWindowTitle(nadpis);
    dialog.setLabelText(vyzva);
    dialog.setComboBoxItems(polozky);
    dialog.setComboBoxEditable(false);
    // A list to look through rather than a box that drops down.
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Zrušiť"));
    PrisposobDialogObrazovke(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const int index = static_cast<int>(polozky.indexOf(dialog.textValue()));
    return index >= 0 ? std::optional<int>(index) : std::nullopt;
}

std::optional<QString> TQtDialogy::VyberSubor(QWidget* rodic, TDruhSuborovehoDialogu druh, const QString& priecinok,
                                              const QString& filter) {
    TDialogSuboru dialog(rodic, QString(), priecinok, filter);
    dialog.setObjectName(druh == TDruhSuborovehoDialogu::Otvorit   ? "OpenDialog"
                         : druh == TDruhSuborovehoDialogu::Obrazok ? "PictureDialog"
                                                                   : "SaveDialog");
    // Qt's own dialog on every desktop, so that it speaks Slovak everywhere
    // and never adds a suffix or asks about overwriting: the commands do both
    // themselves.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (druh == TDruhSuborovehoDialogu::Obrazok) {
        dialog.setWindowTitle(QStringLiteral("Vybrať obrázok"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Vybrať"));
    } else if (druh == TDruhSuborovehoDialogu::Otvorit) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Otvoriť"));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Uložiť"));
    }
    // Qt's Slovak translation misses some of these; all five are set so the
    // dialog reads the same whatever the translation holds.
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Hľadať v:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("&Názov súboru:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Súbory typu:"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Zrušiť"));
    dialog.setProxyModel(new TSlovenskyZoznamSuborov(&dialog));
    // The detail view's columns as wide as their Slovak texts, so that no
    // size, type or date is cut; the name takes the rest.
    if (auto* podrobnosti = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* hlavicka = podrobnosti->header();
        hlavicka->setStretchLastSection(false);
        hlavicka->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int stlpec = 1; stlpec < hlavicka->count(); ++stlpec)
            hlavicka->setSectionResizeMode(stlpec, QHeaderView::ResizeToContents);
    }
    PrisposobDialogObrazovke(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    if (dialog.NazovSUvodzovkami())
        return dialog.NazovSUvodzovkami();
    const QStringList vybrane = dialog.selectedFiles();
    if (vybrane.isEmpty())
        return std::nullopt;
    return vybrane.front();
}

bool TQtDialogy::VyberTlaciaren(QWidget* rodic, QPrinter& tlaciaren) {
    QPrintDialog dialog(&tlaciaren, rodic);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setWindowTitle(QStringLiteral("Tlačiť"));
    PrisposobDialogObrazovke(dialog);
    return dialog.exec() == QDialog::Accepted;
}
