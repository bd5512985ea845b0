#include "templates/QHJGWFrm.h"
#include "forms/EditorDialog.h"
#include "RailwayHelp.h"

#include "forms/DialogSupport.h"
#include "formhost/FormEditorWiring.h"
#include "formhost/FormRunner.h"
#include "forms/GridFrameP.h"
#include "piers/CreateQiaoHanJieGouWuFrm.h"
#include "piers/QHJGWClass.h"
#include "services/JwExportFuncP.h"
#include "alignment/BrokenLinkP.h"
#include "templates/PointNameGrid.h"
#include "templates/TieLuQiaoLiangJCPMmoban.h"

#include "excel/ExcelOutput.h"
#include "excel/GridExchange.h"
#include "kernel/LineBasics.h"
#include "kernel/LineMeasure.h"
#include "kernel/AngleText.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/CalcWarnings.h"
#include "records/NumberGuard.h"
#include "records/TarvolaError.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "services/QPluginsEx.h"
#include "services/TarvolaObjectTypeListP.h"
#include "table/DrawGridP.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRegularExpression>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString U(const char16_t* s) { return QString::fromUtf16(s); }

void Warn(const QString& text) { ShowMessageBox(text, MB_OK | MB_ICONWARNING); }

QButtonGroup* Radios(QWidget* box, const QStringList& items, bool vertical = false)
{
    auto* group = new QButtonGroup(box);
    QBoxLayout* l = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(box)) : new QHBoxLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i]);
        group->addButton(b, i);
        l->addWidget(b);
    }
    group->button(0)->setChecked(true);
    return group;
}

void Check(QButtonGroup* g, int index)
{
    if (QAbstractButton* b = g->button(index))
        b->setChecked(true);
}

bool Flag(const QString& text, const char* key) { return GetBoolean(text, QString::fromLatin1(key), false); }
int Whole(const QString& text, const char* key)
{
    return int(std::trunc(GetDouble(text, QString::fromLatin1(key), 0)));
}

const QStringList& BZItems()
{
    static const QStringList items{U(u"基点左对齐"), U(u"基点居中"), U(u"基点右对齐")};
    return items;
}

} // namespace

TQHJGWFrm::TQHJGWFrm(QWidget* parent) : QDialog(parent)
{
    BindPointLists(OrgOlines, CirOlines, PtOlines, kAppCaption);
    SetupUi();
}

