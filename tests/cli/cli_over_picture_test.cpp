// Text over a picture through the real binary: the report, JSON against the colour core's own
// statistics, areas, the gate and every mistake.

#include "bmp_fixtures.h"
#include "cli_json.h"
#include "cli_run.h"
#include "color/picture_contrast.h"

#include <string>

namespace {

using namespace tw::test;

// A 24-bit BMP of black pixels with one white one at (x, y), counted from the top left.
std::string BlackWithOneWhite(std::uint32_t width, std::uint32_t height, std::uint32_t x,
                              std::uint32_t y) {
    std::string bmp = GreyBmp(width, height);
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    std::fill(bmp.begin() + 54, bmp.end(), '\0');
    bmp.replace(54 + (height - 1 - y) * rowBytes + 3 * x, 3, "\xFF\xFF\xFF");
    return bmp;
}

TEST(CliOverPicture, OneEdgePixelInTwentyDoesNotDecide) {
    const std::string picture = ScratchDir() + "edge.bmp";
    WriteFile(picture, BlackWithOneWhite(5, 4, 3, 2));
    const CliRun run = RunCli("contrast white --over " + picture + " --level AAA");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Text:#FFFFFF\n"
                       "Picture:" +
                           picture +
                           " (5 x 4), area 0,0,5,4 (20 pixels)\n\n"
                           "The contrast ratio is: 21.0:1 (met by 95% of the pixels)\n"
                           "Lowest:1.0:1 at 3,2 (#FFFFFF)\n"
                           "Median:21.0:1\n"
                           "Highest:21.0:1\n\n"
                           "Text passed at Level AA\nText passed at Level AAA\n"
                           "Large text passed at Level AA\nLarge text passed at Level AAA\n");
    // The area around the white pixel alone: one pixel in four is too many.
    const CliRun area = RunCli("contrast white --over " + picture + " --area 2,1,2,2 --level AA");
    EXPECT_EQ(area.status, 1);
    EXPECT_NE(area.out.find("The contrast ratio is: 1.0:1 (met by 95% of the pixels)\n"),
              std::string::npos)
        << area.out;
    EXPECT_NE(area.out.find("Lowest:1.0:1 at 3,2 (#FFFFFF)\n"), std::string::npos) << area.out;
}

TEST(CliOverPicture, JsonEqualsTheStatisticsOfThePixels) {
    constexpr int kWidth = 61, kHeight = 37;
    const std::string bmp = NoisyBmp(kWidth, kHeight);
    const std::string picture = ScratchDir() + "noise-over.bmp";
    WriteFile(picture, bmp);
    std::string pixels = PixelsOfBmp(bmp, kWidth, kHeight);
    const tw::ConstBgrView whole{reinterpret_cast<const std::uint8_t*>(pixels.data()), kWidth,
                                 kHeight, kWidth * 3};
    tw::ConstBgrView area = whole;
    area.data = whole.Row(4) + 3 * 3;
    area.width = 20;
    area.height = 10;
    const tw::CssColor text = tw::ParseCssColor("rgb(31 41 51 / 80%)");

    const CliRun run = RunCli("contrast 'rgb(31 41 51 / 80%)' --over " + picture +
                              " --area 3,4,20,10 --cvd --severity 0.6 --format json --level AA");
    const QJsonObject json = ParseObject(run.out);
    EXPECT_EQ(json["text"].toString(), "#1F2933CC");
    EXPECT_EQ(json["width"].toInt(), kWidth);
    EXPECT_EQ(At(json, {"area", "height"}).toInt(), 10);
    EXPECT_EQ(json["pixels"].toInt(), 200);
    EXPECT_EQ(json["severity"].toDouble(), 0.6);
    const auto expectStatistics = [&](const QJsonObject& got, const tw::PictureContrast& want) {
        EXPECT_EQ(got["ratio"].toDouble(), want.metBy95);
        EXPECT_EQ(got["lowest"].toDouble(), want.lowest);
        EXPECT_EQ(got["median"].toDouble(), want.median);
        EXPECT_EQ(got["highest"].toDouble(), want.highest);
        EXPECT_EQ(At(got, {"worst", "x"}).toInt(), 3 + want.worstX);
        EXPECT_EQ(At(got, {"worst", "y"}).toInt(), 4 + want.worstY);
        EXPECT_EQ(At(got, {"worst", "color"}).toString().toStdString(),
                  tw::ColorToHex(want.worstColor));
        EXPECT_EQ(At(got, {"verdicts", "textAA"}).toBool(), want.metBy95 >= 4.5);
    };
    const tw::PictureContrast normal = tw::ContrastOverPicture(text, area);
    expectStatistics(json, normal);
    EXPECT_EQ(run.status, normal.metBy95 >= 4.5 ? 0 : 1);
    EXPECT_EQ(At(json, {"gate", "passes"}).toBool(), normal.metBy95 >= 4.5);
    const char* keys[] = {"protanomaly", "deuteranomaly", "tritanomaly"};
    for (int type = 0; type < 3; ++type) {
        SCOPED_TRACE(keys[type]);
        expectStatistics(At(json, {"simulations", keys[type]}).toObject(),
                         tw::ContrastOverPicture(text, area, type, 0.6));
    }
    // Without --cvd no views are simulated.
    EXPECT_FALSE(ParseObject(RunCli("contrast black --over " + picture + " --format json").out)
                     .contains("simulations"));
}

