#include "AppfForm.h"
#include "StructureHelp.h"

#include "LoadFm.h"
#include "PropertySelFm.h"
#include "SurportReactionFm.h"

#include "bars/AnsysCmd3D.h"
#include "bars/AnsysCmdP.h"
#include "bars/AppfCalc.h"
#include "bars/MidasCmdP.h"
#include "bars/StreamText.h"
#include "analysis/ResultPrinters.h"
#include "forms/DialogSupport.h"
#include "forms/remain.h"
#include "formhost/WindowHost.h"
#include "model/FrameModel.h"
#include "frames/OlinesFrames.h"
#include "kernel/CanvasDraw.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageShell.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QCheckBox* Check(QWidget* parent, QLayout* into, const char* name, const QString& caption, bool on)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QLatin1String(name));
    c->setChecked(on);
    into->addWidget(c);
    return c;
}

QButtonGroup* Radios(QWidget* parent, QLayout* into, const char* name, const QString& caption, const QStringList& items)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    auto* lay = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items[i], box);
        lay->addWidget(r);
        group->addButton(r, i);
    }
    group->button(0)->setChecked(true);
    into->addWidget(box);
    return group;
}

const QStringList kProperties{QStringLiteral("截面面积"), QStringLiteral("惯性矩Ix"), QStringLiteral("单元长度"),
                              QStringLiteral("单元转角"), QStringLiteral("弹性模量"), QStringLiteral("单元容重"),
                              QStringLiteral("温度"),     QStringLiteral("允许轴力")};

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

} // namespace

TAppfForm::TAppfForm(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("AppfForm"));
    setWindowTitle(QStringLiteral("杆件有限元对象"));
    auto* main = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    main->addWidget(PageControl1);

    TabSheet1 = new QWidget;
    auto* calc = new QVBoxLayout(TabSheet1);
    auto* cases = new QGroupBox(QStringLiteral("组合计算"), TabSheet1);
    auto* casesLay = new QVBoxLayout(cases);
    CheckBox1 = Check(cases, casesLay, "CheckBox1", QStringLiteral("计算自重"), false);
    CheckBox2 = Check(cases, casesLay, "CheckBox2", QStringLiteral("计算外载"), true);
    CheckBox3 = Check(cases, casesLay, "CheckBox3", QStringLiteral("计算支座沉陷"), false);
    CheckBox4 = Check(cases, casesLay, "CheckBox4", QStringLiteral("计算温度变化"), false);
    CheckBox5 = Check(cases, casesLay, "CheckBox5", QStringLiteral("追加弯矩图"), true);
    CheckBox6 = Check(cases, casesLay, "CheckBox6", QStringLiteral("追加剪力图"), false);
    CheckBox7 = Check(cases, casesLay, "CheckBox7", QStringLiteral("追加轴力图"), false);
    calc->addWidget(cases);
    Button5 = NewButton(TabSheet1, "Button5", QStringLiteral("结构计算(&J)"));
    calc->addWidget(Button5);
    PageControl1->addTab(TabSheet1, QStringLiteral("结构计算"));

    TabSheet2 = new QWidget;
    auto* show = new QVBoxLayout(TabSheet2);
    auto* heightRow = new QHBoxLayout;
    heightRow->addWidget(new QLabel(QStringLiteral("最大值显示高："), TabSheet2));
    Edit2 = NewEdit(TabSheet2, "Edit2");
    heightRow->addWidget(Edit2);
    UpButton = new QToolButton(TabSheet2);
    UpButton->setObjectName(QStringLiteral("UpDown1Up"));
    UpButton->setArrowType(Qt::UpArrow);
    DownButton = new QToolButton(TabSheet2);
    DownButton->setObjectName(QStringLiteral("UpDown1Down"));
    DownButton->setArrowType(Qt::DownArrow);
    heightRow->addWidget(UpButton);
    heightRow->addWidget(DownButton);
    show->addLayout(heightRow);
    RadioGroup1 = Radios(TabSheet2, show, "RadioGroup1", QStringLiteral("显示内容"),
                         {QStringLiteral("不显示"), QStringLiteral("单元号"), QStringLiteral("节点号"),
                          QStringLiteral("轴力图"), QStringLiteral("剪力图"), QStringLiteral("弯矩图"),
                          QStringLiteral("变形曲线"), QStringLiteral("单元特性值"), QStringLiteral("上缘应力"),
                          QStringLiteral("下缘应力"), QStringLiteral(" 最大切应力")});
    RadioGroup2 = Radios(
        TabSheet2, show, "RadioGroup2", QStringLiteral("内力标注方式"),
        {QStringLiteral("不标注"), QStringLiteral("两端内力"), QStringLiteral("左端内力"), QStringLiteral("右端内力")});
    show->addWidget(new QLabel(QStringLiteral("单元外观显示："), TabSheet2));
    ComboBox1 = new QComboBox(TabSheet2);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("单元参考线"), QStringLiteral("单元轮廓线"), QStringLiteral("单元形心线")});
    show->addWidget(ComboBox1);
    show->addWidget(new QLabel(QStringLiteral("单元特性值选项："), TabSheet2));
    ComboBox2 = new QComboBox(TabSheet2);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(kProperties);
    show->addWidget(ComboBox2);
    PageControl1->addTab(TabSheet2, QStringLiteral("显示控制"));

    TabSheet3 = new QWidget;
    auto* streams = new QVBoxLayout(TabSheet3);
    Button6 = NewButton(TabSheet3, "Button6", QStringLiteral("ANSYS命令流生成(&M)"));
    streams->addWidget(Button6);
    RadioGroup3 = Radios(TabSheet3, streams, "RadioGroup3", QStringLiteral("杆系结构模型类型"),
                         {QStringLiteral("杆件轴线模型"), QStringLiteral("杆件截面模型")});
    Button10 = NewButton(TabSheet3, "Button10", QStringLiteral("MIDAS命令流生成(&S)"));
    streams->addWidget(Button10);
    PageControl1->addTab(TabSheet3, QStringLiteral("MIDAS、ANSYS命令流"));

    Button2 = NewButton(this, "Button2", QStringLiteral("关闭(&C)"));
    Button3 = NewButton(this, "Button3", QStringLiteral("帮助(&H)"));
    main->addLayout(ButtonRow({Button3, Button2}));
    PageControl1->setCurrentWidget(TabSheet1);

    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button10, &QPushButton::clicked, this, [this] { GetMidasCommandData1(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    connect(UpButton, &QToolButton::clicked, this, [this] { RunGuarded([this] { UpDown1Click(true); }); });
    connect(DownButton, &QToolButton::clicked, this, [this] { RunGuarded([this] { UpDown1Click(false); }); });
    const auto refresh = [this] {
        if (isNeedChange)
            RunGuarded([this] { SetElementOlinesShowProperty(); });
    };
    connect(RadioGroup1, &QButtonGroup::idClicked, this, refresh);
    connect(RadioGroup2, &QButtonGroup::idClicked, this, refresh);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, refresh);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, refresh);
}

