// The bridge/culvert 3D export: its layer stack, its elements and their
// export through the AutoCAD export service, the layer editor, and the tab
// docked into a host page through the module's form service. The route's
// survey services are stood in for by recording doubles.
#include "forms/ActionPickSelect.h"
#include "BdgCvtExportACAD3DFrm.h"
#include "ExportACAD.h"
#include "LayerEditFrm.h"

#include "AcadRegistryFixture.h"
#include "KestrinFixture.h"

#include "alignment/JwSurveyInf.h"
#include "cad/ExportACAD3D.h"
#include "desktop/ExportFiles.h"
#include "DrawnExtent.h"
#include "forms/JwDraw.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "services/KestrinInf.h"
#include "services/TarvolaObjectTypeListP.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>

#include <array>
#include <cmath>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

const QString kSurvey = QStringLiteral("/Services/Survey");

TLine Seg(double x1, double y1, double x2, double y2)
{
    TLine l;
    l.Points[0] = {x1, y1, 0};
    l.Points[1] = {x2, y2, 0};
    return l;
}

// A closed square of side a with its bottom-left corner at (x, y).
void AddSquare(TOLines& o, double x, double y, double a)
{
    TOlinesHelper::AppendLine(o, Seg(x, y, x + a, y));
    TOlinesHelper::AppendLine(o, Seg(x + a, y, x + a, y + a));
    TOlinesHelper::AppendLine(o, Seg(x + a, y + a, x, y + a));
    TOlinesHelper::AppendLine(o, Seg(x, y + a, x, y));
}

QString Entry(const QString& k1, double e1, bool doubleE = false, int mode = 0, const QString& k2 = {})
{
    QString s;
    Parse(s, QStringLiteral("K1="), k1);
    Parse(s, QStringLiteral("E1="), QString::number(e1));
    Parse(s, QStringLiteral("IsDoubleE="), doubleE ? QStringLiteral("-1") : QStringLiteral("0"));
    Parse(s, QStringLiteral("DoubleEBZMode="), QString::number(mode));
    if (!k2.isEmpty())
        Parse(s, QStringLiteral("K2="), k2);
    return s;
}

// The structure's placement: the design outline as given, each station
// moving the outlines 100 along X per station index.
struct TBridgeCulvertDouble : public TJwService, public IBridgeCulvert
{
    TBridgeCulvertDouble() : TJwService(QUuid::createUuid(), QStringLiteral("BridgeCulvert")) {}
    void* QueryInterface(const QUuid& iid) override
    {
        if (void* p = QueryInterfaceOf<IBridgeCulvert>(this, iid))
            return p;
        return TJwService::QueryInterface(iid);
    }
    int LoadFromOlines(const TOLines& value) override
    {
        if (FailLoad)
            throw TarvolaError(QStringLiteral("不是桥涵结构物"));
        Loaded = value;
        return 0;
    }
    TOLines SaveToOlines() override { return {}; }
    TLine CalculateZLine() override { return {}; }
    bool SetKIndex(int id, QString& msg) override
    {
        if (id == FailingStation) {
            msg = QStringLiteral("给定桩号超出路线范围");
            return false;
        }
        if (id < 0 || id >= KList.size())
            return false;
        Station = id;
        SetStations << id;
        return true;
    }
    bool SetKProperty(const QString&, QString&) override { return true; }
    QStringList GetKList() override { return KList; }
    double GetAngle() override { return 0; }
    TUserDefPoint GetBasePt() override { return {}; }
    TOLines GetCirOLines() override { return {}; }
    TOLines GetDesignOlines() override { return Design; }
    TOLines GetPtOLines() override { return {}; }
    TOLines GetMovedAndRotatedOlines(const TOLines& olines) override
    {
        TOLines moved = olines;
        TOlinesHelper::Move(moved, {0, 0}, {100.0 * Station, 0});
        return moved;
    }
    TUserDefPoint GetMovedAndRotatedPt(const TUserDefPoint& pt) override { return pt; }
    TOLines GetCalculatedOlines() override { return {}; }

    TOLines Design;
    TOLines Loaded;
    QStringList KList;
    int Station = 0;
    int FailingStation = -1;
    bool FailLoad = false;
    QList<int> SetStations;
};

// Design heights by chainage text; no active vertical section raises.
struct TVerticalSectionDouble : public TJwService, public IVerticalSection
{
    TVerticalSectionDouble() : TJwService(QUuid::createUuid(), QStringLiteral("VerticalSec")) {}
    void* QueryInterface(const QUuid& iid) override
    {
        if (void* p = QueryInterfaceOf<IVerticalSection>(this, iid))
            return p;
        return TJwService::QueryInterface(iid);
    }
    bool LoadFromOlines(const TOLines&) override { return true; }
    bool LoadFromOlineAndExtractBrokenLink(const TOLines&) override { return true; }
    void GetDataFromActiveZdmOlines() override
    {
        if (!HasActive)
            throw TarvolaError(QStringLiteral("当前页面没有纵断面"));
    }
    TOLines SaveToOlines() override { return {}; }
    QString ChainageLabel(TProfilePos, const QString&) const override { return {}; }
    TChainage ChainageOf(TProfilePos) const override { return {}; }
    TProfilePos ProfilePosOf(const TChainage&) const override { return {}; }
    double CalculateDesignHeight(const QString& k, bool) const override { return Heights.value(k, 1e30); }
    double CalculateDesignHeightAndDMHeight(const QString&, double&) const override { return 0; }
    double CalculateDesignHeight(double, bool) const override { return 0; }
    double CalculateDesignHeightAndDMHeight(double, double&) const override { return 0; }

    bool HasActive = true;
    QHash<QString, double> Heights;
};

