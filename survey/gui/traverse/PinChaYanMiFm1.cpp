#include "traverse/PinChaYanMiFm1.h"
#include "SurveyHelp.h"

#include "forms/GridWidgetAdapter.h"
#include "forms/DialogSupport.h"
#include "formhost/FormEditorWiring.h"
#include "formhost/FormRunner.h"
#include "formhost/TextReport.h"
#include "persist/AnsiTextFile.h"
#include "traverse/CosaIn2File.h"
#include "traverse/PinChaFm.h"
#include "traverse/RigorousTraverse.h"
#include "records/TarvolaError.h"

#include <cmath>

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QLineEdit* Edit(QWidget* parent, int no)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("Edit%1").arg(no));
    return e;
}

QRadioButton* Radio(QWidget* parent, int no, const QString& caption)
{
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(QStringLiteral("RadioButton%1").arg(no));
    return r;
}

QPushButton* Button(QWidget* parent, int no, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QStringLiteral("Button%1").arg(no));
    b->setAutoDefault(false);
    return b;
}

QLabel* Label(QWidget* parent, int no, const QString& caption)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QStringLiteral("Label%1").arg(no));
    return l;
}

const QString kIn2Filter = QStringLiteral("科傻平差文件(*.in2);;所有文件(*.*)");

} // namespace

TPinChaYanMiFm1::TFileNameAsk& TPinChaYanMiFm1::OpenFileName()
{
    static TFileNameAsk f = [](QWidget* owner, const QString& filter) {
        return QFileDialog::getOpenFileName(owner, QStringLiteral("打开平差文件"), QString(), filter);
    };
    return f;
}

TPinChaYanMiFm1::TFileNameAsk& TPinChaYanMiFm1::SaveFileName()
{
    static TFileNameAsk f = [](QWidget* owner, const QString& filter) {
        QFileDialog dialog(owner, QStringLiteral("保存科傻平差文件"), QStringLiteral("新建文件"), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("in2"));
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                       : QString();
    };
    return f;
}

