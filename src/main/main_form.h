#pragma once
// The main window: the foreground and background colour groups, the result group, the menus and
// the status bar. Its options live in the settings file TWS.ini; its texts come from the active
// translation file.

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QStatusBar;
class QToolButton;

namespace tw {

class IniFile;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // The window's own title, before any translation.
    static constexpr const char* kDesignCaption = "Tintwise";

    // executablePath decides where the language folder is looked for.
    explicit TMainForm(const QString& executablePath, QWidget* parent = nullptr);

    void ApplyTranslation(bool initial);

    // The built-in caption of the eyedropper's n x n sample-size item.
    static QString SampleSizeCaption(int n);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateMenus();
    void FormCreate(const QString& executablePath);
    void ReadSettings(const IniFile& settings);
    void BuildLanguageMenu();
    void ArrangeControls();
    void FormCloseQuery();
    // Opens the settings file, lets write change it and saves it; nothing without a settings file.
    void UpdateSettings(const std::function<void(IniFile&)>& write) const;

    void mnuLangItemClick(QAction* item);
    void mnuOnTopClick();

public:
    // Controls, named as the rest of the program knows them.
    QGroupBox* gbFore;
    QWidget* grdFHex;
    QLabel* Label1;
    QComboBox* FJColor;
    QToolButton* sbtnFore;
    QLabel* Label3;
    QLineEdit* Edit1;
    QWidget* grdFRGB;
    QLabel* lblFR;
    QLabel* lblFG;
    QLabel* lblFB;
    QSlider* tbFR;
    QSlider* tbFG;
    QSlider* tbFB;
    QLineEdit* FREdit;
    QLineEdit* FGEdit;
    QLineEdit* FBEdit;
    QCheckBox* chkFGSync;
    QWidget* grdFHSV;
    QLabel* lblFH;
    QLabel* lblFS;
    QLabel* lblFV;
    QSlider* tbFH;
    QSlider* tbFS;
    QSlider* tbFV;
    QLineEdit* FHEdit;
    QLineEdit* FSEdit;
    QLineEdit* FVEdit;

    QGroupBox* gbBack;
    QWidget* grdBHex;
    QLabel* Label2;
    QComboBox* BColor;
    QToolButton* sbtnBack;
    QLabel* Label4;
    QLineEdit* Edit2;
    QWidget* grdBRGB;
    QLabel* lblBR;
    QLabel* lblBG;
    QLabel* lblBB;
    QSlider* tbBR;
    QSlider* tbBG;
    QSlider* tbBB;
    QLineEdit* BREdit;
    QLineEdit* BGEdit;
    QLineEdit* BBEdit;
    QCheckBox* chkBGSync;
    QWidget* grdBHSV;
    QLabel* lblBH;
    QLabel* lblBS;
    QLabel* lblBV;
    QSlider* tbBH;
    QSlider* tbBS;
    QSlider* tbBV;
    QLineEdit* BHEdit;
    QLineEdit* BSEdit;
    QLineEdit* BVEdit;

    QGroupBox* gbResNormal;
    QGroupBox* gbText;
    QLabel* Image1;
    QLineEdit* edtNormal_T;
    QLabel* Image7;
    QLineEdit* edtNormal_T2;
    QGroupBox* gbLText;
    QLabel* Image8;
    QLineEdit* edtNormal_LT;
    QLabel* Image9;
    QLineEdit* edtNormal_LT2;
    QPlainTextEdit* Memo1;
    QGroupBox* gbResBlind;
    QLabel* edtNormal2Label;
    QLineEdit* edtNormal2;
    QLabel* edtProtaLabel;
    QLineEdit* edtProta;
    QLabel* edtDeuteraLabel;
    QLineEdit* edtDeutera;
    QLabel* edtTritaLabel;
    QLineEdit* edtTrita;
    QCheckBox* chkblind;
    QPushButton* btnCopyRes;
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
    bool bSetValue = false;
    bool SelFore = true;
    int iEventCtrl = 0;
    std::uint8_t Dither1 = 1;
    std::uint8_t Dither2 = 1;
};

} // namespace tw