// Keeps the document of every Execute instead of writing it.
struct TRecordingExporter : public TJwService, public TExportACAD3D
{
    explicit TRecordingExporter(QStringList* documents, QList<QList<TElement>>* elements)
        : TJwService(QUuid::createUuid(), QStringLiteral("ExportACAD3D")), TExportACAD3D(QStringLiteral("/tmp")),
          m_documents(documents), m_elements(elements)
    {}
    void* QueryInterface(const QUuid& iid) override
    {
        if (iid == IExportACAD3D::IID)
            return static_cast<IExportACAD3D*>(this);
        return TJwService::QueryInterface(iid);
    }
    bool Execute(const QString&) override
    {
        *m_documents << DocumentText();
        *m_elements << Elements();
        return true;
    }
    QStringList* m_documents;
    QList<QList<TElement>>* m_elements;
};

struct TRecordingExporterService : public TQService
{
    TRecordingExporterService() : TQService(QUuid::createUuid(), QStringLiteral("ExportACAD3D")) {}
    TQServicePtr GetInstance() override { return std::make_shared<TRecordingExporter>(&Documents, &Elements); }
    QStringList Documents;
    QList<QList<TExportACAD3D::TElement>> Elements;
};

// The survey doubles registered where the route registers its services.
class PelliskServices
{
public:
    PelliskServices(bool bridgeCulvert = true, bool verticalSection = true)
    {
        // Three unit squares side by side.
        for (int i = 0; i < 3; ++i)
            AddSquare(Bridge->Design, 3.0 * i, 0, 1);
        Bridge->KList = {Entry(QStringLiteral("K1+000"), 0), Entry(QStringLiteral("K1+100"), 1.5),
                         Entry(QStringLiteral("K1+200"), -2)};
        VerSec->Heights = {
            {QStringLiteral("K1+000"), 50}, {QStringLiteral("K1+100"), 60}, {QStringLiteral("K1+200"), 70}};
        QList<TQServicePtr> s;
        if (bridgeCulvert)
            s << Bridge;
        if (verticalSection)
            s << VerSec;
        RegisterServiceObjects(kSurvey, s);
    }
    ~PelliskServices()
    {
        UnregisterServiceNames(kSurvey, {QStringLiteral("BridgeCulvert"), QStringLiteral("VerticalSec")});
        if (m_exporter)
            UnregisterServiceNames(QStringLiteral("Services/Tools/AutoCAD"), {QStringLiteral("ExportACAD3D")});
    }
    // A recording exporter at the export service's path.
    TRecordingExporterService& Recorder()
    {
        m_exporter = std::make_shared<TRecordingExporterService>();
        RegisterServiceObjects(QStringLiteral("Services/Tools/AutoCAD"), {m_exporter});
        return *m_exporter;
    }
    TOLines Structure() const
    {
        TOLines o;
        TOlinesHelper::AppendLine(o, Seg(0, 0, 1, 0));
        return o;
    }

    std::shared_ptr<TBridgeCulvertDouble> Bridge = std::make_shared<TBridgeCulvertDouble>();
    std::shared_ptr<TVerticalSectionDouble> VerSec = std::make_shared<TVerticalSectionDouble>();

private:
    std::shared_ptr<TRecordingExporterService> m_exporter;
};

TLayerList Layers(std::initializer_list<std::pair<const char*, double>> items, double top)
{
    TLayerList list;
    list.SetTopH(top);
    TColor colours[] = {0x0000FF, 0x00FF00, 0x00FFFF};
    int i = 0;
    for (const auto& [name, h] : items)
        list.Add({QString::fromUtf8(name), h, colours[i++ % 3], 0});
    return list;
}

// Gives the elements handles 1..n as a canvas would.
void NumberElements(TExportACAD& m)
{
    for (int i = 0; i < m.ELementList().Count(); ++i)
        m.ELementList()[i].Handle = uint32_t(i + 1);
}

} // namespace

