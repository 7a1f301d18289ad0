#pragma once
// Runs the real tintwise-cli binary as a script would, and keeps the files of a test process in
// a folder of its own.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <sys/wait.h>

namespace tw::test {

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

inline const std::string& ScratchDir() {
    static const ScratchFolder folder;
    return folder.Path();
}

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// shellSetUp runs in the shell before the program, for limits the program inherits.
inline CliRun RunCli(const std::string& arguments, const std::string& shellSetUp = {}) {
    const std::string errFile = ScratchDir() + "stderr.txt";
    const std::string command =
        shellSetUp + std::string("LC_ALL=C ") + TINTWISE_CLI + " " + arguments + " 2>" + errFile;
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

inline std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace tw::test
