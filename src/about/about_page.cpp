#include "about/about_page.h"

#include "i18n/translation.h"

#include <QFile>

namespace tw {

AboutTexts ReadAboutTexts(const QString& path) {
    const TranslationFile file(path);
    AboutTexts texts;
    const auto read = [&file](const char* section, const char* key, QString& value) {
        value = file.Read(QLatin1String(section), QLatin1String(key), value);
    };
    read("HTML", "Charset", texts.charset);
    read("HTML", "Lang", texts.lang);
    read("Translations", "aboutwnd", texts.caption);
    read("Translations", "versiontext", texts.versionText);
    read("Translations", "abouttext", texts.aboutText);
    read("Translations", "address_group", texts.addressGroup);
    read("Translations", "en_ver", texts.enVer);
    read("Translations", "en_mail", texts.enMail);
    read("Translations", "en_website", texts.enWebsite);
    read("Translations", "HUEW", texts.huew);
    read("Translations", "translator_name", texts.translatorName);
    read("Translations", "translator_mail", texts.translatorMail);
    read("Translations", "translator_site", texts.translatorSite);
    return texts;
}

QString EscapeHtml(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            escaped += QLatin1String("&amp;");
            break;
        case u'<':
            escaped += QLatin1String("&lt;");
            break;
        case u'>':
            escaped += QLatin1String("&gt;");
            break;
        case u'"':
            escaped += QLatin1String("&quot;");
            break;
        case u'\'':
            escaped += QLatin1String("&#39;");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QString AboutTemplate() {
    QFile file(QStringLiteral(":/ABOUT"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString BuildAboutPage(const QString& pageTemplate, const AboutTexts& texts, const QString& version,
                       const QString& programPath) {
    QString page = pageTemplate;
    page.replace(QLatin1String("%charset%"), EscapeHtml(texts.charset), Qt::CaseInsensitive);
    page.replace(QLatin1String("%lang%"), EscapeHtml(texts.lang), Qt::CaseInsensitive);

    const QString crlf = QStringLiteral("\r\n");
    const auto link = [](const QString& target, const QString& text) {
        return QStringLiteral("<a href=\"%1\">%2</a>").arg(target, text);
    };
    const QString heading = EscapeHtml(texts.versionText + version);
    const QString enMail = EscapeHtml(texts.enMail);
    const QString enWebsite = EscapeHtml(texts.enWebsite);
    const QString huew = EscapeHtml(texts.huew);

    page += crlf + QStringLiteral("<h1><img src=\"res://%1/TWS\" height=\"32\" width=\"32\" "
                                  "alt=\"TWS Icon\" />%2</h1>")
                       .arg(EscapeHtml(programPath), heading);
    page += crlf + QLatin1String("<hr />");
    page += crlf + QStringLiteral("<p>%1</p>").arg(EscapeHtml(texts.aboutText));
    page += crlf + QStringLiteral("<h2>%1</h2>").arg(EscapeHtml(texts.addressGroup));
    page += crlf + QLatin1String("<dl>");
    page +=
        crlf + QStringLiteral("<dt>%1</dt><dd>Mail: %2</dd>")
                   .arg(EscapeHtml(texts.enVer), link(QLatin1String("mailto:") + enMail, enMail));
    page += QStringLiteral("<dd>Website: %1</dd>").arg(link(enWebsite, enWebsite));
    page += crlf + QLatin1String("<dt>HUE-W</dt>");
    page += QStringLiteral("<dd>Website: %1</dd>").arg(link(huew, huew));
    if (!texts.translatorName.isEmpty())
        page += crlf + QStringLiteral("<dt>%1</dt>").arg(EscapeHtml(texts.translatorName));
    if (!texts.translatorMail.isEmpty()) {
        const QString mail = EscapeHtml(texts.translatorMail);
        page +=
            QStringLiteral("<dd>Mail: %1</dd>").arg(link(QLatin1String("mailto:") + mail, mail));
    }
    if (!texts.translatorSite.isEmpty()) {
        const QString site = EscapeHtml(texts.translatorSite);
        page += QStringLiteral("<dd>Website: %1</dd>").arg(link(site, site));
    }
    page += crlf + QLatin1String("</dl></body></html>");
    return page;
}

} // namespace tw
