#include "app/no_multiple_boot.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "support/message_box.h"
#include "support/qt_application.h"

#include <QDir>
#include <QScopeGuard>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {
namespace {

TEST(MutexNameTest, FollowsTheExecutableFileName) {
    const struct {
        const char* path;
        QString expected;
    } cases[] = {
        {"/usr/bin/tintwise", "htws_100 - tintwise:TApplication MutexObject"},
        {"/opt/TINTWISE.EXE", "htws_100 - Tintwise:TApplication MutexObject"},
        {"/a/b/TintWise.portable.exe", "htws_100 - Tintwise:TApplication MutexObject"},
        {"/a/b/tintwise-copy", "htws_100 - tintwise-copy:TApplication MutexObject"},
        {"/a/back\\slash", "htws_100 - backslash:TApplication MutexObject"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(MutexName(QString::fromUtf8(c.path)), c.expected);
    }
    const QString longName = MutexName(QStringLiteral("/x/") + QString(300, u'N'));
    EXPECT_EQ(longName.size(), 260);
    EXPECT_TRUE(longName.startsWith(QStringLiteral("htws_100 - Nnnn")));
}

class NoMultipleBootTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureApplication(); }
    void SetUp() override { qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8()); }

    QTemporaryDir runtime_;
    const QString name_ = MutexName(QStringLiteral("/usr/bin/tintwise"));
};

TEST_F(NoMultipleBootTest, OnlyTheFirstOfOneNameRuns) {
    NoMultipleBoot first(name_);
    EXPECT_FALSE(first.AlreadyRunning());
    EXPECT_TRUE(NoMultipleBoot(name_).AlreadyRunning());
    EXPECT_FALSE(
        NoMultipleBoot(MutexName(QStringLiteral("/usr/bin/tintwise-copy"))).AlreadyRunning());
}

TEST_F(NoMultipleBootTest, TheNameIsFreeAgainWhenTheFirstEnds) {
    { NoMultipleBoot first(name_); }
    EXPECT_FALSE(NoMultipleBoot(name_).AlreadyRunning());
}

TEST_F(NoMultipleBootTest, ALaterStartCallsTheFirstForward) {
    int calls = 0;
    NoMultipleBoot first(name_);
    first.Listen([&calls] { ++calls; });
    const NoMultipleBoot later(name_);
    ASSERT_TRUE(later.AlreadyRunning());
    later.CallRunningInstance();
    EXPECT_TRUE(QTest::qWaitFor([&calls] { return calls == 1; }));
}

// The launcher's activation token reaches the running instance, which needs it on Wayland to
// come to the front; what is not a token is never passed on.
TEST_F(NoMultipleBootTest, ALaterStartHandsOnItsActivationToken) {
    const auto restore = qScopeGuard([] { qunsetenv("XDG_ACTIVATION_TOKEN"); });
    NoMultipleBoot first(name_);
    QByteArray received;
    int calls = 0;
    first.Listen([&] {
        received = qgetenv("XDG_ACTIVATION_TOKEN");
        ++calls;
    });
    const NoMultipleBoot later(name_);
    const struct {
        QByteArray sent;
        QByteArray arrives;
    } cases[] = {
        {"sway-4f2a_1:9/x=", "sway-4f2a_1:9/x="},
        {"evil\nset DISPLAY", ""},
        {QByteArray(300, 'a'), ""},
    };
    for (const auto& c : cases) {
        qunsetenv("XDG_ACTIVATION_TOKEN");
        const int before = calls;
        qputenv("XDG_ACTIVATION_TOKEN", c.sent);
        later.CallRunningInstance();
        qunsetenv("XDG_ACTIVATION_TOKEN");
        ASSERT_TRUE(QTest::qWaitFor([&] { return calls == before + 1; })) << c.sent.data();
        EXPECT_EQ(received, c.arrives) << c.sent.data();
    }
}

// The lock belongs to one desktop session: the same user's session on another display starts
// its own instance; another screen of the same display does not.
TEST_F(NoMultipleBootTest, EachDisplayRunsItsOwn) {
    const QByteArray display = qgetenv("DISPLAY");
    const auto restore = qScopeGuard([&display] { qputenv("DISPLAY", display); });
    qputenv("DISPLAY", ":7");
    NoMultipleBoot local(name_);
    EXPECT_FALSE(local.AlreadyRunning());
    qputenv("DISPLAY", ":8");
    NoMultipleBoot remote(name_);
    EXPECT_FALSE(remote.AlreadyRunning());
    for (const char* same : {":7", ":7.1", "unix:7"}) {
        qputenv("DISPLAY", same);
        EXPECT_TRUE(NoMultipleBoot(name_).AlreadyRunning()) << same;
    }
}

// Without a private folder there is no lock; the start says why in a message and runs on.
TEST_F(NoMultipleBootTest, AnUnusablePrivateFolderIsReportedInAMessage) {
    QTemporaryDir temporary;
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    const auto restore = qScopeGuard([&oldTemporary] { qputenv("TMPDIR", oldTemporary); });
    qputenv("TMPDIR", temporary.path().toUtf8());
    const QString own = temporary.filePath(QStringLiteral("tintwise-%1").arg(geteuid()));
    ASSERT_TRUE(QDir().mkdir(own));
    ASSERT_EQ(chmod(runtime_.path().toUtf8().constData(), 0755), 0);
    ASSERT_EQ(chmod(own.toUtf8().constData(), 0755), 0);

    const NoMultipleBoot boot(name_);
    EXPECT_FALSE(boot.AlreadyRunning());
    const QString shown = test::MessageBoxTextOf([&boot] { boot.ReportProblem(nullptr); });
    EXPECT_TRUE(shown.contains(own)) << shown.toStdString();
    EXPECT_EQ(shown, boot.Problem());
}

// A first instance that does not listen yet (still starting) must not hold the later start up:
// the call gives up after its connect timeout of two seconds rather than waiting for an
// answer, and leaves no call behind for when the first starts listening.
TEST_F(NoMultipleBootTest, CallingAFirstThatDoesNotListenYetReturns) {
    NoMultipleBoot first(name_);
    const NoMultipleBoot later(name_);
    QElapsedTimer clock;
    clock.start();
    later.CallRunningInstance();
    // A generous bound: a hang, not a slow machine, is what it catches.
    EXPECT_LT(clock.elapsed(), 10'000);

    int calls = 0;
    first.Listen([&calls] { ++calls; });
    QTest::qWait(200);
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace tw
