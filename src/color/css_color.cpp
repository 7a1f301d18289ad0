#include "color/css_color.h"

#include "color/css_named_colors.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace tw {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\f";

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigit(char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// The digits after an optional "#": 3, 4, 6 or 8 of them, each channel one digit doubled or two.
std::optional<CssColor> HexColor(std::string_view text) {
    const std::string_view digits = text.substr(!text.empty() && text.front() == '#' ? 1 : 0);
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return std::nullopt;
    }
    const std::size_t width = n <= 4 ? 1 : 2;
    int channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < n / width; ++i) {
        int value = 0;
        for (std::size_t k = 0; k < width; ++k) {
            const int digit = HexDigit(digits[i * width + k]);
            if (digit < 0) {
                return std::nullopt;
            }
            value = value * 16 + digit;
        }
        channels[i] = width == 1 ? value * 17 : value;
    }
    return CssColor{ColorFromRGB(channels[0], channels[1], channels[2]), channels[3]};
}

// One component inside the parentheses of rgb() or hsl().
struct Token {
    enum Kind { Number, Comma, Slash, None } kind;
    double value = 0;
    std::string unit; // "%", "deg", ... in lower case; empty for a plain number
};

// A CSS number at the front of text: sign, digits with at most one point (a digit after it),
// an exponent. Advances text past it.
std::optional<double> TakeNumber(std::string_view& text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    const std::size_t integerStart = i;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    bool digits = i > integerStart;
    if (i + 1 < text.size() && text[i] == '.' && IsDigit(text[i + 1])) {
        i += 2;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        digits = true;
    }
    if (!digits) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        if (j < text.size() && IsDigit(text[j])) {
            i = j;
            while (i < text.size() && IsDigit(text[i])) {
                ++i;
            }
        }
    }
    const std::string number(text.substr(0, i));
    text.remove_prefix(i);
    const double value = std::strtod(number.c_str(), nullptr);
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

std::optional<std::vector<Token>> Tokens(std::string_view text) {
    std::vector<Token> tokens;
    while (true) {
        const std::size_t start = text.find_first_not_of(kBlanks);
        if (start == std::string_view::npos) {
            return tokens;
        }
        text.remove_prefix(start);
        if (text.front() == ',' || text.front() == '/') {
            tokens.push_back({text.front() == ',' ? Token::Comma : Token::Slash, 0, {}});
            text.remove_prefix(1);
            continue;
        }
        if (const auto number = TakeNumber(text)) {
            Token token{Token::Number, *number, {}};
            if (!text.empty() && text.front() == '%') {
                token.unit = "%";
                text.remove_prefix(1);
            } else {
                std::size_t n = 0;
                while (n < text.size() && std::isalpha(static_cast<unsigned char>(text[n]))) {
                    ++n;
                }
                token.unit = Lower(text.substr(0, n));
                text.remove_prefix(n);
            }
            tokens.push_back(token);
            continue;
        }
        std::size_t n = 0;
        while (n < text.size() && std::isalpha(static_cast<unsigned char>(text[n]))) {
            ++n;
        }
        if (n == 0 || Lower(text.substr(0, n)) != "none") {
            return std::nullopt;
        }
        tokens.push_back({Token::None, 0, {}});
        text.remove_prefix(n);
    }
}

// The three components and the alpha, from either syntax: "a, b, c[, alpha]" without "none",
// or "a b c[ / alpha]".
struct Components {
    Token values[3];
    std::optional<Token> alpha;
    bool legacy; // the comma syntax
};

std::optional<Components> Split(const std::vector<Token>& tokens) {
    const auto isValue = [](const Token& t) {
        return t.kind == Token::Number || t.kind == Token::None;
    };
    Components c{};
    const bool commas = tokens.size() > 1 && tokens[1].kind == Token::Comma;
    c.legacy = commas;
    if (commas) {
        // v , v , v [, v]
        if (tokens.size() != 5 && tokens.size() != 7) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const bool wantValue = i % 2 == 0;
            if (wantValue ? tokens[i].kind != Token::Number : tokens[i].kind != Token::Comma) {
                return std::nullopt;
            }
        }
        c.values[0] = tokens[0];
        c.values[1] = tokens[2];
        c.values[2] = tokens[4];
        if (tokens.size() == 7) {
            c.alpha = tokens[6];
        }
        return c;
    }
    // v v v [/ v]
    if (tokens.size() != 3 && tokens.size() != 5) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        if (!isValue(tokens[i])) {
            return std::nullopt;
        }
        c.values[i] = tokens[i];
    }
    if (tokens.size() == 5) {
        if (tokens[3].kind != Token::Slash || !isValue(tokens[4])) {
            return std::nullopt;
        }
        c.alpha = tokens[4];
    }
    return c;
}

int ToByte(double unit) {
    return static_cast<int>(std::floor(std::clamp(unit, 0.0, 1.0) * 255 + 0.5));
}

// An alpha value: a number 0..1 or a percentage; "none" is 0.
std::optional<int> Alpha(const std::optional<Token>& token) {
    if (!token) {
        return 255;
    }
    if (token->kind == Token::None) {
        return 0;
    }
    if (token->unit == "%") {
        return ToByte(token->value / 100);
    }
    if (!token->unit.empty()) {
        return std::nullopt;
    }
    return ToByte(token->value);
}

