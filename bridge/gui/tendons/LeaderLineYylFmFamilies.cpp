// The family pages of the tendon dialog: the bottom-slab, mid-span,
// negative-moment, bent-up and other tendons rebuilt from their keys.
#include "LeaderLineYylFm.h"
#include "LeaderLineYylFmHelpers.h"

#include "BridgeFormSteps.h"
#include "formhost/TextReport.h"
#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/DrawingModes.h"
#include "formhost/WindowHost.h"
#include "frames/OlinesFrames.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "project/ProjectManagerEx.h"
#include "tendons/BentTendonFamilies.h"
#include "tendons/BottomSlabTendon.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "kernel/LineConstruct.h"
#include "plot/PlotLine.h"
#include "lines/OlinesIntersections.h"
#include "pagestore/PageLineStore.h"
#include "records/MessageBox.h"

#include <QPlainTextEdit>
#include <QMenu>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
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

using namespace LeaderLineYyl;

namespace {

// The family pages: page, then key and edit name of each shown key.
struct TFamilyPage
{
    int typ;
    const char16_t* page;
    QList<std::pair<const char*, const char*>> keys;
};
const QList<TFamilyPage>& FamilyPages()
{
    static const QList<TFamilyPage> pages = {
        {1,
         u"负弯矩束",
         {{"Z1=", "Edit12"},
          {"X1=", "Edit4"},
          {"X2=", "Edit3"},
          {"Z2=", "Edit15"},
          {"R1=", "Edit17"},
          {"jdX=", "Edit21"}}},
        {2,
         u"跨中底板束",
         {{"LH1=", "Edit41"}, {"LH2=", "Edit42"}, {"D1=", "Edit39"}, {"D2=", "Edit40"}, {"DH=", "Edit43"}}},
        {3,
         u"底板束",
         {{"LH1=", "Edit53"},
          {"LH2=", "Edit46"},
          {"LD1=", "Edit45"},
          {"LD2=", "Edit54"},
          {"DH=", "Edit47"},
          {"RH1=", "Edit51"},
          {"RH2=", "Edit48"},
          {"RD1=", "Edit50"},
          {"RD2=", "Edit49"},
          {"V1=", "Edit30"},
          {"V2=", "Edit34"},
          {"V3=", "Edit33"},
          {"V4=", "Edit31"},
          {"V5=", "Edit32"},
          {"V6=", "Edit35"}}},
        {4,
         u"上弯束",
         {{"LH1=", "Edit63"},
          {"LH2=", "Edit18"},
          {"LW1=", "Edit24"},
          {"LW2=", "Edit64"},
          {"RH1=", "Edit61"},
          {"RW1=", "Edit60"},
          {"midW=", "Edit27"},
          {"R=", "Edit19"}}},
        {5,
         u"其它钢束",
         {{"LH1=", "Edit68"},
          {"LH2=", "Edit67"},
          {"LW1=", "Edit70"},
          {"LW2=", "Edit66"},
          {"RH1=", "Edit65"},
          {"RW1=", "Edit69"},
          {"midW=", "Edit62"},
          {"R=", "Edit72"},
          {"R1=", "Edit71"}}},
    };
    return pages;
}

// The text a family page's edit starts with.
QString StartText(int typ, const char* key)
{
    static const QMap<QString, const char*> bottom = {
        {"LD1=", "0.5"},  {"LH1=", "0.75"}, {"LD2=", "1.361"}, {"LH2=", "0.373"}, {"DH=", "0.15"},
        {"RD1=", "0.2"},  {"RH1=", "1.5"},  {"RD2=", "1.139"}, {"RH2=", "0.241"}, {"V1=", "0.5"},
        {"V6=", "1.139"}, {"V2=", "1.139"}, {"V3=", "1.139"},  {"V4=", "1.139"},  {"V5=", "0.2"}};
    static const QMap<QString, const char*> midSpan = {
        {"D1=", "0.5"}, {"D2=", "1.361"}, {"LH1=", "0.75"}, {"LH2=", "0.373"}, {"DH=", "0.15"}};
    static const QMap<QString, const char*> negative = {{"Z1=", "1"}, {"X1=", "1"}, {"X2=", "1"},
                                                        {"Z2=", "1"}, {"R1=", "1"}, {"jdX=", "120"}};
    static const QMap<QString, const char*> bentUp = {{"LW1=", "1"},  {"LH1=", "0.5"}, {"LW2=", "3"},   {"LH2=", "2.5"},
                                                      {"midW=", "3"}, {"RW1=", "1"},   {"RH1=", "0.5"}, {"R=", "5"}};
    static const QMap<QString, const char*> other = {{"LW1=", "0"}, {"LH1=", "0.2"}, {"LW2=", "3"},
                                                     {"LH2=", "3"}, {"midW=", "3"},  {"RW1=", "0"},
                                                     {"RH1=", "3"}, {"R=", "6"},     {"R1=", "6"}};
    static const QMap<int, const QMap<QString, const char*>*> byFamily = {
        {1, &negative}, {2, &midSpan}, {3, &bottom}, {4, &bentUp}, {5, &other}};
    const auto* m = byFamily.value(typ, nullptr);
    if (m && m->contains(QString::fromLatin1(key)))
        return QString::fromLatin1(m->value(QString::fromLatin1(key)));
    return QStringLiteral("0");
}

} // namespace