void TAppfForm::FormInitialize()
{
    if (eleOlines.size() > 1)
        FFirst = eleOlines[1];
    TOLinesSet page = GetOlinesSetFromMylines();
    supportOlines = GetSupportOlinesOfEleOlines(eleOlines, page);
    copyEleOlines = eleOlines;
    bool space = supportOlines.size() > 1;
    for (qsizetype n = 1; n < supportOlines.size(); ++n)
        space = space && Key(supportOlines[n], "type=") > 0;
    if (space) {
        // Supports of a space model: only the display page.
        PageControl1->removeTab(PageControl1->indexOf(TabSheet1));
        PageControl1->setCurrentWidget(TabSheet2);
        return;
    }
    isNeedChange = false;
    if (eleOlines.size() < 2)
        return;
    const TLine& first = eleOlines[1];
    // The height shown is the object's own, or 37 pixels when it has none,
    // kept within the model's proportions so that no zoom makes the diagram
    // dwarf the structure or vanish beside it.
    const double stored = Key(first, "maxH=");
    Edit2->setText(
        FloatToStr(stored > 0 ? stored : RoundToDigits(DefaultDiagramHeight(eleOlines, ViewerLengthToUser(37)), 4)));
    RadioGroup1->button(std::clamp(int(Key(first, "elementMark=")), 0, 10))->setChecked(true);
    RadioGroup2->button(std::clamp(int(Key(first, "fdMark=")), 0, 3))->setChecked(true);
    ComboBox1->setCurrentIndex(std::clamp(int(RoundHalfEven(Key(first, "lk="))), 0, 2));
    SDBOlines = SetSameDisplacementDofNumbers(eleOlines, page);
    if (Key(first, "JY=") == 1)
        ComboBox2->addItems({QStringLiteral("允许拉力"), QStringLiteral("允许压力"), QStringLiteral("轴力与允许轴力")});
    ComboBox2->setCurrentIndex(std::clamp(int(RoundHalfEven(Key(first, "txType="))), 0, ComboBox2->count() - 1));
    isNeedChange = true;
}

double TAppfForm::displayHeight() const
{
    // Refused by its caption when it is no height of the project's range,
    // so that no diagram is drawn beyond any number.
    return EditNumber(Edit2);
}

TAppfDisplay TAppfForm::currentDisplay() const
{
    TAppfDisplay d;
    d.labelling = RadioGroup2->checkedId();
    d.content = RadioGroup1->checkedId();
    d.property = ComboBox2->currentIndex();
    d.look = ComboBox1->currentIndex();
    d.height = displayHeight();
    return d;
}

