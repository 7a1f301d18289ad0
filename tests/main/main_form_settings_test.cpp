#include "main_form_fixture.h"
#include "support/file_size_limit.h"
#include "support/message_box.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStringEncoder>
#include <QTest>

namespace tw::test {
namespace {

QByteArray Utf16LE(const QString& text) {
    QStringEncoder encoder(QStringConverter::Utf16LE);
    return QByteArray("\xFF\xFE", 2) + QByteArray(encoder.encode(text));
}

using SettingsTest = MainFormTest;

TEST_F(SettingsTest, WithoutSettingsFileEveryOptionTakesItsDefault) {
    TMainForm& form = Create();
    EXPECT_EQ(form.font().family(), "Arial");
    EXPECT_EQ(form.font().pointSize(), 9);
    EXPECT_EQ(form.FontSize(), 9);
    EXPECT_EQ(form.FontCharsetCode(), 0);
    EXPECT_FALSE(Child<QAction>(form, "mnuOnTop")->isChecked());
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(Child<QAction>(form, "mnuRGBSlider")->isChecked());
    EXPECT_FALSE(Child<QAction>(form, "mnuHSVSlider")->isChecked());
    for (QWidget* grid : {Child<GridPanel>(form, "grdFRGB"), Child<GridPanel>(form, "grdBRGB"),
                          Child<GridPanel>(form, "grdFHSV"), Child<GridPanel>(form, "grdBHSV")})
        EXPECT_TRUE(grid->isHidden()) << grid->objectName().toStdString();
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(form.x(), workArea.width() / 2 - form.width() / 2);
    EXPECT_EQ(form.y(), workArea.height() / 2 - form.height() / 2);
    EXPECT_FALSE(QFile::exists(settings_)) << "start-up must not create the settings file";
}

TEST_F(SettingsTest, StoredOptionsAreRestored) {
    WriteFile(settings_, Utf16LE("[Font]\r\nName=DejaVu Sans\r\nSize=14\r\nCharset=128\r\n"
                                 "[Window]\r\nLeft=-300\r\nTop=5000\r\n"
                                 "[Options]\r\nStayontop=1\r\nHSVSlider=1\r\nRGBSlider=0\r\n"));
    TMainForm& form = Create();
    EXPECT_EQ(form.font().family(), "DejaVu Sans");
    EXPECT_EQ(form.FontSize(), 14);
    EXPECT_EQ(form.FontCharsetCode(), 128);
    EXPECT_EQ(Child<TColorDrop>(form, "FJColor")->Font().family(), "DejaVu Sans");
    // A place off every screen is used as stored.
    EXPECT_EQ(form.pos(), QPoint(-300, 5000));
    EXPECT_TRUE(Child<QAction>(form, "mnuOnTop")->isChecked());
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(Child<GridPanel>(form, "grdFRGB")->isHidden());
    EXPECT_FALSE(Child<GridPanel>(form, "grdFHSV")->isHidden());
    EXPECT_FALSE(Child<GridPanel>(form, "grdBHSV")->isHidden());
}

TEST_F(SettingsTest, AFileInAnotherEncodingIsRewrittenAsUtf16LE) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8", QByteArray("[Window]\nLeft=12\nTop=34\n[Kept]\nNote=\xC3\xBC"
                             "ber\n")},
        {"ANSI", QByteArray("[Window]\nLeft=12\nTop=34\n[Kept]\nNote=\xFC"
                            "ber\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(settings_, c.bytes);
        const TMainForm& form = Create();
        EXPECT_EQ(form.pos(), QPoint(12, 34));
        EXPECT_EQ(ReadFile(settings_),
                  Utf16LE("[Window]\r\nLeft=12\r\nTop=34\r\n[Kept]\r\nNote=über\r\n"));
    }
}

TEST_F(SettingsTest, ClosingWritesTheFiveOptionsAndKeepsEverythingElse) {
    WriteFile(settings_, Utf16LE("; mine\r\n"
                                 "[Font]\r\nName=Arial\r\nSize=9\r\nCharset=0\r\n"
                                 "[Window]\r\nConVWnd_Left=5\r\nLeft=1\r\nTop=2\r\n"
                                 "[Settings]\r\nLangFile=Default.ini\r\n"));
    TMainForm& form = Create();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Child<QAction>(form, "mnuOnTop")->trigger();
    Child<QAction>(form, "mnuRGBSlider")->trigger();
    EXPECT_FALSE(Child<GridPanel>(form, "grdFRGB")->isHidden());
    EXPECT_FALSE(Child<GridPanel>(form, "grdBRGB")->isHidden());
    form.move(77, 88);
    EXPECT_TRUE(form.close());
    EXPECT_EQ(ReadFile(settings_), Utf16LE("; mine\r\n"
                                           "[Font]\r\nName=Arial\r\nSize=9\r\nCharset=0\r\n"
                                           "[Window]\r\nConVWnd_Left=5\r\nLeft=77\r\nTop=88\r\n"
                                           "[Settings]\r\nLangFile=Default.ini\r\n"
                                           "\r\n"
                                           "[Options]\r\nStayontop=1\r\nHSVSlider=0\r\n"
                                           "RGBSlider=1\r\n"));
}

TEST_F(SettingsTest, NoDocumentsFolderIsReportedAndTheWindowStillOpens) {
    qputenv("XDG_DOCUMENTS_DIR", "not/absolute");
    const QString text = MessageBoxTextOf([this] { Create(); });
    EXPECT_EQ(text, "The folder path cannot be acquired, because the folder is a virtual folder.");
    EXPECT_EQ(form_->windowTitle(), "Tintwise");
    EXPECT_TRUE(form_->close());
}

TEST_F(SettingsTest, AFailedSaveOnCloseIsReportedAndTheWindowCloses) {
    WriteFile(documents_, "a plain file where the documents folder should be");
    TMainForm& form = Create();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QString text = MessageBoxTextOf([&form] { form.close(); });
    EXPECT_TRUE(text.contains(settings_)) << text.toStdString();
    EXPECT_FALSE(form.isVisible());
}

// A full disk on closing: the message gives the system's reason, the old settings stay as they
// were byte for byte, and nothing is left beside them. A leftover of a save cut short earlier
// is removed at the start.
TEST_F(SettingsTest, AFullDiskOnCloseIsReportedAndKeepsTheOldFile) {
    const QByteArray old = Utf16LE("[Window]\r\nLeft=5\r\n");
    WriteFile(settings_, old);
    WriteFile(settings_ + ".save-x1y2z3", "left by a crash");
    TMainForm& form = Create();
    EXPECT_FALSE(QFile::exists(settings_ + ".save-x1y2z3"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QString text;
    {
        const FileSizeLimit limit(old.size() + 8);
        text = MessageBoxTextOf([&form] { form.close(); });
    }
    EXPECT_TRUE(text.contains(settings_)) << text.toStdString();
    EXPECT_TRUE(text.contains("File too large")) << text.toStdString();
    QFile file(settings_);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_EQ(QFileInfo(settings_).dir().entryList(QDir::Files | QDir::Hidden),
              QStringList{"TWS.ini"});
}

} // namespace
} // namespace tw::test
