// libFuzzer target: any bytes as a settings file, then the checks a user relies on. A key
// written reads back as written (on one line, trimmed), the keys not written keep their values,
// and saving the saved file again changes no byte. Aborts on the first broken promise.

#include "settings/ini_file.h"

#include <QFile>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Key {
    const char* section;
    const char* key;
};

// Keys of the real settings file and a few that any file might hold.
constexpr std::array<Key, 8> kKeys{{{"Window", "Left"},
                                    {"Window", "Top"},
                                    {"Font", "Name"},
                                    {"Options", "Stayontop"},
                                    {"Settings", "LangFile"},
                                    {"A", "key"},
                                    {"a", "b"},
                                    {"", "x"}}};

// A scratch folder in memory where there is one: every input is saved twice, with fsync.
const QString& ScratchFile() {
    static const QString path = [] {
        struct stat status {};
        std::string pattern = stat("/dev/shm", &status) == 0 && S_ISDIR(status.st_mode)
                                  ? "/dev/shm/tintwise-fuzz-XXXXXX"
                                  : "/tmp/tintwise-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        return QString::fromStdString(pattern) + QStringLiteral("/TWS.ini");
    }();
    return path;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

[[noreturn]] void Broken(const char* promise, const QString& detail) {
    std::fprintf(stderr, "broken: %s: %s\n", promise, qPrintable(detail));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte picks the key to write and the last bytes make its value; all of the
    // input is the file.
    if (size == 0)
        return 0;
    const QString& path = ScratchFile();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            std::abort();
    }
    const std::size_t chosen = data[0] % kKeys.size();
    const QString value = QString::fromLatin1(bytes.right(12));

    tw::IniFile ini(path);
    std::array<QString, kKeys.size()> before;
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        before[i] = ini.ReadString(kKeys[i].section, kKeys[i].key, QStringLiteral("\x01unset"));
    ini.WriteString(kKeys[chosen].section, kKeys[chosen].key, value);
    ini.UpdateFile();
    const QByteArray saved = FileBytes(path);

    const tw::IniFile reread(path);
    QString expected = value;
    expected.replace(u'\r', u' ').replace(u'\n', u' ');
    expected = expected.trimmed();
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const QString now =
            reread.ReadString(kKeys[i].section, kKeys[i].key, QStringLiteral("\x01unset"));
        if (i == chosen && now != expected)
            Broken("the written key reads back", now + QStringLiteral(" != ") + expected);
        if (i != chosen && now != before[i])
            Broken("an unwritten key keeps its value", QString::fromLatin1(kKeys[i].key));
    }

    tw::IniFile(path).UpdateFile();
    if (FileBytes(path) != saved)
        Broken("a second save changes no byte", path);
    return 0;
}
