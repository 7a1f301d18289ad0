// The main window's controls and menus, created in one place so that other kinds of controls
// can take their places without touching the window's behaviour.

#include "main/main_form.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tw {
namespace {

template <typename Widget, typename... Args> Widget* Named(const char* name, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)...);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QAction* NamedAction(QMenu* menu, const char* name, const char* text,
                     const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

QMenu* NamedMenu(QWidget* parent, const char* name, const char* title) {
    auto* menu = new QMenu(QString::fromUtf8(title), parent);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QIcon Swatch(const QColor& color) {
    QPixmap pixmap(32, 14);
    pixmap.fill(color);
    return QIcon(pixmap);
}

QLineEdit* ResultField(const char* name) {
    auto* field = Named<QLineEdit>(name);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    return field;
}

// One channel row of a slider grid: label, slider, number field.
struct ChannelNames {
    const char* label;
    const char* slider;
    const char* edit;
};

struct ChannelControls {
    QLabel*& label;
    QSlider*& slider;
    QLineEdit*& edit;
};

QWidget* SliderGrid(const char* name, const std::array<ChannelNames, 3>& names,
                    const std::array<ChannelControls, 3>& controls,
                    const std::array<int, 3>& maxima) {
    auto* grid = Named<QWidget>(name);
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int row = 0; row < 3; ++row) {
        const ChannelControls& c = controls[row];
        c.label = Named<QLabel>(names[row].label);
        c.slider = Named<QSlider>(names[row].slider, Qt::Horizontal);
        c.slider->setRange(0, maxima[row]);
        c.edit = Named<QLineEdit>(names[row].edit, QStringLiteral("0"));
        c.edit->setMaximumWidth(48);
        layout->addWidget(c.label, row, 0);
        layout->addWidget(c.slider, row, 1);
        layout->addWidget(c.edit, row, 2);
    }
    layout->setColumnStretch(1, 1);
    return grid;
}

// The names of one colour group's controls, and the members that receive them.
struct ColourGroupNames {
    const char* group;
    const char* hexGrid;
    const char* selectLabel;
    const char* drop;
    const char* pickButton;
    const char* hexLabel;
    const char* hexEdit;
    const char* rgbGrid;
    std::array<ChannelNames, 3> rgb;
    const char* sync;
    const char* hsvGrid;
    std::array<ChannelNames, 3> hsv;
};

struct ColourGroupControls {
    QGroupBox*& group;
    QWidget*& hexGrid;
    QLabel*& selectLabel;
    QComboBox*& drop;
    QToolButton*& pickButton;
    QLabel*& hexLabel;
    QLineEdit*& hexEdit;
    QWidget*& rgbGrid;
    std::array<ChannelControls, 3> rgb;
    QCheckBox*& sync;
    QWidget*& hsvGrid;
    std::array<ChannelControls, 3> hsv;
};

void CreateColourGroup(const ColourGroupNames& n, const ColourGroupControls& c, QMenu* sampleSizes,
                       const QColor& color, const char* title) {
    c.group = Named<QGroupBox>(n.group, QString::fromUtf8(title));
    auto* column = new QVBoxLayout(c.group);

    c.hexGrid = Named<QWidget>(n.hexGrid);
    auto* hex = new QGridLayout(c.hexGrid);
    hex->setContentsMargins(0, 0, 0, 0);
    c.selectLabel = Named<QLabel>(n.selectLabel, QStringLiteral("Colour select:"));
    c.drop = Named<QComboBox>(n.drop);
    c.drop->addItem(Swatch(color), QString());
    c.pickButton = Named<QToolButton>(n.pickButton);
    c.pickButton->setPopupMode(QToolButton::MenuButtonPopup);
    c.pickButton->setMenu(sampleSizes);
    c.hexLabel = Named<QLabel>(n.hexLabel, QStringLiteral("Hex:"));
    c.hexEdit = Named<QLineEdit>(n.hexEdit, color.name());
    hex->addWidget(c.selectLabel, 0, 0, 1, 2);
    hex->addWidget(c.hexLabel, 0, 2);
    hex->addWidget(c.drop, 1, 0);
    hex->addWidget(c.pickButton, 1, 1);
    hex->addWidget(c.hexEdit, 1, 2);
    hex->setColumnStretch(0, 1);
    hex->setColumnStretch(2, 1);
    column->addWidget(c.hexGrid);

    c.rgbGrid = SliderGrid(n.rgbGrid, n.rgb, c.rgb, {255, 255, 255});
    c.sync = Named<QCheckBox>(n.sync, QStringLiteral("Sync"));
    static_cast<QGridLayout*>(c.rgbGrid->layout())->addWidget(c.sync, 3, 1);
    column->addWidget(c.rgbGrid);

    c.hsvGrid = SliderGrid(n.hsvGrid, n.hsv, c.hsv, {360, 100, 100});
    column->addWidget(c.hsvGrid);
    column->addStretch();
}

QMenu* SampleSizeMenu(QWidget* parent, const char* name, const char* prefix,
                      std::array<QAction*, 8>& items) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QLatin1String(name));
    auto* group = new QActionGroup(menu);
    for (int n = 1; n <= 8; ++n) {
        const QString caption =
            n == 1 ? QStringLiteral("1pixel") : QStringLiteral("%1 x %1 pixels").arg(n);
        QAction* item = menu->addAction(caption);
        item->setObjectName(QStringLiteral("%1%2px").arg(QLatin1String(prefix)).arg(n));
        item->setCheckable(true);
        item->setChecked(n == 1);
        group->addAction(item);
        items[n - 1] = item;
    }
    return menu;
}

