#include "TcParameterFm.h"
#include "forms/EditorDialog.h"
#include "RouteHelp.h"
#include "ChainageFields.h"
#include "forms/DialogSupport.h"
#include "roaddesign/JimufaFm.h"

#include "formhost/FormEditorWiring.h"
#include "formhost/WindowHost.h"
#include "formhost/FormRunner.h"

#include "roaddesign/OlinesLength.h"
#include "setout/SettingOutTables.h"
#include "stakes/RouteEditModel.h"
#include "stakes/StakeCoordinateTable.h"
#include "stakes/StakeForwardInverse.h"
#include "excel/ExcelOutput.h"
#include "formhost/TextReport.h"
#include "workbook/WorkbookWriter.h"
#include "records/TarvolaError.h"
#include "edit/OlinesEdit.h"
#include "kernel/CanvasDraw.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "select/OlinesSelect.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kChordLineName = QStringLiteral("弦直线");

QLineEdit* Edit(const QString& text, QWidget* parent)
{
    auto* e = new QLineEdit(text, parent);
    return e;
}

bool IsConeSlope(const TOLines& route)
{
    return route.size() > 1 && std::lround(GetLineValue(route[1], QStringLiteral("ZhuiPo="))) == 1;
}

TOLinesSet ActivePageSettingsObjects()
{
    TOLinesSet s;
    ExtractOlinesSetByUseTypeFromActivePage(kDataPackageKind, QString(), s);
    return s;
}

} // namespace

