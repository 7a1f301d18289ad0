// The command line as scripts and CI jobs use it: JSON read back by a real parser, batch files,
// suggestions, option values in any case, the short colour form, PNG files.

#include "cli_json.h"
#include "cli_run.h"
#include "image_files/image_fixtures.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <filesystem>
#include <sstream>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace tw::test;

TEST(CliJson, ContrastGivesEveryVerdictAndTheSimulatedRatios) {
    const CliRun run = RunCli("contrast '#777' FFFFFF --format JSON --level aa");
    EXPECT_EQ(run.status, 1) << run.err;
    ASSERT_EQ(Lines(run.out).size(), 1u) << run.out;
    const QJsonObject json = ParseObject(run.out);
    EXPECT_EQ(json["foreground"].toString(), "#777777");
    EXPECT_EQ(json["background"].toString(), "#FFFFFF");
    EXPECT_NEAR(json["ratio"].toDouble(), 4.478, 0.001);
    EXPECT_EQ(json["ratioText"].toString(), "4.5:1");
    EXPECT_TRUE(json["justBelow"].toBool());
    const QJsonObject verdicts = json["verdicts"].toObject();
    const std::pair<const char*, bool> expected[] = {{"textAA", false},
                                                     {"textAAA", false},
                                                     {"largeTextAA", true},
                                                     {"largeTextAAA", false},
                                                     {"nonText", true}};
    for (const auto& [key, pass] : expected) {
        ASSERT_TRUE(verdicts[key].isBool()) << key;
        EXPECT_EQ(verdicts[key].toBool(), pass) << key;
    }
    for (const char* view : {"protanopia", "deuteranopia", "tritanopia"}) {
        const QJsonObject simulated = At(json, {"simulations", view}).toObject();
        EXPECT_TRUE(simulated["foreground"].toString().startsWith('#')) << view;
        EXPECT_GT(simulated["ratio"].toDouble(), 4.0) << view;
        EXPECT_TRUE(simulated["ratioText"].toString().endsWith(":1")) << view;
    }
    const QJsonObject gate = json["gate"].toObject();
    EXPECT_EQ(gate["criterion"].toString(), "text-AA");
    EXPECT_EQ(gate["minimumRatio"].toDouble(), 4.5);
    EXPECT_FALSE(gate["passes"].toBool());

    // No criterion, no gate; the ratio keeps its point whatever the locale.
    const CliRun plain = RunCli("contrast 000000 fff --format json");
    EXPECT_EQ(plain.status, 0);
    EXPECT_FALSE(ParseObject(plain.out).contains("gate"));
    EXPECT_NEAR(ParseObject(plain.out)["ratio"].toDouble(), 21.0, 1e-9);
}

TEST(CliColours, ShortFormAndAnyCaseForOptionValues) {
    struct Case {
        const char* args;
        int status;
        const char* firstLine;
    };
    const Case cases[] = {
        {"contrast '#f80' 000", 0, "Foreground:#FF8800"},
        {"contrast aBc '#FFFFFF'", 0, "Foreground:#AABBCC"},
        {"contrast 777 fff --level Aa", 1, "Foreground:#777777"},
        {"contrast 777 fff --level aa --LARGE", 2, ""}, // option names are exact
        {"contrast 595959 fff --level aAa", 0, "Foreground:#595959"},
        {"contrast '#12' fff", 2, ""},
        {"contrast '#1234' fff", 0, "Foreground:#11223344"}, // the short form with alpha
        {"contrast '#12345' fff", 2, ""},
        {"contrast '##123' fff", 2, ""},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, c.status) << c.args << ": " << run.err;
        EXPECT_EQ(run.out.substr(0, run.out.find('\n')), c.firstLine) << c.args;
        EXPECT_EQ(run.err.empty(), c.status != 2) << c.args;
    }
}

