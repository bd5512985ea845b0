#include "RibbonRegisterCommand.h"

#include "RibbonCommandRoutines.h"
#include "session/Session.h"

#include <string_view>

#include <algorithm>
#include <optional>

namespace {
namespace G = UIRibbonGroups;
using P = TUICommandPlace;

TUICommandDescriptor C(quint32 id, const char16_t* caption, const char* shortCut = "", const char* theme = "",
                       const char* icon = "")
{
    TUICommandDescriptor d;
    d.Id = id;
    d.Caption = QString::fromUtf16(caption);
    d.ShortCut = QString::fromLatin1(shortCut);
    d.IconTheme = QString::fromLatin1(theme);
    d.Icon = QString::fromLatin1(icon);
    return d;
}

// A command placed in a ribbon group.
TUICommandDescriptor At(TUICommandDescriptor d, const TUIRibbonGroup& group, int position, P place = P::Small,
                        bool separatorBefore = false)
{
    d.Group = group;
    d.Position = position;
    d.Place = place;
    d.SeparatorBefore = separatorBefore;
    return d;
}

TUICommandDescriptor Gallery(TUICommandDescriptor d)
{
    d.IsGallery = true;
    return d;
}

// The groups of the calculation tabs that the parts register and the shell
// has commands in.
constexpr TUIRibbonGroup kSafety = UIRibbonGroupNamed(u"安全计算", u"安全计算");
constexpr TUIRibbonGroup kPlane = UIRibbonGroupNamed(u"测量计算", u"平面");
constexpr TUIRibbonGroup kCombined = UIRibbonGroupNamed(u"测量计算", u"综合计算");
constexpr TUIRibbonGroup kOther = UIRibbonGroupNamed(u"测量计算", u"其他");

// The help group of a calculation tab, commands firstId on: the tab's
// examples, its videos and its help, each named after the tab.
QList<TUICommandDescriptor> TabHelp(quint32 firstId, const TUIRibbonGroup& group)
{
    QList<TUICommandDescriptor> help = {
        At(Gallery(C(firstId, u"算例", "", "", "example")), group, 1, P::Split),
        At(C(firstId + 1, u"视频", "", "", "video"), group, 2),
        At(C(firstId + 2, u"帮助", "", "help-contents"), group, 3),
    };
    for (TUICommandDescriptor& d : help)
        d.Caption.prepend(QString::fromUtf16(group.Tab));
    return help;
}

// The shell's own commands.
QList<TUICommandDescriptor> ShellTable()
{
    QList<TUICommandDescriptor> t = {
        C(3, u"新建工程", "Ctrl+N", "document-new"),
        C(4, u"打开工程", "Ctrl+O", "document-open"),
        C(5, u"保存工程", "Ctrl+S", "document-save"),
        C(6, u"另存工程", "Ctrl+Shift+S", "document-save-as"),
        C(9, u"关于", "", "help-about"),
        C(10, u"退出", "", "application-exit"),
        At(C(14, u"剪切", "Ctrl+X", "edit-cut"), G::Clipboard, 1),
        At(C(15, u"复制", "Ctrl+C", "edit-copy"), G::Clipboard, 2),
        At(C(16, u"粘贴", "Ctrl+V", "edit-paste"), G::Clipboard, 3),
        At(C(17, u"删除", "Del", "edit-delete"), G::Clipboard, 4),
        At(C(18, u"撤销", "Ctrl+Z", "edit-undo"), G::Clipboard, 5),
        At(C(19, u"恢复", "Ctrl+Shift+Z", "edit-redo"), G::Clipboard, 6),
        At(C(20, u"清空", "Ctrl+Del", "", "clear"), G::Clipboard, 7, P::Small, true),
        At(C(21, u"全选", "Ctrl+A", "edit-select-all"), G::Clipboard, 8),
        At(C(22, u"位图", "Ctrl+B", "", "bitmap"), G::Clipboard, 9),
        C(23, u"确定", "Enter", "", "confirm"),
        C(24, u"", "Space"),
        C(25, u"取消对象选择", "Ctrl+Esc", "", "deselect"),
        C(26, u""),
        At(C(30, u"选择", "Esc", "", "select"), G::View, 1),
        At(C(31, u"拖动", "Ctrl+M", "", "pan"), G::View, 2),
        At(C(32, u"窗口", "", "", "zoom-window"), G::View, 3),
        At(C(33, u"全显", "F3", "zoom-fit-best"), G::View, 4),
        At(C(34, u"放大", "", "zoom-in"), G::View, 5),
        At(C(35, u"缩小", "", "zoom-out"), G::View, 6),
        At(C(37, u"折线", "", "", "polyline"), G::Draw, 1),
        At(C(38, u"矩形", "", "", "rectangle"), G::Draw, 2),
        At(C(39, u"圆", "", "", "circle"), G::Draw, 3),
        At(C(40, u"圆弧", "", "", "arc"), G::Draw, 4),
        At(C(41, u"标注", "", "", "dimension"), G::Draw, 5),
        At(C(42, u"文字", "", "", "text"), G::Draw, 6),
        At(C(43, u"箭头", "", "", "arrow"), G::Draw, 7),
        At(C(44, u"表格", "", "", "table"), G::Draw, 8),
        At(C(45, u"图表", "", "", "chart"), G::Draw, 9),
        At(C(47, u"复制", "Ctrl+Shift+C", "", "copy-object"), G::Edit, 1),
        At(C(48, u"移动", "", "", "move"), G::Edit, 2),
        At(C(49, u"旋转", "", "", "rotate"), G::Edit, 3),
        At(C(50, u"镜像", "", "", "mirror"), G::Edit, 4),
        At(C(51, u"阵列", "", "", "array"), G::Edit, 5),
        At(C(52, u"分段", "", "", "divide"), G::Edit, 6),
        At(C(53, u"延伸", "", "", "extend"), G::Edit, 7, P::Small, true),
        At(C(54, u"修剪", "", "", "trim"), G::Edit, 8),
        At(C(55, u"编辑", "", "", "vertex-edit"), G::Edit, 9),
        At(C(56, u"打断", "", "", "break"), G::Edit, 10),
        At(C(57, u"分解", "", "", "explode"), G::Edit, 11),
        At(C(58, u"组合", "", "", "combine"), G::Edit, 12),
        At(C(59, u"几何", "", "", "geometry"), G::Edit, 13, P::Small, true),
        At(C(60, u"对象", "", "", "object"), G::Edit, 14),
        // The drop-down of further editing commands that plug-ins fill.
        At(C(133, u"更多", "", "", "more"), G::Edit, 15, P::Split),
        At(C(63, u"导出到CAD", "", "", "cad-export"), G::AutoCad, 1, P::Large),
        At(C(62, u"从CAD导入", "", "", "cad-import"), G::AutoCad, 2, P::Large),
        At(C(68, u"将几何截面转化为功能截面", "", "", "section-convert"), kSafety, 3),
        At(C(70, u"绘制交选对象", "", "", "pick-crossing"), kSafety, 4, P::Small, true),
        At(C(71, u"绘制框选对象", "", "", "pick-window"), kSafety, 5),
        At(C(76, u"生成Word计算书", "", "", "report"), kSafety, 10),
        // The function tables that the areas and the shell fill.
        At(Gallery(C(77, u"功能表格", "", "", "table")), kSafety, 12, P::Split),
        At(C(85, u"交点法", "", "", "lead-line"), kPlane, 2),
        // The railway bridge drop-down: the templates and the conversions
        // of the installed parts are its entries.
        At(C(103, u"铁路桥梁计算", "", "", "railway-bridge"), kCombined, 1, P::LargeSplit),
        At(C(109, u"梁体截面定义", "", "", "beam-section"), kCombined, 7, P::MenuItem),
        At(C(113, u"角度标注", "", "", "angle"), kOther, 2),
        At(C(119, u"绘制指示线", "", "", "indicator"), kOther, 8),
        At(C(120, u"测量外业处理", "", "", "field-survey"), kOther, 9),
        // The common tools that every area adds entries to.
        At(Gallery(C(118, u"常用工具", "", "", "tools")), kOther, 10, P::Split),
        At(C(127, u"资源信息", "", "", "resources"), G::ProjectObjects, 1),
        At(C(128, u"工程信息", "", "", "project-info"), G::ProjectObjects, 2),
        At(C(130, u"工程信息查询", "", "edit-find"), G::ProjectQuery, 1),
    };
    t << TabHelp(79, G::SafetyTabHelp) << TabHelp(122, G::MeasuringTabHelp);
    for (TUICommandDescriptor& d : t) {
        if (d.Id == 55)
            d.Checkable = true;
        if (d.Id == 76 || d.Id == 120)
            d.PluginForm = true; // forms that only a plug-in offers
        if (d.Id == 109)
            d.Menu = QStringLiteral("铁路桥梁计算");
    }
    return t;
}

const QList<TUICommandDescriptor>& ShellCommands()
{
    static const QList<TUICommandDescriptor> table = ShellTable();
    return table;
}

// The shell's own groups.
constexpr TUIRibbonGroup kShellGroups[] = {
    UIRibbonGroups::Clipboard,
    UIRibbonGroups::View,
    UIRibbonGroups::Draw,
    UIRibbonGroups::Edit,
    UIRibbonGroups::AutoCad,
    UIRibbonGroups::SafetyTabHelp,
    UIRibbonGroups::MeasuringTabHelp,
    UIRibbonGroups::ProjectObjects,
    UIRibbonGroups::ProjectQuery,
};

// What the installed parts have added, by name, in the order added.
struct TUICommandRegistry
{
    QList<std::pair<QString, QList<TUICommandDescriptor>>> Commands;
    QList<std::pair<QString, std::function<void()>>> Registrars;
    QList<std::pair<QString, QList<TUIRibbonGroup>>> Groups;
};

TUICommandRegistry& Registry() { return SessionSlot<TUICommandRegistry>(); }

QList<std::pair<QString, QList<TUICommandDescriptor>>>& PartCommands() { return Registry().Commands; }

bool SameGroup(const TUIRibbonGroup& a, const TUIRibbonGroup& b)
{
    return std::u16string_view(a.Tab) == std::u16string_view(b.Tab) &&
           std::u16string_view(a.Caption) == std::u16string_view(b.Caption);
}

// Every command: the shell's, then the installed parts' in the order added.
template <class Visit>
void ForEachCommand(Visit visit)
{
    for (const TUICommandDescriptor& d : ShellCommands())
        visit(d);
    for (const auto& [name, commands] : PartCommands())
        for (const TUICommandDescriptor& d : commands)
            visit(d);
}

// The command with its group as registered; false when its group is unknown.
bool WithKnownGroup(TUICommandDescriptor& d) { return FindUIRibbonGroup(d.Group, d.Group); }
} // namespace

