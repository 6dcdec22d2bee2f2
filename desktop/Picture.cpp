#include "desktop/Picture.h"

#include "desktop/MainWindow.h"
#include "desktop/PictureFile.h"
#include "core/Errors.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace pondrel {

void CopyPicture() { QGuiApplication::clipboard()->setImage(MainWindow->Picture().copy()); }

void SavePictureAs() {
    const QImage picture = MainWindow->Picture().copy();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QDir(folder).exists()) folder = QDir::homePath();
    // The program keeps nothing between runs. Qt's dialog writes its history and last folder
    // to the user's Qt settings as it closes: they go to a folder that goes with the dialog.
    // A desktop's own dialog would keep its own lists where we cannot reach them.
    const QTemporaryDir forgotten;
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, forgotten.path());
    QFileDialog dialog(MainWindow, QStringLiteral("図を保存"), folder, QStringLiteral("PNG 画像 (*.png)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(QStringLiteral("pondrel.png"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().first();
    if (const auto failure = WritePng(picture, path))
        throw core::EError(QStringLiteral("図を %1 に保存できません: %2")
                               .arg(QDir::toNativeSeparators(path), failure->Japanese())
                               .toStdString());
}

}  // namespace pondrel