TEST(CliBatch, ResultsForGoodLinesErrorsForBadOnesAndTheGate) {
    const std::string file = ScratchDir() + "tokens.txt";
    WriteFile(file, "\xEF\xBB\xBF; design tokens\n"
                    "\n"
                    "# text on the page\n"
                    "#333 #fff ; body\r\n"
                    "   #777777   FFFFFF   // hint\n"
                    "767676 ffffff\n"
                    "// a bad colour and a third colour\n"
                    "#zz0000 #fff\n"
                    "#000 #fff #123\n");

    CliRun run = RunCli("contrast --batch " + file + " --level AA");
    EXPECT_EQ(run.status, 2) << "bad lines outweigh failing pairs";
    EXPECT_EQ(Lines(run.out),
              (std::vector<std::string>{
                  "PASS 4: #333333 on #FFFFFF: 12.6:1; AA pass, AAA pass, large AA pass, large AAA "
                  "pass, non-text pass (body)",
                  "FAIL 5: #777777 on #FFFFFF: just below 4.5:1; AA fail, AAA fail, large AA pass, "
                  "large AAA fail, non-text pass (hint)",
                  "PASS 6: #767676 on #FFFFFF: 4.5:1; AA pass, AAA fail, large AA pass, large AAA "
                  "pass, non-text pass"}));
    EXPECT_NE(run.err.find("line 8: This value is invalid hex value.: #zz0000"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("line 9: after the two colours only a comment may follow"),
              std::string::npos)
        << run.err;

    // Without the bad lines: 1 when a pair fails the gate, 0 when all pass or there is none.
    const std::string good = ScratchDir() + "good.txt";
    WriteFile(good, ReadFile(file).substr(0, ReadFile(file).find("// a bad")));
    struct Case {
        std::string args;
        int status;
    };
    const Case cases[] = {
        {"contrast --batch " + good + " --level AA", 1},
        {"contrast --batch " + good + " --level AA --large", 0},
        {"contrast --batch " + good, 0},
        {"contrast --batch - --level aaa < " + good, 1},
        {"contrast --batch - --non-text < " + good, 0},
        {"contrast --batch - --level AA < /dev/null", 0},
    };
    for (const Case& c : cases) {
        run = RunCli(c.args);
        EXPECT_EQ(run.status, c.status) << c.args << ": " << run.err;
    }
    run = RunCli("contrast --batch " + good + " --level AA");
    EXPECT_NE(run.err.find("1 of 3 pairs fail Text at Level AA."), std::string::npos) << run.err;
}

// What is not a file of pairs ends with a message instead of reading for ever; a pipe with a
// writer is read like a file.
TEST(CliBatch, InputsThatAreNoFileOfPairsEndWithAMessage) {
    const std::string dir = ScratchDir();
    const std::string fifo = dir + "pairs.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string args;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"contrast --batch /dev/urandom", 2, "neither a regular file nor a pipe"},
        {"contrast --batch /dev/zero --format json", 2, "neither a regular file nor a pipe"},
        {"contrast --batch " + dir, 2, "it is a folder"},
        {"contrast --batch - < /dev/urandom", 2, "not a file of colour pairs"},
        {"contrast --batch - < /dev/zero", 2, "not a file of colour pairs"},
        {"contrast --batch " + fifo + " & printf '#000 #fff\\n' > " + fifo + "; wait $!", 0, ""},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, c.status) << c.args << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
    }
    // Bad lines between good ones are counted, never a reason to stop.
    std::string mixed;
    for (int i = 0; i < 150; ++i)
        mixed += i % 2 == 0 ? "bad line\n" : "#000 #fff\n";
    WriteFile(dir + "mixed.txt", mixed);
    const CliRun run = RunCli("contrast --batch " + dir + "mixed.txt");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(Lines(run.out).size(), 75u);
    EXPECT_NE(run.err.find("75 lines of"), std::string::npos) << run.err;
}

