// The about window with real clicks on its links: web and mail addresses reach the desktop's
// opener and the page stays, about:blank is shown inside, anything else is refused.

#include "about/about_form.h"
#include "about/version.h"
#include "support/message_box.h"
#include "support/qt_application.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace tw {
namespace {

// Stands in as the desktop's handler of the schemes it is registered for.
class Opener : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

class AboutFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &opener, "open");
    }
    void TearDown() override {
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

    // A window over a translation file whose translator entry links to site.
    void Open(const QByteArray& site) {
        const QString path = dir.filePath(QStringLiteral("t.ini"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Translations]\naboutwnd=About Tintwise\ntranslator_name=Kei\n"
                   "translator_site=" +
                   site + "\n");
        file.close();
        form.TransPath = path;
        form.LoadINI();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // Clicks the first link whose target is href, where it is drawn.
    void ClickLink(const QString& href) {
        QTextDocument* document = form.WB1->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.charFormat().anchorHref() != href)
                    continue;
                QTextCursor cursor(document);
                cursor.setPosition(fragment.position() + 1);
                form.WB1->ensureCursorVisible();
                const QPoint at = form.WB1->cursorRect(cursor).center();
                QTest::mouseClick(form.WB1->viewport(), Qt::LeftButton, {}, at);
                return;
            }
        }
        FAIL() << "no link to " << href.toStdString();
    }

    QString PageText() const { return form.WB1->toPlainText(); }

    struct Application {
        Application() { test::EnsureApplication(); }
    } app;
    QTemporaryDir dir;
    Opener opener;
    TAboutForm form;
};

TEST_F(AboutFormTest, WebAndMailLinksGoToTheDesktopAndThePageStays) {
    Open("https://kei.example/");
    EXPECT_EQ(form.windowTitle(), QStringLiteral("About Tintwise"));
    const QString heading = QStringLiteral("Tintwise version:") + GetVersionText();
    ASSERT_TRUE(PageText().contains(heading));

    for (const QString& href :
         {QStringLiteral("mailto:tintwise@example.org"), QStringLiteral("https://kei.example/")}) {
        opener.opened.clear();
        ClickLink(href);
        ASSERT_EQ(opener.opened.size(), 1) << href.toStdString();
        EXPECT_EQ(opener.opened[0], QUrl(href));
        EXPECT_TRUE(PageText().contains(heading));
        EXPECT_TRUE(form.isVisible());
    }
}

TEST_F(AboutFormTest, AboutBlankInAnyCaseIsShownInside) {
    Open("ABOUT:Blank");
    ClickLink(QStringLiteral("ABOUT:Blank"));
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(PageText().trimmed().isEmpty());
}

TEST_F(AboutFormTest, OtherAddressesAreRefusedWithAMessage) {
    for (const QByteArray& site :
         {QByteArray("file:///bin/sh"), QByteArray("/usr/bin/xterm"),
          QByteArray("javascript:alert(1)"), QByteArray("ftp://f.example/")}) {
        Open(site);
        opener.opened.clear();
        const QString message = test::MessageBoxTextOf([&] { ClickLink(QString::fromUtf8(site)); });
        EXPECT_TRUE(opener.opened.isEmpty()) << site.constData();
        EXPECT_TRUE(message.contains(QString::fromUtf8(site))) << message.toStdString();
        EXPECT_TRUE(PageText().contains(QStringLiteral("Tintwise version:")));
    }
}

