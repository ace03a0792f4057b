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
// of the main window, which owns them and the open database.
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

// The whole program: the application, its look, the windows and the event
// loop. The program takes no command-line arguments of its own.
int SpustiProgram(int argc, char* argv[]);
