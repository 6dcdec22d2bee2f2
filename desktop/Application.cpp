#include "desktop/Application.h"

#include "core/Canvas.h"
#include "platform/Fonts.h"
#include "program/Design.h"
#include "program/Style.h"

#include <QByteArray>
#include <QDirIterator>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QList>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fontconfig/fontconfig.h>

namespace pondrel {

namespace {

// Qt's messages while the window system opens, held back: on success they go out as usual,
// on failure the first of them says why in our one line.
struct THeldMessage {
    QtMsgType type;
    const char* category;
    QString text;
};
QList<THeldMessage> held;
QtMessageHandler previousHandler = nullptr;
QByteArray programName;
bool openedWithoutWindow = false;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        held.append({type, context.category, text});
        return;
    }
    // Qt reports that no window system plugin could start and would abort next.
    const QString reason = (held.isEmpty() ? text : held.first().text).section(u'\n', 0, 0).trimmed();
    std::fprintf(stderr, "%s: %s.\n", programName.constData(), WindowSystemFailure(reason).toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

// Qt looks into the session's runtime folder for a sandbox's marker while it opens any platform,
// the off-screen one included, and warns where the environment names none (cron, ssh, a
// classroom server). Drawing off screen never uses that folder: for a command without a window
// that one warning says nothing, and is left out; any other, such as a runtime folder that others
// may read, is still said.
bool SaysNothingWithoutWindow(const THeldMessage& message) {
    return openedWithoutWindow && message.text.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

void ReleaseMessages() {
    qInstallMessageHandler(previousHandler);
    for (const THeldMessage& message : held) {
        if (SaysNothingWithoutWindow(message)) continue;
        const QMessageLogContext context(nullptr, 0, nullptr, message.category);
        previousHandler(message.type, context, message.text);
    }
    held.clear();
}

// Whether fontconfig offers a face of that family. A face has a name in several languages and
// Qt lists it under the one of the user's locale (IPAPGothic as IPA Pゴシック under ja_JP),
// keeping the others only as aliases its list leaves out; fontconfig finds a face by any of them,
// as Qt does when the window asks for the face by name.
bool FaceInstalled(const QString& family) {
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv, bool withoutWindow) {
    openedWithoutWindow = withoutWindow;
    programName = argc > 0 ? QByteArray(argv[0]).mid(QByteArray(argv[0]).lastIndexOf('/') + 1) : pondrel::kProgramName;
    previousHandler = qInstallMessageHandler(HoldMessage);
    // The window sets its own faces and colours, so a desktop's theme plugin has nothing to give
    // it; the GTK one alone would load GTK and take longer to start than the whole program.
    QGuiApplication::setDesktopSettingsAware(false);
    // A desktop scaled by a fraction (Xft.dpi 144 is 150 %) would scale the window by it too,
    // repeating the picture's pixels unevenly and misshaping its letters: the window takes the
    // nearest whole scale (125 % draws at 1, 150 % and 175 % at 2), where each pixel of the
    // picture is a sharp square.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    auto application = std::make_unique<QApplication>(argc, argv);
    ReleaseMessages();
    QApplication::setApplicationName(QString::fromLatin1(pondrel::kProgramName));
    QApplication::setApplicationVersion(QStringLiteral(PONDREL_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Pondrel"));
    QGuiApplication::setDesktopFileName(QStringLiteral(PONDREL_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());
    return application;
}

void ReportMissingFaces() {
    for (const QString& note : MissingFaceNotes(FaceInstalled))
        std::fprintf(stderr, "%s: %s\n", programName.constData(), note.toLocal8Bit().constData());
}

bool OpenPictureFace() {
    platform::UseDesktopFaces();
    const core::TFontRequest picture = PictureFace();
    try {
        core::Face(picture);
        return true;
    } catch (const std::exception& e) {
        const char* package = kFaces[0].package;
        for (const TFace& face : kFaces)
            if (picture.Family == face.family) package = face.package;
        std::fprintf(stderr, "%s: the picture's letters cannot be drawn: %s; the Debian package %s provides %s.\n",
                     programName.constData(), e.what(), package, picture.Family.c_str());
        return false;
    }
}

QIcon ProgramIcon() {
    // Each file under :/hicolor is one size of the icon, and a PNG. Told the format, the reader
    // loads no image plugins to guess it; listed without a name filter, no pattern is compiled.
    QIcon icon;
    for (QDirIterator png(QStringLiteral(":/hicolor"), QDir::Files, QDirIterator::Subdirectories); png.hasNext();) {
        QImageReader reader(png.next(), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

QString WindowSystemFailure(const QString& reason) {
    static const QRegularExpression missing(QStringLiteral("Could not find the Qt platform plugin \"([^\"]+)\""));
    const QRegularExpressionMatch plugin = missing.match(reason);
    if (!plugin.hasMatch()) return QStringLiteral("a graphical session is needed to open the window (%1)").arg(reason);
    QString note = QStringLiteral("the Qt platform plugin \"%1\" is not installed").arg(plugin.captured(1));
    // Wayland's plugins ("wayland", "wayland-egl") come in a package of their own.
    if (plugin.captured(1).startsWith(QStringLiteral("wayland")))
        note += QStringLiteral("; the Debian package %1 provides it").arg(QStringLiteral(PONDREL_WAYLAND_PACKAGE));
    return note;
}

QStringList MissingFaceNotes(const std::function<bool(const QString&)>& installed) {
    QStringList notes;
    for (const TFace& face : kFaces) {
        const QString family = QString::fromUtf8(face.family);
        const QString note = QStringLiteral("the face \"%1\" is not installed; the Debian package %2 provides it")
                                 .arg(family, QString::fromUtf8(face.package));
        if (!installed(family) && !notes.contains(note)) notes << note;
    }
    return notes;
}

}  // namespace pondrel
