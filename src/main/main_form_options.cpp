// The main window's options and commands: stay on top, the font, help, the image windows, and
// the hints in the status bar and on the keyboard paths of the hex fields.

#include "main/main_form.h"

#include "about/about_form.h"
#include "acc/acc_edit.h"
#include "acc/acc_labeled_edit.h"
#include "acc/acc_mask_edit.h"
#include "i18n/ini_file.h"
#include "i18n/translation.h"
#include "main/error_box.h"
#include "simulation/form_img_convert.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFontDialog>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QStatusBar>
#include <QUrl>

namespace tw {
namespace {

// Only these kinds of address are handed to the desktop; never a program or a script.
bool IsOpenableScheme(const QString& scheme) {
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto" || scheme == u"file";
}

} // namespace

void TMainForm::mnuOnTopClick() {
    SetStaysOnTop(mnuOnTop->isChecked());
}

void TMainForm::SetStaysOnTop(bool onTop) {
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    // Changing the flags of a shown window hides it.
    if (visible)
        show();
}

// The image-file window, modal; meanwhile the main window does not stay on top of it.
void TMainForm::mnuSelIMGClick() {
    SetStaysOnTop(false);
    const auto reapply = qScopeGuard([this] { mnuOnTopClick(); });
    TfrmIMGConvert window(this);
    window.setFont(font());
    window.exec();
}

// The about window, modal over the main window, in the active language.
void TMainForm::mnuAboutClick() {
    SetStaysOnTop(false);
    const auto reapply = qScopeGuard([this] { mnuOnTopClick(); });
    TAboutForm about(this);
    about.setFont(font());
    about.TransPath = TranslationPath();
    about.LoadINI();
    about.exec();
}

void TMainForm::mnuFontClick() {
    QFont current = font();
    current.setPointSize(DefFont);
    bool confirmed = false;
    const QFont chosen =
        QFontDialog::getFont(&confirmed, current, this, {}, QFontDialog::ScalableFonts);
    if (!confirmed)
        return;
    setFont(chosen);
    DefFont = chosen.pointSize();
    for (QWidget* field : std::initializer_list<QWidget*>{edtNormal_LT, edtNormal_LT2, edtNormal2,
                                                          edtDeutera, edtProta, edtTrita}) {
        QFont bold = field->font();
        bold.setBold(true);
        field->setFont(bold);
    }
    UpdateSettings([this, &chosen](IniFile& settings) {
        const QString section = QStringLiteral("Font");
        settings.WriteInteger(section, QStringLiteral("Charset"), FontCharset);
        settings.WriteString(section, QStringLiteral("Name"), chosen.family());
        settings.WriteInteger(section, QStringLiteral("Size"), DefFont);
    });
    ArrangeControls();
}

void TMainForm::mnuHelp1Click() {
    // The user guide beside the program, unless the translation names another address.
    const QString guide =
        QUrl::fromLocalFile(APPDir + QStringLiteral("docs/index.html")).toString();
    const QString address = GetTranslation(QStringLiteral("docurl"), guide).trimmed();
    if (address.isEmpty())
        return;
    QUrl url(address);
    // A path, absolute or relative to the program's folder, is a local file.
    if (url.scheme().isEmpty())
        url = QUrl::fromLocalFile(QDir(APPDir).absoluteFilePath(address));
    if (!url.isValid() || !IsOpenableScheme(url.scheme()) || !QDesktopServices::openUrl(url))
        ShowErrorBox(this, QStringLiteral("The help page cannot be opened: %1").arg(address));
}

void TMainForm::chkExpandEnter(QWidget* control) {
    StatusBar1->showMessage(control->statusTip());
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 || watched == Edit2) {
        // Enter inserts nothing; it applies the hex text again.
        const auto* key =
            event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            ApplyHexText(watched == Edit1 ? Fore() : Back());
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        chkExpandEnter(static_cast<QWidget*>(watched));
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tw