// Terminal escape sequences in a comment or a bad line are shown, not obeyed.
TEST(CliBatch, ControlCharactersReachTheTerminalEscaped) {
    const std::string file = ScratchDir() + "escapes.txt";
    WriteFile(file, "#000 #fff ; \x1b[2J\x1b]0;owned\x07 label \xc2\x9b"
                    "31m\x7f\n"
                    "\x1b[31m #fff\n");
    const CliRun run = RunCli("contrast --batch " + file);
    EXPECT_EQ(run.status, 2);
    for (const std::string& text : {run.out, run.err}) {
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            EXPECT_TRUE((byte >= 0x20 && byte != 0x7F && byte != 0xC2) || byte == '\n') << text;
        }
    }
    EXPECT_NE(run.out.find("(\\x1B[2J\\x1B]0;owned\\x07 label \\x9B31m\\x7F)"), std::string::npos)
        << run.out;
    EXPECT_NE(run.err.find("\\x1B[31m"), std::string::npos) << run.err;
}

TEST(CliBatch, JsonLinesCarryTheLineAndComment) {
    const std::string file = ScratchDir() + "json.txt";
    WriteFile(file, "000 FFF ; \"quoted\" \\ label\n\n595959 ffffff\n");
    const CliRun run = RunCli("contrast --batch - --format json --level AAA < " + file);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    const QJsonObject first = ParseObject(lines[0]);
    EXPECT_EQ(first["line"].toInt(), 1);
    EXPECT_EQ(first["comment"].toString(), "\"quoted\" \\ label");
    EXPECT_EQ(first["ratioText"].toString(), "21.0:1");
    const QJsonObject second = ParseObject(lines[1]);
    EXPECT_EQ(second["line"].toInt(), 3);
    EXPECT_FALSE(second.contains("comment"));
    EXPECT_TRUE(At(second, {"gate", "passes"}).toBool());
}

TEST(CliSuggest, PrintsTheNearestPassingColoursOfBothSides) {
    CliRun run = RunCli("suggest 777777 FFFFFF --level AA");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[0], "Text at Level AA needs 4.5:1: #777777 on #FFFFFF is just below 4.5:1, "
                        "failed");
    EXPECT_EQ(lines[1].substr(0, 38), "Foreground: #767676  4.5:1  same hue, ");

    run = RunCli("suggest '#777' '#FFF' --level aaa --format json");
    EXPECT_EQ(run.status, 0) << run.err;
    const QJsonObject json = ParseObject(run.out);
    EXPECT_EQ(json["criterion"].toString(), "text-AAA");
    EXPECT_FALSE(json["passes"].toBool());
    const QJsonObject fore = At(json, {"suggestions", "foreground"}).toObject();
    EXPECT_EQ(fore["color"].toString(), "#595959");
    EXPECT_GE(fore["ratio"].toDouble(), 7.0);
    EXPECT_EQ(fore["kind"].toString(), "same-hue");
    // White is as light as a background gets, and nothing dark enough exists below #777777.
    EXPECT_TRUE(At(json, {"suggestions", "background"}).isNull());

    // Every criterion: the suggested foreground passes by the contrast command's own verdict.
    const char* criteria[] = {"--level AA", "--level AAA", "--level AA --large",
                              "--level AAA --large", "--non-text"};
    for (const char* criterion : criteria) {
        run = RunCli(std::string("suggest 5588CC CCDDEE --format json ") + criterion);
        const QString suggested =
            At(ParseObject(run.out), {"suggestions", "foreground", "color"}).toString();
        ASSERT_FALSE(suggested.isEmpty()) << criterion << run.out;
        const CliRun check =
            RunCli("contrast '" + suggested.toStdString() + "' CCDDEE " + criterion);
        EXPECT_EQ(check.status, 0) << criterion << " " << suggested.toStdString();
    }

    run = RunCli("suggest 000000 FFFFFF --level AA");
    EXPECT_EQ(Lines(run.out)[1], "Foreground: #000000  21.0:1  passes already");
}

