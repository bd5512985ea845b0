#include "DudOzaloreEditGridFrm.h"
#include "forms/DialogSupport.h"

#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "services/HostPaths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QUuid>
#include <QVBoxLayout>

namespace {
QString CellText(const QTableWidget* g, int row, int col)
{
    const QTableWidgetItem* it = g->item(row, col);
    return it ? it->text() : QString();
}

void SetCellText(QTableWidget* g, int row, int col, const QString& text)
{
    if (QTableWidgetItem* it = g->item(row, col))
        it->setText(text);
    else
        g->setItem(row, col, new QTableWidgetItem(text));
}
} // namespace

std::function<QString(QWidget*, const QString&)>& TBaseDudOzaloreEditGridFrm::OpenFileDialog()
{
    static std::function<QString(QWidget*, const QString&)> dialog = [](QWidget* owner, const QString& filter) {
        return QFileDialog::getOpenFileName(owner, QString(), QString(), filter);
    };
    return dialog;
}

TBaseDudOzaloreEditGridFrm::TBaseDudOzaloreEditGridFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BaseDudOzaloreEditGridFrm"));
    setWindowTitle(QStringLiteral("表格设置"));
    resize(398, 287);
    auto* layout = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    layout->addWidget(PageControl);

    TabSetting = new QWidget;
    auto* form = new QFormLayout(TabSetting);
    NameEdit = new QLineEdit(QStringLiteral("新建表"));
    form->addRow(QStringLiteral("名称："), NameEdit);
    GroupBox = new QComboBox;
    GroupBox->setEditable(true);
    form->addRow(QStringLiteral("组名称："), GroupBox);
    EditorEdit = new QLineEdit;
    EditorEdit->setPlaceholderText(QStringLiteral("{行号,列号,编辑器类型,附加参数}"));
    EditorButton = new QPushButton(QStringLiteral("..."));
    auto* editorRow = new QHBoxLayout;
    editorRow->addWidget(EditorEdit);
    editorRow->addWidget(EditorButton);
    form->addRow(QStringLiteral("编辑器配置："), editorRow);
    auto* kind = new QGroupBox;
    auto* kindLayout = new QFormLayout(kind);
    CustomRadio = new QRadioButton(QStringLiteral("自定义表格"));
    ExcelRadio = new QRadioButton(QStringLiteral("载入Excel表格"));
    CustomRadio->setChecked(true);
    auto* radios = new QHBoxLayout;
    radios->addWidget(CustomRadio);
    radios->addWidget(ExcelRadio);
    kindLayout->addRow(radios);
    ColsEdit = new QLineEdit;
    ColsEdit->setPlaceholderText(QStringLiteral("请输入列标题以逗号分隔如：序号,名称"));
    kindLayout->addRow(QStringLiteral("列标题："), ColsEdit);
    RowsEdit = new QLineEdit;
    RowsEdit->setPlaceholderText(QStringLiteral("请输入行标题以逗号分隔（不包含首行）如：1,2"));
    kindLayout->addRow(QStringLiteral("行标题："), RowsEdit);
    XlsEdit = new QLineEdit;
    BrowseButton = new QPushButton(QStringLiteral("浏览"));
    auto* xlsRow = new QHBoxLayout;
    xlsRow->addWidget(XlsEdit);
    xlsRow->addWidget(BrowseButton);
    kindLayout->addRow(QStringLiteral("Xls文件："), xlsRow);
    form->addRow(kind);
    CanChangeRowCheck = new QCheckBox(QStringLiteral("行数可变"));
    CanChangeColCheck = new QCheckBox(QStringLiteral("列数可变"));
    AutoNumberColCheck = new QCheckBox(QStringLiteral("行标题自动编号"));
    AutoNumberRowCheck = new QCheckBox(QStringLiteral("列标题自动编号"));
    auto* checks = new QHBoxLayout;
    for (QCheckBox* c : {CanChangeRowCheck, CanChangeColCheck, AutoNumberColCheck, AutoNumberRowCheck})
        checks->addWidget(c);
    form->addRow(checks);
    AllObjectsCheck = new QCheckBox(QStringLiteral("适用于所有对象"));
    AllObjectsCheck->setVisible(false);
    form->addRow(AllObjectsCheck);
    PageControl->addTab(TabSetting, QStringLiteral("表格设置"));

    TabEditor = new QWidget;
    auto* editorLayout = new QVBoxLayout(TabEditor);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(QStringLiteral("配置数：")));
    EditorCountSpin = new QSpinBox;
    EditorCountSpin->setRange(0, 100);
    countRow->addWidget(EditorCountSpin);
    countRow->addStretch();
    editorLayout->addLayout(countRow);
    EditorGrid = new QTableWidget(1, 5);
    EditorGrid->horizontalHeader()->setVisible(false);
    EditorGrid->verticalHeader()->setVisible(false);
    const QStringList titles{QStringLiteral("序号"), QStringLiteral("行号"), QStringLiteral("列号"),
                             QStringLiteral("编辑器"), QStringLiteral("参数")};
    for (int c = 0; c < titles.size(); ++c)
        SetCellText(EditorGrid, 0, c, titles[c]);
    editorLayout->addWidget(EditorGrid);
    PageControl->addTab(TabEditor, QStringLiteral("编辑器配置"));
    PageControl->setTabVisible(1, false);

    OkButton = new QPushButton(QStringLiteral("确定(&O)"));
    CloseButton = new QPushButton(QStringLiteral("关闭(&C)"));
    layout->addLayout(ButtonRow({OkButton, CloseButton}));

    connect(EditorButton, &QPushButton::clicked, this, [this] { ShowEditorTab(); });
    connect(EditorCountSpin, &QSpinBox::valueChanged, this, [this](int n) { SetEditorCount(n); });
    connect(BrowseButton, &QPushButton::clicked, this, [this] {
        const QString f = OpenFileDialog()(this, QStringLiteral("Excel97-2003文件 (*.xls)"));
        if (!f.isEmpty())
            XlsEdit->setText(f);
    });
    connect(OkButton, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { CloseClick(); });
}

