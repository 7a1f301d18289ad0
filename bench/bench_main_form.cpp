// The main window's costs on Qt's offscreen platform: one evaluation of the pair as a slider
// step runs it (handler, translation texts read from disk, report, every control rewritten),
// the evaluation alone, and creating and showing the window with the shipped translations.

#include "controls/acc_track_bar.h"
#include "main/main_form.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The program as built, with its language folder beside it.
const QString kExecutable = QStringLiteral(TINTWISE_BUILT_EXECUTABLE);

void BM_SliderStep(benchmark::State& state) {
    tw::TMainForm form(kExecutable);
    form.show();
    QApplication::processEvents();
    auto* slider = form.findChild<tw::TAccTrackBar*>(QStringLiteral("tbBG"));
    int step = 0;
    for (auto _ : state) {
        slider->setValue(100 + (++step & 1));
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SliderStep)->Unit(benchmark::kMicrosecond);

void BM_CalcColor(benchmark::State& state) {
    tw::TMainForm form(kExecutable);
    for (auto _ : state)
        benchmark::DoNotOptimize(form.CalcColor());
}
BENCHMARK(BM_CalcColor)->Unit(benchmark::kMicrosecond);

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        tw::TMainForm form(kExecutable);
        form.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A settings file of its own, so no run touches the user's.
    QTemporaryDir documents;
    qputenv("XDG_DOCUMENTS_DIR", documents.path().toUtf8());
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
