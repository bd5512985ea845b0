#pragma once
// The command table: every command id of the application with its caption,
// keyboard shortcut, icon and place in the ribbon, and the registration of
// the handlers. The shell keeps its own commands (project, edit, view,
// drawing modes, CAD, its dialogs) in its table; an area's GUI half adds its
// commands whole, as descriptors, when it is installed. The ribbon is built
// from both, in the order of the descriptors' order keys.
#include "UIRibbonCommandManger.h"

#include <QList>
#include <QString>

#include <functional>

// Where a command sits in its ribbon group.
enum class TUICommandPlace
{
    None,       // no ribbon item (a key, a menu of the window)
    Small,      // a small button, three to a column
    Large,      // a large button over the group's height
    Split,      // a small button running the command, with a drop-down
                // (the gallery's entries, or a menu of further items)
    LargeSplit, // a large button of that kind
    Menu,       // a small button without a command that only opens its menu
    MenuItem,   // an entry of the drop-down of the group's item named in Menu
};

// A ribbon group: its tab, its caption, the category of its items and the
// order key of its first place; a group's places follow in steps of one.
// A group is known by its tab and caption: the parts register the groups
// they fill, and a command naming a group by them takes its category and
// order from the registered group.
struct TUIRibbonGroup
{
    const char16_t* Tab = u"";
    const char16_t* Caption = u"";
    const char16_t* Category = u"";
    int Order = 0;
};

// The shell's own groups: those of the 基本图形 tab, the help of the
// calculation tabs and those of the explorer's 项目信息 tab.
namespace UIRibbonGroups {
inline constexpr TUIRibbonGroup Clipboard{u"基本图形", u"剪切板", u"剪切板", 1100};
inline constexpr TUIRibbonGroup View{u"基本图形", u"视图", u"视图", 1200};
inline constexpr TUIRibbonGroup Draw{u"基本图形", u"绘图", u"绘图", 1300};
inline constexpr TUIRibbonGroup Edit{u"基本图形", u"图形编辑", u"图形编辑", 1400};
inline constexpr TUIRibbonGroup AutoCad{u"基本图形", u"AutoCAD", u"AutoCAD", 1500};
inline constexpr TUIRibbonGroup SafetyTabHelp{u"安全计算", u"安全帮助", u"安全计算", 2200};
inline constexpr TUIRibbonGroup MeasuringTabHelp{u"测量计算", u"帮助", u"测量计算", 3600};
inline constexpr TUIRibbonGroup ProjectObjects{u"项目信息", u"项目信息对象", u"项目信息", 4100};
inline constexpr TUIRibbonGroup ProjectQuery{u"项目信息", u"查询", u"项目信息", 4200};
} // namespace UIRibbonGroups

// A group named by its tab and caption only, for a command of one part in a
// group that another part registers.
constexpr TUIRibbonGroup UIRibbonGroupNamed(const char16_t* tab, const char16_t* caption)
{
    return TUIRibbonGroup{tab, caption, u"", 0};
}

// The parts add the groups they fill, by name, when they are installed;
// adding under the same name again replaces them, removing leaves the
// others. Two parts adding a group of the same tab and caption share it (the
// first added gives its category and order).
void AddUIRibbonGroups(const QString& name, QList<TUIRibbonGroup> groups);
void RemoveUIRibbonGroups(const QString& name);
// The group of that tab and caption, the shell's own or an added one;
// false when none is known.
bool FindUIRibbonGroup(const TUIRibbonGroup& named, TUIRibbonGroup& group);

// One command whole: id, caption, shortcut, icon, ribbon place and handler.
struct TUICommandDescriptor
{
    quint32 Id = 0;         // 0: an item that runs no command (a menu button)
    QString Caption;        // caption of the ribbon item (empty: no item)
    QString ShortCut;       // shortcut text (empty: none)
    bool IsGallery = false; // items are gallery items, not an execute handler
    QString IconTheme;      // the desktop theme's icon, tried first
    QString Icon;           // the program's own icon "icons/<Icon>.svg"
    TUIRibbonGroup Group;   // the ribbon group (Place None: none), by tab and caption
    int Position = 0;       // place in the group, from 1
    TUICommandPlace Place = TUICommandPlace::None;
    bool SeparatorBefore = false; // a separator ends the group's previous segment
    QString Menu;                 // MenuItem: caption of the drop-down it is an entry of
    QString ObjectName;           // object name of the item (empty: none)
    bool Checkable = false;
    bool PluginForm = false; // left out of the ribbon while nothing handles it
    // Registered with the table's shortcut when the main window initialises;
    // empty when the handler is registered elsewhere (a drawing mode) or the
    // command has gallery items instead.
    TUIRibbonCommandExecuteEvent OnExecute;

    // The item's order key in the ribbon.
    int Order() const { return Group.Order + Position; }
};
using TUICommandInfo = TUICommandDescriptor;

// A command placed in a ribbon group with its own icon and handler.
TUICommandDescriptor UIRibbonCommand(quint32 id, const QString& caption, const QString& icon,
                                     const TUIRibbonGroup& group, int position,
                                     TUICommandPlace place = TUICommandPlace::Small, bool separatorBefore = false,
                                     TUIRibbonCommandExecuteEvent onExecute = {});

// Every id of the table (the shell's and the installed areas'), in
// ascending order.
QList<TUICommandInfo> UICommandTable();
// The table entry of an id (Id 0 when the id is not in the table).
TUICommandInfo UICommandInfo(quint32 commandId);
QString UICommandCaption(quint32 commandId);
// The commands with a ribbon place in a known group, by ascending order
// key, each with its group as registered.
QList<TUICommandDescriptor> UIRibbonCommands();

// An area's GUI half adds its commands, by name, when it is installed;
// adding under the same name again replaces them, removing leaves the others.
void AddUICommands(const QString& name, QList<TUICommandDescriptor> commands);
void RemoveUICommands(const QString& name);

// Registers the handler of a table id together with the table's shortcut.
void RegisterTableCommand(quint32 commandId, TUIRibbonCommandExecuteEvent onExecute);

// The areas' GUI halves add a routine that registers handlers bound to
// something their descriptors cannot hold (gallery items, drawing modes),
// by name, when they are installed; removing it again leaves the others.
void AddUICommandRegistrar(const QString& name, std::function<void()> registrar);
void RemoveUICommandRegistrar(const QString& name);

// Registers the handlers that the parts built into the program provide: the
// shell's own, those of the added commands, then those of every registrar
// in the order they were added. Called once by the main window's
// initialisation.
void ReigisterUICommand();
