// The number fields and grid cells of the forms: what a refusal names them
// by, as the user sees them, and what the guard refuses.
#include "forms/DialogSupport.h"
#include "forms/EditorDialog.h"
#include "records/TarvolaError.h"

#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
QString Refusal(const QLineEdit* e)
{
    try {
        FieldValue(e);
    } catch (const EConvertError& error) {
        return error.message();
    }
    return {};
}
QString Refusal(const QTableWidget* g, int row, int column, const TNumberRange& range = kAnyNumber)
{
    try {
        TableCellNumber(g, row, column, range);
    } catch (const EConvertError& error) {
        return error.message();
    }
    return {};
}
} // namespace

TEST(NumberFields, AnEditIsNamedByTheLabelBesideIt)
{
    QDialog d;
    auto* top = new QVBoxLayout(&d);
    auto* form = new QFormLayout;
    auto* inForm = new QLineEdit(QStringLiteral("1"));
    form->addRow(QStringLiteral("梁高(&H):"), inForm);
    top->addLayout(form);
    auto* grid = new QGridLayout;
    auto* inGrid = new QLineEdit(QStringLiteral("1"));
    grid->addWidget(new QLabel(QStringLiteral("X加常数")), 0, 0);
    grid->addWidget(inGrid, 0, 1);
    top->addLayout(grid);
    auto* row = new QHBoxLayout;
    auto* inRow = new QLineEdit(QStringLiteral("1"));
    row->addWidget(new QLabel(QStringLiteral("纵向步距：")));
    row->addStretch();
    row->addWidget(inRow);
    top->addLayout(row);
    auto* buddy = new QLineEdit(QStringLiteral("1"), &d);
    auto* label = new QLabel(QStringLiteral("间距:"), &d);
    label->setBuddy(buddy);
    auto* box = new QGroupBox(QStringLiteral("里程修正"));
    auto* alone = new QLineEdit(QStringLiteral("1"), box);
    (new QVBoxLayout(box))->addWidget(alone);
    top->addWidget(box);
    auto* guarded = new QLineEdit(QStringLiteral("1"));
    top->addWidget(guarded);
    GuardNumberEdit(guarded, QStringLiteral("中央子午线经度"), TNumberRange{-180, 180, true});

    EXPECT_EQ(NumberEditCaption(inForm), QStringLiteral("梁高:"));
    EXPECT_EQ(NumberEditCaption(inGrid), QStringLiteral("X加常数"));
    EXPECT_EQ(NumberEditCaption(inRow), QStringLiteral("纵向步距："));
    EXPECT_EQ(NumberEditCaption(buddy), QStringLiteral("间距:"));
    EXPECT_EQ(NumberEditCaption(alone), QStringLiteral("里程修正"));
    EXPECT_EQ(NumberEditCaption(guarded), QStringLiteral("中央子午线经度"));

    // Every field reads through the guard: by name, with the value typed,
    // within the project's scale, and within the guarded range.
    inForm->setText(QStringLiteral("abc"));
    EXPECT_EQ(Refusal(inForm), QStringLiteral("“梁高:”的值“abc”不是有效数值，请重新输入！"));
    inGrid->setText(QStringLiteral("1e308"));
    EXPECT_EQ(Refusal(inGrid), QStringLiteral("“X加常数”的值“1e308”超出范围（-1E15至1E15），请重新输入！"));
    inRow->setText(QString());
    EXPECT_EQ(Refusal(inRow), QStringLiteral("“纵向步距：”请输入数值！"));
    inRow->setText(QStringLiteral("-5"));
    EXPECT_EQ(Refusal(inRow), QString());
    guarded->setText(QStringLiteral("1e308"));
    EXPECT_EQ(Refusal(guarded), QStringLiteral("“中央子午线经度”的值“1e308”超出范围（-180至180），请重新输入！"));
    guarded->setText(QStringLiteral("-120.3"));
    EXPECT_EQ(FieldValue(guarded), -120.3);
    // What was typed stays as typed.
    EXPECT_EQ(guarded->text(), QStringLiteral("-120.3"));

    QLineEdit positive(QStringLiteral("0"));
    GuardNumberEdit(&positive, QStringLiteral("宽度"), kPositiveNumber);
    EXPECT_EQ(Refusal(&positive), QStringLiteral("“宽度”的值“0”必须大于0，请重新输入！"));
    double v = 0;
    EXPECT_FALSE(NumberEditValue(&positive, v));
}

TEST(NumberFields, ACellIsNamedByItsRowAndHeadingAsShown)
{
    // Headings in the header, rows counted from 1.
    QTableWidget header(3, 3);
    header.setHorizontalHeaderLabels({QStringLiteral("点名"), QStringLiteral("X(m)"), QStringLiteral("Y(m)")});
    header.setItem(2, 1, new QTableWidgetItem(QStringLiteral("abc")));
    EXPECT_EQ(Refusal(&header, 2, 1), QStringLiteral("第3行“X(m)”列的值“abc”不是有效数值，请重新输入！"));
    // A hidden first row standing for the headings: the first row shown is row 1.
    QTableWidget hidden(3, 3);
    hidden.setHorizontalHeaderLabels({QStringLiteral("序号"), QStringLiteral("桩号"), QStringLiteral("间距")});
    hidden.verticalHeader()->hide();
    hidden.setRowHidden(0, true);
    hidden.setItem(1, 2, new QTableWidgetItem(QStringLiteral("-5")));
    EXPECT_EQ(Refusal(&hidden, 1, 2, kPositiveNumber), QStringLiteral("第1行“间距”列的值“-5”必须大于0，请重新输入！"));
    // A first row of heading cells under a hidden header.
    QTableWidget cells(3, 2);
    cells.horizontalHeader()->hide();
    cells.verticalHeader()->hide();
    cells.setItem(0, 1, new QTableWidgetItem(QStringLiteral("距前一根间距(m)")));
    cells.setItem(2, 1, new QTableWidgetItem(QStringLiteral("NAN")));
    EXPECT_EQ(Refusal(&cells, 2, 1), QStringLiteral("第2行“距前一根间距(m)”列的值“NAN”不是有效数值，请重新输入！"));
    cells.item(2, 1)->setText(QStringLiteral("0.9"));
    EXPECT_EQ(TableCellNumber(&cells, 2, 1, kPositiveNumber), 0.9);
}
