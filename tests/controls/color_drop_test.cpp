// The colour drop-down and its shared palette popup, driven by mouse and keyboard.

#include "color/color_to_string.h"
#include "controls/acc_clr_btn.h"
#include "controls/color_drop.h"
#include "controls/j_color_pick_frm2.h"

#include <QApplication>
#include <QColorDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tw {
namespace {

QString Hex(TColor color) {
    return QString::fromStdString(ColorToHex(color));
}

class ColorDrop : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 200);
        drop->setGeometry(20, 20, 100, 22);
        other->setGeometry(150, 20, 100, 22);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void TearDown() override { popup.hide(); }

    // Opens the palette for the drop-down from its active window, and waits until the popup
    // has the keyboard.
    void Open(TColor active) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
        drop->SetActiveColor(active);
        drop->Drop();
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup.isActiveWindow(); }));
    }

    QStringList ShadeHexes() const {
        QStringList hexes;
        for (int j = 0; j < 10; ++j) {
            hexes.append(Hex(popup.ShadeButton(j).Color()));
        }
        return hexes;
    }

    QWidget window;
    TColorDrop* drop = new TColorDrop(&window);
    TColorDrop* other = new TColorDrop(&window);
    TJColorPickFrm2& popup = TJColorPickFrm2::Instance();
};

TEST_F(ColorDrop, OpeningMarksTheColorAndComputesTintsAndShades) {
    struct Case {
        const char* colour;
        QWidget* (*focused)(const TJColorPickFrm2&);
        QStringList shades;
    };
    const Case cases[] = {
        {"#FF0000",
         [](const TJColorPickFrm2& p) -> QWidget* { return &p.PaletteButton(3 * 8 + 2); },
         {"#FF0000", "#FF4040", "#FF8080", "#FFC0C0", "#FFE6E6", "#D90000", "#C00000", "#800000",
          "#400000", "#1A0000"}},
        {"#808080",
         [](const TJColorPickFrm2& p) -> QWidget* { return &p.PaletteButton(1); },
         {"#808080", "#A0A0A0", "#C0C0C0", "#E0E0E0", "#F3F3F3", "#6D6D6D", "#606060", "#404040",
          "#202020", "#0D0D0D"}},
        {"#993366",
         [](const TJColorPickFrm2& p) -> QWidget* { return &p.ShadeButton(0); },
         {"#993366", "#B3678D", "#CD9AB3", "#E7CDDA", "#F6ECF1", "#832C57", "#73274D", "#4D1A33",
          "#270D1A", "#10060B"}},
        {"#FFFFFF",
         [](const TJColorPickFrm2& p) -> QWidget* { return &p.PaletteButton(6 * 8 + 1); },
         {"#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#D9D9D9", "#C0C0C0", "#808080",
          "#404040", "#1A1A1A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        Open(HexToColor(c.colour));
        EXPECT_EQ(QApplication::focusWidget(), c.focused(popup));
        EXPECT_EQ(ShadeHexes(), c.shades);
        // Each tint and shade shows, names and reports its own colour.
        TAccClrBtn& lightest = popup.ShadeButton(4);
        EXPECT_EQ(lightest.toolTip(), c.shades.at(4));
        EXPECT_EQ(lightest.InColor(), lightest.Color());
        QString value;
        lightest.get_accValue(0, value);
        EXPECT_EQ(value, QString::fromStdString(ColorToString(lightest.Color())));
        QTest::keyClick(&popup, Qt::Key_Escape);
    }
    EXPECT_EQ(popup.PaletteButton(2).toolTip(), "#400000");
}

TEST_F(ColorDrop, OpensBelowTheDropDownInsteadOfItsList) {
    QTest::mouseClick(drop, Qt::LeftButton, {}, QPoint(50, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup.isActiveWindow(); }));
    EXPECT_EQ(popup.pos(), drop->mapToGlobal(QPoint(0, 22)));
    EXPECT_EQ(popup.size(), QSize(176, 206));
    EXPECT_EQ(popup.OtherButton().geometry(), QRect(110, 160, 62, 41));
    EXPECT_EQ(popup.PaletteButton(9).geometry(), QRect(26, 26, 20, 20));
    EXPECT_EQ(popup.ShadeButton(6).geometry(), QRect(26, 181, 20, 20));
    QTest::keyClick(&popup, Qt::Key_Escape);

    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup.isActiveWindow(); }));
    EXPECT_EQ(popup.pos(), other->mapToGlobal(QPoint(0, 22)));
}