TEST(CliOverPicture, JpegAndPngPicturesToo) {
    const std::string dir = ScratchDir();
    WriteFile(dir + "over.bmp", BlackWithOneWhite(4, 4, 0, 0));
    for (const char* format : {"jpg", "png"}) {
        const std::string picture = dir + "over." + format;
        ASSERT_EQ(RunCli("simulate invert " + dir + "over.bmp " + picture).status, 0) << format;
        const CliRun run = RunCli("contrast black --over " + picture + " --format json");
        EXPECT_EQ(run.status, 0) << format << ": " << run.err;
        EXPECT_EQ(ParseObject(run.out)["pixels"].toInt(), 16) << format;
    }
}

TEST(CliOverPicture, MistakesAreMessagesAndStatusTwo) {
    const std::string picture = ScratchDir() + "small.bmp";
    WriteFile(picture, BlackWithOneWhite(5, 4, 0, 0));
    const std::pair<std::string, std::string> cases[] = {
        {"contrast white --over " + picture + " --area 0,0,6,4",
         "is not within the picture (5 x 4"},
        {"contrast white --over " + picture + " --area 4,3,2,1", "is not within the picture"},
        {"contrast white --over " + picture + " --area 0,0,0,4", "is not within the picture"},
        {"contrast white --over " + picture + " --area -1,0,2,2", "is not within the picture"},
        {"contrast white --over " + picture + " --area 1,2,3", "--area takes X,Y,WIDTH,HEIGHT"},
        {"contrast white --over " + picture + " --area 1,2,3,4,", "--area takes X,Y,WIDTH,HEIGHT"},
        {"contrast white --over " + picture + " --area a,b,c,d", "--area takes X,Y,WIDTH,HEIGHT"},
        {"contrast white black --over " + picture, "needs one text colour"},
        {"contrast --over " + picture, "needs one text colour"},
        {"contrast white --over " + picture + " --batch -", "--over and --batch"},
        {"contrast white black --area 0,0,1,1", "--area goes with --over"},
        {"contrast white --over " + ScratchDir() + "missing.bmp", "missing.bmp"},
        {"contrast white --over /dev/zero", "not a regular file"},
        {"contrast 'rgb(1 2)' --over " + picture, "\"rgb(1 2)\""},
    };
    for (const auto& [args, message] : cases) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.out, "") << args;
        EXPECT_NE(run.err.find(message), std::string::npos) << args << ": " << run.err;
    }
}

} // namespace