TtcParameterFm::TtcParameterFm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("线路中线"));
    setObjectName(QStringLiteral("TtcParameterFm"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);

    auto* page = new QWidget;
    PageControl1->addTab(page, QStringLiteral("坐标计算"));
    auto* pageLayout = new QVBoxLayout(page);

    auto* coords = new QGroupBox(QStringLiteral("逐桩坐标表"), page);
    auto* g = new QGridLayout(coords);
    StartKm = Edit(QStringLiteral("0"), coords);
    StartM = Edit(QStringLiteral("0"), coords);
    EndKm = Edit(QStringLiteral("0"), coords);
    EndM = Edit(QStringLiteral("0"), coords);
    g->addWidget(new QLabel(QStringLiteral("起始桩号:")), 0, 0);
    g->addWidget(StartKm, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("+")), 0, 2);
    g->addWidget(StartM, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("终止桩号:")), 1, 0);
    g->addWidget(EndKm, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("+")), 1, 2);
    g->addWidget(EndM, 1, 3);
    GuardNumberEdit(StartM, QStringLiteral("起始桩号的米数"), TFieldKind::Chainage);
    GuardNumberEdit(EndM, QStringLiteral("终止桩号的米数"), TFieldKind::Chainage);
    LeftW1 = Edit(QStringLiteral("10"), coords);
    RightW1 = Edit(QStringLiteral("10"), coords);
    LeftW2 = Edit(QStringLiteral("10"), coords);
    RightW2 = Edit(QStringLiteral("10"), coords);
    Interval = Edit(QStringLiteral("25"), coords);
    g->addWidget(new QLabel(QStringLiteral("起始左边距(m):")), 2, 0);
    g->addWidget(LeftW1, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("起始右边距(m):")), 2, 2);
    g->addWidget(RightW1, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("终止左边距(m):")), 3, 0);
    g->addWidget(LeftW2, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("终止右边距(m):")), 3, 2);
    g->addWidget(RightW2, 3, 3);
    g->addWidget(new QLabel(QStringLiteral("桩间距(m):")), 4, 0);
    g->addWidget(Interval, 4, 1);
    auto* modeBox = new QGroupBox(QStringLiteral("路宽变化方式"), coords);
    auto* modeLayout = new QHBoxLayout(modeBox);
    WidthMode = new QButtonGroup(this);
    const QStringList modes{QStringLiteral("直线变化"), QStringLiteral("四次抛物线"), QStringLiteral("三次抛物线")};
    for (int i = 0; i < modes.size(); ++i) {
        auto* b = new QRadioButton(modes[i], modeBox);
        WidthMode->addButton(b, i);
        modeLayout->addWidget(b);
    }
    WidthMode->button(0)->setChecked(true);
    g->addWidget(modeBox, 5, 0, 1, 4);
    IncludeStakes = new QCheckBox(QStringLiteral(" 包含中线上的桩线"), coords);
    IncludeStakes->setChecked(true);
    EnglishMark = new QCheckBox(QStringLiteral("英文标记"), coords);
    EnglishMark->setChecked(true);
    CreateStakes = new QCheckBox(QStringLiteral("创建桩线对象"), coords);
    TableKind = new QComboBox(coords);
    TableKind->addItems({QStringLiteral("多列中桩坐标表"), QStringLiteral("多列中边桩坐标表"),
                         QStringLiteral("单列中桩坐标表"), QStringLiteral("单列中边桩坐标表")});
    g->addWidget(IncludeStakes, 6, 0, 1, 2);
    g->addWidget(EnglishMark, 6, 2, 1, 2);
    g->addWidget(TableKind, 7, 0, 1, 2);
    g->addWidget(CreateStakes, 7, 2, 1, 2);
    TextButton = new QPushButton(QStringLiteral("坐标文本(&W)"), coords);
    WorkbookButton = new QPushButton(QStringLiteral("Excell坐标表(&B)"), coords);
    g->addWidget(TextButton, 8, 0, 1, 2);
    g->addWidget(WorkbookButton, 8, 2, 1, 2);
    pageLayout->addWidget(coords);

    auto* nameBox = new QGroupBox(QStringLiteral("设置路段名"), page);
    auto* nameLayout = new QHBoxLayout(nameBox);
    nameLayout->addWidget(new QLabel(QStringLiteral("路段名称:")));
    RouteName = Edit(QString(), nameBox);
    nameLayout->addWidget(RouteName);
    RenameButton = new QPushButton(QStringLiteral("设置(&S)"), nameBox);
    nameLayout->addWidget(RenameButton);
    pageLayout->addWidget(nameBox);

    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(new QLabel(QStringLiteral("路段总长(m):")));
    TotalLength = Edit(QString(), page);
    TotalLength->setReadOnly(true);
    lengthRow->addWidget(TotalLength);
    LinkButton = new QPushButton(QStringLiteral("关联设置(&G)"), page);
    lengthRow->addWidget(LinkButton);
    pageLayout->addLayout(lengthRow);

    auto* breakBox = new QGroupBox(QStringLiteral("断链设置"), page);
    auto* breakLayout = new QHBoxLayout(breakBox);
    BreakTables = new QComboBox(breakBox);
    breakLayout->addWidget(BreakTables);
    BreakButton = new QPushButton(QStringLiteral("设置(&S)"), breakBox);
    breakLayout->addWidget(BreakButton);
    pageLayout->addWidget(breakBox);

    auto* fiPage = new QWidget;
    PageControl1->addTab(fiPage, QStringLiteral("正、反算 "));
    auto* fi = new QVBoxLayout(fiPage);
    fi->addWidget(new QLabel(QStringLiteral("数据格式：序号, 桩号,平距,偏角(du:fen:miao)")));
    fi->addWidget(new QLabel(QStringLiteral("数据格式：序号, 桩号,平距")));
    PointData = new QPlainTextEdit(fiPage);
    PointData->setObjectName(QStringLiteral("PointData"));
    PointData->setLineWrapMode(QPlainTextEdit::NoWrap);
    PointData->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* paste = new QAction(QStringLiteral("插入EXCELL数据(&I)"), PointData);
    PointData->addAction(paste);
    fi->addWidget(PointData);
    auto* formatBox = new QGroupBox(QStringLiteral("点坐标数据格式"), fiPage);
    auto* formatLayout = new QHBoxLayout(formatBox);
    PointFormat = new QButtonGroup(this);
    const QStringList formats{QStringLiteral("点序号,X,Y,H"), QStringLiteral("X,Y")};
    for (int i = 0; i < formats.size(); ++i) {
        auto* b = new QRadioButton(formats[i], formatBox);
        PointFormat->addButton(b, i);
        formatLayout->addWidget(b);
    }
    PointFormat->button(0)->setChecked(true);
    fi->addWidget(formatBox);
    InverseButton = new QPushButton(QStringLiteral("反算：创建平距桩号Excell表(&B)"), fiPage);
    Forward1Button = new QPushButton(QStringLiteral("正算1：创建坐标(X,Y)EXCELL表(&X)"), fiPage);
    Forward2Button = new QPushButton(QStringLiteral("正算2：创建坐标(X,Y)EXCELL表(&X)"), fiPage);
    fi->addWidget(InverseButton);
    fi->addWidget(Forward1Button);
    fi->addWidget(Forward2Button);
    connect(paste, &QAction::triggered, this, [this] { EXCELLI1Click(); });
    connect(InverseButton, &QPushButton::clicked, this, [this] { Button11Click(); });
    connect(Forward1Button, &QPushButton::clicked, this, [this] { Button24Click(100); });
    connect(Forward2Button, &QPushButton::clicked, this, [this] { Button24Click(101); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("坐标计算精度:")));
    Accuracy = new QSpinBox(this);
    Accuracy->setRange(1, 10);
    Accuracy->setValue(4);
    bottom->addWidget(Accuracy);
    CloseButton = new QPushButton(QStringLiteral("关闭(&C)"), this);
    HelpButton = new QPushButton(QStringLiteral("帮助(&H)"), this);
    JimuButton = new QPushButton(QStringLiteral("积木法修改(&J)"), this);
    JimuButton->setVisible(false);
    bottom->addWidget(CloseButton);
    bottom->addWidget(HelpButton);
    bottom->addWidget(JimuButton);
    root->addLayout(bottom);

    connect(CloseButton, &QPushButton::clicked, this, [this] { reject(); });
    connect(HelpButton, &QPushButton::clicked, this, [this] { HelpClick(); });
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [this] { HelpClick(); });
    connect(Accuracy, &QSpinBox::valueChanged, this, [this](int v) { AccuracyChanged(v); });
    connect(JimuButton, &QPushButton::clicked, this, [this] { JimuClick(); });
    connect(RenameButton, &QPushButton::clicked, this, [this] { RenameClick(); });
    connect(BreakButton, &QPushButton::clicked, this, [this] { BreakTableClick(); });
    connect(LinkButton, &QPushButton::clicked, this, [this] { LinkClick(); });
    connect(TextButton, &QPushButton::clicked, this, [this] { Button10Click(200); });
    connect(WorkbookButton, &QPushButton::clicked, this, [this] { Button10Click(100); });
}

