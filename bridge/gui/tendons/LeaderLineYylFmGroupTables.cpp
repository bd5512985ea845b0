// The group table pages of the tendon dialog: the web tendon tables by lead
// lines, elements and bend angles, the bottom-slab tendon tables, and the
// parameter pictures shown beside them.
#include "LeaderLineYylFm.h"
#include "forms/EditorDialog.h"
#include "LeaderLineYylFmHelpers.h"

#include "BridgeFormSteps.h"
#include "kernel/LineMeasure.h"
#include "formhost/TextReport.h"
#include "commands/UIRibbonCommandManger.h"
#include "formhost/WindowHost.h"
#include "frames/OlinesFrames.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tendons/TendonObject.h"
#include "project/ProjectManagerEx.h"
#include "tendons/BottomSlabAngleTendon.h"
#include "tendons/BottomSlabTendon.h"
#include "tendons/WebTendon.h"
#include "tendons/WebTendonTable.h"
#include "segments/TendonCollectors.h"
#include "builders/GirderSegments.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "kernel/LineConstruct.h"
#include "lines/OlinesIntersections.h"
#include "records/MessageBox.h"

#include <functional>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QDir>
#include <QMenu>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace LeaderLineYyl;

namespace {

// The depth-spacing tool's inputs: "最小距离:" (0.16), "钢束间距:" (0.2) and its button.
void SpacingRow(QWidget* parent, QBoxLayout* row, QLineEdit*& least, QLineEdit*& spacing, QPushButton*& button,
                const QString& caption)
{
    row->addWidget(new QLabel(QStringLiteral("最小距离:"), parent));
    least = new QLineEdit(QStringLiteral("0.16"), parent);
    row->addWidget(least);
    row->addWidget(new QLabel(QStringLiteral("钢束间距:"), parent));
    spacing = new QLineEdit(QStringLiteral("0.2"), parent);
    row->addWidget(spacing);
    button = new QPushButton(caption, parent);
    row->addWidget(button);
}

} // namespace

void TLeaderLineYylFm::BuildGroupTableGrids()
{
    // Grids of the batch pages.
    StringGrid2 = Grid(m_pages[kPages[12]],
                       {QStringLiteral("序号"), QStringLiteral("X1"), QStringLiteral("H0"), QStringLiteral("X2"),
                        QStringLiteral("H1"), QStringLiteral("R")},
                       2, true);
    StringGrid4 =
        Grid(m_pages[kPages[14]],
             {QStringLiteral("序号"), QStringLiteral("LD1"), QStringLiteral("LD2"), QStringLiteral("LH1"),
              QStringLiteral("LH2"), QStringLiteral("RD1"), QStringLiteral("RD2"), QStringLiteral("RH1"),
              QStringLiteral("RH2"), QStringLiteral("DH"), QStringLiteral("起单元号"), QStringLiteral("末单元号")},
             2, true);
    StringGrid5 =
        Grid(m_pages[kPages[13]],
             {QString(), QStringLiteral("起弯角"), QStringLiteral("半径"), QStringLiteral("顶距"),
              QStringLiteral("钢束高"), QStringLiteral("节段号"), QStringLiteral("编号"), QStringLiteral("束数"),
              QStringLiteral("根数"), QStringLiteral("孔道D"), QStringLiteral("钢束D"), QStringLiteral("控制σ"),
              QStringLiteral("摩阻"), QStringLiteral("偏差"), QStringLiteral("松弛"), QStringLiteral("回缩")},
             2);
    StringGrid6 =
        Grid(m_pages[kPages[15]], {QStringLiteral("序号"),     QStringLiteral("LD1"),    QStringLiteral("LH1"),
                                   QStringLiteral("L弯起角"),  QStringLiteral("RD1"),    QStringLiteral("RH1"),
                                   QStringLiteral("R弯起角"),  QStringLiteral("DH"),     QStringLiteral("起单元号"),
                                   QStringLiteral("末单元号"), QStringLiteral("施工步"), QStringLiteral("编号"),
                                   QStringLiteral("束数"),     QStringLiteral("根数"),   QStringLiteral("孔道D"),
                                   QStringLiteral("钢束D"),    QStringLiteral("控制σ"),  QStringLiteral("摩阻"),
                                   QStringLiteral("偏差"),     QStringLiteral("松弛"),   QStringLiteral("回缩")},
             2, true);
    StringGrid7 =
        Grid(m_pages[kPages[11]],
             {QStringLiteral("序号"), QStringLiteral("编号"), QStringLiteral("束数"), QStringLiteral("根数"),
              QStringLiteral("孔道D"), QStringLiteral("直径类型"), QStringLiteral("控制σ"), QStringLiteral("摩阻"),
              QStringLiteral("偏差"), QStringLiteral("松弛"), QStringLiteral("回缩"), QStringLiteral("钢束类型")},
             2, true);
}