// A group of two verdicts, each an icon beside a read-only field.
QGroupBox* VerdictGroup(const char* name, const char* title, QLabel*& icon1, QLineEdit*& field1,
                        const char* names1[2], QLabel*& icon2, QLineEdit*& field2,
                        const char* names2[2]) {
    auto* group = Named<QGroupBox>(name, QString::fromUtf8(title));
    auto* grid = new QGridLayout(group);
    icon1 = Named<QLabel>(names1[0]);
    field1 = ResultField(names1[1]);
    icon2 = Named<QLabel>(names2[0]);
    field2 = ResultField(names2[1]);
    grid->addWidget(icon1, 0, 0);
    grid->addWidget(field1, 0, 1);
    grid->addWidget(icon2, 1, 0);
    grid->addWidget(field2, 1, 1);
    return group;
}

} // namespace

QString TMainForm::SampleSizeCaption(int n) {
    return n == 1 ? QStringLiteral("1pixel") : QStringLiteral("%1 x %1 pixels").arg(n);
}

void TMainForm::CreateControls() {
    PopupMenu1 = SampleSizeMenu(this, "PopupMenu1", "mnufg", mnufgPx);
    PopupMenu2 = SampleSizeMenu(this, "PopupMenu2", "mnubg", mnubgPx);

    CreateColourGroup(
        {"gbFore",
         "grdFHex",
         "Label1",
         "FJColor",
         "sbtnFore",
         "Label3",
         "Edit1",
         "grdFRGB",
         {{{"lblFR", "tbFR", "FREdit"}, {"lblFG", "tbFG", "FGEdit"}, {"lblFB", "tbFB", "FBEdit"}}},
         "chkFGSync",
         "grdFHSV",
         {{{"lblFH", "tbFH", "FHEdit"}, {"lblFS", "tbFS", "FSEdit"}, {"lblFV", "tbFV", "FVEdit"}}}},
        {gbFore,
         grdFHex,
         Label1,
         FJColor,
         sbtnFore,
         Label3,
         Edit1,
         grdFRGB,
         {{{lblFR, tbFR, FREdit}, {lblFG, tbFG, FGEdit}, {lblFB, tbFB, FBEdit}}},
         chkFGSync,
         grdFHSV,
         {{{lblFH, tbFH, FHEdit}, {lblFS, tbFS, FSEdit}, {lblFV, tbFV, FVEdit}}}},
        PopupMenu1, Qt::black, "Foreground");
    CreateColourGroup(
        {"gbBack",
         "grdBHex",
         "Label2",
         "BColor",
         "sbtnBack",
         "Label4",
         "Edit2",
         "grdBRGB",
         {{{"lblBR", "tbBR", "BREdit"}, {"lblBG", "tbBG", "BGEdit"}, {"lblBB", "tbBB", "BBEdit"}}},
         "chkBGSync",
         "grdBHSV",
         {{{"lblBH", "tbBH", "BHEdit"}, {"lblBS", "tbBS", "BSEdit"}, {"lblBV", "tbBV", "BVEdit"}}}},
        {gbBack,
         grdBHex,
         Label2,
         BColor,
         sbtnBack,
         Label4,
         Edit2,
         grdBRGB,
         {{{lblBR, tbBR, BREdit}, {lblBG, tbBG, BGEdit}, {lblBB, tbBB, BBEdit}}},
         chkBGSync,
         grdBHSV,
         {{{lblBH, tbBH, BHEdit}, {lblBS, tbBS, BSEdit}, {lblBV, tbBV, BVEdit}}}},
        PopupMenu2, Qt::white, "Background");

    const char* normalAA[] = {"Image1", "edtNormal_T"};
    const char* normalAAA[] = {"Image7", "edtNormal_T2"};
    gbText = VerdictGroup("gbText", "Text", Image1, edtNormal_T, normalAA, Image7, edtNormal_T2,
                          normalAAA);
    const char* largeAA[] = {"Image8", "edtNormal_LT"};
    const char* largeAAA[] = {"Image9", "edtNormal_LT2"};
    gbLText = VerdictGroup("gbLText", "Large text", Image8, edtNormal_LT, largeAA, Image9,
                           edtNormal_LT2, largeAAA);

    Memo1 = Named<QPlainTextEdit>("Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    gbResBlind = Named<QGroupBox>("gbResBlind", QStringLiteral("Result"));
    auto* blind = new QVBoxLayout(gbResBlind);
    const auto addBlindField = [blind](QLabel*& label, QLineEdit*& field, const char* name,
                                       const char* caption) {
        field = ResultField(name);
        field->setFrame(false);
        label = Named<QLabel>((std::string(name) + "Label").c_str(), QString::fromUtf8(caption));
        label->setBuddy(field);
        blind->addWidget(label);
        blind->addWidget(field);
    };
    addBlindField(edtNormal2Label, edtNormal2, "edtNormal2", "Normal");
    addBlindField(edtProtaLabel, edtProta, "edtProta", "Protanopia");
    addBlindField(edtDeuteraLabel, edtDeutera, "edtDeutera", "Deuteranopia");
    addBlindField(edtTritaLabel, edtTrita, "edtTrita", "Tritanopia");
    gbResBlind->hide();

    chkblind =
        Named<QCheckBox>("chkblind", QStringLiteral("Show contrast result for colour blindness"));
    btnCopyRes = Named<QPushButton>("btnCopyRes", QStringLiteral("Copy results"));

    gbResNormal = Named<QGroupBox>("gbResNormal", QStringLiteral("Result - luminosity"));
    auto* result = new QGridLayout(gbResNormal);
    result->addWidget(gbText, 0, 0);
    result->addWidget(gbLText, 1, 0);
    result->addWidget(Memo1, 0, 1, 2, 1);
    result->addWidget(gbResBlind, 0, 1, 2, 1);
    result->addWidget(chkblind, 2, 0);
    result->addWidget(btnCopyRes, 2, 1, Qt::AlignRight);
    result->setColumnStretch(1, 1);

    auto* central = Named<QWidget>("central");
    auto* window = new QGridLayout(central);
    window->addWidget(gbFore, 0, 0);
    window->addWidget(gbBack, 0, 1);
    window->addWidget(gbResNormal, 1, 0, 1, 2);
    setCentralWidget(central);

    StatusBar1 = Named<QStatusBar>("StatusBar1");
    setStatusBar(StatusBar1);

    CreateMenus();
}

void TMainForm::CreateMenus() {
    mnuOptions = NamedMenu(this, "mnuOptions", "Options");
    mnuOnTop = NamedAction(mnuOptions, "mnuOnTop", "Always on top", Qt::CTRL | Qt::Key_S);
    mnuOnTop->setCheckable(true);
    mnuFont = NamedAction(mnuOptions, "mnuFont", "Font...", Qt::CTRL | Qt::Key_F);
    mnuP_Value = NamedMenu(this, "mnuP_Value", "&Displayed color value");
    mnuHex = NamedAction(mnuP_Value, "mnuHex", "Hex", Qt::CTRL | Qt::Key_E);
    mnuRGB = NamedAction(mnuP_Value, "mnuRGB", "RGB", Qt::CTRL | Qt::Key_R);
    for (QAction* item : {mnuHex, mnuRGB}) {
        item->setCheckable(true);
        item->setEnabled(false);
    }
    mnuOptions->addMenu(mnuP_Value)->setVisible(false);
    mnuShowBlind = NamedAction(mnuOptions, "mnuShowBlind",
                               "Show contrast result for colour blindness", Qt::Key_F6);
    mnuShowBlind->setCheckable(true);
    mnuSlider = NamedMenu(this, "mnuSlider", "Show colour sliders");
    mnuRGBSlider = NamedAction(mnuSlider, "mnuRGBSlider", "&RGB", Qt::Key_F7);
    mnuHSVSlider = NamedAction(mnuSlider, "mnuHSVSlider", "&HSV", Qt::Key_F8);
    mnuRGBSlider->setCheckable(true);
    mnuHSVSlider->setCheckable(true);
    mnuOptions->addMenu(mnuSlider);
    mnuLang = NamedMenu(this, "mnuLang", "English");
    mnuOptions->addMenu(mnuLang);

    mnuIMG = NamedMenu(this, "mnuIMG", "&Image");
    mnuSelList = NamedAction(mnuIMG, "mnuSelList", "&Select window(List)", Qt::CTRL | Qt::Key_I);
    mnuSelIMG = NamedAction(mnuIMG, "mnuSelIMG", "Select &image file");
    mnuScreen = NamedAction(mnuIMG, "mnuScreen", "S&creen");

    mnuHelp = NamedMenu(this, "mnuHelp", "&Help");
    mnuHelp1 = NamedAction(mnuHelp, "mnuHelp1", "&Help", Qt::CTRL | Qt::Key_H);
    mnuAbout = NamedAction(mnuHelp, "mnuAbout", "&about...");

    for (QMenu* menu : {mnuOptions, mnuIMG, mnuHelp})
        menuBar()->addMenu(menu);

    connect(mnuOnTop, &QAction::triggered, this, &TMainForm::mnuOnTopClick);
    connect(mnuRGBSlider, &QAction::triggered, this, &TMainForm::ArrangeControls);
    connect(mnuHSVSlider, &QAction::triggered, this, &TMainForm::ArrangeControls);
}

} // namespace tw
