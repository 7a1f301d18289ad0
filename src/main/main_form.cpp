#include "main/main_form.h"

#include "color/round_value.h"
#include "controls/acc_edit.h"
#include "controls/acc_labeled_edit.h"
#include "controls/color_drop.h"
#include "controls/error_box.h"
#include "dpi/per_monitor_api.h"
#include "i18n/data_folder.h"
#include "i18n/language_list.h"
#include "i18n/translation.h"
#include "picker/pick_form.h"
#include "platform/whole_file.h"
#include "settings/ini_file.h"
#include "settings/settings_file.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <stdexcept>

namespace tw {
namespace {

// Calls exposed once, at the window's first exposure, and goes: by then the window manager has
// framed the window.
class FirstExposure : public QObject {
public:
    FirstExposure(QWindow* window, std::function<void()> exposed)
        : QObject(window), exposed_(std::move(exposed)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            deleteLater();
            QTimer::singleShot(0, parent(), exposed_);
        }
        return false;
    }

private:
    std::function<void()> exposed_;
};

const QString kFont = QStringLiteral("Font");
const QString kWindow = QStringLiteral("Window");
const QString kOptions = QStringLiteral("Options");

} // namespace

TMainForm::TMainForm(const QString& executablePath, QWidget* parent)
    : QMainWindow(parent), PickForm(std::make_unique<TPickForm>()) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QLatin1String(kDesignCaption));
    // A fixed single border with system menu and minimise button, sized by its contents.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    CreateControls();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ArrangeControls();
    // A failure here leaves the window open without the remaining set-up, as creation goes on.
    try {
        FormCreate(executablePath);
    } catch (const std::exception& error) {
        ShowErrorBox(this, QString::fromUtf8(error.what()));
    }
}

// The picker goes with the window; a pick still running gives the pointer back with it.
TMainForm::~TMainForm() = default;

void TMainForm::FormCreate(const QString& executablePath) {
    const QFileInfo executable(executablePath);
    APPDir = ProgramDataFolder(executablePath);
    TransDir = APPDir + QStringLiteral("Lang/");
    const bool languageMenu = QFileInfo::exists(TransDir + QStringLiteral("Default.ini"));
    mnuLang->menuAction()->setVisible(languageMenu);
    SetTranslationPath(languageMenu
                           ? TransDir + QStringLiteral("Default.ini")
                           : APPDir + executable.completeBaseName() + QStringLiteral(".ini"));
    SPath = SettingsFilePath();
    SelFore = true;

    // What a save cut short (a crash, a power cut) left beside the file.
    platform::RemoveStraySaveFiles(SPath);
    IniFile settings(SPath);
    if (settings.StoredInOtherEncoding())
        settings.UpdateFile();
    ReadSettings(settings);
    SetUpScaling();

    // The result fields keep the face they start with when the window font changes later.
    const auto setOwnFont = [this](QWidget* field, int points, bool bold) {
        QFont own = font();
        own.setPointSize(points);
        own.setBold(bold);
        field->setFont(own);
    };
    setOwnFont(edtNormal_T, 9, false);
    setOwnFont(edtNormal_T2, 9, false);
    setOwnFont(edtNormal_LT, 14, true);
    setOwnFont(edtNormal_LT2, 14, true);
    for (QWidget* field :
         std::initializer_list<QWidget*>{edtNormal2, edtProta, edtDeutera, edtTrita})
        setOwnFont(field, DefFont, false);

    Hex = QStringLiteral("Hex");
    RGB = QStringLiteral("RGB");
    if (languageMenu)
        LangList = LanguageFiles(TransDir);
    ApplyTranslation(true);
    mnuHexClick();
    CalcColor();
    Dither1 = 1;
    Dither2 = 1;
}

