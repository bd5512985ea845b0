#include "xgObjectFm.h"
#include "forms/EditorDialog.h"

#include "SupportFormParts.h"

#include "tempsupport/BeileiProcess.h"
#include "tempsupport/XgProcess.h"

#include "formhost/FormEditorWiring.h"
#include "formhost/FormRunner.h"

#include "frames/OlinesFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "kinds/ObjectDispatcher.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesSorting.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/SteelShapes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

double Round3(double v) { return std::round(v * 1000) / 1000; }

// The family list position of a shape code: I-beam, channel, H-beam (the
// members' code 4, and 3 as the list has always shown it).
int FamilyOfCode(int code) { return code == 4 ? 2 : code - 1; }

void FillDesignations(QComboBox* box, int family)
{
    box->clear();
    if (family == 0)
        for (int i = 1; i <= 46; ++i)
            box->addItem(GetSteelShapeName(sstIBeam, i));
    else if (family == 1)
        for (int i = 1; i <= ChannelSteelCount(); ++i)
            box->addItem(GetSteelShapeName(sstChannel, i));
    else if (family == 2)
        for (int i = 1; i <= HBeamCount(); ++i)
            box->addItem(u"%1:%2"_s.arg(i).arg(GetSteelShapeName(sstHBeam, i)));
}

} // namespace

TxgObjectFm::TxgObjectFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"xgObjectFm"_s);
    setWindowTitle(u"型钢平面对象"_s);
    auto* top = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    top->addWidget(PageControl1);
    auto* page1 = new QWidget(PageControl1);
    auto* l1 = new QVBoxLayout(page1);
    auto* group = new QGroupBox(u"型钢基本参数"_s, page1);
    auto* f = new QFormLayout(group);
    ComboBox1 = new QComboBox(group);
    ComboBox1->addItems({u"工字钢"_s, u"槽钢"_s, u"H型钢"_s});
    ComboBox1->setEnabled(false);
    ComboBox2 = new QComboBox(group);
    ComboBox2->setEnabled(false);
    SpinEdit1 = new QSpinBox(group);
    SpinEdit1->setRange(1, 2);
    SpinEdit1->setEnabled(false);
    Edit1 = new QLineEdit(group);
    Edit2 = new QLineEdit(group);
    Edit2->setReadOnly(true);
    Edit3 = new QLineEdit(group);
    ComboBox3 = new QComboBox(group);
    ComboBox3->addItems({u"平面图"_s, u"横断面图"_s, u"立面图"_s});
    ComboBox3->setEnabled(false);
    f->addRow(u"型钢类型："_s, ComboBox1);
    f->addRow(u"型钢规格："_s, ComboBox2);
    f->addRow(u"截面数："_s, SpinEdit1);
    f->addRow(u"净间距："_s, Edit1);
    f->addRow(u"杆件长："_s, Edit2);
    f->addRow(u"偏角(度)："_s, Edit3);
    f->addRow(u"显示状态："_s, ComboBox3);
    CheckBox1 = new QCheckBox(u"杆件铅直长保持不变"_s, group);
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox(u"显示钢管立柱平面"_s, group);
    f->addRow(CheckBox1);
    f->addRow(CheckBox2);
    l1->addWidget(group);
    Button3 = PlainFormButton(page1, u"型钢修改(&X)"_s);
    l1->addWidget(Button3);
    PageControl1->addTab(page1, u"横梁(型钢)平面组"_s);
    auto* page2 = new QWidget(PageControl1);
    auto* l2 = new QVBoxLayout(page2);
    l2->addWidget(new QLabel(u"相邻横梁(型钢)平面中心间距"_s, page2));
    StringGrid1 = new QTableWidget(2, 2, page2);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setItem(0, 0, new QTableWidgetItem(u"序号"_s));
    StringGrid1->setItem(0, 1, new QTableWidgetItem(u"间距"_s));
    l2->addWidget(StringGrid1);
    Button4 = PlainFormButton(page2, u" 横梁中心间距调整(&T)"_s);
    l2->addWidget(Button4);
    PageControl1->addTab(page2, u"横梁(型钢)平面组中心间距"_s);
    PageControl1->setCurrentIndex(0);
    AddCloseHelpRow(this, top, Button1, Button2);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

TOLinesSet TxgObjectFm::Members() const
{
    return GetArrangedOlinesSetFromLeft(GetOlinesSetOfUseTypeInFrame(Olines, kXgMemberKind));
}

