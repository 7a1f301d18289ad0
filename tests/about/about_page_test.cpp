// The about page as text: the rows, the optional translator entries, the escaping, the template's
// placeholders, and the texts read from a translation file.

#include "about/about_page.h"
#include "about/version.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tw {
namespace {

const QString kProgram = QStringLiteral("/opt/tw/bin/tintwise");

// What the builder appends after the template, for the given texts.
QString Rows(const AboutTexts& texts, const QString& version = QStringLiteral("1.2.0.3")) {
    return BuildAboutPage(QStringLiteral("T"), texts, version, kProgram).mid(1);
}

TEST(AboutPage, DefaultsGiveEveryRowWithItsLineBreaks) {
    const QString expected = QStringLiteral(
        "\r\n<h1><img src=\"res:///opt/tw/bin/tintwise/TWS\" height=\"32\" width=\"32\" "
        "alt=\"TWS Icon\" />Tintwise version:1.2.0.3</h1>"
        "\r\n<hr />"
        "\r\n<p>Tintwise checks the contrast of text and background colours against WCAG 2.0 and "
        "shows how colours look with colour-vision deficiencies. It is developed by the Tintwise "
        "project.</p>"
        "\r\n<h2>E-Mail &amp; Web site address</h2>"
        "\r\n<dl>"
        "\r\n<dt>The Tintwise project (English version):</dt><dd>Mail: "
        "<a href=\"mailto:tintwise@example.org\">tintwise@example.org</a></dd>"
        "<dd>Website: <a href=\"https://tintwise.example.org/\">https://tintwise.example.org/"
        "</a></dd>"
        "\r\n<dt>HUE-W</dt><dd>Website: <a href=\"https://example.org/\">https://example.org/"
        "</a></dd>"
        "\r\n</dl></body></html>");
    EXPECT_EQ(Rows(AboutTexts{}), expected);
}

TEST(AboutPage, TranslatorEntriesAppearOnlyWhenSet) {
    const QString organisation = QStringLiteral(
        "<dt>HUE-W</dt><dd>Website: <a href=\"https://example.org/\">https://example.org/</a>"
        "</dd>");
    struct Case {
        const char* name;
        const char* site;
        const char* mail;
        const char* expectedTail; // between the organisation's entry and the list's end
    };
    const Case cases[] = {
        {"", "", "", ""},
        {"", "", "t@example.org",
         "<dd>Mail: <a href=\"mailto:t@example.org\">t@example.org</a></dd>"},
        {"Kei", "", "", "\r\n<dt>Kei</dt>"},
        {"Kei", "https://k.example/", "k@example.org",
         "\r\n<dt>Kei</dt><dd>Mail: <a href=\"mailto:k@example.org\">k@example.org</a></dd>"
         "<dd>Website: <a href=\"https://k.example/\">https://k.example/</a></dd>"},
        {"", "https://k.example/", "",
         "<dd>Website: <a href=\"https://k.example/\">https://k.example/</a></dd>"},
    };
    for (const Case& c : cases) {
        AboutTexts texts;
        texts.translatorName = QString::fromUtf8(c.name);
        texts.translatorSite = QString::fromUtf8(c.site);
        texts.translatorMail = QString::fromUtf8(c.mail);
        const QString expected = organisation + QString::fromUtf8(c.expectedTail) +
                                 QStringLiteral("\r\n</dl></body></html>");
        EXPECT_TRUE(Rows(texts).endsWith(expected))
            << c.name << "|" << c.site << "|" << c.mail << "\n"
            << Rows(texts).toStdString();
    }
}

TEST(AboutPage, TranslationTextsAreShownAsTextNotMarkup) {
    struct Case {
        QString AboutTexts::*field;
        const char* value;
        const char* expectedPart;
    };
    const Case cases[] = {
        {&AboutTexts::aboutText, "<b>bold</b>", "<p>&lt;b&gt;bold&lt;/b&gt;</p>"},
        {&AboutTexts::versionText, "Version ", "alt=\"TWS Icon\" />Version 1.2.0.3</h1>"},
        {&AboutTexts::versionText, "a&b\"c'<", "/>a&amp;b&quot;c&#39;&lt;1.2.0.3</h1>"},
        {&AboutTexts::addressGroup, "Mail & Web", "<h2>Mail &amp; Web</h2>"},
        {&AboutTexts::enVer, "<i>x</i>", "<dt>&lt;i&gt;x&lt;/i&gt;</dt>"},
        {&AboutTexts::translatorName, "O'Neil & Co", "<dt>O&#39;Neil &amp; Co</dt>"},
        // Link targets are escaped like the text: a quote cannot end the attribute.
        {&AboutTexts::enMail, "a\"b'c&d<e>",
         "<a href=\"mailto:a&quot;b&#39;c&amp;d&lt;e&gt;\">a&quot;b&#39;c&amp;d&lt;e&gt;</a>"},
        {&AboutTexts::enWebsite, "https://x.example/?a=1&b=\"><script>",
         "<a href=\"https://x.example/?a=1&amp;b=&quot;&gt;&lt;script&gt;\">"},
        {&AboutTexts::huew, "https://o.example/'onclick='x",
         "<a href=\"https://o.example/&#39;onclick=&#39;x\">"},
        {&AboutTexts::translatorSite, "https://t.example/\"",
         "<a href=\"https://t.example/&quot;\">"},
        {&AboutTexts::translatorMail, "t@x\"", "<a href=\"mailto:t@x&quot;\">t@x&quot;</a>"},
    };
    for (const Case& c : cases) {
        AboutTexts texts;
        texts.*c.field = QString::fromUtf8(c.value);
        EXPECT_TRUE(Rows(texts).contains(QString::fromUtf8(c.expectedPart)))
            << c.value << "\n"
            << Rows(texts).toStdString();
    }
}

TEST(AboutPage, WithoutVersionTheHeadingIsTheVersionTextAlone) {
    EXPECT_TRUE(Rows(AboutTexts{}, QString())
                    .contains(QStringLiteral("alt=\"TWS Icon\" />Tintwise version:</h1>")));
}

TEST(AboutPage, ProgramPathIsEscapedInTheIconAddress) {
    const QString page =
        BuildAboutPage(QString(), AboutTexts{}, QStringLiteral("1"), QStringLiteral("/a&b\"/tw"));
    EXPECT_TRUE(page.contains(QStringLiteral("src=\"res:///a&amp;b&quot;/tw/TWS\"")));
}

TEST(AboutPage, CharsetAndLanguageLandInTheirFourPlaces) {
    AboutTexts texts;
    texts.charset = QStringLiteral("shift_jis");
    texts.lang = QStringLiteral("ja");
    const QString page =
        BuildAboutPage(AboutTemplate(), texts, QStringLiteral("1.2.0.3"), kProgram);
    for (const char* part :
         {"<?xml version=\"1.0\" encoding=\"shift_jis\"?>",
          "content=\"text/html;charset=shift_jis\"", "xml:lang=\"ja\" lang=\"ja\"",
          "http-equiv=\"Content-Language\" content=\"ja\""})
        EXPECT_TRUE(page.contains(QString::fromUtf8(part))) << part;
    EXPECT_FALSE(page.contains(u'%'));
}

TEST(AboutPage, PlaceholdersAreReplacedInAnyLetterCase) {
    AboutTexts texts;
    texts.charset = QStringLiteral("utf-8");
    texts.lang = QStringLiteral("de");
    const QString page = BuildAboutPage(QStringLiteral("%CHARSET%|%Lang%|%charset%|%LANG%"), texts,
                                        QStringLiteral("1"), kProgram);
    EXPECT_TRUE(page.startsWith(QStringLiteral("utf-8|de|utf-8|de\r\n<h1>")));
}

TEST(AboutPage, TemplateIsXhtmlStrictWithCrLfEndingInsideTheBody) {
    const QString page = AboutTemplate();
    EXPECT_TRUE(
        page.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"%charset%\"?>\r\n")));
    EXPECT_TRUE(
        page.contains(QStringLiteral("\"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                                     "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\"")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("</head>\r\n<body>")));
    EXPECT_EQ(page.count(u'\n'), page.count(QStringLiteral("\r\n")));
}