TDudOzaGridOption* TBaseDudOzaloreEditGridFrm::ActiveOption() const
{
    if (!FDudOzaObject)
        return nullptr;
    const TDudOzaGridGroup* group = FDudOzaObject->ActiveItem();
    return group ? group->ActiveItem() : nullptr;
}

bool TBaseDudOzaloreEditGridFrm::EditorTabShown() const { return PageControl->isTabVisible(1); }

void TBaseDudOzaloreEditGridFrm::FormInitialize()
{
    IsNeedClearGrid = false;
    PageControl->setTabVisible(1, false);
    PageControl->setTabVisible(0, true);
    GroupBox->clear();
    if (FDudOzaObject)
        for (int i = 0; i < FDudOzaObject->Count(); ++i)
            GroupBox->addItem(FDudOzaObject->Items(i)->Name);
    const TDudOzaGridOption* option = IsNew ? nullptr : ActiveOption();
    if (IsNew || !option) {
        setWindowTitle(QStringLiteral("新建表"));
    } else {
        setWindowTitle(QStringLiteral("编辑表"));
        NameEdit->setText(option->Name);
        if (option->IsLoad) {
            ExcelRadio->setChecked(true);
            XlsEdit->setText(option->xlsFile);
        } else {
            CustomRadio->setChecked(true);
            RowsEdit->setText(option->Rows);
            ColsEdit->setText(option->Cols);
        }
        CanChangeRowCheck->setChecked(option->CanChangeRow);
        CanChangeColCheck->setChecked(option->CanChangeCol);
        AutoNumberColCheck->setChecked(option->IsAutoNumberCol);
        AutoNumberRowCheck->setChecked(option->IsAutoNumberRow);
        AllObjectsCheck->setChecked(!option->IsCustom);
        EditorEdit->setText(option->GetEditTypeStr());
    }
    if (FDudOzaObject)
        GroupBox->setCurrentIndex(FDudOzaObject->ItemIndex);
}

void TBaseDudOzaloreEditGridFrm::ShowEditorTab()
{
    const QJsonArray entries = QJsonDocument::fromJson(EditorEdit->text().toUtf8()).array();
    PageControl->setTabVisible(1, true);
    PageControl->setTabVisible(0, false);
    PageControl->setCurrentIndex(1);
    {
        const QSignalBlocker block(EditorCountSpin);
        EditorCountSpin->setValue(int(entries.size()));
    }
    SetEditorCount(int(entries.size()));
    for (int i = 0; i < entries.size(); ++i) {
        const QJsonObject o = entries[i].toObject();
        SetCellText(EditorGrid, i + 1, 1, QString::number(o.value(QStringLiteral("Row")).toInt(-1)));
        SetCellText(EditorGrid, i + 1, 2, QString::number(o.value(QStringLiteral("Col")).toInt(-1)));
        SetCellText(EditorGrid, i + 1, 3, o.value(QStringLiteral("EditorType")).toString(QStringLiteral("edNormal")));
        SetCellText(EditorGrid, i + 1, 4, o.value(QStringLiteral("Args")).toString());
    }
}

void TBaseDudOzaloreEditGridFrm::SetEditorCount(int n)
{
    EditorGrid->setRowCount(n + 1);
    const QStringList kinds = EditorTypeNames();
    for (int r = 1; r <= n; ++r) {
        SetCellText(EditorGrid, r, 0, QString::number(r));
        if (!EditorGrid->cellWidget(r, 3)) {
            auto* box = new QComboBox;
            box->addItems(kinds);
            box->setEditable(false);
            EditorGrid->setCellWidget(r, 3, box);
            connect(box, &QComboBox::currentTextChanged, this,
                    [this, r](const QString& t) { SetCellText(EditorGrid, r, 3, t); });
        }
    }
}

