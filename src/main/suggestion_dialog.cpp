#include "main/suggestion_dialog.h"

#include "color/nearest_passing.h"
#include "controls/acc_group_box.h"
#include "controls/qt_color.h"
#include "i18n/decimal_separator.h"
#include "i18n/translation.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tw {
namespace {

QString Text(const char* key, const char* defaultText) {
    return GetTranslation(QLatin1String(key), QString::fromUtf8(defaultText));
}

QString Filled(const QString& pattern, const QString& argument) {
    QString text = pattern;
    const qsizetype at = text.indexOf(QLatin1String("%s"));
    return at < 0 ? text : text.replace(at, 2, argument);
}

// The pair as it would look: "Aa" in the text colour on the background colour.
QIcon Swatch(TColor foreground, TColor background, const QFont& font, qreal ratio) {
    // Drawn in the screen's device pixels, so the letters stay sharp when it is scaled.
    QPixmap pixmap(QSize(40, 24) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(ToQColor(background));
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(QRect(0, 0, 39, 23));
    QFont bold = font;
    bold.setBold(true);
    bold.setPixelSize(15);
    painter.setFont(bold);
    painter.setPen(ToQColor(foreground));
    painter.drawText(QRect(0, 0, 40, 24), Qt::AlignCenter, QStringLiteral("Aa"));
    return QIcon(pixmap);
}

} // namespace

SuggestionButton::SuggestionButton(QWidget* parent) : TAccButton(parent) {}

acc::HResult SuggestionButton::get_accDefaultAction(int child, QString& action) const {
    action.clear();
    if (child != acc::ChildIdSelf) {
        return acc::HResult::InvalidArg;
    }
    action = AccActionDesc().isEmpty() ? QStringLiteral("Press") : AccActionDesc();
    return acc::HResult::Ok;
}

acc::HResult SuggestionButton::accDoDefaultAction(int child) {
    if (child != acc::ChildIdSelf) {
        return acc::HResult::InvalidArg;
    }
    // Queued: the press may open a modal dialog, and the client waits for its answer first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isEnabled()) {
                click();
            }
        },
        Qt::QueuedConnection);
    return acc::HResult::Ok;
}

SuggestionDialog::SuggestionDialog(TColor foreground, TColor background, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("SuggestionDialog"));
    // A window does not take its owner's font by itself; the chosen font reaches it here.
    if (parent)
        setFont(parent->window()->font());
    setWindowTitle(Text("suggest_title", "Nearest passing colours"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(Text("suggest_intro", "The nearest colours that pass, by CIEDE2000 "
                                                   "colour difference, keeping the hue where "
                                                   "possible. Enter takes the chosen colour."),
                             this);
    intro->setObjectName(QStringLiteral("lblSuggestIntro"));
    intro->setWordWrap(true);
    intro->setTextFormat(Qt::PlainText);
    layout->addWidget(intro);
    AddTarget(ContrastTarget::TextAA, Text("suggest_level_AA", "Text at Level AA (%s)"), foreground,
              background);
    AddTarget(ContrastTarget::TextAAA, Text("suggest_level_AAA", "Text at Level AAA (%s)"),
              foreground, background);

    auto* buttons = new QDialogButtonBox(this);
    auto* close = new SuggestionButton(buttons);
    close->setObjectName(QStringLiteral("btnSuggestClose"));
    close->setText(Text("suggest_close", "Close"));
    close->SetAccName(close->text());
    close->setAutoDefault(false);
    buttons->addButton(close, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The first suggestion that changes something has the focus, so Enter takes it.
    for (SuggestionButton* button : buttons_) {
        if (button->isEnabled()) {
            button->setFocus();
            button->setDefault(true);
            break;
        }
    }
}

void SuggestionDialog::AddTarget(ContrastTarget target, const QString& titlePattern,
                                 TColor foreground, TColor background) {
    const std::string separator = UserDecimalSeparator();
    // The criterion as a level names it, "4.5:1" or "7:1", with the ratios' separator.
    const QString criterion = QLocale().toString(MinimumRatio(target)) + QStringLiteral(":1");
    const QString title = Filled(titlePattern, criterion);
    auto* group = new TAccGroupBox(this);
    group->setObjectName(QStringLiteral("gbSuggest") + (target == ContrastTarget::TextAA
                                                            ? QStringLiteral("AA")
                                                            : QStringLiteral("AAA")));
    group->setTitle(title);
    group->SetAccName(title);
    auto* rows = new QVBoxLayout(group);
    const PairSuggestions found = SuggestForPair(foreground, background, target);
    const QString none = Text("suggest_none", "no colour reaches %s");
    const QString passes = Text("suggest_passes", "%s, passes already");
    const QString otherHue = Text("suggest_other_hue", "%s, other hue");
    for (const bool fore : {true, false}) {
        const std::optional<Suggestion>& s = fore ? found.foreground : found.background;
        auto* button = new SuggestionButton(group);
        button->setObjectName(QStringLiteral("btnSuggest%1%2")
                                  .arg(fore ? QStringLiteral("Fore") : QStringLiteral("Back"))
                                  .arg(group->objectName().mid(9)));
        QString value;
        if (!s) {
            value =
                Filled(none, QString::fromStdString(RatioText(MinimumRatio(target), separator)));
            button->setEnabled(false);
        } else {
            value = QStringLiteral("%1 (%2)").arg(
                QString::fromStdString(ColorToHex(s->color)),
                QString::fromStdString(RatioText(s->ratio, separator)));
            if (s->kind == SuggestionKind::Unchanged) {
                value = Filled(passes, value);
            } else if (s->kind == SuggestionKind::OtherHue) {
                value = Filled(otherHue, value);
            }
            button->setIcon(fore ? Swatch(s->color, background, font(), devicePixelRatioF())
                                 : Swatch(foreground, s->color, font(), devicePixelRatioF()));
            button->setIconSize(QSize(40, 24));
            const Choice choice{fore, s->color};
            connect(button, &QPushButton::clicked, this, [this, choice] {
                chosen_ = choice;
                accept();
            });
        }
        button->setText(Filled(fore ? Text("suggest_foreground", "Foreground %s")
                                    : Text("suggest_background", "Background %s"),
                               value));
        // The group's title goes with the name, as a reader may jump straight to the button.
        button->SetAccName(title + QStringLiteral(": ") + button->text());
        rows->addWidget(button);
        buttons_.push_back(button);
    }
    groups_.push_back(group);
    layout()->addWidget(group);
}

} // namespace tw
