// Runs the real tintwise-cli binary and checks what a script would see.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <sys/wait.h>

namespace {

// ctest runs each test as a process of its own, several at once: every process keeps its
// files in a folder of its own, removed when the process ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = testing::TempDir() + "tintwise-cli-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a scratch folder in " + testing::TempDir());
        }
        path_ = pattern + "/";
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

const std::string& ScratchDir() {
    static const ScratchFolder folder;
    return folder.Path();
}

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

CliRun RunCli(const std::string& arguments) {
    const std::string errFile = ScratchDir() + "stderr.txt";
    const std::string command =
        std::string("LC_ALL=C ") + TINTWISE_CLI + " " + arguments + " 2>" + errFile;
    FILE* pipe = popen(command.c_str(), "r");
    CliRun run{-1, {}, {}};
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.out.append(buffer.data(), n);
    }
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    FILE* err = fopen(errFile.c_str(), "r");
    while ((n = fread(buffer.data(), 1, buffer.size(), err)) > 0) {
        run.err.append(buffer.data(), n);
    }
    fclose(err);
    return run;
}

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

// A 24-bit BMP file of 2 x 2 pixels, rows bottom-up and padded to 8 bytes, at 100 dpi as Qt
// writes it.
std::string TwoByTwoBmp(const std::array<std::uint8_t, 12>& bgrTopDown) {
    const auto le32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    };
    std::string bmp = "BM" + le32(70) + le32(0) + le32(54);
    bmp += le32(40) + le32(2) + le32(2) + std::string("\x01\x00\x18\x00", 4) + le32(0) + le32(16) +
           le32(3937) + le32(3937) + le32(0) + le32(0);
    for (int row : {1, 0}) {
        bmp.append(reinterpret_cast<const char*>(bgrTopDown.data()) + row * 6, 6);
        bmp.append(2, '\0');
    }
    return bmp;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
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
        {"simulate invert " + dir + "good.bmp " + dir + "x.png", "must end in .bmp, .jpg or .jpeg"},
        {"simulate invert " + dir + "missing.bmp " + dir + "x.bmp", "missing.bmp"},
        {"simulate invert " + dir + "cut.bmp " + dir + "x.bmp", "The file is truncated."},
        {"simulate invert " + dir + "notes.bmp " + dir + "x.bmp", "neither a BMP nor a JPEG"},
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

TEST(CliHelp, DocumentsCommandsAndOptions) {
    const CliRun run = RunCli("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* word :
         {"contrast", "--cvd", "--level", "--large", "simulate", "cataracts", "Exit status"}) {
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
}

} // namespace
