#include "GjEditFm.h"
#include "forms/EditorDialog.h"

#include "BridgeFormSteps.h"
#include "commands/UIRibbonCommandManger.h"
#include "edit/GjStretch.h"
#include "edit/OlinesEdit.h"
#include "frames/OlinesFrames.h"
#include "pick/PickOlines.h"
#include "formhost/FormRunner.h"
#include "formhost/WindowHost.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "kinds/ObjectDispatcher.h"
#include "mainwindow/DrawingModes.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/GjData.h"
#include "sections/GjDots.h"
#include "tendons/GjBarEdits.h"
#include "tendons/GjBendBars.h"
#include "tendons/GjDotBars.h"
#include "tendons/GjMarkStretch.h"
#include "tendons/GjEditBars.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <cmath>

namespace {

const QString kPartName = QStringLiteral("bridge_gj_edit");

const QStringList& GradeItems()
{
    static const QStringList items{QStringLiteral("JTG D62-2004:R235"), QStringLiteral("JTG D62-2004:HRB335"),
                                   QStringLiteral("JTG D62-2004:HRB400"), QStringLiteral("JTG D62-2004:KL400")};
    return items;
}

QComboBox* DiameterBox(QWidget* parent, const QString& value)
{
    auto* box = new QComboBox(parent);
    box->addItems(GjDiameterItems());
    box->setCurrentIndex(std::max(0, GetItemIndexOfCellOfDiameter(value)));
    return box;
}

QComboBox* GradeBox(QWidget* parent, int index = 0)
{
    auto* box = new QComboBox(parent);
    box->addItems(GradeItems());
    box->setCurrentIndex(index);
    return box;
}

void SetGradeIndex(QComboBox* box, double grade)
{
    box->setCurrentIndex(std::clamp(TruncToInt(grade), 0, int(box->count()) - 1));
}

QLineEdit* Edit(QWidget* parent, const QString& text)
{
    auto* e = new QLineEdit(text, parent);
    return e;
}

// A two-item distance mode: index 0 "静距", 1 "中心距".
QButtonGroup* DistanceMode(QWidget* parent, const QString& title, QBoxLayout* layout)
{
    auto* box = new QGroupBox(title, parent);
    auto* row = new QHBoxLayout(box);
    auto* group = new QButtonGroup(box);
    int id = 0;
    for (const QString& t : {QStringLiteral("静距"), QStringLiteral("中心距")}) {
        auto* r = new QRadioButton(t, box);
        group->addButton(r, id++);
        row->addWidget(r);
    }
    group->button(0)->setChecked(true);
    layout->addWidget(box);
    return group;
}

QPushButton* Button(QWidget* parent, const QString& caption, QBoxLayout* row)
{
    auto* b = new QPushButton(caption, parent);
    row->addWidget(b);
    return b;
}

double Number(const QLineEdit* e) { return FieldValue(e); }

// Reads inside a guarded block: a text that is not a number is "原始数据不合理".
template <class F>
bool Guarded(F&& read)
{
    try {
        read();
        return true;
    } catch (const EConvertError&) {
        ShowMessageBox(QStringLiteral("原始数据不合理"));
    }
    return false;
}

// The page titles each entry shows, in the order given (the first active).
const QStringList kSingleLinePages{QStringLiteral("横向钢筋布置"), QStringLiteral("点筋布置"),
                                   QStringLiteral("融接、大样"),   QStringLiteral("钢筋水平长度修改"),
                                   QStringLiteral("对象拉伸"),     QStringLiteral("直线钢筋")};
const QStringList kPolylinePages{QStringLiteral("钢筋弯起"),     QStringLiteral("折线钢筋"),
                                 QStringLiteral("加焊斜筋"),     QStringLiteral("钢筋弯接"),
                                 QStringLiteral("弯钩制作"),     QStringLiteral("钢筋水平长度修改"),
                                 QStringLiteral("平行钢筋布置"), QStringLiteral("点筋布置")};

QString PageListItem(int page) { return QStringLiteral("%1:%2").arg(page).arg(ProjectManager().GetPageName(page)); }

QString PictureFolder() { return QDir(GetExePath()).filePath(QStringLiteral("bmp")); }

} // namespace

void SetDiameterComboValue(QComboBox* box, double d)
{
    const QString text = GjDiameterText(d);
    int i = box->findText(text);
    if (i < 0) {
        box->addItem(text);
        i = box->count() - 1;
    }
    box->setCurrentIndex(i);
}

double DiameterComboValue(const QComboBox* box) { return StrToFloat(box->currentText()) / 1000; }

