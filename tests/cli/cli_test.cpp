// Runs the real tintwise-cli binary and checks what a script would see.

#include "bmp_fixtures.h"
#include "cli_json.h"
#include "cli_run.h"
#include "color/anomalous_trichromacy.h"
#include "color/image_conversion.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace tw::test;

TEST(CliContrast, PrintsTheJustBelowReport) {
    const CliRun run = RunCli("contrast '#777777' '#FFFFFF'");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Foreground:#777777\nBackground:#FFFFFF\n\n"
                       "The contrast ratio is: just below 4.5:1\n\n"
                       "Text failed at Level AA\nText failed at Level AAA\n"
                       "Large text passed at Level AA\nLarge text failed at Level AAA\n");
    EXPECT_EQ(run.err, "");
}

TEST(CliContrast, ColorBlindLinesWithCvd) {
    const CliRun run = RunCli("contrast 000000 ffffff --cvd");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("\nNormal-The contrast ratio is: 21.0:1\nProtanopia-The contrast "
                           "ratio is: "),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\nTritanopia-The contrast ratio is: "), std::string::npos);
    EXPECT_NE(run.out.find("Foreground:#000000\nBackground:#FFFFFF\n"), std::string::npos);
}

TEST(CliContrast, ExitStatusGatesOnTheAskedCriterion) {
    struct Case {
        const char* args;
        int status;
    };
    const Case cases[] = {
        {"contrast '#777777' '#FFFFFF' --level AA", 1},
        {"contrast '#777777' '#FFFFFF' --level AA --large", 0},
        {"contrast '#777777' '#FFFFFF' --large", 0},
        {"contrast '#777777' '#FFFFFF' --level AAA --large", 1},
        {"contrast '#767676' '#FFFFFF' --level AA", 0},
        {"contrast '#767676' '#FFFFFF' --level AAA", 1},
        {"contrast '#595959' '#FFFFFF' --level AAA", 0},
        {"contrast '#959595' '#FFFFFF' --large", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunCli(c.args).status, c.status) << c.args;
    }
}

TEST(CliContrast, BadInputExitsTwoWithAMessage) {
    struct Case {
        const char* args;
        const char* message;
    };
    const Case cases[] = {
        {"contrast '#zz0000' '#FFFFFF'", "This value is invalid hex value.: #zz0000"},
        {"contrast '#12345' '#FFFFFF'", "This value is invalid hex value.: #12345"},
        {"contrast '#000000' '$FFFFFF'", "This value is invalid hex value.: $FFFFFF"},
        {"contrast '#000000'", "needs a foreground and a background"},
        {"contrast '#000000' '#FFFFFF' --bold", "Unknown option: --bold"},
        {"contrast '#000000' '#FFFFFF' --level A", "--level takes AA or AAA"},
        {"contrast '#000000' '#FFFFFF' --level", "Option --level needs a value."},
        {"paint", "Unknown command: paint"},
        {"", "Usage:"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_EQ(run.out, "") << c.args;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
    }
}

TEST(CliSimulate, WritesTheConvertedImageInTheFormatOfTheOutputName) {
    const std::string dir = ScratchDir();
    WriteFile(dir + "in.bmp", TwoByTwoBmp({0, 128, 255, 10, 20, 30, 255, 255, 255, 0, 0, 0}));

    CliRun run = RunCli("simulate invert " + dir + "in.bmp " + dir + "out.bmp");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out + run.err, "");
    EXPECT_EQ(ReadFile(dir + "out.bmp"),
              TwoByTwoBmp({255, 127, 0, 245, 235, 225, 0, 0, 0, 255, 255, 255}));

    run = RunCli("simulate grayscale " + dir + "in.bmp " + dir + "out.JPG");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(dir + "out.JPG").substr(0, 2), "\xFF\xD8");

    // The input is told by its content: the JPEG just written reads back whatever its name.
    run = RunCli("simulate protanopia " + dir + "out.JPG " + dir + "again.bmp");
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST(CliSimulate, BadInputExitsTwoWithAMessage) {
    const std::string dir = ScratchDir();
    const std::string bmp = TwoByTwoBmp({});
    WriteFile(dir + "good.bmp", bmp);
    WriteFile(dir + "cut.bmp", bmp.substr(0, 60));
    WriteFile(dir + "notes.bmp", "not a picture");
    struct Case {
        std::string args;
        const char* message;
    };
    const Case cases[] = {
        {"simulate sepia " + dir + "good.bmp " + dir + "x.bmp", "Unknown simulation mode: sepia"},
        {"simulate invert " + dir + "good.bmp " + dir + "x.gif",
         "must end in .bmp, .jpg, .jpeg or .png"},
        {"simulate invert " + dir + "missing.bmp " + dir + "x.bmp", "missing.bmp"},
        {"simulate invert " + dir + "cut.bmp " + dir + "x.bmp", "The file is truncated."},
        {"simulate invert " + dir + "notes.bmp " + dir + "x.bmp",
         "neither a BMP, a JPEG nor a PNG"},
        {"simulate invert " + dir + "good.bmp " + dir + "no-such-folder/x.bmp", "Cannot write"},
        {"simulate invert " + dir + "good.bmp", "needs a mode, an input file and an output file"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
    }
    EXPECT_EQ(ReadFile(dir + "x.bmp"), "");
}

// Neither a device nor a pipe is read: /dev/zero would fill the memory, a pipe without a
// writer would never answer.
TEST(CliSimulate, SpecialFilesAreRefusedWithoutHangingOrAborting) {
    const std::string dir = ScratchDir();
    const std::string fifo = dir + "fifo.bmp";
    const std::string pngFifo = dir + "fifo.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(pngFifo.c_str(), 0600), 0);
    for (const std::string& input : {fifo, pngFifo, std::string("/dev/zero")}) {
        const CliRun run = RunCli("simulate invert " + input + " " + dir + "x.bmp");
        EXPECT_EQ(run.status, 2) << input;
        EXPECT_NE(run.err.find("not a regular file"), std::string::npos)
            << input << ": " << run.err;
    }
}

// With the disk full (a file-size limit, its signal ignored as a shell may have it) the run
// fails with the system's reason and the existing output keeps its bytes.
TEST(CliSimulate, AFullDiskFailsAndKeepsTheOldOutput) {
    const std::string dir = ScratchDir();
    WriteFile(dir + "big.bmp", NoisyBmp(60U, 60U));
    for (const std::string output : {"kept.bmp", "kept.png"}) {
        WriteFile(dir + output, "old bytes");
        // ulimit -f counts blocks of 512 bytes; a random picture does not compress below it.
        const CliRun run = RunCli("simulate invert " + dir + "big.bmp " + dir + output,
                                  "trap '' XFSZ; ulimit -f 1; ");
        EXPECT_EQ(run.status, 2) << output;
        EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
        EXPECT_EQ(ReadFile(dir + output), "old bytes") << output;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find(output + "."), std::string::npos)
                << entry.path();
    }
}

