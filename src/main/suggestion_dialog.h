#pragma once
// The nearest passing colours of a pair: for Text at Level AA and AAA, a new foreground for the
// background and a new background for the foreground, each a button showing the resulting pair
// as a swatch with its hex text and ratio. Pressing one (click, Enter, Space, or a screen
// reader's action) chooses it and closes the dialog; Escape closes it with nothing chosen.

#include "color/color_value.h"
#include "color/contrast_target.h"
#include "controls/acc_button.h"

#include <QDialog>
#include <optional>
#include <vector>

class QLabel;

namespace tw {

class TAccGroupBox;

// A push button of the accessible family whose default action presses it, so clients that
// cannot send keys (a screen reader's "activate") operate it too. The press follows the answer
// to the client.
class SuggestionButton : public TAccButton {
    Q_OBJECT

public:
    explicit SuggestionButton(QWidget* parent = nullptr);
    DefaultAction DefaultActionKind() const override { return DefaultAction::Click; }
    acc::HResult get_accDefaultAction(int child, QString& action) const override;
    acc::HResult accDoDefaultAction(int child) override;
};

class SuggestionDialog : public QDialog {
    Q_OBJECT

public:
    // The texts come from the active translation file.
    SuggestionDialog(TColor foreground, TColor background, QWidget* parent = nullptr);

    struct Choice {
        bool foreground; // which side changes
        TColor color;
    };
    // What was pressed; nothing after Escape or Close.
    std::optional<Choice> Chosen() const { return chosen_; }

    // The suggestion buttons in the order shown: AA foreground, AA background, AAA foreground,
    // AAA background.
    const std::vector<SuggestionButton*>& Buttons() const { return buttons_; }

private:
    void AddTarget(ContrastTarget target, const QString& titlePattern, TColor foreground,
                   TColor background);

    std::vector<SuggestionButton*> buttons_;
    std::vector<TAccGroupBox*> groups_;
    std::optional<Choice> chosen_;
};

} // namespace tw