TGjEditFm::TGjEditFm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("钢筋编辑"));
    setMouseTracking(true);
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);

    auto page = [this](const QString& title) {
        auto* w = new QWidget(PageControl1);
        PageControl1->addTab(w, title);
        return w;
    };
    auto form = [](QWidget* w) {
        auto* v = new QVBoxLayout(w);
        auto* f = new QFormLayout;
        v->addLayout(f);
        return std::make_pair(v, f);
    };
    auto buttons = [](QVBoxLayout* v) {
        auto* row = new QHBoxLayout;
        row->addStretch();
        v->addLayout(row);
        return row;
    };

    // 横向钢筋布置
    {
        QWidget* w = page(QStringLiteral("横向钢筋布置"));
        auto [v, f] = form(w);
        f->addRow(QStringLiteral("距离:"), Edit1 = Edit(w, QStringLiteral("0.02")));
        f->addRow(QStringLiteral("横向钢筋直径(mm):"), ComboBox9 = DiameterBox(w, QStringLiteral("22")));
        f->addRow(QStringLiteral("点筋直径(mm):"), ComboBox8 = DiameterBox(w, QStringLiteral("22")));
        f->addRow(QStringLiteral("弯钩长度:"), Edit4 = Edit(w, QStringLiteral("0.08")));
        f->addRow(QStringLiteral("横向钢筋编号:"), Edit5 = Edit(w, QStringLiteral("N1")));
        RadioGroup4 = DistanceMode(w, QStringLiteral("距离模式"), v);
        QLabel* pic = Picture(w, QStringLiteral("钢筋编辑横向钢筋.svg"));
        v->addWidget(pic);
        Edit6 = Edit(pic, QStringLiteral("0.05"));
        Edit6->setGeometry(28, 150, 56, 22);
        Button3 = Button(w, QStringLiteral("创建(&J)"), buttons(v));
        connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    }
    // 点筋布置 with its four inner pages
    {
        QWidget* w = page(QStringLiteral("点筋布置"));
        auto* v = new QVBoxLayout(w);
        PageControl2 = new QTabWidget(w);
        v->addWidget(PageControl2);
        auto inner = [this](const QString& title) {
            auto* p = new QWidget(PageControl2);
            PageControl2->addTab(p, title);
            return p;
        };
        {
            QWidget* p = inner(QStringLiteral("相交钢筋点筋布置"));
            auto [pv, pf] = form(p);
            pf->addRow(QStringLiteral("点筋直径(mm):"), ComboBox10 = DiameterBox(p, QStringLiteral("25")));
            pf->addRow(QStringLiteral("编号:"), Edit25 = Edit(p, QStringLiteral("N1")));
            Button12 = Button(p, QStringLiteral("角点处点筋(&G)"), buttons(pv));
            connect(Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
        }
        {
            QWidget* p = inner(QStringLiteral("钢筋上点钢筋布置"));
            auto [pv, pf] = form(p);
            pf->addRow(QStringLiteral("点筋间距:"), Edit10 = Edit(p, QStringLiteral("0.15")));
            pf->addRow(QStringLiteral("点筋直径(mm):"), ComboBox11 = DiameterBox(p, QStringLiteral("22")));
            pf->addRow(QStringLiteral("点筋编号:"), Edit14 = Edit(p, QStringLiteral("N1")));
            QHBoxLayout* row = buttons(pv);
            Button23 = Button(p, QStringLiteral("单个点筋(&D)"), row);
            Button6 = Button(p, QStringLiteral("按局部范围布置(&Q)"), row);
            Button24 = Button(p, QStringLiteral("按全部范围布置(&Q)"), row);
            connect(Button23, &QPushButton::clicked, this, [this] { Button23Click(); });
            connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
            connect(Button24, &QPushButton::clicked, this, [this] { Button24Click(); });
        }
        {
            QWidget* p = inner(QStringLiteral("根据参考点布置点筋"));
            auto [pv, pf] = form(p);
            pf->addRow(QStringLiteral("点筋直径(mm):"), ComboBox16 = DiameterBox(p, QStringLiteral("22")));
            pf->addRow(QStringLiteral("编号:"), Edit8 = Edit(p, QStringLiteral("N1")));
            QLabel* pic = Picture(p, QStringLiteral("钢筋编辑参考点点筋.svg"));
            pv->addWidget(pic);
            Edit27 = Edit(pic, QStringLiteral("0"));
            Edit27->setGeometry(150, 150, 56, 22);
            Edit32 = Edit(pic, QStringLiteral("0"));
            Edit32->setGeometry(290, 80, 56, 22);
            Button20 = Button(p, QStringLiteral("点筋布置(&G)"), buttons(pv));
            connect(Button20, &QPushButton::clicked, this, [this] { Button20Click(); });
        }
        {
            QWidget* p = inner(QStringLiteral("两点筋之间布置点筋"));
            auto [pv, pf] = form(p);
            pf->addRow(QStringLiteral("点筋直径(mm):"), ComboBox17 = DiameterBox(p, QStringLiteral("25")));
            pf->addRow(QStringLiteral("编号:"), Edit34 = Edit(p, QStringLiteral("N1")));
            pf->addRow(QStringLiteral("点筋间距："), Edit40 = Edit(p, QStringLiteral("0")));
            Button21 = Button(p, QStringLiteral("点筋布置(&G)"), buttons(pv));
            connect(Button21, &QPushButton::clicked, this, [this] { Button21Click(); });
        }
        connect(PageControl2, &QTabWidget::currentChanged, this, [this] { PageControl2Change(); });
    }
    // 融接、大样
    {
        QWidget* w = page(QStringLiteral("融接、大样"));
        auto* v = new QVBoxLayout(w);
        auto group = [&](const QString& title) {
            auto* g = new QGroupBox(title, w);
            auto* gv = new QVBoxLayout(g);
            auto* gf = new QFormLayout;
            gv->addLayout(gf);
            v->addWidget(g);
            return std::make_tuple(g, gv, gf);
        };
        {
            auto [g, gv, gf] = group(QStringLiteral("在端部接长"));
            gf->addRow(QStringLiteral("接长长度:"), Edit38 = Edit(g, QStringLiteral("0.3")));
            gf->addRow(QStringLiteral("接长角度(度):"), Edit39 = Edit(g, QStringLiteral("90")));
            Button28 = Button(g, QStringLiteral("接长 (&L)"), buttons(gv));
            connect(Button28, &QPushButton::clicked, this, [this] { Button28Click(); });
        }
        {
            auto [g, gv, gf] = group(QStringLiteral("钢筋长度修改"));
            gf->addRow(QStringLiteral("长度改变量:"), Edit33 = Edit(g, QStringLiteral("0.24")));
            gv->addWidget(CheckBox1 = new QCheckBox(QStringLiteral("对称改变"), g));
            Button22 = Button(g, QStringLiteral("修改 (&X)"), buttons(gv));
            connect(Button22, &QPushButton::clicked, this, [this] { Button22Click(); });
        }
        {
            auto [g, gv, gf] = group(QStringLiteral("指定钢筋长度"));
            gf->addRow(QStringLiteral("指定钢筋长度:"), Edit2 = Edit(g, QStringLiteral("0.24")));
            gv->addWidget(CheckBox3 = new QCheckBox(QStringLiteral("对称改变"), g));
            QHBoxLayout* row = buttons(gv);
            Button10 = Button(g, QStringLiteral("提取钢筋长度(&T)"), row);
            Button9 = Button(g, QStringLiteral("修改 (&M)"), row);
            connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
        }
        QHBoxLayout* row = buttons(v);
        Button5 = Button(w, QStringLiteral("融接(&R)"), row);
        Button27 = Button(w, QStringLiteral("剪断(&J)"), row);
        Button25 = Button(w, QStringLiteral("大样(&D)"), row);
        connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
        connect(Button27, &QPushButton::clicked, this, [this] { Button27Click(); });
        connect(Button25, &QPushButton::clicked, this, [this] { Button25Click(); });
    }
    // 直线钢筋
    {
        QWidget* w = page(QStringLiteral("直线钢筋"));
        auto* v = new QVBoxLayout(w);
        auto* g = new QGroupBox(QStringLiteral("梗肋钢筋创建"), w);
        auto* gv = new QVBoxLayout(g);
        auto* f = new QFormLayout;
        gv->addLayout(f);
        v->addWidget(g);
        f->addRow(QStringLiteral("距离:"), Edit7 = Edit(g, QStringLiteral("0.02")));
        f->addRow(QStringLiteral("直径(mm):"), ComboBox15 = DiameterBox(g, QStringLiteral("20")));
        f->addRow(QStringLiteral("锚固长度:"), Edit9 = Edit(g, QStringLiteral("0.2")));
        f->addRow(QStringLiteral("钢筋编号："), Edit15 = Edit(g, QStringLiteral("N2")));
        RadioGroup5 = DistanceMode(g, QStringLiteral("距离模式"), gv);
        Button4 = Button(w, QStringLiteral("创建(&G)"), buttons(v));
        connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    }
    // 点筋标注
    {
        QWidget* w = page(QStringLiteral("点筋标注"));
        auto* v = new QVBoxLayout(w);
        auto* g = new QGroupBox(QStringLiteral("标注参数"), w);
        auto* f = new QFormLayout(g);
        v->addWidget(g);
        f->addRow(QStringLiteral("点筋类型："), ComboBox12 = GradeBox(g));
        f->addRow(QStringLiteral("点筋直径："), ComboBox3 = DiameterBox(g, QStringLiteral("22")));
        f->addRow(QStringLiteral("编号："), Edit44 = Edit(g, QString()));
        f->addRow(QStringLiteral("点筋数量："), Edit45 = Edit(g, QStringLiteral("0")));
        f->addRow(QStringLiteral("点筋间距："), Edit49 = Edit(g, QStringLiteral("0")));
        f->addRow(QStringLiteral("标注高度:"), Edit12 = Edit(g, QStringLiteral("0")));
        f->addRow(QStringLiteral("标注角度:"), Edit37 = Edit(g, QStringLiteral("0")));
        f->addRow(CheckBox2 = new QCheckBox(QStringLiteral("梯形标注"), g));
        f->addRow(CheckBox4 = new QCheckBox(QStringLiteral("间距不变"), g));
        auto* g2 = new QGroupBox(QStringLiteral("平行点筋创建"), w);
        auto* f2 = new QFormLayout(g2);
        v->addWidget(g2);
        ComboBox1 = new QComboBox(g2);
        ComboBox1->addItems({QStringLiteral("静距"), QStringLiteral("中心距")});
        f2->addRow(QStringLiteral("层间距模式："), ComboBox1);
        f2->addRow(QStringLiteral("层间距："), Edit46 = Edit(g2, QStringLiteral("0")));
        SpinEdit2 = new QSpinBox(g2);
        SpinEdit2->setRange(1, 1000);
        SpinEdit2->setValue(1);
        f2->addRow(QStringLiteral("层数："), SpinEdit2);
        QHBoxLayout* row = buttons(v);
        Button30 = Button(w, QStringLiteral("翻转(&F)"), row);
        Button7 = Button(w, QStringLiteral("转向(&Z)"), row);
        Button31 = Button(w, QStringLiteral("修改(&X)"), row);
        Button32 = Button(w, QStringLiteral("创建(&J)"), row);
        connect(Button30, &QPushButton::clicked, this, [this] { Button31Click(1); });
        connect(Button7, &QPushButton::clicked, this, [this] { Button31Click(2); });
        connect(Button31, &QPushButton::clicked, this, [this] { Button31Click(3); });
        connect(Button32, &QPushButton::clicked, this, [this] { Button32Click(); });
    }
    // 点钢筋属性修改
    {
        QWidget* w = page(QStringLiteral("点钢筋属性修改"));
        auto [v, f] = form(w);
        f->addRow(QStringLiteral("点筋类型："), ComboBox4 = GradeBox(w));
        f->addRow(QStringLiteral("点筋直径："), ComboBox5 = DiameterBox(w, QStringLiteral("25")));
        f->addRow(QStringLiteral("编号："), Edit16 = Edit(w, QString()));
        Button8 = Button(w, QStringLiteral("修改(&G)"), buttons(v));
        connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    }
    // 箍筋布置
    {
        QWidget* w = page(QStringLiteral("箍筋布置"));
        auto [v, f] = form(w);
        f->addRow(QStringLiteral("箍筋类型："), ComboBox6 = GradeBox(w));
        f->addRow(QStringLiteral("箍筋直径："), ComboBox7 = DiameterBox(w, QStringLiteral("25")));
        f->addRow(QStringLiteral("编号："), Edit17 = Edit(w, QStringLiteral("N1")));
        f->addRow(QStringLiteral("弯钩长度："), Edit19 = Edit(w, QStringLiteral("0.10")));
        Button11 = Button(w, QStringLiteral("修改(&G)"), buttons(v));
        connect(Button11, &QPushButton::clicked, this, [this] { Button11Click(); });
    }
    // 钢筋弯起
    {
        QWidget* w = page(QStringLiteral("钢筋弯起"));
        auto [v, f] = form(w);
        f->addRow(QStringLiteral("弯起角度(度)："), Edit3 = Edit(w, QStringLiteral("0")));
        f->addRow(QStringLiteral("弯钩长度："), Edit11 = Edit(w, QStringLiteral("0")));
        QLabel* pic = Picture(w, QStringLiteral("钢筋编辑钢筋弯起.svg"));
        v->addWidget(pic);
        Edit20 = Edit(pic, QStringLiteral("0"));
        Edit20->setGeometry(150, 150, 56, 22);
        Button13 = Button(w, QStringLiteral("创建(&J)"), buttons(v));
        connect(Button13, &QPushButton::clicked, this, [this] { Button13Click(); });
    }
    // 折线钢筋
    {
        QWidget* w = page(QStringLiteral("折线钢筋"));
        auto [v, f] = form(w);
        f->addRow(QStringLiteral("直径:"), ComboBox14 = DiameterBox(w, QStringLiteral("22")));
        f->addRow(QStringLiteral("编号："), Edit21 = Edit(w, QStringLiteral("N1")));
        f->addRow(QStringLiteral("间距:"), Edit28 = Edit(w, QStringLiteral("0.02")));
        f->addRow(QStringLiteral("锚固长度:"), Edit31 = Edit(w, QStringLiteral("0.10")));
        RadioGroup2 = DistanceMode(w, QStringLiteral("间距模式"), v);
        Button18 = Button(w, QStringLiteral("创建(&D)"), buttons(v));
        connect(Button18, &QPushButton::clicked, this, [this] { Button18Click(); });
    }
    // 加焊斜筋
    {
        QWidget* w = page(QStringLiteral("加焊斜筋"));
        auto [v, f] = form(w);
        f->addRow(QStringLiteral("直径(mm)："), ComboBox13 = DiameterBox(w, QStringLiteral("25")));
        f->addRow(QStringLiteral("弯编号："), Edit22 = Edit(w, QStringLiteral("N1")));
        f->addRow(QStringLiteral("弯起角度(度)："), Edit18 = Edit(w, QStringLiteral("0")));
        QLabel* pic = Picture(w, QStringLiteral("钢筋编辑加焊斜筋.svg"));
        v->addWidget(pic);
        Edit13 = Edit(pic, QStringLiteral("0"));
        Edit13->setGeometry(200, 40, 56, 22);
        Edit47 = Edit(pic, QStringLiteral("0"));
        Edit47->setGeometry(150, 150, 56, 22);
        Button17 = Button(w, QStringLiteral("创建(&J)"), buttons(v));
        connect(Button17, &QPushButton::clicked, this, [this] { Button17Click(); });
    }
    // 钢筋弯接
    {
        QWidget* w = page(QStringLiteral("钢筋弯接"));
        auto [v, f] = form(w);
        f->addRow(QStringLiteral("弯起角度(度)："), Edit26 = Edit(w, QStringLiteral("45")));
        QLabel* pic = Picture(w, QStringLiteral("钢筋编辑钢筋弯接.svg"));
        v->addWidget(pic);
        Edit24 = Edit(pic, QStringLiteral("0"));
        Edit24->setGeometry(150, 150, 56, 22);
        Button14 = Button(w, QStringLiteral("连接(&L)"), buttons(v));
        connect(Button14, &QPushButton::clicked, this, [this] { Button14Click(); });
    }
    // 弯钩制作
    {
        QWidget* w = page(QStringLiteral("弯钩制作"));
        auto [v, f] = form(w);
        f->addRow(QStringLiteral("弯钩长度："), Edit29 = Edit(w, QStringLiteral("0.15")));
        Button15 = Button(w, QStringLiteral("制作(&Z)"), buttons(v));
        connect(Button15, &QPushButton::clicked, this, [this] { Button15Click(); });
    }
    // 钢筋水平长度修改
    {
        QWidget* w = page(QStringLiteral("钢筋水平长度修改"));
        auto* v = new QVBoxLayout(w);
        QLabel* pic = Picture(w, QStringLiteral("钢筋编辑水平长度.svg"));
        v->addWidget(pic);
        Edit30 = Edit(pic, QStringLiteral("0"));
        Edit30->setGeometry(150, 150, 56, 22);
        Button16 = Button(w, QStringLiteral("修改(&X)"), buttons(v));
        connect(Button16, &QPushButton::clicked, this, [this] { Button16Click(); });
    }
    // 对象拉伸
    {
        QWidget* w = page(QStringLiteral("对象拉伸"));
        auto [v, f] = form(w);
        f->addRow(QStringLiteral("拉伸长度："), Edit23 = Edit(w, QStringLiteral("0.10")));
        auto* g = new QGroupBox(QStringLiteral("拉伸方向"), w);
        auto* gr = new QHBoxLayout(g);
        RadioGroup3 = new QButtonGroup(g);
        int id = 0;
        for (const QString& t : {QStringLiteral("水平"), QStringLiteral("竖向")}) {
            auto* r = new QRadioButton(t, g);
            RadioGroup3->addButton(r, id++);
            gr->addWidget(r);
        }
        RadioGroup3->button(0)->setChecked(true);
        v->addWidget(g);
        v->addWidget(new QLabel(QStringLiteral("系统页面:"), w));
        CheckListBox1 = new QListWidget(w);
        v->addWidget(CheckListBox1);
        QHBoxLayout* row = buttons(v);
        Button19 = Button(w, QStringLiteral("当前页面拉伸(&L)"), row);
        Button37 = Button(w, QStringLiteral("多页面拉伸(&D)"), row);
        Button38 = Button(w, QStringLiteral("多页面截面拉伸(&J)"), row);
        connect(Button19, &QPushButton::clicked, this, [this] { Button19Click(); });
        connect(Button37, &QPushButton::clicked, this, [this] { Button37Click(); });
        connect(Button38, &QPushButton::clicked, this, [this] { Button38Click(); });
    }
    // 钢筋标注
    {
        QWidget* w = page(QStringLiteral("钢筋标注"));
        auto* v = new QVBoxLayout(w);
        auto* g = new QGroupBox(QStringLiteral("当前标注"), w);
        auto* f = new QFormLayout(g);
        v->addWidget(g);
        f->addRow(QStringLiteral("钢筋类型："), ComboBox20 = GradeBox(g));
        f->addRow(QStringLiteral("标注长度："), Edit35 = Edit(g, QStringLiteral("0.7")));
        SpinEdit1 = new QSpinBox(g);
        SpinEdit1->setRange(0, 100000);
        SpinEdit1->setValue(1);
        f->addRow(QStringLiteral("根数:"), SpinEdit1);
        f->addRow(QStringLiteral("编号："), Edit36 = Edit(g, QStringLiteral("0.7")));
        f->addRow(QStringLiteral("点筋直径："), ComboBox19 = DiameterBox(g, QStringLiteral("25")));
        f->addRow(CheckBox5 = new QCheckBox(QStringLiteral("仅显示编号"), g));
        auto* g2 = new QGroupBox(QStringLiteral("钢筋数量统计"), w);
        auto* f2 = new QFormLayout(g2);
        v->addWidget(g2);
        f2->addRow(QStringLiteral("点筋所在页面："), ComboBox18 = new QComboBox(g2));
        auto* g3 = new QGroupBox(QStringLiteral("多根钢筋标注修改"), w);
        auto* f3 = new QFormLayout(g3);
        v->addWidget(g3);
        f3->addRow(QStringLiteral("标注长度："), Edit50 = Edit(g3, QStringLiteral("0.7")));
        f3->addRow(CheckBox6 = new QCheckBox(QStringLiteral("仅显示编号"), g3));
        QHBoxLayout* row = buttons(v);
        Button29 = Button(w, QStringLiteral("反向(&F)"), row);
        Button33 = Button(w, QStringLiteral("修改(&X)"), row);
        Button36 = Button(w, QStringLiteral("当前钢筋(&D)"), row);
        Button34 = Button(w, QStringLiteral("多根钢筋(&A)"), row);
        Button35 = Button(w, QStringLiteral("多根钢筋修改(&A)"), row);
        connect(Button29, &QPushButton::clicked, this, [this] { Button29Click(); });
        connect(Button33, &QPushButton::clicked, this, [this] { Button33Click(); });
        connect(Button36, &QPushButton::clicked, this, [this] { Button36Click(); });
        connect(Button34, &QPushButton::clicked, this, [this] { Button34Click(); });
        connect(Button35, &QPushButton::clicked, this, [this] { Button35Click(); });
    }
    // 平行钢筋布置
    {
        QWidget* w = page(QStringLiteral("平行钢筋布置"));
        auto [v, f] = form(w);
        f->addRow(QStringLiteral("钢筋直径(mm):"), ComboBox21 = DiameterBox(w, QStringLiteral("25")));
        f->addRow(QStringLiteral("编号:"), Edit41 = Edit(w, QStringLiteral("N1")));
        f->addRow(QStringLiteral("间距："), Edit42 = Edit(w, QStringLiteral("0.15")));
        QLabel* pic = Picture(w, QStringLiteral("钢筋编辑平行钢筋.svg"));
        v->addWidget(pic);
        Edit43 = Edit(pic, QStringLiteral("0.05"));
        Edit43->setGeometry(20, 150, 56, 22);
        Edit48 = Edit(pic, QStringLiteral("0.05"));
        Edit48->setGeometry(284, 150, 56, 22);
        Button39 = Button(w, QStringLiteral("布置(&B)"), buttons(v));
        connect(Button39, &QPushButton::clicked, this, [this] { Button39Click(); });
    }

    Button1 = AddCloseHelpRow(this, root);
    Button2 = nullptr;
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("帮助(&H)"))
            Button2 = b;
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1ChangeEx(); });
}