TEST(AboutTexts, ReadFromTheTranslationFileOrDefaults) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Japanese.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // With a byte-order mark, keys in another letter case, translator keys empty.
    file.write("\xEF\xBB\xBF[translations]\r\nABOUTWND=\xE6\x83\x85\xE5\xA0\xB1\r\n"
               "VersionText=Version:\r\nHUEW=https://o.example/\r\ntranslator_mail=\r\n"
               "[html]\r\ncharset=shift_jis\r\nLANG=ja\r\n");
    file.close();
    const AboutTexts texts = ReadAboutTexts(path);
    EXPECT_EQ(texts.caption, QString::fromUtf8("\xE6\x83\x85\xE5\xA0\xB1"));
    EXPECT_EQ(texts.versionText, QStringLiteral("Version:"));
    EXPECT_EQ(texts.huew, QStringLiteral("https://o.example/"));
    EXPECT_EQ(texts.charset, QStringLiteral("shift_jis"));
    EXPECT_EQ(texts.lang, QStringLiteral("ja"));
    EXPECT_EQ(texts.aboutText, AboutTexts{}.aboutText);
    EXPECT_TRUE(texts.translatorMail.isEmpty());

    const AboutTexts missing = ReadAboutTexts(dir.filePath(QStringLiteral("none.ini")));
    EXPECT_EQ(missing.caption, QStringLiteral("About"));
    EXPECT_EQ(missing.enMail, AboutTexts{}.enMail);
}

TEST(Version, IsTheProjectVersionInFourParts) {
    EXPECT_EQ(GetVersionText(), QStringLiteral(TINTWISE_PROJECT_VERSION));
    EXPECT_EQ(GetVersionText().split(u'.').size(), 4);
}

} // namespace
} // namespace tw
