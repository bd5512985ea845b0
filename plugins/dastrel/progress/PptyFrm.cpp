#include "PptyFrm.h"

#include "DastrelP.h"
#include "PluginRegister.h"
#include "explorer/DudOzaMsgPack.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
TDudOzalore* Bound(const TDudOzaPluginForm* f) { return f->ParentPlugin ? f->ParentPlugin->GetParent() : nullptr; }

TMsgNode& PropertyNode(TDudOzalore* doz) { return doz->GetMsgPack()->ForcePath(QStringLiteral("Property")); }

QString PropertyText(TDudOzalore* doz, const QString& name)
{
    const TMsgNode* p = doz->GetMsgPack()->ItemByName(QStringLiteral("Property"));
    return p ? p->StrByName(name) : QString();
}
} // namespace

bool AcceptSplitDisText(const QString& text, double& value, QString& reason)
{
    if (!TryStrToFloat(text.trimmed(), value)) {
        reason = QStringLiteral("填充精度“%1”不是有效的数值").arg(text);
        return false;
    }
    if (!(value >= kMinSplitDis)) {
        reason = QStringLiteral("填充精度不能小于0.001");
        return false;
    }
    return true;
}

TfrmPrjProperty::TfrmPrjProperty(QWidget* parent) : QWidget(parent)
{
    auto* box = new QGroupBox(QStringLiteral("信息"), this);
    auto* form = new QFormLayout(box);
    edtK = new QLineEdit(box);
    btnGetK = new QPushButton(QStringLiteral("提取(&E)"), box);
    auto* kRow = new QHBoxLayout;
    kRow->addWidget(edtK);
    kRow->addWidget(btnGetK);
    form->addRow(QStringLiteral("里程："), kRow);
    edtName = new QLineEdit(box);
    form->addRow(QStringLiteral("名称："), edtName);
    ComboBox1 = new QComboBox(box);
    ComboBox1->addItems({QStringLiteral("由下向上"), QStringLiteral("由上向下"), QStringLiteral("由左向右"),
                         QStringLiteral("由右向左")});
    form->addRow(QStringLiteral("施工方向："), ComboBox1);
    edtSpilteDis = new QLineEdit(box);
    form->addRow(QStringLiteral("填充精度："), edtSpilteDis);
    CheckBox1 = new QCheckBox(QStringLiteral("重点工程"), box);
    form->addRow(CheckBox1);
    SynEdit2 = new QPlainTextEdit(box);
    form->addRow(QStringLiteral("简介："), SynEdit2);
    auto* memoBox = new QGroupBox(QStringLiteral("备忘录"), this);
    auto* ml = new QVBoxLayout(memoBox);
    SynEdit1 = new QPlainTextEdit(memoBox);
    ml->addWidget(SynEdit1);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(box);
    l->addWidget(memoBox, 1);
    connect(edtSpilteDis, &QLineEdit::editingFinished, this, [this] { CheckSpacingTyped(); });
}

void TfrmPrjProperty::CheckSpacingTyped()
{
    double v = 0;
    QString reason;
    if (AcceptSplitDisText(edtSpilteDis->text(), v, reason)) {
        m_lastGoodSpacing = edtSpilteDis->text();
        return;
    }
    // The field goes back first, so the message's focus change does not
    // report the same text twice.
    edtSpilteDis->setText(m_lastGoodSpacing);
    ShowMessageBox(reason, MB_OK | MB_ICONWARNING, GetHostAppTitle());
}

void TfrmPrjProperty::FormInitialze()
{
    TDudOzalore* doz = Bound(this);
    if (!doz)
        return;
    const QString& p = doz->PropertyStr;
    edtK->setText(GetString(p, QStringLiteral("K="), QStringLiteral("0")));
    edtName->setText(GetString(p, QStringLiteral("Name=")));
    const int dir = int(std::lround(GetDouble(p, QStringLiteral("BuildDirection="), 1)));
    ComboBox1->setCurrentIndex(dir >= 0 && dir <= 3 ? dir : 1);
    edtSpilteDis->setText(QString::asprintf("%.2f", ReadSplitDis(p)));
    m_lastGoodSpacing = edtSpilteDis->text();
    CheckBox1->setChecked(std::lround(GetDouble(p, QStringLiteral("ProjectPriority="), 0)) == 1);
    SynEdit2->setPlainText(PropertyText(doz, QStringLiteral("Describe")));
    SynEdit1->setPlainText(PropertyText(doz, QStringLiteral("Memo")));
}

void TfrmPrjProperty::FormSave()
{
    TDudOzalore* doz = Bound(this);
    if (!doz)
        return;
    double dis = 0;
    QString reason;
    if (!AcceptSplitDisText(edtSpilteDis->text(), dis, reason))
        throw TarvolaError(reason);
    QString& p = doz->PropertyStr;
    Parse(p, QStringLiteral("Name="), edtName->text());
    Parse(p, QStringLiteral("BuildDirection="), QString::number(std::max(0, ComboBox1->currentIndex())));
    Parse(p, kSplitDisKey, QString::number(dis, 'f', 15));
    // The generator's spelling, where the object has it, keeps the same value.
    if (!GetString(p, kSplitDisKeyAlt).isEmpty())
        Parse(p, kSplitDisKeyAlt, QString::number(dis, 'f', 15));
    Parse(p, QStringLiteral("K="), edtK->text());
    Parse(p, QStringLiteral("ProjectPriority="), CheckBox1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    TMsgNode& node = PropertyNode(doz);
    node.ForcePath(QStringLiteral("Describe")) = TMsgNode::FromStr(SynEdit2->toPlainText());
    node.ForcePath(QStringLiteral("Memo")) = TMsgNode::FromStr(SynEdit1->toPlainText());
}
