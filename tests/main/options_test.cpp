// The font dialog, the help command, the menu shortcuts and the status-bar hints.

#include "main_form_widgets.h"
#include "support/message_box.h"

#include <QAction>
#include <QDesktopServices>
#include <QFontDialog>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

namespace tw::test {
namespace {

// Stands in for the desktop: records the addresses it is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    UrlRecorder() {
        for (const char* scheme : {"file", "http", "https", "mailto"})
            QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    ~UrlRecorder() override {
        for (const char* scheme : {"file", "http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

using OptionsTest = ShownMainFormTest;

TEST_F(OptionsTest, AChosenFontIsAppliedStoredAndBoldensTheResultFields) {
    TMainForm& f = Show();
    const QFont popupFont = Child<TColorDrop>(f, "FJColor")->Font();
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())) {
            EXPECT_TRUE(dialog->testOption(QFontDialog::ScalableFonts));
            dialog->setCurrentFont(QFont("DejaVu Sans", 16));
            dialog->accept();
        }
    });
    answer.start(10);
    QTest::keyClick(&f, Qt::Key_F, Qt::ControlModifier);
    answer.stop();

    EXPECT_EQ(f.FontSize(), 16);
    EXPECT_EQ(f.font().family(), "DejaVu Sans");
    for (const QLineEdit* field : std::initializer_list<const QLineEdit*>{
             Child<TAccLabeledEdit>(f, "edtNormal2"), Child<TAccLabeledEdit>(f, "edtProta"),
             Child<TAccLabeledEdit>(f, "edtDeutera"), Child<TAccLabeledEdit>(f, "edtTrita"),
             Child<TAccEdit>(f, "edtNormal_LT")})
        EXPECT_TRUE(field->font().bold()) << field->objectName().toStdString();
    EXPECT_EQ(Child<TAccLabeledEdit>(f, "edtNormal2")->font().pointSize(), 16);
    EXPECT_EQ(Child<TColorDrop>(f, "FJColor")->Font(), popupFont);
    // Widened by the wide caption, and further where the check box's caption needs it.
    EXPECT_GE(Child<GridPanel>(f, "grdFHex")->width(),
              2 * TMainForm::MeasureText("Colour select:", f.font()).width() + 50);
    const auto* box = Child<TTransCheckBox>(f, "chkblind");
    EXPECT_GE(box->width(), box->sizeHint().width());
    const IniFile settings(settings_);
    EXPECT_EQ(settings.ReadString("Font", "Name", ""), "DejaVu Sans");
    EXPECT_EQ(settings.ReadInteger("Font", "Size", 0), 16);
    EXPECT_EQ(settings.ReadInteger("Font", "Charset", -1), 0);
}

TEST_F(OptionsTest, HelpOpensTheGuideOrTheTranslatedAddressAndNothingElse) {
    const struct {
        const char* docurl; // nullptr: no key
        const char* opened; // nullptr: nothing; "": the shipped guide
        bool refused;
    } cases[] = {
        {nullptr, "", false},
        {"https://example.org/guide", "https://example.org/guide", false},
        {"mailto:help@example.org", "mailto:help@example.org", false},
        {"guide/de.html", "guide/de.html", false},
        {"", nullptr, false},
        {"javascript:alert(1)", nullptr, true},
        {"smb://server/share", nullptr, true},
        {"guide/de.htm", "guide/de.htm", false},
        {"file:///usr/bin/xterm", nullptr, true},
        {"/usr/share/applications/xterm.desktop", nullptr, true},
        {"../../bin/sh", nullptr, true},
        {"docs", nullptr, true},
        {"mailto:?attach=/etc/passwd", nullptr, true},
        {"mailto:help@example.org?attach=/etc/passwd", nullptr, true},
        {"link.html", nullptr, true}, // a link to a program, named as a page
    };
    ASSERT_TRUE(QDir().mkpath(app_));
    ASSERT_TRUE(QFile::link("/bin/sh", app_ + "/link.html"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.docurl ? c.docurl : "no docurl");
        WriteAppFile("tintwise.ini",
                     c.docurl ? QByteArray("[Translations]\ndocurl=") + c.docurl : QByteArray());
        TMainForm& f = Show();
        UrlRecorder desktop;
        const QString message =
            MessageBoxTextOf([&f] { QTest::keyClick(&f, Qt::Key_H, Qt::ControlModifier); });
        EXPECT_EQ(!message.isEmpty(), c.refused) << message.toStdString();
        if (!c.opened) {
            EXPECT_TRUE(desktop.opened.isEmpty());
            continue;
        }
        ASSERT_EQ(desktop.opened.size(), 1);
        const QString local = app_ + '/' + (*c.opened ? c.opened : "docs/index.html");
        const QUrl expected =
            QString(c.opened).contains(':') ? QUrl(c.opened) : QUrl::fromLocalFile(local);
        EXPECT_EQ(desktop.opened[0], expected);
    }
}

// What Help opens in an installed program: the guide beside it, with every picture it shows.
TEST(ShippedGuideTest, TheGuideAndItsImagesLieBesideTheProgram) {
    const QDir program = QFileInfo(TINTWISE_BUILT_EXECUTABLE).dir();
    const IniFile english(program.filePath("Lang/Default.ini"), IniFile::Encoding::Utf8);
    const QString guide =
        program.filePath(english.ReadString("Translations", "docurl", "docurl missing"));
    QFile page(guide);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << guide.toStdString();
    const QString html = QString::fromUtf8(page.readAll());
    int images = 0;
    for (const QRegularExpressionMatch& m :
         QRegularExpression(R"re(<img src="([^"]+)")re").globalMatch(html)) {
        EXPECT_TRUE(QFileInfo::exists(QFileInfo(guide).dir().filePath(m.captured(1))))
            << m.captured(1).toStdString();
        ++images;
    }
    EXPECT_GE(images, 2);
}

// Keys the focused field might take for itself still reach the menu.
TEST_F(OptionsTest, MenuShortcutsWinOverTheFocusedControl) {
    TMainForm& f = Show();
    UrlRecorder desktop;
    const struct {
        QAction* item;
        QKeyCombination key;
    } items[] = {{Child<QAction>(f, "mnuHelp1"), Qt::CTRL | Qt::Key_H},
                 {Child<QAction>(f, "mnuShowBlind"), QKeyCombination(Qt::Key_F6)},
                 {Child<QAction>(f, "mnuRGBSlider"), QKeyCombination(Qt::Key_F7)},
                 {Child<QAction>(f, "mnuHSVSlider"), QKeyCombination(Qt::Key_F8)}};
    for (QWidget* focus : std::initializer_list<QWidget*>{
             Child<TAccMaskEdit>(f, "Edit1"), Child<TAccEdit>(f, "FREdit"),
             Child<TAccMemo>(f, "Memo1"), Child<TAccTrackBar>(f, "tbFR"),
             Child<TColorDrop>(f, "FJColor"), Child<PickerButton>(f, "sbtnFore")}) {
        for (const auto& item : items) {
            SCOPED_TRACE(focus->objectName().toStdString() + " " +
                         item.item->objectName().toStdString());
            Child<QAction>(f, "mnuRGBSlider")->setChecked(true);
            f.ArrangeControls();
            focus->setFocus();
            QSignalSpy triggered(item.item, &QAction::triggered);
            QTest::keyClick(focus, item.key.key(), item.key.keyboardModifiers());
            EXPECT_EQ(triggered.count(), 1);
        }
    }
}

// The keyboard alone reaches every control, in reading order, and never gets stuck.
TEST_F(OptionsTest, TabVisitsEveryControlInReadingOrder) {
    WriteFile(settings_, "[Options]\r\nRGBSlider=1\r\nHSVSlider=1\r\n");
    TMainForm& f = Show();
    const QStringList expected = {
        "FJColor", "sbtnFore",  "Edit1",       "chkFGSync",    "tbFR",         "FREdit",
        "tbFG",    "FGEdit",    "tbFB",        "FBEdit",       "tbFH",         "FHEdit",
        "tbFS",    "FSEdit",    "tbFV",        "FVEdit",       "BColor",       "sbtnBack",
        "Edit2",   "chkBGSync", "tbBR",        "BREdit",       "tbBG",         "BGEdit",
        "tbBB",    "BBEdit",    "tbBH",        "BHEdit",       "tbBS",         "BSEdit",
        "tbBV",    "BVEdit",    "edtNormal_T", "edtNormal_T2", "edtNormal_LT", "edtNormal_LT2",
        "Memo1",   "chkblind",  "btnSuggest",  "btnCopyRes",   "FJColor"};
    Child<TColorDrop>(f, "FJColor")->setFocus();
    QStringList visited = {QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(OptionsTest, FocusShowsTheControlsLongHintInTheStatusBar) {
    TMainForm& f = Show();
    Child<TColorDrop>(f, "BColor")->setFocus();
    EXPECT_EQ(Child<QStatusBar>(f, "StatusBar1")->currentMessage(),
              "The dropdown is the F10 key. Afterwards, please select the colour.");
    Child<TAccEdit>(f, "FREdit")->setFocus();
    EXPECT_EQ(Child<QStatusBar>(f, "StatusBar1")->currentMessage(), "");
    EXPECT_EQ(Child<PickerButton>(f, "sbtnBack")->toolTip(), "F12");
}

} // namespace
} // namespace tw::test

#include "options_test.moc"
