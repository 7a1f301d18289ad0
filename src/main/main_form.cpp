#include "main/main_form.h"

#include "i18n/ini_file.h"
#include "i18n/language_list.h"
#include "i18n/settings_file.h"
#include "i18n/translation.h"
#include "main/error_box.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <stdexcept>

namespace tw {
namespace {

const QString kFont = QStringLiteral("Font");
const QString kWindow = QStringLiteral("Window");
const QString kOptions = QStringLiteral("Options");

} // namespace

TMainForm::TMainForm(const QString& executablePath, QWidget* parent) : QMainWindow(parent) {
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

void TMainForm::FormCreate(const QString& executablePath) {
    const QFileInfo executable(executablePath);
    APPDir = executable.absolutePath() + u'/';
    TransDir = APPDir + QStringLiteral("Lang/");
    const bool languageMenu = QFileInfo::exists(TransDir + QStringLiteral("Default.ini"));
    mnuLang->menuAction()->setVisible(languageMenu);
    SetTranslationPath(languageMenu
                           ? TransDir + QStringLiteral("Default.ini")
                           : APPDir + executable.completeBaseName() + QStringLiteral(".ini"));
    SPath = SettingsFilePath();

    IniFile settings(SPath);
    if (settings.StoredInOtherEncoding())
        settings.UpdateFile();
    ReadSettings(settings);

    QFont regular = font();
    regular.setPointSize(9);
    edtNormal_T->setFont(regular);
    edtNormal_T2->setFont(regular);
    QFont bold = font();
    bold.setPointSize(14);
    bold.setBold(true);
    edtNormal_LT->setFont(bold);
    edtNormal_LT2->setFont(bold);

    if (languageMenu)
        LangList = LanguageFiles(TransDir);
    ApplyTranslation(true);
}

void TMainForm::ReadSettings(const IniFile& settings) {
    FontCharset =
        static_cast<std::uint8_t>(settings.ReadInteger(kFont, QStringLiteral("Charset"), 0));
    QFont windowFont(settings.ReadString(kFont, QStringLiteral("Name"), QStringLiteral("Arial")));
    const int size = settings.ReadInteger(kFont, QStringLiteral("Size"), 9);
    windowFont.setPointSize(size > 0 ? size : 9);
    setFont(windowFont);
    DefFont = windowFont.pointSize();
    FJColor->setFont(windowFont);
    BColor->setFont(windowFont);

    // Centred in the work area by the window's size as created; a stored place is used as it is.
    adjustSize();
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    move(
        settings.ReadInteger(kWindow, QStringLiteral("Left"), workArea.width() / 2 - width() / 2),
        settings.ReadInteger(kWindow, QStringLiteral("Top"), workArea.height() / 2 - height() / 2));

    mnuOnTop->setChecked(settings.ReadBool(kOptions, QStringLiteral("Stayontop"), false));
    mnuHSVSlider->setChecked(settings.ReadBool(kOptions, QStringLiteral("HSVSlider"), false));
    mnuRGBSlider->setChecked(settings.ReadBool(kOptions, QStringLiteral("RGBSlider"), false));
    mnuOnTopClick();
}

// Until the measured layout exists, the slider options decide which grids show and the window
// takes the size of its contents.
void TMainForm::ArrangeControls() {
    grdFRGB->setVisible(mnuRGBSlider->isChecked());
    grdBRGB->setVisible(mnuRGBSlider->isChecked());
    grdFHSV->setVisible(mnuHSVSlider->isChecked());
    grdBHSV->setVisible(mnuHSVSlider->isChecked());
}

void TMainForm::mnuOnTopClick() {
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, mnuOnTop->isChecked());
    // Changing the flags of a shown window hides it.
    if (visible)
        show();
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

void TMainForm::UpdateSettings(const std::function<void(IniFile&)>& write) const {
    if (SPath.isEmpty())
        return;
    IniFile settings(SPath);
    write(settings);
    settings.UpdateFile();
}

} // namespace tw
