// The beam template form and the girder profile form opened through the
// object dispatcher: template names, the dialog kept open on a refusal,
// the section replacement answered No, arrows, the plan length check, the
// girder segments with their end sections as line-format text, and the
// missing tools services.
#include "DispatchedFormFixture.h"
#include "EndSectionTextDouble.h"

#include "templates/BeamZDMFram.h"
#include "templates/BridgeZdmFm.h"
#include "templates/BridgeZdmP.h"
#include "templates/TLLTMBFrm.h"
#include "templates/TieLuLiangTiMoBanP.h"
#include "tempsupport/BeamZDM.h"

#include "cad/ExportACAD3D.h"
#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "objects/ObjectUtils.h"
#include "project/GouJianLookup.h"
#include "forms/JwGridP.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "table/DrawGridP.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTableWidget>

namespace {

TOLines Named(TOLines t, const QString& name, double dx)
{
    t = MoveOlinesByOffset(t, dx, 0);
    Parse(t[1].lineStr, QStringLiteral("MBName="), name);
    return t;
}

QStringList Texts()
{
    QStringList l;
    for (const auto& e : MessageRecorder::current()->entries())
        l.append(e.text);
    return l;
}

class BeamTemplateForm : public DispatchedFormTest<TTLLTMBFrm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest::SetUp();
        SetShownPageObjectsSource([](int kind) { return GetMylinesOlinesSetOfUseType(kind); });
        reference = LoadGouJianOlinesFromPage(10, kBeamBodyTemplateKind);
        ASSERT_GT(reference.size(), 1);
    }
    void TearDown() override
    {
        SetShownPageObjectsSource({});
        DispatchedFormTest::TearDown();
    }
    TOLines reference;
};

TEST_F(BeamTemplateForm, NamesOfOtherTemplatesAreRefusedAndTheEditsKept)
{
    AppendOlinesToMylines(Named(reference, QStringLiteral("A"), 0));
    AppendOlinesToMylines(Named(reference, QStringLiteral("B"), 200));
    TOLines copy = Named(reference, QStringLiteral("C"), 400);
    Parse(copy[1].lineStr, QStringLiteral("TYP="), QStringLiteral("100"));
    AppendOlinesToMylines(copy);
    bool opened = false;
    OpenKind(kBeamBodyTemplateKind, [&](TTLLTMBFrm& fm) {
        opened = true;
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("A"));
        EXPECT_EQ(fm.AdvStringGrid1->item(0, 0)->text(), QStringLiteral("4.5"));
        fm.Edit1->setText(QStringLiteral("B"));
        fm.AdvStringGrid1->item(0, 1)->setText(QStringLiteral("0.75"));
        EXPECT_FALSE(fm.Button1Click());
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("名称：B\r在该工程中已经存在，请选择其他名称！")});
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("B"));
        EXPECT_EQ(fm.AdvStringGrid1->item(0, 1)->text(), QStringLiteral("0.75"));
        fm.Edit1->clear();
        EXPECT_FALSE(fm.Button1Click());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("模板名称不能为空,请选择其他名称！"));
        // A placed copy never blocks a name; the form's own name is accepted.
        fm.Edit1->setText(QStringLiteral("C"));
        EXPECT_TRUE(fm.Button1Click());
    });
    EXPECT_TRUE(opened);
    const TOLinesSet templates = GetMylinesOlinesSetOfUseType(kBeamBodyTemplateKind);
    ASSERT_EQ(templates.size(), 4);
    const TOLines& saved = templates.last();
    EXPECT_EQ(GetString(saved[1].lineStr, QStringLiteral("MBName=")), QStringLiteral("C"));
    EXPECT_DOUBLE_EQ(GetDouble(saved[1].lineStr, QStringLiteral("LTPM_B="), 0), 0.75);
    EXPECT_EQ(BeamTemplateSection(saved).size(), BeamTemplateSection(reference).size());
    EXPECT_EQ(TBeamZDM::GetSegOlinesSet(BeamTemplateProfile(saved)).size(), 7);

    // Its own unchanged name saves too.
    OpenKind(kBeamBodyTemplateKind, [&](TTLLTMBFrm& fm) { EXPECT_TRUE(fm.Button1Click()); });
}

