#include "RibbonRegisterCommand.h"

#include "RibbonCommandRoutines.h"

namespace {
QList<TUICommandInfo> BuildTable()
{
    const auto c = [](quint32 id, const char16_t* caption, const char* shortCut = "", bool gallery = false) {
        return TUICommandInfo{id, QString::fromUtf16(caption), QString::fromLatin1(shortCut), gallery};
    };
    return {
        c(3, u"新建工程", "Ctrl+N"),
        c(4, u"打开工程", "Ctrl+O"),
        c(5, u"保存工程", "Ctrl+S"),
        c(6, u"另存工程", "Ctrl+Shift+S"),
        c(9, u"关于"),
        c(10, u"退出"),
        c(14, u"剪切", "Ctrl+X"),
        c(15, u"复制", "Ctrl+C"),
        c(16, u"粘贴", "Ctrl+V"),
        c(17, u"删除", "Del"),
        c(18, u"撤销", "Ctrl+Z"),
        c(19, u"恢复", "Ctrl+Shift+Z"),
        c(20, u"清空", "Ctrl+Del"),
        c(21, u"全选", "Ctrl+A"),
        c(22, u"位图", "Ctrl+B"),
        c(23, u"确定", "Enter"),
        c(24, u"", "Space"),
        c(25, u"取消对象选择", "Ctrl+Esc"),
        c(26, u""),
        c(30, u"选择", "Esc"),
        c(31, u"拖动", "Ctrl+M"),
        c(32, u"窗口"),
        c(33, u"全显", "F3"),
        c(34, u"放大"),
        c(35, u"缩小"),
        c(37, u"折线"),
        c(38, u"矩形"),
        c(39, u"圆"),
        c(40, u"圆弧"),
        c(41, u"标注"),
        c(42, u"文字"),
        c(43, u"箭头"),
        c(44, u"表格"),
        c(45, u"图表"),
        c(47, u"复制", "Ctrl+Shift+C"),
        c(48, u"移动"),
        c(49, u"旋转"),
        c(50, u"镜像"),
        c(51, u"阵列"),
        c(52, u"分段"),
        c(53, u"延伸"),
        c(54, u"修剪"),
        c(55, u"编辑"),
        c(56, u"打断"),
        c(57, u"分解"),
        c(58, u"组合"),
        c(59, u"几何"),
        c(60, u"对象"),
        c(62, u"从CAD导入"),
        c(63, u"导出到CAD"),
        c(66, u"单元自动编号"),
        c(67, u"典型截面绘制"),
        c(68, u"将几何截面转化为功能截面"),
        c(69, u"指示线绘制"),
        c(70, u"绘制交选对象"),
        c(71, u"绘制框选对象"),
        c(72, u"荷载静力计算"),
        c(73, u"绘制边界线对象"),
        c(74, u"对象强制转化"),
        c(75, u"桥梁临时结构计算模式"),
        c(76, u"生成Word计算书"),
        c(77, u"功能表格", "", true),
        c(79, u"安全计算算例", "", true),
        c(80, u"安全计算视频"),
        c(81, u"安全计算帮助"),
        c(84, u"创建断链表"),
        c(85, u"交点法"),
        c(86, u"积木法"),
        c(87, u"转化法"),
        c(88, u"创建桩线"),
        c(89, u"桩线反向"),
        c(90, u"桩线对称"),
        c(91, u"桥涵结构物"),
        c(93, u"创建纵断面"),
        c(95, u"横断面设计"),
        c(96, u"单一横断面"),
        c(97, u"连续横断面"),
        c(98, u"隧道结构偏移"),
        c(99, u"单一隧道断面"),
        c(100, u"连续隧道断面"),
        c(101, u"横断面实测数据"),
        c(103, u"铁路桥梁计算"),
        c(104, u"桥梁布置方案"),
        c(105, u"基础模板"),
        c(106, u"墩身模板"),
        c(107, u"顶帽模板"),
        c(108, u"梁体模板"),
        c(109, u"梁体截面定义"),
        c(110, u"梁体平面定义"),
        c(112, u"控制桩"),
        c(113, u"角度标注"),
        c(114, u"坐标正反算"),
        c(115, u"中桩坐标表"),
        c(116, u"中边桩坐标表"),
        c(117, u"点位坐标表"),
        c(118, u"常用工具", "", true),
        c(119, u"绘制指示线"),
        c(120, u"测量外业处理"),
        c(122, u"测量计算算例", "", true),
        c(123, u"测量计算视频"),
        c(124, u"测量计算帮助"),
        c(127, u"资源信息"),
        c(128, u"工程信息"),
        c(130, u"工程信息查询"),
        c(133, u"更多"),
        c(134, u"平曲线", "", true),
    };
}
} // namespace

const QList<TUICommandInfo>& UICommandTable()
{
    static const QList<TUICommandInfo> table = BuildTable();
    return table;
}

TUICommandInfo UICommandInfo(quint32 commandId)
{
    for (const TUICommandInfo& info : UICommandTable())
        if (info.Id == commandId)
            return info;
    return {0, {}, {}, false};
}

QString UICommandCaption(quint32 commandId) { return UICommandInfo(commandId).Caption; }

void RegisterTableCommand(quint32 commandId, TUIRibbonCommandExecuteEvent onExecute)
{
    const TUICommandInfo info = UICommandInfo(commandId);
    if (info.ShortCut.isEmpty())
        RegisterRibbonCommand(commandId, std::move(onExecute));
    else
        RegisterRibbonCommandWithShortCut(commandId, info.ShortCut, std::move(onExecute));
}

namespace {
QList<std::pair<QString, std::function<void()>>>& Registrars()
{
    static QList<std::pair<QString, std::function<void()>>> registrars;
    return registrars;
}
} // namespace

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
    for (const auto& [name, registrar] : Registrars())
        registrar();
}
