// The main window's controls, menus and actions, and which handler each of them calls. Sizes
// and places come from ArrangeControls; accessible names and links from SetAccessibleNames.

#include "main/main_form.h"

#include "acc/acc_button.h"
#include "acc/acc_edit.h"
#include "acc/acc_group_box.h"
#include "acc/acc_labeled_edit.h"
#include "acc/acc_mask_edit.h"
#include "acc/acc_memo.h"
#include "acc/acc_track_bar.h"
#include "acc/color_drop.h"
#include "acc/trans_check_box.h"
#include "main/grid_panel.h"
#include "main/picker_button.h"
#include "picker/pick_form.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpressionValidator>
#include <QStatusBar>

namespace tw {
namespace {

template <typename Widget, typename... Args>
Widget* Named(QWidget* parent, const char* name, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)...);
    widget->setObjectName(QLatin1String(name));
    widget->setParent(parent);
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

// A read-only, centred result field.
template <typename Field> Field* ResultField(QWidget* parent, const char* name) {
    auto* field = Named<Field>(parent, name);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    field->setAutoFillBackground(true);
    return field;
}

// A number field: digits only, at most three of them.
TAccEdit* NumberField(const char* name) {
    auto* field = Named<TAccEdit>(nullptr, name);
    field->setMaxLength(3);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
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
    TAccTrackBar*& slider;
    TAccEdit*& edit;
};

// Rows of channels below firstRow, each label | slider | number field.
TGridPanel* SliderGrid(const char* name, std::initializer_list<int> rows, int firstRow,
                       const std::array<ChannelNames, 3>& names,
                       const std::array<ChannelControls, 3>& controls,
                       const std::array<int, 3>& maxima) {
    auto* grid = new TGridPanel({26, 54, 20}, rows);
    grid->setObjectName(QLatin1String(name));
    for (std::size_t i = 0; i < 3; ++i) {
        const ChannelControls& c = controls[i];
        const int row = firstRow + static_cast<int>(i);
        c.label = Named<QLabel>(nullptr, names[i].label);
        c.slider = Named<TAccTrackBar>(nullptr, names[i].slider);
        c.slider->setRange(0, maxima[i]);
        c.edit = NumberField(names[i].edit);
        // The row's caption labels its number field for clients.
        c.label->setBuddy(c.edit);
        grid->AddControl(c.label, row, 0);
        grid->AddControl(c.slider, row, 1);
        grid->AddControl(c.edit, row, 2);
    }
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
    TAccGroupBox*& group;
    TGridPanel*& hexGrid;
    QLabel*& selectLabel;
    TColorDrop*& drop;
    TPickerButton*& pickButton;
    QLabel*& hexLabel;
    TAccMaskEdit*& hexEdit;
    TGridPanel*& rgbGrid;
    std::array<ChannelControls, 3> rgb;
    TTransCheckBox*& sync;
    TGridPanel*& hsvGrid;
    std::array<ChannelControls, 3> hsv;
};

void CreateColourGroup(QWidget* parent, const ColourGroupNames& n, const ColourGroupControls& c,
                       QMenu* sampleSizes, TColor color, const char* title, const char* hex) {
    c.group = Named<TAccGroupBox>(parent, n.group);
    c.group->setTitle(QString::fromUtf8(title));

    // Captions above; drop-down, eyedropper and hex field below.
    c.hexGrid = Named<TGridPanel>(c.group, n.hexGrid, std::initializer_list<int>{50, 15, 35},
                                  std::initializer_list<int>{50, 50});
    c.selectLabel = Named<QLabel>(nullptr, n.selectLabel, QStringLiteral("Colour select:"));
    c.drop = Named<TColorDrop>(nullptr, n.drop);
    c.drop->SetActiveColor(color);
    c.pickButton = Named<TPickerButton>(nullptr, n.pickButton);
    c.pickButton->SetDropDownMenu(sampleSizes);
    c.hexLabel = Named<QLabel>(nullptr, n.hexLabel, QStringLiteral("Hex:"));
    c.hexEdit = Named<TAccMaskEdit>(nullptr, n.hexEdit);
    c.hexEdit->setInputMask(QLatin1String(TMainForm::kHexMask));
    c.hexEdit->setText(QString::fromUtf8(hex));
    c.hexGrid->AddControl(c.selectLabel, 0, 0, 2);
    c.hexGrid->AddControl(c.hexLabel, 0, 2);
    c.hexGrid->AddControl(c.drop, 1, 0);
    c.hexGrid->AddControl(c.pickButton, 1, 1);
    c.hexGrid->AddControl(c.hexEdit, 1, 2);

    // The Sync box sits above the number fields it moves together.
    c.rgbGrid = SliderGrid(n.rgbGrid, {25, 25, 25, 25}, 1, n.rgb, c.rgb, {255, 255, 255});
    c.rgbGrid->setParent(c.group);
    c.sync = Named<TTransCheckBox>(nullptr, n.sync);
    c.sync->setText(QStringLiteral("Sync"));
    c.rgbGrid->AddControl(c.sync, 0, 1, 2);

    c.hsvGrid = SliderGrid(n.hsvGrid, {34, 33, 33}, 0, n.hsv, c.hsv, {360, 100, 100});
    c.hsvGrid->setParent(c.group);

    // The keyboard reads the group as the eye does: top row, Sync, then row by row.
    QWidget* previous = c.drop;
    const auto next = [&previous](QWidget* control) {
        QWidget::setTabOrder(previous, control);
        previous = control;
    };
    next(c.pickButton);
    next(c.hexEdit);
    next(c.sync);
    for (const auto& rows : {c.rgb, c.hsv}) {
        for (const ChannelControls& row : rows) {
            next(row.slider);
            next(row.edit);
        }
    }
}

QMenu* SampleSizeMenu(QWidget* parent, const char* name, const char* prefix,
                      std::array<QAction*, 8>& items) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QLatin1String(name));
    auto* group = new QActionGroup(menu);
    for (int n = 1; n <= 8; ++n) {
        QAction* item = menu->addAction(TMainForm::SampleSizeCaption(n));
        item->setObjectName(QStringLiteral("%1%2px").arg(QLatin1String(prefix)).arg(n));
        item->setCheckable(true);
        item->setChecked(n == 1);
        group->addAction(item);
        items[n - 1] = item;
    }
    return menu;
}