// Both commands read a criterion alike: the gate of contrast is the target of suggest.
TEST(CliCriterion, ContrastAndSuggestReadTheSameCriterion) {
    const struct {
        const char* options;
        const char* criterion; // the key, or nullptr for none
        const char* error;     // the message of a refused criterion
    } cases[] = {
        {"--level AA", "text-AA", nullptr},
        {"--level aaa", "text-AAA", nullptr},
        {"--large", "large-AA", nullptr},
        {"--level AA --large", "large-AA", nullptr},
        {"--large --level AAA", "large-AAA", nullptr},
        {"--non-text", "non-text", nullptr},
        {"--non-text --level AA", "non-text", nullptr},
        {"--non-text --large", nullptr, "--non-text is a criterion of its own"},
        {"--level AAA --non-text", nullptr, "--non-text is a criterion of its own"},
        {"--level A", nullptr, "--level takes AA or AAA, not: A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const std::string tail = std::string(" 5588CC CCDDEE --format json ") + c.options;
        const CliRun contrast = RunCli("contrast" + tail);
        const CliRun suggest = RunCli("suggest" + tail);
        if (c.error) {
            for (const CliRun& run : {contrast, suggest}) {
                EXPECT_EQ(run.status, 2);
                EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
            }
            continue;
        }
        ASSERT_EQ(suggest.status, 0) << suggest.err;
        ASSERT_NE(contrast.status, 2) << contrast.err;
        EXPECT_EQ(At(ParseObject(contrast.out), {"gate", "criterion"}).toString(), c.criterion);
        EXPECT_EQ(ParseObject(suggest.out)["criterion"].toString(), c.criterion);
    }
}

TEST(CliErrors, EveryMistakeIsAMessageAndStatusTwo) {
    const std::string dir = ScratchDir();
    const std::pair<std::string, std::string> cases[] = {
        {"suggest 777 fff", "suggest needs a criterion"},
        {"suggest 777 --level AA", "suggest needs a foreground and a background"},
        {"suggest 777 fff --level AA --format xml", "--format takes text or json, not: xml"},
        {"suggest 777 fff --level AAA --non-text", "--non-text is a criterion of its own"},
        {"contrast 777 fff --non-text --large", "--non-text is a criterion of its own"},
        {"contrast --batch " + dir + "none.txt", "Cannot read " + dir + "none.txt"},
        {"contrast --batch " + dir, "it is a folder"},
        {"contrast --batch", "Option --batch needs a value."},
        {"contrast --batch - 000 fff", "takes its pairs from the file"},
        {"simulate Sepia a.png b.png", "Unknown simulation mode: Sepia"},
        {"contrast --batch - < /dev/zero", "line 1: longer than 4096 characters"},
        {"contrast 000 fff > /dev/full", "Cannot write the results to standard output."},
    };
    for (const auto& [args, message] : cases) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.out, "") << args;
        EXPECT_NE(run.err.find(message), std::string::npos) << args << ": " << run.err;
    }
}

