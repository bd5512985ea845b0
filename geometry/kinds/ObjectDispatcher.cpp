#include "ObjectDispatcher.h"
#include "ObjectEditorLookup.h"

#include "ObjectTypeName.h"
#include "services/TarvolaObjectTypeListP.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/CalcWarnings.h"
#include "records/PropertyText.h"
#include "session/Registry.h"
#include "session/Session.h"

#include <cmath>

namespace {

struct TObjectEditorRegistry : TRegistry<QString, TObjectEditor>
{};

TObjectEditorRegistry& Editors() { return SessionSlot<TObjectEditorRegistry>(); }

TObjectDispatchHost& Host() { return SessionSlot<TObjectDispatchHost>(); }

// After closing.
enum : unsigned
{
    kWriteBack = 1,     // replace the object with the form's lines on OK, redraw
    kPlaceOnOk = 2,     // placement, only after OK
    kPlaceAlways = 4,   // placement whatever the modal result
    kClearReset = 8,    // the drawing modes are not reset
    kResetFromForm = 16 // reset flag := the form's isNeedClearAllStateToFalse
};

// Row settings applied to the request before the form runs; may choose
// another form and whether the dispatcher ends after it.
using TPrepare = std::function<void(TObjectEditorRequest& r, const TLine& first, bool& returns)>;
using TGuard = std::function<bool(const TLine& first)>;

struct TRow
{
    QStringList Names;
    QString Form;
    QString Field = QStringLiteral("Olines");
    QString Init = QStringLiteral("FormInitialize");
    unsigned After = 0;
    bool Returns = false;
    bool ShownWhenTrue = false;
    TGuard Guard;
    TPrepare Prepare;
};

double Num(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

bool TypIs100(const TLine& first) { return std::trunc(GetDouble(first.lineStr, QStringLiteral("TYP="), 0)) == 100; }
bool IsModelFalse(const TLine& first) { return !GetBoolean(first.lineStr, QStringLiteral("IsModel="), true); }
bool IsNotCanEdit(const TLine& first) { return GetBoolean(first.lineStr, QStringLiteral("IsNotCanEdit="), false); }

QList<TRow> BuildRows()
{
    auto S = [](std::initializer_list<const char16_t*> names) {
        QStringList l;
        for (const char16_t* n : names)
            l.append(QString::fromUtf16(n));
        return l;
    };
    QList<TRow> rows;
    auto add = [&](QStringList names, const char* form, const char* field, const char* init, unsigned after = 0,
                   bool returns = false) -> TRow& {
        TRow r;
        r.Names = std::move(names);
        r.Form = QString::fromLatin1(form);
        r.Field = QString::fromLatin1(field);
        r.Init = QString::fromLatin1(init);
        r.After = after;
        r.Returns = returns;
        rows.append(r);
        return rows.last();
    };
    add(S({u"钢板桩特征线"}), "TForceTransformFm", "Olines", "FormInitialLize").Prepare =
        [](TObjectEditorRequest& r, const TLine&, bool&) { r.TypeIndex = 1; };
    add(S({u"钢便桥计算模式"}), "TGangBianQIaoFm", "Olines", "");
    add(S({u"挂篮计算模式"}), "TGuaLanCalculateFMM", "Olines", "");
    add(S({u"吊厢轮廓线对象"}), "TGangDiaoXiangFm", "Olines", "FormInitialLize");
    add(S({u"线路纵断面"}), "TfrmVerticalSection", "Olines", "FormInitialize", kWriteBack);
    add(S({u"钢板桩计算模式"}), "TGangBanZhuangFmm", "Olines", "FormInitiallize");
    add(S({u"桥梁临时结构计算模式"}), "TBridgeTemStrctureFm", "Olines", "FormInitiallize");
    add(S({u"钢管立柱对象"}), "TGangGuanLiZhuFm", "Olines", "FormInitiallize");
    add(S({u"模板水平荷载"}), "TMubanFm", "Olines", "FormInitiallize");
    add(S({u"贝雷梁对象"}), "TBeiLeiFm", "Olines", "FormInitiallize");
    add(S({u"钢管贝雷支架对象"}), "TGanGuanBeLeiFm", "oLINES", "FormInitialize");
    add(S({u"桥梁纵断面计算对象"}), "TBridgeZdmFm", "Olines", "FormInitialize", kWriteBack);
    add(S({u"图片附件"}), "TFuJian_Frm", "Olines", "FormInitialize");
    add(S({u"资源管理器"}), "TBaseDudOzaloreFrm", "Olines", "FormInitialize", kWriteBack);
    add(S({u"普通桁架对象"}), "TStrussModelFm", "Olines", "FormInitialize", 0, true).Prepare =
        [](TObjectEditorRequest& r, const TLine& first, bool&) {
            if (Num(first, "BLJ=") == 1)
                r.HiddenTabsBefore = {QStringLiteral("TabSheet1"), QStringLiteral("TabSheet3"),
                                      QStringLiteral("TabSheet5"), QStringLiteral("TabSheet2")};
            r.HiddenTabsAfter = {QStringLiteral("TabSheet3")};
        };
    add(S({u"桥涵结构物"}), "TQHJGWFrm", "Olines", "FormInitialize").Guard = TypIs100;
    add(S({u"平分中矢布置"}), "TTLPFZSFrm", "Olines", "FormInitialize");
    add(S({u"铁路桥梁布置"}), "TTLQLBuZhiFm", "Olines", "FormInitialize");
    add(S({u"铁路桥梁基础模板", u"铁路桥梁墩身模板", u"铁路桥梁顶帽模板"}), "TTLQLJCPMFrm", "Olines", "FormInitialize")
        .Guard = TypIs100;
    add(S({u"铁路桥梁梁体模板"}), "TTLLTMBFrm", "Olines", "FormInitialize", kWriteBack).Guard = TypIs100;
    add(S({u"铁路桥梁计算成果"}), "TTLQHJiSuanFrm", "Olines", "FormInitialize");
    add(S({u"断链对象"}), "TDuanLian_Frm", "Olines", "FormIntitialLize", kWriteBack);
    add(S({u"路基横断面"}), "TCrossSection_Frm", "Olines", "FormInitialize", kWriteBack);
    add(S({u"一般路基横断面1"}), "TYiBanCrossSection_Frm", "Olines", "FormInitialize", kWriteBack | kPlaceOnOk).Guard =
        IsModelFalse;
    {
        TRow& r = add(S({u"隧道断面1", u"隧道中桩点偏移表", u"参数化隧道轮廓线"}), "TTunelSecFrm", "Olines",
                      "FormInitialize", kWriteBack | kPlaceOnOk);
        r.Guard = IsModelFalse;
        r.Prepare = [](TObjectEditorRequest& q, const TLine&, bool&) {
            if (q.KindName == QStringLiteral("隧道中桩点偏移表"))
                q.Tag = 100;
            else if (q.KindName == QStringLiteral("参数化隧道轮廓线"))
                q.Tag = 201;
        };
    }
    add(S({u"地面线数据库"}), "TDiMianXianData_Frm", "Olines", "FormInitialize", kWriteBack);
    add(S({u"坐标正反算数据"}), "TZuoBiaoZhengFanSuanFm", "Olines", "FormInitialize", kWriteBack);
    add(S({u"风荷载计算"}), "TFengHeZaiFrm", "Olines", "FormInitialize", kWriteBack);
    add(S({u"满堂支架布置表", u"基本荷载取值表", u"满堂支架计算书表", u"纵向方木", u"横向立杆", u"纵向立杆"}),
        "TManTangGrid_Frm", "Olines", "FormInitialize", kWriteBack | kPlaceAlways)
        .Guard = IsNotCanEdit;
    add(S({u"构件表"}), "TGouJianGrid_Frm", "Olines", "FormInitialize", kWriteBack);
    add(S({u"钢管贝雷布置表", u"横向贝雷组", u"平面贝雷组", u"平面大横梁", u"立面钢管贝雷支架", u"钢管贝雷支架成果表",
           u"钢管纵梁布置表"}),
        "TGGBeiLei_Frm", "Olines", "FormInitialize", kWriteBack | kPlaceAlways)
        .Guard = IsNotCanEdit;
    add(S({u"表格对象"}), "TGrid_Frm", "Olines", "FormInitialize", kWriteBack);
    add(S({u"线荷载"}), "TLineLoadFm", "Olines", "FormInitialize");
    add(S({u"桥墩立面数据库对象"}), "TQiaoDunLimianShujKuFm", "OLines", "FormInitialize");
    add(S({u"铁路右线资料"}), "TTieluYouxianFm", "OLines", "FormInitialize");
    add(S({u"坐标正反算数据库"}), "TZuoBiaoZhengFanSuanFm", "Olines", "FormInitialize");
    add(S({u"桥墩立面对象"}), "TQiaoDunLiMianFm", "Olines", "FormInitialize");
    add(S({u"连续梁纵断面模型"}), "TLianXuLiangJieDuanFm", "Olines", "FormInitialize");
    add(S({u"铁路桥墩"}), "TTieLuPierFm", "Olines", "FormInitialize").Guard = [](const TLine& first) {
        return Num(first, "SHAXIS=") != 0;
    };
    add(S({u"铁路曲线桥平分中矢法对象"}), "TTieLuQiaoLiangZongHeFm", "Olines", "FormInitialize");
    add(S({u"铁路曲线平面布置"}), "TTieLuQuXianFm", "OLines", "FormInitialize");
    add(S({u"主梁节段模型"}), "TBridgeFm", "Olines", "FormInitialize");
    add(S({u"桥梁施工阶段规划对象"}), "TBridgeGhFm", "Olines", "FormInitialize").Prepare =
        [](TObjectEditorRequest& r, const TLine& first, bool&) { r.ExtractResults = first.tag1 == 1000; };
    add(S({u"铁路模型数据对象"}), "TTieLuFm", "OLines", "FormInitialize");
    add(S({u"地铁车站主体结构"}), "TCheZhanZhutiFm", "Olines", "FormInitialize");
    add(S({u"铁路布板对象"}), "TGaoTieBuBanFm", "Olines", "FormInitialize");
    add(S({u"施工监测对象"}), "TShiGongFm", "Olines", "FormInitialize");
    add(S({u"沉降观测处理"}), "TShiJianFm", "Olines", "FormInitialize");
    add(S({u"钢板桩对象"}), "TGangBanZhuangFm", "Olines", "FormInitialize");
    add(S({u"预应力钢束几何对象"}), "TpsbLineFm", "Olines", "FormInitialize");
    add(S({u"缆索吊装计算"}), "TlsuoFm", "Olines", "FormInitialize");
    add(S({u"螺栓群对象"}), "TLuoShuanFm", "Olines", "forminitialize");
    add(S({u"桥墩单元节段"}), "TPierFm", "Olines", "FormIntiallize");
    add(S({u"三维节点约束"}), "TSanWeiJdFm", "OLines", "FormInitialize");
    add(S({u"型钢对象"}), "TxgObjectFm", "Olines", "FormInitialize");
    add(S({u"挂蓝对象"}), "TGuaLanFm", "Olines", "FormInitialLize");
    add(S({u"信息管理对象"}), "TTimeFm", "O910lines", "FormInitialize");
    add(S({u"空间杆件有限元连接线"}), "TForceShuXin", "OLines", "formInitialize");
    add(S({u"轴心压杆"}), "TYaGanFm", "Olines", "FormInitialLize");
    add(S({u"箭头对象"}), "TArrowFm", "OLines", "FormInitialLize");
    add(S({u"多指示线"}), "TCaseSymbolFm", "DirectionOlines", "FormInitialLize").Prepare =
        [](TObjectEditorRequest& r, const TLine&, bool&) { r.Caption = QStringLiteral("分界线对象"); };
    add(S({u"基本桥涵对象"}), "TqhBasicFm", "OLines", "FormInitialLize");
    add(S({u"文本框对象"}), "TBoxFm", "OlINES", "FormInitialize");
    add(S({u"表格"}), "TTableFm", "Olines", "FormInitialize");
    add(S({u"连续梁单元节段"}), "TeleSegFm", "Olines", "FormInitialize");
    add(S({u"点坐标标注对象"}), "TMeasuePtFm", "OLines", "FormInitialize");
    add(S({u"普通钢筋横断面"}), "TGjEditFm", "OLines", "OneGjSecOlinesIntialLize").ShownWhenTrue = true;
    add(S({u"点钢筋标注对象"}), "TGjEditFm", "GjMarkOlines", "GjSecOlinesIntialLize");
    add(S({u"普通钢筋符号标注"}), "TGjEditFm", "GjMarkOlines", "GangJinMarkOlinesInitialize");
    add(S({u"荷载组合对象"}), "TLiveLoadFm", "comOlines", "FormInitialize");
    add(S({u"箱梁平面对象"}), "TBrigeSymbolFm", "Olines", "FormInitialLize").Prepare =
        [](TObjectEditorRequest& r, const TLine&, bool&) { r.MenuIndex = 0; };
    add(S({u"变截面箱梁纵对象"}), "TZdmObjectFm", "zdmOLines", "formInitialize");
    add(S({u"单元空间荷载"}), "ThzcshFm", "Olines", "FormInitialize").ShownWhenTrue = true;
    add(S({u"支座对象"}), "TSurportReactionFm", "Olines", "formInitialize");
    add(S({u"钢管横断面"}), "TSteelTubeBrigeSectionFm", "", "");
    add(S({u"线路纵断面计算对象"}), "TLuXianZongDuanMianFm", "Olines", "FormInitialize", kClearReset);
    {
        TRow& r = add(S({u"对象选择器"}), "TpropertySelFm", "Olines", "FormInitialize", kResetFromForm);
        r.ShownWhenTrue = true;
    }
    add(S({u"圆", u"矩形", u"圆弧"}), "TBaseGraphicFm", "Olines", "FormInitialize").Prepare =
        [](TObjectEditorRequest& r, const TLine&, bool&) {
            if (r.KindName == QStringLiteral("圆"))
                r.graphicType = 3;
            else if (r.KindName == QStringLiteral("矩形"))
                r.graphicType = 2;
            else
                r.graphicType = 4;
        };
    {
        TRow& r = add(S({u"里程桩号", u"桥台对象", u"桥桩对象", u"斜涵对象"}), "TStakeDistanceFm", "Olines",
                      "FormInitialize");
        r.ShownWhenTrue = true;
        r.Guard = [](const TLine& first) {
            return Num(first, "DisEnabled=") == 1 ||
                   std::trunc(GetDouble(first.lineStr, QStringLiteral("IsBrokenStake="), 0)) == 1;
        };
    }
    add(S({u"斜涵正交对象"}), "TStakeDistanceFm", "Olines", "FormInitialize").ShownWhenTrue = true;
    add(S({u"测量控制桩", u"隧道炮眼"}), "TControlStakeFm", "Olines", "FormInitialize", kClearReset);
    add(S({u"基本缓和曲线段", u"线路计算对象"}), "TtcParameterFm", "Olines", "FormInitialize").Prepare =
        [](TObjectEditorRequest& r, const TLine&, bool&) { r.BackupLinesField = QStringLiteral("backupOlines"); };
    add(S({u"文本对象"}), "TTextFm", "olines", "FormIntiallize", 0, true);
    add(S({u"一般截面特性", u"箱型截面"}), "TTypeSecFm", "Olines", "FormInitialization", 0, true).Prepare =
        [](TObjectEditorRequest& r, const TLine& first, bool& returns) {
            const double t = Num(first, "typeSec=");
            if (t > 0) {
                r.sectionType = t;
                // The form has ten pages; a value that names none shows none.
                const double page = std::trunc(t) - 1;
                r.PageIndex = (t < 110 && page >= 0 && page <= 9) ? int(page) : -1;
                return;
            }
            r.FormClass = QStringLiteral("TBoxSecFm");
            r.Initializer = QStringLiteral("FormInitialize");
            returns = false;
        };
    add(S({u"组合线"}), "TLeaderLineForm", "Olines", "FormInitialize").ShownWhenTrue = true;
    add(S({u"导线平差对象"}), "TPinChaFm", "Olines", "FormInitialize").ShownWhenTrue = true;
    {
        TRow& r = add(S({u"预应力钢束对象"}), "TLeaderLineYylFm", "Olines", "FormInitialize", kClearReset);
        r.ShownWhenTrue = true;
    }
    add(S({u"节点荷载"}), "TLoadFm", "olines", "FormInitialize").Guard = [](const TLine& first) {
        return Num(first, "KJ=") == 1;
    };
    add(S({u"单元集中荷载", u"单元均布荷载"}), "TLoadFm", "olines", "FormInitialize");
    add(S({u"平面刚架网格对象"}), "TStrussModelFm", "Olines", "TabSheet3Initialize", 0, true).Prepare =
        [](TObjectEditorRequest& r, const TLine&, bool&) {
            r.HiddenTabsBefore = {QStringLiteral("TabSheet1"), QStringLiteral("TabSheet2")};
        };
    add(S({u"平面桁架及刚架单元对象", u"一般平面单元单元"}), "TAppfForm", "eleOlines", "FormInitialize", 0, true);
    add(S({u"拱轴线"}), "TarchAxisFm", "Olines", "FormInitialize", 0, true);
    // The buckle-cable form edits the object itself: its OK stores what was typed.
    add(S({u"钢管吊装扣索"}), "TkousuoFm", "Olines", "FormInitialize", kWriteBack, true);
    add(S({u"钢管吊装连续段计算模型，支点铰支"}), "TArchCalculationFm", "segOlines", "formInitialize", 0, true);
    add(S({u"钢管吊装连续段计算模型，支点固定"}), "TkousuoFm", "Olines", "FormInitialize", kWriteBack, true);
    add(S({u"尺寸线"}), "TdimPasFm", "Olines", "FormInitialize", 0, true);
    add(S({u"影响线加载对象"}), "TinflObjectFm", "Olines", "FormInitialize", 0, true);
    return rows;
}

const QList<TRow>& Rows()
{
    static const QList<TRow> rows = BuildRows();
    return rows;
}

const TRow* FindRow(const QString& name)
{
    for (const TRow& r : Rows())
        if (r.Names.contains(name))
            return &r;
    return nullptr;
}

void Call(const std::function<void()>& f)
{
    if (f)
        f();
}

} // namespace

void RegisterObjectEditor(const QString& formClass, TObjectEditor editor)
{
    Editors().Register(formClass, std::move(editor));
}

void UnregisterObjectEditor(const QString& formClass) { Editors().Unregister(formClass); }

bool HasObjectEditor(const QString& formClass) { return Editors().Contains(formClass); }

TObjectEditor RegisteredObjectEditor(const QString& formClass)
{
    const TObjectEditor* e = Editors().Find(formClass);
    return e ? *e : TObjectEditor();
}

TObjectEditorRestore::TObjectEditorRestore(const QString& formClass)
    : m_formClass(formClass), m_saved(RegisteredObjectEditor(formClass))
{}

TObjectEditorRestore::~TObjectEditorRestore()
{
    if (m_saved)
        RegisterObjectEditor(m_formClass, std::move(m_saved));
    else
        UnregisterObjectEditor(m_formClass);
}

void SetObjectDispatchHost(TObjectDispatchHost host) { Host() = std::move(host); }

const TObjectDispatchHost& ObjectDispatchHost() { return Host(); }

QString EditorFormOfKindName(const QString& name)
{
    const TRow* r = FindRow(name);
    return r ? r->Form : QString();
}

bool HasEditorForOlines(const TOLines& olines)
{
    if (olines.size() < 2)
        return false;
    if (FindRow(GetOlinesTypeName(olines)))
        return true;
    const std::shared_ptr<ITarvolaObjectTypes> types = GetObjectTypesService();
    return types && types->ByFunType(olines[1].LineGroupUseType);
}

QStringList EditorKindNames()
{
    QStringList names;
    for (const TRow& r : Rows())
        names << r.Names;
    return names;
}

void ActiveOlinesForm(TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const QString name = GetOlinesTypeName(olines);
    bool reset = true;
    const TObjectDispatchHost& host = Host();
    Call(host.ClearMouseOnPaintBox);
    if (host.ActivePageIndex)
        olines[0].ControlValue = host.ActivePageIndex();
    // The object as it stands in the page: the form may change its own copy
    // in any way, the page object is found by this line.
    const TLine first = olines[1];

    if (const TRow* row = FindRow(name)) {
        if (row->Guard && row->Guard(first))
            return;
        TObjectEditorRequest req;
        req.KindName = name;
        req.FormClass = row->Form;
        req.LinesField = row->Field;
        req.Initializer = row->Init;
        req.ShownWhenTrue = row->ShownWhenTrue;
        bool returns = row->Returns;
        if (row->Prepare)
            row->Prepare(req, first, returns);

        const TObjectEditor* found = Editors().Find(req.FormClass);
        if (!found || !*found) {
            // Said when the step that double-clicked is done; the modes are
            // reset and a plug-in kind still gets the object.
            CalcWarning(QStringLiteral("“%1”的编辑窗口尚未安装，不能编辑此对象。").arg(name),
                        MB_OK | MB_ICONINFORMATION);
        } else {
            // The form gets a copy: what it hands back is stored once, by the
            // dispatcher, whatever the form did to its own lines.
            const TOLines copy = olines;
            const TObjectEditor editor = *found;
            const TObjectEditorResult res = editor(req, copy);
            const bool ok = res.Shown && res.ModalResult == mrOk;
            if (row->After & kResetFromForm)
                reset = res.isNeedClearAllStateToFalse;
            if (row->After & kClearReset)
                reset = false;
            if ((row->After & kWriteBack) && ok) {
                if (!res.Olines.isEmpty()) {
                    if (host.ReplaceObject)
                        host.ReplaceObject(first, res.Olines);
                    else
                        ReplaceMylinesOlinesOfLine(first, res.Olines);
                }
                if (host.RedrawMainWindow)
                    host.RedrawMainWindow();
                else
                    RedrawMainWindow();
            }
            const bool place = ((row->After & kPlaceOnOk) && ok) || (row->After & kPlaceAlways);
            if (place && res.IsAddGrid) {
                reset = false;
                if (host.BeginPlacement)
                    host.BeginPlacement(res.TempDrawOlines, res.TemOrgPt);
            }
            if (res.PileTableObject.size() > 1 && host.BeginPileTablePlacement) {
                reset = false;
                host.BeginPileTablePlacement(res.PileTableObject);
            }
        }
        if (returns)
            return;
    }

    if (reset) {
        if (host.ResetDrawingModes)
            host.ResetDrawingModes();
        else
            ResetDrawingModes();
    }
    if (std::shared_ptr<ITarvolaObjectTypes> types = GetObjectTypesService())
        if (std::shared_ptr<ITarvolaObjectType> t = types->ByFunType(olines[1].LineGroupUseType))
            t->ActiveForm(olines);
}