TEST(PelliskModel, LayerTopsAndStationHeights)
{
    TLayerList list = Layers({{"A", 1}, {"B", 2}, {"C", 0.5}}, 10);
    list.CalculateEveryLayerTopH();
    EXPECT_DOUBLE_EQ(list[0].TopH, 10);
    EXPECT_DOUBLE_EQ(list[1].TopH, 9);
    EXPECT_DOUBLE_EQ(list[2].TopH, 7);
    EXPECT_EQ(list.GetLayerByName(QStringLiteral("B")), &list[1]);
    EXPECT_EQ(list.GetLayerByName(QStringLiteral("b")), nullptr);

    PelliskServices s;
    s.Bridge->KList << Entry(QStringLiteral("K9+999"), 0)                                     // 3: no height
                    << Entry(QStringLiteral("K1+000"), 0, true, 1, QStringLiteral("K1+200"))  // 4: mean
                    << Entry(QStringLiteral("K1+000"), 0, true, 2, QStringLiteral("K1+200"))  // 5: K2
                    << Entry(QStringLiteral("K1+000"), 0, true, 7, QStringLiteral("K1+200"))  // 6: none
                    << Entry(QStringLiteral("K1+100"), 0, true, 0, QStringLiteral("K1+200")); // 7: K1
    TExportACAD m(QUuid::createUuid(), QStringLiteral("ExportACAD"));
    m.SpliteClosedOlines(s.Structure());
    ASSERT_TRUE(m.HasVerSec());
    const struct
    {
        int station;
        double expected;
    } cases[] = {{0, 52.5}, {1, 62.5}, {3, 2.5}, {4, 62.5}, {5, 72.5}, {6, 2.5}, {7, 62.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(m.CalculateTopH(c.station, 2.5), c.expected) << c.station;

    // Without an active vertical section the difference alone is the top.
    s.VerSec->HasActive = false;
    m.SpliteClosedOlines(s.Structure());
    EXPECT_FALSE(m.HasVerSec());
    EXPECT_DOUBLE_EQ(m.CalculateTopH(1, 2.5), 2.5);
}

TEST(PelliskModel, ElementsLayersAndPairs)
{
    PelliskServices s;
    TExportACAD m(QUuid::createUuid(), QStringLiteral("ExportACAD"));
    m.SpliteClosedOlines({});
    EXPECT_EQ(m.ELementList().Count(), 0);
    EXPECT_TRUE(s.Bridge->Loaded.isEmpty()); // an empty object is not loaded

    m.SpliteClosedOlines(s.Structure());
    EXPECT_EQ(s.Bridge->Loaded.size(), 2);
    ASSERT_EQ(m.ELementList().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const TElement& e = m.ELementList()[i];
        EXPECT_DOUBLE_EQ(TOlinesHelper::GetLimit(e.TopSec).Left, 3.0 * i); // in the outline's order
        EXPECT_EQ(e.EleType, 0);
        EXPECT_TRUE(e.LayerName.isEmpty());
        EXPECT_EQ(e.TopSec.size(), 5);
        EXPECT_EQ(e.TopSec[1].LineColor, kNoLayerColor);
        EXPECT_EQ(e.TopSec[1].LineStyle, psSolid);
    }
    NumberElements(m);
    m.LayerList() = Layers({{"桥面", 1}, {"梁", 2}}, 10);
    m.MoveELementToLayer(1, 0);
    m.MoveELementToLayer(2, QStringLiteral("梁"));
    m.MoveELementToLayer(3, QStringLiteral("无此层")); // nothing
    EXPECT_EQ(m.ELementList()[0].LayerName, QStringLiteral("桥面"));
    EXPECT_EQ(m.ELementList()[0].TopSec[1].LineColor, 0x0000FF);
    EXPECT_EQ(m.ELementList()[1].LayerName, QStringLiteral("梁"));
    EXPECT_TRUE(m.ELementList()[2].LayerName.isEmpty());

    // "其他" takes the element out of its layer.
    m.MoveELementToLayer(2, -1);
    EXPECT_TRUE(m.ELementList()[1].LayerName.isEmpty());
    EXPECT_EQ(m.ELementList()[1].TopSec[1].LineColor, kNoLayerColor);
    EXPECT_FALSE(m.IsInLayer(m.ELementList()[1]));

    // Pairing: element 3's outline becomes element 1's dashed bottom section.
    const TOLines third = m.ELementList()[2].TopSec;
    m.DimElementDoubleSec(1, 99); // a missing element: nothing
    EXPECT_EQ(m.ELementList().Count(), 3);
    m.DimElementDoubleSec(1, 3);
    ASSERT_EQ(m.ELementList().Count(), 2);
    TElement& pair = m.ELementList()[0];
    EXPECT_EQ(pair.EleType, 1);
    EXPECT_EQ(pair.BottomSec[1].Points[0].X, third[1].Points[0].X);
    EXPECT_EQ(pair.BottomSec[1].LineStyle, psDash);
    EXPECT_EQ(pair.Data().size(), 9);
    m.ExchangeDoubleSec(1);
    EXPECT_EQ(pair.TopSec[1].Points[0].X, third[1].Points[0].X);
    EXPECT_EQ(pair.TopSec[1].LineStyle, psSolid);
    EXPECT_EQ(pair.BottomSec[1].LineStyle, psDash);

    // A layer list change recolours by name; a vanished layer leaves blue.
    m.LayerList()[0].Color = 0x00FF00;
    m.OnLayerListChange();
    EXPECT_EQ(pair.TopSec[1].LineColor, 0x00FF00);
    EXPECT_EQ(pair.BottomSec[1].LineColor, 0x00FF00);
    m.LayerList() = Layers({{"梁", 2}}, 10);
    m.OnLayerListChange();
    EXPECT_EQ(pair.TopSec[1].LineColor, kNoLayerColor);
    EXPECT_FALSE(m.IsInLayer(pair));
}

TEST(PelliskModel, OneStationExportsTheLayeredElements)
{
    PelliskServices s;
    TRecordingExporterService& rec = s.Recorder();
    TExportACAD m(QUuid::createUuid(), QStringLiteral("ExportACAD"));
    m.SpliteClosedOlines(s.Structure());
    NumberElements(m);
    m.LayerList() = Layers({{"A", 1}, {"B", 2}}, 10);
    m.MoveELementToLayer(1, 0);
    m.MoveELementToLayer(2, 1);
    m.MoveELementToLayer(3, 1);
    m.DimElementDoubleSec(2, 3); // one element of two sections in layer B
    m.SetTopH(10);
    ASSERT_TRUE(m.ExportACAD(1));
    EXPECT_EQ(s.Bridge->SetStations, QList<int>{1});
    ASSERT_EQ(rec.Elements.size(), 1);
    const QList<TExportACAD3D::TElement>& els = rec.Elements[0];
    ASSERT_EQ(els.size(), 2);
    EXPECT_EQ(els[0].Name, QStringLiteral("A"));
    EXPECT_EQ(els[0].ElementType, 1);
    EXPECT_DOUBLE_EQ(els[0].StartPoint.Z, 9);
    EXPECT_DOUBLE_EQ(els[0].EndPoint.Z, 10);
    EXPECT_EQ(els[1].Name, QStringLiteral("B"));
    EXPECT_EQ(els[1].ElementType, 2); // the pair, once
    EXPECT_DOUBLE_EQ(els[1].StartPoint.Z, 7);
    EXPECT_DOUBLE_EQ(els[1].EndPoint.Z, 9);
    // Placed at station 1: moved by 100.
    EXPECT_DOUBLE_EQ(TOlinesHelper::GetLimit(els[0].LeftSection).Left, 100);
    EXPECT_DOUBLE_EQ(TOlinesHelper::GetLimit(els[1].LeftSection).Left, 103);
    EXPECT_DOUBLE_EQ(TOlinesHelper::GetLimit(els[1].RightSection).Left, 106);

    // Layer A swept from 9 to 10, the pair of layer B lofted from its top
    // section at 7 to its bottom section at 9, both placed at station 1.
    const QString golden = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<Tarvola_ACAD Version="1.0.0.1" Tarvola_Ver="1.0.0.1" UpdateScreen="True">
 <View Name="设置西南视口">
  <Direction X="-1" Y="-1" Z="1"/>
 </View>
 <Element Name="A" ElementType="1" SecIsFrontToBack="True" ProjectionPlane="1" YAngle="0" StartPointX="0" StartPointY="0" StartPointZ="9" EndPointX="0" EndPointY="0" EndPointZ="10">
  <Section>
   <Part>
    <PloyLine Operate="Union">
     <Point X="101" Y="0" B="0"/>
     <Point X="100" Y="0" B="0"/>
     <Point X="100" Y="1" B="0"/>
     <Point X="101" Y="1" B="0"/>
    </PloyLine>
   </Part>
  </Section>
 </Element>
 <Element Name="B" ElementType="2" SecIsFrontToBack="True" ProjectionPlane="1" YAngle="0" StartPointX="0" StartPointY="0" StartPointZ="7" EndPointX="0" EndPointY="0" EndPointZ="9">
  <Section>
   <Part>
    <PloyLine Operate="Union">
     <Point X="104" Y="0" B="0"/>
     <Point X="103" Y="0" B="0"/>
     <Point X="103" Y="1" B="0"/>
     <Point X="104" Y="1" B="0"/>
    </PloyLine>
   </Part>
  </Section>
  <Section>
   <Part>
    <PloyLine Operate="Union">
     <Point X="107" Y="0" B="0"/>
     <Point X="106" Y="0" B="0"/>
     <Point X="106" Y="1" B="0"/>
     <Point X="107" Y="1" B="0"/>
    </PloyLine>
   </Part>
  </Section>
 </Element>
 <View Name="全显" Action="ZoomExtents"/>
</Tarvola_ACAD>
)");
    EXPECT_EQ(QString(rec.Documents[0]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), golden);

    // A station the structure cannot take raises its message; nothing runs.
    s.Bridge->FailingStation = 2;
    try {
        m.ExportACAD(2);
        ADD_FAILURE();
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("给定桩号超出路线范围"));
    }
    EXPECT_EQ(rec.Documents.size(), 1);
}

