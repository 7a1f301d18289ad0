#pragma once
// Reading what tintwise-cli prints: JSON lines through Qt's parser, text line by line.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace tw::test {

inline QJsonObject ParseObject(const std::string& line) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
    EXPECT_TRUE(document.isObject()) << line;
    return document.object();
}

// The value at a path of keys: At(json, {"gate", "passes"}).
inline QJsonValue At(const QJsonObject& object, std::initializer_list<const char*> keys) {
    QJsonValue value = object;
    for (const char* key : keys) {
        value = value.toObject().value(QLatin1String(key));
    }
    return value;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace tw::test
