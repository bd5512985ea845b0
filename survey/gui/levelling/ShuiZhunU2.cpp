#include "ShuiZhunU2.h"

#include "ShuiZhunU4.h"

#include "formhost/FormEditorWiring.h"
#include "formhost/FormRunner.h"
#include "persist/AnsiTextFile.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"
#include "forms/DialogSupport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

QStringList& Tshuizhunfm2::PointNumberList()
{
    static QStringList list;
    return list;
}

std::function<QString(QWidget*)>& Tshuizhunfm2::OpenFileName()
{
    static std::function<QString(QWidget*)> f = [](QWidget* owner) {
        return QFileDialog::getOpenFileName(owner, QStringLiteral("打开点号文件"));
    };
    return f;
}

Tshuizhunfm2::Tshuizhunfm2(ILevelWorkbench* workbench, QWidget* parent) : QDialog(parent), m_workbench(workbench)
{
    setObjectName(QStringLiteral("Tshuizhunfm2"));
    setWindowTitle(QStringLiteral("提取平差数据"));
    auto* root = new QVBoxLayout(this);

    rgShiBieMoShi = new QGroupBox(QStringLiteral("识别模式"));
    auto* modes = new QHBoxLayout(rgShiBieMoShi);
    rbZiDong = new QRadioButton(QStringLiteral("自动识别"));
    rbDianHao = new QRadioButton(QStringLiteral("点号文件"));
    rbRenGong = new QRadioButton(QStringLiteral("人工识别"));
    auto* modeGroup = new QButtonGroup(this);
    for (QRadioButton* b : {rbZiDong, rbDianHao, rbRenGong}) {
        modes->addWidget(b);
        modeGroup->addButton(b);
    }
    rbRenGong->setChecked(true);
    root->addWidget(rgShiBieMoShi);

    grpZiDongShiBie = new QGroupBox(QStringLiteral("自动识别"));
    auto* zl = new QHBoxLayout(grpZiDongShiBie);
    rbShouZiMu = new QRadioButton(QStringLiteral("首位为字母"));
    rbAll = new QRadioButton(QStringLiteral("全部提取"));
    rbShouZiMu->setChecked(true);
    zl->addWidget(rbShouZiMu);
    zl->addWidget(rbAll);
    root->addWidget(grpZiDongShiBie);

    grpDianHaoWenJian = new QGroupBox(QStringLiteral("点号文件"));
    auto* fl = new QHBoxLayout(grpDianHaoWenJian);
    Edit3 = new QLineEdit;
    btnLiuLan = new QPushButton(QStringLiteral("浏览"));
    fl->addWidget(new QLabel(QStringLiteral("文件目录")));
    fl->addWidget(Edit3, 1);
    fl->addWidget(btnLiuLan);
    root->addWidget(grpDianHaoWenJian);

    grpRenGong = new QGroupBox(QStringLiteral("人工识别"));
    auto* rl = new QGridLayout(grpRenGong);
    ListBox1 = new QListWidget;
    ListBox2 = new QListWidget;
    ListBox2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    rl->addWidget(new QLabel(QStringLiteral("识别规则")), 0, 0);
    rl->addWidget(new QLabel(QStringLiteral("点号列举")), 0, 2);
    rl->addWidget(ListBox1, 1, 0, 4, 1);
    rl->addWidget(ListBox2, 1, 2, 4, 1);
    Button2 = new QPushButton(QStringLiteral(">>"));
    Button3 = new QPushButton(QStringLiteral("删除"));
    btnClear = new QPushButton(QStringLiteral("清空"));
    rl->addWidget(Button2, 1, 1);
    rl->addWidget(Button3, 2, 1);
    rl->addWidget(btnClear, 3, 1);
    auto* idRow = new QHBoxLayout;
    Edit1 = new QLineEdit;
    Button1 = new QPushButton(QStringLiteral("<<"));
    idRow->addWidget(new QLabel(QStringLiteral("通用点号标识  标识符：")));
    idRow->addWidget(Edit1, 1);
    idRow->addWidget(Button1);
    rl->addLayout(idRow, 5, 0, 1, 3);
    auto* editRow = new QHBoxLayout;
    Edit2 = new QLineEdit;
    Button6 = new QPushButton(QStringLiteral("<<"));
    editRow->addWidget(new QLabel(QStringLiteral("编辑：")));
    editRow->addWidget(Edit2, 1);
    editRow->addWidget(Button6);
    rl->addLayout(editRow, 6, 0, 1, 3);
    auto* note =
        new QLabel(QStringLiteral("格式说明：分隔符“,”之前为字符个数，0表示只识别该点名。例如：“3,DBM”表示识别前3位为"
                                  "“DBM”的点名，“0,JM4”表示只识为“JM4”的点名。"));
    note->setWordWrap(true);
    rl->addWidget(note, 7, 0, 1, 3);
    root->addWidget(grpRenGong);

    CheckBox1 = new QCheckBox(QStringLiteral("清空"));
    CheckBox1->setChecked(true);
    Button4 = new QPushButton(QStringLiteral("提取"));
    Button5 = new QPushButton(QStringLiteral("取消"));
    root->addLayout(ButtonRow({CheckBox1}, {Button4, Button5}));

    for (QRadioButton* b : {rbZiDong, rbDianHao, rbRenGong})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                rgShiBieMoShiClick();
        });
    connect(btnLiuLan, &QPushButton::clicked, this, [this] { btnLiuLanClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(btnClear, &QPushButton::clicked, this, [this] { btnClearClick(); });
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this] { ListBox2DblClick(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { close(); });
    rgShiBieMoShiClick();
}

void Tshuizhunfm2::rgShiBieMoShiClick()
{
    grpZiDongShiBie->setEnabled(rbZiDong->isChecked());
    grpDianHaoWenJian->setEnabled(rbDianHao->isChecked());
    grpRenGong->setEnabled(rbRenGong->isChecked());
}

void Tshuizhunfm2::btnLiuLanClick()
{
    const QString path = OpenFileName()(this);
    if (path.isEmpty())
        return;
    RunFormCommand([&] {
        QStringList list;
        for (const QString& line : ReadTextFileLines(path))
            if (!line.isEmpty())
                list << line;
        Edit3->setText(path);
        PointNumberList() = list;
    });
}

void Tshuizhunfm2::Button1Click()
{
    const QString id = Edit1->text();
    ListBox1->addItem(QString::number(id.size()) + QLatin1Char(',') + id);
}

void Tshuizhunfm2::Button2Click()
{
    for (int i = 0; i < ListBox2->count(); ++i)
        if (ListBox2->item(i)->isSelected())
            ListBox1->addItem(QStringLiteral("0,") + ListBox2->item(i)->text());
}

void Tshuizhunfm2::ListBox2DblClick()
{
    if (QListWidgetItem* it = ListBox2->currentItem())
        ListBox1->addItem(QStringLiteral("0,") + it->text());
}

void Tshuizhunfm2::ListBox1Click()
{
    if (QListWidgetItem* it = ListBox1->currentItem())
        Edit2->setText(it->text());
}

void Tshuizhunfm2::Button6Click()
{
    if (QListWidgetItem* it = ListBox1->currentItem(); it && it->isSelected())
        it->setText(Edit2->text());
}

void Tshuizhunfm2::Button3Click()
{
    if (QListWidgetItem* it = ListBox1->currentItem(); it && it->isSelected())
        delete ListBox1->takeItem(ListBox1->row(it));
}

void Tshuizhunfm2::btnClearClick() { ListBox1->clear(); }

TIn1Recognition Tshuizhunfm2::Recognition() const
{
    TIn1Recognition how;
    if (rbZiDong->isChecked())
        how.mode = rbAll->isChecked() ? smAutoAll : smAutoLetter;
    else if (rbDianHao->isChecked())
        how.mode = smPointFile;
    else
        how.mode = smRules;
    how.pointFile = PointNumberList();
    for (int i = 0; i < ListBox1->count(); ++i)
        how.rules << ListBox1->item(i)->text();
    return how;
}

bool Tshuizhunfm2::Button4Click()
{
    if (!m_workbench)
        return false;
    TIn1Extraction ex;
    if (!RunFormCommand([&] { ex = ExtractIn1Sections(m_workbench->LevelStations(), Recognition()); }))
        return false;
    m_workbench->AddLevelSections(ex, CheckBox1->isChecked());
    QWidget* owner = parentWidget();
    Tshuizhunfm4 prompt(m_workbench, owner);
    prompt.ComboBox1->addItems(ex.points);
    prompt.ComboBox1->setCurrentIndex(ex.points.isEmpty() ? -1 : 0);
    if (owner)
        prompt.move(owner->x() + (owner->width() - prompt.width()) / 2,
                    owner->y() + (owner->height() - prompt.height()) / 2);
    hide();
    ShowFormModal(prompt);
    close();
    return true;
}
