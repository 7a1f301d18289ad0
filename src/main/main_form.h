#pragma once
// The main window: the foreground and background colour groups, the result group, the menus and
// the status bar. Its options live in the settings file TWS.ini; its texts come from the active
// translation file.
//
// The window is a view of a ColorPair: each editing control hands its value to the pair, and the
// pair's evaluation refreshes every control and the result panel from the pair.
//
// The window's controls are private; the rest of the program and the tests find them by their
// object names (FJColor, tbFR, Edit1, ...), as an accessibility client does.

#include "color/color_pair.h"
#include "dpi/scale_factors.h"

#include <QHash>
#include <QMainWindow>
#include <QSet>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;

namespace tw {

namespace acc {
class Announcer;
}
class IniFile;
class TAccButton;
class TAccEdit;
class TAccGroupBox;
class TAccLabeledEdit;
class TAccMaskEdit;
class TAccMemo;
class TAccTrackBar;
class TColorDrop;
class GridPanel;
class TPickForm;
class PickerButton;
class TTransCheckBox;
struct ColorSideNames;
struct SideHandlers;
class SuggestionPanel;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // The window's own title, before any translation.
    static constexpr const char* kDesignCaption = "Tintwise";

    // The hex fields' edit mask: "#" and six letters or digits, blanks shown as "_".
    static constexpr const char* kHexMask = "\\#nnnnnn;_";

    // executablePath decides where the language folder and the user guide are looked for.
    explicit TMainForm(const QString& executablePath, QWidget* parent = nullptr);
    ~TMainForm() override;

    void ApplyTranslation(bool initial);
    // Evaluates the pair again, the HSV sliders recomputed from the colours, and refreshes the
    // window; returns the rounded ratio.
    double CalcColor();
    // Sizes and places every control from the font, the captions and the slider options.
    void ArrangeControls();

signals:
    // The end of every evaluation; fields whose text stays are not rewritten, so this is the
    // one sign of it.
    void Evaluated();

public:
    // The built-in caption of the eyedropper's n x n sample-size item.
    static QString SampleSizeCaption(int n);
    // The text's width on the font, and its height plus 2.
    static QSize MeasureText(const QString& text, const QFont& font);
    // Every word a verdict field can show in the current language.
    static QStringList VerdictWords();

    // Display scaling: the display DPI when the window was made, the factors of the window's
    // screen over it (the eyedropper and the image windows size themselves by both), and the
    // window's width in device pixels, OriW unscaled at the display DPI and CurW after the last
    // rescaling.
    struct Scaling {
        double DefX = dpi::kBaseDpi;
        double DefY = dpi::kBaseDpi;
        double ScaleX = 1;
        double ScaleY = 1;
        dpi::WidthBookkeeping Widths;
    };
    const Scaling& DisplayScaling() const { return scaling_; }
    // The window on a display of a new DPI: new factors, and the layout for them.
    void FormDpiChanged(double dpiX, double dpiY);

