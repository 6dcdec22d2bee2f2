#include "desktop/Classroom.h"

#include "desktop/FigureFiles.h"
#include "desktop/MainWindow.h"
#include "desktop/PictureFile.h"
#include "core/NumberText.h"
#include "platform/ErrorBox.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace pondrel {

namespace {

void Say(const QString& text) {
    // Before the application object, as for what is refused at start, Qt knows no name yet.
    const QString name =
        QCoreApplication::instance() ? QCoreApplication::applicationName() : QString::fromLatin1(kProgramName);
    std::fputs(QStringLiteral("%1: %2\n").arg(name, text).toLocal8Bit().constData(), stderr);
}

// The shortest plain decimal that reads back as the same double, for a pupil's worksheet as
// much as for a script: 500000000, not 5e+08; 0, never -0.
QString Exact(double value) {
    char text[400];  // the longest is the smallest subnormal, 0.000…0005 with 323 zeros
    const double unsigned_zero = value == 0 ? 0.0 : value;
    return QString::fromLatin1(
        text, std::to_chars(text, text + sizeof text, unsigned_zero, std::chars_format::fixed).ptr - text);
}

// "G x y", "M x y" and "F x y", and "hang x y angle" for a pin, each number as Exact writes it.
QString CentresText(const TFormMain& form, const std::optional<TRealPoint>& pin) {
    const TThreeCentres centres = form.Centres(pin);
    const auto line = [](const char* name, const TRealPoint& p) {
        return QStringLiteral("%1 %2 %3\n").arg(QString::fromLatin1(name), Exact(p.X), Exact(p.Y));
    };
    QString text = line("G", centres.G) + line("M", centres.M) + line("F", centres.F);
    if (pin && centres.Hang) text += QStringLiteral("hang %1 %2 %3\n").arg(Exact(pin->X), Exact(pin->Y), Exact(*centres.Hang));
    return text;
}

// The argument as a terminal would show it: its UTF-8 characters, and each byte that is not part
// of one as \xHH.
QString Shown(const QByteArray& argument) {
    const auto isCharacter = [](const QByteArray& bytes) { return QString::fromUtf8(bytes).toUtf8() == bytes; };
    QString shown;
    for (qsizetype i = 0; i < argument.size();) {
        qsizetype length = 1;
        while (length <= 4 && !isCharacter(argument.mid(i, length))) ++length;
        if (length <= 4) {
            shown += QString::fromUtf8(argument.mid(i, length));
            i += length;
        } else {
            shown += QStringLiteral("\\x") + QString::number(static_cast<unsigned char>(argument[i]), 16).toUpper();
            ++i;
        }
    }
    return shown;
}

}  // namespace

std::optional<QString> ShowStartFigure(const TCoordinateTexts& texts) {
    // The surface puts its origin at its centre when it is painted. Painted once here, before
    // the window shows, it draws the figure where every later paint shows it.
    TFormMain& form = MainWindow->Form();
    core::TImage& surface = form.MivoImage;
    surface.Paint();
    TVertexTexts given;
    for (std::size_t i = 0; i < given.size(); ++i) given[i] = texts[i].toStdString();
    if (auto refused = form.OpenFigure(given, "--vertices", TLanguage::English)) return QString::fromStdString(*refused);
    return {};
}

// The pin asked for, on the figure shown, where it can stand on one.
static bool ShowBalance(const TClassroom& classroom) {
    if (!classroom.Balance) return true;
    TFormMain& form = MainWindow->Form();
    if (const auto refused = form.GoRefusal("--balance", TLanguage::English)) {
        Say(QString::fromStdString(*refused));
        return false;
    }
    form.SupportAt(*classroom.Balance);
    return true;
}

bool StartWithFigure(const TClassroom& classroom) {
    if (!classroom.FigureFile.isEmpty()) {
        // Painted first, as for the vertices: the figure is drawn about the surface's centre.
        TFormMain& form = MainWindow->Form();
        static_cast<core::TImage&>(form.MivoImage).Paint();
        const QString file = classroom.FigureFile;
        // A file opened from the file manager says what is wrong with it in the window's error
        // box, in Japanese, as one opened in the window does.
        if (!classroom.WithoutWindow()) {
            form.FigureFileChosen([&] { return ReadFigureFile(file, TLanguage::Japanese); });
        } else {
            try {
                form.OpenFigureFile([&] { return ReadFigureFile(file, TLanguage::English); });
            } catch (const core::EError& e) {
                Say(QString::fromStdString(e.Message()));
                return false;
            }
        }
    }
    if (classroom.Average || classroom.Exact) MainWindow->Form().ShowCentres(classroom.Average, classroom.Exact);
    if (classroom.Frame) MainWindow->Form().ShowFrame(true);
    if (classroom.Zoom) {
        // About the centre the first paint puts the origin at, as for the figure below.
        static_cast<core::TImage&>(MainWindow->Form().MivoImage).Paint();
        MainWindow->Form().SetZoom(classroom.Zoom);
    }
    if (classroom.Grid || classroom.Snap) MainWindow->Form().ShowView(classroom.Grid, classroom.Snap);
    if (!classroom.Vertices) return ShowBalance(classroom);
    const auto refused = ShowStartFigure(*classroom.Vertices);
    if (refused) Say(*refused);
    if (!refused && classroom.Guess) MainWindow->Form().ShowGuess(*classroom.Guess);
    return !refused && ShowBalance(classroom);
}


