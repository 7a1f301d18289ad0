// The window list driven by QTest on the offscreen platform, where the window system knows this
// program's own windows: windows of coloured blocks stand in for other programs' windows.

#include "app/application.h"
#include "controls/acc_button.h"
#include "controls/acc_combo_box.h"
#include "controls/acc_group_box.h"
#include "i18n/translation.h"
#include "image_files/image_file.h"
#include "settings/ini_file.h"
#include "support/message_box.h"
#include "support/qt_application.h"
#include "support/random_images.h"
#include "support/tab_stops.h"
#include "support/when_shown.h"
#include "views/image_view.h"
#include "views/progress_form.h"
#include "views/sel_list_form.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace tw {
namespace {

using test::Converted;
using test::OnEveryShow;
using test::WhenShown;

constexpr int kProtanopiaItem = 0;
constexpr int kDeuteranopiaItem = 1;
constexpr int kNormalItem = 6;

const QRgb kBlockColors[4] = {qRgb(255, 0, 0), qRgb(0, 160, 0), qRgb(0, 0, 255), qRgb(128, 64, 32)};

// A window of four 60 x 60 blocks side by side.
class Blocks : public QWidget {
public:
    explicit Blocks(const QString& title) {
        setWindowTitle(title);
        setFixedSize(240, 60);
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int i = 0; i < 4; ++i)
            painter.fillRect(60 * i, 0, 60, 60, QColor(kBlockColors[i]));
    }
};

QString ItemOf(const QWidget& window) {
    return ItemText({window.windowTitle(), static_cast<platform::WindowId>(window.winId())});
}

// Each group box of the top strip holds its controls below its caption, clear of its frame; the
// groups lie side by side, clear of the window's edge, and the strip shows them whole.
void ExpectGroupsHoldTheirControls(TfrmSelList& window) {
    QCoreApplication::sendPostedEvents(); // the layouts place the resized controls
    QCoreApplication::processEvents();
    const QWidget* viewport = window.ScrollBox2->viewport();
    EXPECT_GE(viewport->height(), window.ScrollBox2->widget()->minimumSizeHint().height());
    for (const QGroupBox* group : {static_cast<QGroupBox*>(window.gbWndList),
                                   static_cast<QGroupBox*>(window.gbSimulation)}) {
        SCOPED_TRACE(group->objectName().toStdString());
        const QFontMetrics metrics = group->fontMetrics();
        EXPECT_GE(group->width(), metrics.horizontalAdvance(group->title()));
        EXPECT_GE(group->x(), 1);
        EXPECT_LE(group->geometry().bottom(), viewport->height() - 1);
        for (const QWidget* control :
             group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!control->isVisibleTo(group))
                continue;
            const QRect box = control->geometry();
            EXPECT_GE(box.top(), metrics.height()) << control->objectName().toStdString();
            EXPECT_GE(box.left(), 2) << control->objectName().toStdString();
            EXPECT_LE(box.right(), group->width() - 3) << control->objectName().toStdString();
            EXPECT_LE(box.bottom(), group->height() - 3) << control->objectName().toStdString();
        }
    }
    EXPECT_LT(window.gbWndList->geometry().right(), window.gbSimulation->x());
    // The simulation list shows its longest name whole.
    EXPECT_GE(window.ComboBox2->width(), window.ComboBox2->sizeHint().width());
}

class WindowListWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureApplication<TApplication>(); }
    void SetUp() override {
        qputenv("XDG_DOCUMENTS_DIR", dir_.filePath("Documents").toUtf8());
        blocks_ = std::make_unique<Blocks>(QStringLiteral("Blocks"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(blocks_.get()));
    }
    void Open(QWidget* owner = nullptr) {
        window_ = std::make_unique<TfrmSelList>(owner);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    QStringList Items() const {
        QStringList items;
        for (int i = 0; i < window_->ComboBox1->count(); ++i)
            items << window_->ComboBox1->itemText(i);
        return items;
    }
    void Preview(const QString& item, int simulation) {
        window_->ComboBox1->setCurrentIndex(window_->ComboBox1->findText(item));
        window_->ComboBox2->setCurrentIndex(simulation);
        QTest::mouseClick(window_->btnPreview, Qt::LeftButton);
    }
    const QImage& Shown() const { return window_->Image1->Picture(); }
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // The client area's place in a capture, which includes the frame.
    QPoint ClientOffset(const QWidget& window) const {
        return window.geometry().topLeft() - window.frameGeometry().topLeft();
    }
    void ExpectBlocks(const QWidget& window) const {
        ASSERT_EQ(Shown().size(), window.frameGeometry().size());
        const QPoint offset = ClientOffset(window);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Shown().pixel(offset + QPoint(60 * i + 30, 30)), kBlockColors[i]) << i;
    }

    QTemporaryDir dir_;
    std::unique_ptr<Blocks> blocks_;
    std::unique_ptr<QWidget> owner_; // outlives the window it owns
    std::unique_ptr<TfrmSelList> window_;
};

