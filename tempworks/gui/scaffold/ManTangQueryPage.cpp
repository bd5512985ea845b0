// The query part of the scaffold form's calculation page.
#include "scaffold/ManTangGridFrm.h"
#include "forms/EditorDialog.h"

#include "formhost/FormEditorWiring.h"
#include "forms/VirtualTreesExP.h"

#include "excel/ExcelOutput.h"
#include "falsework/scaffold/ManTangQuery.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "place/OlinesPlace.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/KestrinInf.h"
#include "services/QPluginsEx.h"
#include "services/SondrelInf.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>

namespace {

constexpr int kTopOfRectangle = 1;
constexpr double kPlaceGap = 3;
constexpr TColor kRed = 0x0000FF;
const QString kManTangWordPath = QStringLiteral("/Services/Sondrel/ManTang");

struct TQueryItem
{
    const char16_t* Item;
    const char16_t* Button;
};
const TQueryItem kQueries[] = {{u"单位长横向线荷载", u"创建线荷载"},
                               {u"底模", u"查询底模"},
                               {u"小楞", u"查询小楞"},
                               {u"大楞", u"查询大楞"},
                               {u"立杆", u"查询立杆"},
                               {u"Word计算书", u"输出Word计算书"}};

void RedrawMain()
{
    if (ObjectDispatchHost().RedrawMainWindow)
        ObjectDispatchHost().RedrawMainWindow();
}

TOLinesSet PlacedOnTop(const TOLinesSet& s) { return PlaceOlinesSetOnNearestRectangle(s, kTopOfRectangle, kPlaceGap); }

} // namespace

void TManTangGrid_Frm::cbbQueryModelChange()
{
    const int index = cbbQueryModel->currentIndex();
    if (index < 0) {
        OldItemIndex = index;
        return;
    }
    if (OldItemIndex == 5)
        LGCalculateIds = NodeValue(2);
    QueryTree->Clear();
    QTreeWidgetItem* root = nullptr;
    const auto add = [this](QTreeWidgetItem* parent, const QString& caption, int tag, TCheckType type,
                            TCheckState state) {
        return QueryTree->AddNodeToTreeView(parent, caption, tag, type, state);
    };
    switch (index) {
    case 0:
        root = add(nullptr, QStringLiteral("荷载组合"), 0, ctTriStateCheckBox, csMixedNormal);
        add(root, QStringLiteral("施工人群机具"), lcPeople, ctTriStateCheckBox, csCheckedNormal);
        add(root, QStringLiteral("混凝土振捣冲击"), lcStrike, ctTriStateCheckBox, csCheckedNormal);
        add(root, QStringLiteral("内外模板自重"), lcTemplate, ctTriStateCheckBox, csCheckedNormal);
        add(root, QStringLiteral("大小楞自重"), lcBigSmallRib, ctTriStateCheckBox, csUncheckedNormal);
        // The root follows its children and sets them all when clicked.
        root->setFlags((root->flags() & ~Qt::ItemIsUserTristate) | Qt::ItemIsAutoTristate);
        root->setExpanded(true);
        break;
    case 1:
    case 2:
    case 3:
        add(nullptr, QStringLiteral("新页面"), 1, ctTriStateCheckBox, csCheckedNormal);
        add(nullptr, QStringLiteral("成果图"), 2, ctTriStateCheckBox, csCheckedNormal);
        add(nullptr, QStringLiteral("成果表"), 3, ctTriStateCheckBox, csCheckedNormal);
        break;
    case 4:
        // One output at a time: the three nodes behave as radio buttons.
        add(nullptr, QStringLiteral("根据立杆轴力创建集中力"), 1, ctCheckBox, csCheckedNormal);
        add(nullptr, QStringLiteral("立杆轴力分布柱形图"), 2, ctCheckBox, csUncheckedNormal);
        add(nullptr, QStringLiteral("立杆轴力Excel成果表"), 0, ctCheckBox, csUncheckedNormal);
        break;
    case 5: {
        add(nullptr, QStringLiteral("立杆基础验算"), 0, ctTriStateCheckBox, csCheckedNormal);
        root = add(nullptr, QStringLiteral("详细计算立杆"), 0, ctCheckBox, csCheckedNormal);
        // Checked and disabled: the box cannot be cleared, its child stays editable.
        root->setFlags(root->flags() & ~Qt::ItemIsUserCheckable);
        QueryTree->AddNodeToTreeView(root, QStringLiteral("序号："), vtString, LGCalculateIds, 0, ctNone,
                                     csUncheckedNormal);
        root->setExpanded(true);
        break;
    }
    default: break;
    }
    btnQuery->setText(QString::fromUtf16(kQueries[std::min(index, 5)].Button));
    OldItemIndex = index;
}