void TQHJGWFrm::SetupUi()
{
    setWindowTitle(U(u"桥涵结构物计算"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);

    // 属性数据
    auto* props = new QWidget;
    auto* pl = new QGridLayout(props);
    Edit5 = new QLineEdit;
    Edit4 = new QLineEdit;
    Edit9 = new QLineEdit;
    Button17 = new QPushButton(U(u"缺省"));
    GuardNumberEdit(Edit9, U(u"字体大小"), kPositiveNumber);
    pl->addWidget(new QLabel(U(u"名称:")), 0, 0);
    pl->addWidget(Edit5, 0, 1);
    pl->addWidget(new QLabel(U(u"偏角:")), 1, 0);
    pl->addWidget(Edit4, 1, 1);
    pl->addWidget(new QLabel(U(u"字体大小：")), 2, 0);
    pl->addWidget(Edit9, 2, 1);
    pl->addWidget(Button17, 2, 2);
    auto* baseGroup = new QGroupBox(U(u"基点定义修改"));
    auto* bl = new QGridLayout(baseGroup);
    Edit6 = new QLineEdit(QStringLiteral("0"));
    Edit7 = new QLineEdit(QStringLiteral("0"));
    Button7 = new QPushButton(U(u"基点平移(&P)"));
    Button1 = new QPushButton(U(u"基点居中(&J)"));
    Button2 = new QPushButton(U(u"基点定义(&D)"));
    bl->addWidget(new QLabel(U(u"水平:")), 0, 0);
    bl->addWidget(Edit6, 0, 1);
    bl->addWidget(new QLabel(U(u"竖向:")), 1, 0);
    bl->addWidget(Edit7, 1, 1);
    bl->addWidget(Button7, 2, 0);
    bl->addWidget(Button1, 2, 1);
    bl->addWidget(Button2, 2, 2);
    pl->addWidget(baseGroup, 3, 0, 1, 3);
    auto* axisBox = new QGroupBox(U(u"横轴方向"));
    RadioGroup1 = Radios(axisBox, {U(u"横轴铅直"), U(u"横轴水平")});
    pl->addWidget(axisBox, 4, 0, 1, 3);
    PageControl1->addTab(props, U(u"属性数据"));

    // 计算点定义
    auto* points = new QWidget;
    auto* ptl = new QGridLayout(points);
    auto* ptBox = new QGroupBox(U(u"指示线点"));
    auto* zBox = new QGroupBox(U(u"圆心点"));
    Points.Create(ptBox, zBox);
    AdvStringGrid1 = Points.PtGrid;
    AdvStringGrid2 = Points.ZGrid;
    (new QVBoxLayout(ptBox))->addWidget(AdvStringGrid1);
    (new QVBoxLayout(zBox))->addWidget(AdvStringGrid2);
    ptl->addWidget(ptBox, 0, 0);
    ptl->addWidget(zBox, 0, 1);
    Button6 = new QPushButton(U(u"指示线点定义"));
    Button8 = new QPushButton(U(u"指示线点追加"));
    Button9 = new QPushButton(U(u"指示线点清空"));
    Button11 = new QPushButton(U(u"按点名排序"));
    CheckBox1 = new QCheckBox(U(u"计算圆心点"));
    CheckBox2 = new QCheckBox(U(u"显示点名称"));
    auto* prow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Button6, Button8, Button9, Button11, CheckBox1, CheckBox2})
        prow->addWidget(w);
    ptl->addLayout(prow, 1, 0, 1, 2);
    PageControl1->addTab(points, U(u"计算点定义"));

    // 坐标计算
    auto* coords = new QWidget;
    auto* cl = new QGridLayout(coords);
    auto* dkBox = new QGroupBox(U(u"桩号偏心"));
    auto* dl = new QGridLayout(dkBox);
    Edit1 = new QLineEdit;
    Edit2 = new QLineEdit;
    Edit3 = new QLineEdit;
    Edit8 = new QLineEdit;
    Label5 = new QLabel(U(u"第一点桩号："));
    Label6 = new QLabel(U(u"第一点偏心："));
    LabelDK2 = new QLabel(U(u"第二点桩号："));
    LabelE2 = new QLabel(U(u"第二点偏心："));
    dl->addWidget(Label5, 0, 0);
    dl->addWidget(Edit1, 0, 1);
    dl->addWidget(Label6, 1, 0);
    dl->addWidget(Edit2, 1, 1);
    dl->addWidget(LabelDK2, 2, 0);
    dl->addWidget(Edit3, 2, 1);
    dl->addWidget(LabelE2, 3, 0);
    dl->addWidget(Edit8, 3, 1);
    cl->addWidget(dkBox, 0, 0, 1, 2);
    CheckBox3 = new QCheckBox(U(u"双偏心结构"));
    CheckBox10 = new QCheckBox(U(u"偏心方向为曲线外侧"));
    CheckBox8 = new QCheckBox(U(u"断链"));
    CheckBox4 = new QCheckBox(U(u"长链"));
    CheckBox5 = new QCheckBox(U(u"长链"));
    Label10 = new QLabel(U(u"断链输入说明：长链范围内的桩号在数字前加“#”。"));
    cl->addWidget(CheckBox3, 1, 0);
    cl->addWidget(CheckBox10, 1, 1);
    cl->addWidget(CheckBox8, 2, 0);
    cl->addWidget(CheckBox4, 2, 1);
    cl->addWidget(CheckBox5, 3, 1);
    cl->addWidget(Label10, 4, 0, 1, 2);
    RadioGroup2Box = new QGroupBox(U(u"双偏心布置方案"));
    RadioGroup2 = Radios(RadioGroup2Box, BZItems(), true);
    cl->addWidget(RadioGroup2Box, 0, 2, 3, 1);
    Button10 = new QPushButton(U(u"计算机模拟放样"));
    Button12 = new QPushButton(U(u"当前页面创建坐标表"));
    Button13 = new QPushButton(U(u"Excel坐标表"));
    auto* crow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Button10, Button12, Button13})
        crow->addWidget(w);
    cl->addLayout(crow, 5, 0, 1, 3);
    cl->setRowStretch(6, 1);
    PageControl1->addTab(coords, U(u"坐标计算"));

    // 批量计算
    auto* batch = new QWidget;
    auto* btl = new QGridLayout(batch);
    SpinEdit1 = new QSpinBox;
    SpinEdit1->setRange(1, 1000);
    btl->addWidget(new QLabel(U(u"结构物数：")), 0, 0);
    btl->addWidget(SpinEdit1, 0, 1);
    GridFrame1 = new TGridFrame;
    btl->addWidget(GridFrame1, 1, 0, 1, 4);
    CheckBox6 = new QCheckBox(U(u"双偏心结构"));
    CheckBox9 = new QCheckBox(U(u"偏心方向为曲线外侧"));
    CheckBox7 = new QCheckBox(U(u"断链"));
    btl->addWidget(CheckBox6, 2, 0);
    btl->addWidget(CheckBox9, 2, 1);
    btl->addWidget(CheckBox7, 2, 2);
    RadioGroup3Box = new QGroupBox(U(u"双偏心布置方案"));
    RadioGroup3 = Radios(RadioGroup3Box, BZItems(), true);
    btl->addWidget(RadioGroup3Box, 1, 4);
    ComboBox1 = new QComboBox;
    ComboBox1->addItems({U(u"按行输出格式"), U(u"编号合并格式")});
    btl->addWidget(ComboBox1, 3, 0);
    Button14 = new QPushButton(U(u"计算机模拟放样"));
    Button16 = new QPushButton(U(u"Excel坐标表"));
    btl->addWidget(Button14, 3, 1);
    btl->addWidget(Button16, 3, 2);
    PageControl1->addTab(batch, U(u"批量计算"));

    Button15 = new QPushButton(U(u"参数创建修改"));
    Button3 = new QPushButton(U(u"确定(&O)"));
    Button4 = new QPushButton(U(u"关闭(&C)"));
    auto* help = new QPushButton(U(u"  帮助(&H)"));
    QObject::connect(help, &QPushButton::clicked, this, [] { ShowFormHelp(kRailwayHelp); });
    root->addLayout(ButtonRow({Button15}, {Button3, Button4, help}));

    connect(Button3, &QPushButton::clicked, this, [this] { WriteBack(); });
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button17, &QPushButton::clicked, this, [this] { Button17Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(Button11, &QPushButton::clicked, this, [this] { Button11Click(); });
    connect(Button10, &QPushButton::clicked, this, [this] { CoordinateClick(99); });
    connect(Button12, &QPushButton::clicked, this, [this] { CoordinateClick(100); });
    connect(Button13, &QPushButton::clicked, this, [this] { CoordinateClick(101); });
    connect(Button14, &QPushButton::clicked, this, [this] { Button14Click(); });
    connect(Button16, &QPushButton::clicked, this, [this] { Button16Click(); });
    connect(Button15, &QPushButton::clicked, this, [this] { Button15Click(); });
    connect(CheckBox3, &QCheckBox::toggled, this, [this] { CheckBox3Click(); });
    connect(CheckBox6, &QCheckBox::toggled, this, [this] { CheckBox6Click(); });
    connect(CheckBox8, &QCheckBox::toggled, this, [this] { CheckBox8Click(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    GridFrame1->OnGridSizeChanged = [this](QObject*, int, int rowCount) {
        if (!m_filling)
            SpinEdit1->setValue(std::max(1, rowCount - 1));
    };
    CheckBox3Click();
    CheckBox8Click();
}

TStringGridData TQHJGWFrm::BatchData() const { return GridFrame1->Grid()->Data(); }

void TQHJGWFrm::SetBatchData(const TStringGridData& d)
{
    m_filling = true;
    GridFrame1->Grid()->SetData(d);
    m_filling = false;
}

void TQHJGWFrm::FormInitialize()
{
    OrgOlines.clear();
    PtOlines.clear();
    ZOlines.clear();
    CirOlines.clear();
    Points.PendingDeletes.clear();
    PageControl1->setCurrentIndex(0);
    const QString s = Olines.size() > 1 ? Olines[1].lineStr : QString();
    Edit5->setText(GetString(s, QStringLiteral("MBName="), QString()));
    Edit4->setText(GetString(s, QStringLiteral("Angle="), QStringLiteral("90")));
    Edit9->setText(FormatFixed(GetDouble(s, QStringLiteral("TextH="), 0.6), 2));
    Check(RadioGroup1, Whole(s, "Mode="));
    CheckBox1->setChecked(Flag(s, "IsCalculateCircle="));
    CheckBox2->setChecked(Flag(s, "IsShowPtName="));
    for (qsizetype i = 1; i < Olines.size(); ++i)
        if (IsCircleLine(Olines[i]) && !(Olines[i].lsDeleted && Olines[i].tag1 == kQHJGWBatchTable))
            AppendLineToOlinesKeepZero(CirOlines, Olines[i]);
    GetOlinesCenPoint(Olines, basePt, OrgOlines);
    for (qsizetype i = 1; i < CirOlines.size(); ++i)
        AppendLineToOlinesKeepZero(CirOlines[i].tag1 == 100 ? PtOlines : ZOlines, CirOlines[i]);
    Points.Fill(PtOlines, ZOlines);
    CheckBox3->setChecked(Flag(s, "IsShuangPianXin="));
    CheckBox3Click();
    CheckBox6->setChecked(Flag(s, "IsShuangPianXin2="));
    CheckBox6Click();
    Check(RadioGroup2, Whole(s, "ShuangPianXinBZ="));
    Check(RadioGroup3, Whole(s, "ShuangPianXinBZ2="));
    CheckBox10->setChecked(Flag(s, "IsOutSideE="));
    CheckBox9->setChecked(Flag(s, "IsOutSideE2="));
    Edit1->setText(GetString(s, QStringLiteral("DK1="), QStringLiteral("0")));
    Edit2->setText(FormatFixed(GetDouble(s, QStringLiteral("E1="), 0), 4));
    Edit3->setText(GetString(s, QStringLiteral("DK2="), QStringLiteral("0")));
    Edit8->setText(FormatFixed(GetDouble(s, QStringLiteral("E2="), 0), 4));

    TStringGridData batch = BatchData();
    WriteOlinesToGrid(batch, Olines, kQHJGWBatchTable, false);
    if (batch.RowCount() > 1) {
        SetBatchData(batch);
        m_filling = true;
        SpinEdit1->setValue(batch.RowCount() - 1);
        m_filling = false;
    } else {
        SpinEdit1->setValue(1);
        SpinEdit1Change();
    }
    CheckBox6Click();
    Button15->setVisible(Whole(s, "Force=") == 0);
    DockPluginPages();
}

void TQHJGWFrm::DockPluginPages()
{
    const auto folder = std::dynamic_pointer_cast<TQServices>(GetServiceByPath(QString::fromUtf16(kBdgCvtPluginsPath)));
    if (!folder)
        return;
    for (int i = 0; i < folder->Count(); ++i) {
        const TQServicePtr service = folder->Item(i);
        const std::shared_ptr<IQFormService> form = Supports<IQFormService>(service);
        if (!form)
            continue;
        auto* page = new QWidget;
        QString caption = service->Name();
        if (const auto dock = Supports<ITarvolaDockForm>(service))
            caption = dock->GetDockCaption();
        if (const auto init = Supports<ITarvolaFormInit>(service))
            init->InitOlines(Olines);
        PageControl1->addTab(page, caption);
        if (!form->DockTo(page)) {
            auto* l = new QVBoxLayout(page);
            l->addWidget(new QLabel(U(u"该插件页面无法嵌入本窗口。")));
        }
    }
}

void TQHJGWFrm::CheckBox3Click()
{
    const bool two = CheckBox3->isChecked();
    Label5->setText(two ? U(u"第一点桩号:") : U(u"基点桩号:"));
    Label6->setText(two ? U(u"第一点偏心:") : U(u"基点偏心:"));
    for (QWidget* w : std::initializer_list<QWidget*>{LabelDK2, LabelE2, Edit3, Edit8, RadioGroup2Box})
        w->setVisible(two);
    CheckBox5->setVisible(two && CheckBox8->isChecked());
}

void TQHJGWFrm::CheckBox8Click()
{
    const bool on = CheckBox8->isChecked();
    CheckBox4->setVisible(on);
    CheckBox5->setVisible(on && CheckBox3->isChecked());
    Label10->setVisible(on);
}

void TQHJGWFrm::CheckBox6Click()
{
    const bool two = CheckBox6->isChecked();
    TStringGridData d = BatchData();
    d.SetColCount(two ? 5 : 3);
    d.SetCells(0, 0, U(u"序号"));
    d.SetCells(1, 0, two ? U(u"第一点桩号") : U(u"基点桩号"));
    d.SetCells(2, 0, two ? U(u"第一点偏心") : U(u"基点偏心"));
    if (two) {
        d.SetCells(3, 0, U(u"第二点桩号"));
        d.SetCells(4, 0, U(u"第二点偏心 "));
    }
    SetBatchData(d);
    RadioGroup3Box->setEnabled(two);
}

void TQHJGWFrm::SpinEdit1Change()
{
    if (m_filling)
        return;
    TStringGridData d = BatchData();
    d.SetRowCount(SpinEdit1->value() + 1);
    for (int r = 1; r < d.RowCount(); ++r)
        d.SetCells(0, r, QString::number(r));
    SetBatchData(d);
}

TQHJGWFormData TQHJGWFrm::FormData() const
{
    TQHJGWFormData d;
    d.Name = Edit5->text();
    d.Angle = Edit4->text();
    d.TextH = Edit9->text();
    d.Mode = std::max(0, RadioGroup1->checkedId());
    d.IsCalculateCircle = CheckBox1->isChecked();
    d.IsShowPtName = CheckBox2->isChecked();
    d.IsShuangPianXin = CheckBox3->isChecked();
    d.IsShuangPianXin2 = CheckBox6->isChecked();
    d.IsOutSideE = CheckBox10->isChecked();
    d.IsOutSideE2 = CheckBox9->isChecked();
    d.ShuangPianXinBZ = std::max(0, RadioGroup2->checkedId());
    d.ShuangPianXinBZ2 = std::max(0, RadioGroup3->checkedId());
    d.DK1 = Edit1->text();
    d.E1 = Edit2->text();
    d.DK2 = Edit3->text();
    d.E2 = Edit8->text();
    d.ZRows = PointNameRows(AdvStringGrid2);
    d.PtRows = PointNameRows(AdvStringGrid1);
    d.Batch = BatchData();
    return d;
}

namespace {

// A label's text as a refusal names its field: without the colon.
QString CaptionOf(const QLabel* label)
{
    QString c = label->text().trimmed();
    c.remove(QRegularExpression(QStringLiteral("[:：]+$")));
    return c;
}

// A chainage ("#" before the number marks the stretch after a long chain
// break) of the project's range; else refused by its caption.
void CheckChainage(const QLineEdit* edit, const QString& caption)
{
    const QString text = edit->text().trimmed();
    double v = NAN;
    try {
        TBrokenLink::SplitKString(text, v);
    } catch (const TarvolaError&) {
        v = NAN;
    }
    if (!(std::fabs(v) <= kNumberLimit))
        throw EConvertError(QStringLiteral("“%1”的值“%2”不是可用桩号，请修改！").arg(caption, text));
}

} // namespace

void TQHJGWFrm::CheckFields() const
{
    EditAngle(Edit4);
    FieldValue(Edit9);
    CheckChainage(Edit1, CaptionOf(Label5));
    FieldValue(Edit2);
    if (CheckBox3->isChecked()) {
        CheckChainage(Edit3, CaptionOf(LabelDK2));
        FieldValue(Edit8);
    }
}

TOLines TQHJGWFrm::SaveFormToOlines()
{
    // Every field is refused by its caption before anything is built.
    CheckFields();
    const TOLines r = QHJGWSaveFormToOlines(OrgOlines, ZOlines, PtOlines, FormData());
    GridOlines.clear();
    for (qsizetype i = 1; i < r.size(); ++i)
        if (r[i].lsDeleted && r[i].tag1 == kQHJGWBatchTable)
            AppendLineToOlinesKeepZero(GridOlines, r[i]);
    return r;
}

bool TQHJGWFrm::WriteBack()
{
    TOLines built;
    if (!RunShowingMessages([&] { built = SaveFormToOlines(); }))
        return false;
    Points.CommitToPage(Olines, built);
    accept();
    return true;
}

bool TQHJGWFrm::Button7Click()
{
    double dx = 0, dy = 0;
    if (!RunShowingMessages([&] {
            dx = FieldValue(Edit6);
            dy = FieldValue(Edit7);
        }))
        return false;
    if (OrgOlines.size() < 2 || Olines.size() < 2)
        return false;
    const TOLines before = OrgOlines;
    const QString& s = Olines[1].lineStr;
    Parse(OrgOlines[1].lineStr, QStringLiteral("cenPtX="),
          FormatFixed(GetDouble(s, QStringLiteral("cenPtX="), 0) + dx, 15));
    Parse(OrgOlines[1].lineStr, QStringLiteral("cenPtY="),
          FormatFixed(GetDouble(s, QStringLiteral("cenPtY="), 0) + dy, 15));
    if (WriteBack())
        return true;
    OrgOlines = before;
    return false;
}

namespace {
void SetBaseOffset(TOLines& org, const TUserDefPoint& p)
{
    const TUserDefPoint t = TOlinesHelper::GetTopLeftPoint(org);
    Parse(org[1].lineStr, QStringLiteral("cenPtX="), FormatFixed(p.X - t.X, 10));
    Parse(org[1].lineStr, QStringLiteral("cenPtY="), FormatFixed(p.Y - t.Y, 10));
}
} // namespace

bool TQHJGWFrm::Button1Click()
{
    if (OrgOlines.size() < 2)
        return false;
    const TOLines before = OrgOlines;
    SetBaseOffset(OrgOlines, TOlinesHelper::GetCenterPoint(OrgOlines));
    if (WriteBack())
        return true;
    OrgOlines = before;
    return false;
}

bool TQHJGWFrm::Button2Click()
{
    const TOLines indicator = Points.Single(OrgOlines, kAppCaption);
    if (indicator.size() < 2)
        return false;
    const TOLines before = OrgOlines;
    const TOLinesSet pendingBefore = Points.PendingDeletes;
    SetBaseOffset(OrgOlines, GetLineStartPoint(indicator[1]));
    AppendOlinesToSet(indicator, Points.PendingDeletes);
    if (WriteBack())
        return true;
    OrgOlines = before;
    Points.PendingDeletes = pendingBefore;
    return false;
}

void TQHJGWFrm::Button17Click() { Edit9->setText(FormatFixed(ViewerLengthToUser(20), 2)); }

void TQHJGWFrm::Button15Click()
{
    TCreateQiaoHanJieGouWuFrm fm(this);
    fm.Olines = Olines;
    fm.FormInitialize();
    ShowFormModal(fm);
    reject();
}

bool TQHJGWFrm::CoordinateClick(int tag)
{
    TOLines placed, stakes;
    int page = 0;
    TOLines structure;
    if (!RunShowingMessages([&] {
            structure = SaveFormToOlines();
            placed = TQHJGWClass::CaculateQHJGW(structure, page, stakes, 10);
        }))
        return false;
    if (placed.size() < 2)
        return false;
    if (tag == 99) {
        TProjectManager& pm = ProjectManager();
        pm.AppendOlinesToPageOlinesSetAtGivenPage(placed, page);
        pm.AppendOlinesToPageOlinesSetAtGivenPageByLine(stakes, page);
        Warn(U(u"已经定位到选择的路线中线上，请查看!"));
        return WriteBack();
    }
    const QList<TQHJGWPoint> points = QHJGWPlacedPoints(placed, CheckBox1->isChecked());
    if (points.isEmpty())
        return false;
    if (tag == 100) {
        TMyDrawGrid g;
        g.SetColCount(4);
        g.SetRowCount(int(points.size()) + 1);
        const QStringList titles{U(u"点号"), U(u"点名"), U(u"坐标X(m)"), U(u"坐标Y(m)")};
        for (int c = 0; c < 4; ++c)
            g.SetCells(1, c + 1, titles[c]);
        for (int r = 0; r < points.size(); ++r) {
            g.SetCells(r + 2, 1, QString::number(r + 1));
            g.SetCells(r + 2, 2, points[r].Name);
            g.SetCells(r + 2, 3, FormatFixed(points[r].X, 4));
            g.SetCells(r + 2, 4, FormatFixed(points[r].Y, 4));
        }
        g.AutoColSize();
        TPageDataManagerService pages;
        pages.AppendOlinesToActivePageOfDraw(g.GetGridOlines(), {0, 0});
        return WriteBack();
    }
    TStringGridData grid(5, int(points.size()) + 1);
    const QStringList titles{U(u"点号"), U(u"点名"), U(u"坐标X(m)"), U(u"坐标Y(m)"), U(u"备注")};
    for (int c = 0; c < 5; ++c)
        grid.SetCells(c, 0, titles[c]);
    for (int r = 0; r < points.size(); ++r) {
        grid.SetCells(0, r + 1, QString::number(r + 1));
        grid.SetCells(1, r + 1, points[r].Name);
        grid.SetCells(2, r + 1, FloatToStr(points[r].X));
        grid.SetCells(3, r + 1, FloatToStr(points[r].Y));
    }
    if (!RunShowingMessages([&] { ShowStringGridInExcelFromCol1(grid, U(u"桥涵结构物点位坐标表")); }))
        return false;
    return WriteBack();
}

TOLines TQHJGWFrm::BatchStructure()
{
    TOLines s = SaveFormToOlines();
    if (s.size() > 1) {
        QString& t = s[1].lineStr;
        Parse(t, QStringLiteral("IsShuangPianXin="),
              CheckBox6->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
        Parse(t, QStringLiteral("ShuangPianXinBZ="), QString::number(std::max(0, RadioGroup3->checkedId())));
        Parse(t, QStringLiteral("IsOutSideE="), CheckBox9->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
    }
    return s;
}

bool TQHJGWFrm::Button14Click()
{
    const TStringGridData batch = BatchData();
    const bool two = CheckBox6->isChecked();
    // Every row is read before anything is placed: a bad eccentricity places nothing.
    QList<TOLines> rows;
    if (!RunShowingMessages([&] {
            const TOLines s = BatchStructure();
            for (int r = 1; r < batch.RowCount(); ++r) {
                TOLines one = s;
                QHJGWApplyBatchRow(one, batch, r, two);
                rows.append(one);
            }
        }))
        return false;
    TProjectManager& pm = ProjectManager();
    for (int r = 0; r < rows.size(); ++r) {
        TOLines placed, stakes;
        int page = 0;
        RunShowingMessages([&] { placed = TQHJGWClass::CaculateQHJGW(rows[r], page, stakes, 10); });
        if (placed.size() < 2) {
            // The rows before stay placed; the form keeps its edits.
            Warn(U(u"批量计算第%1行（桩号%2）的结构物无法定位，批量放样停止于该行。")
                     .arg(r + 1)
                     .arg(batch.Cells(1, r + 1)));
            return false;
        }
        pm.AppendOlinesToPageOlinesSetAtGivenPage(placed, page);
        pm.AppendOlinesToPageOlinesSetAtGivenPageByLine(stakes, page);
    }
    Warn(U(u"已经定位到选择的路线中线上，请查看!"));
    return WriteBack();
}

bool TQHJGWFrm::Button16Click()
{
    const TStringGridData batch = BatchData();
    const bool two = CheckBox6->isChecked();
    const bool withCircles = CheckBox1->isChecked();
    QList<TQHJGWPlacedCopy> copies;
    if (!RunShowingMessages([&] {
            const TOLines s = BatchStructure();
            QList<TOLines> rows;
            for (int r = 1; r < batch.RowCount(); ++r) {
                TOLines one = s;
                QHJGWApplyBatchRow(one, batch, r, two);
                rows.append(one);
            }
            for (const TOLines& one : rows) {
                TOLines stakes;
                int page = 0;
                const TOLines placed = TQHJGWClass::CaculateQHJGW(one, page, stakes, 10);
                if (placed.size() > 1)
                    copies.append({GetString(one[1].lineStr, QStringLiteral("DK1=")), placed});
            }
        }))
        return false;
    if (copies.isEmpty())
        return false;
    const bool ok = RunShowingMessages([&] {
        if (ComboBox1->currentIndex() == 1) {
            TWorkbook book;
            book.Sheets.append(QHJGWMergedSheet(copies, withCircles));
            ShowWorkbook(book, QStringLiteral("TarvolaXls"));
        } else {
            int rows = 0;
            const TStrTable t = QHJGWByRowTable(copies, withCircles, rows);
            WriteStrArrayToOutputWorkbook(t, rows, 5, U(u"桥涵结构物点位坐标表"));
            OpenOutputWorkbookInExcel();
        }
    });
    if (!ok)
        return false;
    return WriteBack();
}

void InstallQHJGWEditor() { RegisterModalFormEditor<TQHJGWFrm>(QStringLiteral("TQHJGWFrm")); }

void UninstallQHJGWEditor() { UnregisterObjectEditor(QStringLiteral("TQHJGWFrm")); }