void GoOnceUp(const TClassroom& classroom) {
    if (!classroom.Go && !classroom.Stage && !classroom.Hang && !classroom.Lever) return;
    QTimer::singleShot(0, MainWindow, [classroom] {
        TFormMain& form = MainWindow->Form();
        bool on = true;
        platform::Guard([&] {
            if (classroom.Stage) on = form.OpenStage(classroom.Stage);
            else if (classroom.Go) on = form.OpenGo();
            if (on && classroom.Hang) on = form.OpenHang(*classroom.Hang);
            if (on && classroom.Lever) on = form.OpenLever();
        });
        if (!on)
            if (const auto refused = form.GoRefusal(classroom.Stage ? "--stage" : classroom.Go ? "--go" : classroom.Hang ? "--hang" : "--lever",
                                                    TLanguage::English))
                Say(QString::fromStdString(*refused));
    });
}

bool StandardOutputIsOpen() { return ::fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF; }

std::optional<int> RefuseAtStart(int argc, char** argv, const TClassroom& classroom, bool outputOpen) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (QFile::encodeName(QFile::decodeName(argument)) == argument) continue;
        Say(QStringLiteral("the argument '%1' is not UTF-8 text; read as text it would name something else.")
                .arg(Shown(argument)));
        return 2;
    }
    if (!outputOpen && classroom.WritesToStandardOutput()) {
        Say(classroom.PrintCentroid  ? QStringLiteral("standard output is closed: --print-centroid has nowhere to print G.")
            : classroom.PrintCentres ? QStringLiteral("standard output is closed: --print-centres has nowhere to print the centres.")
                                     : QStringLiteral("standard output is closed: --export - has nowhere to write the picture."));
        return 1;
    }
    return {};
}

int RunWithoutWindow(const TClassroom& classroom) {
    TMainWindow window;
    if (!StartWithFigure(classroom)) return 2;
    if (classroom.Go || classroom.Prints() || classroom.Stage || classroom.Hang || classroom.Lever) {
        bool on = true;
        try {
            // Hung alone, the plate shows without Go's construction, as the page's hang= shows it.
            if (classroom.Go || classroom.Prints()) on = window.Form().OpenGo();
            if (on && classroom.Stage) on = window.Form().OpenStage(classroom.Stage);
            if (on && classroom.Hang) on = window.Form().OpenHang(*classroom.Hang);
            if (on && classroom.Lever) on = window.Form().OpenLever();
        } catch (const core::EError& e) {
            Say(QStringLiteral("the construction failed: %1.").arg(QString::fromStdString(e.Message())));
            return 1;
        }
        if (!on) {
            if (const auto refused = window.Form().GoRefusal(classroom.Hang ? "--hang" : classroom.Lever ? "--lever" : "", TLanguage::English))
                Say(QString::fromStdString(*refused));
            return 1;
        }
    }
    if (classroom.ExportsFigureFile()) {
        if (const auto failure = WriteFile(QByteArray::fromStdString(window.Form().FigureFileText()), classroom.Export)) {
            Say(QStringLiteral("cannot write '%1': %2.").arg(classroom.Export, failure->English()));
            return 1;
        }
    } else if (!classroom.Export.isEmpty()) {
        const QImage picture = ScalePicture(window.Picture(), classroom.ExportScale);
        const bool toOutput = classroom.Export == kStandardOutput;
        if (const auto failure = toOutput ? WritePngToStandardOutput(picture) : WritePng(picture, classroom.Export)) {
            Say(QStringLiteral("cannot write %1: %2.")
                    .arg(toOutput ? QStringLiteral("the picture to standard output")
                                  : QStringLiteral("'%1'").arg(classroom.Export),
                         failure->English()));
            return 1;
        }
    }
    if (classroom.PrintCentroid) {
        // Go was on, so the plate has an area and G its fractions.
        const TRealPoint g = window.Form().Centroid();
        const auto fractions = *window.Form().CentroidFractions();
        const QString text = QStringLiteral("%1 %2\n%3 %4\n%5 %6\n")
                                 .arg(Exact(g.X), Exact(g.Y), QString::fromStdString(core::FormatFloat52(g.X)),
                                      QString::fromStdString(core::FormatFloat52(g.Y)), QString::fromStdString(fractions[0]),
                                      QString::fromStdString(fractions[1]));
        if (const auto failure = WriteToStandardOutput(text.toLocal8Bit())) {
            Say(QStringLiteral("cannot print G to standard output: %1.").arg(failure->English()));
            return 1;
        }
    }
    if (classroom.PrintCentres)
        if (const auto failure = WriteToStandardOutput(CentresText(window.Form(), classroom.Hang).toLocal8Bit())) {
            Say(QStringLiteral("cannot print the centres to standard output: %1.").arg(failure->English()));
            return 1;
        }
    return 0;
}

}  // namespace pondrel
