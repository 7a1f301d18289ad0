#include "color/css_color.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

struct GoodCase {
    const char* text;
    const char* hex; // CssColorToHex of the result
};

// Mostly the examples of CSS Color Level 4, and each syntax in other cases.
TEST(ParseCssColor, ReadsEverySyntax) {
    const GoodCase cases[] = {
        // Hex, with and without "#" and alpha digits.
        {"#f00", "#FF0000"},
        {"#F008", "#FF000088"},
        {"#ff0000", "#FF0000"},
        {"#0000ff80", "#0000FF80"},
        {"00FF00", "#00FF00"},
        {"abc", "#AABBCC"},
        {"#0000FFFF", "#0000FF"},
        // rgb() and rgba(): numbers, percentages, comma and space syntax, alpha forms.
        {"rgb(255 0 0)", "#FF0000"},
        {"rgb(100% 0% 0%)", "#FF0000"},
        {"rgb(255,0,0)", "#FF0000"},
        {"rgba(255, 0, 0, 1)", "#FF0000"},
        {"rgb(0 255 0 / 50%)", "#00FF0080"},
        {"rgba(0, 255, 0, 0.5)", "#00FF0080"},
        {"rgb(0 255 0 / .5)", "#00FF0080"},
        {"rgba(0 255 0)", "#00FF00"},
        {"rgb(29 164 192 / 95%)", "#1DA4C0F2"},
        {"rgb(50% 50% 50%)", "#808080"},
        {"rgb(127.5 0 0)", "#800000"},
        {"rgb(300, -10, 20)", "#FF0014"},
        {"rgb(0 0 0 / 150%)", "#000000"},
        {"rgb(0 0 0 / -1)", "#00000000"},
        {"rgb(none 128 none)", "#008000"},
        {"rgb(255 0 0 / none)", "#FF000000"},
        {"rgb(1e2 2.55e2 +0)", "#64FF00"},
        {"RGB(10 20 30)", "#0A141E"},
        {"Rgba( 10 , 20 , 30 , 0 )", "#0A141E00"},
        {"rgb(100% 50 0)", "#FF3200"},
        // hsl() and hsla(): hue units, comma and space syntax.
        {"hsl(120deg 100% 50%)", "#00FF00"},
        {"hsl(120deg 100% 25%)", "#008000"},
        {"hsl(120deg 100% 75%)", "#80FF80"},
        {"hsl(120 75% 50%)", "#20DF20"},
        {"hsl(0, 100%, 50%)", "#FF0000"},
        {"hsl(240, 100%, 50%)", "#0000FF"},
        {"hsl(-120 100% 50%)", "#0000FF"},
        {"hsl(600 100% 50%)", "#0000FF"},
        {"hsla(240, 100%, 50%, 0.5)", "#0000FF80"},
        {"hsl(240 100% 50% / 25%)", "#0000FF40"},
        {"hsl(0.5turn 100% 50%)", "#00FFFF"},
        {"hsl(200grad 100% 50%)", "#00FFFF"},
        {"hsl(3.14159265rad 100% 50%)", "#00FFFF"},
        {"hsl(30 100 50)", "#FF8000"},
        {"HSL(30DEG 100% 50%)", "#FF8000"},
        {"hsl(0 0% 50%)", "#808080"},
        {"hsl(120 150% 120%)", "#FFFFFF"},
        // Names, in any case.
        {"rebeccapurple", "#663399"},
        {"RebeccaPurple", "#663399"},
        {"aliceblue", "#F0F8FF"},
        {"yellowgreen", "#9ACD32"},
        {"grey", "#808080"},
        {"transparent", "#00000000"},
        {"TRANSPARENT", "#00000000"},
        {"  white\t", "#FFFFFF"},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            EXPECT_EQ(CssColorToHex(ParseCssColor(c.text)), c.hex);
        } catch (const EConvertError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST(ParseCssColor, RejectsMalformedColorsWithAMessageThatQuotesThem) {
    const char* const hexLike[] = {"#12345",  "#GG0000", "#1234567",    "#",
                                   "$FFFFFF", "12345",   "#ff0000ff00", "zz0000"};
    for (const char* text : hexLike) {
        try {
            ParseCssColor(text);
            ADD_FAILURE() << text << " was read";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "This value is invalid hex value.: " + std::string(text));
        }
    }
    const char* const others[] = {
        "",
        "rgb(255, 0 0)",          // commas in part
        "rgb(255 0 0 0)",         // four values without "/"
        "rgb(100%, 0, 0)",        // the comma syntax does not mix numbers and percentages
        "rgb(255,0,0,)",          // trailing comma
        "rgb(255 0)",             // two values
        "rgb(255 0 0 / 50% / 1)", // two alphas
        "rgb(255 0 0 / 50%",      // no closing parenthesis
        "rgb(255 0 0))",          // one too many
        "rgb(1. 0 0)",            // a point needs a digit after it
        "rgb(1.2.3 0 0)",
        "rgb(none, 0, 0)", // "none" only in the space syntax
        "rgb(10px 0 0)",   // a unit rgb() does not know
        "rgb(0 0 0 / 1deg)",
        "rgb(0x10 0 0)",
        "rgb(inf 0 0)",
        "rgb()",
        "hsl(120, 100, 50)", // the comma syntax needs percentages
        "hsl(120px 100% 50%)",
        "hsl(120deg 100% 50% 0.5)",
        "hwb(0 0% 0%)", // a function it does not take
        "rgb 255 0 0",
        "notacolour",
        "currentcolor",
        "red blue",
    };
    for (const char* text : others) {
        try {
            ParseCssColor(text);
            ADD_FAILURE() << text << " was read";
        } catch (const EConvertError& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + std::string(text) + "\""),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST(CssColorToHex, AddsAlphaDigitsOnlyWhenNotOpaque) {
    EXPECT_EQ(CssColorToHex({0x0A0B0C, 255}), "#0C0B0A");
    EXPECT_EQ(CssColorToHex({0x0A0B0C, 0}), "#0C0B0A00");
    EXPECT_EQ(CssColorToHex({0x0A0B0C, 10}), "#0C0B0A0A");
}

} // namespace
} // namespace tw