int TManTangGrid_Frm::NodeState(int position) const
{
    const auto& nodes = QueryTree->NodeList();
    if (position < 0 || position >= int(nodes.size()))
        return Qt::Unchecked;
    return nodes[position].Node->checkState(0);
}

QString TManTangGrid_Frm::NodeValue(int position) const
{
    const auto& nodes = QueryTree->NodeList();
    if (position < 0 || position >= int(nodes.size()))
        return QString();
    return nodes[position].Data->Value;
}

int TManTangGrid_Frm::LoadCombinOfTree() const
{
    switch (NodeState(0)) {
    case Qt::Checked: return kAllLoads;
    case Qt::PartiallyChecked: {
        int set = 0;
        const auto& nodes = QueryTree->NodeList();
        for (int k = 1; k <= 4 && k < int(nodes.size()); ++k)
            if (nodes[k].Node->checkState(0) == Qt::Checked)
                set |= nodes[k].Data->Tag;
        return set;
    }
    default: return 0;
    }
}

void TManTangGrid_Frm::btnQueryClick()
{
    bool done = false;
    RunFormCommand([&] {
        Mb.LGVerOlines = VerLGOlines;
        Mb.SetZFMVerOlines(VerFMOlines);
        Mb.SetLiGanZongXiangLen(FieldValue(Edit3));
        Mb.SetLiGanH(FieldValue(Edit2));
        Mb.SetJiMiLiGan(JiMiLiGanText());
        done = Query(cbbQueryModel->currentIndex());
        if (done)
            SaveForm();
    });
    if (done)
        accept();
}

bool TManTangGrid_Frm::Query(int index)
{
    switch (index) {
    case 0: CreateLineHeZai(); return true;
    case 1:
    case 2:
    case 3: QueryMember(index); return true;
    case 4: QueryLiGan(); return false;
    case 5: ExportManTangWord(); return true;
    default: return false;
    }
}

void TManTangGrid_Frm::CreateLineHeZai()
{
    const TOLines load = Mb.GetLineHeZaiEx(1.0, 1, LoadCombinOfTree());
    AddOlinesSetToMylines(PlacedOnTop({TOLines(), load}));
}

void TManTangGrid_Frm::QueryMember(int which)
{
    bool newPage = false, drawings = false, table = false;
    for (const TVirtualNodeRec& n : QueryTree->NodeList())
        if (n.Node->checkState(0) == Qt::Checked) {
            newPage |= n.Data->Tag == 1;
            drawings |= n.Data->Tag == 2;
            table |= n.Data->Tag == 3;
        }
    if (!drawings && !table)
        return;
    TOLinesSet S;
    QString title;
    if (which == 1) {
        S = Mb.CalculateDiMo();
        title = QStringLiteral("底模计算成果表");
    } else if (which == 2) {
        S = Mb.CalculateSmallRib();
        title = QStringLiteral("小楞计算成果表");
    } else {
        S = Mb.CalculateBigRib();
        title = QStringLiteral("大楞计算成果表");
    }
    TUserDefPoint base = Olines.size() > 1 ? GetLineStartPoint(Olines[1]) : TUserDefPoint{0, 0};
    TOLinesSet D{TOLines()};
    if (drawings)
        D = CreateResultDrawings(S, base);
    if (table) {
        if (D.size() > 1) {
            TOLines all{TLine()};
            for (qsizetype k = 1; k < D.size(); ++k)
                all.append(D[k].mid(1));
            const TOlinesLimit box = GetOlinesLimit(all);
            base = {box.MinX, box.MinY - ViewerLengthToUser(50)};
        }
        const TLine check = which == 1 ? Mb.CheckDiMo(S) : which == 2 ? Mb.CheckSmallRib(S) : Mb.CheckBigRib(S);
        D.append(CreateCheckTable(check, base, title));
    }
    if (newPage) {
        ProjectManager().AppendOlinesSetToPageOlinesSet(D, false);
    } else if (drawings || !table) {
        AddOlinesSetToMylines(PlacedOnTop(D));
    } else {
        TempDrawOlines = D.last();
        TemOrgPt = base;
        IsAddGrid = true;
    }
}

