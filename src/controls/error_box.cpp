#include "controls/error_box.h"

#include "i18n/translation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTranslator>
#include <QWidget>

namespace tw {
namespace {

// Qt names the box's Details button itself; the translation file names it here.
class DetailsButtonTexts final : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        if (QLatin1String(context) != QLatin1String("QMessageBox"))
            return {};
        const QLatin1String source(sourceText);
        if (source == QLatin1String("Show Details..."))
            return GetTranslation(QStringLiteral("show_details"),
                                  QStringLiteral("Show Details..."));
        if (source == QLatin1String("Hide Details..."))
            return GetTranslation(QStringLiteral("hide_details"),
                                  QStringLiteral("Hide Details..."));
        return {};
    }
    bool isEmpty() const override { return false; }
};

// Shown as written: a message may quote a file name or a translation that looks like markup.
void ShowPlainBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                  const QString& message, const QString& details) {
    DetailsButtonTexts texts;
    const bool withDetails = !details.isEmpty();
    if (withDetails)
        QCoreApplication::installTranslator(&texts);
    {
        QMessageBox box(icon, title, message, QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.setDetailedText(details);
        // A window does not take its owner's font by itself; the chosen font reaches it here.
        if (parent)
            box.setFont(parent->window()->font());
        box.exec();
    }
    if (withDetails)
        QCoreApplication::removeTranslator(&texts);
}

} // namespace

void ShowErrorBox(QWidget* parent, const QString& message) {
    ShowErrorBox(parent, message, QString());
}

void ShowErrorBox(QWidget* parent, const QString& reason, const QString& details) {
    ShowPlainBox(parent, QMessageBox::Critical, QGuiApplication::applicationDisplayName(), reason,
                 details);
}

void ShowWarningBox(QWidget* parent, const QString& message, const QString& details) {
    ShowPlainBox(parent, QMessageBox::Warning, parent ? parent->window()->windowTitle() : QString(),
                 message, details);
}

} // namespace tw