TPinChaYanMiFm1::TPinChaYanMiFm1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PinChaYanMiFm1"));
    setWindowTitle(QStringLiteral("附合导线严密平差"));
    auto* tabs = new QTabWidget(this);
    auto* sheet = new QWidget;
    tabs->addTab(sheet, QStringLiteral("附合导线严密平差"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(tabs);
    auto* grid = new QGridLayout(sheet);

    SpinEdit1 = new QSpinBox(sheet);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(3, 1000);
    SpinEdit1->setKeyboardTracking(false);
    SpinEdit2 = new QSpinBox(sheet);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setRange(0, 12);
    SpinEdit2->setValue(4);
    ComboBox1 = new QComboBox(sheet);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("算例一"), QStringLiteral("算例二"), QStringLiteral("算例三")});
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("测站数：  "), sheet));
    head->addWidget(SpinEdit1);
    head->addWidget(new QLabel(QStringLiteral("平差后精度：  "), sheet));
    head->addWidget(SpinEdit2);
    head->addWidget(new QLabel(QStringLiteral("位小数  "), sheet));
    head->addWidget(ComboBox1);
    grid->addLayout(head, 0, 0, 1, 6);

    StringGrid1 = new QTableWidget(5, 4, sheet);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    grid->addWidget(StringGrid1, 1, 0, 8, 3);
    KeepColumnsFitted(*StringGrid1);

    Edit1 = Edit(sheet, 1), Edit2 = Edit(sheet, 2), Edit3 = Edit(sheet, 3), Edit4 = Edit(sheet, 4);
    Edit5 = Edit(sheet, 5), Edit6 = Edit(sheet, 6), Edit7 = Edit(sheet, 7), Edit8 = Edit(sheet, 8);
    Edit9 = Edit(sheet, 9), Edit10 = Edit(sheet, 10), Edit11 = Edit(sheet, 11);
    Label2 = Label(sheet, 2, QStringLiteral("AB:  ")), Label4 = Label(sheet, 4, QStringLiteral("AY:  "));
    Label3 = Label(sheet, 3, QStringLiteral("CD:  ")), Label5 = Label(sheet, 5, QStringLiteral("DY:  "));
    auto* orient = new QGridLayout;
    orient->addWidget(Label(sheet, 10, QStringLiteral("起始方向   ")), 0, 0);
    orient->addWidget(Label2, 0, 1), orient->addWidget(Edit1, 0, 2), orient->addWidget(Label4, 0, 3);
    orient->addWidget(Edit2, 0, 4);
    orient->addWidget(Label(sheet, 11, QStringLiteral("附合方向    ")), 1, 0);
    orient->addWidget(Label3, 1, 1), orient->addWidget(Edit3, 1, 2), orient->addWidget(Label5, 1, 3);
    orient->addWidget(Edit4, 1, 4);
    grid->addLayout(orient, 1, 3, 2, 3);

    const auto pointBox = [&](const QString& caption, const QString& x, QLineEdit* ex, const QString& y,
                              QLineEdit* ey) {
        auto* box = new QGroupBox(caption, sheet);
        auto* l = new QHBoxLayout(box);
        l->addWidget(new QLabel(x, box)), l->addWidget(ex), l->addWidget(new QLabel(y, box)), l->addWidget(ey);
        return box;
    };
    grid->addWidget(
        pointBox(QStringLiteral("起始点B坐标(m)"), QStringLiteral("BX:  "), Edit5, QStringLiteral("BY:  "), Edit6), 3,
        3, 1, 3);
    grid->addWidget(
        pointBox(QStringLiteral("附合点C坐标(m)"), QStringLiteral("CX:  "), Edit7, QStringLiteral("CY:  "), Edit8), 4,
        3, 1, 3);
    // The precisions, refused by their captions.
    GuardNumberEdit(Edit9, QStringLiteral("测角精度(秒)"), kPositiveNumber);
    GuardNumberEdit(Edit10, QStringLiteral("测边精度a"), kNonNegativeNumber);
    GuardNumberEdit(Edit11, QStringLiteral("测边精度b"), kNonNegativeNumber);
    auto* angleRow = new QHBoxLayout;
    angleRow->addWidget(new QLabel(QStringLiteral("测角精度(秒)：  "), sheet));
    angleRow->addWidget(Edit9);
    angleRow->addWidget(new QLabel(QStringLiteral("秒  "), sheet));
    grid->addLayout(angleRow, 5, 3, 1, 3);

    SideBox = new QGroupBox(QStringLiteral("测边精度(mm)  (Si单位为m)"), sheet);
    QGroupBox* sideBox = SideBox;
    auto* sideLayout = new QGridLayout(sideBox);
    Label13 = Label(sideBox, 13, QStringLiteral("sqrt(Si)"));
    sideLayout->addWidget(Edit10, 0, 0), sideLayout->addWidget(Label(sideBox, 14, QStringLiteral("+   ")), 0, 1);
    sideLayout->addWidget(Edit11, 0, 2), sideLayout->addWidget(Label13, 0, 3);
    RadioButton5 = Radio(sideBox, 5, QStringLiteral("一次形式m=±(a+b*Si)"));
    RadioButton6 = Radio(sideBox, 6, QStringLiteral("平方根形式m=±(a+b*sqrt(Si))"));
    RadioButton9 = Radio(sideBox, 9, QStringLiteral("SQRT(a*a+b*b*Si*Si)"));
    sideLayout->addWidget(RadioButton5, 1, 0, 1, 4);
    sideLayout->addWidget(RadioButton6, 2, 0, 1, 4);
    sideLayout->addWidget(RadioButton9, 3, 0, 1, 4);
    RadioButton6->setChecked(true);
    grid->addWidget(sideBox, 6, 3, 1, 3);

    auto* orientBox = new QGroupBox(QStringLiteral("已知方向"), sheet);
    auto* ol = new QHBoxLayout(orientBox);
    RadioButton1 = Radio(orientBox, 1, QStringLiteral("坐标"));
    RadioButton2 = Radio(orientBox, 2, QStringLiteral("方位角"));
    ol->addWidget(RadioButton1), ol->addWidget(RadioButton2);
    RadioButton2->setChecked(true);
    auto* angleBox = new QGroupBox(QStringLiteral("观测角度"), sheet);
    auto* al = new QHBoxLayout(angleBox);
    RadioButton3 = Radio(angleBox, 3, QStringLiteral("左角"));
    RadioButton4 = Radio(angleBox, 4, QStringLiteral("右角"));
    al->addWidget(RadioButton3), al->addWidget(RadioButton4);
    RadioButton3->setChecked(true);
    grid->addWidget(orientBox, 7, 3, 1, 2);
    grid->addWidget(angleBox, 7, 5);

    auto* buttons = new QHBoxLayout;
    Button2 = Button(sheet, 2, QStringLiteral("平差计算(&P)"));
    Button4 = Button(sheet, 4, QStringLiteral("数据输入"));
    Button8 = Button(sheet, 8, QStringLiteral("打开平差文件(&O)"));
    Button9 = Button(sheet, 9, QStringLiteral("保存科傻平差文件(&K)"));
    Button1 = Button(sheet, 1, QStringLiteral("关闭"));
    Button3 = Button(sheet, 3, QStringLiteral("帮助"));
    for (QPushButton* b : {Button2, Button4, Button8, Button9, Button1, Button3})
        buttons->addWidget(b);
    grid->addLayout(buttons, 9, 0, 1, 6);

    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    for (QRadioButton* r : {RadioButton5, RadioButton6, RadioButton9})
        connect(r, &QRadioButton::clicked, this, [this] { SideFormClick(); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) { ComboBox1Change(i); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [] { ShowFormHelp(kSurveyHelp); });

    // FormCreate: four stations, azimuth labels, headings, the first example.
    SpinEdit1->setValue(4);
    SpinEdit1Change();
    RadioButton2Click();
    const QStringList headings{QStringLiteral(" 序号 "), QStringLiteral("测站名"), QStringLiteral("   观测角度"),
                               QStringLiteral("   观测边长")};
    for (int c = 0; c < 4; ++c)
        SetGridCell(StringGrid1, 0, c, headings[c]);
    ComboBox1->blockSignals(true);
    ComboBox1->setCurrentIndex(0);
    ComboBox1->blockSignals(false);
    ComboBox1Change(0);
}

