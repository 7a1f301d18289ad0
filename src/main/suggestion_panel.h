#pragma once
// The main window's way to the nearest passing colours: a "Suggest..." button beside the copy
// button and the shortcut Ctrl+G open the suggestion dialog for the current pair; the colour
// chosen there goes into its side's drop-down like a palette pick, so the pair evaluates as
// after any other change.

#include <QObject>

class QAction;

namespace tw {

class SuggestionButton;
class TMainForm;

class SuggestionPanel : public QObject {
    Q_OBJECT

public:
    explicit SuggestionPanel(TMainForm& form);

    // The button's caption, name and hint from the active translation file.
    void Translate();
    // Left of the copy button, at its height; the colour-blind check box ends before it.
    void Arrange();
    // The button's width: its caption in the window's font, and room around it.
    int ButtonWidth() const;
    // Shows the dialog and applies the colour chosen there.
    void Open();

    SuggestionButton* Button() const { return button_; }
    QAction* Action() const { return action_; }

private:
    TMainForm& form_;
    SuggestionButton* button_;
    QAction* action_;
};

} // namespace tw