TEST(PelliskModel, AllStationsExportIntoOneDocument)
{
    PelliskServices s;
    TRecordingExporterService& rec = s.Recorder();
    TExportACAD m(QUuid::createUuid(), QStringLiteral("ExportACAD"));
    m.SpliteClosedOlines(s.Structure());
    NumberElements(m);
    m.LayerList() = Layers({{"A", 1}}, 0);
    m.MoveELementToLayer(1, 0); // elements 2 and 3 have no layer: not exported
    ASSERT_TRUE(m.ExportACAD(0.5));
    EXPECT_EQ(s.Bridge->SetStations, (QList<int>{1, 2}));
    ASSERT_EQ(rec.Documents.size(), 1);
    EXPECT_EQ(rec.Documents[0].count(QStringLiteral("<View ")), 2);
    const QList<TExportACAD3D::TElement>& els = rec.Elements[0];
    ASSERT_EQ(els.size(), 2);
    EXPECT_DOUBLE_EQ(els[0].EndPoint.Z, 60.5);
    EXPECT_DOUBLE_EQ(els[1].EndPoint.Z, 70.5);
    EXPECT_DOUBLE_EQ(els[1].StartPoint.Z, 69.5);

    // A structure without a station table exports its own placement.
    s.Bridge->KList = s.Bridge->KList.mid(0, 1);
    s.Bridge->SetStations.clear();
    ASSERT_TRUE(m.ExportACAD(0.5));
    EXPECT_EQ(s.Bridge->SetStations, QList<int>{0});
    EXPECT_DOUBLE_EQ(rec.Elements[1][0].EndPoint.Z, 50.5);
}

