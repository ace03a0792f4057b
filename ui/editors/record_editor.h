#pragma once

#include "ui/main/record_kind.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;
class TDatabaza;
class TKategorieBox;
class TKontextProgramu;
class TNahladObrazku;

// What the meal and food editors share: a window that adds a new record or
// changes one chosen in the main window's list; the name, the category and
// the picture with its "…" button and preview; "Ok", which Enter presses
// and which saves and closes the window, and Escape, which closes it without
// a save. Each editor adds its own fields and checks.
class TEditorZaznamu : public QWidget {
    Q_OBJECT
public:
    // Opens the editor on the record at this position of its kind's list, or
    // with -1 on a new record: fills every control for it and shows the
    // window. The controls are filled here, once per opening, and not
    // whenever Qt shows the window, so that restoring it from the task bar
    // keeps what was typed.
    void Otvor(int32_t index);
    // -1 while a new record is added; otherwise the list position the editor
    // was opened on.
    int32_t IndexZaznamu() const { return index_; }

    void FormShow();
    void ZobrazitObrazokButtonClick();
    void VybratObrazokButtonClick();
    // Checks the input; saves it, refills the main window's lists with the
    // record selected and closes the editor, or tells why not and stays open
    // with what was typed.
    void OkButtonClick();

    QLabel* NazovLabel = nullptr;
    QLineEdit* NazovEdit = nullptr;
    QLabel* KategoriaLabel = nullptr;
    TKategorieBox* KategoriaComboBox = nullptr;
    QLabel* ObrazokLabel = nullptr;
    QLineEdit* ObrazokEdit = nullptr;
    QPushButton* OkButton = nullptr;
    TNahladObrazku* ObrazokImage = nullptr;
    QPushButton* ZobrazitObrazokButton = nullptr;
    QPushButton* VybratObrazokButton = nullptr;

protected:
    // What tells one editor from the other outside its own fields.
    struct TPopisEditora {
        TDruhZaznamu Druh;
        const char* Meno;
        QString NadpisPridania;
        QString NadpisUpravy;
        // The full width shows the picture column; the compact one ends
        // where that column begins.
        int PlnaSirka;
        int UzkaSirka;
        int Vyska;
    };
    // The common fields of a record as the editor shows them.
    struct TSpolocnePolia {
        std::string_view SkladanyNazov;
        std::string_view Nazov;
        std::string_view Kategoria;
        std::string_view Obrazok;
    };
    // The common fields as typed.
    struct TZadanePolia {
        std::string Nazov;
        std::string Kategoria;
        std::string Obrazok;
    };

    TEditorZaznamu(TKontextProgramu& program, TPopisEditora popis);

    // Each editor makes its controls in its own order, which is the order
    // they are read out in to a user who hears the window. Labels are bold
    // and take the size of their text.
    void VytvorNazov(QPoint popisok, QRect pole);
    void VytvorKategoriu(QPoint popisok, QRect pole);
    void VytvorObrazok(QPoint popisok, QRect pole);
    // "Ok", the preview, "Zobraziť obrázok" and the "…" button, which lies
    // beside the picture field without moving a control, so that it also
    // shows at the compact width.
    void VytvorTlacidlaANahlad(QRect ok, QRect nahlad, QRect zobrazit, QPoint vyber);
    // The order of Tab through the fields and buttons; the "…" button comes
    // right after the picture field.
    void NastavPoradie(std::initializer_list<QWidget*> poradie);

    QLabel* TucnyPopis(const char* meno, const QString& text, QPoint kde);
    template <typename T> T* Ovladac(T* ovladac, const char* meno, QRect kde) {
        ovladac->setObjectName(QString::fromLatin1(meno));
        ovladac->setGeometry(kde);
        return ovladac;
    }

    // The message about input the editor refuses: caption "Chyba", a warning
    // and one OK button.
    void ChybaVstupu(const QString& text);

    TKontextProgramu& Program() const { return program_; }
    bool Pridava() const { return index_ == -1; }
    // The folded name of the record being edited, which identifies it however
    // the main window's lists have changed since the editor was opened.
    const std::string& Upravovany() const { return upravovany_; }

private:
    // Whether the list shows a record at this position.
    virtual bool MaZaznam(const TDatabaza& db, int32_t index) const = 0;
    // Fills the lists the fields offer to choose from: the categories, and
    // any of the editor's own.
    virtual void VypisVolby(const TDatabaza& db) = 0;
    // Empties the editor's own fields for a new record.
    virtual void VycistiPolia() = 0;
    // Fills the editor's own fields from the record at this position and
    // gives its common fields.
    virtual TSpolocnePolia VyplnPolia(const TDatabaza& db, int32_t index) = 0;
    // Checks what was typed and saves it: false when nothing was saved, and
    // the user has been told why.
    virtual bool Uloz(TDatabaza& db, const TZadanePolia& zadane) = 0;
    // The window has just taken its full or its compact width.
    virtual void ZmenaSirky(bool /*sObrazkom*/) {}

    void nastavSirku(bool sObrazkom);

    TKontextProgramu& program_;
    const TPopisEditora popis_;
    int32_t index_ = -1;
    std::string upravovany_;
    // The name of the record being edited, as stored.
    std::string ulozenyNazov_;
};
