// The program: one window, run until it is closed.
//
// Start-up runs on this one thread, with nothing alongside it. Qt's window system, fonts, icons
// and accessibility belong to the GUI thread, and so does the X connection QApplication opens:
// no call into them may run on another thread. Reading the font configuration on a second thread
// while QApplication opened the display left one start in four on a busy two-core machine
// waiting forever for an X reply, the window never shown. A start-up cut that needs a thread uses
// only what Qt and fontconfig document as thread-safe and passes `scripts/check-startup 500`.
#include "desktop/Application.h"
#include "desktop/CommandLine.h"
#include "desktop/MainWindow.h"
#include "desktop/ShowCentred.h"
#include "desktop/StateProbe.h"
#include "desktop/QtJapanese.h"


int main(int argc, char** argv) {
    // Before anything opens a file, which would take a closed standard output's descriptor.
    const bool outputOpen = pondrel::StandardOutputIsOpen();
    const pondrel::TCommandLine line = pondrel::ParseCommandLine(pondrel::Arguments(argc, argv));
    if (line.Action != pondrel::TCommandLine::TAction::Run) return pondrel::Answer(line);
    if (const auto refused = pondrel::RefuseAtStart(argc, argv, line.Classroom, outputOpen)) return *refused;
    // Drawing for a file or a print needs no display: Qt draws off screen.
    if (line.Classroom.WithoutWindow()) qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto application = pondrel::OpenApplication(argc, argv, line.Classroom.WithoutWindow());
    pondrel::ReportMissingFaces();
    if (!pondrel::OpenPictureFace()) return 1;
    if (line.Classroom.WithoutWindow()) return pondrel::RunWithoutWindow(line.Classroom);
    pondrel::InstallQtJapanese();
    pondrel::TMainWindow form;
    if (!pondrel::StartWithFigure(line.Classroom)) return 2;
    pondrel::ShowCentred(form);
    pondrel::GoOnceUp(line.Classroom);
    pondrel::AnswerStateProbe(form);
    return QApplication::exec();
}
