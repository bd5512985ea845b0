#include "rail/Veldmar_U_Import.h"
#include "forms/EditorDialog.h"
#include "rail/Veldmar.h"
#include "rail/VeldmarRead.h"
#include "rail/Veldmar_U_Main.h"

#include "forms/JwGridP.h"
#include "persist/AnsiTextFile.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <QButtonGroup>
#include <QDir>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TVeldmar_frmImport::TVeldmar_frmImport(TVeldmar_frmMain* main) : QDialog(main), m_main(main)
{
    setObjectName(QStringLiteral("Veldmar_frmImport"));
    setWindowTitle(QStringLiteral("导入数据"));
    resize(900, 600);
    auto* layout = new QVBoxLayout(this);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QStringLiteral("工作簿："), this));
    edtFile = new QLineEdit(this);
    edtFile->setReadOnly(true);
    fileRow->addWidget(edtFile, 1);
    auto* browse = new QPushButton(QStringLiteral("浏览…"), this);
    browse->setObjectName(QStringLiteral("btnBrowse"));
    fileRow->addWidget(browse);
    layout->addLayout(fileRow);

    grdPreview = new TJwAdvGrid(this);
    grdPreview->setObjectName(QStringLiteral("grdPreview"));
    grdPreview->setColumnCount(kVeldmarPreviewColumns);
    grdPreview->setRowCount(1);
    grdPreview->horizontalHeader()->hide();
    grdPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < kVeldmarPreviewColumns; ++c)
        grdPreview->SetCell(c, 0, QString::number(c));
    layout->addWidget(grdPreview, 1);

    auto* options = new QHBoxLayout;
    auto* format = new QGroupBox(QStringLiteral("数据文件格式"), this);
    auto* formatLayout = new QVBoxLayout(format);
    rbAmberg = new QRadioButton(QStringLiteral("安博格数据"), format);
    rbTrimble = new QRadioButton(QStringLiteral("天宝数据"), format);
    formatLayout->addWidget(rbAmberg);
    formatLayout->addWidget(rbTrimble);
    auto* formatGroup = new QButtonGroup(this);
    formatGroup->addButton(rbAmberg, 0);
    formatGroup->addButton(rbTrimble, 1);
    options->addWidget(format);

    auto* separator = new QGroupBox(QStringLiteral("分割符号"), this);
    auto* sepLayout = new QGridLayout(separator);
    rbBlank = new QRadioButton(QStringLiteral("空格"), separator);
    rbComma = new QRadioButton(QStringLiteral("逗号"), separator);
    rbOther = new QRadioButton(QStringLiteral("其他："), separator);
    edtOther = new QLineEdit(separator);
    edtOther->setMaxLength(1);
    sepLayout->addWidget(rbBlank, 0, 0);
    sepLayout->addWidget(rbComma, 1, 0);
    sepLayout->addWidget(rbOther, 2, 0);
    sepLayout->addWidget(edtOther, 2, 1);
    options->addWidget(separator);

    auto* settings = new QGridLayout;
    settings->addWidget(new QLabel(QStringLiteral("数据起始行："), this), 0, 0);
    spnStartRow = new QSpinBox(this);
    spnStartRow->setRange(1, 1000000);
    settings->addWidget(spnStartRow, 0, 1);
    lblGuide = new QLabel(QStringLiteral("导向轨："), this);
    settings->addWidget(lblGuide, 1, 0);
    cmbGuide = new QComboBox(this);
    cmbGuide->addItems({QStringLiteral("+1"), QStringLiteral("-1")});
    settings->addWidget(cmbGuide, 1, 1);
    settings->addWidget(new QLabel(QStringLiteral("里程修正："), this), 2, 0);
    edtDDK = new QLineEdit(QStringLiteral("0"), this);
    settings->addWidget(edtDDK, 2, 1);
    options->addLayout(settings);
    layout->addLayout(options);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    cancel->setObjectName(QStringLiteral("btnCancel"));
    layout->addWidget(buttons);

    connect(browse, &QPushButton::clicked, this, [this] { BrowseClick(); });
    connect(ok, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(formatGroup, &QButtonGroup::idClicked, this, [this](int) { layoutChanged(); });

    rbAmberg->setChecked(true);
    layoutChanged();
}

void TVeldmar_frmImport::layoutChanged()
{
    const bool trimble = rbTrimble->isChecked();
    (trimble ? rbComma : rbBlank)->setChecked(true);
    spnStartRow->setValue(trimble ? 2 : 3);
    lblGuide->setEnabled(trimble);
    cmbGuide->setEnabled(trimble);
}

void TVeldmar_frmImport::LoadFile(const QString& fileName)
{
    QChar separator = QLatin1Char(' ');
    if (rbComma->isChecked())
        separator = QLatin1Char(',');
    else if (rbOther->isChecked()) {
        if (edtOther->text().isEmpty()) {
            ShowMessageBox(QStringLiteral("请在“其他：”中输入分割符号。"));
            return;
        }
        separator = edtOther->text().at(0);
    }
    try {
        QStringList lines = ReadTextFileLines(fileName);
        // A line break at the end of the file closes the last line.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        const TStringGridData data = SplitMeasurementLines(lines, separator, spnStartRow->value());
        // A file with no row from the start row on: said, and nothing to import.
        if (data.RowCount() < 2) {
            ShowMessageBox(QStringLiteral("文件“%1”从第%2行起没有测量数据，无法导入。")
                               .arg(QDir::toNativeSeparators(fileName))
                               .arg(spnStartRow->value()),
                           MB_OK | MB_ICONWARNING);
            return;
        }
        edtFile->setText(fileName);
        grdPreview->SetData(data);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
    }
}

void TVeldmar_frmImport::BrowseClick()
{
    TVeldmarFileDialog d{QStringLiteral("导入数据"), QStringLiteral("CSV文件|*.csv|所有文件|*.*"), QString(), 1, false};
    const QString file = TVeldmar_frmMain::FileDialog()(this, d);
    if (!file.isEmpty())
        LoadFile(file);
}

void TVeldmar_frmImport::OkClick()
{
    if (!m_main)
        return;
    if (edtFile->text().isEmpty() || grdPreview->Data().RowCount() < 2) {
        ShowMessageBox(QStringLiteral("没有可导入的测量数据，请先用“浏览”选择有数据的文件。"), MB_OK | MB_ICONWARNING);
        return;
    }
    // A long record is recalculated under a progress window that can stop it;
    // the record shown stays as it was then.
    QProgressDialog progress(QStringLiteral("正在计算..."), QStringLiteral("取消"), 0, 1, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    m_main->Veldmar->Progress = [&progress](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        return !progress.wasCanceled();
    };
    try {
        const double ddk = FieldValue(edtDDK);
        const TStringGridData data = grdPreview->Data();
        if (rbAmberg->isChecked())
            m_main->Veldmar->GetFormGrid(data, ddk);
        else
            m_main->Veldmar->GetFormGrid2(data, ddk, cmbGuide->currentIndex() == 0 ? 1 : -1);
    } catch (const TarvolaError& e) {
        m_main->Veldmar->Progress = nullptr;
        const bool cancelled = progress.wasCanceled();
        // The progress goes before any message, so that the message is the
        // window the user answers.
        progress.reset();
        progress.close();
        if (!cancelled)
            ShowMessageBox(e);
        return;
    }
    m_main->Veldmar->Progress = nullptr;
    progress.reset();
    progress.close();
    m_main->ImportDone(edtFile->text());
    accept();
}