void TPinChaYanMiFm1::SpinEdit1Change()
{
    if (SpinEdit1->text().trimmed().isEmpty())
        return;
    const int n = SpinEdit1->value();
    StringGrid1->setRowCount(n + 1);
    for (int i = 1; i <= n; ++i) {
        SetGridCell(StringGrid1, i, 0, QString::number(i));
        SetGridCell(StringGrid1, i, 1,
                    i == 1   ? QStringLiteral("B(1)")
                    : i == n ? QStringLiteral("C(%1)").arg(n)
                             : QString::number(i));
    }
}

void TPinChaYanMiFm1::RadioButton1Click()
{
    RadioButton1->setChecked(true);
    Label2->setText(QStringLiteral("AX:  "));
    Label3->setText(QStringLiteral("DX:  "));
    Edit2->setEnabled(true), Edit4->setEnabled(true);
    Label4->setVisible(true), Label5->setVisible(true);
}

void TPinChaYanMiFm1::RadioButton2Click()
{
    RadioButton2->setChecked(true);
    Label2->setText(QStringLiteral("AB:  "));
    Label3->setText(QStringLiteral("CD:  "));
    Edit2->setEnabled(false), Edit4->setEnabled(false);
    Label4->setVisible(false), Label5->setVisible(false);
}

void TPinChaYanMiFm1::SideFormClick()
{
    if (RadioButton5->isChecked())
        Label13->setText(QStringLiteral("Si   "));
    else if (RadioButton6->isChecked())
        Label13->setText(QStringLiteral("sqrt(Si)"));
    else
        Label13->setText(QStringLiteral("sqrt(a*a+b*b*Si*Si)   "));
    // The unit of Si in the chosen formula: the square-root form takes
    // metres, the other two kilometres (b in mm per km).
    SideBox->setTitle(RadioButton6->isChecked() ? QStringLiteral("测边精度(mm)  (Si单位为m)")
                                                : QStringLiteral("测边精度(mm)  (Si单位为km)"));
}

void TPinChaYanMiFm1::CheckFields() const
{
    // What is missing the adjustment tells by its group; what is typed is
    // checked here by its field.
    const auto typed = [](const QLineEdit* e) { return !e->text().trimmed().isEmpty(); };
    if (RadioButton1->isChecked()) {
        for (const QLineEdit* e : {Edit1, Edit2, Edit3, Edit4})
            if (typed(e))
                EditNumber(e);
    } else {
        // The known azimuths, typed as degrees, minutes and seconds.
        for (const QLineEdit* e : {Edit1, Edit3}) {
            if (!typed(e))
                continue;
            double a = NAN;
            try {
                a = GetRealAngleOfDuFenMiao(e->text());
            } catch (const TarvolaError&) {
                a = NAN;
            }
            if (!std::isfinite(a)) {
                QString caption = NumberEditCaption(e);
                caption.remove(QRegularExpression(QStringLiteral("[:：\\s]+$")));
                throw EConvertError(
                    QStringLiteral("“%1”的值“%2”不是可用的方位角，请重新输入！").arg(caption, e->text().trimmed()));
            }
        }
    }
    for (const QLineEdit* e : {Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11})
        if (typed(e))
            EditNumber(e);
    // The observed lengths, where given.
    for (int i = 1; i <= SpinEdit1->value() && i < StringGrid1->rowCount(); ++i)
        if (!GridCell(StringGrid1, i, 3).trimmed().isEmpty())
            TableCellNumber(StringGrid1, i, 3, kPositiveNumber);
}

