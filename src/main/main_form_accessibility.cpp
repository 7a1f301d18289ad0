// The names a screen reader announces for the main window's controls, and the links an
// accessibility client follows between them: down each colour column, across from the
// foreground to the background column, and through the result fields. The names are the same
// in every language.

#include "main/main_form.h"

#include "acc/acc_control.h"
#include "main/picker_button.h"

#include <stdexcept>

namespace tw {
namespace {

struct AccessibleEntry {
    const char* control;
    const char* name;
    // Links by control name; empty for none.
    const char* next;
    const char* prev;
    const char* right;
    const char* left;
    const char* up;
    const char* down;
};

// clang-format off
constexpr AccessibleEntry kEntries[] = {
    // control        name                          next            prev            right           left            up              down
    {"gbFore",        "Foreground Group",           "",             "",             "",             "",             "",             ""},
    {"tbFR",          "Fore Red Slider",            "tbFG",         "sbtnFore",     "FREdit",       "",             "FJColor",      "tbFG"},
    {"FREdit",        "Fore Red Value Edit",        "FGEdit",       "tbFR",         "tbBR",         "tbFR",         "chkFGSync",    "FGEdit"},
    {"tbFG",          "Fore Green Slider",          "tbFB",         "tbFR",         "FGEdit",       "",             "tbFR",         "tbFB"},
    {"FGEdit",        "Fore Green Value Edit",      "FBEdit",       "FREdit",       "tbBG",         "tbFG",         "FREdit",       "FBEdit"},
    {"tbFB",          "Fore Blue Slider",           "FREdit",       "tbFG",         "FBEdit",       "",             "tbFG",         "tbFH"},
    {"FBEdit",        "Fore Blue Value Edit",       "tbFH",         "FGEdit",       "tbBB",         "tbFB",         "FGEdit",       "FHEdit"},
    {"chkFGSync",     "",                           "FREdit",       "",             "",             "",             "Edit1",        "FREdit"},
    {"tbFH",          "Fore Hue Slider",            "tbFS",         "FBEdit",       "FHEdit",       "",             "tbFB",         "tbFS"},
    {"FHEdit",        "",                           "FSEdit",       "tbFV",         "tbBH",         "tbFH",         "FBEdit",       "FSEdit"},
    {"tbFS",          "Fore Saturation Slider",     "tbFV",         "tbFH",         "FSEdit",       "",             "tbFH",         "tbFV"},
    {"FSEdit",        "",                           "FVEdit",       "FHEdit",       "tbBS",         "tbFS",         "FHEdit",       "FVEdit"},
    {"tbFV",          "Fore Value Slider",          "FHEdit",       "tbFS",         "FVEdit",       "",             "tbFS",         ""},
    {"FVEdit",        "",                           "",             "FSEdit",       "tbBV",         "tbFV",         "FSEdit",       ""},
    {"FJColor",       "Foreground Colour",          "sbtnFore",     "",             "sbtnFore",     "",             "",             "tbFR"},
    {"sbtnFore",      "Foreground Colour picker",   "Edit1",        "FJColor",      "Edit1",        "FJColor",      "",             "tbFR"},
    {"Edit1",         "Foreground Hex Edit",        "tbFR",         "sbtnFore",     "",             "sbtnFore",     "",             "tbFR"},
    {"gbResNormal",   "Result Group",               "",             "",             "",             "",             "",             ""},
    {"gbResBlind",    "Result Blindness Group ",    "",             "",             "",             "",             "",             ""},
    {"edtProta",      "Prota Edit",                 "edtDeutera",   "edtNormal2",   "",             "",             "edtNormal2",   "edtDeutera"},
    {"edtDeutera",    "Deutera Edit",               "edtTrita",     "edtProta",     "",             "",             "edtProta",     "edtTrita"},
    {"edtTrita",      "Trita Edit",                 "",             "edtDeutera",   "",             "",             "edtDeutera",   ""},
    {"edtNormal2",    "Normal Edit",                "edtProta",     "",             "",             "",             "",             "edtProta"},
    {"Memo1",         "Result Memo",                "btnCopyRes",   "edtNormal_LT2","",             "",             "edtNormal_LT2","btnCopyRes"},
    {"btnCopyRes",    "CopyButton",                 "",             "Memo1",        "",             "",             "Memo1",        ""},
    {"gbText",        "Normal Text Group",          "",             "",             "",             "",             "",             ""},
    {"edtNormal_T",   "LevelAA Textbox",            "edtNormal_T2", "",             "Memo1",        "",             "",             "edtNormal_T2"},
    {"edtNormal_T2",  "LevelAAA Textbox",           "edtNormal_LT", "edtNormal_T",  "Memo1",        "",             "edtNormal_T",  ""},
    {"gbLText",       "Large Text Group",           "",             "",             "",             "",             "",             ""},
    {"edtNormal_LT",  "LevelAA LargeTextbox",       "edtNormal_LT2","",             "Memo1",        "",             "",             "edtNormal_LT2"},
    {"edtNormal_LT2", "LevelAAA LargeTextbox",      "",             "edtNormal_LT", "Memo1",        "",             "edtNormal_LT", ""},
    {"chkblind",      "chkShowBlindness",           "",             "",             "",             "",             "",             ""},
    {"gbBack",        "Background Group",           "",             "",             "",             "",             "",             ""},
    {"tbBR",          "Back Red Slider",            "tbBG",         "sbtnBack",     "BREdit",       "FREdit",       "BColor",       "tbBG"},
    {"BREdit",        "Back Red Colour Edit",       "BGEdit",       "tbBV",         "",             "tbBR",         "chkBGSync",    "BGEdit"},
    {"tbBG",          "Back Green Slider",          "tbBB",         "tbBR",         "BGEdit",       "FGEdit",       "tbBR",         "tbBB"},
    {"BGEdit",        "Back GreenColour Edit",      "BBEdit",       "BREdit",       "",             "tbBG",         "BREdit",       "BBEdit"},
    {"tbBB",          "Back Blue Slider",           "BREdit",       "tbBG",         "BBEdit",       "FBEdit",       "tbBG",         "tbBH"},
    {"BBEdit",        "Back Blue Colour Edit",      "tbBH",         "BGEdit",       "",             "tbBB",         "BGEdit",       "BHEdit"},
    {"chkBGSync",     "",                           "BREdit",       "",             "",             "",             "Edit2",        "BREdit"},
    {"tbBH",          "Back Hue Slider",            "tbBS",         "BBEdit",       "BHEdit",       "FHEdit",       "tbBB",         "tbBS"},
    {"BHEdit",        "",                           "BSEdit",       "tbBV",         "",             "tbBH",         "BBEdit",       "BSEdit"},
    {"tbBS",          "Back Saturation Slider",     "tbBV",         "tbBH",         "BSEdit",       "FSEdit",       "tbBH",         "tbBV"},
    {"BSEdit",        "",                           "BVEdit",       "BHEdit",       "",             "tbBS",         "BHEdit",       "BVEdit"},
    {"tbBV",          "Back Value Slider",          "BHEdit",       "tbBS",         "BVEdit",       "FVEdit",       "tbBS",         ""},
    {"BVEdit",        "",                           "",             "BSEdit",       "",             "tbBV",         "BSEdit",       ""},
    {"BColor",        "Background Colour",          "sbtnBack",     "FVEdit",       "sbtnBack",     "Edit1",        "",             "tbBR"},
    {"sbtnBack",      "Background Colour picker",   "Edit2",        "BColor",       "",             "BColor",       "",             "tbBR"},
    {"Edit2",         "Background Hex Edit",        "tbBR",         "sbtnBack",     "",             "sbtnBack",     "",             "tbBR"},
};
// clang-format on

} // namespace

void TMainForm::SetAccessibleNames() {
    const auto control = [this](const char* name) -> acc::AccControl* {
        if (*name == '\0')
            return nullptr;
        acc::AccControl* found = acc::AccControlOf(findChild<QWidget*>(QLatin1String(name)));
        if (!found)
            throw std::logic_error(std::string("no accessible control ") + name);
        return found;
    };
    for (const AccessibleEntry& entry : kEntries) {
        acc::AccControl& target = *control(entry.control);
        target.SetAccName(QString::fromUtf8(entry.name));
        target.SetCtrlNext(control(entry.next));
        target.SetCtrlPrev(control(entry.prev));
        target.SetCtrlRight(control(entry.right));
        target.SetCtrlLeft(control(entry.left));
        target.SetCtrlUp(control(entry.up));
        target.SetCtrlDown(control(entry.down));
    }
    for (auto [button, shortcut] :
         {std::pair{fore_.pickButton, "F11"}, std::pair{back_.pickButton, "F12"}}) {
        button->SetAccActionDesc(QStringLiteral("Button Click"));
        button->SetAccShortCut(QLatin1String(shortcut));
    }
}

} // namespace tw
