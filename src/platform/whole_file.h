#pragma once
// Whole files read and replaced through the system calls themselves, so that every failure
// comes back with the system's reason. Reading takes regular files only: a device or a pipe
// could hand out endless data or never answer. Replacing writes a file without a name (or,
// where the file system has none, a temporary file) beside the target, forces it to the disk
// and renames it over the target: the old file stays whole until the new one is complete.

#include <QByteArray>
#include <QString>

#include <functional>
#include <span>

namespace tw::platform {

struct ReadResult {
    QByteArray bytes;
    QString error;         // empty when the file was read; else the reason, a sentence
    bool tooLarge = false; // the file holds more than maxBytes (error is set too)
};

// Reads at most maxBytes + 1 bytes to tell a file that is too large.
ReadResult ReadRegularFile(const QString& path, qint64 maxBytes);

// A regular file opened for reading pieces of it straight into the caller's memory, without
// holding the whole file. Refuses what ReadRegularFile refuses.
class RegularFileReader {
public:
    explicit RegularFileReader(const QString& path);
    ~RegularFileReader();
    RegularFileReader(const RegularFileReader&) = delete;
    RegularFileReader& operator=(const RegularFileReader&) = delete;

    // Empty when the file is open; else the reason, a sentence.
    const QString& Error() const { return error_; }
    // The size the system gives; reads past it find the end of the file.
    qint64 Size() const { return size_; }
    // Fills each piece in turn with the file's bytes from offset on. False when the file ends
    // first (Error() stays empty) or the system refuses (Error() says why).
    bool ReadAt(qint64 offset, std::span<const std::span<char>> pieces);

private:
    int descriptor_ = -1;
    qint64 size_ = 0;
    QString error_;
};

// Appends pieces to a file being written, in order; false once the system has refused one.
using WritePieces = std::function<bool(std::span<const std::span<const char>> pieces)>;

// Returns an empty string on success, else the reason in a sentence; the target is then
// byte-identical to what it was, and no temporary file is left behind. A link is followed
// and its target replaced.
QString ReplaceFile(const QString& path, const QByteArray& bytes);
// The same with the new contents handed over piece by piece by produce, so they never need to
// be in memory whole. An exception from produce leaves the target as it was and is passed on.
QString ReplaceFile(const QString& path, const std::function<void(const WritePieces&)>& produce);

// A write past the file-size limit (ulimit -f) raises a signal that ends the program without a
// word, in the middle of a save. Once this is called it fails instead, with the system's "File
// too large", and the save reports it like a full disk.
void TreatFileSizeLimitAsWriteError();

// Removes temporary files that a save of this path left when it was interrupted (a crash,
// a power cut); a save running in another process keeps its own.
void RemoveStraySaveFiles(const QString& path);

} // namespace tw::platform
