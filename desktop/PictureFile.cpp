#include "desktop/PictureFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>
#include <iterator>
#include <unistd.h>

namespace pondrel {

QImage ScalePicture(const QImage& picture, int scale) {
    return picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

namespace {

constexpr struct {
    // The error number the system reports it with; 0 for the program's own refusal.
    int code;
    const char* english;
    const char16_t* japanese;
} kReasons[] = {
    {ENOENT, "no such folder", u"フォルダがありません"},
    {EACCES, "permission denied", u"書き込む権限がありません"},
    {EROFS, "read-only file system", u"読み取り専用のファイルシステムです"},
    {ENOSPC, "the disk is full", u"ディスクがいっぱいです"},
    {0, "not a regular file", u"通常のファイルではありません"},
};
constexpr int kNotARegularFile = std::size(kReasons) - 1;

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

// Every byte handed to the system, through the descriptor so that a failure keeps its
// reason: Qt's own writing reports a write that a full disk cut short as "Unknown error", and
// Qt 6.4's QSaveFile::commit() reports success after its final flush failed, leaving a cut-off
// file in place of the old one.
std::optional<TWriteFailure> WriteAll(int descriptor, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(descriptor, bytes.constData() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        // A write that takes nothing and says nothing has found no room.
        if (written <= 0) return TWriteFailure(qt_error_string(written < 0 ? errno : ENOSPC));
        done += written;
    }
    return {};
}

}  // namespace

// Qt reports a failure of the system by its text for the error number alone, so the text
// tells which of the common reasons it was.
TWriteFailure::TWriteFailure(QString systemText) : systemText_(std::move(systemText)) {
    for (int i = 0; i < kNotARegularFile; ++i)
        if (systemText_ == qt_error_string(kReasons[i].code)) reason_ = i;
}

TWriteFailure TWriteFailure::NotARegularFile() {
    TWriteFailure failure(QString::fromLatin1(kReasons[kNotARegularFile].english));
    failure.reason_ = kNotARegularFile;
    return failure;
}

QString TWriteFailure::English() const {
    return reason_ < 0 ? systemText_ : QString::fromLatin1(kReasons[reason_].english);
}

QString TWriteFailure::Japanese() const {
    return reason_ < 0 ? systemText_ : QString::fromUtf16(kReasons[reason_].japanese);
}

std::optional<TWriteFailure> WritePng(const QImage& picture, const QString& path) {
    if (IsThereButNotARegularFile(path)) return TWriteFailure::NotARegularFile();
    QByteArray png;
    if (auto failure = Encode(picture, png)) return failure;
    // Unless committed, the temporary file goes with the object and the old file stays.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return TWriteFailure(file.errorString());
    if (auto failure = WriteAll(file.handle(), png)) return failure;
    // Some file systems (NFS, quotas) report the lack of space only here; commit() ignores it.
    if (::fsync(file.handle()) != 0) return TWriteFailure(qt_error_string(errno));
    if (!file.commit()) return TWriteFailure(file.errorString());
    return {};
}

std::optional<TWriteFailure> WritePngToStandardOutput(const QImage& picture) {
    QByteArray png;
    if (auto failure = Encode(picture, png)) return failure;
    return WriteAll(STDOUT_FILENO, png);
}

}  // namespace pondrel
