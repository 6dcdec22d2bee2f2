// The program: one window, run until it is closed.
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/FontConfiguration.h"
#include "app/PondrelU.h"
#include "app/QtJapanese.h"

#include <QAccessible>
#include <QScreen>

int main(int argc, char** argv) {
    const pondrel::TCommandLine line = pondrel::ParseCommandLine(pondrel::Arguments(argc, argv));
    if (line.Action != pondrel::TCommandLine::TAction::Run) return pondrel::Answer(line);
    // Drawing for a file or a print needs no display: Qt draws off screen.
    if (line.Classroom.WithoutWindow()) qputenv("QT_QPA_PLATFORM", "offscreen");
    pondrel::TFontPreparation fonts;
    const auto application = pondrel::OpenApplication(argc, argv);
    fonts.ApplicationOpened();
    // The first widget would connect to the accessibility bus and wait for the session bus;
    // asked here, that wait runs alongside the font preparation instead of after it.
    QAccessible::isActive();
    fonts.Wait();
    pondrel::ReportMissingFaces();
    if (line.Classroom.WithoutWindow()) return pondrel::RunWithoutWindow(line.Classroom);
    pondrel::InstallQtJapanese();
    pondrel::TFormMain form;
    if (!pondrel::StartWithFigure(line.Classroom)) return 2;
    pondrel::ShowCentred(form);
    pondrel::GoOnceUp(line.Classroom);
    return QApplication::exec();
}
