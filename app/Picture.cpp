#include "app/Picture.h"

#include "app/PondrelU.h"
#include "platform/ErrorBox.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>

namespace pondrel {

QImage ScalePicture(const QImage& picture, int scale) {
    return picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QString WritePng(const QImage& picture, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (!picture.save(&file, "PNG")) {
        file.cancelWriting();
        return file.errorString();
    }
    if (!file.commit()) return file.errorString();
    return {};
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
    QFileDialog dialog(FormMain, QStringLiteral("図を保存"), folder, QStringLiteral("PNG 画像 (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(QStringLiteral("pondrel.png"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().first();
    if (const QString why = WritePng(picture, path); !why.isEmpty())
        throw platform::EError(QStringLiteral("図を %1 に保存できません: %2").arg(QDir::toNativeSeparators(path), why));
}

}  // namespace pondrel
