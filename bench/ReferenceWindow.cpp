// The yardstick for the program's start-up: a bare Qt Widgets window of the program's size
// showing one Japanese line in the note's face, and nothing else.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("四角形の板ＡＢＣＤの重心を求めます．"));
    QFont font(QStringLiteral("IPAMincho"));
    font.setPixelSize(15);
    label.setFont(font);
    label.resize(758, 498);
    label.show();
    return application.exec();
}