TEST_F(BeamTemplateForm, ArrowsAndTheSectionReplacement)
{
    AppendOlinesToMylines(Named(reference, QStringLiteral("A"), 0));
    const TUserDefRect box = TOlinesHelper::GetLimit(reference);
    // A frame around the template with two section objects in it.
    TOLines frame =
        CreateRectOlines({box.Left - 5, box.Bottom - 30}, box.Right - box.Left + 10, box.Top - box.Bottom + 40);
    for (qsizetype i = 1; i < frame.size(); ++i)
        frame[i].LineGroupUseType = kRectangleKind;
    AppendOlinesToMylines(frame);
    OpenKind(kBeamBodyTemplateKind, [&](TTLLTMBFrm& fm) {
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.BeamZDMFram1Button8Click());
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("框选范围内没有箭头线")});
        EXPECT_EQ(MessageRecorder::current()->entries()[0].caption, QStringLiteral("Tarvola 2017"));
        EXPECT_EQ(fm.result(), 0);
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.Button4Click());
        EXPECT_EQ(Texts(),
                  QStringList{QStringLiteral("矩形框中只能有一个截面对象，多于一个或没有不能替换，操作失败！")});
        // An open section cannot be split: No keeps the old section in the
        // form and in the calculator.
        TOLines open{TLine(), GetLineFromTwoPoint({box.Left, box.Bottom - 20}, {box.Left + 4, box.Bottom - 20}),
                     GetLineFromTwoPoint({box.Left + 4, box.Bottom - 20}, {box.Left + 4, box.Bottom - 22})};
        for (qsizetype i = 1; i < open.size(); ++i)
            open[i].LineGroupUseType = kSectionKind;
        AppendOlinesToMylines(open);
        const TOLines before = fm.SecOlines;
        MessageRecorder::current()->clear();
        MessageRecorder::current()->queueAnswer(IDNO);
        fm.Button4Click();
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("梁体截面分离错误，是否采用等截面？")});
        EXPECT_EQ(fm.SecOlines.size(), before.size());
        EXPECT_EQ(fm.BeamZDM().SectionOlines().size(), before.size());
        EXPECT_FALSE(fm.BeamZDM().IsEqualSec());
    });
}

TEST_F(BeamTemplateForm, AnUnsplittableSectionOpensOnlyAsEqualSection)
{
    TOLines t = BeamTemplateProfile(reference);
    for (TLine l : {GetLineFromTwoPoint({0, -10}, {4, -10}), GetLineFromTwoPoint({4, -10}, {4, -12})}) {
        Parse(l.lineStr, QStringLiteral("LineType="), QStringLiteral("2"));
        l.lsDeleted = true;
        l.LineGroupUseType = kBeamBodyTemplateKind;
        t.append(l);
    }
    AppendOlinesToMylines(t);
    const QString question = QStringLiteral("梁体截面分离错误，是否采用等截面？");
    bool shown = false;
    MessageRecorder::current()->queueAnswer(IDNO);
    OpenKind(kBeamBodyTemplateKind, [&](TTLLTMBFrm&) { shown = true; });
    EXPECT_FALSE(shown);
    EXPECT_EQ(Texts(), QStringList{question});
    EXPECT_EQ(PageObjectOfKind(kBeamBodyTemplateKind).size(), t.size());
    MessageRecorder::current()->clear();
    MessageRecorder::current()->queueAnswer(IDYES);
    OpenKind(kBeamBodyTemplateKind, [&](TTLLTMBFrm& fm) {
        shown = true;
        EXPECT_TRUE(fm.BeamZDMFram1->CheckBox1->isChecked());
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(Texts(), QStringList{question});
}

class GirderProfileForm : public DispatchedFormTest<TBridgeZdmFm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest::SetUp();
        SetShownPageObjectsSource([](int kind) { return GetMylinesOlinesSetOfUseType(kind); });
        // The reference template's profile with its section, framed.
        const TOLinesSet model =
            TTieLuLiangTi::GetBeamZdmOlinesSetOfLTMBLine(LoadGouJianOlinesFromPage(10, kBeamBodyTemplateKind));
        ASSERT_EQ(model.size(), 4);
        profile = model[1];
        section = model[2];
        for (qsizetype i = 1; i < model.size(); ++i)
            AppendOlinesToMylines(model[i]);
    }
    void TearDown() override
    {
        SetShownPageObjectsSource({});
        DispatchedFormTest::TearDown();
    }
    TOLines profile, section;
};

