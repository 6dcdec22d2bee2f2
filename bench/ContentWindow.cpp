// What the window shows at start, and nothing of how it is built: the same texts in the same
// faces at the same sizes, and a retained picture of the surface's size, drawn by one plain
// widget with a painter. Started in place of the reference, it tells how much of the program's
// start-up and memory is the cost of its content (faces, glyphs, the note's layout) rather than
// of its controls and code: the floor no change that keeps the window's pixels can go under.
#include "desktop/DesignQt.h"
#include "platform/Colors.h"
#include "program/SetsumeiText.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

using namespace pondrel;

class TContent : public QWidget {
public:
    TContent() : picture_(ToQSize(kDesignSurfaceSize), QImage::Format_RGB32) {
        picture_.fill(Qt::white);
        QPainter painter(&picture_);
        painter.setFont(platform::PictureFont(Font(TFaceRole::Window)));
        const QPoint origin(OriginOf(kDesignSurfaceSize).X, OriginOf(kDesignSurfaceSize).Y);
        painter.drawLine(0, origin.y(), kDesignSurfaceSize.Width, origin.y());
        painter.drawLine(origin.x(), 0, origin.x(), kDesignSurfaceSize.Height);
        painter.drawText(origin + QPoint(6, 11), QStringLiteral("O"));
        painter.drawText(20, 20, QStringLiteral("A B C D"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
        const int panel = kDesignSurfaceSize.Width;
        const QPoint exitPanel(panel + 1, kDesignSize.Height - 1 - kExitHeight);
        const auto rowAt = [&](int row) { return QPoint(panel + 1, 1 + kRowHeight * row); };
        painter.setFont(Font(TFaceRole::Row));
        for (int row = 0; row < kRowCount; ++row)
            painter.drawText(QRect(rowAt(row), QSize(kPanelMainWidth - 2, kRowHeight)), Qt::AlignCenter,
                             QString::fromStdString(RowCaption(std::string(1, kRowLetters[row]))));
        painter.setFont(Font(TFaceRole::Box));
        for (int row = 0; row < kRowCount; ++row)
            for (const QRect& box : {ToQRect(kBoxX), ToQRect(kBoxY)})
                painter.drawText(box.translated(rowAt(row)), Qt::AlignVCenter, QStringLiteral(" 0.00"));
        painter.setFont(Font(TFaceRole::Go));
        painter.drawText(ToQRect(kGo).translated(panel, 0), Qt::AlignCenter, QStringLiteral("実行 G"));
        painter.setFont(Font(TFaceRole::HelpExit));
        painter.drawText(ToQRect(kSetsumei).translated(exitPanel), Qt::AlignCenter, QStringLiteral("説明 H"));
        painter.drawText(ToQRect(kExit).translated(exitPanel), Qt::AlignCenter, QStringLiteral("終了 X"));
        painter.setFont(Font(TFaceRole::Note));
        const QRect note = ToQRect(kNote);
        painter.fillRect(note, platform::ToQColor(kNoteColour));
        int y = note.top() + 2;
        for (const std::string& text : SetsumeiLines()) {
            const QString line = QString::fromStdString(text);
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
    content.resize(ToQSize(kDesignSize));
    content.show();
    return application.exec();
}
