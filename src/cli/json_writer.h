#pragma once
// Just enough JSON for the command line's output: one object a line, keys in the order added.

#include <string>
#include <string_view>

namespace tw::cli {

// The text as a JSON string, quotes included. Bytes that are not valid UTF-8 become U+FFFD.
std::string JsonString(std::string_view text);
// The shortest text that reads back as the same double.
std::string JsonNumber(double value);

class JsonObject {
public:
    JsonObject& Add(std::string_view key, std::string_view text);
    JsonObject& Add(std::string_view key, const char* text) {
        return Add(key, std::string_view(text));
    }
    JsonObject& Add(std::string_view key, double number);
    JsonObject& Add(std::string_view key, bool flag);
    JsonObject& Add(std::string_view key, const JsonObject& object);
    JsonObject& AddNull(std::string_view key);
    std::string Text() const { return "{" + members_ + "}"; }

private:
    JsonObject& AddRaw(std::string_view key, const std::string& json);
    std::string members_;
};

} // namespace tw::cli
