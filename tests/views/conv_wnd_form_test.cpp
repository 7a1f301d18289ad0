// The screen window's arithmetic and bookkeeping that need no real screen: the combo items'
// modes, the parallel view's cell sizes and pane places, the layout after a resize, the
// settings it reads and writes, and the parallel view's two worker chains over a known capture.

#include "color/image_conversion.h"
#include "controls/acc_button.h"
#include "controls/acc_combo_box.h"
#include "i18n/translation.h"
#include "image_files/qimage_view.h"
#include "settings/ini_file.h"
#include "support/qt_application.h"
#include "views/conv_wnd_form.h"
#include "views/parallel_view_layout.h"
#include "views/picture_box.h"
#include "views/pv_form.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace tw {
namespace {

TEST(ConvWndItems, ItemsMapToWorkerModes) {
    using enum SimulationMode;
    const std::pair<int, SimulationMode> cases[] = {
        {0, Protanopia}, {1, Deuteranopia}, {2, Tritanopia},  {3, Grayscale},  {4, Invert},
        {5, Cataracts},  {6, Protanopia},   {-1, Protanopia}, {99, Protanopia}};
    for (const auto& [item, mode] : cases)
        EXPECT_EQ(ModeOfConvItem(item), mode) << "item " << item;
}

struct LayoutCase {
    const char* what;
    QSize image;
    QSize client;
    bool portrait;
    QSize cell;
    QSize view;
};

TEST(ParallelViewLayoutTest, CellSizeSearch) {
    const LayoutCase cases[] = {
        // The available cell is 400 x 350; the first fitting percentage is 80.
        {"shrunk to 80 %", {500, 400}, {1200, 700}, false, {400, 320}, {1200, 640}},
        {"fits already", {200, 100}, {1200, 700}, false, {200, 100}, {600, 200}},
        {"fits exactly", {400, 350}, {1200, 700}, false, {400, 350}, {1200, 700}},
        // Two columns by three rows: 350 x 400 available, 70 % fits.
        {"portrait", {500, 400}, {700, 1200}, true, {350, 280}, {700, 840}},
        // Not even 10 % fits: the available cell itself.
        {"nothing fits", {5000, 4000}, {300, 200}, false, {100, 100}, {300, 200}},
    };
    for (const LayoutCase& c : cases) {
        const ParallelViewLayout layout = LayOutParallelView(c.image, c.client, c.portrait);
        EXPECT_EQ(layout.cell, c.cell) << c.what;
        EXPECT_EQ(layout.pane, c.cell - QSize(1, 1)) << c.what;
        EXPECT_EQ(layout.view, c.view) << c.what;
    }
}

TEST(ParallelViewLayoutTest, PanesAreOnePixelApart) {
    const ParallelViewLayout landscape = LayOutParallelView({500, 400}, {1200, 700}, false);
    const QPoint expected[] = {{0, 0}, {400, 0}, {800, 0}, {0, 320}, {400, 320}, {800, 320}};
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(PanePosition(landscape, p), expected[p]) << "pane " << p;
    const ParallelViewLayout portrait = LayOutParallelView({500, 400}, {700, 1200}, true);
    EXPECT_EQ(PanePosition(portrait, 1), QPoint(350, 0));
    EXPECT_EQ(PanePosition(portrait, 5), QPoint(350, 560));
}

class ConvWndFormTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureApplication(); }
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        qputenv("XDG_DOCUMENTS_DIR", Documents().toUtf8());
        QDir().mkpath(Documents());
    }
    QString Documents() const { return dir_.filePath(QStringLiteral("Documents")); }
    QString Settings() const { return Documents() + QStringLiteral("/TWS.ini"); }
    int Stored(const char* key) const {
        return IniFile(Settings()).ReadInteger(QStringLiteral("Window"), QLatin1String(key), -1);
    }

    QTemporaryDir dir_;
};

