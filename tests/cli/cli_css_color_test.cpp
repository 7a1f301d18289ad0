// Colours as style sheets write them, translucent ones included, through the real binary: single
// pairs, JSON, batch files of design tokens and suggestions.

#include "cli_json.h"
#include "cli_run.h"

#include <QString>

#include <string>
#include <vector>

namespace {

using namespace tw::test;

TEST(CliCssColors, EverySyntaxOnTheCommandLine) {
    struct Case {
        const char* args;
        const char* firstTwoLines;
    };
    const Case cases[] = {
        {"contrast 'rgb(255 0 0)' 'rgb(100%, 100%, 100%)'",
         "Foreground:#FF0000\nBackground:#FFFFFF"},
        {"contrast 'RGBA(0,0,255,1)' 'hsl(120deg 100% 25%)'",
         "Foreground:#0000FF\nBackground:#008000"},
        {"contrast RebeccaPurple 'hsla(0, 0%, 100%, 100%)'",
         "Foreground:#663399\nBackground:#FFFFFF"},
        {"contrast '#0000FF80' '#fff'", "Foreground:#0000FF80\nBackground:#FFFFFF"},
        {"contrast 'hsl(0.5turn 100% 50% / 25%)' black",
         "Foreground:#00FFFF40\nBackground:#000000"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 0) << c.args << ": " << run.err;
        EXPECT_EQ(run.out.substr(0, run.out.find('\n', run.out.find('\n') + 1)), c.firstTwoLines)
            << c.args;
    }
    for (const char* bad : {"rgb(255 0 0 0)", "hsl(120, 100, 50)", "bluish", "rgba(0,0,0,)"}) {
        const CliRun run = RunCli(std::string("contrast '") + bad + "' white");
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_EQ(run.out, "") << bad;
        EXPECT_NE(run.err.find(std::string("\"") + bad + "\""), std::string::npos) << run.err;
    }
}

TEST(CliTranslucent, AForegroundIsCompositedOntoTheBackground) {
    // Half black over white is #7F7F7F: 4.0:1, where ignoring alpha would claim 21:1.
    CliRun run = RunCli("contrast 'rgba(0, 0, 0, 0.5)' white --level AA");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out, "Foreground:#00000080\nBackground:#FFFFFF\nComposited:#7F7F7F on #FFFFFF\n\n"
                       "The contrast ratio is: 4.0:1\n\n"
                       "Text failed at Level AA\nText failed at Level AAA\n"
                       "Large text passed at Level AA\nLarge text failed at Level AAA\n");

    run = RunCli("contrast '#00000080' '#FFFFFF' --format json");
    const QJsonObject json = ParseObject(run.out);
    EXPECT_EQ(json["foreground"].toString(), "#00000080");
    EXPECT_EQ(At(json, {"composited", "foreground"}).toString(), "#7F7F7F");
    EXPECT_EQ(At(json, {"composited", "background"}).toString(), "#FFFFFF");
    EXPECT_FALSE(json.contains("ratioRange"));
    EXPECT_EQ(json["ratioText"].toString(), "4.0:1");
    // The simulated views are of the colours as composited.
    EXPECT_EQ(At(json, {"simulations", "protanopia", "background"}).toString(), "#FFFEFE");

    // Opaque pairs print exactly what they always did.
    run = RunCli("contrast 000000 ffffff --format json");
    EXPECT_FALSE(ParseObject(run.out).contains("composited"));
}

TEST(CliTranslucent, ATranslucentBackgroundIsJudgedByItsLowestRatio) {
    // A half-white card: over black it is #808080 (5.3:1 with black text), over white it is white.
    CliRun run = RunCli("contrast black '#FFFFFF80' --level AA");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out),
              (std::vector<std::string>{
                  "Foreground:#000000", "Background:#FFFFFF80",
                  "Composited:#000000 on #808080 (over the backdrop #000000, the lowest ratio)",
                  "Ratio over any opaque backdrop: 5.3:1 to 21.0:1 (highest over #FFFFFF)", "",
                  "The contrast ratio is: 5.3:1", "", "Text passed at Level AA",
                  "Text failed at Level AAA", "Large text passed at Level AA",
                  "Large text passed at Level AAA"}));
    // The gate follows the lowest ratio, not the best backdrop's.
    EXPECT_EQ(RunCli("contrast black '#FFFFFF80' --level AAA").status, 1);

    run = RunCli("contrast 'hsl(0 0% 0% / 0.8)' 'rgb(255 255 255 / 50%)' --format json --level AA");
    EXPECT_EQ(run.status, 1);
    const QJsonObject json = ParseObject(run.out);
    const QJsonObject range = json["ratioRange"].toObject();
    EXPECT_EQ(range["lowest"].toDouble(), json["ratio"].toDouble());
    EXPECT_GT(range["highest"].toDouble(), range["lowest"].toDouble());
    EXPECT_EQ(range["lowestBackdrop"].toString(), "#000000");
    EXPECT_EQ(At(json, {"composited", "backdrop"}).toString(), "#000000");
    EXPECT_EQ(At(json, {"composited", "foreground"}).toString(), "#1A1A1A");
    EXPECT_EQ(At(json, {"composited", "background"}).toString(), "#808080");
    EXPECT_FALSE(At(json, {"gate", "passes"}).toBool());
}

