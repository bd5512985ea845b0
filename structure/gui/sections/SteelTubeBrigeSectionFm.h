#pragma once
// The steel-tube concrete section form opened for "钢管横断面" objects: two
// elliptic sections and their spacing. It is shown empty and nothing is
// read back from it.
#include <QDialog>

class QTabWidget;

class TSteelTubeBrigeSectionFm : public QDialog
{
public:
    explicit TSteelTubeBrigeSectionFm(QWidget* parent = nullptr);
    QTabWidget* PageControl1 = nullptr;
};

// Registers the form as the editor of its kind.
void RegisterSteelTubeBrigeSectionEditor();