TEST(PelliskModel, MissingServicesAreNamed)
{
    const struct
    {
        bool bridge, verSec;
        const char* message;
    } cases[] = {{false, true, "没找到BridgeCulvert接口"}, {true, false, "没找到VerticalSection接口"}};
    for (const auto& c : cases) {
        PelliskServices s(c.bridge, c.verSec);
        try {
            TExportACAD m(QUuid::createUuid(), QStringLiteral("ExportACAD"));
            ADD_FAILURE() << c.message;
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
    PelliskServices s;
    TExportACAD m(QUuid::createUuid(), QStringLiteral("ExportACAD"));
    m.SpliteClosedOlines(s.Structure());
    try {
        m.ExportACAD(0);
        ADD_FAILURE();
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("未找到服务") + PATH_ExportACAD3D);
    }
}

TEST(PelliskLayerEditor, RowsAreCheckedBeforeTheListIsReplaced)
{
    MessageRecorder rec;
    TLayerList list = Layers({{"A", 1}, {"B", 0.5}}, 10);
    int confirmed = 0;
    TfrmLayerEdit editor(list, [&] { ++confirmed; });
    QTableWidget& g = *editor.Grid();
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(editor.CountEdit()->value(), 2);
    EXPECT_EQ(g.item(0, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(g.item(0, 2)->text(), QStringLiteral("1.000"));
    EXPECT_EQ(g.item(1, 2)->text(), QStringLiteral(".500"));
    EXPECT_EQ(g.item(0, 3)->text(), QStringLiteral("clRed"));

    // The spin edit sets the rows; a new row is red.
    editor.CountEdit()->setValue(3);
    ASSERT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.item(2, 0)->text(), QStringLiteral("3"));
    EXPECT_EQ(g.item(2, 3)->text(), QStringLiteral("clRed"));
    g.item(2, 3)->setText(QString());
    EXPECT_EQ(g.item(2, 3)->text(), QStringLiteral("clRed"));

    const struct
    {
        const char* name;
        const char* height;
        const char* colour;
        const char* message;
    } refused[] = {
        {"C", "abc", "clRed", "第3行2列\"abc\"不是一个数值，请修改！"},
        {"C", "2", "红色", "第3行3列\"红色\"不是一个颜色值，请修改！"},
        {"A", "2", "clBlue", "\"A\"层已经存在，请修改其名称！"},
        {"", "2", "clBlue", "第3行1列的层名称为空，请修改！"},
    };
    for (const auto& r : refused) {
        g.item(2, 1)->setText(QString::fromUtf8(r.name));
        g.item(2, 2)->setText(QString::fromUtf8(r.height));
        g.item(2, 3)->setText(QString::fromUtf8(r.colour));
        rec.clear();
        EXPECT_FALSE(editor.Confirm());
        EXPECT_EQ(rec.lastText(), QString::fromUtf8(r.message));
        // The model keeps its layers and the editor its rows.
        ASSERT_EQ(list.Count(), 2);
        EXPECT_EQ(list[1].Name, QStringLiteral("B"));
        EXPECT_EQ(g.rowCount(), 3);
        EXPECT_EQ(confirmed, 0);
    }

    g.item(2, 1)->setText(QStringLiteral("C"));
    g.item(2, 3)->setText(QStringLiteral("$00FF0000"));
    g.setCurrentCell(0, 1);
    editor.InsertRow();
    g.item(0, 1)->setText(QStringLiteral("顶"));
    g.item(0, 2)->setText(QStringLiteral("0.25"));
    EXPECT_EQ(g.item(3, 0)->text(), QStringLiteral("4"));
    EXPECT_EQ(editor.CountEdit()->value(), 4);
    ASSERT_TRUE(editor.Confirm());
    EXPECT_EQ(editor.result(), 1);
    EXPECT_EQ(confirmed, 1);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list[0].Name, QStringLiteral("顶"));
    EXPECT_EQ(list[0].Color, 0x0000FF);
    EXPECT_EQ(list[3].Name, QStringLiteral("C"));
    EXPECT_DOUBLE_EQ(list[3].Height, 2);
    EXPECT_EQ(list[3].Color, 0xFF0000);
    EXPECT_DOUBLE_EQ(list.TopH(), 10);
}

TEST(PelliskTab, LayersSelectionAndContextMenu)
{
    PelliskServices s;
    TfrmBdgCvtExportACAD3D tab;
    ASSERT_TRUE(tab.CanUse());
    tab.resize(600, 400);
    tab.show();
    tab.InitOlines(s.Structure());
    EXPECT_EQ(tab.GetDockCaption(), QStringLiteral("AutoCAD三维"));
    ASSERT_EQ(tab.StationBox()->count(), 3);
    EXPECT_EQ(tab.StationBox()->itemText(1), QStringLiteral("1:K1+100-1.5000"));
    EXPECT_EQ(tab.StationBox()->currentIndex(), 0);
    EXPECT_EQ(tab.LayerBox()->count(), 2); // "所有层", "其他"
    EXPECT_EQ(tab.Canvas()->Objects().ObjectList().size(), 3);

    TExportACAD& m = *tab.EptACAD();
    m.LayerList() = Layers({{"A", 1}, {"B", 2}}, 10);
    tab.UpdateLayerList();
    EXPECT_EQ(tab.LayerBox()->itemText(1), QStringLiteral("A"));
    EXPECT_EQ(tab.LayerBox()->itemText(3), QStringLiteral("其他"));
    ASSERT_EQ(tab.MoveMenu()->actions().size(), 3);
    EXPECT_EQ(tab.MoveMenu()->actions()[2]->data().toInt(), -1);

    // Nothing selected: only "清空选择".
    tab.PreparePopupMenu();
    EXPECT_FALSE(tab.MoveMenu()->menuAction()->isVisible());
    EXPECT_FALSE(tab.DoubleSecAction()->isVisible());

    // A window opened to the right picks the enclosed squares only.
    TActionPickSelect& pick = *tab.PickAction();
    auto click = [&](double x, double y, QPoint screen) {
        pick.MouseEvent(nullptr, mkMouseUp, mbLeft, {}, {x, y}, screen);
    };
    click(-0.5, -0.5, {10, 300});
    EXPECT_TRUE(pick.IsDragging());
    pick.MouseEvent(nullptr, mkMouseMove, mbLeft, {}, {4.5, 1.5}, {200, 100});
    EXPECT_EQ(pick.RubberColor(), QColor(Qt::black));
    EXPECT_EQ(pick.RubberStyle(), Qt::SolidLine);
    click(4.5, 1.5, {200, 100});
    EXPECT_FALSE(pick.IsDragging());
    EXPECT_EQ(tab.SelectHandles().size(), 2);
    tab.PreparePopupMenu();
    EXPECT_TRUE(tab.MoveMenu()->menuAction()->isVisible());
    EXPECT_TRUE(tab.DoubleSecAction()->isVisible());
    EXPECT_FALSE(tab.ExchangeAction()->isVisible());

    // Opened to the left it picks what it crosses.
    tab.ClearSelection();
    EXPECT_TRUE(tab.SelectHandles().isEmpty());
    click(6.5, 1.5, {300, 100});
    pick.MouseEvent(nullptr, mkMouseMove, mbLeft, {}, {3.5, -0.5}, {150, 300});
    EXPECT_EQ(pick.RubberColor(), QColor(Qt::red));
    EXPECT_EQ(pick.RubberStyle(), Qt::DashLine);
    click(3.5, -0.5, {150, 300});
    EXPECT_EQ(tab.SelectHandles().size(), 2); // squares 2 and 3
    tab.MoveSelectedToLayer(1);
    EXPECT_EQ(m.ELementList()[1].LayerName, QStringLiteral("B"));
    EXPECT_EQ(m.ELementList()[2].LayerName, QStringLiteral("B"));

    // Showing layer B: its two elements, and its own item hidden.
    tab.LayerBox()->setCurrentIndex(2);
    EXPECT_EQ(tab.Canvas()->Objects().ObjectList().size(), 2);
    EXPECT_FALSE(tab.MoveMenu()->actions()[1]->isVisible());
    EXPECT_EQ(m.ELementList()[0].Handle, 0u);
    // Drawn in the layer's colour (green), none left in the no-layer blue.
    auto pixels = [&](QColor c) {
        const QImage img = tab.Canvas()->GetCanvas();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y) == c;
        return n;
    };
    EXPECT_GT(pixels(QColor(0, 255, 0)), 100);
    EXPECT_EQ(pixels(QColor(0, 0, 255)), 0);

    // Three selected: no pairing; pairing two, then swapping the pair.
    click(3, 0.5, {});
    click(6, 0.5, {});
    ASSERT_EQ(tab.SelectHandles().size(), 2);
    tab.PreparePopupMenu();
    ASSERT_TRUE(tab.DoubleSecAction()->isVisible());
    tab.DefineDoubleSec();
    ASSERT_EQ(m.ELementList().Count(), 2);
    EXPECT_EQ(m.ELementList()[1].EleType, 1);
    EXPECT_EQ(tab.Canvas()->Objects().ObjectList().size(), 1);
    click(3, 0.5, {});
    ASSERT_EQ(tab.SelectHandles().size(), 1);
    tab.PreparePopupMenu();
    EXPECT_TRUE(tab.ExchangeAction()->isVisible());
    EXPECT_FALSE(tab.DoubleSecAction()->isVisible());
    tab.ExchangeSec();
    EXPECT_DOUBLE_EQ(TOlinesHelper::GetLimit(m.ELementList()[1].TopSec).Left, 6);

    // Moved to "其他": out of layer B, shown under "其他".
    click(3, 0.5, {});
    ASSERT_EQ(tab.SelectHandles().size(), 1);
    tab.MoveSelectedToLayer(-1);
    EXPECT_EQ(tab.Canvas()->Objects().ObjectList().size(), 0);
    tab.LayerBox()->setCurrentIndex(3);
    EXPECT_EQ(tab.Canvas()->Objects().ObjectList().size(), 2);
    EXPECT_FALSE(tab.MoveMenu()->actions()[2]->isVisible());
}

