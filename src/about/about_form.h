#pragma once
// The about window: the icon, the version, a paragraph and the project's addresses, as a page
// built in memory. The page never navigates itself: its web and mail links go to the desktop.

#include <QDialog>
#include <QTextBrowser>

class QPushButton;
class QUrl;

namespace tw {

// Shows pages set from memory only; the program's icon comes from the embedded picture.
class TAboutBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit TAboutBrowser(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;
};

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);

    // Builds the page from the translation file at TransPath and sets the caption.
    void LoadINI();

    QString TransPath;
    QWidget* Panel1;
    QPushButton* BitBtn1;
    QWidget* Panel2;
    TAboutBrowser* WB1;

private:
    // Every link click: about:blank is shown inside, what the program's one rule for links allows
    // goes to the desktop, anything else is refused with a message.
    void WB1BeforeNavigate2(const QUrl& url);
};

// The program's icon in every size it ships, for the windows' title bars and task lists.
QIcon ProgramIcon();

} // namespace tw
