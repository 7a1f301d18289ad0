#include "settings/text_encoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace tw {
namespace {

const QByteArray kUtf16LEMark("\xFF\xFE", 2);
const QByteArray kUtf16BEMark("\xFE\xFF", 2);
const QByteArray kUtf8Mark("\xEF\xBB\xBF", 3);

QString Decode(QStringConverter::Encoding encoding, QByteArrayView bytes) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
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
        return {Decode(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3)),
                TextEncoding::Utf8};

    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return {text, TextEncoding::Utf8};
    return {QString::fromLatin1(bytes), TextEncoding::Latin1};
}

QByteArray EncodeUtf16LE(const QString& text) {
    QStringEncoder encoder(QStringConverter::Utf16LE);
    return kUtf16LEMark + QByteArray(encoder.encode(text));
}

} // namespace tw