TEST_F(WindowListWindow, StartsWithItsTextsNamesAndLinks) {
    Open();
    EXPECT_EQ(window_->windowTitle(), "Window list");
    EXPECT_EQ(window_->gbWndList->title(), "Select window");
    EXPECT_EQ(window_->gbSimulation->title(), "Simulation");
    EXPECT_EQ(window_->btnSave->text(), "&Save");
    EXPECT_EQ(window_->btnPreview->text(), "&Preview");
    EXPECT_EQ(window_->ComboBox2->count(), 7);
    EXPECT_EQ(window_->ComboBox2->currentText(), "Protanopia");
    EXPECT_EQ(window_->ComboBox2->itemText(kNormalItem), "Normal");
    EXPECT_EQ(window_->ComboBox1->currentIndex(), 0);
    EXPECT_FALSE(window_->btnSave->isEnabled());
    EXPECT_TRUE(window_->btnPreview->isEnabled());
    EXPECT_GE(window_->minimumWidth(), 696);
    EXPECT_EQ(window_->minimumHeight(), 500);

    using acc::AccControl;
    AccControl* gbWndList = window_->gbWndList;
    AccControl* ComboBox1 = window_->ComboBox1;
    AccControl* gbSimulation = window_->gbSimulation;
    AccControl* ComboBox2 = window_->ComboBox2;
    AccControl* btnSave = window_->btnSave;
    AccControl* btnPreview = window_->btnPreview;
    const struct {
        AccControl* control;
        const char* name;
        // next, prev, right, left, first child, last child
        AccControl* links[6];
    } expected[] = {
        {gbWndList,
         "WindowList Groupbox",
         {gbSimulation, nullptr, gbSimulation, nullptr, ComboBox1, ComboBox1}},
        {ComboBox1,
         "WindowList Combobox",
         {ComboBox2, nullptr, ComboBox2, nullptr, nullptr, nullptr}},
        {gbSimulation,
         "Simuration Groupbox",
         {nullptr, nullptr, nullptr, gbWndList, ComboBox2, btnPreview}},
        {ComboBox2,
         "Simuration Combobox",
         {btnSave, ComboBox1, btnSave, ComboBox1, nullptr, nullptr}},
        {btnSave, "Save Button", {btnPreview, ComboBox2, btnSave, ComboBox2, nullptr, nullptr}},
        {btnPreview, "Preview Button", {nullptr, btnSave, nullptr, btnSave, nullptr, nullptr}},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.control->AccName(), e.name);
        const AccControl* links[6] = {e.control->CtrlNext(),       e.control->CtrlPrev(),
                                      e.control->CtrlRight(),      e.control->CtrlLeft(),
                                      e.control->CtrlFirstChild(), e.control->CtrlLastChicl()};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(links[i], e.links[i]) << "link " << i;
        EXPECT_EQ(e.control->CtrlUp(), nullptr);
        EXPECT_EQ(e.control->CtrlDown(), nullptr);
    }
}

TEST_F(WindowListWindow, ListsTheProgramsWindowsButNotTheMainWindow) {
    owner_ = std::make_unique<QWidget>();
    owner_->setWindowTitle(QStringLiteral("Tintwise"));
    owner_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(owner_.get()));
    Open(owner_.get());
    EXPECT_TRUE(Items().contains(ItemOf(*blocks_))) << Items().join(u' ').toStdString();
    EXPECT_FALSE(Items().contains(ItemOf(*owner_)));
    // Entries and records stay one to one.
    ASSERT_EQ(window_->WndList.size(), static_cast<size_t>(Items().size()));
    for (size_t i = 0; i < window_->WndList.size(); ++i)
        EXPECT_EQ(ItemText(window_->WndList[i]), Items()[static_cast<int>(i)]);
}

