#pragma once
// The real window, shown headless, with the error box read through the sink.
#include "NamedWindow.h"
#include "desktop/MainWindow.h"
#include "program/ConstructionPicture.h"
#include "program/Vertices.h"
#include "program/SetsumeiText.h"
#include "platform/ErrorBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace pondrel {

// Stores the vertices as a complete refresh would, without drawing them.
inline void SetVertices(const std::array<TRealPoint, 4>& v) { PtA = v[0], PtB = v[1], PtC = v[2], PtD = v[3]; }

struct WindowTest : testing::Test {
    WindowTest() {
        PtMouse = {};
        PtG = {};
        platform::SetErrorSink([this](const QString&, const QString& text) { errors << text; });
        form = std::make_unique<TNamedWindow>();
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // Qt drops a move to where the pointer already is, and the window of an earlier test
        // stood where this one stands: the pointer starts off the window, so that every
        // test's first move over the surface arrives.
        QTest::mouseMove(form.get(), QPoint(-1, -1));
    }
    ~WindowTest() override {
        form.reset();
        platform::SetErrorSink({});
    }

    TNamedWindow& f() { return *form; }
    // The picture as the screen and a PNG file have it, copied: later drawing leaves it as it is.
    QImage Picture() { return f().MivoImage->Picture().copy(); }
    core::TColor Pixel(QPoint p) { return f().Form().MivoImage.Canvas().Pixel(p.x(), p.y()); }
    QPoint PixelOf(double x, double y) {
        int px, py;
        f().Form().MivoImage.WorldToPixel(x, y, px, py);
        return {px, py};
    }

    // The note covers the middle of the surface until a click on it hides it.
    void DismissNote() {
        QTest::mouseClick(f().MemoSetsumei->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_FALSE(f().MemoSetsumei->isVisible());
    }

    // Between two gestures of a pupil the event loop runs: an error box reported by the
    // last one has had its turn (until then the window takes no input).
    void Idle() { QCoreApplication::processEvents(); }

    // A pupil moving the mouse over the surface and clicking.
    void MoveTo(QPoint p) { QTest::mouseMove(f().MivoImage, p); }
    void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        Idle();
        QMouseEvent press(QEvent::MouseButtonPress, p, f().MivoImage->mapToGlobal(p), button, button, {});
        QApplication::sendEvent(f().MivoImage, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, p, f().MivoImage->mapToGlobal(p), button, {}, {});
        QApplication::sendEvent(f().MivoImage, &release);
    }
    void ClickAt(double x, double y) {
        const QPoint p = PixelOf(x, y);
        MoveTo(p);
        Press(p);
    }

    // Types into a box the way a pupil does: focus it, replace its text, keep the focus.
    void Type(TEdit* box, const QString& text) {
        Idle();
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    void Tab() {
        Idle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    // Types all four vertices and leaves the last box, which refreshes the figure.
    void TypeVertices(const std::array<TRealPoint, 4>& v) {
        const auto boxes = f().VertexBoxes();
        for (int i = 0; i < 8; ++i) {
            const double value = i % 2 ? v[i / 2].Y : v[i / 2].X;
            Type(boxes[i], QString::number(value, 'g', 17));
        }
        Tab();
    }

    QStringList BoxTexts() {
        QStringList texts;
        for (TEdit* box : f().VertexBoxes()) texts << box->text();
        return texts;
    }

    std::unique_ptr<TNamedWindow> form;
    QStringList errors;
};

// An exported picture is the window's picture with each pixel a scale × scale block.
inline void ExpectBlocksOf(const QImage& exported, const QImage& picture, int scale) {
    ASSERT_EQ(exported.size(), picture.size() * scale);
    for (int y = 0; y < exported.height(); ++y)
        for (int x = 0; x < exported.width(); ++x)
            ASSERT_EQ(exported.pixel(x, y), picture.pixel(x / scale, y / scale)) << scale << ": " << x << "," << y;
}

}  // namespace pondrel
