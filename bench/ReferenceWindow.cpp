// The yardstick for the program's start-up: a bare Qt Widgets window of the program's size
// showing one Japanese line in the note's face, and nothing else.
#include "desktop/DesignQt.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("四角形の板ＡＢＣＤの重心を求めます．"));
    label.setFont(pondrel::Font(pondrel::TFaceRole::Note));
    label.resize(pondrel::ToQSize(pondrel::kDesignSize));
    label.show();
    return application.exec();
}