// A design-token file in style-sheet syntax, translucent colours and all.
TEST(CliTranslucent, BatchLinesTakeTheNewSyntax) {
    const std::string file = ScratchDir() + "tokens.css.txt";
    WriteFile(file, "; tokens written as in a style sheet\n"
                    "rgb(31 41 51) #fff ; body text\n"
                    "rgba(0, 0, 0, 0.6)\twhite ; secondary text\n"
                    "hsl(210 100% 30%) rgb(255 255 255 / 90%) ; link on a card\n"
                    "#1F2933CC aliceblue // translucent hex\n"
                    "rgb(0 0 0 / 50%) transparent\n"
                    "rgb(0 0 0 0) white\n");
    CliRun run = RunCli("contrast --batch " + file + " --level AA");
    EXPECT_EQ(run.status, 2) << "the bad line";
    EXPECT_EQ(Lines(run.out),
              (std::vector<std::string>{
                  "PASS 2: #1F2933 on #FFFFFF: 14.8:1; AA pass, AAA pass, large AA pass, large AAA "
                  "pass, non-text pass (body text)",
                  "PASS 3: #00000099 on #FFFFFF (composited #666666 on #FFFFFF): 5.7:1; AA pass, "
                  "AAA fail, large AA pass, large AAA pass, non-text pass (secondary text)",
                  "PASS 4: #004D99 on #FFFFFFE6 (composited #004D99 on #E6E6E6 over #000000): "
                  "6.7:1 to 8.3:1; AA pass, AAA fail, large AA pass, large AAA pass, non-text pass "
                  "(link on a card)",
                  "PASS 5: #1F2933CC on #F0F8FF (composited #49525C on #F0F8FF): 7.4:1; AA pass, "
                  "AAA pass, large AA pass, large AAA pass, non-text pass (translucent hex)",
                  "FAIL 6: #00000080 on #00000000 (composited #000000 on #000000 over #000000): "
                  "1.0:1 to 4.0:1; AA fail, AAA fail, large AA fail, large AAA fail, non-text "
                  "fail"}));
    EXPECT_NE(run.err.find("line 7: This value is not a colour: \"rgb(0 0 0 0)\""),
              std::string::npos)
        << run.err;

    run = RunCli("contrast --batch - --format json < " + file);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 5u) << run.out;
    const QJsonObject card = ParseObject(lines[2]);
    EXPECT_EQ(card["line"].toInt(), 4);
    EXPECT_EQ(At(card, {"ratioRange", "lowestText"}).toString(), "6.7:1");
    EXPECT_EQ(At(card, {"ratioRange", "highestText"}).toString(), "8.3:1");
}

TEST(CliTranslucent, SuggestionsPassByTheSameRule) {
    CliRun run = RunCli("suggest 'rgba(0,0,0,0.5)' white --level AA");
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[0], "Text at Level AA needs 4.5:1: #00000080 on #FFFFFF is 4.0:1, failed");
    EXPECT_EQ(lines[1].substr(0, 44), "Foreground: #767676  4.5:1  same hue, opaque");
    // Half-transparent black never darkens a background to half its luminance.
    EXPECT_EQ(lines[2], "Background: none  no colour reaches 4.5:1 against #00000080");

    run = RunCli("suggest black '#FFFFFF80' --level AA --format json");
    QJsonObject json = ParseObject(run.out);
    EXPECT_TRUE(json["passes"].toBool());
    EXPECT_EQ(At(json, {"suggestions", "background", "color"}).toString(), "#FFFFFF80");
    EXPECT_EQ(At(json, {"suggestions", "background", "alpha"}).toString(), "kept");

    // Whatever is suggested for a failing translucent pair passes when checked as it is given.
    const char* pairs[][2] = {{"'#777'", "'rgb(255 255 255 / 90%)'"},
                              {"'rgba(0, 0, 0, 0.7)'", "'hsl(200 50% 50%)'"},
                              {"'rgb(30 30 30 / 40%)'", "'#ffffffcc'"}};
    for (const auto& [fg, bg] : pairs) {
        run = RunCli(std::string("suggest ") + fg + " " + bg + " --level AA --format json");
        json = ParseObject(run.out);
        EXPECT_FALSE(json["passes"].toBool()) << fg << " " << bg;
        bool any = false;
        for (const char* side : {"foreground", "background"}) {
            const QJsonValue suggestion = At(json, {"suggestions", side});
            if (suggestion.isNull()) {
                continue;
            }
            any = true;
            EXPECT_EQ(suggestion.toObject()["alpha"].toString(), "opaque") << side;
            const std::string color =
                "'" + suggestion.toObject()["color"].toString().toStdString() + "'";
            const std::string check =
                std::string("contrast --level AA ") +
                (side[0] == 'f' ? color + " " + bg : std::string(fg) + " " + color);
            EXPECT_EQ(RunCli(check).status, 0) << check;
        }
        EXPECT_TRUE(any) << fg << " " << bg;
    }
}

} // namespace
