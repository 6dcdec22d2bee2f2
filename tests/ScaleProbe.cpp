// Opens the application as the program does, shows the window and prints the scale it is
// drawn at, for the test that runs it on screens of several desktop scales.
#include "desktop/Application.h"
#include "desktop/MainWindow.h"

#include <cstdio>

int main(int argc, char** argv) {
    const auto application = pondrel::OpenApplication(argc, argv);
    pondrel::TMainWindow form;
    form.show();
    std::printf("%g\n", form.devicePixelRatioF());
    return 0;
}