QLabel* TGjEditFm::Picture(QWidget* page, const QString& file)
{
    auto* label = new QLabel(page);
    label->setObjectName(file);
    label->setFixedSize(360, 180);
    QPixmap picture(QDir(PictureFolder()).filePath(file));
    if (picture.isNull())
        label->setText(QStringLiteral("缺少图片文件 bmp/%1").arg(file));
    else
        label->setPixmap(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return label;
}

// ---- pages ------------------------------------------------------------------------------------

QWidget* TGjEditFm::Page(const QString& title) const
{
    for (QTabWidget* t : {PageControl1, PageControl2})
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == title)
                return t->widget(i);
    return nullptr;
}

void TGjEditFm::ShowPage(const QString& title, bool shown)
{
    for (QTabWidget* t : {PageControl1, PageControl2})
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == title)
                t->setTabVisible(i, shown);
}

bool TGjEditFm::IsPageShown(const QString& title) const
{
    for (QTabWidget* t : {PageControl1, PageControl2})
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == title)
                return t->isTabVisible(i);
    return false;
}

QString TGjEditFm::ActivePageTitle() const { return PageControl1->tabText(PageControl1->currentIndex()); }

void TGjEditFm::SetActivePage(const QString& title)
{
    for (QTabWidget* t : {PageControl1, PageControl2})
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == title) {
                t->setTabVisible(i, true);
                t->setCurrentIndex(i);
            }
}

