/*
 * Moves figure files between disk and program as plain bytes, without interpreting them. Opening
 * asks for a path and hands the main form a function that does the reading; saving asks for a path
 * and writes the text it was given. Failures leave as core::EError with a finished message, while
 * a cancelled choice simply returns.
 */
#include "desktop/FigureFiles.h"

#include "desktop/MainWindow.h"
#include "desktop/Picture.h"
#include "desktop/PictureFile.h"
#include "program/FigureFile.h"

#include "core/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pondrel {

namespace {

// Built from the same extension that IsFigureFileName tests, so the two cannot drift apart.
const QString kFilter = QStringLiteral("ポンドレルの図 (*%1)").arg(QString::fromLatin1(kFigureFileExtension));

// Why the file cannot be read, in the reader's words for the common reasons, else the system's.
QString Reason(int code, TLanguage language) {
    const bool english = language == TLanguage::English;
    switch (code) {
    case ENOENT: return english ? QStringLiteral("no such file") : QStringLiteral("ファイルがありません");
    case EACCES: return english ? QStringLiteral("permission denied") : QStringLiteral("読む権限がありません");
    case EISDIR: return english ? QStringLiteral("it is a folder") : QStringLiteral("フォルダです");
    // Less common codes borrow TWriteFailure's wording for an errno value, though the failure here
    // is one of reading.
    default: return english ? TWriteFailure(code).English() : TWriteFailure(code).Japanese();
    }
}

// Callers count on this not returning: after a failed open they would go on to read from
// descriptor -1.
[[noreturn]] void Refuse(const QString& path, const QString& reason, TLanguage language) {
    const QString shown = QDir::toNativeSeparators(path);
    // Both texts go in with one arg call, so a path that itself contains "%2" is shown unchanged.
    throw core::EError((language == TLanguage::English ? QStringLiteral("cannot read '%1': %2").arg(shown, reason)
                                                       : QStringLiteral("%1 を開けません: %2").arg(shown, reason))
                           .toStdString());
}

}  // namespace

std::string ReadFigureFile(const QString& path, TLanguage language) {
    const QByteArray name = QFile::encodeName(path);
    // Never opened where a read would wait (a named pipe) or read without end (a device).
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) Refuse(path, Reason(errno, language), language);
    // Asked separately because opening a folder for reading succeeds and only the read would fail.
    if (S_ISDIR(status.st_mode)) Refuse(path, Reason(EISDIR, language), language);
    if (!S_ISREG(status.st_mode)) {
        const TWriteFailure irregular = TWriteFailure::NotARegularFile();
        Refuse(path, language == TLanguage::English ? irregular.English() : irregular.Japanese(), language);
    }
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) Refuse(path, Reason(errno, language), language);
    // One byte past the largest figure file tells a file too large from one just large enough.
    std::string bytes(kFigureFileLargest + 1, '\0');
    std::size_t done = 0;
    // A read may deliver less than was asked for, so reading goes on until the end of the file or
    // a full buffer.
    while (done < bytes.size()) {
        const ssize_t got = ::read(descriptor, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // Kept before close, which may change errno; the close must precede Refuse, which
            // throws.
            const int code = errno;
            ::close(descriptor);
            Refuse(path, Reason(code, language), language);
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    ::close(descriptor);
    // Drops the unused zero bytes. A result of kFigureFileLargest + 1 bytes tells the caller the
    // file is too large.
    bytes.resize(done);
    return bytes;
}

bool IsFigureFileName(const QString& path) {
    return path.endsWith(QString::fromLatin1(kFigureFileExtension), Qt::CaseInsensitive);
}

void ChooseFigureFile() {
    const auto path = AskForFile(QStringLiteral("図を開く"), kFilter, {}, false);
    if (!path) return;
    // The function holds path by reference, so it is valid only until this call returns.
    MainWindow->Form().FigureFileChosen([&] { return ReadFigureFile(*path, TLanguage::Japanese); });
}

// Returns normally both after saving and after a cancelled choice, so the caller cannot tell them
// apart.
void SaveFigureFileAs(const std::string& text) {
    const auto path = AskForFile(QStringLiteral("図を保存"), kFilter, QString::fromLatin1(kFigureFileName), true);
    if (!path) return;
    if (const auto failure = WriteFile(QByteArray::fromStdString(text), *path))
        throw core::EError(QStringLiteral("図を %1 に保存できません: %2")
                               .arg(QDir::toNativeSeparators(*path), failure->Japanese())
                               .toStdString());
}

}  // namespace pondrel
