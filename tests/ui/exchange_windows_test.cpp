// Imports and exports through the menus: the file dialogs and messages
// through the dialog seam, the import windows driven as the user drives
// them, the window refilled after an import, and the open database left
// as it was by every refusal and by Escape.

#include "ui/program_fixture.h"

#include "core/database.h"
#include "exchange/csv_export.h"
#include "exchange/exchange_texts.h"
#include "exchange/recipe_json.h"
#include "storage/database_file.h"
#include "ui/editors/JedloUnit.h"
#include "ui/exchange/ImportCsvUnit.h"
#include "ui/exchange/ImportZDatabazyUnit.h"
#include "ui/exchange/record_choice.h"
#include "ui/main/MainUnit.h"
#include "ui/platform/text_conversion.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/text_box.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

class ExchangeTest : public ProgramTest {
protected:
    // Runs the base setup, then starts the program and opens the sample database so every test
    // begins from the same records. The dialogs recorded during that opening are then checked and
    // cleared, which keeps them out of each test's expectations on the dialog seam.
    void SetUp() override {
        ProgramTest::SetUp();
        Spusti();
        OtvorUkazku();
        dialogy.SkontrolujAVycisti();
    }

    // Dereferences the main window's database pointer without a check; this relies on SetUp having
    // opened the sample.
    TDatabaza& Db() const { return *Hlavne().Databaza(); }

    // Searches only the main window's direct children by object name and returns null when none is
    // found. The Escape and CSV tests use that null to tell that an import window is gone.
    template <typename T> T* Okno(const char* meno) const {
        return Hlavne().findChild<T*>(QString::fromLatin1(meno), Qt::FindDirectChildrenOnly);
    }
    // The file picked in the open dialog of a command.
    void Importuj(const char* akcia, const QString& subor) {
        // The file name is queued before the command runs, because the command asks the dialog
        // seam for it while it runs.
        dialogy.VyberSubor(Cesta(subor));
        Vykonaj(akcia);
    }
    std::vector<std::string> Potraviny() const { return Polozky(Zoznam("PotravinyListBox")); }
    std::vector<std::string> Jedla() const { return Polozky(Zoznam("JedlaListBox")); }
    QString Spat() const { return Akcia("ZaznamySpatItem")->text(); }
    // Collects the column-0 text of every row the model currently shows. The import-choice lists
    // shrink and grow with the search field, so the result depends on what is typed there.
    static std::vector<QString> Riadky(const QAbstractItemModel& model) {
        std::vector<QString> v;
        for (int i = 0; i < model.rowCount(); ++i)
            v.push_back(model.index(i, 0).data().toString());
        return v;
    }
};

TEST_F(ExchangeTest, ExportsFoodsMealsAndRecipesWhereTheUserChooses) {
    dialogy.VyberSubor(Cesta(QStringLiteral("zasoby")));
    Vykonaj("DatabazaExportovatPotravinyItem");
    // The name was chosen without an extension and the file is written as "zasoby.csv". Its bytes
    // must equal what PotravinyDoCsv gives for the open database.
    EXPECT_EQ(Obsah(Cesta(QStringLiteral("zasoby.csv"))).toStdString(), PotravinyDoCsv(Db()));
    ASSERT_FALSE(dialogy.Zobrazene().empty());
    // get_if yields null when the first recorded dialog is of another kind, and the ASSERT then
    // stops the test before the dereference.
    const auto* dialog = std::get_if<TSkriptovaneDialogy::TZobrazenySubor>(&dialogy.Zobrazene().front());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->druh, TDruhSuborovehoDialogu::Ulozit);
    EXPECT_TRUE(dialog->filter.startsWith(QStringLiteral("Tabuľka CSV (*.csv)")));
    EXPECT_EQ(ZobrazeneOznamenie(), QStringLiteral("Uložené do súboru „zasoby.csv“."));
    dialogy.SkontrolujAVycisti();

    // Over an existing file only after a Yes.
    dialogy.VyberSubor(Cesta(QStringLiteral("zasoby.csv")));
    // The No answer is queued before the meals export. The file chosen is the foods CSV just
    // written, and it must stay byte for byte as it was.
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Nie);
    Vykonaj("DatabazaExportovatJedlaItem");
    EXPECT_EQ(dialogy.Spravy(), std::vector{Otazka(QStringLiteral("Prajete si nahradiť existujúci súbor?"))});
    EXPECT_EQ(Obsah(Cesta(QStringLiteral("zasoby.csv"))).toStdString(), PotravinyDoCsv(Db()));
    dialogy.SkontrolujAVycisti();

    // Recipes of the meals selected.
    KlikniNaPolozku(Zoznam("JedlaListBox"), 2, false);
    // After these two clicks rows 2 and 3 are both selected, as the export of exactly "palacinky"
    // and "zemiaková polievka" shows.
    KlikniNaPolozku(Zoznam("JedlaListBox"), 3);
    dialogy.VyberSubor(Cesta(QStringLiteral("recepty")));
    Vykonaj("ZaznamyJedlaExportovatReceptItem");
    EXPECT_EQ(Obsah(Cesta(QStringLiteral("recepty.json"))).toStdString(),
              ReceptyDoJson({Db().NajdiJedlo("palacinky"), Db().NajdiJedlo("zemiakova polievka")}));
}

