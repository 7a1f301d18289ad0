#pragma once
// Whole files read and replaced through the system calls themselves, so that every failure
// comes back with the system's reason. Reading takes regular files only: a device or a pipe
// could hand out endless data or never answer. Replacing writes a temporary file beside the
// target, forces it to the disk and renames it over the target: the old file stays whole
// until the new one is complete.

#include <QByteArray>
#include <QString>

namespace tw::platform {

struct ReadResult {
    QByteArray bytes;
    QString error;         // empty when the file was read; else the reason, a sentence
    bool tooLarge = false; // the file holds more than maxBytes (error is set too)
};

// Reads at most maxBytes + 1 bytes to tell a file that is too large.
ReadResult ReadRegularFile(const QString& path, qint64 maxBytes);

// Returns an empty string on success, else the reason in a sentence; the target is then
// byte-identical to what it was, and no temporary file is left behind. A link is followed
// and its target replaced.
QString ReplaceFile(const QString& path, const QByteArray& bytes);

// Removes temporary files that a save of this path left when it was interrupted (a crash,
// a power cut); a save running in another process keeps its own.
void RemoveStraySaveFiles(const QString& path);

} // namespace tw::platform