TUICommandDescriptor UIRibbonCommand(quint32 id, const QString& caption, const QString& icon,
                                     const TUIRibbonGroup& group, int position, TUICommandPlace place,
                                     bool separatorBefore, TUIRibbonCommandExecuteEvent onExecute)
{
    TUICommandDescriptor d;
    d.Id = id;
    d.Caption = caption;
    d.Icon = icon;
    d.Group = group;
    d.Position = position;
    d.Place = place;
    d.SeparatorBefore = separatorBefore;
    d.OnExecute = std::move(onExecute);
    return d;
}

QList<TUICommandInfo> UICommandTable()
{
    QList<TUICommandInfo> table;
    ForEachCommand([&table](const TUICommandDescriptor& d) {
        if (d.Id != 0)
            table.append(d);
    });
    std::stable_sort(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
    return table;
}

TUICommandInfo UICommandInfo(quint32 commandId)
{
    std::optional<TUICommandInfo> found;
    ForEachCommand([&](const TUICommandDescriptor& d) {
        if (!found && d.Id != 0 && d.Id == commandId)
            found = d;
    });
    return found.value_or(TUICommandInfo());
}

QString UICommandCaption(quint32 commandId) { return UICommandInfo(commandId).Caption; }

QList<TUICommandDescriptor> UIRibbonCommands()
{
    QList<TUICommandDescriptor> placed;
    ForEachCommand([&placed](TUICommandDescriptor d) {
        if (d.Place != TUICommandPlace::None && WithKnownGroup(d))
            placed.append(d);
    });
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.Order() < b.Order(); });
    return placed;
}

