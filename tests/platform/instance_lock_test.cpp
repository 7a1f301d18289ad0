#include "platform/instance_lock.h"

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tw::platform {
namespace {

TEST(InstanceLockTest, OneHolderAtATime) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.lock");
    {
        const InstanceLock first(path);
        EXPECT_EQ(first.State(), InstanceLock::Held);
        EXPECT_EQ(InstanceLock(path).State(), InstanceLock::Busy);
        EXPECT_EQ(InstanceLock(dir.filePath("b.lock")).State(), InstanceLock::Held);
    }
    EXPECT_EQ(InstanceLock(path).State(), InstanceLock::Held);
}

// A process that dies without cleaning up leaves its lock file behind, but not its lock.
TEST(InstanceLockTest, AKilledHolderDoesNotBlockTheNext) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.lock");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const InstanceLock held(path);
        const char state = held.State() == InstanceLock::Held ? 'h' : 'x';
        (void)!write(ready[1], &state, 1);
        pause();
        _exit(0);
    }
    char state = 0;
    ASSERT_EQ(read(ready[0], &state, 1), 1);
    ASSERT_EQ(state, 'h');
    EXPECT_EQ(InstanceLock(path).State(), InstanceLock::Busy);

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(InstanceLock(path).State(), InstanceLock::Held);
}

TEST(InstanceLockTest, ALinkInPlaceOfTheFileIsNotFollowed) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.lock");
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), path));
    EXPECT_EQ(InstanceLock(path).State(), InstanceLock::Unavailable);
    EXPECT_FALSE(QFile::exists(dir.filePath("elsewhere")));
}

} // namespace
} // namespace tw::platform
