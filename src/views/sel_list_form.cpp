#include "views/sel_list_form.h"

#include "color/round_value.h"
#include "controls/acc_button.h"
#include "controls/acc_combo_box.h"
#include "controls/acc_group_box.h"
#include "controls/capture_fault_message.h"
#include "controls/error_box.h"
#include "dpi/per_monitor_api.h"
#include "views/image_file_dialogs.h"
#include "views/image_view.h"

#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>

namespace tw {
namespace {

using platform::WindowId;
using platform::WindowSystem;

constexpr int kDesignWidth = 1059;
constexpr int kDesignHeight = 468;
constexpr int kMinimumWidth = 696;
constexpr int kMinimumHeight = 500;
constexpr int kTopStripHeight = 73;
// The window list's width at a scale factor of 1: room for a long title.
constexpr int kWindowListWidth = 450;
// How long the chosen window, and the desktop, get to come to the front and draw themselves.
constexpr int kWindowWaitMs = 1000;
constexpr int kDesktopWaitMs = 2000;

template <class W> W* Named(const char* name, QWidget* parent) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Keeps processing events until more than ms milliseconds have passed.
void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms + 1, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

TfrmSelList::TfrmSelList(QWidget* owner)
    : ImageWindow(owner, Qt::WindowFlags(), "SelList", QSize(kDesignWidth, kDesignHeight)) {
    CreateControls();
    SetAccessibility();
    FormCreate(owner);
}

void TfrmSelList::CreateControls() {
    setObjectName(QStringLiteral("frmSelList"));
    setSizeGripEnabled(true);

    // The top strip: the boxes place the controls, ResizeCtrls gives them their sizes.
    auto* strip = new QWidget;
    gbWndList = Named<TAccGroupBox>("gbWndList", strip);
    ComboBox1 = Named<TAccComboBox>("ComboBox1", gbWndList);
    gbSimulation = Named<TAccGroupBox>("gbSimulation", strip);
    ComboBox2 = Named<TAccComboBox>("ComboBox2", gbSimulation);
    btnSave = Named<TAccButton>("btnSave", gbSimulation);
    btnPreview = Named<TAccButton>("btnPreview", gbSimulation);
    btnSave->setEnabled(false);
    // Enter in a list must not press a button behind the user's back.
    btnSave->setAutoDefault(false);
    btnPreview->setAutoDefault(false);
    auto* windowRow = new QHBoxLayout(gbWndList);
    windowRow->addWidget(ComboBox1, 1);
    auto* simulationRow = new QHBoxLayout(gbSimulation);
    simulationRow->addWidget(ComboBox2, 1);
    simulationRow->addWidget(btnSave);
    simulationRow->addWidget(btnPreview);
    auto* stripRow = new QHBoxLayout(strip);
    // The strip scrolls rather than squeeze its groups when the window is narrow.
    stripRow->setSizeConstraint(QLayout::SetMinimumSize);
    stripRow->setContentsMargins(4, 0, 4, 0);
    stripRow->addWidget(gbWndList);
    stripRow->addWidget(gbSimulation);
    stripRow->addStretch(1);
    // The picture's scroll box is a stop of the Tab key: its arrow keys scroll.
    const PictureBody body = LayOutPictureBody(*this, strip, kTopStripHeight);
    ScrollBox2 = body.strip;
    ScrollBox1 = body.picture;
    Image1 = body.image;

    SaveDialog1 = ImageFileDialog("SaveDialog1", QFileDialog::AcceptSave, this);

    connect(btnPreview, &QPushButton::clicked, this, &TfrmSelList::btnPreviewClick);
    connect(btnSave, &QPushButton::clicked, this, &TfrmSelList::btnSaveClick);
}

// The names a screen reader announces, in every language, and the links a client follows
// from one control to the next.
void TfrmSelList::SetAccessibility() {
    gbWndList->SetAccName(QStringLiteral("WindowList Groupbox"));
    gbWndList->SetCtrlNext(gbSimulation);
    gbWndList->SetCtrlRight(gbSimulation);
    gbWndList->SetCtrlFirstChild(ComboBox1);
    gbWndList->SetCtrlLastChicl(ComboBox1);

    ComboBox1->SetAccName(QStringLiteral("WindowList Combobox"));
    ComboBox1->SetCtrlNext(ComboBox2);
    ComboBox1->SetCtrlRight(ComboBox2);

    gbSimulation->SetAccName(QStringLiteral("Simuration Groupbox"));
    gbSimulation->SetCtrlLeft(gbWndList);
    gbSimulation->SetCtrlFirstChild(ComboBox2);
    gbSimulation->SetCtrlLastChicl(btnPreview);

    ComboBox2->SetAccName(QStringLiteral("Simuration Combobox"));
    ComboBox2->SetCtrlNext(btnSave);
    ComboBox2->SetCtrlRight(btnSave);
    ComboBox2->SetCtrlPrev(ComboBox1);
    ComboBox2->SetCtrlLeft(ComboBox1);

    btnSave->SetAccName(QStringLiteral("Save Button"));
    btnSave->SetCtrlNext(btnPreview);
    btnSave->SetCtrlPrev(ComboBox2);
    btnSave->SetCtrlLeft(ComboBox2);
    btnSave->SetCtrlRight(btnSave);

    btnPreview->SetAccName(QStringLiteral("Preview Button"));
    btnPreview->SetCtrlPrev(btnSave);
    btnPreview->SetCtrlLeft(btnSave);
}

void TfrmSelList::FormCreate(QWidget* owner) {
    // This window is not shown yet, so it never lists itself; the main window is left out.
    WindowSystem& windows = platform::CurrentWindowSystem();
    std::vector<WindowId> excluded;
    if (owner && owner->window()->internalWinId())
        excluded.push_back(static_cast<WindowId>(owner->window()->internalWinId()));
    std::vector<platform::TopLevelWindow> topLevels = windows.TopLevelWindows();
    for (platform::TopLevelWindow& window : topLevels) {
        switch (windows.ChoiceOf(window.id)) {
        case platform::WindowChoice::None:
            break;
        case platform::WindowChoice::InDialog:
            window.title = Translated("wnd_choose", "Choose a window...");
            break;
        case platform::WindowChoice::AsBefore:
            window.title = Translated("wnd_chosen", "The window chosen last");
            break;
        }
    }
    // On Wayland the windows have ids of the backend's own: the program's windows are known by
    // its application id instead.
    for (const platform::TopLevelWindow& window : topLevels) {
        if (!window.className.isEmpty() && window.className == QGuiApplication::desktopFileName())
            excluded.push_back(window.id);
    }
    WndList = BuildWindowList(windows.DesktopWindow(), topLevels, excluded);
    for (const TWnd& entry : WndList)
        ComboBox1->addItem(ItemText(entry));
    ComboBox1->setCurrentIndex(WndList.empty() ? -1 : 0);
    if (WndList.empty()) {
        btnSave->setEnabled(false);
        btnPreview->setEnabled(false);
    }

    const QRect place = StoredPlace();
    move(place.topLeft());
    resize(place.size().expandedTo(QSize(kMinimumWidth, kMinimumHeight)));
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    setWindowTitle(Translated("wnd_list", "Window list"));
    gbWndList->setTitle(Translated("sel_wnd", "Select window"));
    TranslateSimulationGroup(gbSimulation, ComboBox2, btnSave, btnPreview);
    ResizeCtrls();
    ComboBox1->setFocus();
}

void TfrmSelList::ResizeCtrls() {
    const QFontMetrics metrics = ScaleFont();
    const int h = RoundValue(metrics.height());

    ComboBox1->setFixedWidth(ScaledLogicalLength(*this, kWindowListWidth, ScaleX, Dx));
    // Never narrower than its longest simulation's name in the window's font.
    ComboBox2->setFixedWidth(
        std::max(ScaledLogicalLength(*this, 150, ScaleX, Dx), ComboBox2->sizeHint().width()));
    const int comboHeight = std::max(ComboBox1->sizeHint().height(), h + 2);
    ComboBox1->setFixedHeight(comboHeight);
    ComboBox2->setFixedHeight(comboHeight);
    // A button is never narrower than its style needs to show its caption whole.
    const int m =
        std::max({CaptionWidth(metrics, btnPreview->text()), CaptionWidth(metrics, btnSave->text()),
                  btnPreview->sizeHint().width(), btnSave->sizeHint().width()});
    for (TAccButton* button : {btnPreview, btnSave})
        button->setFixedSize(m, comboHeight);

    // The group boxes take what their captions and frames need from the style.
    QWidget* strip = ScrollBox2->widget();
    strip->layout()->activate();
    ScrollBox2->setFixedHeight(strip->minimumSizeHint().height() + 8);
    setMinimumWidth(std::max(kMinimumWidth, strip->minimumSizeHint().width() + 50));
}

int TfrmSelList::Execute() {
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    loop.exec(QEventLoop::DialogExec);
    return result();
}

void TfrmSelList::btnPreviewClick() {
    const int index = ComboBox1->currentIndex();
    if (index < 0 || index >= static_cast<int>(WndList.size()))
        return;
    const TWnd entry = WndList[static_cast<size_t>(index)];
    // The capture and its variants are kept until another window is chosen.
    if (entry.hWindow != FBMPs.hWindow) {
        FBMPs = TBMPs{};
        FBMPs.Title = entry.Title;
        FBMPs.hWindow = entry.hWindow;
        if (!CaptureWindow())
            return;
    } else if (FBMPs.N_BMP.isNull() && !CaptureWindow()) {
        return;
    }
    if (const QImage* picture = PreviewImage(FBMPs, ComboBox2->currentIndex(), this))
        ShowPicture(*picture);
}

bool TfrmSelList::CaptureWindow() {
    WindowSystem& windows = platform::CurrentWindowSystem();
    bool captured = false;
    try {
        if (!windows.WindowExists(FBMPs.hWindow)) {
            ShowMessage("wnd_notfound", "The selected window cannot be found.");
            RemoveEntry();
            return false;
        }
        // The desktop by its window, not by its title: a window of another program may be
        // called "Desktop" too.
        const bool desktop = FBMPs.hWindow == windows.DesktopWindow();
        if (desktop) {
            if (RefuseWithoutScreenCopies(this))
                return false;
            captured = CaptureDesktop(windows);
        } else if (windows.ChoiceOf(FBMPs.hWindow) != platform::WindowChoice::None) {
            captured = CaptureChosenWindow(windows);
        } else if (!windows.Abilities().copiesWindows) {
            ShowMessage("wnd_nocopy", "This desktop does not tell programs where its windows "
                                      "are, so Tintwise cannot capture a single window here. "
                                      "Choose Desktop to capture the whole screen.");
            return false;
        } else {
            captured = CaptureTopLevel(windows);
        }
    } catch (const std::exception& error) {
        ComeBack();
        ShowErrorBox(this, QString::fromUtf8(error.what()));
        return false;
    }
    ComeBack();
    return captured;
}

bool TfrmSelList::CaptureTopLevel(WindowSystem& windows) {
    const WindowId target = FBMPs.hWindow;
    if (windows.IsMinimised(target))
        windows.RestoreWindow(target);
    windows.SetAbsoluteForegroundWindow(target);
    StepAside();
    Wait(kWindowWaitMs);

    // The window may have been closed while this one stepped aside.
    const std::optional<QRect> outer = windows.OuterRect(target);
    if (!outer) {
        ComeBack();
        ShowMessage("wnd_notfound", "The selected window cannot be found.");
        RemoveEntry();
        return false;
    }
    if (outer->x() + outer->width() <= 0 || outer->y() + outer->height() <= 0) {
        ComeBack();
        ShowMessage("fail_wndsize", "Please change the window to a visible state.");
        RemoveEntry();
        return false;
    }
    std::optional<QImage> image = windows.CopyWindow(target, *outer);
    if (!image) {
        ComeBack();
        if (windows.WindowExists(target))
            ShowMessage("fail_getdc", "The device context was not able to be acquired.");
        else
            ShowMessage("wnd_notfound", "The selected window cannot be found.");
        RemoveEntry();
        return false;
    }
    FBMPs.N_BMP = std::move(*image);
    return true;
}

bool TfrmSelList::CaptureDesktop(WindowSystem& windows) {
    const WindowId desktop = FBMPs.hWindow;
    const std::optional<QRect> outer = windows.OuterRect(desktop);
    if (!outer)
        return false;
    StepAside();
    windows.ShowDesktop(true);
    Wait(kDesktopWaitMs);
    std::optional<QImage> image = windows.CopyWindow(desktop, *outer);
    // The other windows come back before anything else is shown.
    windows.ShowDesktop(false);
    if (!image) {
        ComeBack();
        // A desktop that refused or failed to give its screen says why.
        if (!RefuseWithoutScreenCopies(this))
            ShowMessage("fail_getdc", "The device context was not able to be acquired.");
        RemoveEntry();
        return false;
    }
    FBMPs.N_BMP = std::move(*image);
    return true;
}

// The desktop's dialog chooses the window and the desktop copies it wherever it stands, so this
// window stays. A chooser the user closed is no failure.
bool TfrmSelList::CaptureChosenWindow(WindowSystem& windows) {
    std::optional<QImage> image = windows.CopyWindow(FBMPs.hWindow, QRect());
    if (!image) {
        if (windows.CaptureFaultHere() != platform::CaptureFault::Cancelled &&
            !RefuseWithoutScreenCopies(this))
            ShowMessage("fail_getdc", "The device context was not able to be acquired.");
        return false;
    }
    FBMPs.N_BMP = std::move(*image);
    return true;
}

void TfrmSelList::StepAside() {
    steppedAside_ = true;
    hide();
    QWidget* owner = parentWidget();
    if (!owner)
        return;
    if (platform::CurrentWindowSystem().Abilities().restoresMinimised)
        owner->window()->showMinimized();
    else
        owner->window()->hide();
}

void TfrmSelList::ComeBack() {
    if (QWidget* owner = parentWidget(); owner && steppedAside_) {
        QWidget* main = owner->window();
        main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
        main->show();
    }
    steppedAside_ = false;
    show();
    raise();
    platform::CurrentWindowSystem().ActivateWindow(*this);
}

void TfrmSelList::ShowMessage(const char* key, const char* defaultText) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                    Translated(key, defaultText), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.setFont(font());
    box.exec();
}

void TfrmSelList::RemoveEntry() {
    const auto gone = std::find_if(WndList.begin(), WndList.end(), [this](const TWnd& entry) {
        return entry.hWindow == FBMPs.hWindow;
    });
    if (gone == WndList.end())
        return;
    ComboBox1->removeItem(static_cast<int>(gone - WndList.begin()));
    WndList.erase(gone);
    ComboBox1->setCurrentIndex(WndList.empty() ? -1 : 0);
}

void TfrmSelList::ShowPicture(const QImage& picture) {
    // The capture holds the window's device pixels: shown one to one, not enlarged by the
    // screen's ratio. Saving keeps them all.
    QImage shown = picture;
    shown.setDevicePixelRatio(Image1->devicePixelRatioF());
    Image1->SetPicture(shown);
    // What the view shows, for a screen reader: "Title: Simulation".
    const QString shows = FBMPs.Title + QStringLiteral(": ") + ComboBox2->currentText();
    Image1->setAccessibleName(shows);
    OfferPicture(*ScrollBox1, shows);
    btnSave->setEnabled(true);
}

void TfrmSelList::btnSaveClick() {
    SaveImageAs(SaveDialog1, Image1->Picture());
}

void TfrmSelList::done(int result) {
    FBMPs = TBMPs{};
    try {
        WriteSettings();
    } catch (const std::exception& error) {
        ShowErrorBox(this, QString::fromUtf8(error.what()));
    }
    QDialog::done(result);
}

void TfrmSelList::WriteSettings() {
    WritePlace(size());
}

} // namespace tw
