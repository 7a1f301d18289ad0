#include "about/about_form.h"

#include "about/about_page.h"
#include "about/about_page_accessible.h"
#include "about/version.h"
#include "controls/error_box.h"
#include "i18n/translation.h"
#include "platform/desktop_links.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tw {
namespace {

QAccessibleInterface* AboutPageInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("tw::TAboutBrowser"))
        return new AboutPageAccessible(*static_cast<TAboutBrowser*>(object));
    return nullptr;
}

} // namespace

TAboutBrowser::TAboutBrowser(QWidget* parent) : QTextBrowser(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(AboutPageInterface);
        return true;
    }();
    (void)installed;
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // The keyboard moves a caret through the text, so a screen reader reads it line by line.
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
}

QVariant TAboutBrowser::loadResource(int type, const QUrl& name) {
    // res://<program path>/TWS is the embedded 32 x 32 picture; nothing is read from disk.
    if (name.scheme().compare(QLatin1String("res"), Qt::CaseInsensitive) == 0) {
        if (type == QTextDocument::ImageResource && name.path().endsWith(QLatin1String("/TWS")))
            return QImage(QStringLiteral(":/TWS"));
        return {};
    }
    return {};
}

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(420, 399);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    WB1 = new TAboutBrowser(Panel2);
    WB1->setObjectName(QStringLiteral("WB1"));
    auto* browserLayout = new QVBoxLayout(Panel2);
    browserLayout->setContentsMargins(0, 0, 0, 0);
    browserLayout->addWidget(WB1);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    BitBtn1 = new QPushButton(GetTranslation(QStringLiteral("ok"), QStringLiteral("OK")), Panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setMinimumSize(73, 25);
    BitBtn1->setDefault(true);
    // The style's margins around the button, not the edge of the window.
    auto* buttonLayout = new QHBoxLayout(Panel1);
    buttonLayout->addStretch();
    buttonLayout->addWidget(BitBtn1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel2);
    layout->addWidget(Panel1);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(WB1, &QTextBrowser::anchorClicked, this, &TAboutForm::WB1BeforeNavigate2);
    BitBtn1->setFocus();
}

void TAboutForm::LoadINI() {
    WB1->clear();
    const AboutTexts texts = ReadAboutTexts(TransPath);
    setWindowTitle(texts.caption);
    WB1->setAccessibleName(texts.caption);
    WB1->setHtml(BuildAboutPage(AboutTemplate(), texts, GetVersionText(),
                                QCoreApplication::applicationFilePath()));
}

void TAboutForm::WB1BeforeNavigate2(const QUrl& url) {
    const QString address = url.toString();
    if (address.toLower() == QLatin1String("about:blank")) {
        WB1->clear();
        return;
    }
    if (platform::OpenLink(url))
        return;
    ShowWarningBox(this, GetTranslation(QStringLiteral("about_refused"),
                                        QStringLiteral("Only web and mail addresses are opened "
                                                       "from this page. This address is not "
                                                       "opened: %1"))
                             .arg(address));
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tintwise-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace tw