// The file-size limit's signal would end the program mid-save; it is an error like a full disk,
// with a message, whether or not the shell ignores the signal.
TEST(CliSimulate, TheFileSizeLimitIsAnErrorThatLeavesNoFile) {
    const std::string dir = ScratchDir() + "limit/";
    std::filesystem::create_directory(dir);
    WriteFile(dir + "big.bmp", NoisyBmp(60U, 60U));
    for (const std::string setUp : {"ulimit -f 1; ", "trap '' XFSZ; ulimit -f 1; "}) {
        for (const std::string output : {"kept.bmp", "kept.jpg", "kept.png"}) {
            WriteFile(dir + output, "old bytes");
            const CliRun run = RunCli("simulate invert " + dir + "big.bmp " + dir + output, setUp);
            EXPECT_EQ(run.status, 2) << setUp << output;
            EXPECT_NE(run.err.find("File too large"), std::string::npos) << setUp << run.err;
            EXPECT_EQ(ReadFile(dir + output), "old bytes") << setUp << output;
            std::filesystem::remove(dir + output);
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << setUp;
    }
}

// A name the folder takes is written, however little room it leaves for a temporary name.
TEST(CliSimulate, OutputNamesOfTheLongestLengthAreWritten) {
    const std::string dir = ScratchDir();
    WriteFile(dir + "small.bmp", NoisyBmp(8U, 8U));
    std::string japanese;
    for (int i = 0; i < 83; ++i)
        japanese += "\xE6\x97\xA5"; // 249 bytes of three-byte characters
    for (const std::string& name : {std::string(251, 'n') + ".bmp", japanese + ".png"}) {
        const CliRun run = RunCli("simulate grayscale " + dir + "small.bmp " + dir + name);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(std::filesystem::is_regular_file(dir + name)) << name.size();
    }
}

// Saves killed at moments spread over a whole run leave the complete output or none, never a
// temporary file; over an existing output they leave it old or complete, and the next save
// takes along what a kill in its last step may have left.
TEST(CliSimulate, SavesKilledAtAnyMomentLeaveNoFileBehind) {
    const std::string dir = ScratchDir() + "kills/";
    std::filesystem::create_directory(dir);
    WriteFile(dir + "in.bmp", NoisyBmp(1200U, 1200U));
    const auto start = [&dir](const std::string& output) {
        const std::string in = dir + "in.bmp";
        const std::string out = dir + output;
        const char* argv[] = {TINTWISE_CLI, "simulate", "invert", in.c_str(), out.c_str(), nullptr};
        pid_t child = -1;
        EXPECT_EQ(posix_spawn(&child, TINTWISE_CLI, nullptr, nullptr,
                              const_cast<char* const*>(argv), environ),
                  0);
        return child;
    };
    const auto finish = [](pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
    };
    const auto names = [&dir] {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            found.insert(entry.path().filename().string());
        return found;
    };
    // A whole run, for the moments to kill at and the output a complete save gives. A JPEG is
    // encoded straight into the file: much of its run is the save.
    const auto began = std::chrono::steady_clock::now();
    for (const std::string output : {"out.bmp", "out.jpg"})
        finish(start(output));
    const auto run = (std::chrono::steady_clock::now() - began) / 2;
    const std::string complete[] = {ReadFile(dir + "out.bmp"), ReadFile(dir + "out.jpg")};
    const std::string old = "old bytes";

    constexpr int kKills = 30;
    for (const bool replacing : {false, true}) {
        for (int i = 0; i < 2 * kKills; ++i) {
            const std::string output = i % 2 == 0 ? "out.bmp" : "out.jpg";
            if (replacing)
                WriteFile(dir + output, old);
            else
                std::filesystem::remove(dir + output);
            const pid_t child = start(output);
            std::this_thread::sleep_for(run * (i / 2 + 1) / (kKills + 1));
            kill(child, SIGKILL);
            finish(child);
            const std::string now = ReadFile(dir + output);
            EXPECT_TRUE(now == complete[i % 2] || now == (replacing ? old : ""))
                << "kill " << i << " left " << now.size() << " bytes";
            if (!replacing) {
                for (const std::string& name : names())
                    EXPECT_TRUE(name == "in.bmp" || name == "out.bmp" || name == "out.jpg")
                        << name << " left by kill " << i;
            }
        }
    }
    for (const std::string output : {"out.bmp", "out.jpg"})
        finish(start(output));
    EXPECT_EQ(names(), (std::set<std::string>{"in.bmp", "out.bmp", "out.jpg"}));
}

TEST(CliHelp, DocumentsCommandsAndOptions) {
    const CliRun run = RunCli("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* word :
         {"contrast", "--cvd", "--level", "--large", "simulate", "cataracts", "Exit status"}) {
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
}

} // namespace

// Every mode converts the picture as the per-pixel routines do, whether the program converts
// it in place or into an image of its own, and writes the BMP headers as it read them.
TEST(CliSimulate, EveryModeGivesThePerPixelResult) {
    const std::string dir = ScratchDir();
    constexpr int kWidth = 61, kHeight = 37; // rows with padding
    std::string input = NoisyBmp(kWidth, kHeight);
    input.replace(38, 8, "\x13\x0B\0\0\x13\x0B\0\0", 8); // 72 dpi, not Qt's default
    WriteFile(dir + "noise.bmp", input);
    std::string pixels = PixelsOfBmp(input, kWidth, kHeight);
    const auto view = [](std::string& bytes) {
        return tw::BgrView{reinterpret_cast<std::uint8_t*>(bytes.data()), kWidth, kHeight,
                           kWidth * 3};
    };
    for (tw::SimulationMode mode : tw::kSimulationModes) {
        const std::string name(tw::SimulationModeName(mode));
        std::string expected(pixels.size(), '\0');
        tw::ConvertImageReference(mode, view(pixels), view(expected));
        const CliRun run = RunCli("simulate " + name + " " + dir + "noise.bmp " + dir + "out.bmp");
        ASSERT_EQ(run.status, 0) << name << ": " << run.err;
        const std::string output = ReadFile(dir + "out.bmp");
        EXPECT_EQ(output.substr(0, 54), input.substr(0, 54)) << name;
        EXPECT_EQ(output.size(), input.size()) << name;
        EXPECT_TRUE(PixelsOfBmp(output, kWidth, kHeight) == expected) << name;
    }
}

// A partial deficiency: severity 1 is the dichromacy as before, 0 the picture itself, and
// between them what the per-colour blend gives.
TEST(CliSimulate, SeverityBlendsTheDichromacyWithThePicture) {
    const std::string dir = ScratchDir();
    constexpr int kWidth = 23, kHeight = 11;
    const std::string input = NoisyBmp(kWidth, kHeight);
    WriteFile(dir + "severity.bmp", input);
    std::string pixels = PixelsOfBmp(input, kWidth, kHeight);
    std::string dichromat(pixels.size(), '\0');
    tw::ConvertImageReference(
        tw::SimulationMode::Deuteranopia,
        {reinterpret_cast<std::uint8_t*>(pixels.data()), kWidth, kHeight, kWidth * 3},
        {reinterpret_cast<std::uint8_t*>(dichromat.data()), kWidth, kHeight, kWidth * 3});
    std::string blended = pixels;
    for (std::size_t i = 0; i < blended.size(); i += 3) {
        const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(pixels[i + k]); };
        const tw::TColor seen =
            tw::AnomalousColor(tw::ColorFromRGB(byte(2), byte(1), byte(0)), 1, 0.6);
        blended[i] = static_cast<char>(tw::BlueOf(seen));
        blended[i + 1] = static_cast<char>(tw::GreenOf(seen));
        blended[i + 2] = static_cast<char>(tw::RedOf(seen));
    }
    const std::pair<const char*, const std::string*> cases[] = {
        {"1", &dichromat}, {"0", &pixels}, {"0.6", &blended}, {".6", &blended}};
    for (const auto& [severity, expected] : cases) {
        const CliRun run = RunCli("simulate deuteranopia " + dir + "severity.bmp " + dir +
                                  "out.bmp --severity " + severity);
        ASSERT_EQ(run.status, 0) << severity << ": " << run.err;
        EXPECT_TRUE(PixelsOfBmp(ReadFile(dir + "out.bmp"), kWidth, kHeight) == *expected)
            << severity;
    }
    for (const char* bad : {"1.5", "-0.1", "abc", "nan", "0.5x", "' '"}) {
        const CliRun run = RunCli("simulate deuteranopia " + dir + "severity.bmp " + dir +
                                  "out.bmp --severity " + bad);
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_NE(run.err.find("--severity takes a number from 0 to 1"), std::string::npos)
            << bad << ": " << run.err;
    }
    const CliRun other =
        RunCli("simulate grayscale " + dir + "severity.bmp " + dir + "out.bmp --severity 0.5");
    EXPECT_EQ(other.status, 2);
    EXPECT_NE(other.err.find("protanopia, deuteranopia and tritanopia only"), std::string::npos);
}