TEST_F(ExchangeTest, CsvImportShowsItsPreviewAndImportsAsOneStep) {
    Zapis(Cesta(QStringLiteral("nakup.csv")), "Názov;Množstvo;Jednotka\r\n"
                                              "Syr;20;dag\r\n"
                                              "MLIEKO;0,5;l\r\n"
                                              "Vajcia;2,5;ks\r\n"
                                              "Cukor;1;kg\r\n");
    Importuj("DatabazaImportovatZCsvItem", QStringLiteral("nakup.csv"));
    auto* nahlad = Okno<TImportCsvForm>("ImportCsvForm");
    ASSERT_TRUE(nahlad);
    ASSERT_TRUE(nahlad->isVisible());
    EXPECT_EQ(nahlad->windowTitle(), QStringLiteral("Import z CSV"));
    // Of the four data rows, Syr and Cukor are new and MLIEKO matches an existing food despite its
    // case. Vajcia's "2,5" is refused, and its row number 4 counts the header as row 1.
    EXPECT_EQ(nahlad->NoveLabel->text(), QStringLiteral("Nové riadky: 2"));
    EXPECT_EQ(nahlad->RovnakeLabel->text(), QStringLiteral("Riadky s názvom, ktorý už v databáze je: 1"));
    ASSERT_EQ(nahlad->ChybyList->count(), 1);
    EXPECT_EQ(nahlad->ChybyList->item(0)->text(), QStringLiteral("Riadok 4: množstvo „2,5 ks“ nie je celé číslo."));
    EXPECT_TRUE(nahlad->PonechatMojeRadioButton->isChecked());
    // The preview alone must leave the database marked as saved.
    EXPECT_TRUE(Db().Ulozena) << "nothing changes before Ok";

    nahlad->NahraditRadioButton->click();
    // Ok is queued for the summary message shown after the import. With replacing chosen, three
    // foods count as imported: MLIEKO keeps the file's spelling and shows 0,5 l as 5 dl.
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    QTest::mouseClick(nahlad->OkButton, Qt::LeftButton);
    EXPECT_EQ(dialogy.Spravy(), std::vector{Oznam(QStringLiteral("Importované: 0 jedál, 3 potravín; ponechané: 0."))});
    EXPECT_EQ(Potraviny(),
              (std::vector<std::string>{"Cibuľa | 0 ks !!!", "Cukor | 1 kg", "Maslo | 25 dag", "MLIEKO | 5 dl",
                                        "Mrkva | 4 ks", "Múka | 2 kg", "Syr | 20 dag", "Zemiaky | 3 kg"}));
    EXPECT_EQ(Spat(), QStringLiteral("&Späť: import potravín z tabuľky"));
    // One undo step must bring back the sample foods exactly, so the whole import is a single
    // step.
    Vykonaj("ZaznamySpatItem");
    EXPECT_EQ(Potraviny(), UkazkaPotraviny);
    // Polls while events are processed until no preview window is found, because the window
    // disappears some time after the import rather than at once.
    QTRY_VERIFY(!Okno<TImportCsvForm>("ImportCsvForm"));
}