void TGjEditFm::HideAllPages()
{
    // The initialisers choose the page: hiding tabs fires no page change.
    const QSignalBlocker block(PageControl1);
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, false);
}

void TGjEditFm::ShowFirstOf(const QStringList& titles)
{
    const QSignalBlocker block(PageControl1);
    for (const QString& t : titles)
        ShowPage(t, true);
    if (!titles.isEmpty())
        SetActivePage(titles.first());
}

// ---- entries ----------------------------------------------------------------------------------

void TGjEditFm::SingleDirectionLineInitialize()
{
    HideAllPages();
    ShowFirstOf(kSingleLinePages);
    ShowPage(QStringLiteral("两点筋之间布置点筋"), true);
    Button6->setEnabled(false);
}

void TGjEditFm::DirectionOLinesInitialize()
{
    HideAllPages();
    ShowFirstOf(kPolylinePages);
    ShowPage(QStringLiteral("两点筋之间布置点筋"), true);
    Button6->setEnabled(true);
    Button23->setEnabled(false);
    Button24->setEnabled(false);
    if (ActivePageTitle() == QStringLiteral("钢筋弯起"))
        PageControl1ChangeEx();
}

void TGjEditFm::GujinEditInitialize()
{
    HideAllPages();
    ShowFirstOf({QStringLiteral("箍筋布置")});
    Button11->setText(QStringLiteral("创建(&J)"));
}

bool TGjEditFm::OneGjSecOlinesIntialLize()
{
    HideAllPages();
    if (OLines.size() != 2)
        return false;
    TGjData data;
    InitGjData(data);
    data = GetGjDataOfOlines(OLines);
    ShowFirstOf({QStringLiteral("点钢筋属性修改")});
    SetDiameterComboValue(ComboBox5, data.gjD);
    SetGradeIndex(ComboBox4, data.gjClass);
    Edit16->setText(data.numbering);
    return true;
}