TEST(CliContrast, SeverityNamesTheAnomaliesAndOneChangesNothing) {
    const CliRun plain = RunCli("contrast 777 fff --cvd");
    EXPECT_EQ(RunCli("contrast 777 fff --cvd --severity 1").out, plain.out);
    EXPECT_EQ(RunCli("contrast 777 fff --format json --severity 1.0").out,
              RunCli("contrast 777 fff --format json").out);

    const CliRun run = RunCli("contrast red green --cvd --severity 0.6");
    EXPECT_EQ(run.status, 0) << run.err;
    for (const char* label : {"\nProtanomaly-The contrast ratio is: 1.0:1\n",
                              "\nDeuteranomaly-The contrast ratio is: 1.7:1\n",
                              "\nTritanomaly-The contrast ratio is: 1.4:1\n"}) {
        EXPECT_NE(run.out.find(label), std::string::npos) << label << run.out;
    }
    EXPECT_EQ(run.out.find("Protanopia"), std::string::npos);

    const CliRun none = RunCli("contrast red green --cvd --severity 0");
    EXPECT_NE(none.out.find("\nProtanomaly-The contrast ratio is: 1.3:1\n"), std::string::npos)
        << "severity 0 sees the pair as it is";

    const QJsonObject json =
        ParseObject(RunCli("contrast red green --format json --severity 0.6").out);
    EXPECT_EQ(json["severity"].toDouble(), 0.6);
    EXPECT_EQ(At(json, {"simulations", "deuteranomaly", "ratioText"}).toString(), "1.7:1");
    EXPECT_FALSE(At(json, {"simulations"}).toObject().contains("deuteranopia"));

    const std::string file = ScratchDir() + "severity.txt";
    WriteFile(file, "red green\n");
    EXPECT_EQ(RunCli("contrast --batch " + file + " --cvd --severity 0.6").out,
              "1: #FF0000 on #008000: 1.3:1; AA fail, AAA fail, large AA fail, large AAA fail, "
              "non-text fail; protanomaly 1.0:1; deuteranomaly 1.7:1; tritanomaly 1.4:1\n");
}