void TLeaderLineYylFm::BuildFamilyPages()
{
    // Family pages.
    for (const TFamilyPage& fp : FamilyPages()) {
        QWidget* page = m_pages[QString::fromUtf16(fp.page)];
        auto* l = new QVBoxLayout(page);
        auto* f = new QFormLayout;
        for (const auto& [key, name] : fp.keys) {
            auto* e = new QLineEdit(StartText(fp.typ, key), page);
            e->setObjectName(QString::fromLatin1(name));
            // The family's symbols label their fields; the base point has a name.
            const QString k = QString::fromLatin1(key);
            f->addRow(k == QStringLiteral("jdX=") ? QStringLiteral("基点X：") : k.chopped(1) + QStringLiteral(":"), e);
            FamilyEdits[fp.typ][QString::fromLatin1(key)] = e;
        }
        l->addLayout(f);
        if (fp.typ == 3) {
            auto* box = new QGroupBox(QStringLiteral("钢束布置模式"), page);
            box->setObjectName(QStringLiteral("RadioGroup5"));
            auto* bl = new QHBoxLayout(box);
            RadioGroup5 = Radios(box, bl, {QStringLiteral("相对底板"), QStringLiteral("相对顶板")});
            RadioGroup5->button(0)->setChecked(true);
            l->addWidget(box);
            connect(RadioGroup5, &QButtonGroup::idClicked, this, [this](int i) { RadioGroup5Click(i); });
        }
        if (fp.typ == 1 || fp.typ == 4 || fp.typ == 5) {
            l->addWidget(new QLabel(QStringLiteral("单位(m)"), page));
            const char* name = fp.typ == 1 ? "Button4" : fp.typ == 4 ? "Button20" : "Button22";
            auto* b = new QPushButton(fp.typ == 1 ? QStringLiteral("修改(&E)") : QStringLiteral("修改(&X)"), page);
            b->setObjectName(QString::fromLatin1(name));
            l->addWidget(b);
            (fp.typ == 1 ? Button4 : fp.typ == 4 ? Button20 : Button22) = b;
            connect(b, &QPushButton::clicked, this, [this, typ = fp.typ] {
                if (typ == 1)
                    Button4Click();
                else if (typ == 4)
                    Button20Click();
                else
                    Button22Click();
            });
        }
        if (fp.typ == 2 || fp.typ == 3) {
            l->addWidget(new QLabel(QStringLiteral("单位(m)"), page));
            auto* b = new QPushButton(fp.typ == 3 ? QStringLiteral("修改(&)") : QStringLiteral("修改(&X)"), page);
            b->setObjectName(fp.typ == 3 ? QStringLiteral("Button15") : QStringLiteral("Button14"));
            l->addWidget(b);
            (fp.typ == 3 ? Button15 : Button14) = b;
            if (fp.typ == 3)
                connect(b, &QPushButton::clicked, this, [this] { Button15Click(); });
            else
                connect(b, &QPushButton::clicked, this, [this] { Button14Click(); });
        }
        l->addStretch();
    }
}

