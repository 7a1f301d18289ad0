#pragma once
// The about page: the template with the texts of the translation file, assembled in memory.

#include <QString>

namespace tw {

// The texts of the page as the translation file gives them, raw (not yet escaped).
struct AboutTexts {
    QString charset = QStringLiteral("utf-8");
    QString lang = QStringLiteral("en");
    QString caption = QStringLiteral("About");
    QString versionText = QStringLiteral("Tintwise version:");
    QString aboutText = QStringLiteral(
        "Tintwise checks the contrast of text and background colours against WCAG 2.0 and shows "
        "how colours look with colour-vision deficiencies. It is developed by the Tintwise "
        "project.");
    QString addressGroup = QStringLiteral("E-Mail & Web site address");
    QString enVer = QStringLiteral("The Tintwise project (English version):");
    QString enMail = QStringLiteral("tintwise@example.org");
    QString enWebsite = QStringLiteral("https://tintwise.example.org/");
    QString huew = QStringLiteral("https://example.org/");
    QString translatorName;
    QString translatorMail;
    QString translatorSite;
};

// The texts of the translation file at path; a missing file or key gives the default.
AboutTexts ReadAboutTexts(const QString& path);

// & < > " ' as character references, for text and attribute values alike.
QString EscapeHtml(const QString& text);

// The template (CR LF line ends, ending inside the body).
QString AboutTemplate();

// The whole page: the template with %charset% and %lang% replaced in any letter case, the icon
// addressed as res://<programPath>/TWS, the heading (versionText and version joined without a
// blank), the paragraph and the address list.
QString BuildAboutPage(const QString& pageTemplate, const AboutTexts& texts, const QString& version,
                       const QString& programPath);

} // namespace tw