void TGjEditFm::GangJinMarkOlinesInitialize()
{
    HideAllPages();
    const TGjData data = GetGjDataOfOlines(GjMarkOlines);
    TWindowData* w = ProjectManager().GetActiveWindowData();
    const double djLen = w ? RoundToDigits(GetLineValue(w->BrigeDesignLine1, QStringLiteral("djLen=")), 3) : 0;
    Edit35->setText(FloatToStr(djLen));
    Edit50->setText(FloatToStr(djLen));
    SpinEdit1->setValue(int(std::clamp<int64_t>(RoundHalfEven(data.gjCount), 0, 100000)));
    Edit36->setText(data.numbering);
    SetDiameterComboValue(ComboBox19, data.gjD);
    SetGradeIndex(ComboBox20, data.gjClass);
    ComboBox18->clear();
    TProjectManager& pm = ProjectManager();
    for (int i = 1; i <= pm.PageCount(); ++i)
        ComboBox18->addItem(PageListItem(i));
    ComboBox18->setCurrentIndex(pm.PageIndex() >= 1 && pm.PageIndex() <= pm.PageCount() ? pm.PageIndex() - 1 : 0);
    ShowFirstOf({QStringLiteral("钢筋标注")});
}

bool TGjEditFm::GjSecOlinesIntialLize()
{
    HideAllPages();
    ShowFirstOf({QStringLiteral("点筋标注")});
    if (GjMarkOlines.size() < 2)
        return false;
    const TSecGjMarkData data = GetSecGjMarkDataOfOlines(GjMarkOlines);
    SetDiameterComboValue(ComboBox3, data.gjSecD);
    SetGradeIndex(ComboBox12, data.gjClass);
    const double ang = GetLineValue(GjMarkOlines[1], QStringLiteral("ang="));
    const double markType = GetLineValue(GjMarkOlines[1], QStringLiteral("MarkType="));
    const bool trapezoid = markType == 1;
    CheckBox2->setChecked(trapezoid);
    if (trapezoid)
        Button7->setEnabled(false);
    Edit45->setText(QString::number(data.SecGjCount));
    Edit12->setText(FloatToStr(data.height));
    Edit49->setText(FloatToStr(data.segL));
    Edit37->setText(FloatToStr(GetLabelAngleInRange(ang)));
    SelectedSecGjOlines = {TLine()};
    const TLine base = GetSecGjMarkBaseLine(GjMarkOlines);
    TOLinesSet dots;
    ExtractOlinesSetByUseTypeFromActivePage(kGjDotKind, QString(), dots);
    const TOLines merged = MergeOlinesSetToOlines(dots);
    for (qsizetype i = 1; i < merged.size(); ++i)
        if (IsPointOnLineOrArc(GetGjDotCentre(merged[i]), base))
            SelectedSecGjOlines.append(merged[i]);
    if (SelectedSecGjOlines.size() < 2) {
        SelectedSecGjOlines.clear();
        return false;
    }
    Edit44->setText(GetLineAngleBracketText(SelectedSecGjOlines[1]));
    return true;
}

// ---- defaults of the pages --------------------------------------------------------------------