QString TtcParameterFm::Name() const
{
    return cs1605OLines.size() > 1 ? GetLineAngleBracketText(cs1605OLines[1]) : QString();
}

bool TtcParameterFm::HasSettingsObject() const
{
    return cs1605OLines.size() > 1 && Name() != kChordLineName && !IsConeSlope(cs1605OLines);
}

void TtcParameterFm::FormInitialize()
{
    if (Olines.size() < 2)
        return;
    Accuracy->setValue(std::clamp(StakeTablePrecision(), 1, 10));
    jimuFaChange = 0;
    cs1605OLines = Olines;
    const TLine& head = cs1605OLines[1];

    TOLines active;
    const int position = TBrokenLink::GetBrokenLinkList(DuanLianOLinesSet, active,
                                                        TruncToInt(GetLineValue(head, QStringLiteral("DuanLianID="))));
    BreakTables->clear();
    BreakTables->addItem(QStringLiteral("无断链"));
    for (qsizetype i = 1; i < DuanLianOLinesSet.size(); ++i)
        BreakTables->addItem(DuanLianOLinesSet[i].size() > 1
                                 ? GetString(DuanLianOLinesSet[i][1].lineStr, QStringLiteral("Name="), QString())
                                 : QString());
    BreakTables->setCurrentIndex(std::max(position, 0));
    if (position < 1)
        Br.SetData(TOLines());
    else
        Br.GetDataFromDuanLianObject(DuanLianOLinesSet[position]);

    JimuButton->setVisible(std::lround(GetLineValue(head, QStringLiteral("jimu="))) == 1);
    TotalL = RoundByFormat(GetOlinesLength(cs1605OLines), 4);
    TotalLength->setText(FloatToStr(TotalL));
    lenDis0 = RouteStartContinuousChainage(cs1605OLines, Br);
    RouteName->setText(Name());
    QString km, m;
    Br.GetWithBrokenLinkK(km, m, 0, lenDis0);
    StartKm->setText(km);
    StartM->setText(m);
    Br.GetWithBrokenLinkK(km, m, 0, lenDis0 + TotalL);
    EndKm->setText(km);
    EndM->setText(m);
    if (HasSettingsObject()) {
        const TOLines found = FindRouteSettingsObject(ActivePageSettingsObjects(), cs1605OLines);
        m_openedSettings = found;
        if (found.size() > 1)
            LoadSettings(ReadRouteSettings(found));
    }
}

