#include "platform/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace tw::platform {
namespace {

// "File too large", "No space left on device": the system's own words, thread-safe.
QString Reason(int error) {
    return QString::fromStdString(std::generic_category().message(error)) + u'.';
}

const QString kNotRegular = QStringLiteral("It is not a regular file.");
const QLatin1String kSaveInfix(".save-");
constexpr int kSuffixLength = 6;

bool IsRegular(const QByteArray& name) {
    struct stat status {};
    return stat(name.constData(), &status) == 0 && S_ISREG(status.st_mode);
}

QString RandomSuffix() {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < kSuffixLength; ++i)
        suffix += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(36)]);
    return suffix;
}

// The name a save of target uses while it writes: beside the target, its file name cut so that
// the suffix still fits the longest name the folder takes.
QByteArray SavePrefix(const QString& target) {
    const QFileInfo info(target);
    QString fileName = info.fileName();
    const qsizetype room = NAME_MAX - kSaveInfix.size() - kSuffixLength;
    while (QFile::encodeName(fileName).size() > room)
        fileName.chop(fileName.size() >= 2 && fileName.back().isLowSurrogate() ? 2 : 1);
    return QFile::encodeName(info.absoluteDir().filePath(fileName)) + kSaveInfix.data();
}

// Linking an unnamed file into a folder goes through its /proc entry; without /proc a named
// temporary file is the only way.
bool UnnamedFilesLinkable() {
    static const bool linkable = access("/proc/self/fd", X_OK) == 0;
    return linkable;
}

// The file a save writes into: where the file system allows, one without a name (O_TMPFILE),
// so a save that is killed leaves nothing behind; else one under a temporary name, removed
// unless the save is published. Locked until closed: the sweep for stray files leaves a
// locked one alone.
class SaveFile {
public:
    explicit SaveFile(const QString& target) : prefix_(SavePrefix(target)) {
        if (UnnamedFilesLinkable()) {
            const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
            descriptor = open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        }
        for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
            named_ = prefix_ + RandomSuffix().toLatin1();
            descriptor = open(named_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (descriptor < 0 && errno != EEXIST)
                break;
        }
        if (descriptor < 0) {
            named_.clear();
            return;
        }
        flock(descriptor, LOCK_EX);
    }
    ~SaveFile() {
        const int error = errno;
        if (!named_.isEmpty())
            unlink(named_.constData());
        if (descriptor >= 0)
            close(descriptor);
        errno = error;
    }
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Puts the written file in the target's place in one step; false with errno set.
    bool Publish(const QByteArray& target) {
        if (named_.isEmpty()) {
            // Where nothing is in the way, the complete file gets its final name at once.
            if (linkat(AT_FDCWD, Self().constData(), AT_FDCWD, target.constData(),
                       AT_SYMLINK_FOLLOW) == 0)
                return true;
            if (errno != EEXIST || !LinkUnnamed())
                return false;
        }
        if (rename(named_.constData(), target.constData()) != 0)
            return false;
        named_.clear();
        return true;
    }

    int descriptor = -1;

private:
    QByteArray Self() const { return "/proc/self/fd/" + QByteArray::number(descriptor); }

    // A link cannot replace a file, so the complete file gets a temporary name for the rename;
    // only a save killed between the two leaves it, for the next save of the target to remove.
    bool LinkUnnamed() {
        for (int attempt = 0; attempt < 100; ++attempt) {
            named_ = prefix_ + RandomSuffix().toLatin1();
            if (linkat(AT_FDCWD, Self().constData(), AT_FDCWD, named_.constData(),
                       AT_SYMLINK_FOLLOW) == 0)
                return true;
            if (errno != EEXIST)
                break;
        }
        named_.clear();
        return false;
    }

    QByteArray prefix_;
    QByteArray named_; // the file's name while it has one of its own
};

// The folder entry is made durable too, or a crash could leave the old name pointing nowhere.
void SyncFolder(const QString& folder) {
    const int descriptor =
        open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

// Opens a regular file for reading; -1 with the reason in error otherwise.
int OpenRegular(const QString& path, struct stat& status, QString& error) {
    const QByteArray name = QFile::encodeName(path);
    if (stat(name.constData(), &status) != 0) {
        error = Reason(errno);
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        error = kNotRegular;
        return -1;
    }
    // Non-blocking, in case the name was swapped for a pipe since: opening a pipe without a
    // writer would wait for one.
    const int descriptor = open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        error = Reason(errno);
        return -1;
    }
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = kNotRegular;
        close(descriptor);
        return -1;
    }
    return descriptor;
}

// Moves the vector past `done` bytes that have been transferred.
void Advance(std::vector<iovec>& pieces, std::size_t& first, std::size_t done) {
    while (done > 0 && first < pieces.size()) {
        iovec& piece = pieces[first];
        const std::size_t taken = std::min(done, piece.iov_len);
        piece.iov_base = static_cast<char*>(piece.iov_base) + taken;
        piece.iov_len -= taken;
        done -= taken;
        if (piece.iov_len == 0)
            ++first;
    }
    while (first < pieces.size() && pieces[first].iov_len == 0)
        ++first;
}

