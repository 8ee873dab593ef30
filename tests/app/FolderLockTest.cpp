// The preferences folder's lock: one holder at a time, released when the holder ends.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/FolderLock.h"

namespace fs = std::filesystem;

TEST(FolderLock, OneHolderAtATimeAndFreeAgainWhenItEnds) {
    char tmpl[] = "/tmp/murkholt-lock-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    using Result = fileio::FolderLock::Result;

    fileio::FolderLock first, second;
    EXPECT_EQ(first.acquire(dir), Result::Locked);
    EXPECT_TRUE(first.held());
    EXPECT_EQ(second.acquire(dir), Result::Busy) << "a second holder in this process";
    EXPECT_FALSE(second.held());

    // Another process is turned away too, while this one holds the folder.
    pid_t child = fork();
    if (child == 0) {
        fileio::FolderLock other;
        _exit(other.acquire(dir) == Result::Busy ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    first.release();
    EXPECT_EQ(second.acquire(dir), Result::Locked);
    {
        // A holder that ends (as a killed process does) frees the folder.
        fileio::FolderLock scoped;
        second.release();
        EXPECT_EQ(scoped.acquire(dir), Result::Locked);
    }
    EXPECT_EQ(first.acquire(dir), Result::Locked);
    first.release();

    EXPECT_EQ(first.acquire(dir + "/missing"), Result::Failed) << "no folder, no lock file";
    EXPECT_EQ(first.acquire(""), Result::Failed);
    fs::remove_all(dir);
}