QLabel* Icon(QWidget* parent, const char* name) {
    auto* icon = Named<QLabel>(parent, name);
    icon->setScaledContents(true);
    return icon;
}

} // namespace

QString TMainForm::SampleSizeCaption(int n) {
    return n == 1 ? QStringLiteral("1pixel") : QStringLiteral("%1 x %1 pixels").arg(n);
}

void TMainForm::CreateControls() {
    auto* central = Named<QWidget>(this, "central");
    setCentralWidget(central);

    PopupMenu1 = SampleSizeMenu(this, "PopupMenu1", "mnufg", mnufgPx);
    PopupMenu2 = SampleSizeMenu(this, "PopupMenu2", "mnubg", mnubgPx);

    CreateColourGroup(
        central,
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
        PopupMenu1, clBlack, "Foreground", "#000000");
    CreateColourGroup(
        central,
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
        PopupMenu2, clWhite, "Background", "#ffffff");

    gbResNormal = Named<TAccGroupBox>(central, "gbResNormal");
    gbResNormal->setTitle(QStringLiteral("Result - luminosity"));
    gbText = Named<TAccGroupBox>(gbResNormal, "gbText");
    gbText->setTitle(QStringLiteral("Text"));
    Image1 = Icon(gbText, "Image1");
    edtNormal_T = ResultField<TAccEdit>(gbText, "edtNormal_T");
    Image7 = Icon(gbText, "Image7");
    edtNormal_T2 = ResultField<TAccEdit>(gbText, "edtNormal_T2");
    gbLText = Named<TAccGroupBox>(gbResNormal, "gbLText");
    gbLText->setTitle(QStringLiteral("Large text"));
    Image8 = Icon(gbLText, "Image8");
    edtNormal_LT = ResultField<TAccEdit>(gbLText, "edtNormal_LT");
    Image9 = Icon(gbLText, "Image9");
    edtNormal_LT2 = ResultField<TAccEdit>(gbLText, "edtNormal_LT2");

    Memo1 = Named<TAccMemo>(gbResNormal, "Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on, as in every other field, rather than trapping the keyboard in the report.
    Memo1->setTabChangesFocus(true);

    gbResBlind = Named<TAccGroupBox>(gbResNormal, "gbResBlind");
    gbResBlind->setTitle(QStringLiteral("Result"));
    const auto blindField = [this](const char* name, const char* caption) {
        auto* field = ResultField<TAccLabeledEdit>(gbResBlind, name);
        field->setFrame(false);
        field->EditLabel()->setObjectName(QLatin1String(name) + QStringLiteral("Label"));
        field->SetLabelCaption(QString::fromUtf8(caption));
        return field;
    };
    edtNormal2 = blindField("edtNormal2", "Normal");
    edtProta = blindField("edtProta", "Protanopia");
    edtDeutera = blindField("edtDeutera", "Deuteranopia");
    edtTrita = blindField("edtTrita", "Tritanopia");
    gbResBlind->hide();

    chkblind = Named<TTransCheckBox>(gbResNormal, "chkblind");
    chkblind->setText(QStringLiteral("Show contrast result for colour blindness"));
    btnCopyRes = Named<TAccButton>(gbResNormal, "btnCopyRes");
    btnCopyRes->setText(QStringLiteral("Copy results"));

    StatusBar1 = Named<QStatusBar>(this, "StatusBar1");
    setStatusBar(StatusBar1);

    CreateMenus();
    CreateActions();
    SetAccessibleNames();
    ConnectHandlers();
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
}

void TMainForm::CreateActions() {
    const auto action = [this](const char* name, QKeyCombination key) {
        auto* created = new QAction(this);
        created->setObjectName(QLatin1String(name));
        created->setShortcut(key);
        addAction(created);
        return created;
    };
    acrFColorDrop = action("acrFColorDrop", Qt::Key_F9);
    actBColorDrop = action("actBColorDrop", Qt::Key_F10);
    actFColorPick = action("actFColorPick", Qt::Key_F11);
    actBColorPick = action("actBColorPick", Qt::Key_F12);
}

void TMainForm::ConnectHandlers() {
    for (TColorDrop* drop : {FJColor, BColor})
        connect(drop, &TColorDrop::Changed, this, &TMainForm::FJColorChanged);
    connect(Edit1, &QLineEdit::textChanged, this, &TMainForm::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TMainForm::Edit2Change);
    for (TAccEdit* edit : {FREdit, FGEdit, FBEdit})
        connect(edit, &QLineEdit::textChanged, this, &TMainForm::FREditChange);
    for (TAccEdit* edit : {BREdit, BGEdit, BBEdit})
        connect(edit, &QLineEdit::textChanged, this, &TMainForm::BREditChange);
    for (TAccTrackBar* slider : {tbFR, tbFG, tbFB})
        connect(slider, &QSlider::valueChanged, this, [this, slider] { tbFRChange(slider); });
    for (TAccTrackBar* slider : {tbBR, tbBG, tbBB})
        connect(slider, &QSlider::valueChanged, this, [this, slider] { tbBRChange(slider); });
    for (TAccTrackBar* slider : {tbFH, tbFS, tbFV})
        connect(slider, &QSlider::valueChanged, this, &TMainForm::tbFHChange);
    for (TAccTrackBar* slider : {tbBH, tbBS, tbBV})
        connect(slider, &QSlider::valueChanged, this, &TMainForm::tbBHChange);
    const std::array<std::pair<TAccEdit*, TAccTrackBar*>, 6> hsv = {{{FHEdit, tbFH},
                                                                     {FSEdit, tbFS},
                                                                     {FVEdit, tbFV},
                                                                     {BHEdit, tbBH},
                                                                     {BSEdit, tbBS},
                                                                     {BVEdit, tbBV}}};
    for (const auto& [edit, slider] : hsv)
        connect(edit, &QLineEdit::textChanged, this,
                [edit, slider] { ApplyHSVEdit(*edit, *slider); });

    connect(acrFColorDrop, &QAction::triggered, this, &TMainForm::acrFColorDropExecute);
    connect(actBColorDrop, &QAction::triggered, this, &TMainForm::actBColorDropExecute);
    connect(actFColorPick, &QAction::triggered, this, &TMainForm::actFColorPickExecute);
    connect(actBColorPick, &QAction::triggered, this, &TMainForm::actBColorPickExecute);
    for (TPickerButton* button : {sbtnFore, sbtnBack})
        connect(button, &QPushButton::clicked, this, [this, button] { btnForeClick(button); });
    connect(PickForm.get(), &TPickForm::ColorSampled, this, &TMainForm::PickFormColorSampled);
    connect(PickForm.get(), &TPickForm::PickEnded, this, &TMainForm::CalcColor);
    for (int n = 1; n <= 8; ++n) {
        connect(mnufgPx[n - 1], &QAction::triggered, this, [this, n] { mnufg1pxClick(n); });
        connect(mnubgPx[n - 1], &QAction::triggered, this, [this, n] { mnubg1pxClick(n); });
    }
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TMainForm::PopupMenu1Popup);
    connect(PopupMenu2, &QMenu::aboutToShow, this, &TMainForm::PopupMenu2Popup);

    connect(btnCopyRes, &QPushButton::clicked, this, &TMainForm::btnCopyResClick);
    connect(chkblind, &QCheckBox::toggled, this, &TMainForm::chkblindClick);
    connect(mnuShowBlind, &QAction::triggered, this, &TMainForm::mnuShowBlindClick);

    connect(mnuOnTop, &QAction::triggered, this, &TMainForm::mnuOnTopClick);
    connect(mnuFont, &QAction::triggered, this, &TMainForm::mnuFontClick);
    connect(mnuRGBSlider, &QAction::triggered, this, &TMainForm::ArrangeControls);
    connect(mnuHSVSlider, &QAction::triggered, this, &TMainForm::ArrangeControls);
    connect(mnuHelp1, &QAction::triggered, this, &TMainForm::mnuHelp1Click);
    connect(mnuAbout, &QAction::triggered, this, &TMainForm::mnuAboutClick);
    connect(mnuSelIMG, &QAction::triggered, this, &TMainForm::mnuSelIMGClick);

    // Enter in the hex fields, and the long hint of a control that takes the focus.
    for (QWidget* control : std::initializer_list<QWidget*>{
             Edit1, Edit2, FREdit, FGEdit, FBEdit, FJColor, BREdit, BGEdit, BBEdit, BColor, Memo1,
             edtNormal2, edtProta, edtDeutera, edtTrita})
        control->installEventFilter(this);
}

} // namespace tw
