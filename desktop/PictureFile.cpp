#include "desktop/PictureFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace pondrel {

QImage ScalePicture(const QImage& picture, int scale) {
    return picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

namespace {

// A link counts as what it points to, and a link to nothing as no file.
bool IsThereButNotARegularFile(const QString& path) {
    const QFileInfo target(path);
    return (target.exists() || target.isSymLink()) && !target.isFile();
}

// Encoded in memory first, so that the encoder never meets a failing file: a full disk is
// then reported as such, not as the encoder's own complaint about a write it could not make.
std::optional<TWriteFailure> Encode(const QImage& picture, QByteArray& png) {
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(picture)) return TWriteFailure(writer.errorString());
    return {};
}

// The system's reason a file already there may not be written (a read-only file system, no
// permission), or nothing when it may. Qt's save file says so in an English sentence of its own.
std::optional<TWriteFailure> CannotWriteExisting(const QString& path) {
    if (!QFileInfo::exists(path)) return {};
    const QByteArray name = QFile::encodeName(path);
    if (::access(name.constData(), W_OK) == 0) return {};
    return TWriteFailure(errno);
}

}  // namespace

std::optional<TWriteFailure> WritePng(const QImage& picture, const QString& path) {
    if (IsThereButNotARegularFile(path)) return TWriteFailure::NotARegularFile();
    if (auto failure = CannotWriteExisting(path)) return failure;
    QByteArray png;
    if (auto failure = Encode(picture, png)) return failure;
    return WriteFile(png, path);
}

std::optional<TWriteFailure> WriteFile(const QByteArray& bytes, const QString& path) {
    if (IsThereButNotARegularFile(path)) return TWriteFailure::NotARegularFile();
    if (auto failure = CannotWriteExisting(path)) return failure;
    // Unless committed, the temporary file goes with the object and the old file stays.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return TWriteFailure(file.errorString()).At(path);
    // Through the descriptor: Qt 6.4's QSaveFile::commit() reports success after its final flush
    // failed, leaving a cut-off file in place of the old one.
    if (auto failure = WriteAll(file.handle(), bytes)) return failure;
    // Some file systems (NFS, quotas) report the lack of space only here; commit() ignores it.
    if (::fsync(file.handle()) != 0) return TWriteFailure(errno);
    if (!file.commit()) return TWriteFailure(file.errorString()).At(path);
    return {};
}

std::optional<TWriteFailure> WritePngToStandardOutput(const QImage& picture) {
    QByteArray png;
    if (auto failure = Encode(picture, png)) return failure;
    return WriteToStandardOutput(png);
}

}  // namespace pondrel
