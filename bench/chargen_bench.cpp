// The new-character sheet's move from the combination page to the name page
// and back, offscreen: the name page rolls its defaults and redraws its 35
// displays, the combination page re-evaluates its 68 buttons. Goal: at most
// 16 ms a move.

#include "chargen/char_sheet.h"
#include "chargen/combination_page.h"
#include "chargen/method_page.h"
#include "chargen/name_page.h"
#include "platform/core/message_box.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

// Pictures are not needed here: boxes about them are answered at once.
class QuietBoxes : public IMessageBoxService {
public:
    int Show(const CString&, const CString&, UINT) override { return IDOK; }
};

class BenchRunner : public vyx::IModalRunner {
public:
    std::function<void(CDialog&)> action;
    void RunModal(CDialog& dialog) override {
        action(dialog);
        if (!dialog.HasEnded())
            dialog.EndDialog(IDCANCEL);
    }
};

void BM_CombinationToNameAndBack(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "vyx_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    auto previousBoxes = vyx::SetMessageBoxes(std::make_shared<QuietBoxes>());
    auto runner = std::make_shared<BenchRunner>();
    auto previousRunner = vyx::SetModalRunner(runner);
    RegisterChargenPictures();

    CVYXP1Doc document;
    CPSheet sheet("Bench", nullptr, 0, document);
    CPPOne methods;
    CPPChar1 combinations;
    CPPChar2 namePage;
    sheet.SetSlot(0, &methods);
    sheet.SetSlot(1, &combinations);
    sheet.SetSlot(8, &namePage);
    sheet.AddSlottedPages();
    runner->action = [&](CDialog&) {
        sheet.OnNext();
        combinations.SetRolledScores({14, 14, 14, 14, 14, 14});
        combinations.ComputeAllowedCombos();
        for (auto _ : state) {
            combinations.PickCombination(0);
            sheet.OnNext();
            sheet.OnBack();
        }
        state.SetItemsProcessed(state.iterations() * 2);
        sheet.OnCancelButton();
    };
    sheet.DoModal();
    vyx::SetModalRunner(previousRunner);
    vyx::SetMessageBoxes(previousBoxes);
}
BENCHMARK(BM_CombinationToNameAndBack)->Unit(benchmark::kMillisecond);

} // namespace