TEST_F(WindowListWindow, PreviewCapturesOnceAndKeepsEveryVariant) {
    Open();
    Preview(ItemOf(*blocks_), kNormalItem);
    ExpectBlocks(*blocks_);
    EXPECT_TRUE(window_->btnSave->isEnabled());
    const QImage captured = window_->FBMPs.N_BMP;

    OnEveryShow<TfrmProgress> dialogs([](TfrmProgress*) {});
    for (int simulation : {kProtanopiaItem, kDeuteranopiaItem, kProtanopiaItem})
        Preview(ItemOf(*blocks_), simulation);
    EXPECT_EQ(dialogs.Times(), 2);
    EXPECT_EQ(Shown(), Converted(captured, SimulationMode::Protanopia));
    EXPECT_EQ(window_->FBMPs.D_BMP, Converted(captured, SimulationMode::Deuteranopia));

    // Another window: captured anew, the variants of the first discarded.
    Blocks second(QStringLiteral("Second"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    window_->ComboBox1->addItem(ItemOf(second));
    window_->WndList.push_back(
        {second.windowTitle(), static_cast<platform::WindowId>(second.winId())});
    Preview(ItemOf(second), kNormalItem);
    ExpectBlocks(second);
    EXPECT_EQ(window_->FBMPs.hWindow, static_cast<platform::WindowId>(second.winId()));
    EXPECT_TRUE(window_->FBMPs.P_BMP.isNull());
    EXPECT_TRUE(window_->FBMPs.D_BMP.isNull());
}

// The picture area is a stop only once it shows a picture, and then it says which.
TEST_F(WindowListWindow, OpensOnTheListAndTabsOnlyThroughControlsThatShowSomething) {
    Open();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    EXPECT_EQ(QApplication::focusWidget(), window_->ComboBox1);
    EXPECT_EQ(test::TabStops(*window_), (QStringList{"ComboBox1", "ComboBox2", "btnPreview"}));

    Preview(ItemOf(*blocks_), kNormalItem);
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    window_->ComboBox1->setFocus();
    EXPECT_EQ(test::TabStops(*window_),
              (QStringList{"ComboBox1", "ComboBox2", "btnSave", "btnPreview", "ScrollBox1"}));
    EXPECT_EQ(window_->ScrollBox1->accessibleName(), window_->FBMPs.Title + ": Normal");
}

// The buttons keep their fixed English names; a caption in another language is read as well.
TEST_F(WindowListWindow, ReadsTranslatedCaptionsAsDescriptions) {
    Open();
    EXPECT_EQ(window_->btnPreview->accessibleDescription(), "");
    window_.reset();
    QFile file(Path("German.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Translations]\nsave=&Speichern\npreview=&Vorschau\n");
    file.close();
    SetTranslationPath(Path("German.ini"));
    const auto restore = qScopeGuard([] { SetTranslationPath({}); });
    Open();
    EXPECT_EQ(window_->btnSave->accessibleDescription(), "Speichern");
    EXPECT_EQ(window_->btnPreview->accessibleDescription(), "Vorschau");
    EXPECT_EQ(window_->btnPreview->AccName(), "Preview Button");
}

TEST_F(WindowListWindow, AClosedWindowIsReportedInTheActiveLanguageAndOnlyItsEntryRemoved) {
    QFile file(Path("German.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Translations]\nwnd_list=Fensterliste\n"
               "wnd_notfound=Das ausgew\xC3\xA4hlte Fenster wurde nicht gefunden.\n");
    file.close();
    SetTranslationPath(Path("German.ini"));
    const auto restore = qScopeGuard([] { SetTranslationPath({}); });

    auto closing = std::make_unique<Blocks>(QStringLiteral("Closing"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(closing.get()));
    const QString gone = ItemOf(*closing);
    Open();
    EXPECT_EQ(window_->windowTitle(), "Fensterliste");
    const QStringList before = Items();
    closing.reset();

    const QString message = test::MessageBoxTextOf([&] { Preview(gone, kProtanopiaItem); });
    EXPECT_EQ(message, "Das ausgew\u00E4hlte Fenster wurde nicht gefunden.");
    QStringList expected = before;
    expected.removeOne(gone);
    EXPECT_EQ(Items(), expected);
    EXPECT_EQ(window_->ComboBox1->currentIndex(), 0);
    ASSERT_EQ(window_->WndList.size(), static_cast<size_t>(expected.size()));
    for (size_t i = 0; i < window_->WndList.size(); ++i)
        EXPECT_EQ(ItemText(window_->WndList[i]), expected[static_cast<int>(i)]);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(Shown().isNull());
}

// A window closed while the list steps aside to capture it is reported as gone, not passed
// over in silence.
TEST_F(WindowListWindow, AWindowClosedDuringItsCaptureIsReportedAsGone) {
    auto closing = std::make_unique<Blocks>(QStringLiteral("Closing"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(closing.get()));
    const QString gone = ItemOf(*closing);
    Open();
    // Closed once the list has stepped aside, while it waits for the window to come forward.
    QTimer::singleShot(100, [&closing] { closing.reset(); });
    const QString message = test::MessageBoxTextOf([&] { Preview(gone, kProtanopiaItem); });
    EXPECT_EQ(message, "The selected window cannot be found.");
    EXPECT_FALSE(Items().contains(gone));
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(Shown().isNull());
}

// A window wholly above or left of the screen's origin cannot be shown; the user is asked to
// bring it back.
TEST_F(WindowListWindow, AWindowOffTheOriginAsksForAVisibleState) {
    Open();
    blocks_->move(-1000, 100);
    const QString message = test::MessageBoxTextOf([&] { Preview(ItemOf(*blocks_), kNormalItem); });
    EXPECT_EQ(message, "Please change the window to a visible state.");
    EXPECT_FALSE(Items().contains(ItemOf(*blocks_)));
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(Shown().isNull());
}

// Types the name and picks the filter (1 BMP, 2 JPEG) in the save dialog, as a user does.
void SaveThrough(TfrmSelList& window, int filterIndex, const QString& path) {
    WhenShown<QFileDialog> save([&](QFileDialog* dialog) {
        // As a user's choice in the type list does: selected, then announced.
        dialog->selectNameFilter(dialog->nameFilters().at(filterIndex - 1));
        emit dialog->filterSelected(dialog->selectedNameFilter());
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QTest::mouseClick(window.btnSave, Qt::LeftButton);
}

TEST_F(WindowListWindow, SaveWritesTheShownImageInTheFilterFormat) {
    Open();
    Preview(ItemOf(*blocks_), kProtanopiaItem);
    SaveThrough(*window_, 1, Path("shot"));
    EXPECT_EQ(ReadBmpFile(Path("shot.bmp")), Shown());
    SaveThrough(*window_, 2, Path("shot"));
    QFile jpeg(Path("shot.jpg"));
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    EXPECT_EQ(jpeg.read(2), QByteArray("\xFF\xD8"));
    EXPECT_EQ(ReadJpegFile(Path("shot.jpg")).size(), Shown().size());
}

TEST_F(WindowListWindow, KeepsItsPlaceAndSizeAboveTheMinimum) {
    {
        ASSERT_TRUE(QDir().mkpath(Path("Documents")));
        IniFile settings(Path("Documents/TWS.ini"));
        settings.WriteInteger("Window", "SelList_Width", 300);
        settings.WriteInteger("Window", "SelList_Height", 200);
        settings.UpdateFile();
    }
    Open();
    EXPECT_EQ(window_->size(), QSize(std::max(696, window_->minimumWidth()), 500));
    window_->resize(900, 640);
    window_->close();
    const IniFile settings(window_->SPath);
    EXPECT_EQ(settings.ReadInteger("Window", "SelList_Width", 0), 900);
    EXPECT_EQ(settings.ReadInteger("Window", "SelList_Height", 0), 640);
    EXPECT_EQ(settings.ReadInteger("Window", "SelList_Left", -1), window_->x());
    EXPECT_EQ(settings.ReadInteger("Window", "SelList_Top", -1), window_->y());
}

// On a screen Qt does not scale (96 DPI here), the window's own factors give the designed
// sizes as RoundValue scales them: 9 points at 1.5 are 13, the simulation list 225 pixels.
TEST_F(WindowListWindow, ResizeCtrlsScalesTheFontAndTheSimulationList) {
    Open();
    struct Case {
        double scale;
        double points;
        int combo;
    };
    for (const Case& c : {Case{1.0, 9, 150}, Case{1.5, 13, 225}, Case{1.25, 11, 187}}) {
        window_->DefFont = 9;
        window_->Dx = window_->Dy = 96;
        window_->ScaleX = window_->ScaleY = c.scale;
        window_->ResizeCtrls();
        EXPECT_DOUBLE_EQ(window_->font().pointSizeF(), c.points) << c.scale;
        EXPECT_EQ(window_->ComboBox2->width(), c.combo) << c.scale;
        SCOPED_TRACE(c.scale);
        ExpectGroupsHoldTheirControls(*window_);
        EXPECT_GE(window_->minimumWidth(),
                  window_->gbWndList->width() + window_->gbSimulation->width() + 50)
            << c.scale;
    }
}

// In every shipped language and at every font size, each group box holds its controls below
// its whole caption, with room on every side, and the top strip shows the groups whole.
TEST_F(WindowListWindow, TheGroupsHoldTheirControlsBelowTheirCaptions) {
    Open();
    const auto restore = qScopeGuard([] { SetTranslationPath({}); });
    for (const char* language : {"Default.ini", "German.ini", "Japanese.ini"}) {
        SetTranslationPath(QStringLiteral(TINTWISE_LANG_SOURCE "/") + QLatin1String(language));
        TfrmSelList window(nullptr);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        for (const int points : {6, 9, 16, 24}) {
            SCOPED_TRACE(std::string(language) + " at " + std::to_string(points));
            window.DefFont = points;
            window.ResizeCtrls();
            ExpectGroupsHoldTheirControls(window);
        }
    }
}

} // namespace
} // namespace tw