TEST_F(ExchangeTest, EscapeLeavesTheImportWindowsWithNothingChanged) {
    // A file without a quantity column still reaches the preview window.
    Zapis(Cesta(QStringLiteral("nakup.csv")), "Názov;Jednotka\r\nSyr;kg\r\n");
    Importuj("DatabazaImportovatZCsvItem", QStringLiteral("nakup.csv"));
    auto* nahlad = Okno<TImportCsvForm>("ImportCsvForm");
    ASSERT_TRUE(nahlad);
    QTest::keyClick(nahlad, Qt::Key_Escape);
    EXPECT_FALSE(nahlad->isVisible());

    // A copy is used because importing from the database that is already open is refused with a
    // message.
    ASSERT_TRUE(QFile::copy(Cesta(QStringLiteral("domov.dat")), Cesta(QStringLiteral("kopia.dat"))));
    Importuj("DatabazaImportovatZDatabazyItem", QStringLiteral("kopia.dat"));
    auto* okno = Okno<TImportZDatabazyForm>("ImportZDatabazyForm");
    ASSERT_TRUE(okno);
    QTest::keyClick(okno, Qt::Key_Escape);
    EXPECT_FALSE(okno->isVisible());

    // Escape in both windows must leave the foods, the saved flag and the undo history untouched,
    // with no message shown.
    EXPECT_EQ(Potraviny(), UkazkaPotraviny);
    EXPECT_TRUE(Db().Ulozena);
    EXPECT_FALSE(Db().MozeSpat());
    EXPECT_TRUE(dialogy.Spravy().empty());
}