void AddUICommands(const QString& name, QList<TUICommandDescriptor> commands)
{
    RemoveUICommands(name);
    PartCommands().append({name, std::move(commands)});
}

void RemoveUICommands(const QString& name)
{
    PartCommands().removeIf([&name](const auto& entry) { return entry.first == name; });
}

void RegisterTableCommand(quint32 commandId, TUIRibbonCommandExecuteEvent onExecute)
{
    const TUICommandInfo info = UICommandInfo(commandId);
    if (info.ShortCut.isEmpty())
        RegisterRibbonCommand(commandId, std::move(onExecute));
    else
        RegisterRibbonCommandWithShortCut(commandId, info.ShortCut, std::move(onExecute));
}

namespace {
QList<std::pair<QString, std::function<void()>>>& Registrars() { return Registry().Registrars; }
} // namespace

void AddUIRibbonGroups(const QString& name, QList<TUIRibbonGroup> groups)
{
    RemoveUIRibbonGroups(name);
    Registry().Groups.append({name, std::move(groups)});
}

void RemoveUIRibbonGroups(const QString& name)
{
    Registry().Groups.removeIf([&name](const auto& entry) { return entry.first == name; });
}

bool FindUIRibbonGroup(const TUIRibbonGroup& named, TUIRibbonGroup& group)
{
    const auto Find = [&](const auto& groups) {
        const auto it = std::find_if(std::begin(groups), std::end(groups),
                                     [&named](const TUIRibbonGroup& g) { return SameGroup(g, named); });
        if (it == std::end(groups))
            return false;
        group = *it;
        return true;
    };
    if (Find(kShellGroups))
        return true;
    for (const auto& [name, groups] : Registry().Groups)
        if (Find(groups))
            return true;
    return false;
}

void AddUICommandRegistrar(const QString& name, std::function<void()> registrar)
{
    RemoveUICommandRegistrar(name);
    Registrars().append({name, std::move(registrar)});
}

void RemoveUICommandRegistrar(const QString& name)
{
    Registrars().removeIf([&name](const auto& entry) { return entry.first == name; });
}

void ReigisterUICommand()
{
    RegisterShellCommandRoutines();
    for (const auto& [name, commands] : PartCommands())
        for (const TUICommandDescriptor& d : commands)
            if (d.Id != 0 && d.OnExecute)
                RegisterTableCommand(d.Id, d.OnExecute);
    for (const auto& [name, registrar] : Registrars())
        registrar();
}