TEST_F(ColorDrop, ChoosingAColorSetsTheDropDownThatOpenedIt) {
    QSignalSpy changes(drop, &TColorDrop::Changed);
    QSignalSpy otherChanges(other, &TColorDrop::Changed);
    Open(HexToColor("#FF0000"));
    ASSERT_EQ(changes.count(), 1);

    // The colour it already has: closes without a change.
    QTest::mouseClick(&popup.PaletteButton(26), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(changes.count(), 1);

    Open(HexToColor("#FF0000"));
    QTest::mouseClick(&popup.PaletteButton(12), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(Hex(drop->ActiveColor()), "#008000");
    EXPECT_EQ(changes.count(), 2);

    Open(HexToColor("#008000"));
    QTest::mouseClick(&popup.ShadeButton(7), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Hex(drop->ActiveColor()), "#004000");
    EXPECT_EQ(otherChanges.count(), 0);
}

TEST_F(ColorDrop, KeyboardAloneMovesThroughThePaletteAndChooses) {
    Open(HexToColor("#000000"));
    ASSERT_EQ(QApplication::focusWidget(), &popup.PaletteButton(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &popup.PaletteButton(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), &popup.PaletteButton(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), &popup.PaletteButton(3));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), &popup.PaletteButton(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &popup.PaletteButton(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &popup.OtherButton()) << "after the 66 colours";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &popup.ShadeButton(9));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(Hex(drop->ActiveColor()), "#808080");

    Open(HexToColor("#808080"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Hex(drop->ActiveColor()), "#400000");
}

TEST_F(ColorDrop, EscapeAndLosingTheActivationCloseWithoutAChange) {
    QSignalSpy changes(drop, &TColorDrop::Changed);
    Open(0x123456);
    const int opened = static_cast<int>(changes.count());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(popup.isVisible());

    Open(0x123456);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(popup.isVisible());

    Open(0x123456);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(changes.count(), opened);
}

TEST_F(ColorDrop, ColorDialogKeepsThePopupOpenUntilAChoice) {
    QSignalSpy changes(drop, &TColorDrop::Changed);
    Open(0x123456);
    const int opened = static_cast<int>(changes.count());
    bool popupStayedWhileOpen = false;
    QTimer::singleShot(0, [&] {
        QColorDialog& dialog = popup.ColorDialog();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        popupStayedWhileOpen = popup.isVisible();
        dialog.reject();
    });
    popup.OtherButton().click();
    EXPECT_TRUE(popupStayedWhileOpen);
    EXPECT_TRUE(popup.isVisible()) << "cancelled";
    EXPECT_EQ(changes.count(), opened);

    QTimer::singleShot(0, [&] {
        QColorDialog& dialog = popup.ColorDialog();
        dialog.setCurrentColor(QColor(0x12, 0xAB, 0xEF));
        dialog.accept();
    });
    popup.OtherButton().click();
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(Hex(drop->ActiveColor()), "#12ABEF");
}

TEST_F(ColorDrop, OtherAndFontActOnTheOneSharedPopup) {
    drop->SetOther("&Weitere...");
    EXPECT_EQ(popup.OtherButton().text(), "&Weitere...");
    other->SetOther("&Autres...");
    EXPECT_EQ(popup.OtherButton().text(), "&Autres...");
    EXPECT_EQ(drop->Other(), "&Weitere...");

    QFont big("DejaVu Sans", 15);
    drop->SetFont(big);
    EXPECT_EQ(popup.OtherButton().font().pointSize(), 15);
    EXPECT_EQ(other->font().pointSize(), QFont().pointSize()) << "not the drop-down's own";
}

// The dialog button shows its caption whole in every shipped language and font size; the popup
// grows around it and keeps its designed size where the caption fits.
TEST_F(ColorDrop, TheDialogButtonShowsItsCaptionWhole) {
    const QFont previous = popup.font();
    const QString previousCaption = popup.OtherButton().text();
    for (const char* caption : {"&Others...", "&Weitere...", "その他の色(&O)..."}) {
        for (const int points : {6, 9, 16, 24}) {
            SCOPED_TRACE(std::string(caption) + " at " + std::to_string(points));
            drop->SetOther(QString::fromUtf8(caption));
            drop->SetFont(QFont("DejaVu Sans", points));
            const QPushButton& button = popup.OtherButton();
            const QSize text =
                button.fontMetrics().size(Qt::TextShowMnemonic, button.text()) + QSize(4, 4);
            EXPECT_GE(button.width(), text.width());
            EXPECT_GE(button.height(), text.height());
            EXPECT_TRUE(popup.rect().contains(button.geometry()));
            EXPECT_GE(popup.width(), 176);
            EXPECT_GE(popup.height(), 206);
        }
    }
    drop->SetOther("&Others...");
    drop->SetFont(QFont("DejaVu Sans", 9));
    EXPECT_EQ(popup.size(), QSize(176, 206)) << "the designed size where the caption fits";
    drop->SetOther(previousCaption);
    drop->SetFont(previous);
}

TEST_F(ColorDrop, DrawsASampleOfItsColorAndNoText) {
    drop->SetActiveColor(HexToColor("#12ABEF"));
    const QImage image = drop->grab().toImage();
    EXPECT_EQ(image.pixelColor(30, 11), QColor(0x12, 0xAB, 0xEF));
}

TEST_F(ColorDrop, AccessibleValueIsTheHexColor) {
    QSignalSpy changes(drop, &TColorDrop::Changed);
    EXPECT_EQ(drop->put_accValue(0, "#FF8000"), acc::HResult::Ok);
    EXPECT_EQ(drop->ActiveColor(), 0x0080FFu);
    QString value;
    drop->get_accValue(0, value);
    EXPECT_EQ(value, "#FF8000");
    drop->get_accValue(1, value);
    EXPECT_EQ(value, "#FF8000") << "every child id";
    EXPECT_EQ(drop->put_accValue(0, "zz"), acc::HResult::Ok);
    EXPECT_EQ(drop->put_accValue(1, "#000000"), acc::HResult::NotImpl);
    EXPECT_EQ(drop->ActiveColor(), 0x0080FFu);
    EXPECT_EQ(changes.count(), 1);

    acc::Variant answer;
    EXPECT_EQ(drop->get_accFocus(answer), acc::HResult::MemberNotFound);
    drop->get_accRole(1, answer);
    EXPECT_EQ(answer, acc::Variant::I4(34));
    drop->get_accName(1, value);
    EXPECT_EQ(value, "1");
    drop->SetCtrlNext(other);
    EXPECT_EQ(drop->accNavigate(acc::NavDir::Next, 0, answer), acc::HResult::Ok);
    EXPECT_EQ(answer, acc::Variant::Dispatch(other));
}

} // namespace
} // namespace tw
