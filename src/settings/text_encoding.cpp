#include "settings/text_encoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <utility>

namespace tw {
namespace {

const QByteArray kUtf16LEMark("\xFF\xFE", 2);
const QByteArray kUtf16BEMark("\xFE\xFF", 2);
const QByteArray kUtf8Mark("\xEF\xBB\xBF", 3);

// The stand-in for a byte that no UTF-8 sequence explains.
constexpr char16_t kRawByteBase = 0xDC00;

QString Decode(QStringConverter::Encoding encoding, QByteArrayView bytes) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

// The length of the valid UTF-8 sequence at the start of bytes (no overlong forms, no
// surrogates, nothing above U+10FFFF), or 0.
qsizetype ValidSequenceLength(QByteArrayView bytes) {
    const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    qsizetype length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (bytes.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

QString DecodeWithRawBytes(QByteArrayView line) {
    QString text;
    text.reserve(line.size());
    qsizetype i = 0;
    while (i < line.size()) {
        const qsizetype length = ValidSequenceLength(line.sliced(i));
        if (length == 0) {
            text += QChar(kRawByteBase + static_cast<unsigned char>(line[i]));
            ++i;
        } else {
            text += Decode(QStringConverter::Utf8, line.sliced(i, length));
            i += length;
        }
    }
    return text;
}

bool IsAscii(QByteArrayView bytes) {
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

struct Utf8Lines {
    QString text;
    qsizetype damagedLines = 0;
    qsizetype utf8Lines = 0; // valid lines with other than ASCII
};

// Line by line, so that one damaged line does not decide the encoding of the others. A line
// break byte never occurs inside a UTF-8 sequence, so the lines split before decoding.
Utf8Lines DecodeUtf8Lines(QByteArrayView bytes) {
    Utf8Lines result;
    result.text.reserve(bytes.size());
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        const QByteArrayView line = bytes.sliced(start, end - start);
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        QString decoded = decoder.decode(line);
        if (decoder.hasError()) {
            ++result.damagedLines;
            decoded = DecodeWithRawBytes(line);
        } else if (!IsAscii(line)) {
            ++result.utf8Lines;
        }
        result.text += decoded;
        start = end;
    }
    return result;
}

} // namespace

DecodedText DecodeText(const QByteArray& bytes) {
    if (bytes.startsWith(kUtf16LEMark))
        return {Decode(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2)),
                TextEncoding::Utf16LE};
    if (bytes.startsWith(kUtf16BEMark))
        return {Decode(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2)),
                TextEncoding::Utf16BE};
    if (bytes.startsWith(kUtf8Mark))
        return {DecodeUtf8Lines(QByteArrayView(bytes).sliced(3)).text, TextEncoding::Utf8};

    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return {text, TextEncoding::Utf8};
    Utf8Lines lines = DecodeUtf8Lines(bytes);
    if (lines.damagedLines > lines.utf8Lines)
        return {QString::fromLatin1(bytes), TextEncoding::Latin1};
    return {std::move(lines.text), TextEncoding::Utf8};
}

QByteArray EncodeUtf16LE(const QString& text) {
    QStringEncoder encoder(QStringConverter::Utf16LE);
    return kUtf16LEMark + QByteArray(encoder.encode(text));
}

QByteArray EncodeUtf8(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool rawByte = i < text.size() && text[i].unicode() >= kRawByteBase + 0x80 &&
                             text[i].unicode() <= kRawByteBase + 0xFF &&
                             (i == 0 || !text[i - 1].isHighSurrogate());
        if (i < text.size() && !rawByte)
            continue;
        bytes += QStringView(text).sliced(start, i - start).toUtf8();
        if (rawByte)
            bytes += static_cast<char>(text[i].unicode() - kRawByteBase);
        start = i + 1;
    }
    return bytes;
}

} // namespace tw
