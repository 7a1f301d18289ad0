#include "settings/ini_file.h"

#include "platform/whole_file.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace tw {
namespace {

// Views, not copies: every lookup scans the lines, and translations are looked up often.
bool SectionHeader(QStringView trimmed, QStringView* name) {
    if (trimmed.size() < 2 || !trimmed.startsWith(u'[') || !trimmed.endsWith(u']'))
        return false;
    *name = trimmed.mid(1, trimmed.size() - 2).trimmed();
    return true;
}

// The position of the '=' of a "key=value" line, or -1 for any other line.
qsizetype KeySeparator(QStringView line) {
    if (line.trimmed().startsWith(u';'))
        return -1;
    const qsizetype separator = line.indexOf(u'=');
    if (separator <= 0 || line.left(separator).trimmed().isEmpty())
        return -1;
    return separator;
}

bool SameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Settings and translation files are small; anything larger is not one.
constexpr qint64 kMaxIniFileBytes = 16 * 1024 * 1024;

// By hand, not with a regular expression: the text may hold a lone surrogate, on which a
// regular expression fails as a whole, and one damaged character would then cost every line.
QStringList SplitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

// A value holding a line break would end its line and could forge further keys.
QString SingleLine(QString value) {
    return value.replace(u'\r', u' ').replace(u'\n', u' ');
}

TextEncoding AsTextEncoding(IniFile::Encoding encoding) {
    return encoding == IniFile::Encoding::Utf16LE ? TextEncoding::Utf16LE : TextEncoding::Utf8;
}

[[noreturn]] void ThrowSaveError(const QString& path, const QString& reason) {
    throw std::runtime_error(
        QStringLiteral("Cannot save the file \"%1\": %2").arg(path, reason).toStdString());
}

} // namespace

struct IniFile::Position {
    qsizetype keyLine = -1;  // the line holding the key
    qsizetype insertAt = -1; // after the last non-blank line of the section; -1: no section
};

IniFile::IniFile(const QString& path, Encoding saveEncoding)
    : path_(path), saveEncoding_(saveEncoding) {
    if (!QFileInfo::exists(path))
        return;
    exists_ = true;
    const platform::ReadResult read = platform::ReadRegularFile(path, kMaxIniFileBytes);
    if (!read.error.isEmpty()) {
        unreadable_ = true;
        return;
    }
    DecodedText decoded = DecodeText(read.bytes);
    storedEncoding_ = decoded.encoding;
    lines_ = SplitLines(decoded.text);
}

IniFile::Position IniFile::Find(const QString& section, const QString& key) const {
    Position position;
    bool inSection = false;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const QStringView line = lines_[i];
        const QStringView trimmed = line.trimmed();
        QStringView name;
        if (SectionHeader(trimmed, &name)) {
            inSection = SameName(name, section);
            if (inSection)
                position.insertAt = i + 1;
            continue;
        }
        if (!inSection || trimmed.isEmpty())
            continue;
        position.insertAt = i + 1;
        const qsizetype separator = KeySeparator(line);
        if (separator > 0 && SameName(line.left(separator).trimmed(), key)) {
            position.keyLine = i;
            return position;
        }
    }
    return position;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    const Position position = Find(section, key);
    if (position.keyLine < 0)
        return def;
    const QString& line = lines_[position.keyLine];
    return line.mid(KeySeparator(line) + 1).trimmed();
}

int IniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    bool ok = false;
    const int value = ReadString(section, key, QString()).toInt(&ok, 10);
    return ok ? value : def;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    const Position position = Find(section, key);
    const QString text = SingleLine(value);
    if (position.keyLine >= 0) {
        QString& line = lines_[position.keyLine];
        line = line.left(KeySeparator(line) + 1) + text;
    } else if (position.insertAt >= 0) {
        lines_.insert(position.insertAt, key + u'=' + text);
    } else {
        if (!lines_.isEmpty() && !lines_.last().trimmed().isEmpty())
            lines_.append(QString());
        lines_.append(u'[' + section + u']');
        lines_.append(key + u'=' + text);
    }
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::UpdateFile() {
    // Saving what could not be read would replace the file with only the keys written since.
    if (unreadable_)
        ThrowSaveError(path_, QStringLiteral("it could not be read, so it is left unchanged."));
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder))
        ThrowSaveError(path_, QStringLiteral("the folder \"%1\" cannot be created.").arg(folder));

    QString text = lines_.join(QStringLiteral("\r\n"));
    if (!lines_.isEmpty())
        text += QStringLiteral("\r\n");
    const QByteArray bytes =
        saveEncoding_ == Encoding::Utf16LE ? EncodeUtf16LE(text) : EncodeUtf8(text);

    if (const QString error = platform::ReplaceFile(path_, bytes); !error.isEmpty())
        ThrowSaveError(path_, error);
    exists_ = true;
    storedEncoding_ = AsTextEncoding(saveEncoding_);
}

bool IniFile::StoredInOtherEncoding() const {
    return exists_ && !unreadable_ && storedEncoding_ != AsTextEncoding(saveEncoding_);
}

} // namespace tw