template <class Span> std::vector<iovec> Vectors(std::span<const Span> pieces) {
    std::vector<iovec> vectors;
    vectors.reserve(pieces.size());
    for (const Span& piece : pieces)
        vectors.push_back({const_cast<char*>(piece.data()), piece.size()});
    return vectors;
}

// Writes every piece, in batches the system takes at once; false with errno set on failure.
bool WritePiecesTo(int descriptor, std::span<const std::span<const char>> pieces) {
    std::vector<iovec> vectors = Vectors(pieces);
    std::size_t first = 0;
    Advance(vectors, first, 0);
    while (first < vectors.size()) {
        const int count = static_cast<int>(std::min<std::size_t>(vectors.size() - first, IOV_MAX));
        const ssize_t written = writev(descriptor, vectors.data() + first, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        Advance(vectors, first, static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

RegularFileReader::RegularFileReader(const QString& path) {
    struct stat status {};
    descriptor_ = OpenRegular(path, status, error_);
    if (descriptor_ >= 0)
        size_ = status.st_size;
}

RegularFileReader::~RegularFileReader() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

bool RegularFileReader::ReadAt(qint64 offset, std::span<const std::span<char>> pieces) {
    if (descriptor_ < 0)
        return false;
    std::vector<iovec> vectors = Vectors(pieces);
    std::size_t first = 0;
    Advance(vectors, first, 0);
    while (first < vectors.size()) {
        const int count = static_cast<int>(std::min<std::size_t>(vectors.size() - first, IOV_MAX));
        const ssize_t got = preadv(descriptor_, vectors.data() + first, count, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error_ = Reason(errno);
            return false;
        }
        if (got == 0)
            return false;
        offset += got;
        Advance(vectors, first, static_cast<std::size_t>(got));
    }
    return true;
}

ReadResult ReadRegularFile(const QString& path, qint64 maxBytes) {
    ReadResult result;
    struct stat status {};
    const int descriptor = OpenRegular(path, status, result.error);
    if (descriptor < 0)
        return result;
    // The size is only a hint (files under /proc report 0); the read itself stops at the limit.
    const qint64 limit = maxBytes + 1;
    result.bytes.reserve(static_cast<qsizetype>(std::clamp<qint64>(status.st_size, 0, limit)));
    char buffer[65536];
    while (result.bytes.size() < limit) {
        const auto wanted = static_cast<size_t>(
            std::min<qint64>(static_cast<qint64>(sizeof buffer), limit - result.bytes.size()));
        const ssize_t got = read(descriptor, buffer, wanted);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.error = Reason(errno);
            result.bytes.clear();
            break;
        }
        if (got == 0)
            break;
        result.bytes.append(buffer, static_cast<qsizetype>(got));
    }
    close(descriptor);
    if (result.error.isEmpty() && result.bytes.size() > maxBytes) {
        result.tooLarge = true;
        result.error = QStringLiteral("It is larger than %1 bytes.").arg(maxBytes);
        result.bytes.clear();
    }
    return result;
}

QString ReplaceFile(const QString& path, const std::function<void(const WritePieces&)>& produce) {
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink() && !info.canonicalFilePath().isEmpty())
        target = info.canonicalFilePath();
    const QByteArray name = QFile::encodeName(target);
    struct stat old {};
    const bool hadOld = stat(name.constData(), &old) == 0;
    // Renaming over a device or a folder would replace it, not write to it.
    if (hadOld && !S_ISREG(old.st_mode))
        return kNotRegular;

    RemoveStraySaveFiles(target);
    SaveFile file(target);
    if (file.descriptor < 0)
        return Reason(errno);
    if (hadOld)
        fchmod(file.descriptor, old.st_mode & 07777);

    int writeError = 0;
    const WritePieces write = [&](std::span<const std::span<const char>> pieces) {
        if (writeError == 0 && !WritePiecesTo(file.descriptor, pieces))
            writeError = errno;
        return writeError == 0;
    };
    produce(write);
    errno = writeError;
    if (writeError != 0 || fsync(file.descriptor) != 0 || !file.Publish(name))
        return Reason(errno);
    SyncFolder(QFileInfo(target).absolutePath());
    return {};
}

QString ReplaceFile(const QString& path, const QByteArray& bytes) {
    return ReplaceFile(path, [&bytes](const WritePieces& write) {
        const std::span<const char> whole(bytes.constData(),
                                          static_cast<std::size_t>(bytes.size()));
        write(std::span(&whole, 1));
    });
}

void TreatFileSizeLimitAsWriteError() {
    signal(SIGXFSZ, SIG_IGN);
}

void RemoveStraySaveFiles(const QString& path) {
    const QDir folder = QFileInfo(path).absoluteDir();
    const QString prefix = QFileInfo(QFile::decodeName(SavePrefix(path))).fileName();
    for (const QString& entry : folder.entryList({prefix + QString(kSuffixLength, u'?')},
                                                 QDir::Files | QDir::Hidden | QDir::System)) {
        const QByteArray name = QFile::encodeName(folder.filePath(entry));
        if (!IsRegular(name))
            continue;
        const int descriptor = open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            unlink(name.constData());
        close(descriptor);
    }
}

} // namespace tw::platform