TEST_F(ConvWndFormTest, FirstOpeningUsesTheDefaultBounds) {
    TConvWndForm lens;
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(lens.pos(), QPoint(workArea.width() / 2 - 223, workArea.height() / 2 - 220));
    EXPECT_EQ(lens.size(), QSize(800, 600));
    EXPECT_EQ(lens.windowTitle(), "Screen convert");
    EXPECT_EQ(lens.Label2->text(), "Simulation");
    EXPECT_EQ(lens.btnPV->text(), "Parallel view");
    EXPECT_EQ(lens.sNormal, "Normal");
    const QStringList items = {"Protanopia", "Deuteranopia", "Tritanopia",
                               "Grayscale",  "Invert",       "Cataracts"};
    ASSERT_EQ(lens.cmbColor->count(), items.size());
    for (int i = 0; i < items.size(); ++i)
        EXPECT_EQ(lens.cmbColor->itemText(i), items[i]);
    EXPECT_EQ(lens.cmbColor->currentIndex(), 0);
    EXPECT_TRUE(lens.isWindow());
    EXPECT_EQ(lens.parentWidget(), nullptr);
}

TEST_F(ConvWndFormTest, TakesItsTextsFromTheTranslationFile) {
    const QString path = dir_.filePath(QStringLiteral("German.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Translations]\nsimulation=Simulation (de)\nprotanopia=Protanopie\n"
               "grayscale=Graustufen\nParallelview=Parallelansicht\nnormal=Original\n"
               "wnd_move=Taste M: verschieben\n");
    file.close();
    SetTranslationPath(path);
    const auto restore = qScopeGuard([] { SetTranslationPath({}); });
    TConvWndForm lens;
    EXPECT_EQ(lens.Label2->text(), "Simulation (de)");
    EXPECT_EQ(lens.cmbColor->itemText(0), "Protanopie");
    EXPECT_EQ(lens.cmbColor->itemText(1), "Deuteranopia") << "a missing key keeps its default";
    EXPECT_EQ(lens.cmbColor->itemText(3), "Graustufen");
    EXPECT_EQ(lens.btnPV->text(), "Parallelansicht");
    EXPECT_EQ(lens.sNormal, "Original");
    EXPECT_EQ(lens.Label1->text(), "Taste M: verschieben");
}

// Sizes are stored as they are at scale 1 and read back as stored.
TEST_F(ConvWndFormTest, SettingsAtFactorOneAndOneAndAHalf) {
    for (const double factor : {1.0, 1.5}) {
        {
            TConvWndForm lens;
            lens.move(40, 30);
            lens.resize(900, 600);
            lens.ScaleX = factor;
            lens.ScaleY = factor;
            lens.done(0);
        }
        EXPECT_EQ(Stored("ConVWnd_Left"), 40) << factor;
        EXPECT_EQ(Stored("ConVWnd_Top"), 30) << factor;
        EXPECT_EQ(Stored("ConVWnd_Width"), factor == 1.0 ? 900 : 600) << factor;
        EXPECT_EQ(Stored("ConVWnd_Height"), factor == 1.0 ? 600 : 400) << factor;
        TConvWndForm reopened;
        EXPECT_EQ(reopened.pos(), QPoint(40, 30));
        EXPECT_EQ(reopened.size(), factor == 1.0 ? QSize(900, 600) : QSize(600, 400));
    }
}

TEST_F(ConvWndFormTest, ResizeKeepsTheControlsBesideTheImageArea) {
    TConvWndForm lens;
    lens.Execute(1);
    lens.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lens));
    const int rightPart = lens.width() - lens.Image1->width();
    for (const QSize size : {QSize(700, 500), QSize(1000, 380)}) {
        lens.resize(size);
        QCoreApplication::processEvents();
        const QRect image = lens.Image1->geometry();
        EXPECT_EQ(image.topLeft(), QPoint(0, 0));
        EXPECT_EQ(lens.width() - image.width(), rightPart)
            << "the image area grows with the window";
        const int left = image.width() + 5;
        EXPECT_EQ(lens.Label2->pos(), QPoint(left, 0));
        for (QWidget* control :
             std::initializer_list<QWidget*>{lens.cmbColor, lens.btnPV, lens.Label1})
            EXPECT_EQ(control->x(), left) << control->objectName().toStdString();
        EXPECT_EQ(lens.Label1->width(), size.width() - image.width() - 5);
        EXPECT_EQ(lens.Label1->height(),
                  size.height() - lens.Label2->height() - lens.cmbColor->height() - 4);
        EXPECT_EQ(lens.CapBMP.size(), image.size());
        // The image area is a hole in the window; the rest is the window's.
        EXPECT_EQ(lens.mask(), QRegion(lens.rect()) - QRegion(image));
    }
}