TEST(PelliskTab, ExportControls)
{
    MessageRecorder msgs;
    PelliskServices s;
    TRecordingExporterService& rec = s.Recorder();
    TfrmBdgCvtExportACAD3D tab;
    tab.show();
    tab.InitOlines(s.Structure());
    TExportACAD& m = *tab.EptACAD();
    m.LayerList() = Layers({{"A", 1}}, 0);
    m.ELementList()[0].LayerName = QStringLiteral("A");
    EXPECT_EQ(tab.TopLabel()->text(), QStringLiteral("顶层标高："));

    // Given top at the chosen station.
    tab.StationBox()->setCurrentIndex(2);
    tab.TopEdit()->setText(QStringLiteral("12.5"));
    ASSERT_TRUE(tab.ExportClick());
    EXPECT_DOUBLE_EQ(rec.Elements.last()[0].EndPoint.Z, 12.5);
    // From the vertical section plus the difference.
    tab.AutoTopBox()->setChecked(true);
    EXPECT_EQ(tab.TopLabel()->text(), QStringLiteral("纵断面高差："));
    tab.TopEdit()->setText(QStringLiteral("-1"));
    ASSERT_TRUE(tab.ExportClick());
    EXPECT_DOUBLE_EQ(rec.Elements.last()[0].EndPoint.Z, 69);
    // All stations hide the station choice.
    tab.AutoTopBox()->setChecked(false);
    tab.AllStationsBox()->setChecked(true);
    EXPECT_TRUE(tab.AutoTopBox()->isChecked());
    EXPECT_FALSE(tab.StationBox()->isVisible());
    ASSERT_TRUE(tab.ExportClick());
    EXPECT_EQ(rec.Elements.last().size(), 2);
    EXPECT_EQ(rec.Documents.size(), 3);

    msgs.clear();
    tab.TopEdit()->setText(QStringLiteral("十"));
    EXPECT_FALSE(tab.ExportClick());
    EXPECT_EQ(msgs.entries().size(), 1);
    EXPECT_EQ(rec.Documents.size(), 3);

    // The layer editor from "编辑层...": confirmed rows reach the tab.
    QTimer::singleShot(0, [] {
        auto* editor = dynamic_cast<TfrmLayerEdit*>(QApplication::activeModalWidget());
        if (!editor)
            return;
        editor->SetRowCount(2);
        editor->Grid()->item(1, 1)->setText(QStringLiteral("B"));
        editor->Grid()->item(1, 2)->setText(QStringLiteral("3"));
        editor->Confirm();
    });
    EXPECT_EQ(tab.EditLayers(), 1);
    EXPECT_EQ(tab.LayerBox()->count(), 4);
    EXPECT_EQ(m.LayerList().Count(), 2);
}

