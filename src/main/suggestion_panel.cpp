#include "main/suggestion_panel.h"

#include "color/color_pair.h"
#include "controls/acc_button.h"
#include "controls/acc_group_box.h"
#include "controls/hint.h"
#include "controls/trans_check_box.h"
#include "i18n/translation.h"
#include "main/main_form.h"
#include "main/suggestion_dialog.h"

#include <QAction>

namespace tw {

SuggestionPanel::SuggestionPanel(TMainForm& form, ColorPair& pair, QWidget& resultGroup,
                                 TTransCheckBox& blind, TAccButton& copy)
    : QObject(&form), form_(form), pair_(pair), blind_(blind), copy_(copy),
      button_(new SuggestionButton(&resultGroup)), action_(new QAction(&form)) {
    button_->setObjectName(QStringLiteral("btnSuggest"));
    button_->SetAccShortCut(QStringLiteral("Ctrl+G"));
    action_->setObjectName(QStringLiteral("actSuggest"));
    action_->setShortcut(Qt::CTRL | Qt::Key_G);
    form.addAction(action_);
    // Read in the order of the panel: the check box, then Suggest, then Copy.
    QWidget::setTabOrder(&blind, button_);
    QWidget::setTabOrder(button_, &copy);
    // Focus shows the long hint in the status bar, as on the other controls.
    button_->installEventFilter(&form);
    connect(button_, &QPushButton::clicked, this, &SuggestionPanel::Open);
    connect(action_, &QAction::triggered, this, &SuggestionPanel::Open);
    Translate();
}

void SuggestionPanel::Translate() {
    button_->setText(
        GetTranslation(QStringLiteral("suggest_button"), QStringLiteral("Suggest...")));
    button_->SetAccName(
        GetTranslation(QStringLiteral("suggest_name"), QStringLiteral("Suggest passing colours")));
    SetHint(*button_, GetTranslation(QStringLiteral("suggest_hint"),
                                     QStringLiteral("Ctrl+G|Suggests the nearest colours that "
                                                    "pass at Level AA and AAA.")));
}

int SuggestionPanel::ButtonWidth() const {
    return TMainForm::MeasureText(button_->text(), form_.font()).width() + 10;
}

void SuggestionPanel::Arrange() {
    const TAccButton& copy = copy_;
    const int width = ButtonWidth();
    button_->setGeometry(copy.x() - 6 - width, copy.y(), width, copy.height());
    // The groups are wide enough for the check box's whole caption before the button.
    TTransCheckBox& blind = blind_;
    blind.resize(button_->x() - 6 - blind.x(), blind.height());
}

void SuggestionPanel::Open() {
    SuggestionDialog dialog(pair_.Color(PairSide::Foreground), pair_.Color(PairSide::Background),
                            &form_);
    if (dialog.exec() != QDialog::Accepted || !dialog.Chosen()) {
        return;
    }
    const SuggestionDialog::Choice choice = *dialog.Chosen();
    pair_.SetColor(choice.foreground ? PairSide::Foreground : PairSide::Background, choice.color);
}

} // namespace tw