TEST(CliSimulate, PngRoundTripsKeepTransparency) {
    const std::string dir = ScratchDir();
    QImage source(3, 2, QImage::Format_ARGB32);
    const QRgb pixels[] = {qRgba(255, 0, 0, 255),     qRgba(0, 128, 255, 128), qRgba(10, 20, 30, 0),
                           qRgba(255, 255, 255, 255), qRgba(0, 0, 0, 255),     qRgba(1, 2, 3, 7)};
    for (int i = 0; i < 6; ++i) {
        source.setPixel(i % 3, i / 3, pixels[i]);
    }
    ASSERT_TRUE(source.save(QString::fromStdString(dir + "in.png"), "PNG"));

    CliRun run = RunCli("simulate Invert " + dir + "in.png " + dir + "out.PNG");
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage inverted(QString::fromStdString(dir + "out.PNG"), "PNG");
    ASSERT_EQ(inverted.size(), source.size());
    for (int i = 0; i < 6; ++i) {
        const QRgb in = pixels[i];
        const QRgb out = inverted.pixel(i % 3, i / 3);
        EXPECT_EQ(out, qRgba(255 - qRed(in), 255 - qGreen(in), 255 - qBlue(in), qAlpha(in))) << i;
    }

    // PNG to BMP and back to PNG, inverting twice more: the colours survive, the transparency
    // is gone with the BMP.
    run = RunCli("simulate invert " + dir + "out.PNG " + dir + "back.bmp");
    ASSERT_EQ(run.status, 0) << run.err;
    run = RunCli("simulate invert " + dir + "back.bmp " + dir + "again.png");
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage again(QString::fromStdString(dir + "again.png"), "PNG");
    EXPECT_FALSE(again.hasAlphaChannel());
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(again.pixel(i % 3, i / 3), inverted.pixel(i % 3, i / 3) | 0xFF000000u) << i;
    }

    // A PNG cut short and a PNG that claims a huge size are refused with a message.
    const std::string png = ReadFile(dir + "in.png");
    WriteFile(dir + "cut.png", png.substr(0, 40));
    std::string huge = png;
    huge.replace(16, 8, std::string("\x00\x01\x00\x00\x00\x01\x00\x00", 8)); // 65536 x 65536
    WriteFile(dir + "huge.png", huge);
    for (const char* name : {"cut.png", "huge.png"}) {
        run = RunCli("simulate invert " + dir + name + " " + dir + "x.png");
        EXPECT_EQ(run.status, 2) << name;
        EXPECT_NE(run.err.find("Cannot read"), std::string::npos) << name << ": " << run.err;
    }
    EXPECT_EQ(ReadFile(dir + "x.png"), "");
}

// A small file may not stand for a huge picture in any format: each is refused before its
// pixels are inflated, while a picture of the same size that pays for its pixels still reads.
TEST(CliSimulate, DecompressionBombsOfEveryFormatAreRefused) {
    const std::string dir = ScratchDir();
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } bombs[] = {
        {"rle8.bmp", RleBomb(8, 4000, 3000), "bytes of compressed data"},
        {"scans.jpg", ManyScanJpeg(2048, 5), "scans"},
        {"rgb.png", ZeroPng(16384, 16384, 2, 8), "bytes of compressed data"},
        {"black-and-white.png", ZeroPng(16384, 16384, 0, 1), "bytes of compressed data"},
        {"rgba.png", ZeroPng(8192, 8192, 6, 8), "bytes of compressed data"},
        {"too-many.png", ZeroPng(16385, 16384, 0, 1), "pixels in all"},
    };
    for (const auto& bomb : bombs) {
        WriteFile(dir + bomb.name, bomb.bytes.toStdString());
        const CliRun run = RunCli("simulate invert " + dir + bomb.name + " " + dir + "out.png");
        EXPECT_EQ(run.status, 2) << bomb.name;
        EXPECT_NE(run.err.find(bomb.reason), std::string::npos) << bomb.name << ": " << run.err;
        EXPECT_FALSE(std::filesystem::exists(dir + "out.png")) << bomb.name;
    }
    // Any file may hold 4096 x 4096 pixels, however well they compress.
    WriteFile(dir + "blank.png", ZeroPng(4096, 4096, 2, 8).toStdString());
    const CliRun run = RunCli("simulate invert " + dir + "blank.png " + dir + "blank.bmp");
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST(CliHelp, VersionAndTheNewCommands) {
    CliRun run = RunCli("--version");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("tintwise-cli ", 0), 0u) << run.out;
    run = RunCli("--help");
    for (const char* word : {"suggest", "--batch", "--format", "json", "--non-text", "#RGB", "PNG",
                             "CIEDE2000", "--version", "any case", "comment"}) {
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
}

TEST(CliHelp, ColoursTranslucencySeverityAndPictures) {
    const CliRun run = RunCli("--help");
    for (const char* word :
         {"#RRGGBBAA", "rgb(", "rgba(", "hsl(", "hsla(", "transparent", "source-over",
          "every opaque", "ratioRange", "composited", "--severity", "approximation",
          "libDaltonLens", "protanomaly", "--over", "--area", "95 %", "opaque"}) {
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
}

} // namespace