void TAppfForm::StoreEleOlines(const TOLines& o)
{
    if (o.size() < 2)
        return;
    ReplaceMylinesOlinesOfLine(FFirst, o);
    FFirst = o[1];
}

void TAppfForm::SetElementOlinesShowProperty()
{
    eleOlines = ApplyAppfDisplay(eleOlines, currentDisplay());
    StoreEleOlines(eleOlines);
    RedrawEditedPage();
}

void TAppfForm::Edit2Change()
{
    const QString t = Edit2->text();
    if (t.isEmpty() || t == QStringLiteral("+"))
        return;
    // A text that is no height of the range stays as typed, its tip saying
    // why (结构计算 names it), and is not drawn.
    double v = 0;
    if (!NumberEditValue(Edit2, v))
        return;
    if (isNeedChange)
        RunGuarded([this] { SetElementOlinesShowProperty(); });
}

void TAppfForm::UpDown1Click(bool up)
{
    double v = displayHeight() + (up ? 1 : -1) * ViewerLengthToUser(4);
    if (v < 0)
        v = ViewerLengthToUser(10);
    Edit2->setText(QString::number(v, 'g', 5));
}

bool TAppfForm::CheckModel(const TOLinesSet& page)
{
    QStringList report;
    if (AppfDataCheck(eleOlines, page, report))
        return true;
    // The problems are shown: a command does not fail without a word.
    ShowStreamText(report, false);
    return false;
}

QStringList TAppfForm::CalculationReport(const TAppfCalcResult& r, const TOLinesSet& page, bool withLoads) const
{
    // The model and its results, one printer after the other: results,
    // the cases solved, supports, stage assembly, joints, materials and
    // sections, and the loads solved.
    TOLinesSet loads{TOLines()};
    if (withLoads)
        for (int kind : {kJointLoadKind, kEleLoadKind, kDistributedLoadKind})
            for (qsizetype i = 1; i < page.size(); ++i)
                if (page[i].size() > 1 && page[i][1].LineGroupUseType == kind)
                    loads.append(page[i]);
    QStringList out;
    ShowStrucrureMechanicsElementCalculationresult(out, r.eleOlines);
    ShowElementInternalForceAndStress(out, TTotalInternalForceData{TStructureInternalForceData(), r.stage});
    ShowElementRestrainInformation(out, r.eleOlines, r.supportOlines);
    ShowElementAssembleAndDeleteInformation(out, r.eleOlines);
    showElementCoordinateInformation(out, r.eleOlines);
    showElementInformation(out, r.eleOlines);
    ShowloadInformation(out, r.eleOlines, loads);
    return out;
}

void TAppfForm::Button5Click()
{
    RunGuarded([this] {
        const TOLinesSet page = GetOlinesSetFromMylines();
        if (!CheckModel(page))
            return;
        TAppfCases c;
        c.selfWeight = CheckBox1->isChecked();
        c.load = CheckBox2->isChecked();
        c.deflection = CheckBox3->isChecked();
        c.temperature = CheckBox4->isChecked();
        c.momentCopy = CheckBox5->isChecked();
        c.shearCopy = CheckBox6->isChecked();
        c.axialCopy = CheckBox7->isChecked();
        const TAppfCalcResult r = CalculateAppfModel(eleOlines, supportOlines, SDBOlines, page, c, currentDisplay());
        eleOlines = r.eleOlines;
        StoreEleOlines(eleOlines);
        for (qsizetype i = 1; i < r.appended.size(); ++i)
            AppendOlinesToMylines(r.appended[i]);
        RedrawEditedPage();
        ShowStreamText(CalculationReport(r, page, c.load), false);
        accept();
    });
}

void TAppfForm::GetMidasCommandData1()
{
    RunGuarded([this] {
        // The stream describes the object as it was opened.
        eleOlines = copyEleOlines;
        TOLinesSet set{TOLines(), copyEleOlines};
        const TOLinesSet page = GetOlinesSetFromMylines();
        for (int kind : {kJointLoadKind, kEleLoadKind, kDistributedLoadKind})
            for (qsizetype i = 1; i < page.size(); ++i)
                if (page[i].size() > 1 && page[i][1].LineGroupUseType == kind)
                    set.append(page[i]);
        for (qsizetype n = 1; n < supportOlines.size(); ++n)
            set.append(TOLines{TLine(), supportOlines[n]});
        TMidasCommandFlow flow;
        flow.FSelfWeight = CheckBox1->isChecked();
        flow.SetBarEleOlinesSet(set);
        flow.ExtractMidasCommandFlowData();
    });
}

