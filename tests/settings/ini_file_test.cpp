#include "settings/ini_file.h"
#include "support/file_size_limit.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tw {
namespace {

class IniFileTest : public ::testing::Test {
protected:
    QString Path(const QString& name = QStringLiteral("test.ini")) const {
        return dir_.filePath(name);
    }
    QString WriteBytes(const QByteArray& bytes) const {
        QFile file(Path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return Path();
    }
    QByteArray ReadBytes() const {
        QFile file(Path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir dir_;
};

QByteArray Utf16(const QString& text, QStringConverter::Encoding encoding, const char* mark) {
    QStringEncoder encoder(encoding);
    return QByteArray(mark, 2) + QByteArray(encoder.encode(text));
}

// The message UpdateFile raises, or an empty text when the save succeeds.
QString SaveError(IniFile& ini) {
    try {
        ini.UpdateFile();
    } catch (const std::runtime_error& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

const QString kSample = QStringLiteral("[Font]\r\nName=Ärial 日本\r\n");

struct EncodingCase {
    const char* name;
    QByteArray bytes;
    QString expectedName;
    bool storedAsUtf16LE;
};

TEST_F(IniFileTest, ReadsEveryEncodingByItsMark) {
    const EncodingCase cases[] = {
        {"UTF-16 LE", Utf16(kSample, QStringConverter::Utf16LE, "\xFF\xFE"),
         QStringLiteral("Ärial 日本"), true},
        {"UTF-16 BE", Utf16(kSample, QStringConverter::Utf16BE, "\xFE\xFF"),
         QStringLiteral("Ärial 日本"), false},
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBF") + kSample.toUtf8(),
         QStringLiteral("Ärial 日本"), false},
        {"UTF-8 without mark", kSample.toUtf8(), QStringLiteral("Ärial 日本"), false},
        {"ANSI", QByteArray("[Font]\r\nName=\xC4rial\r\n"), QStringLiteral("Ärial"), false},
    };
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const IniFile ini(WriteBytes(c.bytes));
        EXPECT_EQ(ini.ReadString("Font", "Name", "-"), c.expectedName);
        EXPECT_EQ(ini.StoredInOtherEncoding(), !c.storedAsUtf16LE);
    }
}

TEST_F(IniFileTest, SavesUtf16LEWithMarkAndKeepsWhatItDoesNotTouch) {
    WriteBytes("; written by hand\n"
               "orphan=before any section\n"
               "[Window]\n"
               "ConVWnd_Left=5\n"
               "\n"
               "[options]\n"
               "STAYONTOP = 0\n"
               "not a key line\n"
               "\n"
               "[Other]\n"
               "x=1\n");
    IniFile ini(Path());
    ini.WriteBool("Options", "Stayontop", true);
    ini.WriteInteger("Options", "HSVSlider", 0);
    ini.WriteInteger("Window", "Left", -20);
    ini.WriteString("Settings", "LangFile", "Deutsch.ini");
    ini.UpdateFile();

    const QString expected = QStringLiteral("; written by hand\r\n"
                                            "orphan=before any section\r\n"
                                            "[Window]\r\n"
                                            "ConVWnd_Left=5\r\n"
                                            "Left=-20\r\n"
                                            "\r\n"
                                            "[options]\r\n"
                                            "STAYONTOP =1\r\n"
                                            "not a key line\r\n"
                                            "HSVSlider=0\r\n"
                                            "\r\n"
                                            "[Other]\r\n"
                                            "x=1\r\n"
                                            "\r\n"
                                            "[Settings]\r\n"
                                            "LangFile=Deutsch.ini\r\n");
    EXPECT_EQ(ReadBytes(), Utf16(expected, QStringConverter::Utf16LE, "\xFF\xFE"));
    EXPECT_FALSE(IniFile(Path()).StoredInOtherEncoding());
}

TEST_F(IniFileTest, SavesUtf8WithoutMarkWhenAsked) {
    IniFile ini(Path(), IniFile::Encoding::Utf8);
    ini.WriteString("Translations", "Language", "日本語");
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(), QStringLiteral("[Translations]\r\nLanguage=日本語\r\n").toUtf8());
}

TEST_F(IniFileTest, FindsSectionsAndKeysWithoutRegardToCase) {
    const IniFile ini(WriteBytes("[sEtTiNgS]\nlangfile=ja.ini\n"));
    EXPECT_EQ(ini.ReadString("Settings", "LangFile", "Default.ini"), "ja.ini");
    EXPECT_EQ(ini.ReadString("Other", "LangFile", "Default.ini"), "Default.ini");
}

TEST_F(IniFileTest, ToleratesMalformedLines) {
    const QByteArray longValue(1 << 20, 'v');
    const IniFile ini(WriteBytes(QByteArray("stray=1\n"
                                            "[A]\n"
                                            "no separator here\n"
                                            "=no key\n"
                                            ";key=commented out\n"
                                            "key=first\n"
                                            "KEY=second\n"
                                            "nul=a") +
                                 QByteArray(1, '\0') +
                                 QByteArray("b\n"
                                            "long=") +
                                 longValue + QByteArray("\n[B]\nafter=ok\n")));
    EXPECT_EQ(ini.ReadString("A", "stray", "-"), "-");
    EXPECT_EQ(ini.ReadString("A", "no separator here", "-"), "-");
    EXPECT_EQ(ini.ReadString("A", ";key", "-"), "-");
    EXPECT_EQ(ini.ReadString("A", "key", "-"), "first");
    EXPECT_EQ(ini.ReadString("A", "nul", "-"), QString::fromUtf8("a\0b", 3));
    EXPECT_EQ(ini.ReadString("A", "long", "-").size(), longValue.size());
    EXPECT_EQ(ini.ReadString("B", "after", "-"), "ok");
}

TEST_F(IniFileTest, WritesTheFirstOfDuplicateKeys) {
    WriteBytes("[A]\nkey=first\nkey=second\n");
    IniFile ini(Path(), IniFile::Encoding::Utf8);
    ini.WriteString("a", "KEY", "changed");
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(), "[A]\r\nkey=changed\r\nkey=second\r\n");
}

TEST_F(IniFileTest, ValuesCannotBreakIntoNewLines) {
    IniFile ini(Path(), IniFile::Encoding::Utf8);
    ini.WriteString("Settings", "LangFile", "x.ini\r\n[Window]\nLeft=9");
    ini.UpdateFile();
    const IniFile reread(Path());
    EXPECT_EQ(reread.ReadInteger("Window", "Left", -1), -1);
    EXPECT_EQ(reread.ReadString("Settings", "LangFile", ""), "x.ini  [Window] Left=9");
}

TEST_F(IniFileTest, ParsesIntegersAndBooleansOrGivesTheDefault) {
    const IniFile ini(WriteBytes("[N]\n"
                                 "plain=12\n"
                                 "spaced= 7 \n"
                                 "negative=-3\n"
                                 "word=abc\n"
                                 "empty=\n"
                                 "hex=0x10\n"
                                 "fraction=1.5\n"
                                 "huge=99999999999\n"
                                 "two=2\n"
                                 "zero=0\n"));
    const struct {
        const char* key;
        int expected;
    } integers[] = {{"plain", 12},    {"spaced", 7}, {"negative", -3},
                    {"word", 42},     {"empty", 42}, {"hex", 42},
                    {"fraction", 42}, {"huge", 42},  {"missing", 42}};
    for (const auto& c : integers) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ini.ReadInteger("N", c.key, 42), c.expected);
    }
    EXPECT_TRUE(ini.ReadBool("N", "two", false));
    EXPECT_FALSE(ini.ReadBool("N", "zero", true));
    EXPECT_TRUE(ini.ReadBool("N", "word", true));
    EXPECT_FALSE(ini.ReadBool("N", "missing", false));
}