void TtcParameterFm::LoadSettings(const TRouteSettings& s)
{
    Carried = s;
    LeftW1->setText(FloatToStr(s.lSideW1));
    LeftW2->setText(FloatToStr(s.lSideW2));
    RightW1->setText(FloatToStr(s.rSideW1));
    RightW2->setText(FloatToStr(s.rSideW2));
    Interval->setText(FloatToStr(s.segL));
    if (QAbstractButton* b = WidthMode->button(s.rd7))
        b->setChecked(true);
    TableKind->setCurrentIndex(std::clamp(int(std::lround(s.D9.value(12))), 0, 3));
    PointData->setPlainText(s.PointData.join(QLatin1Char('\n')));
    if (QAbstractButton* b = PointFormat->button(s.PointFormat))
        b->setChecked(true);
}

TRouteSettings TtcParameterFm::CurrentSettings() const
{
    TRouteSettings s = Carried;
    auto num = [](const QLineEdit* e, double def) {
        double v = 0;
        return TryStrToFloat(e->text().trimmed(), v) ? v : def;
    };
    s.lSideW1 = num(LeftW1, 10);
    s.lSideW2 = num(LeftW2, 10);
    s.rSideW1 = num(RightW1, 10);
    s.rSideW2 = num(RightW2, 10);
    s.segL = num(Interval, 25);
    s.rd7 = std::max(WidthMode->checkedId(), 0);
    if (s.D9.size() > 12)
        s.D9[12] = TableKind->currentIndex();
    s.PointData = PointData->toPlainText().split(QLatin1Char('\n'));
    while (!s.PointData.isEmpty() && s.PointData.last().isEmpty())
        s.PointData.removeLast();
    s.PointFormat = std::max(PointFormat->checkedId(), 0);
    return s;
}

void TtcParameterFm::FormClose()
{
    const TPageStoreRollback keepPage;
    SetActiveCoordinateAccuracy(Accuracy->value());
    if (jimuFaChange == 1 || !HasSettingsObject())
        return;
    // The new settings object replaces the route's old one, so that however
    // often the dialog closes the page holds one per route.
    TOLines found = FindRouteSettingsObject(ActivePageSettingsObjects(), cs1605OLines);
    // A renamed route finds none under its new name: the one it had is
    // replaced, not left behind beside the new one.
    if (found.size() < 2)
        found = m_openedSettings;
    const TOLines fresh = BuildRouteSettingsObject(cs1605OLines, CurrentSettings(), ViewerLengthToUser(10));
    if (fresh.size() < 2)
        return;
    if (found.size() > 1)
        DeleteMylinesOlinesOfLine(found[1]);
    AppendOlinesToMylines(fresh);
}

void TtcParameterFm::done(int r)
{
    if (!m_closed) {
        m_closed = true;
        FormClose();
    }
    QDialog::done(r);
}

void TtcParameterFm::HelpClick() { ShowFormHelp(kRouteHelp); }

void TtcParameterFm::AccuracyChanged(int value) { SetActiveCoordinateAccuracy(value); }

void TtcParameterFm::JimuClick()
{
    hide();
    jimuFaChange = 1;
    reject();
    EditElementChainRoute(Olines);
}

void TtcParameterFm::RenameClick()
{
    const TPageStoreRollback keepPage;
    if (cs1605OLines.size() < 2)
        return;
    DeleteMylinesOlinesOfLine(cs1605OLines[1]);
    SetLineAngleBracketText(cs1605OLines[1], RouteName->text());
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        SetLineAngleBracketText(w->RoadCalculationLine, RouteName->text());
    AppendOlinesToMylines(cs1605OLines);
    ResetDrawingModesAndSelection();
    RedrawMainWindow();
    accept();
}

void TtcParameterFm::BreakTableClick()
{
    const TPageStoreRollback keepPage;
    if (cs1605OLines.size() < 2)
        return;
    const int item = BreakTables->currentIndex();
    const TOLines table = item > 0 && item < DuanLianOLinesSet.size() ? DuanLianOLinesSet[item] : TOLines();
    const TRouteBreakTableChange change = AttachChainageBreakTable(cs1605OLines, Br, table, GetMylinesOlinesSet());
    Br.SetData(TOLines());
    if (table.size() > 1)
        Br.GetDataFromDuanLianObject(table);
    for (qsizetype i = 1; i < change.RemovedStakes.size(); ++i)
        DeleteMylinesOlinesOfLine(change.RemovedStakes[i][1]);
    AppendOlinesLinesAsOlinesToMylines(change.NewStakes);
    ReplaceMylinesOlinesOfLine(cs1605OLines[1], change.Route);
    cs1605OLines = change.Route;
    RedrawMainWindow();
    accept();
}

