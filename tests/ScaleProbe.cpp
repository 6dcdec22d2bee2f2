// Opens the application as the program does, shows the window and prints the scale it is
// drawn at, for the test that runs it on screens of several desktop scales.
#include "app/Application.h"
#include "app/PondrelU.h"

#include <cstdio>

int main(int argc, char** argv) {
    const auto application = pondrel::OpenApplication(argc, argv);
    pondrel::TFormMain form;
    form.show();
    std::printf("%g\n", form.devicePixelRatioF());
    return 0;
}