void TMainForm::ReadSettings(const IniFile& settings) {
    FontCharset =
        static_cast<std::uint8_t>(settings.ReadInteger(kFont, QStringLiteral("Charset"), 0));
    QFont windowFont(settings.ReadString(kFont, QStringLiteral("Name"), QStringLiteral("Arial")));
    const int size = settings.ReadInteger(kFont, QStringLiteral("Size"), 9);
    windowFont.setPointSize(size > 0 ? size : 9);
    setFont(windowFont);
    DefFont = windowFont.pointSize();
    for (const ColorSide* side : {&fore_, &back_})
        side->drop->SetFont(windowFont);

    mnuOnTop->setChecked(settings.ReadBool(kOptions, QStringLiteral("Stayontop"), false));
    mnuHSVSlider->setChecked(settings.ReadBool(kOptions, QStringLiteral("HSVSlider"), false));
    mnuRGBSlider->setChecked(settings.ReadBool(kOptions, QStringLiteral("RGBSlider"), false));
    // The slider options take effect in the layout; the groups start without HSV sliders.
    const bool sliders = mnuSlider->menuAction()->isChecked();
    ShowBackHSV(sliders);
    ShowForeHSV(sliders);
    mnuOnTopClick();

    // Centred in the work area by the window's size with its slider groups; a stored place is
    // used as it is. Left and Top are the frame's outer corner, as written on close: placing the
    // client area there would move the window by the frame's size on every start. The status
    // bar takes the font's height only when it handles its layout request: left to the event
    // loop, that resized the shown window before the window manager had placed its frame, and
    // the frame landed where the client area was asked to go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    adjustSize();
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint place(
        settings.ReadInteger(kWindow, QStringLiteral("Left"), workArea.width() / 2 - width() / 2),
        settings.ReadInteger(kWindow, QStringLiteral("Top"),
                             std::max(workArea.height() / 2 - height() / 2, workArea.top())));
    // Qt hands a place given before the first map to the window manager as the frame's or as
    // the client area's, depending on whether anything resized the window in between; once the
    // frame is known, a window off its place is put there.
    pendingPlace_ = place;
    centred_ = settings.ReadString(kWindow, QStringLiteral("Top"), QString()).isEmpty();
    move(place);
}

// Qt draws the window at the device pixel ratio of its screen: kept at its logical size, the
// window is rescaled in proportion. Widths are device pixels: OriW at the display DPI, CurW for
// the window's factor.
void TMainForm::SetUpScaling() {
    GetDisplayDpi(*this, scaling_.DefX, scaling_.DefY);
    GetDisplayScale(*this, scaling_.DefX, scaling_.DefY, scaling_.ScaleX, scaling_.ScaleY);
    scaling_.Widths.Start(RoundValue(width() * scaling_.DefX / dpi::kBaseDpi), scaling_.ScaleX);
    auto* watch = new DpiChangeWatch(this);
    // Shown on another screen than the one measured here, the window hears of it at once.
    connect(watch, &DpiChangeWatch::DpiChanged, this, &TMainForm::FormDpiChanged);
}

void TMainForm::FormDpiChanged(double dpiX, double dpiY) {
    scaling_.ScaleX = dpi::Factor(dpiX, scaling_.DefX);
    scaling_.ScaleY = dpi::Factor(dpiY, scaling_.DefY);
    scaling_.Widths.Rescale(scaling_.ScaleX);
    // The groups' width rule depends on ScaleY. The layout's logical size is the size for CurW
    // at the new pixel ratio; the window takes it again.
    ArrangeControls();
    layout()->activate();
    ResendSizeLimits(*this);
    adjustSize();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The window grows with its slider groups and font; once the new frame is known, it is
    // kept inside its screen.
    if (isVisible())
        QTimer::singleShot(0, this, &TMainForm::KeepOnScreen);
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (pendingPlace_ && windowHandle())
        windowHandle()->installEventFilter(new FirstExposure(windowHandle(), [this] {
            // Framed now; the window may have been put where only its client area belongs.
            const QPoint place = *pendingPlace_;
            pendingPlace_.reset();
            if (frameGeometry().topLeft() != place)
                move(place);
            // A stored place is used as it is; a centred window is kept inside the work area.
            if (centred_)
                KeepOnScreen();
        }));
}

void TMainForm::KeepOnScreen() {
    if (!isVisible() || isMinimized())
        return;
    const QRect area = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    QPoint place = frame.topLeft();
    place.setX(std::max(std::min(place.x(), area.right() + 1 - frame.width()), area.left()));
    place.setY(std::max(std::min(place.y(), area.bottom() + 1 - frame.height()), area.top()));
    if (place != frame.topLeft())
        move(place);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    try {
        FormCloseQuery();
    } catch (const std::exception& error) {
        ShowErrorBox(this, QString::fromUtf8(error.what()));
    }
    event->accept();
}

void TMainForm::FormCloseQuery() {
    UpdateSettings([this](IniFile& settings) {
        settings.WriteBool(kOptions, QStringLiteral("Stayontop"), mnuOnTop->isChecked());
        settings.WriteInteger(kWindow, QStringLiteral("Left"), x());
        settings.WriteInteger(kWindow, QStringLiteral("Top"), y());
        settings.WriteBool(kOptions, QStringLiteral("HSVSlider"), mnuHSVSlider->isChecked());
        settings.WriteBool(kOptions, QStringLiteral("RGBSlider"), mnuRGBSlider->isChecked());
    });
}

void TMainForm::UpdateSettings(const std::function<void(IniFile&)>& write) {
    if (SPath.isEmpty())
        return;
    // Called from handlers: a failed save is shown here, not left to the event loop.
    try {
        IniFile settings(SPath);
        write(settings);
        settings.UpdateFile();
    } catch (const std::exception& error) {
        ShowErrorBox(this, QString::fromUtf8(error.what()));
    }
}

} // namespace tw