void TLeaderLineYylFm::FillFamilyPage(int family)
{
    if (!FamilyEdits.contains(family))
        return;
    const TLine& l = Olines[1];
    for (auto it = FamilyEdits[family].begin(); it != FamilyEdits[family].end(); ++it)
        it.value()->setText(Text(GetLineValue(l, it.key())));
    if (family != 3)
        return;
    IsNotNeedDo = true;
    const int mode = Key(l, "V7=") == 1 ? 1 : 0;
    RadioGroup5->button(mode)->setChecked(true);
    IsNotNeedDo = false;
    const QMap<QString, QLineEdit*>& e = FamilyEdits[3];
    for (const char* k : {"V1=", "V2=", "V3=", "V4=", "V5=", "V6="})
        e[QString::fromLatin1(k)]->setEnabled(mode == 1);
    for (const char* k : {"LH1=", "LH2=", "DH=", "RH2=", "RH1="})
        e[QString::fromLatin1(k)]->setEnabled(mode == 0);
}

// ---- bottom-slab tendons ------------------------------------------------------------------

double TLeaderLineYylFm::Field(int family, const char* key) const
{
    return StrToFloat(FamilyEdits[family][QString::fromLatin1(key)]->text());
}

void TLeaderLineYylFm::SetField(int family, const char* key, double v)
{
    FamilyEdits[family][QString::fromLatin1(key)]->setText(Text(v));
}

TOLinesSet TLeaderLineYylFm::FramedSegments() const
{
    // The girder is framed by a rectangle beforehand.
    TOLinesSet in{TOLines()};
    for (const TOLines& o : GetMylinesOlinesSetOfUseTypeInRectangles(kGirderSegmentKind, false))
        if (o.size() > 1)
            in.append(o);
    return in;
}

bool TLeaderLineYylFm::BuildBottomSlab(bool topRelative)
{
    const TPageStoreRollback keepPage;
    TOLines chain;
    TBottomSlabTendonParams p;
    TTopRelativeParams v;
    double spannedTop = 0;
    const bool built = RunFormStep([&] {
        const auto read = [&] {
            p = {Field(3, "LD1="), Field(3, "LH1="), Field(3, "LD2="), Field(3, "LH2="), Field(3, "DH="),
                 Field(3, "RD1="), Field(3, "RH1="), Field(3, "RD2="), Field(3, "RH2=")};
        };
        read();
        v = {Field(3, "V1="), Field(3, "V6="), Field(3, "V2="), Field(3, "V3="), Field(3, "V4="), Field(3, "V5=")};
        const TOLinesSet segs = GetSpannedBottomSegments(copyPsbOlines, FramedSegments(), topRelative);
        if (topRelative) {
            const TBottomSlabTendonParams q = BottomParamsFromTopDepths(segs, p, v);
            SetField(3, "LH1=", q.LH1);
            SetField(3, "LH2=", q.LH2);
            SetField(3, "DH=", q.DH);
            SetField(3, "RH1=", q.RH1);
            SetField(3, "RH2=", q.RH2);
            read();
        }
        TOlinesLimit box;
        for (qsizetype i = 1; i < segs.size(); ++i)
            box.Include(GetOlinesLimit(segs[i]));
        spannedTop = box.MaxX - box.MinX;
        chain = BuildBottomSlabTendonChain(segs, p);
    });
    if (!built)
        return false;
    // The new tendon keeps the record of the one it replaces.
    TPsbData d = copyPsbOlines.size() > 1 ? GetPsbDataOfOlines(copyPsbOlines) : TPsbData();
    if (d.kDia == 0)
        d = TPsbData();
    SetPsbDataOfOlines(chain, d);
    SetBottomSlabTendonKeys(chain, p);
    TLine& l = chain[1];
    const double vs[] = {v.V1, v.V2, v.V3, v.V4, v.V5, v.V6};
    for (int i = 0; i < 6; ++i)
        SetLineValue(l, QStringLiteral("V%1=").arg(i + 1), vs[i]);
    SetLineValue(l, QStringLiteral("V7="), topRelative ? 1 : 0);
    if (topRelative)
        SetLineValue(l, QStringLiteral("V8="), spannedTop - v.V2);
    chain[0] = Line0;
    if (copyPsbOlines.size() > 1)
        DeleteMylinesOlinesOfLine(copyPsbOlines[1]);
    AppendOlinesToMylines(chain);
    return true;
}

