// The window looks the same under any desktop theme and style.
#include "WindowFixture.h"

#include "platform/Colors.h"

#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

using namespace pondrel;

namespace {

// A desktop with a dark theme and another style, for as long as it lives.
class DarkDesktop {
public:
    DarkDesktop() : style_(QApplication::style()->name()), palette_(QApplication::palette()) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        QPalette dark(QColor(0xEE, 0xEE, 0xEE), QColor(0x2A, 0x2A, 0x2A));
        dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::ButtonText, Qt::white);
        dark.setColor(QPalette::HighlightedText, Qt::black);
        QApplication::setPalette(dark);
    }
    ~DarkDesktop() {
        QApplication::setStyle(QStyleFactory::create(style_));
        QApplication::setPalette(palette_);
    }

private:
    QString style_;
    QPalette palette_;
};

// The window as a pupil sees it after entering a plate and pressing Go, note hidden, and with
// the note shown over it.
std::pair<QImage, QImage> LookOfTheWindow() {
    platform::SetErrorSink([](const QString&, const QString&) {});
    TMainWindow form;
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QImage withNote = form.grab().toImage();
    HideNote();
    const TRealPoint plate[] = {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}};
    for (int i = 0; i < 8; ++i) form.VertexBoxes()[i]->setText(QString::number(i % 2 ? plate[i / 2].Y : plate[i / 2].X));
    RefreshFigure();
    form.Form().BitBtnGoClick();
    const QImage working = form.grab().toImage();
    platform::SetErrorSink({});
    return {withNote, working};
}

}  // namespace

TEST(Theme, TheWindowLooksTheSameUnderADarkThemeAndAnotherStyle) {
    // The classic palette is Qt's light one, the look the window was designed and drawn with.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette light = fusion->standardPalette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            if (r == QPalette::NoRole) continue;
            EXPECT_EQ(platform::ClassicPalette().color(g, r), light.color(g, r)) << group << " " << role;
        }

    const auto [noteOnLight, workingOnLight] = LookOfTheWindow();
    DarkDesktop dark;
    const auto [noteOnDark, workingOnDark] = LookOfTheWindow();
    EXPECT_TRUE(noteOnDark == noteOnLight);
    EXPECT_TRUE(workingOnDark == workingOnLight);
    // The system colours the surface draws with do not follow the desktop either.
    EXPECT_EQ(platform::ToQColor(platform::clWindowText), QColor(Qt::black));
    EXPECT_EQ(platform::ToQColor(platform::clBtnFace), QColor(239, 239, 239));
}