// The tools plug-in's exporter, writing into a folder of the test.
class TWritingExport : public TJwService, public TExportACAD3D
{
public:
    static inline QString folder;
    TWritingExport() : TExportACAD3D(folder) {}
    void* QueryInterface(const QUuid& iid) override
    {
        if (void* p = QueryInterfaceOf<IExportACAD3D>(this, iid))
            return p;
        return TJwService::QueryInterface(iid);
    }
};

// The 3D exporter of the tools plug-in, recording what the form hands it.
class TRecordingExport : public TWritingExport
{
public:
    static inline qsizetype elements = -1;
    static inline QStringList views;
    static inline QString file;
    bool Execute(const QString& aFileName) override
    {
        elements = Elements().size();
        views.clear();
        for (const TView& v : Views())
            views.append(v.Name);
        file = aFileName;
        return true;
    }
};

TEST_F(GirderProfileForm, LineLoadsAndTheModelIn3D)
{
    // One frame around the girder, its section and the load value table.
    const TUserDefRect b = TOlinesHelper::GetLimit(profile);
    ClearMylinesStore();
    AppendOlinesToMylines(profile);
    AppendOlinesToMylines(section);
    TMyDrawGrid g;
    g.SetColCount(2);
    g.SetRowCount(10);
    const QStringList values{"2.5", "2", "3", "0.5", "26", "1.2", "1.4"};
    for (int r = 4; r <= 10; ++r)
        g.SetCells(r, 2, values[r - 4]);
    TOLines table = g.GetGridOlines();
    const TUserDefRect tb = TOlinesHelper::GetLimit(table);
    table = MoveOlinesByOffset(table, b.Left - tb.Left, b.Bottom - 20 - tb.Top);
    for (qsizetype i = 1; i < table.size(); ++i)
        table[i].LineGroupUseType = kStandardLoadTableKind;
    AppendOlinesToMylines(table);
    const TUserDefRect all = TOlinesHelper::GetLimit(GetMylinesOlinesSet().last());
    TOLines frame = CreateRectOlines({std::min(b.Left, all.Left) - 50, std::min(b.Bottom, all.Bottom) - 400},
                                     b.Right - b.Left + 1000, 1000);
    for (qsizetype i = 1; i < frame.size(); ++i)
        frame[i].LineGroupUseType = kRectangleKind;
    AppendOlinesToMylines(frame);

    QTemporaryDir dir;
    TWritingExport::folder = dir.path();
    RegisterServiceClass(QStringLiteral("/Services/Tools/AutoCAD"), QStringLiteral("ExportACAD3D"),
                         JwServiceClass<TRecordingExport>());
    const qsizetype segments = TBeamZDM::GetSegOlinesSet(profile).size() - 1;
    OpenKind(kGirderProfileKind, [&](TBridgeZdmFm& fm) {
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("6"));
        EXPECT_TRUE(fm.Button5Click()) << Texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(TRecordingExport::elements, segments);
        EXPECT_EQ(TRecordingExport::views, (QStringList{QStringLiteral("设置西南视口"), QStringLiteral("全显")}));
        EXPECT_EQ(TRecordingExport::file, QStringLiteral("BridgeExp.xml"));
        fm.Edit1->setText(QStringLiteral("x"));
        EXPECT_FALSE(fm.Button4Click());
        fm.Edit1->setText(QStringLiteral("4"));
        MessageRecorder::current()->clear();
        EXPECT_TRUE(fm.Button4Click()) << Texts().join(QLatin1Char('|')).toStdString();
    });
    UnregisterServiceNames(QStringLiteral("/Services/Tools/AutoCAD"), {QStringLiteral("ExportACAD3D")});
    const TOLinesSet loads = GetMylinesOlinesSetOfUseType(kLineLoadKind);
    ASSERT_EQ(loads.size(), 2);
    EXPECT_EQ(loads[1][1].LineColor, 255);
    // The profile is written back, still one object.
    EXPECT_EQ(GetMylinesOlinesSetOfUseType(kGirderProfileKind).size(), 2);
}