TEST(PelliskTab, WithoutVerticalSectionTheTopIsGiven)
{
    PelliskServices s;
    s.VerSec->HasActive = false;
    TfrmBdgCvtExportACAD3D tab;
    tab.InitOlines(s.Structure());
    EXPECT_FALSE(tab.AutoTopBox()->isChecked());
    EXPECT_FALSE(tab.AutoTopBox()->isEnabled());
    EXPECT_EQ(tab.HintLabel()->text(), QStringLiteral("提示：当前工程没有纵断面，不能进行顶层标高自动计算！"));

    // A structure the placement service refuses: its message, an empty page.
    MessageRecorder msgs;
    s.Bridge->FailLoad = true;
    TfrmBdgCvtExportACAD3D refused;
    refused.InitOlines(s.Structure());
    EXPECT_EQ(msgs.lastText(), QStringLiteral("不是桥涵结构物"));
    EXPECT_EQ(refused.EptACAD()->ELementList().Count(), 0);
    EXPECT_EQ(refused.Canvas()->Objects().ObjectList().size(), 0);
}

// The module's form service docked into a host's page, the way the
// structure editor docks every service under "/Services/Survey/BdgCvtPlugins",
// and its export written through the tools plug-in into the export folder.
class PelliskDock : public KestrinTest
{
protected:
    // Docks every page service of the folder into the tab widget; returns
    // the number of pages made.
    int DockPages(QTabWidget& tabs, const TOLines& olines)
    {
        const TQServicePtr folder = GetServiceByPath(QStringLiteral("/Services/Survey/BdgCvtPlugins"));
        auto* services = dynamic_cast<TQServices*>(folder.get());
        if (!services)
            return 0;
        int n = 0;
        for (int i = 0; i < services->Count(); ++i) {
            const TQServicePtr service = services->Item(i);
            const auto form = Supports<IQFormService>(service);
            if (!form)
                continue;
            auto* page = new QWidget;
            const int index = tabs.addTab(page, QString());
            if (const auto dock = Supports<ITarvolaDockForm>(service))
                tabs.setTabText(index, dock->GetDockCaption());
            if (const auto init = Supports<ITarvolaFormInit>(service))
                init->InitOlines(olines);
            form->DockTo(page);
            ++n;
        }
        return n;
    }
};

TEST_F(PelliskDock, TheTabDocksAndExportsThroughTheToolsPlugin)
{
    QTemporaryDir dir;
    SetExportFolder(dir.path());
    const TAcadRegistryScope registry(dir.filePath(QStringLiteral("registry")));
    PelliskServices s;
    QTabWidget tabs;
    ASSERT_EQ(DockPages(tabs, s.Structure()), 1);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("AutoCAD三维"));
    tabs.resize(700, 500);
    tabs.show();
    auto* layer = tabs.widget(0)->findChild<QComboBox*>(QStringLiteral("cbbLayer"));
    auto* stations = tabs.widget(0)->findChild<QComboBox*>(QStringLiteral("cbbK"));
    ASSERT_TRUE(layer && stations);
    EXPECT_EQ(stations->count(), 3);
    EXPECT_EQ(layer->itemText(0), QStringLiteral("所有层"));
    auto* canvas = tabs.widget(0)->findChild<TJwDraw*>(QStringLiteral("JwDraw1"));
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->Objects().ObjectList().size(), 3);

    // Through the page's own export: no layer yet, so only the views.
    auto* exportButton = [&] {
        for (auto* b : tabs.widget(0)->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("输出AutoCAD"))
                return b;
        return static_cast<QPushButton*>(nullptr);
    }();
    ASSERT_TRUE(exportButton);
    MessageRecorder msgs;
    exportButton->click();
    const QStringList xml = QDir(dir.path()).entryList({QStringLiteral("*.xml")});
    ASSERT_EQ(xml.size(), 1) << msgs.lastText().toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.scr")}).size(), 1);
    QFile f(dir.filePath(xml[0]));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString doc = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(doc.contains(QStringLiteral("设置西南视口")));
    EXPECT_FALSE(doc.contains(QStringLiteral("<Element")));
    SetExportFolder(QString());
}

// Every page the structure editor docks, opened on a tab of its own as the
// user does: its drawings show the structure fitted to their shown size, and
// Escape on the page leaves it standing (it reaches the window instead).
TEST_F(PelliskDock, EveryDockedPageSurvivesEscapeAndOpensFitted)
{
    PelliskServices s;
    QDialog editor;
    auto* tabs = new QTabWidget(&editor);
    (new QVBoxLayout(&editor))->addWidget(tabs);
    tabs->addTab(new QWidget, QStringLiteral("基本"));
    ASSERT_GE(DockPages(*tabs, s.Structure()), 1);
    editor.resize(800, 600);
    int editorResult = -1;
    QObject::connect(&editor, &QDialog::finished, [&](int r) { editorResult = r; });
    editor.show();
    QApplication::processEvents();
    int drawingsSeen = 0;
    for (int i = 1; i < tabs->count(); ++i) {
        const QString caption = tabs->tabText(i);
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        QWidget* page = tabs->widget(i);
        auto* form = page->findChild<QDialog*>();
        ASSERT_TRUE(form) << caption.toStdString();
        // The control declares no meta-object of its own: found by its type.
        QList<TJwDraw*> drawings;
        for (QWidget* w : page->findChildren<QWidget*>())
            if (auto* d = dynamic_cast<TJwDraw*>(w))
                drawings << d;
        drawingsSeen += int(drawings.size());
        for (TJwDraw* d : drawings) {
            const QRect drawn = DrawnExtent(d->GetCanvas());
            EXPECT_TRUE(FillsPicture(drawn, d->size(), 20))
                << caption.toStdString() << ": drawn " << drawn.width() << "x" << drawn.height() << " in " << d->width()
                << "x" << d->height();
        }
        editor.show();
        editorResult = -1;
        QWidget* focus = drawings.isEmpty() ? static_cast<QWidget*>(form) : drawings.first();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(form->isHidden()) << caption.toStdString() << ": the page is left blank";
        EXPECT_EQ(editorResult, int(QDialog::Rejected)) << caption.toStdString();
        EXPECT_EQ(tabs->count() > i ? tabs->widget(i) : nullptr, page) << caption.toStdString();
    }
    EXPECT_GT(drawingsSeen, 0);
}