    // The eyedropper window and the side of the last pick.
    TPickForm* Picker() const { return PickForm.get(); }
    bool PickingForeground() const { return SelFore; }
    // The eyedropper's sample size n (n x n pixels) of a side; an item of the side's menu sets it.
    std::uint8_t SampleSize(bool foreground) const { return foreground ? Dither1 : Dither2; }
    void mnufg1pxClick(int n) { SetSampleSize(fore_, n); }
    void mnubg1pxClick(int n) { SetSampleSize(back_, n); }
    // The window's font size in points and the charset code stored with it.
    int FontSize() const { return DefFont; }
    std::uint8_t FontCharsetCode() const { return FontCharset; }
    // Translated texts of the window: the captions of the two colour notations, the message
    // after copying.
    const QString& HexCaption() const { return Hex; }
    const QString& RGBCaption() const { return RGB; }
    const QString& CopiedMessage() const { return copied; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The colour pair the window shows; it outlives the eyedropper, whose end writes it.
    ColorPair pair_;
    // The eyedropper window: hidden until a pick starts, it lives as long as the main window.
    std::unique_ptr<TPickForm> PickForm;

    // Fields.
    QString Hex = QStringLiteral("Hex");
    QString RGB = QStringLiteral("RGB");
    QString copied;
    QString APPDir;   // folder of the executable, ending in a separator
    QString SPath;    // the settings file; empty when there is no documents folder
    QString TransDir; // the language folder, ending in a separator
    QStringList LangList;
    int DefFont = 9;
    std::uint8_t FontCharset = 0;
    Scaling scaling_;
    bool SelFore = true;
    // The eyedropper's sample sizes (n for n x n pixels) of the two sides.
    std::uint8_t Dither1 = 1;
    std::uint8_t Dither2 = 1;

    // One row of a slider grid: label, slider, number field.
    struct Channel {
        QLabel* label = nullptr;
        TAccTrackBar* slider = nullptr;
        TAccEdit* edit = nullptr;
    };
    // One colour group: its controls, the eyedropper's sample-size menu, the function-key
    // actions, and the window's fields that belong to the side. The window holds two, made by
    // one routine from the names of each side.
    struct ColorSide {
        PairSide pairSide = PairSide::Foreground;
        TAccGroupBox* group = nullptr;
        GridPanel* hexGrid = nullptr;
        QLabel* selectLabel = nullptr;
        TColorDrop* drop = nullptr;
        PickerButton* pickButton = nullptr;
        QLabel* hexLabel = nullptr;
        TAccMaskEdit* hexEdit = nullptr;
        GridPanel* rgbGrid = nullptr;
        TTransCheckBox* sync = nullptr;
        std::array<Channel, 3> rgb{};
        GridPanel* hsvGrid = nullptr;
        std::array<Channel, 3> hsv{};
        QMenu* sampleMenu = nullptr;
        std::array<QAction*, 8> sampleItems{};
        QAction* dropAction = nullptr;
        QAction* pickAction = nullptr;
        std::uint8_t* sampleSize = nullptr; // Dither1 or Dither2
    };

    // Creation (main_form_controls.cpp, main_form_accessibility.cpp).
    void CreateControls();
    ColorSide CreateColorSide(QWidget* parent, const ColorSideNames& names);
    void CreateResultGroup(QWidget* parent);
    void CreateMenus();
    void ConnectHandlers();
    void ConnectSide(const ColorSide& side, const SideHandlers& handlers);
    void SetAccessibleNames();
    // For screen readers (main_form_listeners.cpp): names the model leaves empty, captions in
    // the interface's language as descriptions, the settled result announced.
    void SetListenerTexts();
    void DescribeForListeners(const QHash<QString, QString>& texts,
                              const QSet<QString>& translated);
    void AnnounceResult(double ratio, const std::array<std::string, 4>& summaries);

    // Life (main_form.cpp).
    void FormCreate(const QString& executablePath);
    void ReadSettings(const IniFile& settings);
    void FormCloseQuery();
    void KeepOnScreen();
    // Display scaling (main_form.cpp): the factors at creation.
    void SetUpScaling();
    // Where the frame goes, until the window manager has framed the window.
    std::optional<QPoint> pendingPlace_;
    bool centred_ = true; // no place was stored
    // Opens the settings file, lets write change it and saves it; nothing without a settings file.
    void UpdateSettings(const std::function<void(IniFile&)>& write);

    // Colour editing (main_form_editing.cpp): each side's handler hands its side and the
    // control that changed to one routine, which writes the pair.
    void FJColorChange() { ApplyDropColor(fore_); }
    void BColorChange() { ApplyDropColor(back_); }
    void Edit1Change() { ApplyHexText(fore_); }
    void Edit2Change() { ApplyHexText(back_); }
    void FREditChange(QObject* sender) { ApplyRGBEdit(fore_, sender); }
    void BREditChange(QObject* sender) { ApplyRGBEdit(back_, sender); }
    void tbFRChange(QObject* sender) { ApplyRGBSlider(fore_, sender); }
    void tbBRChange(QObject* sender) { ApplyRGBSlider(back_, sender); }
    void tbFHChange(QObject* sender) { ApplyHSVSlider(fore_, sender); }
    void tbBHChange(QObject* sender) { ApplyHSVSlider(back_, sender); }
    void acrFColorDropExecute() { DropPalette(fore_); }
    void actBColorDropExecute() { DropPalette(back_); }
    void mnuHexClick();
    void ApplyDropColor(const ColorSide& side);
    void ApplyHexText(const ColorSide& side);
    void ApplyRGBEdit(const ColorSide& side, QObject* sender);
    void ApplyRGBSlider(const ColorSide& side, QObject* sender);
    void ApplyHSVSlider(const ColorSide& side, QObject* sender);
    // An HSV number field moves its own slider.
    static void ApplyHSVEdit(const TAccEdit& edit, TAccTrackBar& slider);
    static void BringInLine(QLineEdit& field, const QString& text);
    static void DropPalette(const ColorSide& side);
    // Every editing control of both sides shows the pair.
    void SetColorValues();
    // The HSV sliders' positions of a side, hue first.
    std::array<int, 3> Positions(PairSide side) const;

    // The eyedropper (main_form_eyedropper.cpp): picks for the side of the clicked button.
    void btnForeClick(QWidget* sender);
    void actFColorPickExecute() { StartPick(fore_); }
    void actBColorPickExecute() { StartPick(back_); }
    void StartPick(const ColorSide& side);
    // The live colour of a pick goes into the side's drop-down without an evaluation; the pick's
    // end writes it into the pair.
    void PickFormColorSampled(bool foreground, TColor color);
    void PickFormPickEnded(bool foreground);
    // The sample size n of the clicked item; a menu about to open checks the size in force.
    void PopupMenu1Popup() { CheckSampleSize(fore_); }
    void PopupMenu2Popup() { CheckSampleSize(back_); }
    static void SetSampleSize(const ColorSide& side, int n);
    static void CheckSampleSize(const ColorSide& side);

    // Result panel (main_form_result.cpp): the report's words of the translation file, and the
    // window refreshed from the pair after each evaluation.
    ReportSettings ReportWording() const;
    void ShowResult();
    void btnCopyResClick();
    void chkblindClick();
    void mnuShowBlindClick();
    void ShowColorBlindResults(bool show);

    // Layout (main_form_layout.cpp): one HSV grid shown or hidden, then the whole layout.
    void ShowForeHSV(bool visible) { ShowHSV(fore_, visible); }
    void ShowBackHSV(bool visible) { ShowHSV(back_, visible); }
    void ShowHSV(const ColorSide& side, bool visible);
    // The parts of ArrangeControls: each returns what the next one sizes itself by.
    int ArrangeColorGroups(const QFont& windowFont);
    // The narrowest grid width at which every caption and value of the groups shows whole.
    int CaptionGridWidth(const QFont& windowFont) const;
    int ArrangeVerdictFields(int gridHeight, const QFont& windowFont);
    void ArrangeColorBlindFields(int buttonTextHeight);

    // Options and menus (main_form_options.cpp).
    void mnuOnTopClick();
    void SetStaysOnTop(bool onTop);
    void mnuSelListClick();
    void mnuSelIMGClick();
    void mnuScreenClick();
    void mnuFontClick();
    void mnuHelp1Click();
    void mnuAboutClick();
    void chkExpandEnter(QWidget* control);

    void BuildLanguageMenu();
    // The control whose hint the status bar shows, if any.
    QWidget* StatusHintSource() const;
    void mnuLangItemClick(QAction* item);

    // The two colour groups.
    ColorSide fore_;
    ColorSide back_;

    // The result group.
    TAccGroupBox* gbResNormal;
    TAccGroupBox* gbText;
    QLabel* Image1;
    TAccEdit* edtNormal_T;
    QLabel* Image7;
    TAccEdit* edtNormal_T2;
    TAccGroupBox* gbLText;
    QLabel* Image8;
    TAccEdit* edtNormal_LT;
    QLabel* Image9;
    TAccEdit* edtNormal_LT2;
    TAccMemo* Memo1;
    TAccGroupBox* gbResBlind;
    TAccLabeledEdit* edtNormal2;
    TAccLabeledEdit* edtProta;
    TAccLabeledEdit* edtDeutera;
    TAccLabeledEdit* edtTrita;
    TTransCheckBox* chkblind;
    TAccButton* btnCopyRes;
    QStatusBar* StatusBar1;
    acc::Announcer* ResultAnnouncer = nullptr;

    // Menus.
    QMenu* mnuOptions;
    QAction* mnuOnTop;
    QAction* mnuFont;
    QMenu* mnuP_Value;
    QAction* mnuHex;
    QAction* mnuRGB;
    QAction* mnuShowBlind;
    QMenu* mnuSlider;
    QAction* mnuRGBSlider;
    QAction* mnuHSVSlider;
    QMenu* mnuLang;
    QMenu* mnuIMG;
    QAction* mnuSelList;
    QAction* mnuSelIMG;
    QAction* mnuScreen;
    QMenu* mnuHelp;
    QAction* mnuHelp1;
    QAction* mnuAbout;

    // The nearest passing colours: the Suggest button, Ctrl+G and their dialog.
    SuggestionPanel* suggestions = nullptr;
};

} // namespace tw