TEST_F(IniFileTest, MissingFileGivesDefaultsAndIsCreatedWithItsFolder) {
    const QString path = dir_.filePath("Documents/sub/TWS.ini");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("Font", "Name", "Arial"), "Arial");
    EXPECT_FALSE(ini.StoredInOtherEncoding());
    ini.WriteInteger("Font", "Size", 9);
    ini.UpdateFile();
    EXPECT_EQ(IniFile(path).ReadInteger("Font", "Size", 0), 9);
}

TEST_F(IniFileTest, UnreadableFileGivesDefaultsAndIsNotOverwritten) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("test.ini"));
    IniFile ini(Path());
    EXPECT_EQ(ini.ReadInteger("Window", "Left", 17), 17);
    ini.WriteInteger("Window", "Left", 1);
    EXPECT_TRUE(SaveError(ini).contains(Path()));
    EXPECT_TRUE(QFileInfo(Path()).isDir());
}

TEST_F(IniFileTest, FailedSaveNamesTheFileAndLeavesTheOldOneWhole) {
    WriteBytes("[A]\nkey=old\n");
    // A plain file where the folder should be: the save cannot even start.
    const QString blocked = Path() + QStringLiteral("/TWS.ini");
    IniFile ini(blocked);
    ini.WriteString("A", "key", "new");
    EXPECT_TRUE(SaveError(ini).contains(blocked));
    EXPECT_EQ(ReadBytes(), "[A]\nkey=old\n");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A full disk (here a file-size limit) must neither truncate the file nor pass for success.
TEST_F(IniFileTest, AFullDiskFailsTheSaveWithTheSystemsReasonAndKeepsTheOldBytes) {
    const QByteArray old = "[Window]\nLeft=5\n";
    WriteBytes(old);
    IniFile ini(Path());
    for (int i = 0; i < 200; ++i)
        ini.WriteString("Many", QStringLiteral("Key%1").arg(i), QString(20, u'x'));
    QString error;
    {
        const test::FileSizeLimit limit(1024);
        error = SaveError(ini);
    }
    EXPECT_TRUE(error.contains(Path())) << error.toStdString();
    EXPECT_TRUE(error.contains("File too large")) << error.toStdString();
    EXPECT_EQ(ReadBytes(), old);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// UTF-16 text may hold a lone surrogate; it must not stop the file splitting into lines.
TEST_F(IniFileTest, ALoneSurrogateCostsOnlyItsOwnLine) {
    const QString text = QStringLiteral("[Font]\r\nName=Ari") + QChar(0xD800) +
                         QStringLiteral("al\r\nSize=12\r\n[Options]\r\nHSVSlider=1\r\n");
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text)
        bytes.append(static_cast<char>(c.unicode() & 0xFF))
            .append(static_cast<char>(c.unicode() >> 8));
    WriteBytes(bytes);
    IniFile ini(Path());
    EXPECT_EQ(ini.ReadInteger("Font", "Size", 0), 12);
    EXPECT_TRUE(ini.ReadBool("Options", "HSVSlider", false));
    ini.WriteBool("Options", "RGBSlider", true);
    ini.UpdateFile();
    const QByteArray saved = ReadBytes();
    IniFile again(Path());
    EXPECT_EQ(again.ReadInteger("Font", "Size", 0), 12);
    EXPECT_TRUE(again.ReadBool("Options", "RGBSlider", false));
    again.UpdateFile();
    EXPECT_EQ(ReadBytes(), saved);
}

struct DamagedLineCase {
    const char* name;
    QByteArray damagedLine; // a line of UTF-8 with bytes no UTF-8 sequence explains
};

// One bad byte in a UTF-8 file must not turn the whole file into Latin-1: the other lines keep
// their text, and the damaged line keeps its bytes through every later save.
TEST_F(IniFileTest, ADamagedUtf8LineCostsOnlyItselfAndKeepsItsBytes) {
    const DamagedLineCase cases[] = {
        {"a Latin-1 byte in a comment", "; caf\xE9"},
        {"a stray continuation byte in a value", "Other=ab\x80"
                                                 "cd"},
        {"a sequence cut short before the line end", "Other=\xE6\x97"},
        {"an overlong form", "Other=\xC0\xAF"},
        {"an encoded surrogate", "Other=\xED\xA0\x80"},
        {"a byte above U+10FFFF's lead", "Other=\xF5\x80\x80\x80"},
        {"a cut sequence before valid text", "Other=\xE6\x97"
                                             "日本"},
    };
    const QByteArray note = QStringLiteral("Note=日本語ü").toUtf8();
    for (const DamagedLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray original =
            "[Window]\r\n" + c.damagedLine + "\r\n" + note + "\r\nLeft=7\r\n";
        WriteBytes(original);
        IniFile ini(Path());
        EXPECT_EQ(ini.ReadString("Window", "Note", "-"), QStringLiteral("日本語ü"));
        EXPECT_EQ(ini.ReadInteger("Window", "Left", 0), 7);
        EXPECT_TRUE(ini.StoredInOtherEncoding());
        ini.WriteInteger("Window", "Top", 3);
        ini.UpdateFile();
        const QByteArray converted = ReadBytes();

        IniFile again(Path());
        EXPECT_FALSE(again.StoredInOtherEncoding());
        EXPECT_EQ(again.ReadString("Window", "Note", "-"), QStringLiteral("日本語ü"));
        EXPECT_EQ(again.ReadInteger("Window", "Top", 0), 3);
        again.UpdateFile();
        EXPECT_EQ(ReadBytes(), converted);

        // Back in UTF-8 the damaged line is the same bytes again.
        IniFile asUtf8(Path(), IniFile::Encoding::Utf8);
        asUtf8.UpdateFile();
        EXPECT_EQ(ReadBytes(),
                  "[Window]\r\n" + c.damagedLine + "\r\n" + note + "\r\nLeft=7\r\nTop=3\r\n");
    }
}

// An "ANSI" file is Latin-1 throughout, even where two of its bytes happen to form UTF-8.
TEST_F(IniFileTest, AFileOfMostlyLatin1LinesStaysLatin1) {
    const IniFile ini(WriteBytes("[Font]\nName=\xC4rial\nCity=M\xFCnchen\nSign=\xC2\xB0\n"));
    EXPECT_EQ(ini.ReadString("Font", "Name", "-"), QStringLiteral("Ärial"));
    EXPECT_EQ(ini.ReadString("Font", "City", "-"), QStringLiteral("München"));
    EXPECT_EQ(ini.ReadString("Font", "Sign", "-"), QStringLiteral("Â°"));
}

// A device or a pipe in the file's place is neither read (endless or silent) nor replaced.
TEST_F(IniFileTest, ASpecialFileGivesDefaultsAndIsNotReplaced) {
    const QString fifo = Path("fifo.ini");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        IniFile ini(path);
        EXPECT_EQ(ini.ReadInteger("Window", "Left", 17), 17);
        ini.WriteInteger("Window", "Left", 1);
        EXPECT_TRUE(SaveError(ini).contains(path));
    }
    EXPECT_FALSE(QFileInfo(fifo).isFile());
}

} // namespace
} // namespace tw