void TGjEditFm::PageControl1ChangeEx()
{
    const QString page = ActivePageTitle();
    CheckListBox1->clear();
    if (page == QStringLiteral("对象拉伸")) {
        TProjectManager& pm = ProjectManager();
        for (int i = 1; i <= pm.PageCount(); ++i) {
            auto* item = new QListWidgetItem(PageListItem(i), CheckListBox1);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
    }
    const bool fourLines = directionOlines.size() == 5;
    auto bend = [&](TBendPage kind, QLineEdit* length, QLineEdit* dx, QLineEdit* angle) {
        if (!fourLines)
            return;
        const TBendPageDefaults d = GetBendPageDefaults(directionOlines, kind);
        if (d.hasLength && length)
            length->setText(FloatToStr(d.length));
        if (d.hasBend) {
            dx->setText(FloatToStr(d.dx));
            angle->setText(FloatToStr(d.angle));
        }
        if (!d.message.isEmpty())
            ShowMessageBox(d.message);
    };
    if (page == QStringLiteral("钢筋弯起"))
        bend(TBendPage::Bend, Edit11, Edit20, Edit3);
    else if (page == QStringLiteral("加焊斜筋"))
        bend(TBendPage::WeldedDiagonal, Edit13, Edit47, Edit18);
    else if (page == QStringLiteral("钢筋弯接"))
        bend(TBendPage::BendJoint, nullptr, Edit24, Edit26);
    else if (page == QStringLiteral("钢筋水平长度修改") && directionOlines.size() < 2) {
        double dx = 0;
        if (GetHorizontalLengthDefault(directionLine, dx))
            Edit30->setText(FloatToStr(dx));
    }
}

void TGjEditFm::PageControl2Change()
{
    if (PageControl2->tabText(PageControl2->currentIndex()) != QStringLiteral("根据参考点布置点筋") ||
        directionOlines.size() >= 2)
        return;
    const TUserDefPoint s = GetLineStartPoint(directionLine), e = GetLineEndPoint(directionLine);
    Edit27->setText(FloatToStr(RoundToDigits(e.X - s.X, 4)));
    Edit32->setText(FloatToStr(RoundToDigits(e.Y - s.Y, 4)));
}

void TGjEditFm::mouseMoveEvent(QMouseEvent* event)
{
    if (ObjectDispatchHost().ClearMouseOnPaintBox)
        ObjectDispatchHost().ClearMouseOnPaintBox();
    QDialog::mouseMoveEvent(event);
}

// ---- bars along guide lines -------------------------------------------------------------------

void TGjEditFm::Finish(bool resetModes)
{
    if (resetModes)
        ResetDrawingModesAndSelection();
    RedrawBridgeMainWindow();
    accept();
}

void TGjEditFm::Button3Click()
{
    TTransverseGjInput in;
    if (!Guarded([&] {
            in.shortening = Number(Edit6);
            in.barD = DiameterComboValue(ComboBox9);
            in.dotD = DiameterComboValue(ComboBox8);
            in.hook = Number(Edit4);
            in.distance = Number(Edit1);
            in.name = Edit5->text();
            in.centreDistance = RadioGroup4->checkedId() == 1;
        }))
        return;
    TOLines bar;
    if (!RunFormStep([&] { bar = CreateTransverseGjOlines(directionLine, in); }))
        return;
    AppendOlinesToMylines(bar);
    Finish(false);
}

void TGjEditFm::Button4Click()
{
    TStraightGjInput in;
    if (!Guarded([&] {
            in.d = DiameterComboValue(ComboBox15);
            in.anchorage = Number(Edit9);
            in.distance = Number(Edit7);
            in.name = Edit15->text();
            in.centreDistance = RadioGroup5->checkedId() == 1;
        }))
        return;
    TOLines bar;
    if (!RunFormStep([&] { bar = CreateStraightGjOlines(directionLine, in); }))
        return;
    AppendOlinesToMylines(bar);
    Finish(false);
}

void TGjEditFm::Button18Click()
{
    TOLines bar;
    if (!RunFormStep([&] {
            TPolylineGjInput in;
            in.spacing = Number(Edit28);
            in.d = DiameterComboValue(ComboBox14);
            in.name = Edit21->text();
            in.anchorage = Number(Edit31);
            in.centreDistance = RadioGroup2->checkedId() == 1;
            bar = CreatePolylineGjOlines(directionOlines, in);
        }))
        return;
    AppendOlinesToMylines(bar);
    Finish(true);
}

void TGjEditFm::Button39Click()
{
    TOLines group;
    TWindowData* w = ProjectManager().GetActiveWindowData();
    if (!RunFormStep([&] {
            TParallelGjInput in;
            in.d = DiameterComboValue(ComboBox21);
            in.name = Edit41->text();
            in.spacing = Number(Edit42);
            in.startShortening = Number(Edit43);
            in.endShortening = Number(Edit48);
            double djLen = w ? GetLineValue(w->BrigeDesignLine1, QStringLiteral("djLen=")) : 0;
            group = CreateParallelGjGroupOlines(directionOlines, in, djLen);
            if (w)
                SetLineValue(w->BrigeDesignLine1, QStringLiteral("djLen="), djLen);
        }))
        return;
    AppendOlinesToMylines(group);
    Finish(true);
}

void TGjEditFm::Button11Click()
{
    TGjData data;
    InitGjData(data);
    if (!RunFormStep([&] {
            data.gjClass = ComboBox6->currentIndex();
            data.gjD = DiameterComboValue(ComboBox7);
            data.numbering = Edit17->text();
            data.GuJinExtL = Number(Edit19);
            data.guJin = 1;
            data.gjCount = 1;
        }))
        return;
    // Its refusals are warnings: shown here, as a guide ended by a double
    // click runs outside any command.
    TOLines stirrup;
    RunShowingMessages([&] { stirrup = CreateClosedGjAroundDots(directionOlines, data); });
    if (stirrup.size() > 1)
        AppendOlinesToMylines(stirrup);
    Finish(true);
}

void TGjEditFm::Button9Click()
{
    TOLines bar;
    if (!RunFormStep([&] {
            const double length = Number(Edit2);
            if (!(length > 0))
                throw TarvolaError(QStringLiteral("指定钢筋长度必须大于0，操作失败！"));
            const TUserDefPoint s = GetLineStartPoint(directionLine);
            TOLines picked;
            TLine line;
            PickGjAtPoint(s, picked, line);
            bar = ChangeGjOlinesLength(picked, line, s, length - GetLineLength(line), CheckBox3->isChecked());
            ReplaceMylinesOlinesOfLine(picked[1], bar);
        }))
        return;
    Finish(false);
}

// ---- bars between two bars ---------------------------------------------------------------------

void TGjEditFm::PlaceGjEditResult(const std::function<TGjEditResult()>& build, bool resetModes)
{
    const TPageStoreRollback keepPage;
    TGjEditResult r;
    if (!RunFormStep([&] { r = build(); }))
        return;
    for (qsizetype i = 1; i < r.replaced.size(); ++i)
        if (r.replaced[i].size() > 1)
            DeleteMylinesOlinesOfLine(r.replaced[i][1]);
    for (qsizetype i = 1; i < r.added.size(); ++i)
        AppendOlinesToMylines(r.added[i]);
    Finish(resetModes);
}

void TGjEditFm::Button13Click()
{
    PlaceGjEditResult(
        [this] { return CreateBentUpGjOlines(directionOlines, Number(Edit20), Number(Edit3), Number(Edit11)); });
}

void TGjEditFm::Button17Click()
{
    PlaceGjEditResult([this] {
        TWeldedGjInput in;
        in.h = Number(Edit47);
        in.angle = Number(Edit18);
        in.weld = Number(Edit13);
        in.d = DiameterComboValue(ComboBox13);
        in.name = Edit22->text();
        return CreateWeldedDiagonalGjOlines(directionOlines, in);
    });
}

void TGjEditFm::Button14Click()
{
    PlaceGjEditResult([this] { return CreateBendJointGjOlines(directionOlines, Number(Edit24), Number(Edit26)); });
}

void TGjEditFm::Button22Click()
{
    PlaceGjEditResult([this] {
        const double delta = Number(Edit33);
        const TUserDefPoint s = GetLineStartPoint(directionLine);
        TOLines picked;
        TLine line;
        PickGjAtPoint(s, picked, line);
        return TGjEditResult{MakeOlinesSet({ChangeGjOlinesLength(picked, line, s, delta, CheckBox1->isChecked())}),
                             MakeOlinesSet({picked})};
    });
}

void TGjEditFm::Button5Click()
{
    PlaceGjEditResult([this] { return CreateFusedGjOlines(directionLine); });
}

void TGjEditFm::Button27Click()
{
    PlaceGjEditResult([this] { return CutGjOlinesAtPoint(directionLine); });
}

void TGjEditFm::Button28Click()
{
    PlaceGjEditResult([this] { return LengthenGjOlinesAtEnd(directionLine, Number(Edit38), Number(Edit39)); });
}

void TGjEditFm::Button15Click()
{
    PlaceGjEditResult([this] { return CreateGjHookOlines(directionOlines, Number(Edit29)); }, true);
}

void TGjEditFm::Button16Click()
{
    PlaceGjEditResult([this] { return ChangeGjHorizontalLength(directionLine, Number(Edit30)); }, true);
}

void TGjEditFm::Button25Click()
{
    TWindowData* w = ProjectManager().GetActiveWindowData();
    PlaceGjEditResult([&] {
        double djLen = w ? GetLineValue(w->BrigeDesignLine1, QStringLiteral("djLen=")) : 0;
        TGjEditResult r = CreateGjDetailOlines(directionLine, djLen, w && w->fontSize > 0 ? w->fontSize : 0.12);
        if (w)
            SetLineValue(w->BrigeDesignLine1, QStringLiteral("djLen="), djLen);
        return r;
    });
}

// ---- dot bars and dot-bar labels ---------------------------------------------------------------

namespace {

// The new dots' half outer diameter becomes the page's dot snap size.
void SetDotSnapSize(double d)
{
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        w->jrSize = GetGjOuterDiameter(d) / 2;
}

// The label text height of the page (0.12 where the page has none).
double LabelFontSize()
{
    const TWindowData* w = ProjectManager().GetActiveWindowData();
    return w && w->fontSize > 0 ? w->fontSize : 0.12;
}

void AppendDots(const TOLinesSet& dots)
{
    for (qsizetype i = 1; i < dots.size(); ++i)
        AppendOlinesToMylines(dots[i]);
}

// The guarded diameter, name and spacing (when given) read, the dots built
// and appended; false when a read or the builder failed.
bool LayDots(const QComboBox* diameter, const QLineEdit* name, const QLineEdit* spacing,
             const std::function<TOLinesSet(double d, double s, const QString& name)>& build)
{
    double d = 0, s = 0;
    QString n;
    if (!Guarded([&] {
            d = DiameterComboValue(diameter);
            n = name->text();
            if (spacing)
                s = Number(spacing);
        }))
        return false;
    TOLinesSet dots;
    if (!RunFormStep([&] { dots = build(d, s, n); }))
        return false;
    SetDotSnapSize(d);
    AppendDots(dots);
    return true;
}

TOLinesSet One(const TOLines& dot) { return TOLinesSet{TOLines(), dot}; }

} // namespace

void TGjEditFm::Button12Click()
{
    if (LayDots(ComboBox10, Edit25, nullptr, [this](double d, double, const QString& n) {
            return One(CreateGjCornerDotOlines(directionLine, d, n));
        }))
        Finish(false);
}

void TGjEditFm::Button23Click()
{
    if (LayDots(ComboBox11, Edit14, nullptr, [this](double d, double, const QString& n) {
            return One(CreateGjSingleDotOlines(directionLine, d, n));
        }))
        Finish(false);
}

void TGjEditFm::Button6Click()
{
    if (directionOlines.size() != 3) {
        ShowMessageBox(QStringLiteral("需要绘制双指引线，操作失败"));
        return;
    }
    if (LayDots(ComboBox11, Edit14, Edit10, [this](double d, double s, const QString& n) {
            return CreateGjDotsOnBarOlines(GetLineStartPoint(directionOlines[1]), GetLineStartPoint(directionOlines[2]),
                                           GetLineEndPoint(directionOlines[2]), false, d, s, n);
        }))
        Finish(true);
}

void TGjEditFm::Button24Click()
{
    const TUserDefPoint S = GetLineStartPoint(directionLine);
    if (LayDots(ComboBox11, Edit14, Edit10,
                [&S](double d, double s, const QString& n) { return CreateGjDotsOnBarOlines(S, S, S, true, d, s, n); }))
        Finish(false);
}

void TGjEditFm::Button20Click()
{
    TOLines dot;
    if (!RunFormStep([&] {
            dot = CreateGjReferenceDotOlines(GetLineStartPoint(directionLine), Number(Edit27), Number(Edit32),
                                             DiameterComboValue(ComboBox16), Edit8->text());
        }))
        return;
    SetDotSnapSize(DiameterComboValue(ComboBox16));
    AppendOlinesToMylines(dot);
    Finish(true);
}

void TGjEditFm::Button21Click()
{
    TOLinesSet dots;
    double d = 0;
    if (!RunFormStep([&] {
            d = DiameterComboValue(ComboBox17);
            dots = CreateGjDotsBetweenDotsOlines(directionLine, d, Number(Edit40), Edit34->text());
        }))
        return;
    SetDotSnapSize(d);
    AppendDots(dots);
    Finish(true);
}

void TGjEditFm::Button8Click()
{
    const TPageStoreRollback keepPage;
    TOLines dot;
    if (!RunFormStep([&] {
            dot = ChangeGjDotOlines(OLines, DiameterComboValue(ComboBox5), ComboBox4->currentIndex(), Edit16->text());
        }))
        return;
    DeleteMylinesOlinesOfLine(OLines[1]);
    AppendOlinesToMylines(dot);
    Finish(true);
}

void TGjEditFm::Button31Click(int tag)
{
    const TPageStoreRollback keepPage;
    TGjSecMarkLayout l;
    if (!RunFormStep([&] {
            TGjSecMarkRebuildInput in;
            in.count = int(std::clamp<int64_t>(StrToInt(Edit45->text().trimmed()), -1, 100000));
            in.height = Number(Edit12);
            in.angle = Number(Edit37);
            in.d = DiameterComboValue(ComboBox3);
            in.grade = ComboBox12->currentIndex();
            in.name = Edit44->text();
            in.trapezoid = CheckBox2->isChecked();
            in.keepSpacing = CheckBox4->isChecked();
            if (in.keepSpacing)
                in.spacing = Number(Edit49);
            in.tag = tag;
            l = RebuildGjSecMark(GjMarkOlines, GetMylinesOlinesSetOfUseType(kGjDotKind), in, LabelFontSize());
            if (TWindowData* w = ProjectManager().GetActiveWindowData())
                SetLineValue(w->BrigeDesignLine1, QStringLiteral("djLen="), in.height);
        }))
        return;
    for (qsizetype i = 1; i < l.oldDots.size(); ++i)
        DeleteMylinesOlinesOfLine(l.oldDots[i]);
    AppendDots(l.dots);
    DeleteMylinesOlinesOfLine(GjMarkOlines[1]);
    AppendOlinesToMylines(l.mark);
    Finish(true);
}

void TGjEditFm::Button32Click()
{
    TOLinesSet layers;
    if (!RunFormStep([&] {
            layers = CreateParallelGjDotLayers(SelectedSecGjOlines, ComboBox1->currentIndex() == 0, Number(Edit46),
                                               DiameterComboValue(ComboBox3), ComboBox12->currentIndex(),
                                               SpinEdit2->value());
        }))
        return;
    AppendDots(layers);
    Finish(true);
}

// ---- entries from the drawing window and the dispatcher ---------------------------------------

namespace {

template <class Init>
void OpenOnGuide(Init init)
{
    TGjEditFm fm(HostDialogParent());
    init(fm);
    ShowFormModal(fm);
}

} // namespace

void OpenGjEditFmOnLine(const TLine& guide)
{
    OpenOnGuide([&](TGjEditFm& fm) {
        fm.directionLine = guide;
        fm.SingleDirectionLineInitialize();
    });
}

void OpenGjEditFmOnPolyline(const TOLines& guide)
{
    OpenOnGuide([&](TGjEditFm& fm) {
        fm.directionOlines = guide;
        fm.DirectionOLinesInitialize();
    });
}

void OpenGjEditFmForStirrup(const TOLines& guide)
{
    OpenOnGuide([&](TGjEditFm& fm) {
        fm.directionOlines = guide;
        fm.GujinEditInitialize();
    });
}

// ---- stretching and rebar marks ----------------------------------------------------------------

namespace {

// The marks the several-mark commands work on: inside the page's object
// selector when it has exactly one, else every mark of the page.
TOLinesSet MarksOfPage()
{
    const TOLinesSet selectors = GetMylinesOlinesSetOfUseType(kObjectSelectorKind);
    TOLinesSet marks{TOLines()};
    const TOLinesSet candidates =
        selectors.size() == 2 ? GetMylinesOlinesSetInFrame(selectors[1]) : GetMylinesOlinesSet();
    for (qsizetype i = 1; i < candidates.size(); ++i)
        if (candidates[i].size() > 1 && candidates[i][1].LineGroupUseType == kGjSymbolMarkKind)
            marks.append(candidates[i]);
    return marks;
}

// The page's dot-bar labels whose base line a stretch changed, laid again;
// the number of labels whose dots could not be laid again (they keep them).
int RelayModifiedGjSecMarksOnPage(double fontSize)
{
    const TOLinesSet labels = GetMylinesOlinesSetOfUseType(kRebarMarkKind);
    int left = 0;
    for (qsizetype i = 1; i < labels.size(); ++i)
        if (labels[i].size() > 1 && GetLineValue(labels[i][1], QStringLiteral("modified=")) == 1) {
            // Refused before the page changes: that label stays as stretched.
            try {
                ModifyGjSecMarkOlines(labels[i], fontSize);
            } catch (const TarvolaError&) {
                ++left;
            }
        }
    return left;
}

// The mark edit of a leader-length box and a number-only box.
TGjMarkEdit ReadMarkEdit(const QLineEdit* length, const QCheckBox* numberOnly)
{
    TGjMarkEdit edit;
    edit.length = Number(length);
    edit.numberOnly = numberOnly->isChecked();
    edit.fontSize = LabelFontSize();
    return edit;
}

// The page remembers the last mark length and number-only choice.
void RememberMarkEdit(const TGjMarkEdit& edit)
{
    if (TWindowData* w = ProjectManager().GetActiveWindowData()) {
        SetLineValue(w->BrigeDesignLine1, QStringLiteral("djLen="), edit.length);
        SetLineValue(w->BrigeDesignLine1, QStringLiteral("showGjNumber="), edit.numberOnly ? 1 : 0);
    }
}

} // namespace

bool TGjEditFm::ReadStretch(double& length, bool& vertical)
{
    return RunFormStep([&] {
        length = Number(Edit23);
        vertical = RadioGroup3->checkedId() == 1;
    });
}

QList<int> TGjEditFm::CheckedPages() const
{
    QList<int> pages;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked)
            pages.append(i + 1);
    return pages;
}

