#pragma once
// Why a write failed, said the same way wherever the program writes: the picture's file, the
// picture or G on standard output, the help. Every byte goes to the system through a descriptor,
// so that a failure keeps the system's reason.
#include <QByteArray>
#include <QString>

#include <optional>

namespace pondrel {

// The common reasons (no such folder, permission denied, read-only file system, full disk, not a
// regular file) are said in the program's own words in either language; any other is the
// system's own reason for its error number, in Japanese too where the program knows its
// Japanese, else as the system says it.
class TWriteFailure {
public:
    // The system's error number.
    explicit TWriteFailure(int code);
    // The text Qt reports a failure with: for a failure of the system, the text of its error
    // number alone, which tells the number.
    explicit TWriteFailure(QString systemText);
    // A target that is there but is no regular file: a folder, a device, a named pipe, a socket
    // or a link to one of them, or a link to nothing.
    static TWriteFailure NotARegularFile();

    // The same failure of a file that was to be made at the path. A file that cannot be made in
    // a folder that is there (in /proc, say) fails as a missing folder does; its folder is then
    // not named missing.
    TWriteFailure At(const QString& path) const;

    QString English() const;
    QString Japanese() const;

private:
    QString systemText_;
    int code_ = 0;     // the error number, 0 for none
    int reason_ = -1;  // which of the common reasons, if any
};

// Hands every byte to the descriptor, going on after an interruption.
std::optional<TWriteFailure> WriteAll(int descriptor, const QByteArray& bytes);
std::optional<TWriteFailure> WriteToStandardOutput(const QByteArray& bytes);

}  // namespace pondrel