TEST_F(ConvWndFormTest, ExecuteFitsTheControlsToTheirCaptions) {
    TConvWndForm lens;
    lens.Execute(1);
    const int m = lens.btnPV->width();
    EXPECT_EQ(lens.cmbColor->width(), m);
    EXPECT_GE(m, 150);
    EXPECT_EQ(lens.Image1->width(), lens.width() - m - 5);
    EXPECT_EQ(lens.cmbColor->y(), lens.Label2->height() + 1);
    EXPECT_EQ(lens.btnPV->y(), lens.cmbColor->y() + lens.cmbColor->height() + 2);
    EXPECT_EQ(lens.Label1->y(), lens.btnPV->y() + lens.btnPV->height() + 3);
    EXPECT_EQ(lens.OriW, lens.width());
    EXPECT_EQ(lens.CurW, lens.width());
}

bool ChainsDone(const TConvWndForm& lens) {
    return lens.pvForm && lens.ThCnt == 2 && lens.ThCnt2 == 2 && !lens.ThFlag && !lens.thFlag2;
}

// Pressed before the lens has copied the screen, the parallel view takes a copy first, as the
// end of a move would: its panes show the screen, never the black the lens starts with.
TEST_F(ConvWndFormTest, TheParallelViewBeforeTheFirstCopyShowsTheScreen) {
    constexpr QRgb kScreen = qRgb(40, 160, 90);
    TConvWndForm lens;
    lens.Execute(1);
    lens.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lens));
    // What the screen shows under the lens's hole: a window made after the lens, the one whose
    // pixels the offscreen screen hands out.
    QWidget backdrop;
    QPalette colours = backdrop.palette();
    colours.setColor(QPalette::Window, QColor(kScreen));
    backdrop.setPalette(colours);
    backdrop.setAutoFillBackground(true);
    backdrop.setGeometry(QGuiApplication::primaryScreen()->geometry());
    backdrop.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&backdrop));
    QTest::mouseClick(lens.btnPV, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&lens] { return ChainsDone(lens); }, 10000));
    const ParallelViewLayout& layout = lens.pvLayout;
    const QPoint normalPane = PanePosition(layout, 0);
    EXPECT_EQ(lens.pvForm->Image1->Picture().pixel(
                  normalPane + QPoint(layout.pane.width() / 2, layout.pane.height() / 2)),
              kScreen);
}

// The parallel view over a capture of one colour: each pane shows that colour in its mode,
// with its caption's white box at the pane's corner, and one pixel of button face between.
class ParallelViewTest : public ConvWndFormTest {
protected:
    static constexpr QRgb kColour = qRgb(200, 120, 40);

