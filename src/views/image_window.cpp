#include "views/image_window.h"

#include "acc/acc_control.h"
#include "color/round_value.h"
#include "dpi/per_monitor_api.h"
#include "i18n/translation.h"
#include "settings/ini_file.h"
#include "settings/settings_file.h"
#include "settings/window_place.h"
#include "views/image_view.h"
#include "views/simulated_images.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tw {

ImageWindow::ImageWindow(QWidget* owner, Qt::WindowFlags flags, const char* placeKey,
                         QSize designed)
    : QDialog(owner, flags), SPath(SettingsFilePath()), dpiWatch_(new DpiChangeWatch(this)),
      placeKey_(QString::fromLatin1(placeKey)), designed_(designed) {
    connect(dpiWatch_, &DpiChangeWatch::DpiChanged, this, &ImageWindow::FormDpiChanged);
}

void ImageWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ImageWindow::FormDpiChanged(double dpiX, double dpiY) {
    if (Dx <= 0 || Dy <= 0)
        return;
    ScaleX = dpiX / Dx;
    ScaleY = dpiY / Dy;
    ResizeCtrls();
    ResendSizeLimits(*this);
}

void ImageWindow::AssumeFactors() {
    if (Dx > 0 && Dy > 0)
        dpiWatch_->Assume(Dx * ScaleX, Dy * ScaleY);
}

QFontMetrics ImageWindow::ScaleFont() {
    AssumeFactors();
    return SetScaledFont(*this, DefFont, ScaleX, Dx);
}

QRect ImageWindow::StoredPlace() const {
    return ReadWindowPlace(IniFile(SPath), placeKey_, designed_,
                           QGuiApplication::primaryScreen()->availableGeometry());
}

void ImageWindow::WritePlace(QSize size) {
    IniFile settings(SPath);
    WriteWindowPlace(settings, placeKey_, QRect(pos(), size));
    settings.UpdateFile();
}

PictureBody LayOutPictureBody(QDialog& window, QWidget* strip, int stripHeight) {
    PictureBody body{new QScrollArea, new QScrollArea, new ImageView};
    body.strip->setObjectName(QStringLiteral("ScrollBox2"));
    body.strip->setFrameShape(QFrame::NoFrame);
    body.strip->setWidgetResizable(true);
    // Only the controls in the strip are Tab stops, not the strip itself.
    body.strip->setFocusPolicy(Qt::NoFocus);
    body.strip->setFixedHeight(stripHeight);
    body.strip->setWidget(strip);

    body.image->setObjectName(QStringLiteral("Image1"));
    body.picture->setObjectName(QStringLiteral("ScrollBox1"));
    // An empty picture area is no Tab stop: it would show and say nothing.
    body.picture->setFocusPolicy(Qt::NoFocus);
    body.picture->setWidget(body.image);

    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(body.strip);
    layout->addWidget(body.picture, 1);
    return body;
}

void OfferPicture(QScrollArea& picture, const QString& name) {
    picture.setFocusPolicy(Qt::StrongFocus);
    picture.setAccessibleName(name);
}

void TranslateSimulationGroup(QGroupBox* group, QComboBox* list, QAbstractButton* save,
                              QAbstractButton* preview) {
    group->setTitle(Translated("simulation", "Simulation"));
    SetCaption(save, "save", "&Save");
    SetCaption(preview, "preview", "&Preview");
    FillSimulationList(list);
    list->setCurrentIndex(0);
}

QString Translated(const char* key, const char* defaultText) {
    return GetTranslation(QString::fromLatin1(key), QString::fromLatin1(defaultText));
}

void SetCaption(QAbstractButton* button, const char* key, const char* defaultText) {
    const QString caption = Translated(key, defaultText);
    button->setText(caption);
    // Only a button with a fixed name of its own is read without its caption.
    const auto* control = dynamic_cast<const acc::AccControl*>(button);
    const bool named = control != nullptr && !control->AccName().isEmpty();
    const bool foreign = caption != QLatin1String(defaultText);
    button->setAccessibleDescription(named && foreign ? QString(caption).remove(u'&') : QString());
}

int CaptionWidth(const QFontMetrics& metrics, const QString& caption) {
    return RoundValue(metrics.horizontalAdvance(caption + QLatin1Char(' ')));
}

} // namespace tw