void TGjEditFm::Button19Click()
{
    double length = 0;
    bool vertical = false;
    if (!ReadStretch(length, vertical))
        return;
    const TUserDefPoint S = GetLineStartPoint(directionLine);
    const TOLines selector = GetActivePageNearestOlinesOfUseType(GetLineEndPoint(directionLine), kObjectSelectorKind);
    TOLinesSet set = GetMylinesOlinesSetInFrame(selector.size() > 1 ? selector : TOLines());
    StretchGjOlinesSet(set, S, length, vertical);
    for (qsizetype i = 1; i < set.size(); ++i)
        WriteOlinesBackToMylines(set[i]);
    if (const int left = RelayModifiedGjSecMarksOnPage(LabelFontSize()))
        ShowMessageBox(GjSecMarksLeftMessage(left), MB_OK | MB_ICONWARNING);
    Finish(true);
}

void TGjEditFm::StretchCheckedPages(const std::function<TOLinesSet(const TOLinesSet&, int&)>& stretch)
{
    int left = 0;
    // The shown page is taken from the page line store, which holds its
    // latest edits, and put back there once stored.
    TProjectManager& pm = ProjectManager();
    for (int n : CheckedPages()) {
        if (n < 1 || n > pm.PageCount())
            continue;
        const bool active = n == pm.PageIndex();
        const TOLinesSet set = stretch(active ? GetMylinesOlinesSet() : pm.GetPageData(n), left);
        pm.SetPageData(n, set);
        if (active) {
            ClearMylinesStore();
            SetMylinesOlinesSet(set);
        }
    }
    if (left > 0)
        ShowMessageBox(GjSecMarksLeftMessage(left), MB_OK | MB_ICONWARNING);
    Finish(true);
}

