#pragma once
// What every control of the accessible family shares: the text properties a client reads, the
// eight navigation links, and the answers most classes give. A class derives from its Qt widget
// and from this (or from one of the intermediate bases), and overrides the answers in which it
// differs. Every answer is computed from the live widget when asked.

#include "acc/accessible.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <array>

namespace tw::acc {

class AccControl : public Accessible {
public:
    AccControl(const AccControl&) = delete;
    AccControl& operator=(const AccControl&) = delete;

    QWidget& Widget() const { return widget_; }

    QString AccName() const { return FName; }
    void SetAccName(const QString& name) { FName = name; }
    QString AccDesc() const { return FDesc; }
    void SetAccDesc(const QString& desc) { FDesc = desc; }
    QString AccActionDesc() const { return FAcDesc; }
    void SetAccActionDesc(const QString& desc) { FAcDesc = desc; }
    QString AccHelpPath() const { return FHelpPath; }
    void SetAccHelpPath(const QString& path) { FHelpPath = path; }
    // The help-context number reported with AccHelpPath; 0 unless set.
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int context) { helpContext_ = context; }

    // Links to other family controls, followed by clients only; never by keyboard focus.
    AccControl* Link(NavDir direction) const;
    void SetLink(NavDir direction, AccControl* target);
    AccControl* CtrlUp() const { return Link(NavDir::Up); }
    void SetCtrlUp(AccControl* c) { SetLink(NavDir::Up, c); }
    AccControl* CtrlDown() const { return Link(NavDir::Down); }
    void SetCtrlDown(AccControl* c) { SetLink(NavDir::Down, c); }
    AccControl* CtrlLeft() const { return Link(NavDir::Left); }
    void SetCtrlLeft(AccControl* c) { SetLink(NavDir::Left, c); }
    AccControl* CtrlRight() const { return Link(NavDir::Right); }
    void SetCtrlRight(AccControl* c) { SetLink(NavDir::Right, c); }
    AccControl* CtrlNext() const { return Link(NavDir::Next); }
    void SetCtrlNext(AccControl* c) { SetLink(NavDir::Next, c); }
    AccControl* CtrlPrev() const { return Link(NavDir::Previous); }
    void SetCtrlPrev(AccControl* c) { SetLink(NavDir::Previous, c); }
    AccControl* CtrlFirstChild() const { return Link(NavDir::FirstChild); }
    void SetCtrlFirstChild(AccControl* c) { SetLink(NavDir::FirstChild, c); }
    AccControl* CtrlLastChicl() const { return Link(NavDir::LastChild); }
    void SetCtrlLastChicl(AccControl* c) { SetLink(NavDir::LastChild, c); }

    // What the default action does, so a desktop bridge can name it; None where
    // accDoDefaultAction changes nothing or is not supported.
    enum class DefaultAction { None, Click, Toggle, Step };
    virtual DefaultAction DefaultActionKind() const { return DefaultAction::None; }

    // The child controls that child ids stand for, in child order (stacking order, bottom
    // first). Qt's own inner parts of a widget are not child controls.
    QList<QWidget*> ChildControls() const;
    int ChildControlCount() const { return static_cast<int>(ChildControls().size()); }
    // Child control n (from 1), or nullptr.
    QWidget* ChildControl(int n) const;

    HResult get_accParent(QWidget*& parent) const override;
    HResult get_accChildCount(int& count) const override;
    HResult get_accChild(int child, QWidget*& object) const override;
    HResult get_accName(int child, QString& name) const override;
    HResult get_accValue(int child, QString& value) const override;
    HResult get_accDescription(int child, QString& description) const override;
    HResult get_accState(int child, Variant& state) const override;
    HResult get_accHelp(int child, QString& help) const override;
    HResult get_accHelpTopic(QString& file, int child, int& topic) const override;
    HResult get_accKeyboardShortcut(int child, QString& shortcut) const override;
    HResult get_accFocus(Variant& child) const override;
    HResult get_accSelection(Variant& children) const override;
    HResult get_accDefaultAction(int child, QString& action) const override;
    HResult accSelect(int flags, int child) override;
    HResult accLocation(Location& location, int child) const override;
    HResult accNavigate(NavDir direction, int start, Variant& end) const override;
    HResult accHitTest(int x, int y, Variant& child) const override;

protected:
    explicit AccControl(QWidget* widget);

    // Public on the two classes that have a keyboard shortcut.
    QString AccShortCut() const { return FShortCut; }
    void SetAccShortCut(const QString& shortcut) { FShortCut = shortcut; }

    // The class's value text for child 0.
    virtual QString ValueText() const = 0;
    // The state bits for child 0; by default focusable, unavailable and focused.
    virtual std::uint32_t StateBits() const;
    // Navigation from child n (1 <= n <= child-control count); by default to the neighbouring
    // child controls that are family members.
    virtual HResult NavigateFromChild(NavDir direction, int n, Variant& end) const;
    // The number of children a start id of accNavigate may name.
    virtual int NavigableChildCount() const;

    // Shared pieces of the answers.
    std::uint32_t FocusBits() const;
    QWidget* FamilyChildControl(int n) const;
    // get_accChild of the classes whose child ids name child controls of the family.
    HResult FamilyChild(int child, QWidget*& object) const;
    // The topmost visible child control at the screen point (disabled ones included),
    // windowed ones only when asked; 0 or its position from 1.
    int ChildControlAt(int x, int y, bool includeWindowed) const;
    static bool IsWindowed(const QWidget& child);
    static Location ScreenLocation(const QWidget& widget);
    void HelpTopic(QString& file, int& topic) const;
    // accSelect of the classes that take the focus for child 0, unless told to remove the
    // selection when honourRemove is set.
    HResult TakeFocusOnSelect(int flags, int child, bool honourRemove);
    HResult NavigateLink(NavDir direction, Variant& end) const;

private:
    QWidget& widget_;
    QString FName;
    QString FDesc;
    QString FAcDesc;
    QString FHelpPath;
    QString FShortCut;
    int helpContext_ = 0;
    std::array<QPointer<QWidget>, 8> links_;
};

// A family member behind a widget, or nullptr.
AccControl* AccControlOf(QWidget* widget);

} // namespace tw::acc