TEST_F(PelliskDock, WithoutTheHostServicesTheTabClosesItself)
{
    MessageRecorder msgs;
    PelliskServices s(false, true);
    QTabWidget tabs;
    ASSERT_EQ(DockPages(tabs, s.Structure()), 1);
    ASSERT_FALSE(msgs.entries().isEmpty());
    EXPECT_EQ(msgs.entries()[0].text, QStringLiteral("没找到BridgeCulvert接口"));
    EXPECT_EQ(msgs.entries()[0].flags, MB_OK | MB_ICONERROR);
    tabs.show();
    for (int i = 0; i < 5 && tabs.count() > 0; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete), QTest::qWait(10);
    EXPECT_EQ(tabs.count(), 0);
}

// The docked tab with a layer made in its layer editor, the three squares
// window-picked onto it and the chosen station's top typed: the DXF written
// through the tools plug-in, read here from its group codes, holds the three
// unit squares placed 100 along X at station 1 and swept over the layer's
// 2 m below the top at 12.5.
TEST_F(PelliskDock, TheLayeredSquaresReachTheDxf)
{
    QTemporaryDir dir;
    SetExportFolder(dir.path());
    const TAcadRegistryScope registry(dir.filePath(QStringLiteral("registry")));
    PelliskServices s;
    QTabWidget tabs;
    ASSERT_EQ(DockPages(tabs, s.Structure()), 1);
    tabs.resize(700, 500);
    tabs.show();
    auto* tab = tabs.widget(0)->findChild<TfrmBdgCvtExportACAD3D*>();
    ASSERT_TRUE(tab);
    QTimer::singleShot(0, [] {
        auto* editor = dynamic_cast<TfrmLayerEdit*>(QApplication::activeModalWidget());
        if (!editor)
            return;
        editor->SetRowCount(1);
        editor->Grid()->item(0, 1)->setText(QStringLiteral("A"));
        editor->Grid()->item(0, 2)->setText(QStringLiteral("2"));
        editor->Confirm();
    });
    QPushButton* editButton = nullptr;
    QPushButton* exportButton = nullptr;
    for (auto* b : tabs.widget(0)->findChildren<QPushButton*>()) {
        if (b->text().startsWith(QStringLiteral("编辑层")))
            editButton = b;
        if (b->text() == QStringLiteral("输出AutoCAD"))
            exportButton = b;
    }
    ASSERT_TRUE(editButton && exportButton);
    editButton->click();
    ASSERT_EQ(tab->EptACAD()->LayerList().Count(), 1);
    TActionPickSelect& pick = *tab->PickAction();
    pick.MouseEvent(nullptr, mkMouseUp, mbLeft, {}, {-0.5, -0.5}, {10, 300});
    pick.MouseEvent(nullptr, mkMouseMove, mbLeft, {}, {7.5, 1.5}, {400, 100});
    pick.MouseEvent(nullptr, mkMouseUp, mbLeft, {}, {7.5, 1.5}, {400, 100});
    ASSERT_EQ(tab->SelectHandles().size(), 3);
    tab->PreparePopupMenu();
    ASSERT_FALSE(tab->MoveMenu()->actions().isEmpty());
    tab->MoveMenu()->actions()[0]->trigger();
    tab->StationBox()->setCurrentIndex(1);
    tab->TopEdit()->clear();
    QTest::keyClicks(tab->TopEdit(), QStringLiteral("12.5"));
    MessageRecorder msgs;
    exportButton->click();
    const QStringList dxfs = QDir(dir.path()).entryList({QStringLiteral("*.dxf")});
    ASSERT_EQ(dxfs.size(), 1) << msgs.lastText().toStdString();
    QFile f(dir.filePath(dxfs[0]));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = f.readAll().split('\n');
    QString entity;
    double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
    QList<std::array<std::array<double, 3>, 4>> faces;
    for (qsizetype i = 0; i + 1 < rows.size(); i += 2) {
        const int code = rows[i].trimmed().toInt();
        const QByteArray value = rows[i + 1].trimmed();
        if (code == 0) {
            entity = QString::fromLatin1(value);
            if (entity == QLatin1String("3DFACE"))
                faces.append(std::array<std::array<double, 3>, 4>{});
        } else if (entity == QLatin1String("3DFACE") && code >= 10 && code <= 33) {
            const int axis = code / 10 - 1;
            faces.last()[code % 10][axis] = value.toDouble();
            lo[axis] = std::min(lo[axis], value.toDouble());
            hi[axis] = std::max(hi[axis], value.toDouble());
        }
    }
    // Three boxes of four side faces, each face 1 m wide and 2 m high.
    ASSERT_EQ(faces.size(), 12);
    for (const auto& q : faces) {
        double d1[3], d2[3];
        for (int a = 0; a < 3; ++a) {
            d1[a] = q[2][a] - q[0][a];
            d2[a] = q[3][a] - q[1][a];
        }
        const double area =
            std::hypot(d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2], d1[0] * d2[1] - d1[1] * d2[0]) / 2;
        EXPECT_NEAR(area, 2, 1e-9);
    }
    // Station 1 moves the squares 100 along X; the layer hangs from the top.
    EXPECT_NEAR(lo[0], 100, 1e-9);
    EXPECT_NEAR(hi[0], 107, 1e-9);
    EXPECT_NEAR(lo[1], 0, 1e-9);
    EXPECT_NEAR(hi[1], 1, 1e-9);
    EXPECT_NEAR(lo[2], 10.5, 1e-9);
    EXPECT_NEAR(hi[2], 12.5, 1e-9);
    SetExportFolder(QString());
}
