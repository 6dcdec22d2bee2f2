// What the window shows at start, and nothing of how it is built: the same texts in the same
// faces at the same sizes, and a retained picture of the surface's size, drawn by one plain
// widget with a painter. Started in place of the reference, it tells how much of the program's
// start-up and memory is the cost of its content (faces, glyphs, the note's layout) rather than
// of its controls and code: the floor no change that keeps the window's pixels can go under.
#include "app/Design.h"
#include "app/PondrelU.h"
#include "platform/Canvas.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

using namespace pondrel;

class TContent : public QWidget {
public:
    TContent() : picture_(kDesignSurfaceSize, QImage::Format_RGB32) {
        picture_.fill(Qt::white);
        QPainter painter(&picture_);
        painter.setFont(platform::PictureFont(Font(TFaceRole::Window)));
        painter.drawLine(0, kDesignSurfaceSize.height() / 2, kDesignSurfaceSize.width(), kDesignSurfaceSize.height() / 2);
        painter.drawLine(kDesignSurfaceSize.width() / 2, 0, kDesignSurfaceSize.width() / 2, kDesignSurfaceSize.height());
        painter.drawText(320, 260, QStringLiteral("O"));
        painter.drawText(20, 20, QStringLiteral("A B C D"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
        const int panel = kDesignSurfaceSize.width();
        painter.setFont(Font(TFaceRole::Row));
        int top = 1;
        for (const char* letter : {"P", "A", "B", "C", "D", "G"}) {
            painter.drawText(QRect(panel + 1, top, kPanelMainWidth - 2, 39), Qt::AlignCenter,
                             RowCaption(QString::fromLatin1(letter)));
            top += 39;
        }
        painter.setFont(Font(TFaceRole::Box));
        for (int row = 0; row < 6; ++row)
            for (int x : {26, 73}) painter.drawText(panel + 1 + x, 1 + 39 * row + 25, QStringLiteral(" 0.00"));
        painter.setFont(Font(TFaceRole::Go));
        painter.drawText(QRect(panel + 31, 286, 77, 29), Qt::AlignCenter, QStringLiteral("実行 G"));
        painter.setFont(Font(TFaceRole::HelpExit));
        painter.drawText(QRect(panel + 28, 389, 77, 29), Qt::AlignCenter, QStringLiteral("説明 H"));
        painter.drawText(QRect(panel + 26, 458, 77, 29), Qt::AlignCenter, QStringLiteral("終了 X"));
        painter.setFont(Font(TFaceRole::Note));
        const QRect note(86, 16, 481, 453);
        painter.fillRect(note, QColor(0xFF, 0xFF, 0xCC));
        int y = note.top() + 2;
        for (const QString& line : SetsumeiLines()) {
            const QRect bounds = painter.boundingRect(note.adjusted(2, 0, -2, 0).translated(0, y - note.top()),
                                                      Qt::TextWordWrap, line);
            painter.drawText(bounds, Qt::TextWordWrap, line);
            y += std::max(bounds.height(), 15);
        }
    }

private:
    QImage picture_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    TContent content;
    content.resize(kDesignSize);
    content.show();
    return application.exec();
}
