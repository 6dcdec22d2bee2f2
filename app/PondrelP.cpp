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
    auto fonts = pondrel::ReadFontConfiguration();
    const auto application = pondrel::OpenApplication(argc, argv);
    pondrel::InstallQtJapanese();
    // The first widget would connect to the accessibility bus and wait for the session bus;
    // asked here, that wait runs alongside fontconfig's reading instead of after it.
    QAccessible::isActive();
    fonts.wait();
    pondrel::ReportMissingFaces();
    pondrel::TFormMain form;
    // Centred on the screen by the window's outer design size.
    const QRect screen = form.screen()->availableGeometry();
    form.move(screen.center() - QPoint(774 / 2, 536 / 2));
    form.show();
    return QApplication::exec();
}