TEST_F(ExchangeTest, ImportFromAnotherDatabase) {
    {
        // Built in its own scope, so this database is saved to disk and destroyed before the
        // import reads the file.
        TDatabaza ina(false, false, false, "Kamarátova");
        ina.PridajPotravinu("Syr", "mliečne", 30, "dag", "");
        ina.PridajPotravinu("Múka", "pečivo", 9, "kg", "");
        ina.PridajJedlo("Pizza", "hlavné", "Múka 50 dag, Syr 20 dag, Šunka 10 dag", "", false);
        ina.UpravRecept(*ina.NajdiJedlo("pizza"), 2, "Upiecť.");
        ina.PridajJedlo("Palacinky", "sladké", "Múka 1 kg", "", false);
        ina.PridajJedlo("Toast", "raňajky", "Syr 5 dag", "", false);
        ASSERT_TRUE(UlozDoSuboru(ina, CestaUtf8(QStringLiteral("kamarat.dat"))));
    }
    // The ".dat" is added as when a database is opened.
    Importuj("DatabazaImportovatZDatabazyItem", QStringLiteral("kamarat"));
    auto* okno = Okno<TImportZDatabazyForm>("ImportZDatabazyForm");
    ASSERT_TRUE(okno);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Import z databázy"));
    TVyberZaznamov& vyber = *okno->VyberZaznamov;
    // Palacinky and Múka match records of the open database and carry the "(už je v databáze)"
    // mark; all three meals start ticked.
    EXPECT_EQ(Riadky(vyber.JedlaZoznam->Model()),
              (std::vector<QString>{QStringLiteral("Palacinky (už je v databáze)"), QStringLiteral("Pizza"),
                                    QStringLiteral("Toast")}));
    EXPECT_EQ(Riadky(vyber.PotravinyZoznam->Model()),
              (std::vector<QString>{QStringLiteral("Múka (už je v databáze)"), QStringLiteral("Syr")}));
    EXPECT_EQ(vyber.JedlaLabel->text(), QStringLiteral("&Jedlá (vybraté 3 z 3):"));
    EXPECT_TRUE(okno->PonechatMojeRadioButton->isChecked());
    EXPECT_FALSE(okno->MnozstvaCheckBox->isChecked());
    EXPECT_TRUE(okno->PotrebnePotravinyCheckBox->isChecked());

    // The search narrows both lists; Toast is unticked among what it shows.
    QTest::keyClicks(vyber.HladatEdit, QStringLiteral("TOA"));
    EXPECT_EQ(Riadky(vyber.JedlaZoznam->Model()), std::vector<QString>{QStringLiteral("Toast")});
    EXPECT_EQ(vyber.PotravinyZoznam->Model().rowCount(), 0);
    // Unticking goes through the model's check-state role. The label still counts 3 meals in
    // total, because hidden rows count too.
    vyber.JedlaZoznam->Model().setData(vyber.JedlaZoznam->Model().index(0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(vyber.JedlaLabel->text(), QStringLiteral("&Jedlá (vybraté 2 z 3):"));
    vyber.HladatEdit->clear();
    EXPECT_EQ(vyber.JedlaZoznam->Model().rowCount(), 3);

    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    QTest::mouseClick(okno->OkButton, Qt::LeftButton);
    // Worked counts: 1 meal (Pizza, since Toast is unticked), 2 foods (Syr, and Šunka, which
    // exists only as an item of Pizza), and 2 kept (Palacinky and Múka, under the default
    // keep-mine choice). With quantities off, the new foods arrive at 0, and Múka stays at 2 kg.
    EXPECT_EQ(dialogy.Spravy(), std::vector{Oznam(QStringLiteral("Importované: 1 jedál, 2 potravín; ponechané: 2."))});
    EXPECT_EQ(Jedla(), (std::vector<std::string>{"Chlieb s maslom", "Mrkvový šalát", "Palacinky !!!", "Pizza !!!",
                                                 "Zemiaková polievka !!!"}));
    EXPECT_EQ(Potraviny(),
              (std::vector<std::string>{"Cibuľa | 0 ks !!!", "Maslo | 25 dag", "Mlieko | 0 l !!!", "Mrkva | 4 ks",
                                        "Múka | 2 kg", "Šunka | 0 dag !!!", "Syr | 0 dag !!!", "Zemiaky | 3 kg"}));
    // Pizza's portions come over from the other database.
    EXPECT_EQ(Db().NajdiJedlo("pizza")->Porcie, 2);
    EXPECT_EQ(Spat(), QStringLiteral("&Späť: import z databázy Kamarátova"));
}

TEST_F(ExchangeTest, FilesThatCannotBeImportedAreToldAndChangeNothing) {
    // The length is passed explicitly so that the embedded zero bytes are kept.
    Zapis(Cesta(QStringLiteral("obrazok.csv")), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    Zapis(Cesta(QStringLiteral("zla.dat")), "toto nie je databáza");
    Zapis(Cesta(QStringLiteral("stranka.html")), "<html><body><p>Bez receptu</p></body></html>");
    // 10000 nested arrays are expected to be refused as too deeply nested.
    Zapis(Cesta(QStringLiteral("hlboky.json")), QByteArray(10000, '[') + QByteArray(10000, ']'));
    {
        QFile velky(Cesta(QStringLiteral("velky.csv")));
        ASSERT_TRUE(velky.open(QIODevice::WriteOnly));
        // resize creates a file of 50 MiB plus one byte without writing any content; the expected
        // message says the file is too big.
        ASSERT_TRUE(velky.resize((qint64{50} << 20) + 1));
    }
    struct TPripad {
        const char* akcia;
        QString subor;
        QString sprava;
    };
    const TPripad pripady[] = {
        {"DatabazaImportovatZCsvItem", QStringLiteral("obrazok.csv"), ZUtf8(std::string(TextNieJeTabulka))},
        {"DatabazaImportovatZCsvItem", QStringLiteral("velky.csv"), QStringLiteral("Súbor je príliš veľký na import.")},
        {"DatabazaImportovatZCsvItem", QStringLiteral("nie-je.csv"),
         QStringLiteral("Pokúšate sa otvoriť neexistujúci súbor!")},
        {"DatabazaImportovatZDatabazyItem", QStringLiteral("zla.dat"),
         QStringLiteral("Súbor nie je platný súbor databázy Zelvora, alebo je poškodený.")},
        {"DatabazaImportovatZDatabazyItem", QStringLiteral("domov.dat"),
         QStringLiteral("Táto databáza je už otvorená: import z nej by nič nepridal.")},
        {"ZaznamyJedlaImportovatReceptItem", QStringLiteral("stranka.html"),
         QStringLiteral("V súbore nie je žiadny recept.")},
        {"ZaznamyJedlaImportovatReceptItem", QStringLiteral("hlboky.json"), ZUtf8(std::string(TextPrilisVnoreny))},
    };
    for (const TPripad& p : pripady) {
        dialogy.VyberSubor(Cesta(p.subor));
        // Each case queues one Ok answer and must show exactly one error message. The record is
        // checked and cleared after each case, so the cases do not see one another's messages.
        dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
        Vykonaj(p.akcia);
        EXPECT_EQ(dialogy.Spravy(), std::vector{Chyba(p.sprava)}) << p.akcia;
        dialogy.SkontrolujAVycisti();
    }
    // None of the refusals may change the foods, unset the saved flag or open the meal editor.
    EXPECT_EQ(Potraviny(), UkazkaPotraviny);
    EXPECT_TRUE(Db().Ulozena);
    EXPECT_FALSE(JedloForm()->isVisible());
}

TEST_F(ExchangeTest, ARecipeOpensInTheMealEditorForTheUserToSave) {
    Zapis(Cesta(QStringLiteral("recepty.json")), R"([
        {"@type":"Recipe","name":"Prvý"},
        {"@type":"Recipe","name":"Lievance","recipeCategory":"sladké","recipeYield":"4 porcie",
         "recipeIngredient":["25 dag múky","0,5 l mlieka","štipka soli"],
         "recipeInstructions":[{"@type":"HowToStep","text":"Zmiešať."},{"@type":"HowToStep","text":"Upiecť."}]}])");
    dialogy.VyberSubor(Cesta(QStringLiteral("recepty.json")));
    // Picks index 1, the second recipe, from the list shown after the file dialog; that list is
    // the second recorded dialog.
    dialogy.VyberZoZoznamu(1);
    Vykonaj("ZaznamyJedlaImportovatReceptItem");
    ASSERT_EQ(dialogy.Zobrazene().size(), 2u);
    const auto* zoznam = std::get_if<TSkriptovaneDialogy::TZobrazenyZoznam>(&dialogy.Zobrazene()[1]);
    ASSERT_TRUE(zoznam);
    EXPECT_EQ(zoznam->polozky, (QStringList{QStringLiteral("Prvý"), QStringLiteral("Lievance")}));

    TJedloForm* editor = JedloForm();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Pridať jedlo"));
    EXPECT_EQ(editor->NazovEdit->text(), QStringLiteral("Lievance"));
    EXPECT_EQ(editor->KategoriaComboBox->currentText(), QStringLiteral("sladké"));
    // Quantities are moved after the names, and "0,5 l" becomes "5 dl". "štipka soli" has no
    // quantity, so it goes into the method under "Ďalšie suroviny:", followed by a blank line and
    // one line per step.
    EXPECT_EQ(editor->PotravinyMemo->toPlainText(), QStringLiteral("múky 25 dag, mlieka 5 dl"));
    EXPECT_EQ(editor->PorcieSpinBox->value(), 4);
    EXPECT_EQ(editor->PostupMemo->toPlainText(), QStringLiteral("Ďalšie suroviny:\nštipka soli\n\nZmiešať.\nUpiecť."));
    // Opening the editor adds nothing; only its Ok does.
    EXPECT_TRUE(Db().Ulozena) << "nothing is added before Ok";

    QTest::mouseClick(editor->OkButton, Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(dialogy.Spravy().empty());
    const TJedlo* lievance = Db().NajdiJedlo("lievance");
    ASSERT_TRUE(lievance);
    // The "4 porcie" yield becomes 4 portions.
    EXPECT_EQ(lievance->Porcie, 4);
    EXPECT_EQ(Spat(), QStringLiteral("&Späť: pridanie jedla Lievance"));
    dialogy.SkontrolujAVycisti();

    // Cancelling the list leaves the editor closed.
    dialogy.VyberSubor(Cesta(QStringLiteral("recepty.json")));
    // Cancelling the recipe list must leave the editor closed.
    dialogy.ZrusZoznam();
    Vykonaj("ZaznamyJedlaImportovatReceptItem");
    EXPECT_FALSE(editor->isVisible());
}

} // namespace