TRigorousTraverseInput TPinChaYanMiFm1::Input() const
{
    TRigorousTraverseInput in;
    const int n = SpinEdit1->value();
    for (int i = 1; i <= n; ++i) {
        in.names << GridCell(StringGrid1, i, 1).trimmed();
        in.angles << GridCell(StringGrid1, i, 2).trimmed();
        in.sides << GridCell(StringGrid1, i, 3).trimmed();
    }
    in.byCoordinates = RadioButton1->isChecked();
    in.rightAngles = RadioButton4->isChecked();
    in.Edit1 = Edit1->text(), in.Edit2 = Edit2->text(), in.Edit3 = Edit3->text(), in.Edit4 = Edit4->text();
    in.BX = Edit5->text(), in.BY = Edit6->text(), in.CX = Edit7->text(), in.CY = Edit8->text();
    in.mBeta = Edit9->text(), in.sideA = Edit10->text(), in.sideB = Edit11->text();
    in.sideForm = RadioButton5->isChecked() ? spLinear : RadioButton6->isChecked() ? spSquareRoot : spQuadratic;
    in.decimals = SpinEdit2->value();
    return in;
}

void TPinChaYanMiFm1::SetInput(const TRigorousTraverseInput& in)
{
    SpinEdit1->setValue(in.count());
    SpinEdit1Change();
    for (int i = 1; i <= in.count(); ++i) {
        SetGridCell(StringGrid1, i, 1, in.names.value(i - 1));
        SetGridCell(StringGrid1, i, 2, in.angles.value(i - 1));
        SetGridCell(StringGrid1, i, 3, in.sides.value(i - 1));
    }
    if (in.byCoordinates)
        RadioButton1Click();
    else
        RadioButton2Click();
    (in.rightAngles ? RadioButton4 : RadioButton3)->setChecked(true);
    (in.sideForm == spLinear       ? RadioButton5
     : in.sideForm == spSquareRoot ? RadioButton6
                                   : RadioButton9)
        ->setChecked(true);
    SideFormClick();
    Edit1->setText(in.Edit1), Edit2->setText(in.Edit2), Edit3->setText(in.Edit3), Edit4->setText(in.Edit4);
    Edit5->setText(in.BX), Edit6->setText(in.BY), Edit7->setText(in.CX), Edit8->setText(in.CY);
    Edit9->setText(in.mBeta), Edit10->setText(in.sideA), Edit11->setText(in.sideB);
}

void TPinChaYanMiFm1::ComboBox1Change(int index)
{
    if (index < 0 || index > 2)
        return;
    SetInput(RigorousTraverseExample(index));
}

void TPinChaYanMiFm1::Button2Click()
{
    RunFormCommand([this] {
        CheckFields();
        const TRigorousTraverseInput in = Input();
        const TRigorousTraverseResult r = AdjustRigorousTraverse(in);
        reportLines = RigorousTraverseReport(in, r);
        ShowTextReport(reportLines, this);
    });
}

void TPinChaYanMiFm1::Button4Click()
{
    SpinEdit1->setValue(4);
    SpinEdit1Change();
    for (int i = 1; i <= 4; ++i) {
        SetGridCell(StringGrid1, i, 2, QString());
        SetGridCell(StringGrid1, i, 3, QString());
    }
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11})
        e->clear();
}

void TPinChaYanMiFm1::Button8Click()
{
    const QString file = OpenFileName()(this, kIn2Filter);
    if (file.isEmpty())
        return;
    RunFormCommand([&] {
        // Read whole before anything changes; the traverse comes by
        // coordinates, with the quadratic side precision and left angles.
        SetInput(ReadIn2File(file));
    });
}

void TPinChaYanMiFm1::Button9Click()
{
    RunFormCommand([&] {
        // The lines are formed first: a traverse that cannot be written asks
        // for no file and leaves every file as it was.
        CheckFields();
        const QStringList lines = In2FileLines(Input());
        QString file = SaveFileName()(this, kIn2Filter);
        if (file.isEmpty())
            return;
        if (QFileInfo(file).suffix().isEmpty())
            file += QStringLiteral(".in2");
        WriteTextFileLines(file, lines);
    });
}

void RunPinChaYanMiTool(QWidget* owner)
{
    TPinChaYanMiFm1 form(owner);
    ShowFormModal(form);
}