std::optional<CssColor> RgbFunction(const Components& c) {
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        const Token& t = c.values[i];
        if (t.kind == Token::None) {
            channels[i] = 0;
        } else if (t.unit == "%") {
            channels[i] = ToByte(t.value / 100);
        } else if (t.unit.empty()) {
            channels[i] = ToByte(t.value / 255);
        } else {
            return std::nullopt;
        }
    }
    // The comma syntax takes three numbers or three percentages, never a mix.
    if (c.legacy &&
        (c.values[0].unit != c.values[1].unit || c.values[1].unit != c.values[2].unit)) {
        return std::nullopt;
    }
    const auto alpha = Alpha(c.alpha);
    if (!alpha) {
        return std::nullopt;
    }
    return CssColor{ColorFromRGB(channels[0], channels[1], channels[2]), *alpha};
}

std::optional<double> HueDegrees(const Token& t) {
    if (t.kind == Token::None) {
        return 0.0;
    }
    if (t.unit.empty() || t.unit == "deg") {
        return t.value;
    }
    if (t.unit == "grad") {
        return t.value * 0.9;
    }
    if (t.unit == "rad") {
        return t.value * 180 / std::numbers::pi;
    }
    if (t.unit == "turn") {
        return t.value * 360;
    }
    return std::nullopt;
}

// Saturation or lightness, 0..1: a percentage, or in the space syntax also a plain number of
// percent.
std::optional<double> Fraction(const Token& t, bool legacy) {
    if (t.kind == Token::None) {
        return 0.0;
    }
    if (t.unit == "%" || (t.unit.empty() && !legacy)) {
        return std::clamp(t.value / 100, 0.0, 1.0);
    }
    return std::nullopt;
}

std::optional<CssColor> HslFunction(const Components& c) {
    const auto hue = HueDegrees(c.values[0]);
    const auto saturation = Fraction(c.values[1], c.legacy);
    const auto lightness = Fraction(c.values[2], c.legacy);
    const auto alpha = Alpha(c.alpha);
    if (!hue || !saturation || !lightness || !alpha) {
        return std::nullopt;
    }
    double h = std::fmod(*hue, 360.0);
    if (h < 0) {
        h += 360;
    }
    // The chroma spread around the lightness, split over the six sectors of the hue circle.
    const double chroma = (1 - std::fabs(2 * *lightness - 1)) * *saturation;
    const double sector = h / 60;
    const double second = chroma * (1 - std::fabs(std::fmod(sector, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(sector)) {
    case 0:
        r = chroma, g = second;
        break;
    case 1:
        r = second, g = chroma;
        break;
    case 2:
        g = chroma, b = second;
        break;
    case 3:
        g = second, b = chroma;
        break;
    case 4:
        r = second, b = chroma;
        break;
    default:
        r = chroma, b = second;
        break;
    }
    const double m = *lightness - chroma / 2;
    return CssColor{ColorFromRGB(ToByte(r + m), ToByte(g + m), ToByte(b + m)), *alpha};
}

std::optional<CssColor> FunctionColor(std::string_view text) {
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos || text.back() != ')') {
        return std::nullopt;
    }
    const std::string name = Lower(text.substr(0, open));
    const auto tokens = Tokens(text.substr(open + 1, text.size() - open - 2));
    if (!tokens) {
        return std::nullopt;
    }
    const auto components = Split(*tokens);
    if (!components) {
        return std::nullopt;
    }
    if (name == "rgb" || name == "rgba") {
        return RgbFunction(*components);
    }
    if (name == "hsl" || name == "hsla") {
        return HslFunction(*components);
    }
    return std::nullopt;
}

// Text meant as hex: the forms the hex fields know keep their message.
bool LooksLikeHex(std::string_view text) {
    return !text.empty() &&
           (text.front() == '#' || text.front() == '$' ||
            (std::all_of(text.begin(), text.end(),
                         [](unsigned char c) { return std::isalnum(c) != 0; }) &&
             std::any_of(text.begin(), text.end(), [](char c) { return IsDigit(c); })));
}

} // namespace

CssColor ParseCssColor(std::string_view text) {
    std::string_view trimmed = text;
    const std::size_t first = trimmed.find_first_not_of(kBlanks);
    trimmed = first == std::string_view::npos
                  ? std::string_view()
                  : trimmed.substr(first, trimmed.find_last_not_of(kBlanks) - first + 1);
    std::optional<CssColor> color = HexColor(trimmed);
    if (!color && trimmed.find('(') != std::string_view::npos) {
        color = FunctionColor(trimmed);
    } else if (!color) {
        color = NamedCssColor(Lower(trimmed));
    }
    if (color) {
        return *color;
    }
    if (LooksLikeHex(trimmed)) {
        throw EConvertError("This value is invalid hex value.: " + std::string(text));
    }
    throw EConvertError("This value is not a colour: \"" + std::string(text) +
                        "\" (hex, rgb(), rgba(), hsl(), hsla() or a CSS colour name)");
}

std::string CssColorToHex(const CssColor& color) {
    std::string hex = ColorToHex(color.color);
    if (!color.Opaque()) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        hex += kDigits[color.alpha >> 4];
        hex += kDigits[color.alpha & 15];
    }
    return hex;
}

} // namespace tw
