#pragma once
// The main window: the foreground and background colour groups, the result group, the menus and
// the status bar. Its options live in the settings file TWS.ini; its texts come from the active
// translation file.
//
// The colour pair lives in the two colour drop-downs. No editing control updates its siblings:
// each writes its colour into its side's drop-down, the drop-down's Changed starts CalcColor, and
// CalcColor writes the pair back into every control under the guard bSetValue.

#include "color/color_value.h"

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;

namespace tw {

class IniFile;
class TAccButton;
class TAccEdit;
class TAccGroupBox;
class TAccLabeledEdit;
class TAccMaskEdit;
class TAccMemo;
class TAccTrackBar;
class TColorDrop;
class TGridPanel;
class TPickForm;
class TPickerButton;
class TTransCheckBox;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // The window's own title, before any translation.
    static constexpr const char* kDesignCaption = "Tintwise";
    // Which kind of control started the colour change in progress (iEventCtrl).
    enum EventOrigin {
        kNoOrigin = 0,
        kDropDown = 1,
        kHexEdit = 2,
        kRGBSlider = 3,
        kRGBEdit = 4,
        kHSVSlider = 5
    };

    // The hex fields' edit mask: "#" and six letters or digits, blanks shown as "_".
    static constexpr const char* kHexMask = "\\#nnnnnn;_";

    // executablePath decides where the language folder and the user guide are looked for.
    explicit TMainForm(const QString& executablePath, QWidget* parent = nullptr);
    ~TMainForm() override;

    void ApplyTranslation(bool initial);
    // Evaluates the pair and refills the result panel; returns the rounded ratio.
    double CalcColor();
    // Sizes and places every control from the font, the captions and the slider options.
    void ArrangeControls();

    // The built-in caption of the eyedropper's n x n sample-size item.
    static QString SampleSizeCaption(int n);
    // The text's width on the font, and its height plus 2.
    static QSize MeasureText(const QString& text, const QFont& font);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls and fields of one colour group.
    struct ColourSide {
        TColorDrop* drop;
        TAccMaskEdit* hexEdit;
        TTransCheckBox* sync;
        std::array<TAccTrackBar*, 3> rgbSliders;
        std::array<TAccEdit*, 3> rgbEdits;
        std::array<TAccTrackBar*, 3> hsvSliders;
        std::array<TAccEdit*, 3> hsvEdits;
        std::array<int*, 3> references; // FR, FG, FB or BR, BG, BB
    };
    ColourSide Fore();
    ColourSide Back();

    // Creation (main_form_controls.cpp, main_form_accessibility.cpp).
    void CreateControls();
    void CreateMenus();
    void CreateActions();
    void ConnectHandlers();
    void SetAccessibleNames();

    // Life (main_form.cpp).
    void FormCreate(const QString& executablePath);
    void ReadSettings(const IniFile& settings);
    void FormCloseQuery();
    // Opens the settings file, lets write change it and saves it; nothing without a settings file.
    void UpdateSettings(const std::function<void(IniFile&)>& write) const;

    // Colour editing (main_form_editing.cpp).
    void FJColorChanged();
    void Edit1Change() { ApplyHexText(Fore()); }
    void Edit2Change() { ApplyHexText(Back()); }
    void FREditChange() { ApplyRGBEdits(Fore()); }
    void BREditChange() { ApplyRGBEdits(Back()); }
    void tbFRChange(QObject* sender) { ApplyRGBSliders(Fore(), sender); }
    void tbBRChange(QObject* sender) { ApplyRGBSliders(Back(), sender); }
    void tbFHChange() { ApplyHSVSliders(Fore()); }
    void tbBHChange() { ApplyHSVSliders(Back()); }
    void acrFColorDropExecute();
    void actBColorDropExecute();
    void SetColorValues();
    void mnuHexClick();
    void ApplyHexText(const ColourSide& side);
    void ApplyRGBEdits(const ColourSide& side);
    void ApplyRGBSliders(const ColourSide& side, QObject* sender);
    void ApplyHSVSliders(const ColourSide& side);
    // An HSV number field moves its own slider.
    static void ApplyHSVEdit(const TAccEdit& edit, TAccTrackBar& slider);
    void SetChannels(const ColourSide& side, TColor rgb);
    void RecordOrigin(EventOrigin origin);
    // Writes a colour into the side's drop-down as a change that started at origin.
    void WriteColour(const ColourSide& side, TColor color, EventOrigin origin);

    // The eyedropper (main_form_eyedropper.cpp): picks for the side of the clicked button.
    void btnForeClick(QWidget* sender);
    void actFColorPickExecute();
    void actBColorPickExecute();
    // The live colour of a pick goes into the side's drop-down without an evaluation.
    void PickFormColorSampled(bool foreground, TColor color);
    // The sample size n of the clicked item; a menu about to open checks the size in force.
    void mnufg1pxClick(int n);
    void mnubg1pxClick(int n);
    void PopupMenu1Popup();
    void PopupMenu2Popup();

