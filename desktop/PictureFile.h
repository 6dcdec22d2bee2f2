#pragma once
// The picture as a file, for the save dialog and the command line's export: enlarged pixel for
// pixel for projectors and print, and written as PNG. Only
// a regular file is ever written or replaced, in one piece: a failure leaves no partial or
// temporary file behind and an existing file as it was.
#include <QImage>
#include <QString>

#include <optional>

namespace pondrel {

// Why a picture was not written. The common reasons (no such folder, permission denied,
// read-only file system, full disk, not a regular file) are said in the program's own words
// in either language; any other keeps the system's text.
class TWriteFailure {
public:
    // The system's text for a failure, as Qt reports it.
    explicit TWriteFailure(QString systemText);
    // A target that is there but is no regular file: a folder, a device, a named pipe, a socket
    // or a link to one of them, or a link to nothing.
    static TWriteFailure NotARegularFile();

    QString English() const;
    QString Japanese() const;

private:
    QString systemText_;
    int reason_ = -1;  // which of the common reasons, if any
};

// Each picture pixel becomes a scale × scale block, so lines stay crisp when enlarged.
QImage ScalePicture(const QImage& picture, int scale);

// Writes the picture to the file; a link to a regular file writes the file it points to.
std::optional<TWriteFailure> WritePng(const QImage& picture, const QString& path);
// Writes the picture to standard output, for a pipe or a redirection.
std::optional<TWriteFailure> WritePngToStandardOutput(const QImage& picture);

}  // namespace pondrel