void TLeaderLineYylFm::BuildGroupTablePages()
{
    for (int i : {11, 12, 13, 14, 15}) {
        auto* l = new QVBoxLayout(m_pages[kPages[i]]);
        if (auto* drawings = m_pages[kPages[i]]->findChild<QWidget*>(QStringLiteral("TendonDrawings")))
            l->addWidget(drawings);
        l->addWidget(m_pages[kPages[i]]->findChild<QTableWidget*>());
        if (i == 15) {
            QWidget* page = m_pages[kPages[i]];
            auto* row = new QHBoxLayout;
            row->addWidget(new QLabel(QStringLiteral("曲线半径:"), page));
            Edit55 = new QLineEdit(QStringLiteral("6"), page);
            row->addWidget(Edit55);
            row->addStretch();
            Button37 = new QPushButton(QStringLiteral(" 参数提取(&E)"), page);
            Button39 = new QPushButton(QStringLiteral("参数自动调整(&T)"), page);
            Button39->setProperty("tag", 1000);
            Button38 = new QPushButton(QStringLiteral(" 钢束修改(&X)"), page);
            for (QPushButton* b : {Button37, Button39, Button38})
                row->addWidget(b);
            l->addLayout(row);
            connect(Button37, &QPushButton::clicked, this, [this] { Button37Click(0); });
            connect(Button39, &QPushButton::clicked, this, [this] { Button37Click(1000); });
            connect(Button38, &QPushButton::clicked, this, [this] { Button38Click(); });
        }
        if (i == 14) {
            QWidget* page = m_pages[kPages[i]];
            auto* row = new QHBoxLayout;
            row->addStretch();
            Button32 = new QPushButton(QStringLiteral(" 参数提取(&E)"), page);
            Button33 = new QPushButton(QStringLiteral(" 钢束修改(&X)"), page);
            row->addWidget(Button32);
            row->addWidget(Button33);
            l->addLayout(row);
            connect(Button32, &QPushButton::clicked, this, [this] { Button32Click(); });
            connect(Button33, &QPushButton::clicked, this, [this] { Button33Click(); });
        }
        if (i == 12) {
            QWidget* page = m_pages[kPages[i]];
            auto* row = new QHBoxLayout;
            Button29 = new QPushButton(QStringLiteral("腹板束导线参数提取(&T)"), page);
            Button31 = new QPushButton(QStringLiteral("腹板束线元参数提取(&E)"), page);
            Button31->setProperty("tag", 100);
            Button30 = new QPushButton(QStringLiteral(" 钢束修改(&X)"), page);
            CheckBox8 = new QCheckBox(QStringLiteral("导线角度已知"), page);
            for (QWidget* w : std::initializer_list<QWidget*>{Button29, Button31, CheckBox8, Button30})
                row->addWidget(w);
            l->addLayout(row);
            auto* row2 = new QHBoxLayout;
            SpacingRow(page, row2, Edit36, Edit37, Button28, QStringLiteral("<修改(X)"));
            l->addLayout(row2);
            connect(Button29, &QPushButton::clicked, this, [this] { Button29Click(0); });
            connect(Button31, &QPushButton::clicked, this, [this] { Button29Click(100); });
            connect(Button30, &QPushButton::clicked, this, [this] { Button30Click(); });
            connect(Button28, &QPushButton::clicked, this, [this] { Button28Click(); });
        }
        if (i != 13)
            continue;
        QWidget* page = m_pages[kPages[i]];
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("锚固点平距:"), page));
        Edit38 = new QLineEdit(QStringLiteral("0.2"), page);
        Edit38->setObjectName(QStringLiteral("Edit38"));
        row->addWidget(Edit38);
        Button34 = new QPushButton(QStringLiteral("提取(&T)"), page);
        Button35 = new QPushButton(QStringLiteral("修改(&X)"), page);
        row->addWidget(Button34);
        row->addWidget(Button35);
        l->addLayout(row);
        auto* box = new QGroupBox(QStringLiteral("钢束间距修改"), page);
        auto* bl = new QHBoxLayout(box);
        SpacingRow(box, bl, Edit44, Edit52, Button36, QStringLiteral("修改(&M)"));
        l->addWidget(box);
        Edit44->setObjectName(QStringLiteral("Edit44"));
        Edit52->setObjectName(QStringLiteral("Edit52"));
        Button34->setObjectName(QStringLiteral("Button34"));
        Button35->setObjectName(QStringLiteral("Button35"));
        Button36->setObjectName(QStringLiteral("Button36"));
        connect(Button34, &QPushButton::clicked, this, [this] { Button34Click(); });
        connect(Button35, &QPushButton::clicked, this, [this] { Button35Click(); });
        connect(Button36, &QPushButton::clicked, this, [this] { Button36Click(); });
    }
}

