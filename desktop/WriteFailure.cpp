#include "desktop/WriteFailure.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <iterator>
#include <unistd.h>

namespace pondrel {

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
constexpr int kNoSuchFolder = 0;
constexpr int kNotARegularFile = std::size(kReasons) - 1;

// The system's own reasons in Japanese, in the words of the C library's Japanese messages, for
// the error numbers that making, writing and replacing a file can meet.
constexpr struct {
    int code;
    const char16_t* japanese;
} kSystemReasons[] = {
    {EPERM, u"許可されていない操作です"},
    {ENOENT, u"そのようなファイルやディレクトリはありません"},
    {EIO, u"入力/出力エラーです"},
    {ENXIO, u"そのようなデバイスやアドレスはありません"},
    {EBADF, u"不正なファイル記述子です"},
    {EAGAIN, u"リソースが一時的に利用できません"},
    {ENOMEM, u"メモリを確保できません"},
    {EBUSY, u"デバイスもしくはリソースがビジー状態です"},
    {EEXIST, u"ファイルが存在します"},
    {EXDEV, u"無効なクロスデバイスリンクです"},
    {ENODEV, u"そのようなデバイスはありません"},
    {ENOTDIR, u"ディレクトリではありません"},
    {EISDIR, u"ディレクトリです"},
    {EINVAL, u"無効な引数です"},
    {ENFILE, u"システム中のファイルを開きすぎです"},
    {EMFILE, u"ファイルを開きすぎです"},
    {ETXTBSY, u"テキストファイルがビジー状態です"},
    {EFBIG, u"ファイルが大きすぎます"},
    {EMLINK, u"リンクが多すぎます"},
    {ENAMETOOLONG, u"ファイル名が長すぎます"},
    {ELOOP, u"シンボリックリンクの階層が多すぎます"},
    {EOVERFLOW, u"定義されたデータ型に対して値が大きすぎます"},
    {EOPNOTSUPP, u"サポートされていない操作です"},
    {EDQUOT, u"ディスク使用量制限を超過しました"},
};

// Beyond the largest error number Linux has.
constexpr int kErrorNumbers = 256;

}  // namespace

TWriteFailure::TWriteFailure(int code) : systemText_(qt_error_string(code)), code_(code) {
    for (int i = 0; i < kNotARegularFile; ++i)
        if (code == kReasons[i].code) reason_ = i;
}

// Qt reports a failure of the system by its text for the error number alone, so the text tells
// which number it was.
TWriteFailure::TWriteFailure(QString systemText) : systemText_(std::move(systemText)) {
    for (int code = 1; code < kErrorNumbers; ++code)
        if (systemText_ == qt_error_string(code)) {
            *this = TWriteFailure(code);
            return;
        }
}

TWriteFailure TWriteFailure::NotARegularFile() {
    TWriteFailure failure(QString::fromLatin1(kReasons[kNotARegularFile].english));
    failure.reason_ = kNotARegularFile;
    return failure;
}

TWriteFailure TWriteFailure::At(const QString& path) const {
    TWriteFailure failure = *this;
    if (reason_ == kNoSuchFolder && QFileInfo(path).absoluteDir().exists()) failure.reason_ = -1;
    return failure;
}

QString TWriteFailure::English() const {
    return reason_ < 0 ? systemText_ : QString::fromLatin1(kReasons[reason_].english);
}

QString TWriteFailure::Japanese() const {
    if (reason_ >= 0) return QString::fromUtf16(kReasons[reason_].japanese);
    for (const auto& reason : kSystemReasons)
        if (code_ == reason.code) return QString::fromUtf16(reason.japanese);
    return systemText_;
}

// Qt's own writing reports a write that a full disk cut short as "Unknown error", and stdio's
// reports nothing until the program exits, when no one asks.
std::optional<TWriteFailure> WriteAll(int descriptor, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(descriptor, bytes.constData() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        // A write that takes nothing and says nothing has found no room.
        if (written <= 0) return TWriteFailure(written < 0 ? errno : ENOSPC);
        done += written;
    }
    return {};
}

std::optional<TWriteFailure> WriteToStandardOutput(const QByteArray& bytes) { return WriteAll(STDOUT_FILENO, bytes); }

}  // namespace pondrel
