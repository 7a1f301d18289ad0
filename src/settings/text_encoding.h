#pragma once
// Turns the bytes of a text file into text and back, the way the INI files are stored:
// the byte-order mark decides; without one, valid UTF-8 is UTF-8 and anything else is the
// single-byte "ANSI" case, read as Latin-1.

#include <QByteArray>
#include <QString>

namespace tw {

enum class TextEncoding { Utf16LE, Utf16BE, Utf8, Latin1 };

struct DecodedText {
    QString text;
    TextEncoding encoding;
};

DecodedText DecodeText(const QByteArray& bytes);

// UTF-16 LE with its byte-order mark, the form of the settings file.
QByteArray EncodeUtf16LE(const QString& text);

} // namespace tw