bool TBaseDudOzaloreEditGridFrm::OkClick()
{
    if (EditorTabShown()) {
        QJsonArray a;
        try {
            for (int r = 1; r <= EditorCountSpin->value(); ++r) {
                a.append(QJsonObject{{QStringLiteral("Row"), qint64(StrToInt(CellText(EditorGrid, r, 1)))},
                                     {QStringLiteral("Col"), qint64(StrToInt(CellText(EditorGrid, r, 2)))},
                                     {QStringLiteral("EditorType"), CellText(EditorGrid, r, 3)},
                                     {QStringLiteral("Args"), CellText(EditorGrid, r, 4)}});
            }
        } catch (const TarvolaError& e) {
            ShowMessageBox(e.message(), MB_OK | MB_ICONERROR);
            return false;
        }
        EditorEdit->setText(QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact)));
        CloseClick();
        return true;
    }
    if (!Apply())
        return false;
    done(QDialog::Accepted);
    return true;
}

void TBaseDudOzaloreEditGridFrm::CloseClick()
{
    if (EditorTabShown()) {
        PageControl->setTabVisible(0, true);
        PageControl->setTabVisible(1, false);
        PageControl->setCurrentIndex(0);
        return;
    }
    done(QDialog::Rejected);
}

bool TBaseDudOzaloreEditGridFrm::Apply()
{
    if (!FDudOzaObject)
        return false;
    const bool isTemplate = ExcelRadio->isChecked();
    if (isTemplate) {
        const QString f = XlsEdit->text();
        const QString abs = QFileInfo(f).isAbsolute() ? f : GetAbsolutePathEx(f);
        if (f.isEmpty() || !QFileInfo::exists(abs)) {
            ShowMessageBox(QStringLiteral("Xls文件不存在"), MB_OK | MB_ICONWARNING);
            return false;
        }
    } else if (IsNew) {
        if (RowsEdit->text().isEmpty())
            RowsEdit->setText(QStringLiteral("1,2"));
        if (ColsEdit->text().isEmpty())
            ColsEdit->setText(QStringLiteral("序号,名称"));
    }
    std::unique_ptr<TDudOzaGridOption> fresh;
    TDudOzaGridOption* option = nullptr;
    if (IsNew || !ActiveOption()) {
        fresh = std::make_unique<TDudOzaGridOption>();
        fresh->Id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        fresh->IsCustom = true;
        option = fresh.get();
    } else {
        option = ActiveOption();
    }
    option->Name = NameEdit->text();
    if (!fresh) {
        bool changed = option->IsLoad != isTemplate;
        if (!changed)
            changed = isTemplate ? option->xlsFile != XlsEdit->text()
                                 : option->Rows != RowsEdit->text() || option->Cols != ColsEdit->text();
        IsNeedClearGrid = changed;
        if (changed && !option->IsLoad)
            IsNeedClearGrid = ShowMessageBox(QStringLiteral("表格格式发生变化，是否清空原表格？"),
                                             MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    option->IsLoad = isTemplate;
    if (isTemplate) {
        option->xlsFile = XlsEdit->text();
    } else {
        option->Rows = RowsEdit->text();
        option->Cols = ColsEdit->text();
    }
    option->CanChangeRow = CanChangeRowCheck->isChecked();
    option->CanChangeCol = CanChangeColCheck->isChecked();
    option->IsAutoNumberCol = AutoNumberColCheck->isChecked();
    option->IsAutoNumberRow = AutoNumberRowCheck->isChecked();
    option->LoadEditTypeFromStr(EditorEdit->text());

    // Placement.
    const QString groupName = GroupBox->currentText();
    int chosen = -1;
    for (int i = 0; i < FDudOzaObject->Count(); ++i)
        if (FDudOzaObject->Items(i)->Name == groupName) {
            chosen = i;
            break;
        }
    TDudOzaGridGroup* current = FDudOzaObject->ActiveItem();
    auto takeOut = [&]() -> std::unique_ptr<TDudOzaGridOption> {
        if (fresh)
            return std::move(fresh);
        return current->Extract(current->IndexOf(option));
    };
    if (chosen < 0) {
        std::unique_ptr<TDudOzaGridOption> moved = takeOut();
        auto group = std::make_unique<TDudOzaGridGroup>();
        group->Name = groupName;
        group->Add(std::move(moved));
        group->ItemIndex = 0;
        FDudOzaObject->Add(std::move(group));
        FDudOzaObject->ItemIndex = FDudOzaObject->Count() - 1;
    } else if (!current || FDudOzaObject->Items(chosen) != current || fresh) {
        TDudOzaGridGroup* target = FDudOzaObject->Items(chosen);
        if (target == current && fresh) {
            target->Add(std::move(fresh));
        } else {
            target->Add(takeOut());
        }
        FDudOzaObject->ItemIndex = chosen;
        target->ItemIndex = target->Count() - 1;
    }
    return true;
}