    void SetUp() override {
        ConvWndFormTest::SetUp();
        lens_ = std::make_unique<TConvWndForm>();
        lens_->Execute(1);
        lens_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(lens_.get()));
        // The lens's first copy of the screen, then a known colour in its place.
        QSignalSpy shown(lens_.get(), &TConvWndForm::CaptureShown);
        lens_->cmbColor->setCurrentIndex(1);
        ASSERT_TRUE(shown.wait(10000));
        lens_->CapBMP.fill(QColor(kColour));
    }
    bool ChainsDone() const { return tw::ChainsDone(*lens_); }
    static QRgb Converted(int mode) {
        QImage pixel(1, 1, QImage::Format_BGR888);
        pixel.setPixel(0, 0, kColour);
        QImage out(1, 1, QImage::Format_BGR888);
        CancelFlag never{false};
        ConvertImage(static_cast<SimulationMode>(mode), ViewOf(std::as_const(pixel)), ViewOf(out),
                     never);
        return out.pixel(0, 0);
    }
    void ExpectPanes() {
        const QImage& picture = lens_->pvForm->Image1->Picture();
        const ParallelViewLayout& layout = lens_->pvLayout;
        ASSERT_EQ(picture.size(), layout.view);
        // Unconverted, protanopia, deuteranopia, tritanopia, cataracts, grayscale.
        const int modes[] = {-1, 1, 2, 3, 5, 0};
        for (int p = 0; p < 6; ++p) {
            const QPoint corner = PanePosition(layout, p);
            const QPoint inside =
                corner + QPoint(layout.pane.width() - 2, layout.pane.height() - 2);
            const QRgb expected = modes[p] < 0 ? kColour : Converted(modes[p]);
            EXPECT_EQ(picture.pixel(inside), expected | 0xff000000) << "pane " << p;
            EXPECT_EQ(picture.pixel(corner), qRgb(0, 0, 0)) << "caption frame of pane " << p;
            EXPECT_EQ(picture.pixel(corner + QPoint(2, 2)), qRgb(255, 255, 255))
                << "caption of pane " << p;
            const QPoint gap = corner + QPoint(layout.pane.width(), layout.pane.height() / 2);
            EXPECT_EQ(picture.pixel(gap), lens_->palette().color(QPalette::Button).rgb())
                << "gap after pane " << p;
        }
    }
    std::unique_ptr<TConvWndForm> lens_;
};

TEST_F(ParallelViewTest, SixPanesInTheirPlaces) {
    QTest::mouseClick(lens_->btnPV, Qt::LeftButton);
    ASSERT_TRUE(lens_->pvForm);
    EXPECT_EQ(lens_->pvForm->windowTitle(), "Parallel view");
    EXPECT_TRUE(lens_->pvForm->isWindow());
    EXPECT_EQ(lens_->pvForm->parentWidget(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return ChainsDone(); }, 10000));
    ExpectPanes();
}

// A second click while the chains of the first run redraws every pane from its own chains.
TEST_F(ParallelViewTest, ALaterClickRedrawsEveryPane) {
    QTest::mouseClick(lens_->btnPV, Qt::LeftButton);
    QTest::mouseClick(lens_->btnPV, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return ChainsDone(); }, 10000));
    QTest::qWait(50);
    ExpectPanes();
}

TEST_F(ParallelViewTest, ClosingTheViewWhileItsChainsRunStopsThem) {
    QTest::mouseClick(lens_->btnPV, Qt::LeftButton);
    ASSERT_TRUE(lens_->pvForm);
    lens_->pvForm->close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !lens_->pvForm; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !lens_->ThIMG && !lens_->ThIMG2; }, 5000));
    EXPECT_LT(lens_->ThCnt + lens_->ThCnt2, 4) << "a chain went on without its view";
    // The lens goes on working, and a new view comes up.
    QTest::mouseClick(lens_->btnPV, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return ChainsDone(); }, 10000));
    ExpectPanes();
}

// Destroying the lens while both chains run waits for them; nothing is left running.
TEST_F(ParallelViewTest, DestroyingTheLensWaitsForItsWorkers) {
    QTest::mouseClick(lens_->btnPV, Qt::LeftButton);
    QPointer<TpvForm> view = lens_->pvForm.data();
    lens_.reset();
    EXPECT_FALSE(view);
    QTest::qWait(50);
}

} // namespace
} // namespace tw