    // Result panel (main_form_result.cpp).
    void btnCopyResClick();
    void chkblindClick();
    void mnuShowBlindClick();
    void ShowColourBlindResults(bool show);

    // Layout (main_form_layout.cpp): one HSV grid shown or hidden, then the whole layout.
    void ShowForeHSV(bool visible);
    void ShowBackHSV(bool visible);

    // Options and menus (main_form_options.cpp).
    void mnuOnTopClick();
    void SetStaysOnTop(bool onTop);
    void mnuSelIMGClick();
    void mnuFontClick();
    void mnuHelp1Click();
    void mnuAboutClick();
    void chkExpandEnter(QWidget* control);

    void BuildLanguageMenu();
    void mnuLangItemClick(QAction* item);

public:
    // Controls, named as the rest of the program knows them.
    TAccGroupBox* gbFore;
    TGridPanel* grdFHex;
    QLabel* Label1;
    TColorDrop* FJColor;
    TPickerButton* sbtnFore;
    QLabel* Label3;
    TAccMaskEdit* Edit1;
    TGridPanel* grdFRGB;
    QLabel* lblFR;
    QLabel* lblFG;
    QLabel* lblFB;
    TAccTrackBar* tbFR;
    TAccTrackBar* tbFG;
    TAccTrackBar* tbFB;
    TAccEdit* FREdit;
    TAccEdit* FGEdit;
    TAccEdit* FBEdit;
    TTransCheckBox* chkFGSync;
    TGridPanel* grdFHSV;
    QLabel* lblFH;
    QLabel* lblFS;
    QLabel* lblFV;
    TAccTrackBar* tbFH;
    TAccTrackBar* tbFS;
    TAccTrackBar* tbFV;
    TAccEdit* FHEdit;
    TAccEdit* FSEdit;
    TAccEdit* FVEdit;

    TAccGroupBox* gbBack;
    TGridPanel* grdBHex;
    QLabel* Label2;
    TColorDrop* BColor;
    TPickerButton* sbtnBack;
    QLabel* Label4;
    TAccMaskEdit* Edit2;
    TGridPanel* grdBRGB;
    QLabel* lblBR;
    QLabel* lblBG;
    QLabel* lblBB;
    TAccTrackBar* tbBR;
    TAccTrackBar* tbBG;
    TAccTrackBar* tbBB;
    TAccEdit* BREdit;
    TAccEdit* BGEdit;
    TAccEdit* BBEdit;
    TTransCheckBox* chkBGSync;
    TGridPanel* grdBHSV;
    QLabel* lblBH;
    QLabel* lblBS;
    QLabel* lblBV;
    TAccTrackBar* tbBH;
    TAccTrackBar* tbBS;
    TAccTrackBar* tbBV;
    TAccEdit* BHEdit;
    TAccEdit* BSEdit;
    TAccEdit* BVEdit;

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
    // Eyedropper sample sizes 1x1 .. 8x8: mnufg1px .. mnufg8px and mnubg1px .. mnubg8px.
    QMenu* PopupMenu1;
    QMenu* PopupMenu2;
    std::array<QAction*, 8> mnufgPx;
    std::array<QAction*, 8> mnubgPx;

    // The eyedropper window: hidden until a pick starts, it lives as long as the main window.
    std::unique_ptr<TPickForm> PickForm;

    // The window's actions with their function keys: palettes F9, F10; eyedropper F11, F12.
    QAction* acrFColorDrop;
    QAction* actBColorDrop;
    QAction* actFColorPick;
    QAction* actBColorPick;

    // Fields.
    int FR = 0, FG = 0, FB = 0; // RGB slider positions after the last evaluation (Sync)
    int BR = 0, BG = 0, BB = 0;
    QString Hex = QStringLiteral("Hex");
    QString RGB = QStringLiteral("RGB");
    QString copied;
    QString APPDir;   // folder of the executable, ending in a separator
    QString SPath;    // the settings file; empty when there is no documents folder
    QString TransDir; // the language folder, ending in a separator
    QStringList LangList;
    int DefFont = 9;
    std::uint8_t FontCharset = 0;
    // Display scaling, 1 on the monitor the window was created on; the eyedropper sizes its view
    // by both.
    double ScaleX = 1;
    double ScaleY = 1;
    bool bSetValue = false;
    bool SelFore = true;
    int iEventCtrl = kNoOrigin;
    std::uint8_t Dither1 = 1;
    std::uint8_t Dither2 = 1;
};

} // namespace tw
