// A test program, not shipped: one control of each accessible class on one window, so an
// accessibility client can read and operate every class on a real desktop. The colour
// drop-down starts with the keyboard focus.

#include "acc/acc_bridge.h"
#include "controls/acc_button.h"
#include "controls/acc_clr_btn.h"
#include "controls/acc_combo_box.h"
#include "controls/acc_edit.h"
#include "controls/acc_group_box.h"
#include "controls/acc_labeled_edit.h"
#include "controls/acc_mask_edit.h"
#include "controls/acc_memo.h"
#include "controls/acc_track_bar.h"
#include "controls/color_drop.h"
#include "controls/trans_check_box.h"

#include <QApplication>
#include <QLabel>

using namespace tw;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    acc::InstallAccessibleBridge();
    QApplication::setApplicationName(QStringLiteral("tintwise-acc-demo"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Accessible controls"));
    window.resize(460, 360);

    auto* drop = new TColorDrop(&window);
    drop->setGeometry(10, 10, 120, 22);
    drop->SetAccName(QStringLiteral("Foreground Colour"));

    auto* picker = new TAccButton(&window);
    picker->setGeometry(140, 10, 100, 25);
    picker->setText(QStringLiteral("Picker"));
    picker->SetAccName(QStringLiteral("Foreground Colour picker"));
    picker->SetAccActionDesc(QStringLiteral("Button Click"));
    picker->SetAccShortCut(QStringLiteral("F11"));

    auto* hex = new TAccMaskEdit(&window);
    hex->setGeometry(250, 10, 90, 25);
    hex->setInputMask(QStringLiteral(">\\#HHHHHH;_"));
    hex->SetAccName(QStringLiteral("Foreground Hex Edit"));

    auto* sample = new TAccClrBtn(&window);
    sample->setGeometry(350, 10, 20, 20);
    sample->SetPickerColor(0x0000FF);
    sample->SetAccName(QStringLiteral("Red sample"));
    sample->SetAccActionDesc(QStringLiteral("Pick red"));
    sample->SetAccShortCut(QStringLiteral("F12"));

    auto* slider = new TAccTrackBar(&window);
    slider->setGeometry(10, 50, 200, 25);
    slider->setRange(0, 255);
    slider->SetAccName(QStringLiteral("Fore Red Slider"));

    auto* number = new TAccEdit(&window);
    number->setGeometry(220, 50, 60, 25);
    number->setText(QStringLiteral("0"));
    number->SetAccName(QStringLiteral("Fore Red Value Edit"));

    auto* sync = new TTransCheckBox(&window);
    sync->setGeometry(290, 50, 80, 25);
    sync->setText(QStringLiteral("Sync"));
    sync->SetAccName(QStringLiteral("Sync Box"));
    sync->SetAccActionDesc(QStringLiteral("Check or uncheck"));

    auto* simulation = new TAccComboBox(&window);
    simulation->setGeometry(10, 90, 150, 25);
    simulation->addItems(
        {QStringLiteral("Normal"), QStringLiteral("Protanopia"), QStringLiteral("Deuteranopia")});
    simulation->SetAccName(QStringLiteral("Simulation"));

    auto* prota = new TAccLabeledEdit(&window);
    prota->setGeometry(200, 110, 100, 25);
    prota->SetLabelCaption(QStringLiteral("Protanopia:"));
    prota->setReadOnly(true);
    prota->setText(QStringLiteral("21.0:1"));
    prota->SetAccName(QStringLiteral("Prota Edit"));

    auto* group = new TAccGroupBox(&window);
    group->setGeometry(10, 150, 220, 90);
    group->setTitle(QStringLiteral("Normal Text"));
    group->SetAccName(QStringLiteral("Normal Text Group"));
    auto* levelLabel = new QLabel(QStringLiteral("AA:"), group);
    levelLabel->setGeometry(10, 30, 30, 25);
    auto* level = new TAccEdit(group);
    level->setGeometry(50, 30, 150, 25);
    level->setReadOnly(true);
    level->setText(QStringLiteral("Text passed at Level AA"));
    level->SetAccName(QStringLiteral("LevelAA Textbox"));

    auto* memo = new TAccMemo(&window);
    memo->setGeometry(240, 150, 210, 90);
    memo->setReadOnly(true);
    memo->SetAccName(QStringLiteral("Result Memo"));

    // Links a client follows; the desktop's accessibility cannot show them.
    slider->SetCtrlRight(number);
    number->SetCtrlLeft(slider);
    drop->SetCtrlNext(picker);

    // Visible effects of what a client does.
    QObject::connect(sample, &TColorButton::Clicked, memo,
                     [memo] { memo->appendPlainText(QStringLiteral("sample clicked")); });
    QObject::connect(slider, &QSlider::valueChanged, number,
                     [number](int value) { number->setText(QString::number(value)); });
    QObject::connect(drop, &TColorDrop::Changed, hex, [drop, hex] {
        hex->setText(QString::fromStdString(ColorToHex(drop->ActiveColor())));
    });
    hex->setText(QString::fromStdString(ColorToHex(drop->ActiveColor())));

    window.show();
    drop->setFocus();
    return QApplication::exec();
}
