#pragma once

#include <QString>

#include <memory>

class TDialogy;
class THladatForm;
class TJedListokForm;
class TJedloForm;
class TMainForm;
class TNastaveniaForm;
class TOprogrameForm;
class TPotravinaForm;

// The program's seven windows, created once in this order: the main window,
// the meal editor, the food editor, the meal plan, the settings, the about
// window and the search. The other six are windows of their own and children
// of the main window, which owns them and the open database. The meal plan
// adds one more such window, its shopping list, when first asked for one.
class TOknaProgramu {
public:
    TOknaProgramu(TDialogy& dialogy, const QString& suborNastaveni);
    TOknaProgramu(const TOknaProgramu&) = delete;
    TOknaProgramu& operator=(const TOknaProgramu&) = delete;
    ~TOknaProgramu();

    TMainForm& MainForm() const { return *main_; }

    // The start-up steps, then the main window on screen.
    void Zobraz();

private:
    std::unique_ptr<TMainForm> main_;
};

// Opens the database named on the command line (`zelvora domov.dat`, as a
// file manager starts the program for a double-clicked file) through the open
// command's steps and messages.
void OtvorSuborZPrikazovehoRiadka(TOknaProgramu& okna, const QString& cesta);

// The whole program: the arguments, the application, its look, the windows
// and the event loop. Help, the version and a wrong use of the arguments are
// answered on the terminal, and the program ends without a window.
int SpustiProgram(int argc, char* argv[]);
