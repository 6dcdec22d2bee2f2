#include "app/Picture.h"

#include "app/PictureFile.h"
#include "app/PondrelU.h"
#include "platform/ErrorBox.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace pondrel {

QImage ScalePicture(const QImage& picture, int scale) {
    return picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Keys the window leaves free: Ctrl+Shift with a letter. They belong to the surface whose
// picture they take, answer anywhere in its window whichever control has the focus, and
// leave the figure, the boxes and the focus as they are.
void TFormMain::AddPictureKeys() {
    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), MivoImage);
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), MivoImage);
    platform::Connect(copy, &QShortcut::activated, this, [] { CopyPicture(); });
    platform::Connect(save, &QShortcut::activated, this, [] { SavePictureAs(); });
}

void CopyPicture() { QGuiApplication::clipboard()->setImage(FormMain->MivoImage->Picture().copy()); }

void SavePictureAs() {
    const QImage picture = FormMain->MivoImage->Picture().copy();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QDir(folder).exists()) folder = QDir::homePath();
    // The program keeps nothing between runs. Qt's dialog writes its history and last folder
    // to the user's Qt settings as it closes: they go to a folder that goes with the dialog.
    // A desktop's own dialog would keep its own lists where we cannot reach them.
    const QTemporaryDir forgotten;
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, forgotten.path());
    QFileDialog dialog(FormMain, QStringLiteral("図を保存"), folder, QStringLiteral("PNG 画像 (*.png)"));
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
