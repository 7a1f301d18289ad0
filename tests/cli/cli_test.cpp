// Runs the real tintwise-cli binary and checks what a script would see.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

CliRun RunCli(const std::string& arguments) {
    const std::string errFile = testing::TempDir() + "cli_stderr.txt";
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

TEST(CliContrast, ColourBlindLinesWithCvd) {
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

TEST(CliHelp, DocumentsCommandsAndOptions) {
    const CliRun run = RunCli("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* word : {"contrast", "--cvd", "--level", "--large", "Exit status"}) {
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
}

} // namespace
