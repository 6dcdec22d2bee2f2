/*
 * Carries out parsed classroom options on the main window. The vertex texts go into the boxes and
 * the figure is refreshed first, since Go can run only on a figure that leaves its button enabled.
 * The construction then runs either from the event loop of an open window, or at once in a form
 * that is never shown, whose results leave as a PNG file, as text on stdout and as an exit code.
 */
#include "app/Classroom.h"

#include "app/Picture.h"
#include "app/PondrelU.h"
#include "platform/ErrorBox.h"
#include "platform/NumberText.h"

#include <QCoreApplication>
#include <QTimer>

#include <charconv>
#include <cstdio>

namespace pondrel {

namespace {

void Say(const QString& text) {
    std::fputs(QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), text).toLocal8Bit().constData(),
               stderr);
}

// Shortest text that reads back as the same double.
QString Exact(double value) {
    // to_chars writes no terminating zero, so the length comes from the returned pointer. The
    // longest result, such as -1.7976931348623157e+308, has 24 characters.
    char text[32];
    return QString::fromLatin1(text, std::to_chars(text, text + sizeof text, value).ptr - text);
}

}  // namespace

void ShowStartFigure(const TCoordinateTexts& texts) {
    const auto boxes = FormMain->VertexBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(texts[i]);
    // The surface puts its origin at its centre when it is painted. Painted once here, off
    // screen, it draws the figure where every later paint shows it.
    TMivoImage& surface = *FormMain->MivoImage;
    QImage scratch(surface.size(), QImage::Format_RGB32);
    surface.render(&scratch);
    RefreshFigure();
}

// Having no vertices to show counts as success; false means the figure could not be drawn and the
// reason is already on stderr.
bool StartWithFigure(const TClassroom& classroom) {
    if (!classroom.Vertices) return true;
    try {
        ShowStartFigure(*classroom.Vertices);
        return true;
    } catch (const platform::EError& e) {
        Say(QStringLiteral("--vertices: the figure is too large to draw (%1).").arg(e.Message()));
        return false;
    }
}

void GoOnceUp(const TClassroom& classroom) {
    if (!classroom.Go) return;
    // A zero timer fires only once the event loop runs. With FormMain as context, the call is
    // dropped if the window is destroyed first, and Go's state is read when the timer fires, not
    // here.
    QTimer::singleShot(0, FormMain, [] {
        if (FormMain->BitBtnGo->isEnabled()) platform::Guard([] { FormMain->BitBtnGoClick(); });
        else Say(QStringLiteral("--go: Go is off for this figure: %1.").arg(GoOffReason()));
    });
}

int RunWithoutWindow(const TClassroom& classroom) {
    // The constructor sets FormMain, which the helpers below reach the controls through, so the
    // form must outlive them all.
    TFormMain form;
    if (!StartWithFigure(classroom)) return 2;
    // Printing implies Go, because the construction is what sets PtG. An export alone pictures the
    // figure without it, even where Go is off.
    if (classroom.Go || classroom.PrintCentroid) {
        if (!form.BitBtnGo->isEnabled()) {
            Say(QStringLiteral("Go is off for this figure: %1.").arg(GoOffReason()));
            return 1;
        }
        try {
            form.BitBtnGoClick();
        } catch (const platform::EError& e) {
            Say(QStringLiteral("the construction failed: %1.").arg(e.Message()));
            return 1;
        }
    }
    if (!classroom.Export.isEmpty()) {
        const QImage picture = ScalePicture(form.MivoImage->Picture(), classroom.ExportScale);
        // An empty answer means the file was written. On failure the function returns before
        // printing, so stdout stays empty.
        if (const QString why = WritePng(picture, classroom.Export); !why.isEmpty()) {
            Say(QStringLiteral("cannot write '%1': %2.").arg(classroom.Export, why));
            return 1;
        }
    }
    if (classroom.PrintCentroid) {
        const QString text = QStringLiteral("%1 %2\n%3 %4\n").arg(Exact(PtG.X), Exact(PtG.Y),
                                                                 platform::FormatFloat52(PtG.X),
                                                                 platform::FormatFloat52(PtG.Y));
        std::fputs(text.toLocal8Bit().constData(), stdout);
    }
    return 0;
}

}  // namespace pondrel