void TtcParameterFm::LinkClick()
{
    DeleteAllPagesOlinesOfUseTypeByValue(3, QStringLiteral("GLX1="), 1);
    const TOLines frame = BuildRouteLinkRectangle(cs1605OLines);
    if (frame.size() > 1)
        AppendOlinesToMylines(frame);
    accept();
    RedrawMainWindow();
}

void TtcParameterFm::Button10Click(int tag)
{
    try {
        CheckChainageFields(StartKm, StartM, QStringLiteral("起始桩号"));
        CheckChainageFields(EndKm, EndM, QStringLiteral("终止桩号"));
        TStakeTableInput in;
        in.StartKm = StartKm->text().trimmed();
        in.StartM = StartM->text().trimmed();
        in.EndKm = EndKm->text().trimmed();
        in.EndM = EndM->text().trimmed();
        in.Interval = FieldValue(Interval);
        in.LeftW1 = FieldValue(LeftW1);
        in.LeftW2 = FieldValue(LeftW2);
        in.RightW1 = FieldValue(RightW1);
        in.RightW2 = FieldValue(RightW2);
        in.WidthMode = std::max(WidthMode->checkedId(), 0);
        in.IncludeStakes = IncludeStakes->isChecked();
        const TStakeList list = ListCoordinateStakes(cs1605OLines, Br, lenDis0, in, GetMylinesOlinesSet());
        if (list.Status == TStakeListStatus::TooLong) {
            EndKm->setText(list.NewEndKm);
            EndM->setText(list.NewEndM);
        }
        if (list.Status != TStakeListStatus::Listed) {
            ShowMessageBox(list.Message());
            return;
        }
        if (CreateStakes->isChecked()) {
            TOLines stakes = list.Lines;
            for (qsizetype i = 1; i < stakes.size(); ++i)
                stakes[i].LineGroupUseType = kStakeLineKind;
            AppendOlinesLinesAsOlinesToMylines(stakes);
            RedrawMainWindow();
        }
        const int kind = TableKind->currentIndex();
        const int decimals = Accuracy->value();
        if (tag == 200) {
            const TStrTable table = CoordinateTextTable(list.Lines, kind, decimals);
            ShowPointCoordinateReport(table, 4, int(table.size()) - 1, 2, this);
        } else if (kind <= 1) {
            ShowWorkbook(CreatePointXYTable(list.Lines, kind), QStringLiteral("逐桩坐标表"));
            accept();
        } else {
            int rows = 0;
            const TStrTable table =
                CalculateCoordinateTableWithoutZhandian(list.Lines, kind, EnglishMark->isChecked(), decimals, rows);
            // Every row (the table's own count with row 0, so a block of 50
            // rows is not cut short) and every column, the azimuth too; the
            // workbook named after the table chosen.
            ShowStrArrayInExcel(table, int(table.size()), int(table[1].size()), TableKind->currentText());
        }
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
    }
}

void TtcParameterFm::EXCELLI1Click()
{
    try {
        // The user's report in the result window is left alone.
        const QStringList lines = SpreadsheetRowsToDataLines(QApplication::clipboard()->text());
        PointData->clear();
        for (const QString& l : lines)
            PointData->appendPlainText(l);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
    }
}

void TtcParameterFm::Button24Click(int tag)
{
    try {
        const TStakeTable t =
            ForwardStakeTable(cs1605OLines, PointData->toPlainText().split(QLatin1Char('\n')), tag == 100);
        // Every column of the heading row, the remark of a failed row too.
        ShowStrArrayInExcel(t, int(t.size()), int(t[1].size()), QStringLiteral("坐标正算表"));
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
    }
}

void TtcParameterFm::Button11Click()
{
    try {
        const TStakeTable t = InverseStakeTable(cs1605OLines, PointData->toPlainText().split(QLatin1Char('\n')),
                                                std::max(PointFormat->checkedId(), 0));
        ShowStrArrayInExcel(t, int(t.size()), int(t[1].size()), QStringLiteral("坐标反算表"));
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
    }
}

void InstallRouteEditor()
{
    RegisterModalFormEditor<TtcParameterFm>(
        QStringLiteral("TtcParameterFm"), [](TtcParameterFm& fm, const TOLines& olines) { fm.backupOlines = olines; });
}
