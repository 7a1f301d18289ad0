#pragma once
// The main window's way to the nearest passing colours: a "Suggest..." button beside the copy
// button and the shortcut Ctrl+G open the suggestion dialog for the current pair; the colour
// chosen there goes into the window's colour pair, which evaluates as after any other change.

#include <QObject>

class QAction;

namespace tw {

class ColorPair;
class SuggestionButton;
class TAccButton;
class TMainForm;
class TTransCheckBox;

class SuggestionPanel : public QObject {
    Q_OBJECT

public:
    // The button goes into the result group, between the colour-blind check box and the copy
    // button.
    SuggestionPanel(TMainForm& form, ColorPair& pair, QWidget& resultGroup, TTransCheckBox& blind,
                    TAccButton& copy);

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
    ColorPair& pair_;
    TTransCheckBox& blind_;
    TAccButton& copy_;
    SuggestionButton* button_;
    QAction* action_;
};

} // namespace tw