void TGjEditFm::Button37Click()
{
    double length = 0;
    bool vertical = false;
    if (!ReadStretch(length, vertical))
        return;
    const TUserDefPoint S = GetLineStartPoint(directionLine);
    const double fontSize = LabelFontSize();
    StretchCheckedPages([&](const TOLinesSet& page, int& left) {
        TOLinesSet set = page;
        StretchGjOlinesSet(set, S, length, vertical);
        left += RelayModifiedGjSecMarksInSet(set, fontSize);
        return set;
    });
}

void TGjEditFm::Button38Click()
{
    double length = 0;
    bool vertical = false;
    TLine reference;
    if (!ReadStretch(length, vertical) ||
        !RunFormStep([&] { reference = GetSectionStretchReferenceLine(GetLineStartPoint(directionLine)); }))
        return;
    const double fontSize = LabelFontSize();
    StretchCheckedPages([&](const TOLinesSet& page, int& left) {
        int kept = 0;
        TOLinesSet set = StretchGjSectionsInSet(page, reference, length, vertical, fontSize, &kept);
        left += kept;
        return set;
    });
}

void TGjEditFm::Button29Click()
{
    if (GjMarkOlines.size() < 2) {
        ShowMessageBox(QStringLiteral("没有选中钢筋标注对象，操作失败！"), MB_OK | MB_ICONWARNING);
        return;
    }
    ReplaceMylinesOlinesOfLine(GjMarkOlines[1], FlipGjMarkOlines(GjMarkOlines));
    Finish(false);
}

void TGjEditFm::Button33Click()
{
    const TPageStoreRollback keepPage;
    TGjMarkEdit edit;
    TGjData data = GetGjDataOfOlines(GjMarkOlines);
    TOLines mark;
    if (!RunFormStep([&] {
            edit = ReadMarkEdit(Edit35, CheckBox5);
            data.gjD = DiameterComboValue(ComboBox19);
            data.gjClass = ComboBox20->currentIndex();
            data.numbering = Edit36->text();
            data.gjCount = SpinEdit1->value();
            mark = EditGjMarkOlines(GjMarkOlines, data, edit);
            // The count typed is the mark's own: counting starts from it.
            SetLineValue(mark[1], QStringLiteral("baseGjCount="), data.gjCount);
        }))
        return;
    const TOLines bar = GetGjOlinesAtPoint(GjMarkOlines, GetMylinesOlinesSet());
    if (bar.size() > 1) {
        TOLines changed = bar;
        SetGjDataOfOlines(changed, data);
        DeleteMylinesOlinesOfLine(bar[1]);
        AppendOlinesToMylines(changed);
    }
    DeleteMylinesOlinesOfLine(GjMarkOlines[1]);
    AppendOlinesToMylines(mark);
    RememberMarkEdit(edit);
    Finish(false);
}

void TGjEditFm::Button35Click()
{
    TGjMarkEdit edit;
    const TOLinesSet marks = MarksOfPage();
    TOLinesSet changed{TOLines()};
    if (!RunFormStep([&] {
            edit = ReadMarkEdit(Edit50, CheckBox6);
            for (qsizetype i = 1; i < marks.size(); ++i)
                changed.append(EditGjMarkOlines(marks[i], GetGjDataOfOlines(marks[i]), edit));
        }))
        return;
    for (qsizetype i = 1; i < changed.size(); ++i)
        WriteOlinesBackToMylines(changed[i]);
    RememberMarkEdit(edit);
    Finish(false);
}

void TGjEditFm::CountMarks(const TOLinesSet& marks)
{
    TProjectManager& pm = ProjectManager();
    const int n = ComboBox18->currentIndex() + 1;
    if (n < 1 || n > pm.PageCount()) {
        Finish(false);
        return;
    }
    const TOLinesSet labels = n == pm.PageIndex() ? GetMylinesOlinesSet() : pm.GetPageData(n);
    for (qsizetype i = 1; i < marks.size(); ++i) {
        TOLines mark = marks[i];
        double count = 0;
        if (!CountGjMarkBars(mark, labels, count))
            continue;
        const TOLines bar = GetGjOlinesAtPoint(marks[i], GetMylinesOlinesSet());
        if (bar.size() > 1) {
            TOLines counted = bar;
            SetLineValue(counted[1], QStringLiteral("gjCount="), count);
            WriteOlinesBackToMylines(counted);
        }
        ReplaceMylinesOlinesOfLine(marks[i][1], mark);
    }
    Finish(false);
}

void TGjEditFm::Button36Click() { CountMarks({TOLines(), GjMarkOlines}); }

void TGjEditFm::Button34Click() { CountMarks(MarksOfPage()); }

void InstallGjEditor()
{
    RegisterObjectEditor(QStringLiteral("TGjEditFm"), [](const TObjectEditorRequest& req, const TOLines& olines) {
        TGjEditFm fm(HostDialogParent());
        TObjectEditorResult r;
        if (req.Initializer == QStringLiteral("OneGjSecOlinesIntialLize")) {
            fm.OLines = olines;
            r.Shown = fm.OneGjSecOlinesIntialLize();
        } else if (req.Initializer == QStringLiteral("GjSecOlinesIntialLize")) {
            fm.GjMarkOlines = olines;
            fm.GjSecOlinesIntialLize();
        } else {
            fm.GjMarkOlines = olines;
            fm.GangJinMarkOlinesInitialize();
        }
        if (r.Shown)
            r.ModalResult = ShowFormModal(fm);
        return r;
    });
    TDrawingModesPart part;
    part.RegisterCommands = [](TDrawingModes& modes) {
        TDrawingModes* m = &modes;
        RegisterRibbonCollectionItem(118, QStringLiteral("钢筋编辑（单指引线）"), QString(), kGjEditLineToolTag,
                                     [m](quint32, const QString&, int, const QString&) {
                                         m->StartSingleGuideLineTool(
                                             [](const TLine& guide) { OpenGjEditFmOnLine(guide); },
                                             QStringLiteral("钢筋编辑：从要捕捉的线上点击指引线的起点，"
                                                            "再点击终点"));
                                     });
        RegisterRibbonCollectionItem(118, QStringLiteral("钢筋编辑（多指引线）"), QString(), kGjEditPolylineToolTag,
                                     [m](quint32, const QString&, int, const QString&) {
                                         m->StartGuideLineTool(
                                             [m](const TOLines& guide) {
                                                 OpenGjEditFmOnPolyline(guide);
                                                 m->ResetDrawingModesAndSelection();
                                             },
                                             QStringLiteral("钢筋编辑：依次点击指引线的各点，双击或按回车结束"));
                                     });
        RegisterRibbonCollectionItem(118, QStringLiteral("箍筋布置"), QString(), kGjEditStirrupToolTag,
                                     [m](quint32, const QString&, int, const QString&) {
                                         m->StartGuideLineTool(
                                             [m](const TOLines& guide) {
                                                 OpenGjEditFmForStirrup(guide);
                                                 m->ResetDrawingModesAndSelection();
                                             },
                                             QStringLiteral("箍筋布置：依次点击箍筋要围住的点筋，双击或按回车结束"));
                                     });
    };
    AddDrawingModesPart(kPartName, part);
}

void UninstallGjEditor()
{
    RemoveDrawingModesPart(kPartName);
    UnregisterObjectEditor(QStringLiteral("TGjEditFm"));
}
