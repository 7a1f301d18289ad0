#include "color/report.h"

#include "color/dichromacy.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(BuildReport, StartUpPairGivesTheNineLines) {
    const ContrastReport report = BuildReport(0x000000, 0xFFFFFF, ReportTexts{});
    EXPECT_EQ(JoinLines(report.reportLines, "\r\n"),
              "Foreground:#000000\r\nBackground:#FFFFFF\r\n\r\n"
              "The contrast ratio is: 21.0:1\r\n\r\n"
              "Text passed at Level AA\r\nText passed at Level AAA\r\n"
              "Large text passed at Level AA\r\nLarge text passed at Level AAA");
    EXPECT_EQ(report.summaries,
              (std::array<std::string, 4>{"Pass(AA)", "Pass(AAA)", "Pass(AA)", "Pass(AAA)"}));
    EXPECT_EQ(report.colorBlindLines[0], "Normal-The contrast ratio is: 21.0:1");
}

TEST(BuildReport, JustBelowWordingAndVerdicts) {
    const ContrastReport report = BuildReport(0x777777, 0xFFFFFF, ReportTexts{});
    EXPECT_EQ(report.ratioLine, "The contrast ratio is: just below 4.5:1");
    EXPECT_EQ(report.reportLines[3], report.ratioLine);
    EXPECT_EQ(report.verdictLines,
              (std::array<std::string, 4>{"Text failed at Level AA", "Text failed at Level AAA",
                                          "Large text passed at Level AA",
                                          "Large text failed at Level AAA"}));
    EXPECT_EQ(report.summaries,
              (std::array<std::string, 4>{"Fail(AA)", "Fail(AAA)", "Pass(AA)", "Fail(AAA)"}));
    EXPECT_EQ(report.colorBlindLines[0], "Normal-The contrast ratio is: just below 4.5:1");
}

TEST(BuildReport, ColorBlindLinesNeverSayJustBelow) {
    // Greys stay near-grey in every simulation, so some simulated ratios fall in the
    // just-below band too.
    const ContrastReport report = BuildReport(0x777777, 0xFFFFFF, ReportTexts{});
    bool anyJustBelow = false;
    for (const SimulatedPair& pair : report.simulations) {
        EXPECT_EQ(pair.ratioLine.find("just below"), std::string::npos);
        EXPECT_EQ(pair.ratioLine, "The contrast ratio is: " + RatioText(pair.ratio));
        anyJustBelow = anyJustBelow || JustBelow(pair.ratio);
    }
    EXPECT_TRUE(anyJustBelow);
    EXPECT_EQ(report.simulations[0].foreground, DichromatColor(0x777777, Protanopia));
    EXPECT_EQ(report.simulations[2].background, DichromatColor(0xFFFFFF, Tritanopia));
}

TEST(BuildReport, TranslatedTextsAndDecimalComma) {
    ReportTexts texts;
    texts.foreground = "Vordergrund";
    texts.ratioIs = "Kontrast: %s";
    texts.passed = "bestanden";
    texts.resTextAA = "Text %s (AA)";
    const ContrastReport report = BuildReport(0x000000, 0xFFFFFF, texts, ",");
    EXPECT_EQ(report.reportLines[0], "Vordergrund:#000000");
    EXPECT_EQ(report.ratioLine, "Kontrast: 21,0:1");
    EXPECT_EQ(report.verdictLines[0], "Text bestanden (AA)");
    EXPECT_EQ(report.simulations[2].ratioLine.substr(0, 10), "Kontrast: ");
}

TEST(FormatPattern, OnlyTheFirstPlaceholderIsFilled) {
    EXPECT_EQ(FormatPattern("Ratio %s", "4.5:1"), "Ratio 4.5:1");
    EXPECT_EQ(FormatPattern("No value", "4.5:1"), "No value");
    EXPECT_EQ(FormatPattern("%s and %s", "x"), "x and %s");
    EXPECT_EQ(FormatPattern("100%% %s", "x"), "100% x");
    EXPECT_EQ(FormatPattern("%d %s", "x"), "%d x");
    EXPECT_EQ(FormatPattern("end %", "x"), "end %");
}

} // namespace
} // namespace tw
