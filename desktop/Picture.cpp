#include "desktop/Picture.h"

#include "desktop/MainWindow.h"
#include "desktop/PictureFile.h"
#include "core/Errors.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace pondrel {

void CopyPicture() { QGuiApplication::clipboard()->setImage(MainWindow->Picture().copy()); }

std::optional<QString> AskForFile(const QString& title, const QString& filter, const QString& suggested, bool save) {
    QString folder = QStandardPaths::writableLocation(save && suggested.endsWith(QStringLiteral(".png"))
                                                          ? QStandardPaths::PicturesLocation
                                                          : QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists()) folder = QDir::homePath();
    // The program keeps nothing between runs. Qt's dialog writes its history and last folder
    // to the user's Qt settings as it closes: they go to a folder that goes with the dialog.
    // A desktop's own dialog would keep its own lists where we cannot reach them.
    const QTemporaryDir forgotten;
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, forgotten.path());
    QFileDialog dialog(MainWindow, title, folder, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (save) {
        dialog.selectFile(suggested);
        dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

void SavePictureAs() {
    const QImage picture = MainWindow->Picture().copy();
    const auto path = AskForFile(QStringLiteral("図を保存"), QStringLiteral("PNG 画像 (*.png)"), QStringLiteral("pondrel.png"), true);
    if (!path) return;
    if (const auto failure = WritePng(picture, *path))
        throw core::EError(QStringLiteral("図を %1 に保存できません: %2")
                               .arg(QDir::toNativeSeparators(*path), failure->Japanese())
                               .toStdString());
}

}  // namespace pondrel
