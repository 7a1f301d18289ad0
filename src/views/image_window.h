#pragma once
// What the image windows (screen lens, window list, image-file window) share: the factors they
// are laid out for and the font scaled by them, the new layout when the window's screen gets
// another DPI, captions in the active language, and their place and size in the settings file;
// and what the window list and the image-file window share besides: the picture below a strip
// of controls, and the simulation group.

#include <QDialog>
#include <QFontMetrics>
#include <QRect>
#include <QString>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QScrollArea;

namespace tw {

class DpiChangeWatch;
class ImageView;

class ImageWindow : public QDialog {
    Q_OBJECT

public:
    // Lays the controls out for the font size DefFont scaled by ScaleX.
    virtual void ResizeCtrls() = 0;

    QString SPath;

    // Display scaling, copied from the main window before it opens.
    double ScaleX = 1, ScaleY = 1; // the factors over Dx and Dy
    double Dx = 0, Dy = 0;         // the display's DPI; 0 before the main window tells it
    int DefFont = 9;

protected:
    // placeKey names the window's place and size in the settings file (placeKey_Left, ...);
    // without them it opens at its designed size. Throws when the settings file has no place (no
    // documents folder).
    ImageWindow(QWidget* owner, Qt::WindowFlags flags, const char* placeKey, QSize designed);

    // Escape does not close the window list or the image-file window; the lens takes its keys
    // first and closes on it.
    void keyPressEvent(QKeyEvent* event) override;

    // A new DPI: new factors over Dx and Dy, and the controls laid out again in the window's
    // size in device pixels.
    virtual void FormDpiChanged(double dpiX, double dpiY);
    // Tells the watch which DPI the factors were made for, when they are known.
    void AssumeFactors();
    // The start of ResizeCtrls: the factors assumed and the font scaled; the font's metrics.
    QFontMetrics ScaleFont();

    // The stored place and size, or the designed size centred on the primary screen.
    QRect StoredPlace() const;
    // Writes the place and size into the settings file; throws when it cannot be written.
    void WritePlace(QSize size);

private:
    DpiChangeWatch* dpiWatch_;
    QString placeKey_;
    QSize designed_;
};

// The body of the window list and the image-file window: their strip of controls in a scroll
// box of its own (ScrollBox2), above the picture (Image1) in its scroll box (ScrollBox1).
struct PictureBody {
    QScrollArea* strip;
    QScrollArea* picture;
    ImageView* image;
};
PictureBody LayOutPictureBody(QDialog& window, QWidget* strip, int stripHeight);
// The picture area is a Tab stop only while it shows a picture, under the name given.
void OfferPicture(QScrollArea& picture, const QString& name);

// The simulation group of those windows in the active language: its title, the Save and Preview
// buttons, and the list at its first simulation.
void TranslateSimulationGroup(QGroupBox* group, QComboBox* list, QAbstractButton* save,
                              QAbstractButton* preview);

// The text of key in the active translation, or defaultText.
QString Translated(const char* key, const char* defaultText);
// A button's caption in the active language; on a button with a fixed English accessible name
// a caption in another language is also its description, so a listener hears it.
void SetCaption(QAbstractButton* button, const char* key, const char* defaultText);
// What a caption takes in the font: its advance with a blank appended, rounded as lengths are.
int CaptionWidth(const QFontMetrics& metrics, const QString& caption);

} // namespace tw