void TManTangGrid_Frm::QueryLiGan()
{
    const bool forces = NodeState(0) == Qt::Checked, chart = NodeState(1) == Qt::Checked,
               excel = NodeState(2) == Qt::Checked;
    const TOLinesSet R = Mb.CalculateHorAllLiGan();
    if (excel) {
        const QList<QStringList> rows = LiGanTableRows(R, Mb.IsCheckFeng());
        TWorkSheet sheet(QString::fromUtf16(kOutputSheetName));
        // Numbers go in as numbers shown with the decimals they are written with.
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) {
                const QString& text = rows[r][c];
                double value = 0;
                if (r > 0 && TryStrToFloat(text, value) && std::isfinite(value)) {
                    const qsizetype point = text.indexOf(QLatin1Char('.'));
                    const qsizetype decimals = point < 0 ? 0 : text.size() - point - 1;
                    const QString format =
                        decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0')) : QStringLiteral("0");
                    sheet.SetNumber(r, c, value, format, text);
                } else
                    sheet.SetText(r, c, text);
            }
        sheet.AutoFitColumns(0, 14);
        TWorkbook book;
        book.Sheets.append(sheet);
        ShowWorkbook(book, QStringLiteral("满堂支架立杆计算成果表"));
    }
    if (forces) {
        const TOLinesSet placed = PlacedOnTop(LiGanForceOlines(R));
        for (qsizetype k = 1; k < placed.size(); ++k)
            AppendOlinesToMylines(placed[k]);
        RedrawMain();
        reject();
        return;
    }
    if (!chart)
        return;
    const auto c = GetServiceByPathAndIID<JwChart::IJwChart>(PATH_JwChart);
    if (!c)
        throw TarvolaError(QStringLiteral("未找到图表服务“%1”，无法绘制立杆轴力分布柱形图").arg(PATH_JwChart));
    c->GetTitle()->SetCaption(QStringLiteral("满堂支架立杆轴力分布图"));
    c->GetTitle()->SetPosition(JwChart::tBottom);
    const auto x = c->GetAxisList()->GetItems(0);
    x->SetCaption(QStringLiteral("水平距离(m)"));
    x->SetDivision(QStringLiteral("3"));
    x->SetAutoPositionValue(false);
    x->SetPositionValue(QStringLiteral("0"));
    const auto y = c->GetAxisList()->GetItems(1);
    y->SetCaption(QStringLiteral("立杆轴力(kN)"));
    y->SetDivision(QStringLiteral("5"));
    y->SetScale(0.3);
    c->GetSeriesList()->AddNewSeries();
    const auto s = c->GetSeriesList()->GetItem(0);
    s->SetSeriesType(JwChart::stCylinder);
    s->SetColor(kRed);
    s->SetPointSize(0.1);
    s->SetIsMark(true);
    s->SetMarkSize(0.3);
    s->SetMarkColor(kRed);
    const double origin = GetOlinesLimit(Mb.SectionOlines()).MinX - 0.3;
    for (qsizetype k = 1; k < R.size(); ++k) {
        if (R[k].size() < 2)
            continue;
        const TLine& l = R[k][1];
        s->AddPointXY(FloatToStr(GetLineStartPoint(l).X - origin),
                      FloatToStr(GetDouble(l.pageName, QStringLiteral("N="), 0)));
    }
    TempDrawOlines = c->SaveToOlines(TemOrgPt);
    IsAddGrid = true;
    accept();
}

void TManTangGrid_Frm::ExportManTangWord()
{
    LGCalculateIds = NodeValue(2);
    TLine arg = ManTangWordArgLine(LGCalculateIds, NodeState(0) == Qt::Checked);
    const auto word = GetServiceByPathAndIID<IManTangWord>(kManTangWordPath);
    if (!word)
        throw TarvolaError(QStringLiteral("未找到满堂支架计算书服务“%1”，无法输出Word计算书").arg(kManTangWordPath));
    TOlinesSetSet results = Mb.CalculateHorAll();
    word->ExportToWord(arg, results);
}