int TxgObjectFm::FormInitialize()
{
    if (Olines.size() < 2)
        return 0;
    const TLine& first = Olines[1];
    const auto key = [&](const QString& k) { return GetLineValue(first, k); };
    SpinEdit1->setValue(int(std::lround(key(u"nSecCount="_s))));
    Edit1->setText(FloatToStr(key(u"JianJu="_s)));
    const int family = FamilyOfCode(int(std::lround(key(u"xgLx="_s))));
    ComboBox1->setCurrentIndex(family >= 0 && family <= 2 ? family : -1);
    FillDesignations(ComboBox2, family);
    ComboBox2->setCurrentIndex(int(std::lround(key(u"xgGg="_s))) - 1);
    const TLine m = TXgProcess::GetXgOlinesMidlleLine(Olines);
    const TUserDefPoint a = m.ExtractPoint(0), b = m.ExtractPoint(1);
    Edit2->setText(FloatToStr(Round3(std::hypot(b.X - a.X, b.Y - a.Y))));
    Edit3->setText(FloatToStr(Round3(std::atan2(b.Y - a.Y, b.X - a.X) * 180 / kPi)));
    const int horBeam = int(std::lround(key(u"HorBeam="_s)));
    if (horBeam == 0)
        setWindowTitle(u"大横梁型钢对象"_s);
    else if (horBeam == 1)
        setWindowTitle(u"小横梁型钢对象"_s);
    // Spacing table: the members' crossings with the horizontal centre line of their middle lines.
    const TOLinesSet members = Members();
    const TOLines middles = TXgProcess::GetXinGangBaseLineOlines(members);
    TPointsSet points{TUserDefPoint()};
    if (middles.size() > 1) {
        TPointsSet crossings{TUserDefPoint()};
        GetLineOlinesCrossPoints(ExtendLine(GetOlinesCenterHorLine(middles), 100, 100), middles, crossings);
        GetArrangedNoSamePointsSet(crossings, points);
    }
    const int count = int(points.size()) - 1;
    StringGrid1->setRowCount(std::max(count, 2));
    for (int k = 1; k < count; ++k) {
        StringGrid1->setItem(k, 0, new QTableWidgetItem(QString::number(k)));
        StringGrid1->setItem(k, 1, new QTableWidgetItem(FloatToStr(Round3(points[k + 1].X - points[k].X))));
    }
    return 0;
}

TLine TxgObjectFm::GetXingGangDataLine() const
{
    TLine line = TBeileiProcess::GetGgblCalculationControlOrgDataline(Olines);
    SetLineValue(line, u"xgLx="_s, GetLineValue(line, u"xgLx2="_s));
    SetLineValue(line, u"xgGg="_s, GetLineValue(line, u"xgGg2="_s));
    return line;
}

void TxgObjectFm::Button3Click()
{
    RunFormCommand([this] {
        if (Olines.size() < 2)
            return;
        // The angle and the support's extent are read before the member leaves the page.
        const double degrees = FieldValue(Edit3);
        const double alpha = degrees * kPi / 180;
        if (std::abs(std::sin(alpha)) < 1e-9)
            throw TarvolaError(u"偏角不能为0度或180度，型钢与横梁方向平行!"_s);
        const double dhlL = GetLineValue(GetXingGangDataLine(), u"dhlL="_s);
        const TUserDefPoint m = GetLineMiddlePoint(Olines[1]);
        const TLine lower =
            ExtendLine(GetLineFromTwoPoint({m.X - 100, m.Y - dhlL / 2}, {m.X + 100, m.Y - dhlL / 2}), 100, 100);
        const TLine upper =
            ExtendLine(GetLineFromTwoPoint({m.X - 100, m.Y + dhlL / 2}, {m.X + 100, m.Y + dhlL / 2}), 100, 100);
        const TLine turned =
            ExtendLine(RotateLine(m, GetLineFromTwoPoint({m.X - 10, m.Y}, {m.X + 10, m.Y}), alpha), 100, 100);
        TLine base = turned;
        base.SetPoint(0, GetExtendedLinesCrossPoint(turned, lower));
        base.SetPoint(1, GetExtendedLinesCrossPoint(turned, upper));
        const TOLines fresh = TXgProcess::GetXgOlines(base, Olines[1]);
        ReplaceMylinesObjectChecked(Olines[1], fresh);
        if (ObjectDispatchHost().RedrawMainWindow)
            ObjectDispatchHost().RedrawMainWindow();
        accept();
    });
}

void TxgObjectFm::Button4Click()
{
    RunFormCommand([this] {
        const TOLinesSet members = Members();
        if (members.size() < 2)
            return;
        const QList<double> spacings = GridColumnNumbers(StringGrid1, 1);
        TPointsSet points{TUserDefPoint(), GetLineMiddlePoint(members[1][1])};
        for (double d : spacings)
            AppendNoSamePoint({points.last().X + d, points.last().Y}, points);
        TOLinesSet moved{TOLines()};
        for (qsizetype k = 1; k < members.size(); ++k) {
            if (k >= points.size()) {
                moved.append(members[k]);
                continue;
            }
            moved.append(MoveOlines(members[k], GetLineMiddlePoint(members[k][1]), points[k]));
        }
        const TPageStoreRollback keepPage;
        DeleteOlinesSetFromMylines(members);
        AddOlinesSetToMylines(moved);
        accept();
    });
}

void InstallxgObjectForm() { RegisterModalFormEditor<TxgObjectFm, &TxgObjectFm::FormInitialize>(u"TxgObjectFm"_s); }

void UninstallxgObjectForm() { UnregisterObjectEditor(u"TxgObjectFm"_s); }