// The extents of the 3DFACE corners of a DXF file, read from its group codes.
struct TFaceExtents
{
    int Faces = 0;
    double Lo[3] = {1e9, 1e9, 1e9}, Hi[3] = {-1e9, -1e9, -1e9};
};
TFaceExtents ReadFaceExtents(const QString& fileName)
{
    TFaceExtents e;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return e;
    const QList<QByteArray> lines = f.readAll().split('\n');
    bool inFace = false;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const int code = lines[i].trimmed().toInt();
        if (code == 0) {
            inFace = lines[i + 1].trimmed() == "3DFACE";
            e.Faces += inFace;
        } else if (inFace && code >= 10 && code <= 33) {
            const int axis = code / 10 - 1;
            const double v = lines[i + 1].toDouble();
            e.Lo[axis] = std::min(e.Lo[axis], v);
            e.Hi[axis] = std::max(e.Hi[axis], v);
        }
    }
    return e;
}

// The girder in 3D from the form's button, written by the exporter itself:
// the reference girder, 31.5 m long, its deck 7 m wide and 5.2 m at its
// deepest, comes back as the faces' extents; a folder that cannot be
// written is said, not passed over.
TEST_F(GirderProfileForm, ModelIn3DIsWrittenOrItsFailureSaid)
{
    QTemporaryDir dir;
    TWritingExport::folder = dir.path();
    RegisterServiceClass(QStringLiteral("/Services/Tools/AutoCAD"), QStringLiteral("ExportACAD3D"),
                         JwServiceClass<TWritingExport>());
    OpenKind(kGirderProfileKind,
             [&](TBridgeZdmFm& fm) { EXPECT_TRUE(fm.Button5Click()) << Texts().join(QLatin1Char('|')).toStdString(); });
    ASSERT_FALSE(Texts().isEmpty());
    EXPECT_TRUE(Texts().last().startsWith(QStringLiteral("已写入AutoCAD三维导出文件。")));
    const TFaceExtents e = ReadFaceExtents(dir.filePath(QStringLiteral("BridgeExp.dxf")));
    EXPECT_GT(e.Faces, 0);
    EXPECT_NEAR(e.Hi[0] - e.Lo[0], 31.5, 1e-6);
    EXPECT_NEAR(e.Lo[1], -3.5, 1e-6);
    EXPECT_NEAR(e.Hi[1], 3.5, 1e-6);
    EXPECT_NEAR(e.Hi[2], 0, 1e-6);
    EXPECT_NEAR(e.Lo[2], -5.2, 1e-6);

    // The folder is a file.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TWritingExport::folder = blocker.fileName();
    MessageRecorder::current()->clear();
    OpenKind(kGirderProfileKind, [&](TBridgeZdmFm& fm) { EXPECT_FALSE(fm.Button5Click()); });
    UnregisterServiceNames(QStringLiteral("/Services/Tools/AutoCAD"), {QStringLiteral("ExportACAD3D")});
    ASSERT_FALSE(Texts().isEmpty());
    EXPECT_TRUE(Texts().last().startsWith(QStringLiteral("文件写入失败："))) << Texts().last().toStdString();
}

