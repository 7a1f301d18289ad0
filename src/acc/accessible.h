#pragma once
// The accessible-object interface of the control family, in Microsoft Active Accessibility's
// terms: the 21 IAccessible operations with their result codes, VARIANT kinds, role numbers,
// state bits, navigation directions and selection flags, numbered as MSAA numbers them. The Qt
// bridge (acc_bridge.h) maps it onto Qt's accessibility and so onto AT-SPI.
//
// Child ids are the VARIANT's VT_I4 value: 0 is the control itself. An accessible object is
// named by the widget it belongs to: a family control answers for itself, any other widget is
// answered by the platform's standard object for it.

#include <QString>

#include <cstdint>

class QWidget;

namespace tw::acc {

enum class HResult : std::uint32_t {
    Ok = 0,                      // S_OK
    False = 1,                   // S_FALSE
    InvalidArg = 0x80070057,     // E_INVALIDARG
    NotImpl = 0x80004001,        // E_NOTIMPL
    MemberNotFound = 0x80020003, // DISP_E_MEMBERNOTFOUND
};

enum class Role : std::int32_t {
    None = 0, // a VT_I4 0 answer
    Window = 9,
    Grouping = 20,
    ListItem = 34,
    Text = 42,
    PushButton = 43,
    CheckButton = 44,
    ComboBox = 46,
    Slider = 51,
};

// STATE_SYSTEM_* bits.
namespace State {
constexpr std::uint32_t Unavailable = 0x1;
constexpr std::uint32_t Selected = 0x2;
constexpr std::uint32_t Focused = 0x4;
constexpr std::uint32_t Checked = 0x10;
constexpr std::uint32_t ReadOnly = 0x40;
constexpr std::uint32_t Focusable = 0x100000;
constexpr std::uint32_t Selectable = 0x200000;
constexpr std::uint32_t HasPopup = 0x40000000;
} // namespace State

enum class NavDir : std::int32_t {
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
    Next = 5,
    Previous = 6,
    FirstChild = 7,
    LastChild = 8,
};

// SELFLAG_* bits.
namespace SelFlag {
constexpr std::int32_t TakeFocus = 0x1;
constexpr std::int32_t TakeSelection = 0x2;
constexpr std::int32_t ExtendSelection = 0x4;
constexpr std::int32_t AddSelection = 0x8;
constexpr std::int32_t RemoveSelection = 0x10;
} // namespace SelFlag

constexpr int ChildIdSelf = 0;

struct Variant {
    enum class Type : std::uint16_t { Empty = 0, I4 = 3, Dispatch = 9 };
    Type vt = Type::Empty;
    std::int32_t lVal = 0;
    QWidget* pdispVal = nullptr;

    static Variant I4(std::int32_t value) { return {Type::I4, value, nullptr}; }
    static Variant Dispatch(QWidget* object) { return {Type::Dispatch, 0, object}; }
    bool operator==(const Variant&) const = default;
};

struct Location {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Location&) const = default;
};

class Accessible {
public:
    virtual ~Accessible() = default;

    // IDispatch: clients use the IAccessible operations only.
    HResult GetTypeInfoCount() const { return HResult::NotImpl; }
    HResult GetTypeInfo() const { return HResult::NotImpl; }
    HResult GetIDsOfNames() const { return HResult::NotImpl; }
    HResult Invoke() const { return HResult::NotImpl; }

    // IAccessible, in the order of the interface's slots. Every output is cleared before the
    // work starts, except accLocation's, which is written only on success.
    virtual HResult get_accParent(QWidget*& parent) const = 0;
    virtual HResult get_accChildCount(int& count) const = 0;
    virtual HResult get_accChild(int child, QWidget*& object) const = 0;
    virtual HResult get_accName(int child, QString& name) const = 0;
    virtual HResult get_accValue(int child, QString& value) const = 0;
    virtual HResult get_accDescription(int child, QString& description) const = 0;
    virtual HResult get_accRole(int child, Variant& role) const = 0;
    virtual HResult get_accState(int child, Variant& state) const = 0;
    virtual HResult get_accHelp(int child, QString& help) const = 0;
    virtual HResult get_accHelpTopic(QString& file, int child, int& topic) const = 0;
    virtual HResult get_accKeyboardShortcut(int child, QString& shortcut) const = 0;
    virtual HResult get_accFocus(Variant& child) const = 0;
    virtual HResult get_accSelection(Variant& children) const = 0;
    virtual HResult get_accDefaultAction(int child, QString& action) const = 0;
    virtual HResult accSelect(int flags, int child) = 0;
    virtual HResult accLocation(Location& location, int child) const = 0;
    virtual HResult accNavigate(NavDir direction, int start, Variant& end) const = 0;
    virtual HResult accHitTest(int x, int y, Variant& child) const = 0;
    virtual HResult accDoDefaultAction(int child) = 0;
    virtual HResult put_accName(int child, const QString& name) = 0;
    virtual HResult put_accValue(int child, const QString& value) = 0;
};

} // namespace tw::acc
