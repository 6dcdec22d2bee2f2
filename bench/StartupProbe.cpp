// Starts the program as it starts for a pupil, and prints the time from creating the
// application object to the window's first paint, then, after Go on the worked example,
// the peak resident memory of the process.
#include "app/PondrelU.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

class FirstPaint : public QObject {
public:
    explicit FirstPaint(QElapsedTimer& clock) : clock_(clock) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            std::printf("startup_ns %lld\n", static_cast<long long>(clock_.nsecsElapsed()));
            QTimer::singleShot(0, [] { Go(); });
        }
        return false;
    }

private:
    static void Go() {
        using namespace pondrel;
        TEdit* boxes[] = {FormMain->EditXA, FormMain->EditYA, FormMain->EditXB, FormMain->EditYB,
                          FormMain->EditXC, FormMain->EditYC, FormMain->EditXD, FormMain->EditYD};
        const char* texts[] = {"0", "0", "4", "0", "4", "2", "0", "4"};
        for (int k = 0; k < 8; ++k) boxes[k]->setText(QString::fromLatin1(texts[k]));
        RefreshFigure();
        FormMain->BitBtnGo->click();
        QApplication::processEvents();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak_rss_kb %ld\n", usage.ru_maxrss);
        std::printf("g %s %s\n", qPrintable(FormMain->EditXG->text()), qPrintable(FormMain->EditYG->text()));
        std::fflush(stdout);
        QApplication::quit();
    }
    QElapsedTimer& clock_;
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    QApplication application(argc, argv);
    pondrel::TFormMain form;
    FirstPaint probe(clock);
    form.installEventFilter(&probe);
    form.show();
    return application.exec();
}