void TAppfForm::Button6Click()
{
    RunGuarded([this] {
        const TOLinesSet page = GetOlinesSetFromMylines();
        if (!CheckModel(page))
            return;
        const TOLinesSet links = GetOlinesSetOfUseTypeInFrame(copyEleOlines, kSpaceLinkKind);
        if (links.size() > 1) {
            // A spatial model: the element objects of the frame placed by
            // the spatial link objects.
            TOLinesSet eleSet = GetOlinesSetOfUseTypeInFrame(copyEleOlines, kEleObjectKind);
            if (eleSet.size() > 1)
                eleSet.append(copyEleOlines);
            TOLinesSet pageEle{TOLines()};
            for (qsizetype i = 1; i < page.size(); ++i)
                if (page[i].size() > 1 && page[i][1].LineGroupUseType == kEleObjectKind)
                    pageEle.append(page[i]);
            TAnsys3DModel m = BuildAnsys3DModel(eleSet, links, pageEle, eleOlines.value(1));
            m.sectionModel = RadioGroup3->checkedId() == 1;
            m.loads = CheckBox2->isChecked();
            m.selfWeight = CheckBox1->isChecked();
            ShowStreamText(GetAnsysAPDL3DStream(m), true);
            return;
        }
        TAnsysPlaneModel m;
        m.eleOlines = eleOlines;
        m.supOlines = supportOlines;
        m.LoadOlinesSet = m.disLoadOlinesSet = TOLinesSet{TOLines()};
        for (qsizetype i = 1; i < page.size(); ++i) {
            const int kind = page[i].size() > 1 ? page[i][1].LineGroupUseType : 0;
            if (kind == kJointLoadKind || kind == kEleLoadKind)
                m.LoadOlinesSet.append(page[i]);
            else if (kind == kDistributedLoadKind)
                m.disLoadOlinesSet.append(page[i]);
        }
        m.sectionModel = RadioGroup3->checkedId() == 1;
        m.loads = CheckBox2->isChecked();
        m.selfWeight = CheckBox1->isChecked();
        m.temperature = CheckBox4->isChecked();
        const QStringList text = GetAnsysAPDLText(m);
        // The numbered sections go back into the page with the element lines.
        eleOlines = m.eleOlines;
        AllSecOlinesSet = m.AllSecOlinesSet;
        StoreEleOlines(eleOlines);
        RedrawEditedPage();
        ShowStreamText(text, true);
    });
}

void TAppfForm::Button3Click() { ShowFormHelp(kStructureHelp); }

void RedrawEditedPage()
{
    PageShell().IsPageModified = true;
    if (const auto& redraw = ObjectDispatchHost().RedrawMainWindow)
        redraw();
}

void InstallBarWorkbenchForms()
{
    RegisterObjectEditor(QStringLiteral("TAppfForm"), [](const TObjectEditorRequest&, const TOLines& olines) {
        TAppfForm fm(HostDialogParent());
        fm.eleOlines = olines;
        fm.FormInitialize();
        TObjectEditorResult r;
        r.ModalResult = RunEditorForm(fm);
        r.Olines = fm.eleOlines;
        return r;
    });
    RegisterObjectEditor(QStringLiteral("TSurportReactionFm"), [](const TObjectEditorRequest&, const TOLines& olines) {
        return RunObjectEditorForm<TSurportReactionFm>([&](TSurportReactionFm& fm) {
            fm.Olines = olines;
            fm.formInitialize();
        });
    });
    RegisterObjectEditor(QStringLiteral("TLoadFm"), [](const TObjectEditorRequest&, const TOLines& olines) {
        return RunObjectEditorForm<TLoadFm>([&](TLoadFm& fm) {
            fm.olines = olines;
            fm.FormInitialize();
        });
    });
    RegisterObjectEditor(QStringLiteral("TpropertySelFm"), [](const TObjectEditorRequest&, const TOLines& olines) {
        TpropertySelFm fm(EditorParentWindow());
        fm.Olines = olines;
        TObjectEditorResult r;
        r.Olines = olines;
        r.Shown = fm.FormInitialize();
        r.isNeedClearAllStateToFalse = fm.isNeedClearAllStateToFalse;
        if (r.Shown)
            r.ModalResult = RunEditorForm(fm) == QDialog::Accepted ? mrOk : mrCancel;
        return r;
    });
    // The command streams and the model check's report go to the result
    // window; a stream is also selected and put on the clipboard.
    SetStreamTextSink([](const QStringList& lines, bool copy) {
        TwordForm* w = GetWordForm();
        w->StartReport();
        for (const QString& l : lines)
            w->AddLine(l);
        if (copy) {
            w->wordEditor->selectAll();
            QApplication::clipboard()->setText(lines.join(u'\n'));
        }
        RunEditorForm(*w);
    });
}
