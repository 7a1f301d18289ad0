// libFuzzer target: any bytes as an INI file (the settings file and the translation files are
// outside input) must read without a crash, and a value written into them must read back the
// same.

#include "settings/ini_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fuzz.ini"));
    {
        QFile file(path);
        Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }

    for (const tw::IniFile::Encoding encoding :
         {tw::IniFile::Encoding::Utf16LE, tw::IniFile::Encoding::Utf8}) {
        tw::IniFile ini(path, encoding);
        ini.ReadString(QStringLiteral("Translations"), QStringLiteral("Caption"), QString());
        ini.ReadInteger(QStringLiteral("Window"), QStringLiteral("Left"), 0);
        ini.ReadBool(QStringLiteral("Options"), QStringLiteral("Stayontop"), false);
        ini.StoredInOtherEncoding();

        const QString section = QStringLiteral("Settings");
        const QString key = QStringLiteral("LangFile");
        const QString value = QStringLiteral("Deutsch.ini");
        ini.WriteString(section, key, value);
        Require(ini.ReadString(section, key, QString()) == value);
        ini.WriteInteger(QStringLiteral("Font"), QStringLiteral("Size"), 12);
        Require(ini.ReadInteger(QStringLiteral("Font"), QStringLiteral("Size"), 0) == 12);
    }
    return 0;
}
