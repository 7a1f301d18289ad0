#pragma once
// An INI file held in memory: loaded whole when made, saved whole by UpdateFile. Sections and
// keys are found without regard to case; lines it does not change (comments, other sections,
// their order) are written back as they were read. Make one per access and drop it at once,
// so every access sees the file as it is on disk.

#include "settings/text_encoding.h"

#include <QString>
#include <QStringList>

namespace tw {

class IniFile {
public:
    enum class Encoding { Utf16LE, Utf8 };

    // A missing or unreadable file gives an empty object: every read returns its default.
    explicit IniFile(const QString& path, Encoding saveEncoding = Encoding::Utf16LE);

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    // Decimal text; a value that does not parse gives the default.
    int ReadInteger(const QString& section, const QString& key, int def) const;
    // Stored as an integer, non-zero meaning true.
    bool ReadBool(const QString& section, const QString& key, bool def) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);

    // Saves the whole file in the save encoding, creating its folder when missing. The file is
    // replaced in one step, so a failed save leaves the old file whole. Throws
    // std::runtime_error with a message naming the file.
    void UpdateFile();

    // True when the file exists and was not stored in the save encoding.
    bool StoredInOtherEncoding() const;

private:
    struct Position;
    Position Find(const QString& section, const QString& key) const;

    QString path_;
    Encoding saveEncoding_;
    QStringList lines_;
    bool exists_ = false;
    bool unreadable_ = false;
    TextEncoding storedEncoding_ = TextEncoding::Utf8;
};

} // namespace tw
