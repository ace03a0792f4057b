// The meal editor's "Potrebné potraviny" box with long texts, offscreen: a
// paste of one line with no place to break (100 KB, 300 KB, 1 MB, one
// ingredient whose name lost its blanks) and of 100,000 short lines (2 MB),
// and the opening of a stored meal whose ingredient line is as long, and of
// one with 100,000 ingredients on its line (2 MB, a blank after each comma).
// Each is timed with what the event loop then does for the shown window, its
// layout and painting included.

#include "no_dialogs.h"

#include "core/database.h"
#include "storage/database_file.h"
#include "ui/editors/JedloUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/main/program_windows.h"
#include "ui/platform/appearance.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPlainTextEdit>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// A name of five small letters for each number, so that no two ingredients
// share a name and no digit ends one.
std::string pismena(int64_t i) {
    std::string s(5, 'a');
    for (int k = 4; k >= 0; --k, i /= 26)
        s[static_cast<size_t>(k)] = static_cast<char>('a' + i % 26);
    return s;
}

// `poloziek` ingredients "Múka aaaaa 25 dag" and on, 18 bytes each, joined by
// `oddelovac`.
std::string potraviny(int64_t poloziek, const std::string& oddelovac) {
    std::string text;
    for (int64_t i = 0; i < poloziek; ++i)
        text += (i ? oddelovac : std::string()) + "Múka " + pismena(i) + " 25 dag";
    return text;
}

constexpr int64_t stotisic = 100'000;

// One ingredient of `bajty` bytes whose name runs on without a blank.
std::string jedenRiadok(int64_t bajty) {
    std::string text = "Múka";
    for (int64_t i = 0; static_cast<int64_t>(text.size()) + 5 + 5 <= bajty; ++i)
        text += pismena(i);
    return text + " 1 kg";
}

std::string riadky() {
    return potraviny(stotisic, ",\n");
}

// The meals of the database, in list order: one per single-line size, then
// the one of 100,000 ingredients.
constexpr int64_t velkosti[] = {100'000, 300'000, 1'000'000};
constexpr int jedloSoStotisicPotravinami = 3;

struct TProstredie {
    QTemporaryDir priecinok;
    TZiadneDialogy dialogy;
    std::unique_ptr<TOknaProgramu> okna;
};

std::unique_ptr<TProstredie>& prostredie() {
    static std::unique_ptr<TProstredie> p;
    return p;
}

// The program's windows with a database of the four meals opened from its
// file, as the user opens one.
TMainForm& hlavne() {
    auto& p = prostredie();
    if (!p) {
        p = std::make_unique<TProstredie>();
        const std::string cesta = p->priecinok.filePath(QStringLiteral("dlhe.dat")).toStdString();
        TDatabaza db(true, true, false, "Dlhé zoznamy");
        for (size_t i = 0; i < std::size(velkosti); ++i)
            if (!db.PridajJedlo("Jedlo " + pismena(static_cast<int64_t>(i)), "", jedenRiadok(velkosti[i]), "", false))
                std::abort();
        if (!db.PridajJedlo("Jedlo " + pismena(jedloSoStotisicPotravinami), "", potraviny(stotisic, ", "), "", false) ||
            !UlozDoSuboru(db, cesta))
            std::abort();
        p->okna = std::make_unique<TOknaProgramu>(p->dialogy, p->priecinok.filePath(QStringLiteral("nastavenia.cfg")));
        p->okna->Zobraz();
        p->okna->MainForm().OtvorSubor(QString::fromStdString(cesta));
        QApplication::processEvents();
        if (!p->okna->MainForm().Databaza())
            std::abort();
    }
    return p->okna->MainForm();
}

// Closed as the user closes it: the box keeps its text until the next opening
// fills it.
void zavri(TJedloForm& editor) {
    editor.hide();
    QApplication::processEvents();
}

// A paste into the empty box of a new meal.
void vlozenie(benchmark::State& state, const std::string& text) {
    TJedloForm& editor = *hlavne().findChild<TJedloForm*>(QStringLiteral("JedloForm"));
    const QString qText = QString::fromStdString(text);
    for (auto _ : state) {
        state.PauseTiming();
        editor.Otvor(-1);
        editor.PotravinyMemo->setFocus();
        QApplication::clipboard()->setText(qText);
        QApplication::processEvents();
        state.ResumeTiming();
        editor.PotravinyMemo->paste();
        QApplication::processEvents();
        state.PauseTiming();
        if (editor.PotravinyMemo->document()->characterCount() < qText.size())
            state.SkipWithError("the paste did not reach the box");
        zavri(editor);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void BM_VlozenieRiadku(benchmark::State& state) {
    vlozenie(state, jedenRiadok(state.range(0)));
}

void BM_VlozenieStotisicRiadkov(benchmark::State& state) {
    vlozenie(state, riadky());
}

// The editor opened on a stored meal: the box filled with its ingredient line.
void otvorenie(benchmark::State& state, int32_t jedlo) {
    TJedloForm& editor = *hlavne().findChild<TJedloForm*>(QStringLiteral("JedloForm"));
    for (auto _ : state) {
        editor.Otvor(jedlo);
        QApplication::processEvents();
        state.PauseTiming();
        if (editor.PotravinyMemo->document()->isEmpty())
            state.SkipWithError("the meal did not reach the box");
        zavri(editor);
        state.ResumeTiming();
    }
}

void BM_OtvorenieJedla(benchmark::State& state) {
    otvorenie(state, static_cast<int32_t>(state.range(1)));
}

void BM_OtvorenieJedlaSoStotisicPotravinami(benchmark::State& state) {
    otvorenie(state, jedloSoStotisicPotravinami);
}

void nastav(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->UseRealTime();
}

} // namespace

BENCHMARK(BM_VlozenieRiadku)->Apply(nastav)->ArgName("bytes")->Arg(velkosti[0])->Arg(velkosti[1])->Arg(velkosti[2]);
BENCHMARK(BM_VlozenieStotisicRiadkov)->Apply(nastav);
BENCHMARK(BM_OtvorenieJedla)
    ->Apply(nastav)
    ->ArgNames({"bytes", "meal"})
    ->Args({velkosti[0], 0})
    ->Args({velkosti[1], 1})
    ->Args({velkosti[2], 2});
BENCHMARK(BM_OtvorenieJedlaSoStotisicPotravinami)->Apply(nastav);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication aplikacia(argc, argv);
    NastavVzhladAplikacie(aplikacia);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    prostredie().reset();
    benchmark::Shutdown();
    return 0;
}
