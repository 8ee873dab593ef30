// Small file helpers shared by the tests that run the project's programs.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace filetest {

// The whole file as bytes; empty when it can't be read.
inline std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Relative paths of the regular files under a folder.
inline std::set<std::string> filesUnder(const std::filesystem::path& root) {
    std::set<std::string> names;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file())
            names.insert(std::filesystem::relative(it->path(), root).generic_string());
    return names;
}

// A fresh, empty folder per test under /tmp, and a way to run one of the project's programs in it.
class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/murkholt-tool-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Runs program with args inside the folder, after the environment assignments in env; returns its
    // exit code (-1 when it did not exit) and puts what it printed in out. The log is kept beside the
    // folder, so the folder holds only what the program wrote.
    int run(const std::string& program, const std::string& args, std::string& out,
            const std::string& env = "") {
        const std::filesystem::path log = dir.parent_path() / (dir.filename().string() + ".log");
        const std::string cmd = "cd '" + dir.string() + "' && " + env + " '" + program + "' " + args +
                                " > '" + log.string() + "' 2>&1";
        const int status = std::system(cmd.c_str());
        out = readAll(log);
        std::error_code ec;
        std::filesystem::remove(log, ec);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path dir;
};

} // namespace filetest