TEST_F(GirderProfileForm, SegmentsCarryTheirEndSectionsAndTheObjectStays)
{
    const int pages = pm.PageCount();
    const int objects = int(GetMylinesOlinesSet().size());
    {
        // Without the tools plug-in the buttons say which service is missing.
        OpenKind(kGirderProfileKind, [&](TBridgeZdmFm& fm) {
            EXPECT_FALSE(fm.Button6Click());
            EXPECT_FALSE(fm.Button5Click());
            EXPECT_EQ(Texts(), (QStringList{QStringLiteral("未找到服务/Services/Tools/LineFormat/LineFormatJson"),
                                            QStringLiteral("未找到服务/Services/Tools/AutoCAD/ExportACAD3D")}));
        });
        EXPECT_EQ(pm.PageCount(), pages);
    }
    TEndSectionTextService service;
    const qsizetype segments = TBeamZDM::GetSegOlinesSet(profile).size() - 1;
    ASSERT_EQ(segments, 6);
    OpenKind(kGirderProfileKind, [&](TBridgeZdmFm& fm) {
        EXPECT_EQ(fm.BeamZDMFram1->StringGrid1->rowCount(), segments + 1);
        EXPECT_TRUE(fm.Button6Click());
    });
    EXPECT_EQ(GetMylinesOlinesSet().size(), objects);
    ASSERT_EQ(pm.PageCount(), pages + 1);
    const TOLinesSet page = pm.GetPageData(pages + 1);
    ASSERT_EQ(page.size() - 1, segments);
    TEndSectionTextDouble reader;
    for (qsizetype k = 1; k < page.size(); ++k) {
        ASSERT_GE(page[k].size(), 4);
        EXPECT_EQ(page[k][1].LineGroupUseType, kGirderSegmentKind);
        TOLinesSet ends;
        reader.LoadFromStr(ends, page[k][3].lineStr);
        ASSERT_EQ(ends.size(), 3) << k;
        EXPECT_GT(ends[1].size(), 4);
        EXPECT_GT(ends[2].size(), 4);
    }
}

TEST_F(GirderProfileForm, TwoFramedSectionsStopTheOpening)
{
    AppendOlinesToMylines(MoveOlinesByOffset(section, 0.5, 0));
    bool shown = false;
    OpenKind(kGirderProfileKind, [&](TBridgeZdmFm&) { shown = true; });
    EXPECT_FALSE(shown);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("框选范围内只能有1个截面对象")});
}

TEST_F(GirderProfileForm, PlanLengthsAgreeToTheFourthDecimal)
{
    const TUserDefRect b = TOlinesHelper::GetLimit(profile);
    const double length = b.Right - b.Left;
    const auto plan = [&](double extra) { return CreateRectOlines({b.Left + 3, b.Top + 10}, length + extra, 5); };
    const TOLines aligned = AlignBeamPlanToProfile(profile, plan(0.00004));
    EXPECT_NEAR(TOlinesHelper::GetLimit(aligned).Left, b.Left, 1e-9);
    for (double extra : {0.0001, -0.0001, 0.5}) {
        try {
            AlignBeamPlanToProfile(profile, plan(extra));
            ADD_FAILURE() << extra;
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("主梁纵断面长度为%1;  主梁平面长度为%2  两者不相等;")
                          .arg(FloatToStr(RoundByFormat(length, 4)), FloatToStr(RoundByFormat(length + extra, 4))));
        }
    }
    // Through the form: no girder plan in the frame, no arrow, no load table.
    OpenKind(kGirderProfileKind, [&](TBridgeZdmFm& fm) {
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.BeamZDMFram1Button5Click());
        EXPECT_FALSE(fm.BeamZDMFram1Button8Click());
        EXPECT_EQ(Texts(), (QStringList{QStringLiteral("框选范围内必须有且只能有1个主梁平面对象"),
                                        QStringLiteral("框选范围内没有箭头线")}));
        // Line loads need the load value table framed with the girder.
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.Button4Click());
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("框选范围内必须有且只能有1个标准荷载取值表")});
        EXPECT_EQ(fm.result(), 0);
        EXPECT_TRUE(fm.Button7Click());
        EXPECT_GT(fm.RevitBeamBody.size(), 1);
    });
}

} // namespace
