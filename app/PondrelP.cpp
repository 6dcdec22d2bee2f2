// The program: one window, run until it is closed.
#include "app/PondrelU.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    pondrel::TFormMain form;
    // Centred on the screen by the window's outer design size.
    const QRect screen = form.screen()->availableGeometry();
    form.move(screen.center() - QPoint(774 / 2, 536 / 2));
    form.show();
    return application.exec();
}