bool TLeaderLineYylFm::CreateDiBanGangShu1() { return BuildBottomSlab(false); }

bool TLeaderLineYylFm::CreateDiBanGangShu2() { return BuildBottomSlab(true); }

void TLeaderLineYylFm::Button15Click()
{
    if (RadioGroup5->checkedId() == 1)
        CreateDiBanGangShu2();
    else
        CreateDiBanGangShu1();
    ResetDrawingModesAndSelection();
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::RadioGroup5Click(int mode)
{
    const QMap<QString, QLineEdit*>& e = FamilyEdits[3];
    for (const char* k : {"V1=", "V2=", "V3=", "V4=", "V5=", "V6=", "LH1=", "LH2=", "DH=", "RH2=", "RH1="})
        e[QString::fromLatin1(k)]->setEnabled(false);
    if (mode == 1) {
        for (const char* k : {"V1=", "V2=", "V3=", "V4=", "V5=", "V6="})
            e[QString::fromLatin1(k)]->setEnabled(true);
        if (!IsNotNeedDo)
            AutoChangeDimension();
    } else {
        for (const char* k : {"LH1=", "LH2=", "DH=", "RH2=", "RH1="})
            e[QString::fromLatin1(k)]->setEnabled(true);
    }
}

void TLeaderLineYylFm::AutoChangeDimension()
{
    RunFormStep([&] {
        const TBottomSlabTendonParams p{Field(3, "LD1="), Field(3, "LH1="), Field(3, "LD2="),
                                        Field(3, "LH2="), Field(3, "DH="),  Field(3, "RD1="),
                                        Field(3, "RH1="), Field(3, "RD2="), Field(3, "RH2=")};
        double crossedTop = 0;
        const TOLinesSet segs = GetSpannedBottomSegments(copyPsbOlines, FramedSegments(), false, &crossedTop);
        const TTopRelativeParams v = TopDepthsFromBottomParams(segs, p, crossedTop);
        SetField(3, "V1=", v.V1);
        SetField(3, "V6=", v.V6);
        SetField(3, "V2=", v.V2);
        SetField(3, "V3=", v.V3);
        SetField(3, "V4=", v.V4);
        SetField(3, "V5=", v.V5);
    });
}

void TLeaderLineYylFm::Button14Click()
{
    const TPageStoreRollback keepPage;
    TOLines chain;
    double D1 = 0, D2 = 0, LH1 = 0, LH2 = 0, DH = 0, radius = 0;
    if (!RunFormStep([&] {
            D1 = Field(2, "D1=");
            D2 = Field(2, "D2=");
            LH1 = Field(2, "LH1=");
            LH2 = Field(2, "LH2=");
            DH = Field(2, "DH=");
            const TOLinesSet crossed =
                GetSegmentsUnderTendonChord(copyPsbOlines, GetMylinesOlinesSetOfUseType(kGirderSegmentKind));
            chain = BuildMidSpanTendonChain(crossed, D1, D2, LH1, LH2, DH, radius);
        }))
        return;
    // The hidden record fields come from the tendon replaced, the rest from
    // the property page.
    TPsbData d = copyPsbOlines.size() > 1 ? GetPsbDataOfOlines(copyPsbOlines) : TPsbData();
    SetPsbDataOfOlines(chain, d.kDia == 0 ? TPsbData() : d);
    if (!RunFormStep([&] { setPrestressedOlinesProperty(chain); }))
        return;
    TLine& l = chain[1];
    SetLineValue(l, QStringLiteral("csCount="), double(chain.size() - 1));
    SetLineValue(l, QStringLiteral("LH1="), LH1);
    SetLineValue(l, QStringLiteral("LH2="), LH2);
    SetLineValue(l, QStringLiteral("D1="), D1);
    SetLineValue(l, QStringLiteral("D2="), D2);
    SetLineValue(l, QStringLiteral("R="), radius);
    SetLineValue(l, QStringLiteral("DH="), DH);
    SetLineValue(l, QStringLiteral("TYP="), 2);
    SetOlinesLineColor(copyPsbOlines.size() > 1 ? copyPsbOlines[1].LineColor : 255, chain);
    chain[0] = Line0;
    if (copyPsbOlines.size() > 1)
        DeleteMylinesOlinesOfLine(copyPsbOlines[1]);
    AppendOlinesToMylines(chain);
    ResetDrawingModesAndSelection();
    RedrawBridgeMainWindow();
    accept();
}

// ---- negative-moment, bent-up and other tendons --------------------------------------------

namespace {

// The tendon being edited as it lies on the page, else its lead line.
const TOLines& EditedLines(const TOLines& copy, const TOLines& lead) { return copy.size() > 1 ? copy : lead; }

// The record of the edited tendon, or the default record where it has none.
TPsbData KeptPsbData(const TOLines& copy)
{
    TPsbData d = copy.size() > 1 ? GetPsbDataOfOlines(copy) : TPsbData();
    return d.kDia == 0 ? TPsbData() : d;
}

} // namespace

void TLeaderLineYylFm::ReplaceEditedTendon(TOLines chain)
{
    const TPageStoreRollback keepPage;
    chain[0] = Line0;
    if (copyPsbOlines.size() > 1)
        DeleteMylinesOlinesOfLine(copyPsbOlines[1]);
    AppendOlinesToMylines(chain);
    ResetDrawingModesAndSelection();
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button4Click()
{
    TNegativeMomentTendonParams p;
    double jdX = 0;
    TOLines chain;
    const bool dbPsb = copyPsbOlines.size() > 1 && Key(copyPsbOlines[1], "DBPSB=") == 1;
    if (!RunFormStep([&] {
            p = {Field(1, "Z1="), Field(1, "X1="), Field(1, "X2="), Field(1, "Z2="), Field(1, "R1=")};
            jdX = Field(1, "jdX=");
            const TOLines& edited = EditedLines(copyPsbOlines, Olines);
            if (edited.size() < 2)
                throw TarvolaError(kMsgBottomTendonUnreasonable);
            TLine reference;
            if (dbPsb) {
                reference = Olines.size() > 1 ? Olines[1] : edited[1];
            } else {
                const TOlinesLimit box = GetOlinesLimit(edited);
                reference = GetLineFromTwoPoint({box.MinX, box.MaxY}, {box.MaxX, box.MaxY});
            }
            chain = BuildNegativeMomentTendonChain(reference, Key(edited[1], "Z1="), p);
            setPrestressedOlinesProperty(chain);
        }))
        return;
    TLine& l = chain[1];
    SetLineValue(l, QStringLiteral("csCount="), double(chain.size() - 1));
    SetLineValue(l, QStringLiteral("LineCount="), 0);
    SetLineValue(l, QStringLiteral("Z1="), p.Z1);
    for (const auto& [key, v] : {std::pair{"X1", p.X1}, {"X2", p.X2}, {"Z2", p.Z2}, {"R1", p.R1}}) {
        SetLineValue(l, QString::fromLatin1(key) + QStringLiteral("="), v);
        SetLineValue(l, QString::fromLatin1(key) + QStringLiteral("P="), v);
    }
    SetLineValue(l, QStringLiteral("TYP="), 1);
    SetLineValue(l, QStringLiteral("jdX="), jdX);
    if (dbPsb) {
        // Anchor marks: a vertical of length 1 up from each end of line 1.
        for (const TUserDefPoint& e : {GetLineStartPoint(l), GetLineEndPoint(l)}) {
            TLine v = GetLineFromTwoPoint(e, {e.X, e.Y + 1});
            v.LineGroupUseType = kTendonKind;
            chain.append(v);
        }
        SetLineValue(chain[1], QStringLiteral("DBPSB="), 1);
    }
    SetOlinesLineColor(copyPsbOlines.size() > 1 ? copyPsbOlines[1].LineColor : 255, chain);
    ReplaceEditedTendon(chain);
}

void TLeaderLineYylFm::WriteBentTendon(TOLines& chain, const QMap<QString, double>& keys, int typ)
{
    // The rebuilt tendon keeps the record of the one it replaces.
    SetPsbDataOfOlines(chain, KeptPsbData(copyPsbOlines));
    TLine& l = chain[1];
    SetLineValue(l, QStringLiteral("csCount="), double(chain.size() - 1));
    SetLineValue(l, QStringLiteral("LineCount="), 0);
    for (auto it = keys.begin(); it != keys.end(); ++it)
        SetLineValue(l, it.key(), it.value());
    SetLineValue(l, QStringLiteral("TYP="), typ);
    SetOlinesLineColor(65280, chain);
}

QMap<QString, double> TLeaderLineYylFm::FamilyValues(int family) const
{
    QMap<QString, double> v;
    const QMap<QString, QLineEdit*> edits = FamilyEdits.value(family);
    for (auto it = edits.begin(); it != edits.end(); ++it)
        v[it.key()] = StrToFloat(it.value()->text());
    return v;
}

void TLeaderLineYylFm::Button20Click()
{
    QMap<QString, double> v;
    TOLines chain;
    if (!RunFormStep([&] {
            v = FamilyValues(4);
            const auto k = [&](const char* key) { return v.value(QString::fromLatin1(key)); };
            const TOLinesSet segs = GetSegmentsCrossedByTendon(EditedLines(copyPsbOlines, Olines), FramedSegments());
            chain = BuildBentUpTendonChain(
                segs, {k("LW1="), k("LH1="), k("LW2="), k("LH2="), k("midW="), k("RW1="), k("RH1="), k("R=")});
        }))
        return;
    WriteBentTendon(chain, v, 4);
    ReplaceEditedTendon(chain);
}

void TLeaderLineYylFm::Button22Click()
{
    QMap<QString, double> v;
    TOLines chain;
    if (!RunFormStep([&] {
            v = FamilyValues(5);
            const auto k = [&](const char* key) { return v.value(QString::fromLatin1(key)); };
            const TOLinesSet segs = GetSegmentsUnderTendonTopChord(EditedLines(copyPsbOlines, Olines),
                                                                   GetMylinesOlinesSetOfUseType(kGirderSegmentKind));
            chain = BuildOtherTendonChain(segs, {k("LW1="), k("LH1="), k("LW2="), k("LH2="), k("midW="), k("RW1="),
                                                 k("RH1="), k("R="), k("R1=")});
        }))
        return;
    WriteBentTendon(chain, v, 5);
    ReplaceEditedTendon(chain);
}
