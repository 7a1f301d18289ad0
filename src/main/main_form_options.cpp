// The main window's options and commands: stay on top, the font, help, the image windows, and
// the hints in the status bar and on the keyboard paths of the hex fields.

#include "main/main_form.h"

#include "about/about_form.h"
#include "controls/acc_edit.h"
#include "controls/acc_labeled_edit.h"
#include "controls/acc_mask_edit.h"
#include "controls/capture_fault_message.h"
#include "controls/error_box.h"
#include "i18n/translation.h"
#include "platform/desktop_links.h"
#include "platform/window_system.h"
#include "settings/ini_file.h"
#include "views/area_chooser.h"
#include "views/conv_wnd_form.h"
#include "views/form_img_convert.h"
#include "views/sel_list_form.h"

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QFontDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

namespace tw {
namespace {

// The window list and the image-file window start from the main window's font and factors and
// lay themselves out for them.
template <class Window> void StartScaled(const TMainForm& owner, Window& window) {
    window.setFont(owner.font());
    window.DefFont = owner.FontSize();
    window.ScaleX = owner.DisplayScaling().ScaleX;
    window.ScaleY = owner.DisplayScaling().ScaleY;
    window.Dx = owner.DisplayScaling().DefX;
    window.Dy = owner.DisplayScaling().DefY;
    window.ResizeCtrls();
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

// The window list, modal; meanwhile the main window does not stay on top of it, and it gets its
// option back however the window ends.
void TMainForm::mnuSelListClick() {
    SetStaysOnTop(false);
    const auto reapply = qScopeGuard([this] { mnuOnTopClick(); });
    TfrmSelList window(this);
    StartScaled(*this, window);
    window.Execute();
}

// The image-file window, modal; meanwhile the main window does not stay on top of it.
void TMainForm::mnuSelIMGClick() {
    SetStaysOnTop(false);
    const auto reapply = qScopeGuard([this] { mnuOnTopClick(); });
    try {
        TfrmIMGConvert window(this);
        StartScaled(*this, window);
        window.exec();
    } catch (const std::exception& error) {
        ShowErrorBox(this, QString::fromUtf8(error.what()));
    }
}

// The screen lens, modal, with this window out of its way: hidden, and back however the lens
// closes. Where a window cannot know its place, the lens mirrors an area chosen first.
void TMainForm::mnuScreenClick() {
    if (RefuseWithoutScreenCopies(this))
        return;
    hide();
    // Hidden, this window does not count as open: closing the lens would be closing the last
    // window, and the program would end as soon as events run while the lens is torn down (a
    // conversion still finishing), before this window is back.
    const bool quitOnLastWindowClosed = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const auto back = qScopeGuard([this, quitOnLastWindowClosed] {
        show();
        QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed);
    });
    // Give the window time to leave the screen before the lens looks through it.
    QEventLoop pause;
    QTimer::singleShot(300, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);

    std::optional<QRect> mirrored;
    if (!platform::CurrentWindowSystem().Abilities().windowPlaces) {
        mirrored = ChooseScreenArea();
        if (!mirrored) {
            // Said only where the copy failed, not where the user gave up choosing.
            RefuseWithoutScreenCopies(this);
            return;
        }
    }

    TConvWndForm lens;
    QFont lensFont = font();
    lensFont.setPointSize(DefFont);
    lens.setFont(lensFont);
    lens.DefFont = DefFont;
    lens.Dx = scaling_.DefX;
    lens.Dy = scaling_.DefY;
    lens.ScaleX = scaling_.ScaleX;
    lens.ScaleY = scaling_.ScaleY;
    lens.Execute(1);
    if (mirrored)
        lens.SetMirrorArea(*mirrored);
    setEnabled(false);
    const auto enable = qScopeGuard([this] { setEnabled(true); });
    lens.ShowModal();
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
    scaling_.Widths.Rescale(scaling_.ScaleX);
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
    if (!platform::OpenLink(url))
        ShowErrorBox(this, QStringLiteral("The help page cannot be opened: %1").arg(address));
}

void TMainForm::chkExpandEnter(QWidget* control) {
    StatusBar1->showMessage(control->statusTip());
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fore_.hexEdit || watched == back_.hexEdit) {
        // Enter inserts nothing; it applies the hex text again.
        const auto* key =
            event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            ApplyHexText(watched == fore_.hexEdit ? fore_ : back_);
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        chkExpandEnter(static_cast<QWidget*>(watched));
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tw
