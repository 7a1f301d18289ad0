#pragma once
// Turns the bytes of a text file into text and back, the way the INI files are stored:
// the byte-order mark decides; without one the file is UTF-8, decoded line by line, unless its
// lines with other than ASCII are mostly not UTF-8: then it is the single-byte "ANSI" case,
// read as Latin-1. In UTF-8, a byte that is no part of a valid sequence becomes one of the
// lone surrogates U+DC80 to U+DCFF, so a damaged line costs only itself and is written back
// with the same bytes.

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
// UTF-8 without a mark; the stand-ins for undecodable bytes become those bytes again.
QByteArray EncodeUtf8(const QString& text);

} // namespace tw
