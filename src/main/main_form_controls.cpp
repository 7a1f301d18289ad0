// The main window's controls, menus and actions, and which handler each of them calls. Sizes
// and places come from ArrangeControls; accessible names and links from SetAccessibleNames.

#include "main/main_form.h"

#include "controls/acc_button.h"
#include "controls/acc_edit.h"
#include "controls/acc_group_box.h"
#include "controls/acc_labeled_edit.h"
#include "controls/acc_mask_edit.h"
#include "controls/acc_memo.h"
#include "controls/acc_track_bar.h"
#include "controls/color_drop.h"
#include "controls/grid_panel.h"
#include "controls/trans_check_box.h"
#include "main/picker_button.h"
#include "main/suggestion_panel.h"
#include "picker/pick_form.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpressionValidator>
#include <QStatusBar>

namespace tw {

// The names of one colour group's controls, menus and actions, and what the group starts with.
// The grids, their labels, sliders and number fields are named by the side's letter: grdFHex,
// grdFRGB, lblFR, tbFR, FREdit, grdFHSV, lblFH, tbFH, FHEdit ... for the foreground.
struct ColorSideNames {
    char letter;
    // The object names of the group, its caption above the drop-down, the drop-down, the picker
    // button, the hex field's caption, the hex field and the Sync box.
    const char *group, *selectLabel, *drop, *pickButton, *hexLabel, *hexEdit, *sync;
    // The sample-size menu, the prefix of its items ("<prefix>1px" .. "<prefix>8px"), and the
    // actions of the palette and the eyedropper with their function keys.
    const char *sampleMenu, *sampleItemPrefix, *dropAction;
    Qt::Key dropKey;
    const char* pickAction;
    Qt::Key pickKey;
    // The group's caption, and the side of the pair it shows.
    const char* title;
    PairSide side;
};

// The handlers of one side, each by the name the rest of the program knows it.
struct SideHandlers {
    void (TMainForm::*dropChange)();
    void (TMainForm::*hexChange)();
    void (TMainForm::*rgbEditChange)(QObject*);
    void (TMainForm::*rgbSliderChange)(QObject*);
    void (TMainForm::*hsvSliderChange)(QObject*);
    void (TMainForm::*dropExecute)();
    void (TMainForm::*pickExecute)();
    void (TMainForm::*sampleSizeClick)(int);
    void (TMainForm::*sampleMenuPopup)();
};

namespace {

const ColorSideNames kForeNames = {'F',
                                   "gbFore",
                                   "Label1",
                                   "FJColor",
                                   "sbtnFore",
                                   "Label3",
                                   "Edit1",
                                   "chkFGSync",
                                   "PopupMenu1",
                                   "mnufg",
                                   "acrFColorDrop",
                                   Qt::Key_F9,
                                   "actFColorPick",
                                   Qt::Key_F11,
                                   "Foreground",
                                   PairSide::Foreground};
const ColorSideNames kBackNames = {'B',
                                   "gbBack",
                                   "Label2",
                                   "BColor",
                                   "sbtnBack",
                                   "Label4",
                                   "Edit2",
                                   "chkBGSync",
                                   "PopupMenu2",
                                   "mnubg",
                                   "actBColorDrop",
                                   Qt::Key_F10,
                                   "actBColorPick",
                                   Qt::Key_F12,
                                   "Background",
                                   PairSide::Background};

template <typename Widget, typename... Args>
Widget* Named(QWidget* parent, const QString& name, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)...);
    widget->setObjectName(name);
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
TAccEdit* NumberField(const QString& name) {
    auto* field = Named<TAccEdit>(nullptr, name);
    field->setMaxLength(3);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
    return field;
}

// Rows of channels below firstRow, each label | slider | number field, named by the side's
// letter and the channel's: lblFR, tbFR, FREdit.
template <typename Channel>
GridPanel* SliderGrid(QWidget* parent, const QString& name, std::initializer_list<int> rows,
                      int firstRow, char side, const char* letters,
                      std::array<Channel, 3>& channels, const std::array<int, 3>& maxima) {
    auto* grid = Named<GridPanel>(parent, name, std::initializer_list<int>{26, 54, 20}, rows);
    for (std::size_t i = 0; i < 3; ++i) {
        Channel& c = channels[i];
        const int row = firstRow + static_cast<int>(i);
        const QString channel = QString(QLatin1Char(side)) + QLatin1Char(letters[i]);
        c.label = Named<QLabel>(nullptr, QStringLiteral("lbl") + channel);
        c.slider = Named<TAccTrackBar>(nullptr, QStringLiteral("tb") + channel);
        c.slider->setRange(0, maxima[i]);
        c.edit = NumberField(channel + QStringLiteral("Edit"));
        // The row's caption labels its number field for clients.
        c.label->setBuddy(c.edit);
        grid->AddControl(c.label, row, 0);
        grid->AddControl(c.slider, row, 1);
        grid->AddControl(c.edit, row, 2);
    }
    return grid;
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

    fore_ = CreateColorSide(central, kForeNames);
    fore_.sampleSize = &Dither1;
    back_ = CreateColorSide(central, kBackNames);
    back_.sampleSize = &Dither2;
    CreateResultGroup(central);

    StatusBar1 = Named<QStatusBar>(this, "StatusBar1");
    setStatusBar(StatusBar1);

    CreateMenus();
    SetAccessibleNames();
    SetListenerTexts();
    ConnectHandlers();
}

TMainForm::ColorSide TMainForm::CreateColorSide(QWidget* parent, const ColorSideNames& n) {
    ColorSide side;
    side.pairSide = n.side;
    // The eyedropper's sample sizes, for the split part of the picker button.
    side.sampleMenu = new QMenu(this);
    side.sampleMenu->setObjectName(QLatin1String(n.sampleMenu));
    auto* sizes = new QActionGroup(side.sampleMenu);
    for (int size = 1; size <= 8; ++size) {
        QAction* item = side.sampleMenu->addAction(SampleSizeCaption(size));
        item->setObjectName(
            QStringLiteral("%1%2px").arg(QLatin1String(n.sampleItemPrefix)).arg(size));
        item->setCheckable(true);
        item->setChecked(size == 1);
        sizes->addAction(item);
        side.sampleItems[size - 1] = item;
    }
    // The window's function keys: the palette and the eyedropper of the side.
    const auto action = [this](const char* name, Qt::Key key) {
        auto* created = new QAction(this);
        created->setObjectName(QLatin1String(name));
        created->setShortcut(key);
        addAction(created);
        return created;
    };
    side.dropAction = action(n.dropAction, n.dropKey);
    side.pickAction = action(n.pickAction, n.pickKey);

    side.group = Named<TAccGroupBox>(parent, n.group);
    side.group->setTitle(QString::fromUtf8(n.title));

    // Captions above; drop-down, eyedropper and hex field below.
    const auto grid = [&n](const char* kind) {
        return QStringLiteral("grd") + QLatin1Char(n.letter) + QLatin1String(kind);
    };
    side.hexGrid = Named<GridPanel>(side.group, grid("Hex"), std::initializer_list<int>{50, 15, 35},
                                    std::initializer_list<int>{50, 50});
    side.selectLabel =
        Named<QLabel>(nullptr, QLatin1String(n.selectLabel), QStringLiteral("Colour select:"));
    side.drop = Named<TColorDrop>(nullptr, n.drop);
    side.drop->SetActiveColor(pair_.Color(n.side));
    side.pickButton = Named<PickerButton>(nullptr, n.pickButton);
    side.pickButton->SetDropDownMenu(side.sampleMenu);
    side.hexLabel = Named<QLabel>(nullptr, QLatin1String(n.hexLabel), QStringLiteral("Hex:"));
    side.hexEdit = Named<TAccMaskEdit>(nullptr, n.hexEdit);
    side.hexEdit->setInputMask(QLatin1String(kHexMask));
    side.hexEdit->setText(QString::fromStdString(pair_.Hex(n.side)));
    side.hexGrid->AddControl(side.selectLabel, 0, 0, 2);
    side.hexGrid->AddControl(side.hexLabel, 0, 2);
    side.hexGrid->AddControl(side.drop, 1, 0);
    side.hexGrid->AddControl(side.pickButton, 1, 1);
    side.hexGrid->AddControl(side.hexEdit, 1, 2);

    // The Sync box sits above the number fields it moves together.
    side.rgbGrid = SliderGrid(side.group, grid("RGB"), {25, 25, 25, 25}, 1, n.letter, "RGB",
                              side.rgb, {255, 255, 255});
    side.sync = Named<TTransCheckBox>(nullptr, n.sync);
    side.sync->setText(QStringLiteral("Sync"));
    side.rgbGrid->AddControl(side.sync, 0, 1, 2);
    side.hsvGrid = SliderGrid(side.group, grid("HSV"), {34, 33, 33}, 0, n.letter, "HSV", side.hsv,
                              {360, 100, 100});

    // The keyboard reads the group as the eye does: top row, Sync, then row by row.
    QWidget* previous = side.drop;
    const auto next = [&previous](QWidget* control) {
        QWidget::setTabOrder(previous, control);
        previous = control;
    };
    next(side.pickButton);
    next(side.hexEdit);
    next(side.sync);
    for (const auto& rows : {side.rgb, side.hsv}) {
        for (const Channel& row : rows) {
            next(row.slider);
            next(row.edit);
        }
    }
    return side;
}

void TMainForm::CreateResultGroup(QWidget* parent) {
    gbResNormal = Named<TAccGroupBox>(parent, "gbResNormal");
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
    suggestions = new SuggestionPanel(*this, pair_, *gbResNormal, *chkblind, *btnCopyRes);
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

void TMainForm::ConnectHandlers() {
    connect(PickForm.get(), &TPickForm::ColorSampled, this, &TMainForm::PickFormColorSampled);
    connect(PickForm.get(), &TPickForm::PickEnded, this, &TMainForm::PickFormPickEnded);
    pair_.SetSettingsSource([this] { return ReportWording(); });
    pair_.AddObserver([this] { ShowResult(); });
    ConnectSide(fore_, {&TMainForm::FJColorChange, &TMainForm::Edit1Change,
                        &TMainForm::FREditChange, &TMainForm::tbFRChange, &TMainForm::tbFHChange,
                        &TMainForm::acrFColorDropExecute, &TMainForm::actFColorPickExecute,
                        &TMainForm::mnufg1pxClick, &TMainForm::PopupMenu1Popup});
    ConnectSide(back_, {&TMainForm::BColorChange, &TMainForm::Edit2Change, &TMainForm::BREditChange,
                        &TMainForm::tbBRChange, &TMainForm::tbBHChange,
                        &TMainForm::actBColorDropExecute, &TMainForm::actBColorPickExecute,
                        &TMainForm::mnubg1pxClick, &TMainForm::PopupMenu2Popup});

    connect(btnCopyRes, &QPushButton::clicked, this, &TMainForm::btnCopyResClick);
    connect(chkblind, &QCheckBox::toggled, this, &TMainForm::chkblindClick);
    connect(mnuShowBlind, &QAction::triggered, this, &TMainForm::mnuShowBlindClick);

    connect(mnuOnTop, &QAction::triggered, this, &TMainForm::mnuOnTopClick);
    connect(mnuFont, &QAction::triggered, this, &TMainForm::mnuFontClick);
    connect(mnuRGBSlider, &QAction::triggered, this, &TMainForm::ArrangeControls);
    connect(mnuHSVSlider, &QAction::triggered, this, &TMainForm::ArrangeControls);
    connect(mnuHelp1, &QAction::triggered, this, &TMainForm::mnuHelp1Click);
    connect(mnuSelList, &QAction::triggered, this, &TMainForm::mnuSelListClick);
    connect(mnuAbout, &QAction::triggered, this, &TMainForm::mnuAboutClick);
    connect(mnuSelIMG, &QAction::triggered, this, &TMainForm::mnuSelIMGClick);
    connect(mnuScreen, &QAction::triggered, this, &TMainForm::mnuScreenClick);

    // Enter in the hex fields, and the long hint of a control that takes the focus.
    for (const ColorSide* side : {&fore_, &back_})
        for (QWidget* control :
             std::initializer_list<QWidget*>{side->hexEdit, side->rgb[0].edit, side->rgb[1].edit,
                                             side->rgb[2].edit, side->drop})
            control->installEventFilter(this);
    for (QWidget* control :
         std::initializer_list<QWidget*>{Memo1, edtNormal2, edtProta, edtDeutera, edtTrita})
        control->installEventFilter(this);
}

void TMainForm::ConnectSide(const ColorSide& side, const SideHandlers& on) {
    connect(side.drop, &TColorDrop::Changed, this, on.dropChange);
    connect(side.hexEdit, &QLineEdit::textChanged, this, on.hexChange);
    // Each control names itself to its handler, which hands the pair its value alone.
    const auto handOver = [this](QObject* control, void (TMainForm::*change)(QObject*)) {
        return [this, control, change] { (this->*change)(control); };
    };
    for (const Channel& channel : side.rgb) {
        connect(channel.edit, &QLineEdit::textChanged, this,
                handOver(channel.edit, on.rgbEditChange));
        connect(channel.slider, &QSlider::valueChanged, this,
                handOver(channel.slider, on.rgbSliderChange));
    }
    for (const Channel& channel : side.hsv) {
        TAccEdit* edit = channel.edit;
        TAccTrackBar* slider = channel.slider;
        connect(slider, &QSlider::valueChanged, this, handOver(slider, on.hsvSliderChange));
        connect(edit, &QLineEdit::textChanged, this,
                [edit, slider] { ApplyHSVEdit(*edit, *slider); });
    }
    connect(side.dropAction, &QAction::triggered, this, on.dropExecute);
    connect(side.pickAction, &QAction::triggered, this, on.pickExecute);
    PickerButton* button = side.pickButton;
    connect(button, &QPushButton::clicked, this, [this, button] { btnForeClick(button); });
    for (int n = 1; n <= 8; ++n)
        connect(side.sampleItems[n - 1], &QAction::triggered, this,
                [this, n, click = on.sampleSizeClick] { (this->*click)(n); });
    connect(side.sampleMenu, &QMenu::aboutToShow, this, on.sampleMenuPopup);
}

} // namespace tw
