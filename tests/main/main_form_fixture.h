#pragma once
// A main window made in a scratch folder: a fake executable path (beside which a Lang folder may
// be laid out) and a documents folder of its own, so no test touches a real TWS.ini.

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
#include "main/main_form.h"
#include "main/picker_button.h"
#include "settings/ini_file.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <stdexcept>

#include "support/qt_application.h"

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tw::test {

// A control, menu or action of a window by its object name, as clients and the rest of the
// program know it; a missing one fails the test.
template <typename T> T* Child(const QObject& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (!found)
        throw std::logic_error("no " + name.toStdString() + " of that class");
    return found;
}

class MainFormTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    void SetUp() override {
        ASSERT_TRUE(QDir(scratch_.path()).mkpath("app"));
        qputenv("XDG_DOCUMENTS_DIR", documents_.toUtf8());
    }

    // A file beside the fake executable, e.g. "Lang/Default.ini" or "tintwise.ini".
    void WriteAppFile(const QString& name, const QByteArray& bytes) const {
        WriteFile(app_ + u'/' + name, bytes);
    }
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TMainForm& Create(const QString& executable = {}) {
        form_ = std::make_unique<TMainForm>(executable.isEmpty() ? app_ + "/tintwise" : executable);
        return *form_;
    }

    QTemporaryDir scratch_;
    const QString app_ = scratch_.filePath("app");
    const QString documents_ = scratch_.filePath("Documents");
    const QString settings_ = documents_ + "/TWS.ini";
    std::unique_ptr<TMainForm> form_;
};

} // namespace tw::test