// The page follows the program's one rule for links, the same as Help: a mail that attaches a
// file or a link to a program is refused, a local page is opened. The refusal is plain text.
TEST_F(AboutFormTest, LinksFollowTheSameRuleAsHelp) {
    const QString page = dir.filePath(QStringLiteral("guide.html"));
    QFile(page).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(QStringLiteral("/bin/sh"), dir.filePath(QStringLiteral("sh.html"))));
    const struct {
        QByteArray site;
        bool opened;
    } cases[] = {
        {"https://kei.example/", true},
        {"mailto:kei@example.org", true},
        {QUrl::fromLocalFile(page).toEncoded(), true},
        {"mailto:kei@example.org?attach=/etc/passwd", false},
        {"mailto:?attach=/etc/passwd", false},
        {"http:///etc/passwd", false},
        {QUrl::fromLocalFile(dir.filePath(QStringLiteral("sh.html"))).toEncoded(), false},
        {"file:///usr/share/applications/xterm.desktop", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.site.constData());
        Open(c.site);
        opener.opened.clear();
        const Qt::TextFormat format =
            test::MessageBoxFormatOf([&] { ClickLink(QString::fromUtf8(c.site)); });
        EXPECT_EQ(opener.opened.size(), c.opened ? 1 : 0);
        EXPECT_EQ(format, c.opened ? Qt::AutoText : Qt::PlainText);
    }
}

TEST_F(AboutFormTest, TheIconAddressShowsTheEmbeddedPicture) {
    Open("https://kei.example/");
    const QUrl icon(QStringLiteral("res://") + QCoreApplication::applicationFilePath() +
                    QStringLiteral("/TWS"));
    const QImage picture =
        form.WB1->loadResource(QTextDocument::ImageResource, icon).value<QImage>();
    EXPECT_EQ(picture.size(), QSize(32, 32));
    // What the page drew is that picture, not a placeholder.
    const QImage shown =
        form.WB1->document()->resource(QTextDocument::ImageResource, icon).value<QImage>();
    EXPECT_EQ(shown, picture);
    EXPECT_TRUE(
        form.WB1
            ->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("file:///etc/passwd")))
            .isNull());
}

// A screen reader finds a read-only document it can read, and follows the caret the keyboard
// moves through it.
TEST_F(AboutFormTest, ThePageIsADocumentAScreenReaderReads) {
    Open("https://example.org/");
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(form.WB1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->role(), QAccessible::Document);
    EXPECT_TRUE(page->state().readOnly);
    QAccessibleTextInterface* text = page->textInterface();
    ASSERT_NE(text, nullptr);
    const QString whole = text->text(0, text->characterCount());
    EXPECT_EQ(whole, PageText());
    EXPECT_TRUE(whole.contains(GetVersionText()));
    EXPECT_TRUE(whole.contains(QStringLiteral("Kei")));

    // The caret starts at the top; Down moves it a line on, as the reader hears it.
    form.WB1->setFocus();
    QTest::keyClick(form.WB1, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(text->cursorPosition(), 0);
    int start = -1, end = -1;
    const QString firstLine = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    EXPECT_FALSE(firstLine.trimmed().isEmpty());
    QTest::keyClick(form.WB1, Qt::Key_Down);
    EXPECT_GE(text->cursorPosition(), end);
    // Offsets and places agree: the first character lies where the page draws it.
    const QRect first = text->characterRect(0);
    EXPECT_EQ(text->offsetAtPoint(first.center()), 0);
}

TEST_F(AboutFormTest, OkClosesTheWindow) {
    Open("https://kei.example/");
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// The OK button keeps the style's margins from the window's edges, not a pixel or two.
TEST_F(AboutFormTest, TheOkButtonKeepsTheStylesMargins) {
    Open("https://kei.example/");
    const QRect button(form.BitBtn1->mapTo(&form, QPoint(0, 0)), form.BitBtn1->size());
    const QStyle* style = form.style();
    EXPECT_GE(form.width() - 1 - button.right(), style->pixelMetric(QStyle::PM_LayoutRightMargin));
    EXPECT_GE(form.height() - 1 - button.bottom(),
              style->pixelMetric(QStyle::PM_LayoutBottomMargin));
    EXPECT_GE(button.height(), form.BitBtn1->sizeHint().height());
}

} // namespace
} // namespace tw

#include "about_form_test.moc"