void TLeaderLineYylFm::BuildParameterPictures()
{
    // The parameter pictures, placed on a table page when asked for.
    Panel1 = new QWidget(this);
    auto* pl = new QVBoxLayout(Panel1);
    PageControl2 = new QTabWidget(Panel1);
    for (const char* name : {"腹板束导线参数", "腹板束线元参数", "腹板束起弯角参数"}) {
        const QString title = QString::fromUtf8(name);
        auto* label = new QLabel(PageControl2);
        label->setObjectName(title + QStringLiteral(".svg"));
        label->setFixedSize(360, 180);
        const QPixmap picture(QDir(GetExePath()).filePath(QStringLiteral("bmp/%1.svg").arg(title)));
        if (picture.isNull())
            label->setText(QStringLiteral("缺少图片文件 bmp/%1.svg").arg(title));
        else
            label->setPixmap(picture);
        PageControl2->addTab(label, title);
    }
    pl->addWidget(PageControl2);
    BitBtn1 = new QPushButton(QStringLiteral("关闭图片显示"), Panel1);
    pl->addWidget(BitBtn1, 0, Qt::AlignRight);
    Panel1->hide();
    CheckBox6 = new QCheckBox(QStringLiteral("显示钢束参数"), m_pages[kPages[12]]);
    m_pages[kPages[12]]->layout()->addWidget(CheckBox6);
    CheckBox9 = new QCheckBox(QStringLiteral("显示起弯角参数"), m_pages[kPages[13]]);
    m_pages[kPages[13]]->layout()->addWidget(CheckBox9);
    connect(CheckBox6, &QCheckBox::clicked, this, [this] { CheckBox6Click(); });
    connect(CheckBox9, &QCheckBox::clicked, this, [this] { CheckBox9Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

// ---- web tendons by bend angle ------------------------------------------------------------

TOLinesSet TLeaderLineYylFm::GetSelectedwebPsbOlinesSet()
{
    TOLinesSet segs = GetOlinesSetOfUseTypeInFrame(copyPsbOlines, kGirderSegmentKind);
    if (segs.size() < 2)
        segs = GetMylinesOlinesSetOfUseType(kGirderSegmentKind);
    TOlinesLimit box;
    for (qsizetype i = 1; i < segs.size(); ++i)
        box.Include(GetOlinesLimit(segs[i]));
    if (segs.size() > 1)
        BeamSegTopLine = GetLineFromTwoPoint({box.MinX, box.MaxY}, {box.MaxX, box.MaxY});
    TOLines edited = copyPsbOlines;
    if (edited.size() > 1 && Olines.size() > 1)
        SetLineValue(edited[1], QStringLiteral("TYP="), Key(Olines[1], "TYP="));
    CopyPsbOlinesSet = ::GetSelectedwebPsbOlinesSet(edited, GetMylinesOlinesSetOfUseType(kTendonKind), segs);
    return CopyPsbOlinesSet;
}

namespace {

const char* const kRecordColumns[] = {PsbKey::gN,   PsbKey::gshuN,   PsbKey::kDia, PsbKey::gshD,  PsbKey::kzhiYingLi,
                                      PsbKey::mozu, PsbKey::pianCha, PsbKey::sChi, PsbKey::HuiSuo};

TOLinesSet OrderedFramedSegments(const TOLines& o)
{
    return GetArrangedEleOlinesSet(GetOlinesSetOfUseTypeInFrame(o, kGirderSegmentKind));
}

} // namespace

void TLeaderLineYylFm::Button34Click()
{
    const TOLinesSet group = GetSelectedwebPsbOlinesSet();
    if (copyPsbOlines.size() < 2) {
        ShowMessageBox(kMsgNoTendon, MB_OK | MB_ICONWARNING);
        return;
    }
    const TOLinesSet segs = OrderedFramedSegments(copyPsbOlines);
    if (segs.size() < 2) {
        ShowMessageBox(QStringLiteral("无单元节段对象，操作失败!"), MB_OK | MB_ICONWARNING);
        return;
    }
    // The anchor's distance from the left end of its segment.
    const TUserDefPoint s = GetLineStartPoint(copyPsbOlines[1]);
    const TLine vertical = GetLineFromTwoPoint({s.X, s.Y - 20}, {s.X, s.Y + 20});
    for (qsizetype i = 1; i < segs.size(); ++i) {
        TPointsSet pts;
        GetLineOlinesCrossPoints(vertical, segs[i], pts);
        if (pts.size() < 2) // element 0 is the placeholder
            continue;
        const double d = RoundToDigits(std::fabs(s.X - GetOlinesLimit(segs[i]).MinX), 3);
        Edit38->setText(d <= 0.6 ? Text(d) : QStringLiteral("0"));
        break;
    }
    StringGrid5->setRowCount(int(group.size()));
    if (group.size() < 2)
        StringGrid5->setRowCount(2);
    for (qsizetype n = 1; n < group.size(); ++n) {
        const TOLines& t = group[n];
        const int row = int(n);
        const TUserDefPoint a = GetLineStartPoint(t[1]), b = GetLineEndPoint(t[1]);
        const TOlinesLimit lim = GetOlinesLimit(t);
        int beginE = 0, endE = 0;
        GetPsbElementScope(beginE, endE, t, segs);
        const TOLines seg = GetBridgeElementOlines(beginE, segs);
        SetCell(StringGrid5, row, 0, QString::number(row));
        SetCell(StringGrid5, row, 1, Text(RoundToDigits(std::atan2(b.Y - a.Y, b.X - a.X) * 180 / M_PI, 1)));
        SetCell(StringGrid5, row, 2, Text(Key(t[1], "R1=")));
        SetCell(StringGrid5, row, 3, Text(Key(t[1], "Z1=")));
        SetCell(StringGrid5, row, 4, Text(RoundToDigits(lim.MaxY - lim.MinY, 3)));
        SetCell(StringGrid5, row, 5, seg.size() > 1 ? Text(Key(seg[1], "sgb=")) : QStringLiteral("0"));
        SetCell(StringGrid5, row, 6, GetLineAngleBracketText(t[1]));
        for (int c = 0; c < 9; ++c)
            SetCell(StringGrid5, row, 7 + c, Text(Key(t[1], kRecordColumns[c])));
    }
}

void TLeaderLineYylFm::Button35Click()
{
    const TPageStoreRollback keepPage;
    const TOLinesSet group = GetSelectedwebPsbOlinesSet();
    if ((StringGrid5->rowCount() <= 2 && CellText(StringGrid5, 1, 5).trimmed().isEmpty()) || group.size() < 2) {
        ShowMessageBox(QStringLiteral("无钢束数据，操作无意义"));
        return;
    }
    const TOLinesSet segs = OrderedFramedSegments(copyPsbOlines);
    if (segs.size() < 2)
        return;
    TOlinesLimit tb;
    for (qsizetype i = 1; i < group.size(); ++i)
        tb.Include(GetOlinesLimit(group[i]));
    const TUserDefPoint Z0{(tb.MinX + tb.MaxX) / 2, tb.MaxY};
    TOlinesLimit sb;
    for (qsizetype i = 1; i < segs.size(); ++i)
        sb.Include(GetOlinesLimit(segs[i]));
    const TLine top = GetLineFromTwoPoint({sb.MinX, sb.MaxY}, {sb.MaxX, sb.MaxY});

    // Every row is read and built before the page changes: a row that
    // gives no tendon leaves the group as it is.
    TOLinesSet built{TOLines()};
    const bool ok = RunFormStep([&] {
        const double horDis = FieldValue(Edit38);
        for (int row = 1; row < StringGrid5->rowCount(); ++row) {
            const double ang = StrToFloat(CellText(StringGrid5, row, 1));
            const double R = StrToFloat(CellText(StringGrid5, row, 2));
            const double topH = StrToFloat(CellText(StringGrid5, row, 3));
            const double Z2 = StrToFloat(CellText(StringGrid5, row, 4));
            const int sgb = StrToInt(CellText(StringGrid5, row, 5).trimmed());
            double rec[9];
            for (int c = 0; c < 9; ++c)
                rec[c] = StrToFloat(CellText(StringGrid5, row, 7 + c));
            const TOLines anchor = GetEleSegOlinesBySegNumber(sgb, Z0, segs);
            // The anchoring segment is found in the order by its number.
            const qsizetype at =
                anchor.size() > 1 ? GetBridgeElementPosition(int(std::trunc(Key(anchor[1], "dyh="))), segs) : 0;
            const TOLinesSet local = GetLocalBeamSegOlinesSet(at, segs);
            TUserDefPoint base;
            TOLines t = GetPsbOlinesByAngle(ang, horDis, topH, R, Z2, local, copyPsbOlines, top.Points[0].Y, base);
            if (t.size() < 2)
                throw TarvolaError(QStringLiteral("第%1行钢束数据不合理，修改不成功").arg(row));
            basePt = base;
            // The tendon keeps the record of the one the row describes.
            if (row < group.size()) {
                const TPsbData d = GetPsbDataOfOlines(group[row]);
                if (d.kDia != 0)
                    SetPsbDataOfOlines(t, d);
            }
            SetLineValue(t[1], QString::fromLatin1(PsbKey::sgb), sgb);
            for (int c = 0; c < 9; ++c)
                SetLineValue(t[1], QString::fromLatin1(kRecordColumns[c]), rec[c]);
            SetLineAngleBracketText(t[1], CellText(StringGrid5, row, 6).trimmed());
            built.append(t);
        }
    });
    if (!ok)
        return;
    BeamSegTopLine = top;
    DeleteOlinesSetFromMylines(group);
    AddOlinesSetToMylines(built);
    RedrawBridgeMainWindow();
    accept();
}

namespace {

// The column's last row (the longest tendon) set to the least depth, each
// row above to the row below plus the spacing.
void SpaceColumnFromTheLastRow(QTableWidget* grid, int col, const QLineEdit* least, const QLineEdit* spacing)
{
    const int rows = grid->rowCount();
    if (rows <= 2) {
        ShowMessageBox(QStringLiteral("无钢束数据，操作无意义"));
        return;
    }
    RunFormStep([&] {
        const double v = FieldValue(least), step = FieldValue(spacing);
        SetCell(grid, rows - 1, col, Text(v));
        for (int row = rows - 2; row >= 1; --row)
            SetCell(grid, row, col, Text(StrToFloat(CellText(grid, row + 1, col)) + step));
    });
}

} // namespace

void TLeaderLineYylFm::Button36Click() { SpaceColumnFromTheLastRow(StringGrid5, 3, Edit44, Edit52); }

// ---- the web tendon table ---------------------------------------------------------------------

namespace {

// The girder top over the tendons: the top of the box of the segments framed
// with the first tendon, or of all segments of the page.
double GirderTopY(const TOLines& first)
{
    TOLinesSet segs = GetOlinesSetOfUseTypeInFrame(first, kGirderSegmentKind);
    if (segs.size() < 2)
        segs = GetMylinesOlinesSetOfUseType(kGirderSegmentKind);
    TOlinesLimit b;
    for (qsizetype i = 1; i < segs.size(); ++i)
        b.Include(GetOlinesLimit(segs[i]));
    return b.MaxY;
}

bool NeedsNormalForm(const TOLines& t)
{
    if (t.size() < 2 || Key(t[1], "TYP=") != 0 || Key(t[1], "DBPSB=") != 0)
        return false;
    TOLines copy = t;
    return GetPsbOlinesType(copy) == 1;
}

} // namespace

bool TLeaderLineYylFm::IsNeedModifyPsbOlinesSet()
{
    for (const TOLines& t : GetMylinesOlinesSetOfUseType(kTendonKind).mid(1))
        if (NeedsNormalForm(t))
            return false;
    return true;
}

TOLinesSet TLeaderLineYylFm::GetModifiedPsbOlinesSet(const TOLinesSet& set)
{
    const TPageStoreRollback keepPage;
    TOLinesSet out = set;
    TOLinesSet old{TOLines()};
    for (qsizetype i = 1; i < out.size(); ++i) {
        TOLines& t = out[i];
        if (t.size() < 2 || Key(t[1], "DBPSB=") == 1)
            continue;
        TOLines copy = t;
        const bool web = Key(t[1], "TYP=") == 1 || (Key(t[1], "TYP=") == 0 && GetPsbOlinesType(copy) == 1);
        if (!web)
            continue;
        old.append(t);
        t = GetNormalFormWebTendon(t, GirderTopY(t));
    }
    DeleteOlinesSetFromMylines(set);
    AddOlinesSetToMylines(out);
    return out;
}

void TLeaderLineYylFm::Button29Click(int tag)
{
    if (!IsNeedModifyPsbOlinesSet()) {
        ShowMessageBox(QStringLiteral("请进行钢束规范化整理后，再进行操作此按钮"));
        if (!RunFormStep([this] { GetModifiedPsbOlinesSet(GetMylinesOlinesSetOfUseType(kTendonKind)); }))
            return;
        RedrawBridgeMainWindow();
        accept();
        return;
    }
    const TOLinesSet group = GetSelectedwebPsbOlinesSet();
    const bool elements = tag == 100;
    PsbDataType = elements ? 2 : 1;
    const QStringList headings =
        elements ? QStringList{QStringLiteral("序号"), QStringLiteral("X1"), QStringLiteral("x2"), QStringLiteral("X3"),
                               QStringLiteral("H1"),   QStringLiteral("H"),  QStringLiteral("R"),  QStringLiteral("H0")}
                 : QStringList{QStringLiteral("序号"), QStringLiteral("X1"), QStringLiteral("H0"),
                               QStringLiteral("X2"),   QStringLiteral("H"),  QStringLiteral("R")};
    StringGrid2->setColumnCount(int(headings.size()));
    StringGrid2->setRowCount(std::max<int>(int(group.size()), 2));
    for (int c = 0; c < headings.size(); ++c)
        SetCell(StringGrid2, 0, c, headings[c]);
    for (qsizetype n = 1; n < group.size(); ++n) {
        const TLine& l = group[n][1];
        const int row = int(n);
        SetCell(StringGrid2, row, 0, QString::number(row));
        QList<double> v;
        if (elements) {
            const TWebTendonElementParams e = MeasureWebTendonElementParams(group[n]);
            v = {e.X1, e.x2, e.X3, e.H1, e.H, e.R, e.H0};
        } else {
            v = {Key(l, "X1="), Key(l, "Z1="), Key(l, "X2="), Key(l, "Z2="), Key(l, "R1=")};
        }
        for (qsizetype c = 0; c < v.size(); ++c)
            SetCell(StringGrid2, row, int(c) + 1, Text(v[c]));
    }
}

void TLeaderLineYylFm::Button30Click()
{
    const TPageStoreRollback keepPage;
    const TOLinesSet group = GetSelectedwebPsbOlinesSet();
    if (group.size() < 2 || (StringGrid2->rowCount() <= 2 && CellText(StringGrid2, 1, 1).trimmed().isEmpty())) {
        ShowMessageBox(QStringLiteral("无钢束数据，操作无意义"));
        return;
    }
    const double topY = BeamSegTopLine.Points[0].Y;
    // Every row is read and built, each on the tendon it was listed for,
    // before the page changes; a row without its tendon or one that gives
    // none leaves the group as it is.
    TOLinesSet built{TOLines()}, replaced{TOLines()};
    const bool ok = RunFormStep([&] {
        for (int row = 1; row < StringGrid2->rowCount(); ++row) {
            if (row >= group.size())
                throw TarvolaError(QStringLiteral("第%1行没有对应的钢束，修改不成功").arg(row));
            const TOLines& tpl = group[row];
            double v[7] = {};
            const int n = PsbDataType == 2 ? 7 : 5;
            for (int c = 0; c < n; ++c)
                v[c] = StrToFloat(CellText(StringGrid2, row, c + 1).trimmed());
            TOLines t;
            if (PsbDataType == 2) {
                const double h1 = CheckBox8->isChecked() ? v[4] - std::tan(v[3] * M_PI / 180) * v[2] : v[3];
                t = CreateWebPsbOlinesII(tpl, topY, v[0], v[1], v[2], h1, v[4], v[5], v[6]);
            } else {
                t = CreateWebPsbOlines(tpl, topY, v[1], v[0], v[3], v[2], v[4]);
            }
            if (t.size() < 2)
                throw TarvolaError(QStringLiteral("第%1行钢束数据不合理，修改不成功").arg(row));
            SetLineValue(t[1], QStringLiteral("TYP="), 1);
            const TPsbData d = GetPsbDataOfOlines(tpl);
            if (d.kDia != 0)
                SetPsbDataOfOlines(t, d);
            SetLineValue(t[1], QString::fromLatin1(PsbKey::sgb), Key(tpl[1], PsbKey::sgb));
            for (qsizetype i = 1; i < t.size(); ++i)
                t[i].LineColor = tpl[1].LineColor;
            SetLineAngleBracketText(t[1], GetLineAngleBracketText(tpl[1]));
            built.append(t);
            replaced.append(tpl);
        }
    });
    if (!ok)
        return;
    DeleteOlinesSetFromMylines(replaced);
    AddOlinesSetToMylines(built);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button28Click()
{
    SpaceColumnFromTheLastRow(StringGrid2, PsbDataType == 2 ? 7 : 2, Edit36, Edit37);
}

// ---- the bottom-slab tendon table --------------------------------------------------------------

namespace {

const char* const kBottomColumns[] = {"LD1=", "LD2=", "LH1=", "LH2=", "RD1=", "RD2=", "RH1=", "RH2=", "DH="};

TOLinesSet BottomFrameSegments(const TOLines& edited)
{
    TOLinesSet segs = GetOlinesSetOfUseTypeInFrame(edited, kGirderSegmentKind);
    if (segs.size() < 2)
        segs = GetMylinesOlinesSetOfUseType(kGirderSegmentKind);
    return GetArrangedEleOlinesSet(segs);
}

} // namespace

TOLinesSet TLeaderLineYylFm::GetSelectedBottomPsbOlinesSet()
{
    TOLinesSet group{TOLines()};
    const TOLines& edited = copyPsbOlines;
    if (edited.size() < 2 || Key(edited[1], "TYP=") != 3)
        return CopyPsbOlinesSet = group;
    const TOLinesSet segs = BottomFrameSegments(edited);
    TOlinesLimit box;
    for (qsizetype i = 1; i < segs.size(); ++i)
        box.Include(GetOlinesLimit(segs[i]));
    for (const TOLines& t : GetMylinesOlinesSetOfUseType(kTendonKind).mid(1)) {
        if (t.size() < 2 || Key(t[1], "TYP=") != 3)
            continue;
        const TOlinesLimit b = GetOlinesLimit(t);
        if (b.MinX < box.MinX || b.MaxX > box.MaxX || b.MinY < box.MinY || b.MaxY > box.MaxY)
            continue;
        bool crossed = false;
        for (qsizetype i = 1; i < edited.size() && !crossed; ++i) {
            const TUserDefPoint s = GetLineStartPoint(edited[i]);
            TPointsSet pts;
            GetTwoOlinesIntersectionPoints(TOLines{TLine(), GetLineFromTwoPoint({s.X, s.Y - 100}, {s.X, s.Y + 100})}, t,
                                           pts);
            crossed = pts.size() > 1; // element 0 is the placeholder
        }
        if (crossed)
            group.append(t);
    }
    return CopyPsbOlinesSet = group;
}

bool TLeaderLineYylFm::BottomGroupForTable(TOLinesSet& segs, TOLinesSet& group)
{
    if (copyPsbOlines.size() < 2 || Key(copyPsbOlines[1], "TYP=") != 3) {
        ShowMessageBox(QStringLiteral("不是底板钢束，操作无意义"));
        return false;
    }
    segs = BottomFrameSegments(copyPsbOlines);
    if (segs.size() < 2)
        return false;
    group = GetSelectedBottomPsbOlinesSet();
    return true;
}

void TLeaderLineYylFm::Button32Click()
{
    TOLinesSet segs, group;
    if (!BottomGroupForTable(segs, group))
        return;
    PsbDataType = 3;
    StringGrid4->setRowCount(std::max<int>(int(group.size()), 2));
    for (qsizetype n = 1; n < group.size(); ++n) {
        const int row = int(n);
        SetCell(StringGrid4, row, 0, QString::number(row));
        for (int c = 0; c < 9; ++c)
            SetCell(StringGrid4, row, c + 1, Text(Key(group[n][1], kBottomColumns[c])));
        int beginE = 0, endE = 0;
        GetPsbElementScope(beginE, endE, group[n], segs);
        SetCell(StringGrid4, row, 10, QString::number(beginE));
        SetCell(StringGrid4, row, 11, QString::number(endE));
    }
}

bool TLeaderLineYylFm::RebuildBottomRows(const QTableWidget* grid, int elementColumn, const TBottomRowBuilder& build,
                                         const std::function<void(int row, TOLines& t)>& overwrite)
{
    const TOLinesSet group = GetSelectedBottomPsbOlinesSet();
    if (group.size() < 2 || (grid->rowCount() <= 2 && CellText(grid, 1, 1).trimmed().isEmpty())) {
        ShowMessageBox(QStringLiteral("无钢束数据，操作无意义"));
        return false;
    }
    const TOLinesSet segs = BottomFrameSegments(copyPsbOlines);
    if (segs.size() < 2)
        return false;
    // Each row rebuilds the tendon it was listed for, keeping its record and
    // name; all rows are built before the page changes, so a row that fails
    // leaves every tendon as it was.
    TOLinesSet built{TOLines()}, replaced{TOLines()};
    const bool ok = RunFormStep([&] {
        for (int row = 1; row < grid->rowCount(); ++row) {
            if (row >= group.size())
                throw TarvolaError(QStringLiteral("第%1行没有对应的钢束，修改不成功").arg(row));
            const auto position = [&](int col) {
                return GetBridgeElementPosition(int(StrToInt(CellText(grid, row, col).trimmed())), segs);
            };
            const qsizetype b = position(elementColumn), e = position(elementColumn + 1);
            if (b == 0 || e == 0)
                throw TarvolaError(QStringLiteral("第%1行的单元号不在单元节段中，修改不成功").arg(row));
            const TOLines& was = group[row];
            TOLines t;
            try {
                t = build(row, double(b), double(e), segs);
            } catch (const EConvertError&) {
                throw;
            } catch (const TarvolaError& err) {
                throw TarvolaError(QStringLiteral("第%1行：%2").arg(row).arg(err.message()));
            }
            const TPsbData d = GetPsbDataOfOlines(was);
            if (d.kDia != 0)
                SetPsbDataOfOlines(t, d);
            SetLineValue(t[1], QString::fromLatin1(PsbKey::sgb), Key(was[1], PsbKey::sgb));
            SetLineAngleBracketText(t[1], GetLineAngleBracketText(was[1]));
            if (overwrite)
                overwrite(row, t);
            built.append(t);
            replaced.append(was);
        }
    });
    if (!ok)
        return false;
    const TPageStoreRollback keepPage;
    DeleteOlinesSetFromMylines(replaced);
    AddOlinesSetToMylines(built);
    RedrawBridgeMainWindow();
    accept();
    return true;
}

void TLeaderLineYylFm::Button33Click()
{
    RebuildBottomRows(StringGrid4, 10, [this](int row, double b, double e, const TOLinesSet& segs) {
        double v[9];
        for (int c = 0; c < 9; ++c)
            v[c] = StrToFloat(CellText(StringGrid4, row, c + 1).trimmed());
        return CreateBottomPsbOlines(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], b, e, segs);
    });
}

void TLeaderLineYylFm::Button37Click(int tag)
{
    // The automatic adjustment applies to the extraction it was asked for.
    const bool adjust = tag == 1000;
    if (adjust)
        PsbDataType = 1000;
    TOLinesSet segs, group;
    if (!BottomGroupForTable(segs, group))
        return;
    QList<QStringList> rows;
    for (qsizetype n = 1; n < group.size(); ++n) {
        const TLine& l = group[n][1];
        int beginE = 0, endE = 0;
        GetPsbElementScope(beginE, endE, group[n], segs);
        const qsizetype b = GetBridgeElementPosition(beginE, segs), e = GetBridgeElementPosition(endE, segs);
        if (beginE == 0 || endE == 0 || b == 0 || e == 0) {
            ShowMessageBox(QStringLiteral("请先进行单元节段编码后再操作 "), MB_OK | MB_ICONWARNING,
                           QStringLiteral(" "));
            reject();
            return;
        }
        double ld1 = Key(l, "LD1="), lh1 = Key(l, "LH1="), rd1 = Key(l, "RD1="), rh1 = Key(l, "RH1=");
        double a1 = 0, a2 = 0;
        if (!RunFormStep([&] {
                CalculateAngleOfBottomPsbOlines(a1, a2, ld1, lh1, Key(l, "LD2="), Key(l, "LH2="), rd1, rh1,
                                                Key(l, "RD2="), Key(l, "RH2="), int(b), int(e), segs, adjust);
            }))
            return;
        QStringList r{QString::number(n),
                      Text(ld1),
                      Text(lh1),
                      Text(a1),
                      Text(rd1),
                      Text(rh1),
                      Text(a2),
                      Text(Key(l, "DH=")),
                      QString::number(beginE),
                      QString::number(endE),
                      Text(Key(l, PsbKey::sgb)),
                      GetLineAngleBracketText(l)};
        for (const char* k : kRecordColumns)
            r << Text(Key(l, k));
        rows.append(r);
    }
    StringGrid6->setRowCount(std::max<int>(int(rows.size()) + 1, 2));
    for (qsizetype n = 0; n < rows.size(); ++n)
        for (qsizetype c = 0; c < rows[n].size(); ++c)
            SetCell(StringGrid6, int(n) + 1, int(c), rows[n][c]);
}

void TLeaderLineYylFm::Button38Click()
{
    // The table's stage, name and record columns are written over the kept
    // record.
    RebuildBottomRows(
        StringGrid6, 8,
        [this](int row, double b, double e, const TOLinesSet& segs) {
            const double R = FieldValue(Edit55);
            double v[7];
            for (int c = 0; c < 7; ++c)
                v[c] = StrToFloat(CellText(StringGrid6, row, c + 1).trimmed());
            return CreateBottomPsbOlinesByAngle(v[0], v[1], v[2], v[3], v[4], v[5], v[6], b, e, R, segs);
        },
        [this](int row, TOLines& t) {
            SetLineValue(t[1], QString::fromLatin1(PsbKey::sgb), StrToFloat(CellText(StringGrid6, row, 10).trimmed()));
            for (int c = 0; c < 9; ++c)
                SetLineValue(t[1], QString::fromLatin1(kRecordColumns[c]),
                             StrToFloat(CellText(StringGrid6, row, 12 + c).trimmed()));
            SetLineAngleBracketText(t[1], CellText(StringGrid6, row, 11).trimmed());
        });
}

// ---- parameter pictures ----------------------------------------------------------------------

namespace {

void PlacePictures(QWidget* panel, QWidget* page)
{
    panel->setParent(page);
    page->layout()->addWidget(panel);
    panel->show();
}

} // namespace

void TLeaderLineYylFm::CheckBox6Click()
{
    Panel1->hide();
    if (!CheckBox6->isChecked())
        return;
    PlacePictures(Panel1, CheckBox6->parentWidget());
    PageControl2->setCurrentIndex(0);
    CheckBox6->hide();
}

void TLeaderLineYylFm::CheckBox9Click()
{
    if (!CheckBox9->isChecked())
        return;
    PlacePictures(Panel1, CheckBox9->parentWidget());
    PageControl2->setCurrentIndex(2);
    CheckBox9->hide();
}

void TLeaderLineYylFm::BitBtn1Click()
{
    Panel1->hide();
    for (QCheckBox* b : {CheckBox6, CheckBox9}) {
        b->setChecked(false);
        b->show();
    }
}
