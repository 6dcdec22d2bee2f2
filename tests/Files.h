#pragma once
// Files as the picture's tests break and inspect them.
//
// A disk that fills, without root: under RLIMIT_FSIZE a write past the limit into a regular
// file fails with EFBIG, as one fails with ENOSPC on a full disk (SIGXFSZ, which would end the
// process instead, is ignored). Pipes are not limited.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

// Limits the process calling it for good: for a child between fork and exec.
inline void LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Limits this process while it lives.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old_);
        LimitFileSize(bytes);
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, signal_);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit old_;
    void (*signal_)(int);
};

// Everything in a folder, hidden files and all, as names.
inline QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The kind of node at a path, links not followed: S_IFREG, S_IFIFO, S_IFLNK, S_IFCHR …; 0 for none.
inline mode_t NodeType(const QString& path) {
    struct stat node;
    return lstat(QFile::encodeName(path).constData(), &node) == 0 ? node.st_mode & S_IFMT : 0;
}

// What a picture must never replace, made in the folder: a named pipe, and a link to a device
// (never the device itself: a test that failed would destroy it).
struct TNotAFile {
    QString path;
    mode_t type;
};
inline std::vector<TNotAFile> MakeNotFiles(const QTemporaryDir& folder) {
    const QString pipe = folder.filePath(QStringLiteral("pipe.png"));
    const QString device = folder.filePath(QStringLiteral("device.png"));
    EXPECT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    EXPECT_TRUE(QFile::link(QStringLiteral("/dev/null"), device));
    return {{pipe, S_IFIFO}, {device, S_IFLNK}};
}
